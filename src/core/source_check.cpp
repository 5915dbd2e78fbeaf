/*
 * Compares the bytes each routine was built from with the loaded ROM set, and drops the table
 * entries of differing code so that they run in the interpreter. run_source_check times the check
 * and prints its report; check_translated_sources goes routine by routine, finding the first
 * differing byte, tallying the ROM parts touched, and last filters the table by what it found.
 * Ranges in the banked window are compared under each distinct bank, save code that runs in bank 0
 * only. A byte the ROM set lacks reads as -1, which equals no built byte and so counts as a
 * difference.
 */
#include "core/source_check.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "core/banked_window.h"
#include "core/handwritten_sources.h"

namespace {

constexpr uint32_t SYSTEM_ROM = 0xC00000;
constexpr int BANK_VALUES = 8;  // the bank register's three bits

// The byte the window shows at address with bank register value `bank`, as the bus maps it;
// -1 without one.
int window_byte(const LoadedRoms& roms, uint32_t address, int bank) {
    if (roms.prog_size == 0) return -1;
    uint32_t page = (address - BANKED_ROM_WINDOW) / BANKED_WINDOW_PAGE_SIZE;
    // The 64-bit sum cannot wrap, so an offset past the end of the ROM fails the test below and
    // gives -1.
    uint64_t offset = banked_window_page_offset(roms.prog_size, bank_offset_of(uint32_t(bank)), page) +
                      address % BANKED_WINDOW_PAGE_SIZE;
    return offset < roms.prog_size ? roms.prog[offset] : -1;
}

// The bank values that select different bytes for the window, each once.
std::vector<int> distinct_banks(const LoadedRoms& roms) {
    // Bank 0 stays first in the list: window_difference relies on it to compare bank 0 before it
    // stops at code that runs there only.
    std::vector<int> banks{0};
    if (!has_program_rom_2(roms.prog_size)) return banks;
    auto start = [&roms](int bank) {
        return banked_window_page_offset(roms.prog_size, bank_offset_of(uint32_t(bank)), 0);
    };
    for (int bank = 1; bank < BANK_VALUES; ++bank) {
        bool seen = false;
        // Two banks count as the same when their first page starts at the same offset; the lower
        // bank number is the one kept.
        for (int b : banks) seen = seen || start(b) == start(bank);
        if (!seen) banks.push_back(bank);
    }
    return banks;
}

// A range in program ROM 1 or the system ROM: the loaded bytes it lies over, or null where the
// ROM set ends first (then *available says how many there are).
const uint8_t* plain_bytes(const LoadedRoms& roms, const SourceRange& r, uint64_t* available) {
    const uint8_t* base = nullptr;
    uint64_t start = 0, size = 0;
    if (r.address < PROGRAM_ROM_1_SIZE) {
        base = roms.prog;
        start = r.address;
        // Program data past this size is program ROM 2, seen only through the window, so it must
        // not count as available here.
        size = std::min<uint64_t>(roms.prog_size, PROGRAM_ROM_1_SIZE);
    } else if (r.address >= SYSTEM_ROM) {
        base = roms.sys_rom;
        start = r.address - SYSTEM_ROM;
        size = roms.sys_rom_size;
    }
    *available = start < size ? size - start : 0;
    // An address in neither ROM leaves base null and size 0, so nothing is available and the range
    // differs at its first byte.
    return base && start + r.length <= size ? base + start : nullptr;
}

bool plain_difference(const LoadedRoms& roms, const SourceRange& r, const uint8_t* built,
                      SourceDifference& out) {
    uint64_t available = 0;
    const uint8_t* loaded = plain_bytes(roms, r, &available);
    // The usual case ends here with one memcmp; the loop runs only to find where the difference is
    // or where the ROM ends.
    if (loaded && std::memcmp(loaded, built, r.length) == 0) return false;
    for (uint32_t i = 0; i < r.length; ++i) {
        // With a ROM of 0x104 bytes, a range of 8 at $000100 has 4 bytes available: if those
        // match, the difference is reported at $000104 with the value -1.
        int value = i < available ? (r.address < PROGRAM_ROM_1_SIZE ? roms.prog[r.address + i]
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
                       const std::vector<int>& banks, SourceDifference& out) {
    for (uint32_t i = 0; i < r.length; ++i) {
        uint32_t address = r.address + i;
        for (int bank : banks) {
            // Other banks never show this address to running code, so their bytes do not matter.
            // Given a single bank other than 0, as mark_range does, such an address compares
            // nothing.
            if (bank != 0 && runs_in_bank_0_only(address)) break;
            int value = window_byte(roms, address, bank);
            if (value != built[i]) {
                out = SourceDifference{address, bank, value, built[i]};
                return true;
            }
        }
    }
    return false;
}

bool in_window(uint32_t address) {
    return address >= BANKED_ROM_WINDOW && address < BANKED_ROM_WINDOW_END;
}

// Only for addresses outside the window: whatever lies below the system ROM is counted as program
// ROM 1.
int plain_part(uint32_t address) {
    return address >= SYSTEM_ROM ? ROM_PART_SYSTEM_ROM : ROM_PART_PROGRAM_ROM_1;
}

// Which ROM parts a routine is compared with and in which of them it differs, a bit per part.
struct PartMarks {
    uint32_t compared = 0;
    uint32_t differs = 0;
    // Marks accumulate over a routine's ranges: a part marked twice still counts the routine once,
    // and a later matching range does not clear an earlier difference.
    void mark(int part, bool differing) {
        compared |= 1u << part;
        differs |= differing ? 1u << part : 0u;
    }
    void add_to(RomPartTally* parts) const {
        // m &= m - 1 clears the lowest set bit: 0b101 gives part 0, then 0b100 gives part 2, then
        // the loop ends.
        for (uint32_t m = compared; m; m &= m - 1) parts[std::countr_zero(m)].routines += 1;
        for (uint32_t m = differs; m; m &= m - 1) parts[std::countr_zero(m)].differing += 1;
    }
};

// A range's parts: its plain ROM, or each bank the window compares it with; a differing range is
// compared bank by bank to tell which banks differ.
void mark_range(const SourceRecordSet& sources, const SourceRange& range, const LoadedRoms& roms,
                const std::vector<int>& banks, bool differs, PartMarks& marks) {
    if (!in_window(range.address)) {
        marks.mark(plain_part(range.address), differs);
        return;
    }
    for (int bank : banks) {
        // A range ending by BANK_0_CODE_END is tallied for bank 0 alone; one that runs past it is
        // tallied for every distinct bank.
        if (bank != 0 && range.address + range.length <= BANK_0_CODE_END) break;
        SourceDifference unused{};
        // A matching range skips the second comparison, since it matched in every bank. For a
        // differing one only the yes or no per bank is used, not the place found.
        marks.mark(ROM_PART_BANK_0 + bank,
                   differs && window_difference(roms, range, sources.bytes + range.offset, {bank}, unused));
    }
}

// The parts of a hand-written routine: those of its first form's words.
void mark_handwritten(const HandwrittenSource& source, bool differs, PartMarks& marks) {
    // Without forms there are no words to place, so the routine enters no part's tally, though it
    // still counts among the routines checked.
    if (source.forms.empty()) return;
    for (const StoodForWord& w : source.forms.front())
        marks.mark(in_window(w.address) ? ROM_PART_BANK_0 : plain_part(w.address), differs);
}

}  // namespace

// The window is read as bank 0 shows it. Elsewhere a range of one byte lets plain_bytes do the
// bounds check, and the result is -1 where no ROM byte is loaded.
int loaded_byte(const LoadedRoms& roms, uint32_t address) {
    if (in_window(address)) return window_byte(roms, address, 0);
    const SourceRange one{address, 1, 0, 0, 0};
    uint64_t available = 0;
    const uint8_t* at = plain_bytes(roms, one, &available);
    return at ? *at : -1;
}

bool range_difference(const SourceRecordSet& sources, const SourceRange& range, const LoadedRoms& roms,
                      SourceDifference& out) {
    const uint8_t* built = sources.bytes + range.offset;
    // The first address alone picks the comparison, so a range must lie wholly inside the window
    // or wholly outside it.
    return in_window(range.address) ? window_difference(roms, range, built, distinct_banks(roms), out)
                                    : plain_difference(roms, range, built, out);
}

SourceCheck check_translated_sources(const SourceRecordSet* sources, const LoadedRoms& roms,
                                     const EntryRecord* table, size_t count,
                                     const std::vector<HandwrittenSource>* handwritten) {
    SourceCheck check;
    check.roms = roms;
    // Indexes stay valid when push_back moves the elements of check.differing, where pointers
    // would not. emplace keeps the earlier index if a routine comes up again.
    std::unordered_map<NativeRoutine, size_t> differing;  // routine -> index in check.differing
    const std::vector<int> banks = distinct_banks(roms);
    if (sources) {
        check.routines_checked = sources->record_count;
        for (size_t i = 0; i < sources->record_count; ++i) {
            const SourceRecord& record = sources->records[i];
            DifferingRoutine d{&record, record.name, {}, {}};
            PartMarks marks;
            for (uint32_t k = 0; k < record.range_count; ++k) {
                const SourceRange& range = sources->ranges[record.first_range + k];
                SourceDifference here{};
                bool differs = range_difference(*sources, range, roms, here);
                // Matching ranges are marked too, before the loop moves on, because the report
                // weighs differing routines against all compared ones.
                mark_range(*sources, range, roms, banks, differs, marks);
                if (!differs) continue;
                if (d.entries.empty()) d.first = here;  // ranges ascend: the routine's first
                const uint32_t* entries = sources->entries + range.first_entry;
                d.entries.insert(d.entries.end(), entries, entries + range.entry_count);
            }
            marks.add_to(check.parts);
            // A routine is listed only if a differing range holds one of its entries; its part
            // tallies are already added by now.
            if (d.entries.empty()) continue;
            // The binary search in the table pass needs this order, and two ranges may name the
            // same entry.
            std::sort(d.entries.begin(), d.entries.end());
            d.entries.erase(std::unique(d.entries.begin(), d.entries.end()), d.entries.end());
            differing.emplace(record.routine, check.differing.size());
            check.differing.push_back(std::move(d));
        }
    }
    // A hand-written routine's entries all leave the table when its words differ.
    std::unordered_set<NativeRoutine> whole;
    if (handwritten) {
        check.routines_checked += handwritten->size();
        for (const HandwrittenSource& source : *handwritten) {
            DifferingRoutine d{nullptr, source.name, {}, {}};
            bool differs = handwritten_difference(source, roms, d.first);
            PartMarks marks;
            mark_handwritten(source, differs, marks);
            marks.add_to(check.parts);
            if (!differs) continue;
            differing.emplace(source.routine, check.differing.size());
            whole.insert(source.routine);
            check.differing.push_back(std::move(d));
        }
    }
    check.entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto it = differing.empty() ? differing.end() : differing.find(table[i].routine);
        bool left_out = false;
        if (it != differing.end()) {
            DifferingRoutine& d = check.differing[it->second];
            d.table_entries += 1;
            // A hand-written routine has no entry list, so the set decides for it. A translated
            // one loses only the entries of its differing ranges: with entries $1000 and $1010,
            // and only the range of $1010 differing, $1000 stays native and the counts read 1 of
            // 2.
            left_out = whole.count(table[i].routine) != 0 ||
                       std::binary_search(d.entries.begin(), d.entries.end(), uint32_t(table[i].m68k_addr));
            d.entries_left_out += left_out ? 1 : 0;
        }
        // Kept entries are appended in table order, so check.entries preserves whatever order the
        // table came in.
        if (left_out) check.entries_left_out += 1;
        else check.entries.push_back(table[i]);
    }
    return check;
}

namespace {

// "program ROM 1 (prog1.rom)", "bank 1 of program ROM 2 (prog2.rom)", "the system ROM (...)".
std::string part_name(const LoadedRoms& roms, int part) {
    std::string name;
    const char* file = nullptr;
    if (part == ROM_PART_PROGRAM_ROM_1) {
        name = "program ROM 1";
        file = roms.prog1_file;
    } else if (part == ROM_PART_SYSTEM_ROM) {
        name = "the system ROM";
        file = roms.sys_rom_file;
    } else {
        // Undoes the ROM_PART_BANK_0 + bank numbering of mark_range.
        name = "bank " + std::to_string(part - ROM_PART_BANK_0) + " of program ROM 2";
        file = roms.prog2_file;
    }
    if (file) name += std::string(" (") + file + ")";
    return name;
}

}  // namespace

std::string source_check_report(const SourceCheck& check, bool trace) {
    std::string text;
    char line[512];
    for (int part = 0; part < ROM_PARTS; ++part) {
        const RomPartTally& tally = check.parts[part];
        // Only a majority brings the warning: 5 differing of 10 stay silent, 6 of 10 do not. A
        // part no routine was compared with is skipped.
        if (tally.routines == 0 || 2 * tally.differing <= tally.routines) continue;
        std::snprintf(line, sizeof line,
                      "warning: %s does not look like the one this build was made for (another game "
                      "or revision, or a byte order problem): %zu of its %zu translated routines "
                      "differ from it and run in the interpreter\n",
                      part_name(check.roms, part).c_str(), tally.differing, tally.routines);
        text += line;
    }
    if (!trace) return text;
    for (const DifferingRoutine& r : check.differing) {
        const SourceDifference& d = r.first;
        char bank[24] = "";
        // A plain ROM difference carries bank -1 and shows no bank.
        if (d.bank >= 0) std::snprintf(bank, sizeof bank, " (bank %d)", d.bank);
        char loaded[32] = "nothing";
        if (d.loaded >= 0) std::snprintf(loaded, sizeof loaded, "$%02X", d.loaded);
        // The wording depends on the kind of routine: record is null for a hand-written one.
        char wanted[96];
        if (d.stands_for)
            std::snprintf(wanted, sizeof wanted, "where the routine stands for %s", d.stands_for);
        else
            std::snprintf(wanted, sizeof wanted, "%s $%02X", r.record ? "translated from" : "written for",
                          d.built);
        std::snprintf(line, sizeof line,
                      "[rom-check] %s: %zu of %zu entries left to the interpreter: $%06X%s holds %s, %s\n",
                      r.name, r.entries_left_out, r.table_entries, d.address, bank, loaded, wanted);
        text += line;
    }
    return text;
}

SourceCheck run_source_check(const SourceRecordSet* sources, const LoadedRoms& roms,
                             const EntryRecord* table, size_t count, bool trace) {
    // The steady clock is not moved by changes to the system time. The measured span covers the
    // comparison and the table pass, not the report.
    auto start = std::chrono::steady_clock::now();
    SourceCheck check = check_translated_sources(sources, roms, table, count, &handwritten_sources());
    check.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Part warnings are printed even without trace, which adds only the lines per routine and the
    // timing.
    std::fputs(source_check_report(check, trace).c_str(), stderr);
    if (trace)
        std::fprintf(stderr, "[rom-check] %zu translated routines compared with the ROM set in %.2f ms\n",
                     check.routines_checked, check.milliseconds);
    return check;
}
