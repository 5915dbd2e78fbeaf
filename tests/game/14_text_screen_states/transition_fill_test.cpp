// The transition fill: one tile word, built from transition_tile_table at transition_phase and
// the palette chosen by transition_start_state, written into rows 2-29 of all 40 columns of the
// text-layer map through the video registers at A6, one column per pass of an unrolled loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t DRAW_TRANSITION_FILL = 0x001DC8;
constexpr uint32_t COLUMN_LOOP = 0x001DF2;

constexpr uint32_t TRANSITION_PHASE = 0x1056C0;
constexpr uint32_t TRANSITION_START_STATE = 0x1056CE;
constexpr uint32_t TRANSITION_TILE_TABLE = 0x001DC0;

constexpr uint16_t UNTOUCHED = 0x1111;  // what the text layer holds before a test
constexpr int ROWS = 28;                // rows 2-29 of a column
constexpr int COLUMNS = 40;

// Costs of the loop as the routine charges them: the address write, 28 data writes, the
// column step and its DBF looping (362) or running out with the return (382).
constexpr int64_t COLUMN = 362;
constexpr int64_t LAST_COLUMN = 382;

// One bus access of a run; the fixture sends every access through the bus, so the log holds
// them all in order, work RAM and ROM included.
struct Access {
    bool write;
    uint32_t address;
    uint32_t value;
    bool operator==(const Access&) const = default;
};

void PrintTo(const Access& a, std::ostream* os) {
    *os << std::hex << (a.write ? "{write $" : "{read $") << a.address << " $" << a.value << "}";
}

Access read_of(uint32_t address, uint32_t value) { return {false, address, value}; }
Access write_of(uint32_t address, uint32_t value) { return {true, address, value}; }

// A machine with A6 at the video registers, the text layer full of a marker and VRAM_MODULO 1.
GameMachine fill_machine(uint8_t start_state, uint8_t phase) {
    GameMachine m;
    for (uint32_t a = 0x7000; a < 0x7500; ++a) video_state.vram[a] = UNTOUCHED;
    m.a(6) = VIDEO_REGISTERS;
    m.write8(TRANSITION_START_STATE, start_state);
    m.write8(TRANSITION_PHASE, phase);
    return m;
}

std::vector<Access> accesses(const AccessLogEntry* log, size_t count) {
    std::vector<Access> out;
    for (size_t i = 0; i < count; ++i) out.push_back({log[i].is_write != 0, log[i].addr, log[i].value});
    return out;
}

// The writes of whole columns from `first_column` on: its address, then 28 tile words each.
void add_columns(std::vector<Access>& out, uint16_t first_column, int columns, uint16_t tile) {
    for (int c = 0; c < columns; ++c) {
        out.push_back(write_of(VRAM_ADDRESS, static_cast<uint32_t>(first_column + 0x20 * c)));
        for (int r = 0; r < ROWS; ++r) out.push_back(write_of(VRAM_DATA, tile));
    }
}

// The two word reads of the return address that call sites of these tests push.
void add_return(std::vector<Access>& out, uint32_t stack) {
    out.push_back(read_of(stack - 4, GameMachine::RETURN_SENTINEL >> 16));
    out.push_back(read_of(stack - 2, GameMachine::RETURN_SENTINEL & 0xFFFF));
}

// Every cell of the map is `tile` where `filled` says so, and the marker elsewhere.
template <typename Filled>
void expect_text_layer(uint16_t tile, Filled filled) {
    int wrong = 0;
    for (uint32_t a = 0x7000; a < 0x7500 && wrong < 5; ++a) {
        const uint16_t want = filled(a) ? tile : UNTOUCHED;
        if (video_state.vram[a] != want) {
            ++wrong;
            ADD_FAILURE() << std::hex << "at $" << a << ": $" << video_state.vram[a] << ", want $" << want;
        }
    }
}

// Rows 2-29 of every column from `first_column` on (its row offset kept).
auto visible_rows_from(uint16_t first_column) {
    return [first_column](uint32_t a) {
        const uint32_t offset = a - (first_column & ~0x1Fu);
        const uint32_t row = offset & 0x1F;
        const uint32_t first_row = first_column & 0x1F;
        return a >= first_column && row >= first_row && row < first_row + ROWS;
    };
}

TEST(TransitionFill, TableHoldsTheTileLowBytes) {
    // Entries 4-7 are the bytes the routine's first instructions are made of.
    GameMachine m;
    EXPECT_EQ(m.read16(TRANSITION_TILE_TABLE + 4), 0x1011);
    EXPECT_EQ(m.read16(TRANSITION_TILE_TABLE + 6), 0x1213);
}

// Every entry in front of the column loop, each run uncut to its return: the accesses of the
// set-up (the palette test, the phase and its table byte, the modulo), then 40 columns of the
// tile word from the first column on; the registers it leaves and the cost, summed from the
// instructions each entry runs.
TEST(TransitionFill, EntriesBeforeTheColumnLoopFillAllColumns) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t start_state, phase;
        uint32_t d0, d1, d7;
        uint8_t x;
        std::vector<Access> set_up;
        uint16_t tile, first_column;
        uint32_t d2_after, d7_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const auto state = [](uint8_t s) { return read_of(TRANSITION_START_STATE, s); };
    const auto phase = [](uint8_t p) { return read_of(TRANSITION_PHASE, p); };
    const auto table = [](uint8_t p, uint8_t byte) { return read_of(TRANSITION_TILE_TABLE + p, byte); };
    const Access modulo = write_of(VRAM_MODULO, 1);
    // Set-up from $001DC8: 96 cycles and 9 instructions, with the palette-13 load 106 and 10;
    // from the phase load at $001DDA 62 and 6. The loop: 14,500 cycles, 1,241 instructions.
    constexpr int64_t LOOP = 39 * COLUMN + LAST_COLUMN;
    const Case cases[] = {
        {"phase 4 of a down transition", DRAW_TRANSITION_FILL, 0xFD, 4, 0xAAAA1234, 0xBBBB5678, 7, 0,
         {state(0xFD), phase(4), table(4, 0x10), modulo}, 0x0F10, 0x7002, 4, 7, 96 + LOOP, 1250},
        {"phase 5 of an up transition", DRAW_TRANSITION_FILL, 0xFC, 5, 0, 0, 7, 1,
         {state(0xFC), phase(5), table(5, 0x11), modulo}, 0x0F11, 0x7002, 5, 7, 96 + LOOP, 1250},
        {"phase 6", DRAW_TRANSITION_FILL, 0xFF, 6, 0, 0, 7, 0,
         {state(0xFF), phase(6), table(6, 0x12), modulo}, 0x0F12, 0x7002, 6, 7, 96 + LOOP, 1250},
        {"phase 7", DRAW_TRANSITION_FILL, 0x00, 7, 0, 0, 7, 0,
         {state(0x00), phase(7), table(7, 0x13), modulo}, 0x0F13, 0x7002, 7, 7, 96 + LOOP, 1250},
        {"started by state $F9: palette 13", DRAW_TRANSITION_FILL, 0xF9, 7, 0, 0, 7, 1,
         {state(0xF9), phase(7), table(7, 0x13), modulo}, 0xDF13, 0x7002, 7, 7, 106 + LOOP, 1251},
        // Nothing checks the phase: phase 8 takes the routine's own first byte, $30.
        {"phase 8 reads past the table", DRAW_TRANSITION_FILL, 0xFD, 8, 0, 0, 7, 0,
         {state(0xFD), phase(8), table(8, 0x30), modulo}, 0x0F30, 0x7002, 8, 7, 96 + LOOP, 1250},
        // The table's last four bytes run as MOVE.B (A1),D0 and MOVE.B (A3),D1 first; both
        // reads reach the bus.
        {"entered at the table bytes", 0x001DC4, 0xFD, 6, 0x12345678, 0x9ABCDEF0, 7, 0,
         {read_of(0x800001, 0xFF), read_of(0x800003, 0xFF), state(0xFD), phase(6), table(6, 0x12), modulo},
         0x0F12, 0x7002, 6, 7, 8 + 8 + 96 + LOOP, 1252},
        // BTST D7,D0 from the tile word's immediate; D0's high byte stays as found for palette 0.
        {"entered at BTST D7,D0", 0x001DCA, 0xFD, 4, 0x0000AB77, 0, 7, 0,
         {state(0xFD), phase(4), table(4, 0x10), modulo}, 0xAB10, 0x7002, 4, 7, 6 + 16 + 10 + 62 + LOOP, 1250},
        {"entered at BTST D7,D0, state $F9", 0x001DCA, 0xF9, 4, 0x0000AB77, 0, 7, 0,
         {state(0xF9), phase(4), table(4, 0x10), modulo}, 0xDF10, 0x7002, 4, 7, 6 + 16 + 12 + 8 + 62 + LOOP,
         1251},
        // ORI.B #$3C,D6 and ADDX.B D0,D7 from the branch's displacement and the palette-13 load:
        // D7's low byte gains D0's low byte plus X, modulo 256.
        {"entered at ORI.B #$3C,D6 with X set", 0x001DD4, 0xFD, 5, 0x1234AB90, 0, 0x55555580, 1,
         {phase(5), table(5, 0x11), modulo}, 0xAB11, 0x7002, 5, 0x55555511, 8 + 4 + 62 + LOOP, 1249},
        {"entered at ORI.B #$3C,D6 with X clear", 0x001DD4, 0xF9, 5, 0x00000F01, 0, 0x0000007F, 0,
         {phase(5), table(5, 0x11), modulo}, 0x0F11, 0x7002, 5, 0x00000080, 8 + 4 + 62 + LOOP, 1249},
        {"entered at the branch target", 0x001DDA, 0xF9, 7, 0x0000C3C3, 0, 7, 0,
         {phase(7), table(7, 0x13), modulo}, 0xC313, 0x7002, 7, 7, 62 + LOOP, 1247},
        // ORI.B #4,D1 from the modulo write's last words: no modulo write, no phase lookup.
        {"entered at ORI.B #4,D1", 0x001DEA, 0xFD, 4, 0x00005A77, 0x00007000, 7, 0, {}, 0x5A77, 0x7004,
         0xDEADBEEF, 7, 8 + 8 + LOOP, 1243},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m = fill_machine(c.start_state, c.phase);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(2) = 0xDEADBEEF;
        m.d(6) = 0x66660000;
        m.d(7) = c.d7;
        m.a(1) = 0x800001;  // nothing answers there: reads give $FF
        m.a(3) = 0x800003;
        set_ccr(m, c.x ? 0x1F : 0x0F);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters start = counters();
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), (c.d0 & 0xFFFF0000) | c.tile);
        EXPECT_EQ(m.d(1), (c.d1 & 0xFFFF0000) | (c.first_column + 0x20 * COLUMNS));
        EXPECT_EQ(m.d(2), c.d2_after);
        EXPECT_EQ(m.d(6), 0x6666FFFFu);
        EXPECT_EQ(m.d(7), c.d7_after);
        expect_registers_kept(before, {0, 1, 2, 6, 7});
        EXPECT_EQ(ccr(), 0);  // from the last column step: no carry, no overflow, not zero

        std::vector<Access> want = c.set_up;
        add_columns(want, c.first_column, COLUMNS, c.tile);
        add_return(want, stack);
        EXPECT_EQ(accesses(log, count), want);
        EXPECT_EQ(video_state.vram_addr, c.first_column + 0x20 * (COLUMNS - 1) + ROWS);
        EXPECT_EQ(video_state.vram_modulo, 1);
        expect_text_layer(c.tile, visible_rows_from(c.first_column));
    }
}

// Entries 0-3 are whatever the loaded program ROM holds: the routine reads them at run time.
TEST(TransitionFill, FirstFourPhasesReadTheTableFromTheRom) {
    for (uint8_t phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(phase);
        GameMachine m = fill_machine(0xFC, phase);
        m.patch_rom(TRANSITION_TILE_TABLE, {0xA0A1, 0xA2A3});
        m.a(6) = VIDEO_REGISTERS;
        ASSERT_TRUE(m.call(DRAW_TRANSITION_FILL));
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x0FA0u + phase);
        expect_text_layer(static_cast<uint16_t>(0x0FA0 + phase), visible_rows_from(0x7002));
    }
}

// With no budget left the routine still runs its set-up and one whole column before it leaves
// at its loop head; entered there it goes on with the next column and does not set the modulo
// again. Cut after every column, the run ends as the uncut one does.
TEST(TransitionFill, LeavesAtTheLoopHeadOncePerColumnWithoutBudget) {
    GameMachine m = fill_machine(0xF9, 6);
    m.d(2) = 0;
    const uint32_t stack = m.a(7);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const Counters start = counters();
    access_log_begin();
    m.run_block(DRAW_TRANSITION_FILL, 0);
    const AccessLogEntry* log = nullptr;
    size_t count = access_log_end(&log);

    EXPECT_EQ(m.pc(), COLUMN_LOOP);
    EXPECT_EQ(m.d(1) & 0xFFFF, 0x7022u);
    EXPECT_EQ(m.d(6) & 0xFFFF, 0x0026u);
    expect_added(start, 106 + COLUMN, 10 + 31);
    std::vector<Access> first{read_of(TRANSITION_START_STATE, 0xF9), read_of(TRANSITION_PHASE, 6),
                              read_of(TRANSITION_TILE_TABLE + 6, 0x12), write_of(VRAM_MODULO, 1)};
    add_columns(first, 0x7002, 1, 0xDF12);
    EXPECT_EQ(accesses(log, count), first);

    access_log_begin();
    m.run_block(COLUMN_LOOP, 0);
    count = access_log_end(&log);
    EXPECT_EQ(m.pc(), COLUMN_LOOP);
    EXPECT_EQ(m.d(1) & 0xFFFF, 0x7042u);
    EXPECT_EQ(m.d(6) & 0xFFFF, 0x0025u);
    std::vector<Access> second;
    add_columns(second, 0x7022, 1, 0xDF12);
    EXPECT_EQ(accesses(log, count), second);

    int blocks = 2;
    while (m.pc() == COLUMN_LOOP && blocks < 100) {
        m.run_block(COLUMN_LOOP, 0);
        ++blocks;
    }
    EXPECT_EQ(blocks, COLUMNS);  // one block a column
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), stack);
    expect_added(start, 14606, 1251);
    EXPECT_EQ(m.d(1) & 0xFFFF, 0x7502u);
    EXPECT_EQ(m.d(6) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(ccr(), 0);
    EXPECT_EQ(video_state.vram_addr, 0x74FE);
    expect_text_layer(0xDF12, visible_rows_from(0x7002));
}

// Resumed inside a column: the writes left in it at the video address as found, the column
// step, then the remaining whole columns from D1 (here one more, D6 = 1).
TEST(TransitionFill, ResumesInsideAColumn) {
    struct Case {
        uint32_t entry;
        int writes_left;
    };
    const Case cases[] = {
        {0x001E00, 25}, {0x001E08, 23}, {0x001E0C, 22}, {0x001E10, 21}, {0x001E18, 19}, {0x001E1C, 18},
        {0x001E20, 17}, {0x001E24, 16}, {0x001E28, 15}, {0x001E2C, 14}, {0x001E30, 13}, {0x001E34, 12},
        {0x001E40, 9},  {0x001E48, 7},  {0x001E50, 5},  {0x001E58, 3},  {0x001E5C, 2},  {0x001E64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m = fill_machine(0xF9, 0);  // neither byte is read from here
        const uint16_t column = 0x7442;
        const uint16_t resume_at = static_cast<uint16_t>(column + ROWS - c.writes_left);
        m.write16(VRAM_ADDRESS, resume_at);
        m.d(0) = 0x00003C5A;
        m.d(1) = 0x11110000u | column;
        m.d(2) = 0xDEADBEEF;
        m.d(6) = 0x22220001;
        const std::vector<uint32_t> before = registers();
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const Counters start = counters();
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        // 12 a write, 18 for the column step that loops, then the last column with the return.
        expect_added(start, 12 * c.writes_left + 18 + LAST_COLUMN, c.writes_left + 2 + 32);
        EXPECT_EQ(m.d(1), 0x11110000u | (column + 0x40));
        EXPECT_EQ(m.d(6), 0x2222FFFFu);
        expect_registers_kept(before, {1, 6});

        std::vector<Access> want(c.writes_left, write_of(VRAM_DATA, 0x3C5A));
        add_columns(want, column + 0x20, 1, 0x3C5A);
        add_return(want, 0x10F000);
        EXPECT_EQ(accesses(log, count), want);
        for (uint32_t a = 0x7000; a < 0x7500; ++a) {
            const bool rest_of_column = a >= resume_at && a < column + ROWS;
            const bool next_column = a >= column + 0x20 && a < column + 0x20 + ROWS;
            EXPECT_EQ(video_state.vram[a], rest_of_column || next_column ? 0x3C5A : UNTOUCHED)
                << std::hex << "at $" << a;
        }
    }
}

}  // namespace
