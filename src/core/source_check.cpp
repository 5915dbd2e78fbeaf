#include "core/source_check.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

constexpr uint32_t ROM1_END = 0x100000;
constexpr uint32_t WINDOW = 0x200000;
constexpr uint32_t WINDOW_END = 0x300000;
constexpr uint32_t BANK0_ONLY_END = 0x220000;  // the dispatcher's bank rule
constexpr uint32_t SYSTEM_ROM = 0xC00000;
constexpr uint32_t PAGE = 0x10000;
constexpr int BANK_VALUES = 8;  // the bank register's three bits

// The byte the window shows at address with bank register value `bank`, as the bus maps it;
// -1 without one.
int window_byte(const LoadedRoms& roms, uint32_t address, int bank) {
    uint32_t page = (address - WINDOW) / PAGE;
    uint64_t offset;
    if (roms.prog_size > ROM1_END) {
        uint64_t rom2 = roms.prog_size - ROM1_END;
        offset = ROM1_END + (uint64_t(uint32_t(bank) << 20) + page * PAGE) % rom2;
    } else {
        if (roms.prog_size == 0) return -1;
        offset = (page * PAGE) % roms.prog_size;
    }
    offset += address % PAGE;
    return offset < roms.prog_size ? roms.prog[offset] : -1;
}

// The bank values that select different bytes for the window, each once.
std::vector<int> distinct_banks(const LoadedRoms& roms) {
    std::vector<int> banks{0};
    if (roms.prog_size <= ROM1_END) return banks;  // the bank register is ignored
    uint64_t rom2 = roms.prog_size - ROM1_END;
    for (int bank = 1; bank < BANK_VALUES; ++bank) {
        bool seen = false;
        for (int b : banks) seen = seen || (uint64_t(uint32_t(bank) << 20) % rom2) == (uint64_t(uint32_t(b) << 20) % rom2);
        if (!seen) banks.push_back(bank);
    }
    return banks;
}

// A range in program ROM 1 or the system ROM: the loaded bytes it lies over, or null where the
// ROM set ends first (then *available says how many there are).
const uint8_t* plain_bytes(const LoadedRoms& roms, const SourceRange& r, uint64_t* available) {
    const uint8_t* base = nullptr;
    uint64_t start = 0, size = 0;
    if (r.address < ROM1_END) {
        base = roms.prog;
        start = r.address;
        size = std::min<uint64_t>(roms.prog_size, ROM1_END);
    } else if (r.address >= SYSTEM_ROM) {
        base = roms.sys_rom;
        start = r.address - SYSTEM_ROM;
        size = roms.sys_rom_size;
    }
    *available = start < size ? size - start : 0;
    return base && start + r.length <= size ? base + start : nullptr;
}

bool plain_difference(const LoadedRoms& roms, const SourceRange& r, const uint8_t* built,
                      SourceDifference& out) {
    uint64_t available = 0;
    const uint8_t* loaded = plain_bytes(roms, r, &available);
    if (loaded && std::memcmp(loaded, built, r.length) == 0) return false;
    for (uint32_t i = 0; i < r.length; ++i) {
        int value = i < available ? (r.address < ROM1_END ? roms.prog[r.address + i]
                                                          : roms.sys_rom[r.address - SYSTEM_ROM + i])
                                  : -1;
        if (value != built[i]) {
            out = SourceDifference{r.address + i, -1, value, built[i]};
            return true;
        }
    }
    return false;
}

bool window_difference(const LoadedRoms& roms, const SourceRange& r, const uint8_t* built,
                       SourceDifference& out) {
    const std::vector<int> banks = distinct_banks(roms);
    for (uint32_t i = 0; i < r.length; ++i) {
        uint32_t address = r.address + i;
        for (int bank : banks) {
            if (bank != 0 && address < BANK0_ONLY_END) break;
            int value = window_byte(roms, address, bank);
            if (value != built[i]) {
                out = SourceDifference{address, bank, value, built[i]};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool first_source_difference(const SourceRecordSet& sources, const SourceRecord& record,
                             const LoadedRoms& roms, SourceDifference& out) {
    for (uint32_t k = 0; k < record.range_count; ++k) {
        const SourceRange& r = sources.ranges[record.first_range + k];
        const uint8_t* built = sources.bytes + r.offset;
        bool banked = r.address >= WINDOW && r.address < WINDOW_END;
        if (banked ? window_difference(roms, r, built, out) : plain_difference(roms, r, built, out))
            return true;
    }
    return false;
}

SourceCheck check_translated_sources(const SourceRecordSet* sources, const LoadedRoms& roms,
                                     const EntryRecord* table, size_t count) {
    SourceCheck check;
    std::unordered_map<NativeRoutine, size_t> left_out;  // routine -> index in check.left_out
    if (sources) {
        check.routines_checked = sources->record_count;
        for (size_t i = 0; i < sources->record_count; ++i) {
            const SourceRecord& record = sources->records[i];
            SourceDifference difference{};
            if (!first_source_difference(*sources, record, roms, difference)) continue;
            left_out.emplace(record.routine, check.left_out.size());
            check.left_out.push_back(LeftOutRoutine{&record, difference, 0});
        }
    }
    check.entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto it = left_out.empty() ? left_out.end() : left_out.find(table[i].routine);
        if (it == left_out.end()) {
            check.entries.push_back(table[i]);
        } else {
            check.left_out[it->second].entries += 1;
            check.entries_left_out += 1;
        }
    }
    return check;
}

std::string source_check_report(const SourceCheck& check, bool trace) {
    std::string text;
    char line[512];
    if (check.routines_checked && 2 * check.left_out.size() > check.routines_checked) {
        std::snprintf(line, sizeof line,
                      "warning: the ROM set does not look like the one this build was made for "
                      "(another game or revision, or a byte order problem): %zu of %zu translated "
                      "routines differ from it and run in the interpreter\n",
                      check.left_out.size(), check.routines_checked);
        text += line;
    }
    if (!trace) return text;
    for (const LeftOutRoutine& r : check.left_out) {
        const SourceDifference& d = r.difference;
        char bank[24] = "";
        if (d.bank >= 0) std::snprintf(bank, sizeof bank, " (bank %d)", d.bank);
        char loaded[32] = "nothing";
        if (d.loaded >= 0) std::snprintf(loaded, sizeof loaded, "$%02X", d.loaded);
        std::snprintf(line, sizeof line,
                      "[rom-check] %s left to the interpreter (%zu entries): $%06X%s holds %s, "
                      "translated from $%02X\n",
                      r.record->name, r.entries, d.address, bank, loaded, d.built);
        text += line;
    }
    return text;
}

SourceCheck run_source_check(const SourceRecordSet* sources, const LoadedRoms& roms,
                             const EntryRecord* table, size_t count) {
    auto start = std::chrono::steady_clock::now();
    SourceCheck check = check_translated_sources(sources, roms, table, count);
    check.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fputs(source_check_report(check, std::getenv("CV_ROM_CHECK") != nullptr).c_str(), stderr);
    return check;
}
