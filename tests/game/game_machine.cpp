#include "game_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/entry_lookup.h"
#include "core/entry_table.h"
#include "core/exec.h"
#include "machine/bus.h"
#include "machine/io.h"
#include "machine/machine.h"
#include "machine/palette.h"
#include "machine/video.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;

namespace {

constexpr uint32_t PROG_SPACE = 0x300000;  // ROM 1, then 2 MB of ROM 2 behind the window
// A power of two, so that address & (SYS_SIZE - 1) turns a system-ROM address into an offset:
// $C00010 gives $10.
constexpr uint32_t SYS_SIZE = 0x20000;

// A file that cannot be opened yields an empty vector and no error; the size checks in the
// constructor report it.
std::vector<uint8_t> read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The assembled images, loaded once: the program image holds ROM 1 and bank 0 of the window.
const std::vector<uint8_t>& built_prog() {
    static const std::vector<uint8_t> image = read_file(MG_GAME_PROG_IMAGE);
    return image;
}
const std::vector<uint8_t>& built_sys() {
    static const std::vector<uint8_t> image = read_file(MG_GAME_SYS_IMAGE);
    return image;
}

// Which bytes of the test machine's ROM space the reconstructed sources place, from the build's
// map of placed sections (68000 addresses; bank 0 of ROM 2 sits at $100000 of the program space).
struct PlacedBytes {
    struct Section {
        uint32_t start, end;  // in the test machine's layout, end one past the last byte
        std::string source;
    };
    std::vector<uint8_t> prog = std::vector<uint8_t>(PROG_SPACE, 0);
    std::vector<uint8_t> sys = std::vector<uint8_t>(SYS_SIZE, 0);
    std::vector<Section> sections;
    bool loaded = false;
};

// The test machine's offset for a 68000 address of the map; SIZE_MAX outside the images.
uint32_t machine_offset(uint32_t address) {
    if (address < 0x100000) return address;
    // Bank 0 moves down by 1 MB to sit right after ROM 1: $200010 becomes $100010. Addresses from
    // $100000 to $1FFFFF match no case and come back as UINT32_MAX.
    if (address >= 0x200000 && address < 0x300000) return address - 0x100000;
    if (address >= 0xC00000 && address < 0xC00000 + SYS_SIZE) return address;
    return UINT32_MAX;
}

const PlacedBytes& placed_bytes() {
    static const PlacedBytes placed = [] {
        PlacedBytes p;
        std::ifstream in(MG_GAME_IMAGE_MAP);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, source;
            uint32_t start = 0, end = 0;
            if (!(words >> kind) || kind != "section") continue;
            words >> std::hex >> start >> end >> source;
            for (uint32_t a = start; a < end; ++a) {
                const uint32_t at = machine_offset(a);
                if (at == UINT32_MAX) continue;
                (at >= 0xC00000 ? p.sys[at - 0xC00000] : p.prog[at]) = 1;
            }
            // The end is derived from the length, because mapping it directly would fail at an
            // upper limit: $2FFFF0-$300000 becomes $1FFFF0-$200000, though $300000 itself has no
            // offset.
            const uint32_t from = machine_offset(start);
            if (from != UINT32_MAX) p.sections.push_back({from, from + (end - start), source});
            p.loaded = true;
        }
        return p;
    }();
    return placed;
}

// Device state lives outside the bus mapping: a test must not see the colours, the video RAM,
// the timer, the inputs or the watchdog that an earlier test in the same process left behind.
void reset_devices() {
    std::memset(palette_state.palette_raw, 0, sizeof palette_state.palette_raw);
    palette_fill_argb(PALETTE_BLANK_ARGB);
    palette_select_bank(0);
    video_reset();
    io_state = IoState{};
    frame_start_cycle = 0;
    // The deadline counts from the current cycle, so cpu must be reset before this runs; otherwise
    // it would rest on the previous test's cycle count.
    watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD;
}

void map_bus(std::vector<uint8_t>& prog, std::vector<uint8_t>& sys) {
    uint8_t work[0x10000];
    // Work RAM is carried across bus_init, so inputs a test has already written there survive a
    // later patch.
    std::memcpy(work, get_work_ram(), sizeof work);
    bus_init(BusConfig{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, 0});
    std::memcpy(get_work_ram(), work, sizeof work);
    select_vectors(0);
}

}  // namespace

GameMachine::GameMachine() : prog_(PROG_SPACE, 0xFF), sys_(SYS_SIZE, 0xFF) {
    const std::vector<uint8_t>& prog = built_prog();
    const std::vector<uint8_t>& sys = built_sys();
    // Non-fatal checks, since gtest's ASSERT macros cannot be used in a constructor; the copies
    // below are bounded by std::min and cope with a short or empty image.
    EXPECT_GE(prog.size(), 0x100000u) << "program image missing: " << MG_GAME_PROG_IMAGE;
    EXPECT_EQ(sys.size(), SYS_SIZE) << "system image missing: " << MG_GAME_SYS_IMAGE;
    EXPECT_TRUE(placed_bytes().loaded) << "map of placed bytes missing: " << MG_GAME_IMAGE_MAP;
    std::memcpy(prog_.data(), prog.data(), std::min<size_t>(prog.size(), PROG_SPACE));
    std::memcpy(sys_.data(), sys.data(), std::min<size_t>(sys.size(), SYS_SIZE));
    std::memset(get_work_ram(), 0, 0x10000);
    std::memset(get_backup_ram(), 0, 0x10000);
    map_bus(prog_, sys_);
    static bool tables_built = false;
    if (!tables_built) {
        exec_init(entry_table, entry_table_count, 0);
        tables_built = true;
    }
    cpu = CpuState{};
    irq_pending = 0;
    reset_devices();
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_flags[FLAG_MASK] = 7;
    a(5) = 0x108000;
    a(7) = 0x10F000;
}

void GameMachine::patch_rom(uint32_t address, std::initializer_list<uint16_t> words,
                            std::source_location caller) {
    // Passes the caller on explicitly; the default argument would name this line instead of the
    // test's.
    patch_rom(address, std::vector<uint16_t>(words), caller);
}

// Checks byte by byte up to the first changed placed byte, then writes regardless: the failure is
// non-fatal, so the test goes on with the patched ROM.
void GameMachine::patch_rom(uint32_t address, const std::vector<uint16_t>& words,
                            std::source_location caller) {
    const PlacedBytes& placed = placed_bytes();
    for (uint32_t i = 0; i < 2 * words.size(); ++i) {
        const uint32_t at = address + i;
        const bool in_sys = at >= 0xC00000;
        const uint32_t offset = in_sys ? at & (SYS_SIZE - 1) : at;
        const bool is_placed = in_sys ? placed.sys[offset] != 0 : at < PROG_SPACE && placed.prog[offset] != 0;
        if (!is_placed) continue;
        // The source's own value leaves the ROM as the build has it.
        const uint16_t word = words[i / 2];
        const uint8_t value = static_cast<uint8_t>(i % 2 == 0 ? word >> 8 : word);
        // Compares with the built image, not with prog_ or sys_, so restoring a source's byte
        // after patch_placed_rom passes.
        if (value == (in_sys ? built_sys() : built_prog())[offset]) continue;
        std::string source = "a source";
        for (const PlacedBytes::Section& s : placed.sections)
            if (at >= s.start && at < s.end) source = s.source;
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << std::hex << std::uppercase << "patch_rom($" << address
                      << ") changes $" << at << ", which " << source
                      << " places: put the data on unplaced bytes, feed it through the "
                         "routine's inputs, or say why with patch_placed_rom";
        break;
    }
    write_rom_words(address, words);
}

void GameMachine::patch_placed_rom(uint32_t address, std::initializer_list<uint16_t> words) {
    write_rom_words(address, std::vector<uint16_t>(words));
}

void GameMachine::patch_placed_rom(uint32_t address, const std::vector<uint16_t>& words) {
    write_rom_words(address, words);
}

// Below $C00000 the address indexes prog_ directly, so the words must end within PROG_SPACE;
// system-ROM addresses are masked to SYS_SIZE. Words are stored high byte first: $7005 becomes
// $70, $05.
void GameMachine::write_rom_words(uint32_t address, const std::vector<uint16_t>& words) {
    for (uint16_t w : words) {
        uint8_t* p = address >= 0xC00000 ? &sys_[address & (SYS_SIZE - 1)] : &prog_[address];
        p[0] = static_cast<uint8_t>(w >> 8);
        p[1] = static_cast<uint8_t>(w);
        address += 2;
    }
    // Mapping the bus anew selects bank 0; a test that patches while bank 1 shows keeps it.
    uint32_t bank = rom2_bank_offset;
    map_bus(prog_, sys_);
    rom2_bank_offset = bank;
    map_rom2();
}

void GameMachine::run_block(uint32_t pc_value, int64_t budget) {
    NativeRoutine routine = lookup_entry(pc_value);
    ASSERT_NE(routine, nullptr) << "no translated routine at $" << std::hex << pc_value;
    pc() = pc_value;
    cpu.cycle_budget = budget;
    routine();
}

bool GameMachine::call(uint32_t pc_value, int64_t max_cycles) {
    // Acts like JSR: from a fresh machine A7 goes from $10F000 to $10EFFC with the sentinel on
    // top, and the routine's RTS brings it back. After a false result the machine stays where it
    // stopped, stack included.
    a(7) -= 4;
    write32(a(7), RETURN_SENTINEL);
    pc() = pc_value;
    return run_until(RETURN_SENTINEL, max_cycles);
}

void GameMachine::stand_in(uint32_t address, std::function<void(GameMachine&)> effect,
                           int64_t cycles) {
    stand_ins_[address & 0xFFFFFF] = StandIn{std::move(effect), cycles};
}

bool GameMachine::run_until(uint32_t stop_pc, int64_t max_cycles) {
    const int64_t end = cpu.cycles + max_cycles;
    // The stop address is tested before the cycle limit, so arriving on the last pass counts as
    // success even if that pass overran. stop_pc is not masked and must be a 24-bit address.
    while ((pc() & 0xFFFFFF) != stop_pc) {
        if (cpu.cycles >= end) return false;
        auto stand_in = stand_ins_.find(pc() & 0xFFFFFF);
        if (stand_in != stand_ins_.end()) {
            // The effect runs before the return address is popped, so it finds that address at A7,
            // which is where GameServices reads it.
            if (stand_in->second.effect) stand_in->second.effect(*this);
            cpu.cycles += stand_in->second.cycles;
            pc() = read32(a(7));
            a(7) += 4;
            continue;
        }
        // One pass at a time, so that the stop address is seen between blocks.
        cpu_run(cpu.cycles + 1);
    }
    return true;
}

uint8_t GameMachine::read8(uint32_t address) const { return mem_read8(address); }
uint16_t GameMachine::read16(uint32_t address) const { return mem_read16(address); }
uint32_t GameMachine::read32(uint32_t address) const { return mem_read32(address); }
void GameMachine::write8(uint32_t address, uint8_t value) { mem_write8(address, value); }
void GameMachine::write16(uint32_t address, uint16_t value) { mem_write16(address, value); }
void GameMachine::write32(uint32_t address, uint32_t value) { mem_write32(address, value); }
