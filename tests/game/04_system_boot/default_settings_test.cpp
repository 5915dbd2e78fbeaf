// The default settings copy: the cartridge's settings block for the system's region goes into
// game_settings, six bytes as they are and the high nibble of each of twelve choice bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "06_game_vectors/cartridge_header.h"
#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using W = SystemWorkArea;
using H = CartridgeHeader;
using B = DefaultSettingsBlock;

constexpr uint32_t COPY_SETTINGS = 0xC11612;
constexpr uint32_t AFTER_SELECT = 0xC11616;
constexpr uint32_t CHOICE_LOOP = 0xC11626;
constexpr uint32_t SELECT_BLOCK = 0xC11632;

constexpr uint32_t BLOCK_SIZE = B::choices + B::choice_count;  // what the copy reads of a block
constexpr uint32_t BLOCK_AREA = 0x0F8000;  // program ROM the tests put their blocks in
constexpr uint32_t BLOCK_SPACING = 0x100;

// Whole-copy figures: the call out, sys_select_settings_block, the six bytes, twelve choices.
constexpr int64_t COPY_CYCLES = 18 + 72 + 56 + 11 * 40 + 60;
constexpr uint64_t COPY_INSTRUCTIONS = 1 + 6 + 5 + 11 * 4 + 5;

constexpr uint8_t UNTOUCHED = 0xA5;  // preset beside game_settings to show the copy stays inside

using Block = std::array<uint8_t, BLOCK_SIZE>;

// A block whose bytes differ from those of the blocks made from other seeds at every position.
Block make_block(uint8_t seed) {
    Block b{};
    for (uint32_t i = 0; i < BLOCK_SIZE; ++i) b[i] = static_cast<uint8_t>(seed * 0x47 + i * 0x1D);
    return b;
}

void place_block(GameMachine& m, uint32_t address, const Block& b) {
    for (uint32_t i = 0; i < BLOCK_SIZE; i += 2) {
        m.patch_rom(address + i, {static_cast<uint16_t>(b[i] << 8 | b[i + 1])});
    }
}

uint32_t block_address(int region) { return BLOCK_AREA + BLOCK_SPACING * static_cast<uint32_t>(region); }

// The header's three block pointers, each to its own block.
void place_header_blocks(GameMachine& m, const std::array<Block, 3>& blocks) {
    for (int r = 0; r < 3; ++r) {
        place_block(m, block_address(r), blocks[r]);
        m.patch_rom(H::settings_block_address(static_cast<uint32_t>(r)),
                    {static_cast<uint16_t>(block_address(r) >> 16), static_cast<uint16_t>(block_address(r))});
    }
}

void set_region(GameMachine& m, uint8_t region) {
    const uint8_t type = m.read8(SystemRomVariables::sys_rom_type);
    m.patch_placed_rom(SystemRomVariables::sys_rom_type, {static_cast<uint16_t>(type << 8 | region)});  // a system ROM of another type or region: read as data
}

// Distinct values in every register, so that a register that changes shows.
void fill_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0120u * static_cast<uint32_t>(i + 1);
}

void expect_settings_from(const GameMachine& m, const Block& b) {
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.read8(W::game_settings_words + i), b[B::times + i]) << "copied byte " << i;
    }
    for (uint32_t i = 0; i < W::game_settings_choice_count; ++i) {
        EXPECT_EQ(m.read8(W::game_settings_choices + i), b[B::choices + i] >> 4) << "choice " << i;
    }
}

// ---- The whole copy --------------------------------------------------------------------------

// Each region takes its own block; the registers end as the routine leaves them, bit 3 of the
// last choice byte stays in X (the store after the shift sets the other flags), and nothing
// beside the 18 bytes is written.
TEST(SysDefaultSettings, CopiesTheBlockOfTheSystemRegion) {
    struct Case {
        const char* what;
        int region;  // -1: the system ROM image's own region byte
        int expected_region;
    };
    const Case cases[] = {
        {"region 0", 0, 0},
        {"region 1", 1, 1},
        {"region 2", 2, 2},
        {"the system ROM's own region (2)", -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const std::array<Block, 3> blocks = {make_block(1), make_block(2), make_block(3)};
        place_header_blocks(m, blocks);
        if (c.region >= 0) set_region(m, static_cast<uint8_t>(c.region));
        m.write8(W::game_settings - 1, UNTOUCHED);
        m.write8(W::game_settings + W::game_settings_size, UNTOUCHED);
        fill_registers(m);
        const uint32_t stack = m.a(7);
        const std::vector<uint32_t> before(cpu.m68k_regs, cpu.m68k_regs + 18);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        ASSERT_TRUE(m.call(COPY_SETTINGS));

        const Block& b = blocks[c.expected_region];
        expect_settings_from(m, b);
        EXPECT_EQ(m.read8(W::game_settings - 1), UNTOUCHED);
        EXPECT_EQ(m.read8(W::game_settings + W::game_settings_size), UNTOUCHED);

        EXPECT_EQ(m.a(0), block_address(c.expected_region) + BLOCK_SIZE);
        EXPECT_EQ(m.a(1), W::game_settings + W::game_settings_size);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        const uint8_t last = b[BLOCK_SIZE - 1];
        EXPECT_EQ(m.d(0) & 0xFF, static_cast<uint32_t>(last >> 4));
        EXPECT_EQ(m.d(0) >> 8, 0u) << "above the byte, D0 keeps region x 4";
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(m.d(r), before[REG_D0 + r]) << "D" << r;
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(m.a(r), before[REG_A0 + r]) << "A" << r;
        EXPECT_EQ(m.a(7), stack) << "the call's return address is popped";

        EXPECT_EQ(cpu.m68k_flags[FLAG_X], (last >> 3) & 1);
        EXPECT_EQ(cpu.m68k_flags[FLAG_C], 0) << "the store of the choice clears it";
        EXPECT_EQ(cpu.m68k_flags[FLAG_Z], (last >> 4) == 0 ? 1 : 0);
        EXPECT_EQ(cpu.m68k_flags[FLAG_N], 0);
        EXPECT_EQ(cpu.m68k_flags[FLAG_V], 0);

        EXPECT_EQ(cpu.cycles - cycles, COPY_CYCLES);
        EXPECT_EQ(cpu.instr_count - instructions, COPY_INSTRUCTIONS);
    }
}

// Only the high nibbles count; the last two choices overwrite what the input code keeps in the
// first two bytes of the player 1 input block.
TEST(SysDefaultSettings, ChoicesKeepTheHighNibbleAndOverwriteTheInputBlockStart) {
    GameMachine m;
    Block b = make_block(7);
    const uint8_t choice_bytes[12] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xFF, 0x80, 0x08};
    const uint8_t expected[12] = {1, 3, 5, 7, 9, 0xB, 0xD, 0xF, 0, 0xF, 8, 0};
    for (int i = 0; i < 12; ++i) b[B::choices + i] = choice_bytes[i];
    place_header_blocks(m, {make_block(5), make_block(6), b});
    m.write8(W::p1_input_block, 0x03);
    m.write8(W::p1_input_block + 1, 0xFF);

    ASSERT_TRUE(m.call(COPY_SETTINGS));

    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(m.read8(W::game_settings_choices + i), expected[i]) << i;
    EXPECT_EQ(m.read8(W::p1_input_block), 8);
    EXPECT_EQ(m.read8(W::p1_input_block + 1), 0);
    EXPECT_EQ(cpu.m68k_flags[FLAG_X], 1) << "bit 3 of $08 is the last bit shifted out";
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], 1);
}

// Reads and writes in the order the code makes them: the region byte, the header long, the six
// bytes as a long and a word, then each choice read and written before the next.
TEST(SysDefaultSettings, AccessesInProgramOrder) {
    GameMachine m;
    const std::array<Block, 3> blocks = {make_block(1), make_block(2), make_block(3)};
    place_header_blocks(m, blocks);
    set_region(m, 1);

    const Block& b = blocks[1];
    const uint32_t block = block_address(1);
    const uint32_t ret = m.a(7) - 8;  // where the call pushes the routine's own return address
    std::vector<Access> expected = {
        {1, 2, ret, 0x00C1},
        {1, 2, ret + 2, 0x1616},
        {0, 1, SystemRomVariables::sys_rom_region, 1},
        {0, 2, H::settings_block_address(1), block >> 16},
        {0, 2, H::settings_block_address(1) + 2, block & 0xFFFF},
        {0, 2, ret, 0x00C1},
        {0, 2, ret + 2, 0x1616},
        {0, 2, block + 16, static_cast<uint32_t>(b[16] << 8 | b[17])},
        {0, 2, block + 18, static_cast<uint32_t>(b[18] << 8 | b[19])},
        {1, 2, W::game_settings, static_cast<uint32_t>(b[16] << 8 | b[17])},
        {1, 2, W::game_settings + 2, static_cast<uint32_t>(b[18] << 8 | b[19])},
        {0, 2, block + 20, static_cast<uint32_t>(b[20] << 8 | b[21])},
        {1, 2, W::game_settings + 4, static_cast<uint32_t>(b[20] << 8 | b[21])},
    };
    for (uint32_t i = 0; i < 12; ++i) {
        expected.push_back({0, 1, block + B::choices + i, b[B::choices + i]});
        expected.push_back({1, 1, W::game_settings_choices + i, static_cast<uint32_t>(b[B::choices + i] >> 4)});
    }
    expected.push_back({0, 2, ret + 4, GameMachine::RETURN_SENTINEL >> 16});
    expected.push_back({0, 2, ret + 6, GameMachine::RETURN_SENTINEL & 0xFFFF});

    access_log_begin();
    const bool returned = m.call(COPY_SETTINGS);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);

    // The call's own push of the sentinel is made before the first block and logged first.
    ASSERT_EQ(count, expected.size() + 2);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const AccessLogEntry& e = log[i + 2];
        EXPECT_EQ(e.is_write, expected[i].is_write);
        EXPECT_EQ(e.size, expected[i].size);
        EXPECT_EQ(e.addr, expected[i].addr);
        EXPECT_EQ(e.value, expected[i].value);
    }
}

// ---- The block selection ---------------------------------------------------------------------

// A0 comes from the header long for the region, with no bound: region 3 reads the first long of
// the request entry's jump. D0 is replaced whole by region x 4.
TEST(SysDefaultSettings, SelectsTheHeaderLongOfTheRegionWithoutBound) {
    const uint8_t regions[] = {0, 1, 2, 3, 5, 0xFF};
    for (uint8_t region : regions) {
        SCOPED_TRACE(static_cast<int>(region));
        GameMachine m;
        place_header_blocks(m, {make_block(1), make_block(2), make_block(3)});
        set_region(m, region);
        fill_registers(m);
        m.d(0) = 0xFFFFFFFF;
        const std::vector<uint32_t> before(cpu.m68k_regs, cpu.m68k_regs + 18);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;

        ASSERT_TRUE(m.call(SELECT_BLOCK));

        const uint32_t pointer = H::cart_settings_blocks + 4u * region;
        EXPECT_EQ(m.d(0), 4u * region);
        EXPECT_EQ(m.a(0), m.read32(pointer));
        if (region < 3) {
            EXPECT_EQ(m.a(0), block_address(region));
        } else if (region == 3) {
            EXPECT_EQ(m.a(0), m.read32(H::cart_entry_request));
        }
        for (int r = 1; r <= 7; ++r) EXPECT_EQ(m.d(r), before[REG_D0 + r]) << "D" << r;
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(m.a(r), before[REG_A0 + r]) << "A" << r;
        EXPECT_EQ(cpu.cycles - cycles, 72);
        EXPECT_EQ(cpu.instr_count - instructions, 6u);
    }
}

// ---- Blocks and the loop head ----------------------------------------------------------------

// With no cycle budget left the choice loop stops at its head after each pass and resumes there;
// the cut run ends exactly where one uncut block from the return point does.
TEST(SysDefaultSettings, ChoiceLoopResumesAtItsHead) {
    const Block b = make_block(4);
    struct Step {
        uint32_t pc;
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    auto prepare = [&](GameMachine& m) {
        place_block(m, block_address(0), b);
        m.a(0) = block_address(0);  // as sys_select_settings_block leaves it
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    };

    // The cut run starts at the return point, with A0 as the selection leaves it.
    GameMachine cut;
    prepare(cut);
    std::vector<Step> cut_steps = {{AFTER_SELECT, CHOICE_LOOP, 56 + 40, 9}};
    for (int pass = 0; pass < 10; ++pass) cut_steps.push_back({CHOICE_LOOP, CHOICE_LOOP, 40, 4});
    cut_steps.push_back({CHOICE_LOOP, GameMachine::RETURN_SENTINEL, 60, 5});
    for (const Step& s : cut_steps) {
        SCOPED_TRACE(testing::Message() << std::hex << "block at $" << s.pc);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        cut.run_block(s.pc, 0);
        EXPECT_EQ(cut.pc(), s.next_pc);
        EXPECT_EQ(cpu.cycles - cycles, s.cycles);
        EXPECT_EQ(cpu.instr_count - instructions, s.instructions);
    }
    const std::vector<uint32_t> cut_registers(cpu.m68k_regs, cpu.m68k_regs + 18);
    expect_settings_from(cut, b);

    GameMachine uncut;
    prepare(uncut);
    const int64_t cycles = cpu.cycles;
    uncut.run_block(AFTER_SELECT);
    EXPECT_EQ(uncut.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(cpu.cycles - cycles, 56 + 11 * 40 + 60);
    expect_settings_from(uncut, b);
    EXPECT_EQ(std::vector<uint32_t>(cpu.m68k_regs, cpu.m68k_regs + 18), cut_registers);
}

}  // namespace
