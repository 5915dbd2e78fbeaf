// The text-layer clear and the border-tile fill: the map they leave, the registers, flags and
// cost of a whole run, the order of their stores, budget exits at the column loop's head that
// resume where the video address stands, resumes between two stores of a column, and the
// entries that start inside the set-ups' instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t CLEAR_TEXT_LAYER = 0x001E6E, FILL_BORDER_TILE = 0x001E94, COLUMN_LOOP = 0x001EB6;
constexpr uint32_t TRANSITION_PHASE = 0x1056C0, SCREEN_STATE = 0x1041D9;
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint16_t MAP = 0x7000, BORDER_TILE = 0x0020;

// A pattern that neither routine writes, so that every written and every kept word shows.
uint16_t pattern(uint32_t index) { return static_cast<uint16_t>(0xA500 | (index * 7 & 0xFF)); }

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

bool border_row(uint32_t row) { return row < 2 || row > 29; }

// A machine in the state the screen state machine hands over: the video register base in A6,
// the return address on the stack, a transition running, the state byte of the clear, and
// recognisable values in every register and in video RAM.
GameMachine prepared(uint8_t state) {
    GameMachine m;
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = pattern(i);
    video_state.vram_addr = 0x4321;
    video_state.vram_modulo = 7;
    m.write8(TRANSITION_PHASE, 3);
    m.write8(SCREEN_STATE, state);
    for (int r = 0; r < 7; ++r) {
        m.d(r) = 0x11111111u * static_cast<uint32_t>(r + 1);
        m.a(r) = 0x00100000u + 0x1000u * static_cast<uint32_t>(r);
    }
    m.d(7) = 0x77770003;
    m.a(5) = 0x108000;
    m.a(6) = VRAM_ADDRESS;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x1B);  // X, N, V and C set: only X survives
    return m;
}

// Every bus access of `run` but the interpreter's instruction fetches and those of the stack
// page the test fills itself, with the counters each access saw.
std::vector<AccessLogEntry> recorded(const std::function<void()>& run) {
    access_log_begin();
    run();
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<AccessLogEntry> kept;
    for (size_t i = 0; i < count; ++i)
        if ((log[i].is_write || log[i].addr >= WORK_RAM) && (log[i].addr < STACK_TOP - 0x100 || log[i].addr >= STACK_TOP))
            kept.push_back(log[i]);
    return kept;
}

Access plain(const AccessLogEntry& e) { return {e.is_write, e.size, e.addr, e.value}; }

std::vector<Access> without_counters(const std::vector<AccessLogEntry>& log) {
    std::vector<Access> out;
    for (const AccessLogEntry& e : log) out.push_back(plain(e));
    return out;
}

// The 32 data stores of one column from write `first` (1-32) on: the border rows take D1, the
// visible rows D0.
std::vector<uint16_t> column_words(uint16_t d0, uint16_t d1, uint32_t first = 1) {
    std::vector<uint16_t> words;
    for (uint32_t n = first; n <= 32; ++n) words.push_back(border_row(n - 1) ? d1 : d0);
    return words;
}

void expect_whole_map(uint16_t visible) {
    for (uint32_t column = 0; column < 40; ++column)
        for (uint32_t row = 0; row < 32; ++row)
            ASSERT_EQ(vram(MAP + 32 * column + row), border_row(row) ? BORDER_TILE : visible)
                << "column " << column << " row " << row;
    EXPECT_EQ(vram(MAP - 1), pattern(MAP - 1)) << "the word before the map";
    EXPECT_EQ(vram(0x7500), pattern(0x7500)) << "the word after the map";
}

// The border-tile fill has no routine of its own (the state machine runs its set-up inline):
// the interpreter takes it to the column loop, where the translated code goes on.
void run_to_column_loop(GameMachine& m, uint32_t entry) {
    m.pc() = entry;
    if (entry == FILL_BORDER_TILE) {
        ASSERT_TRUE(m.run_until(COLUMN_LOOP));
    }
}

struct WholeRun {
    const char* what;
    uint32_t entry;
    uint8_t state;
    uint16_t visible_tile;
    Access first_port_write, second_port_write;
    int64_t cycles;
    uint64_t instructions;
};

TEST(TextLayerClear, WholeRunsRewriteTheMapAndEndTheState) {
    const Access modulo = {1, 2, VRAM_MODULO, 1}, address = {1, 2, VRAM_ADDRESS, MAP};
    const WholeRun runs[] = {
        {"clear: tile 0 in the visible rows", CLEAR_TEXT_LAYER, 0xFA, 0x0000, modulo, address, 15'886, 1'330},
        {"border-tile fill: $0020 everywhere", FILL_BORDER_TILE, 0xFB, BORDER_TILE, address, modulo, 15'876, 1'329},
    };
    for (const WholeRun& r : runs) {
        SCOPED_TRACE(r.what);
        GameMachine m = prepared(r.state);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        Counters loop_start{};
        const std::vector<AccessLogEntry> log = recorded([&] {
            run_to_column_loop(m, r.entry);
            loop_start = counters();
            m.run_block(m.pc());
        });
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);

        expect_whole_map(r.visible_tile);
        EXPECT_EQ(video_state.vram_addr, 0x7500);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.read8(TRANSITION_PHASE), 0xFF);
        EXPECT_EQ(m.read8(SCREEN_STATE), 0);

        EXPECT_EQ(m.d(0), 0x11110000u | r.visible_tile);
        EXPECT_EQ(m.d(1), 0x22220020u);
        EXPECT_EQ(m.d(7), 0x7777FFFFu);
        EXPECT_EQ(m.a(0), VRAM_ADDRESS);
        EXPECT_EQ(m.a(7), before[REG_A7] + 4);
        expect_registers_kept(before, {0, 1, 7, 8});
        EXPECT_EQ(ccr(), 0x14) << "Z from the state clear; X kept";
        if (r.entry == CLEAR_TEXT_LAYER) {
            expect_added(start, r.cycles, r.instructions);
        } else {
            // The interpreter that runs the border-tile fill's set-up here counts its
            // instructions apart: the translated loop's are checked on their own.
            EXPECT_EQ(cpu.cycles - start.cycles, r.cycles);
            expect_added(loop_start, 39 * 394 + 430, 39 * 33 + 35);
        }

        // The phase first, the two video registers in the routine's order, 1,280 data words
        // column by column, the state last.
        std::vector<Access> want = {{1, 1, TRANSITION_PHASE, 0xFF}, r.first_port_write, r.second_port_write};
        for (int column = 0; column < 40; ++column)
            for (uint16_t word : column_words(r.visible_tile, BORDER_TILE)) want.push_back({1, 2, VRAM_DATA, word});
        want.push_back({1, 1, SCREEN_STATE, 0});
        EXPECT_EQ(without_counters(log), want);
        if (r.entry == CLEAR_TEXT_LAYER && log.size() > 1) {
            // The set-up's counts added together before the step register's write.
            EXPECT_EQ(log[1].cycles - start.cycles, 16 + 52);
            EXPECT_EQ(log[1].instructions - start.instructions, 6u);
        }
    }
}

// A budget already passed still runs the set-up and one whole column; every later block enters
// at the loop head, writes one more column and leaves there again, until the last one returns.
TEST(TextLayerClear, BudgetExitsAtEveryColumnEndAsAnUncutRun) {
    GameMachine m = prepared(0xFA);
    const Counters start = counters();
    m.run_block(CLEAR_TEXT_LAYER, cpu.cycles);
    EXPECT_EQ(m.pc(), COLUMN_LOOP);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x0026u);
    EXPECT_EQ(ccr(), 0x10) << "N, Z, V and C of the last store, $0020; X kept";
    EXPECT_EQ(video_state.vram_addr, 0x7020);
    expect_added(start, 90 + 394, 8 + 33);
    for (uint32_t row = 0; row < 32; ++row) EXPECT_EQ(vram(MAP + row), border_row(row) ? 0x0020 : 0x0000) << row;
    EXPECT_EQ(vram(MAP + 32), pattern(MAP + 32)) << "column 1 not yet";

    int exits = 1;
    while (m.pc() == COLUMN_LOOP && exits < 50) {
        m.run_block(COLUMN_LOOP, cpu.cycles);
        if (m.pc() == COLUMN_LOOP) {
            ++exits;
            EXPECT_EQ(m.d(7) & 0xFFFF, 0x0027u - static_cast<uint32_t>(exits));
            EXPECT_EQ(video_state.vram_addr, 0x7000 + 0x20 * exits);
        }
    }
    EXPECT_EQ(exits, 39);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_whole_map(0x0000);
    EXPECT_EQ(m.read8(SCREEN_STATE), 0);
    expect_added(start, 15'886, 1'330);
}

// Entered at the loop head the routine writes the column at whatever address the video chip
// holds, touching neither the address nor the step; with D7 at 0 that column is the last.
TEST(TextLayerClear, LoopHeadWritesFromTheAddressItFinds) {
    GameMachine m = prepared(0xFA);
    m.d(0) = 0x0000ABCD;
    m.d(1) = 0x00001234;
    m.d(7) = 0x55550000;
    video_state.vram_addr = 0x7123;
    video_state.vram_modulo = 1;
    const Counters start = counters();
    const std::vector<AccessLogEntry> log = recorded([&] { m.run_block(COLUMN_LOOP, cpu.cycles); });
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL) << "the counter runs out: no budget exit";
    EXPECT_EQ(m.d(7), 0x5555FFFFu);
    expect_added(start, 430, 35);
    std::vector<Access> want;
    for (uint16_t word : column_words(0xABCD, 0x1234)) want.push_back({1, 2, VRAM_DATA, word});
    want.push_back({1, 1, SCREEN_STATE, 0});
    EXPECT_EQ(without_counters(log), want);
    EXPECT_EQ(vram(0x7123), 0x1234);
    EXPECT_EQ(vram(0x7125), 0xABCD);
    EXPECT_EQ(vram(0x7142), 0x1234);
    EXPECT_EQ(vram(0x7143), pattern(0x7143));
    EXPECT_EQ(video_state.vram_addr, 0x7143);
    EXPECT_EQ(m.read8(TRANSITION_PHASE), 3) << "the phase is the set-up's business";
    EXPECT_EQ(ccr(), 0x14);
}

// Write n of a pass is the store at $001EB6 + 4 x (n - 1). A resume there writes the rest of
// the column, then runs the counter step: with D7 at 0 to the end, with D7 at 1 and the budget
// passed to an exit at the loop head.
TEST(TextLayerClear, ResumesInsideAColumnWriteItsRest) {
    struct Resume {
        uint32_t entry;
        uint32_t writes_left;
    };
    const Resume resumes[] = {{0x001EB6, 32}, {0x001EBA, 31}, {0x001ECE, 26}, {0x001ED6, 24},
                              {0x001EFA, 15}, {0x001EFE, 14}, {0x001F0E, 10}, {0x001F22, 5}};
    for (const Resume& r : resumes) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << r.entry);
        const uint32_t first = 33 - r.writes_left;
        const std::vector<uint16_t> want = column_words(0x1111, 0x2222, first);
        for (const uint32_t d7 : {0u, 1u}) {
            GameMachine m = prepared(0xFA);
            m.d(0) = 0x1111;
            m.d(1) = 0x2222;
            m.d(7) = d7;
            video_state.vram_addr = 0x7200;
            video_state.vram_modulo = 1;
            const Counters start = counters();
            m.run_block(r.entry, cpu.cycles);
            for (uint32_t i = 0; i < want.size(); ++i) EXPECT_EQ(vram(0x7200 + i), want[i]) << "write " << first + i;
            EXPECT_EQ(vram(0x7200 + r.writes_left), pattern(0x7200 + r.writes_left));
            const int64_t stores = 12 * static_cast<int64_t>(r.writes_left);
            if (d7 == 0) {
                EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
                EXPECT_EQ(m.read8(SCREEN_STATE), 0);
                expect_added(start, stores + 14 + 16 + 16, r.writes_left + 3);
            } else {
                EXPECT_EQ(m.pc(), COLUMN_LOOP);
                EXPECT_EQ(m.d(7), 0u);
                EXPECT_EQ(m.read8(SCREEN_STATE), 0xFA);
                expect_added(start, stores + 10, r.writes_left + 1);
            }
        }
    }
}

// Entries inside the set-ups run their operand words as instructions, then join the set-up
// with whatever the caller left in the registers that it skips. These two reach the loader of
// D7 or start before it, so they write the whole map.
TEST(TextLayerClear, EntriesInsideTheSetUpsBeforeTheCounterLoad) {
    {
        SCOPED_TRACE("$001E72: ADDA.W D0,A3 with the caller's D0, then the whole clear");
        GameMachine m = prepared(0xFA);
        m.d(0) = 0x12348000;
        m.a(3) = 0x00120000;
        const Counters start = counters();
        m.run_block(0x001E72);
        EXPECT_EQ(m.a(3), 0x00118000u) << "the low word sign-extended";
        EXPECT_EQ(m.d(0), 0x12340000u);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_whole_map(0x0000);
        EXPECT_EQ(m.read8(TRANSITION_PHASE), 3) << "the phase store is skipped";
        expect_added(start, 15'886 - 16 + 8, 1'330);
    }
    {
        SCOPED_TRACE("$001E9C: ORI.B #$3C,-(A0), ORI.B #$F9,-(A0), ORI #0,CCR, then the whole fill");
        GameMachine m = prepared(0xFB);
        m.d(0) = 0x1111;
        m.d(1) = 0x2222;
        m.a(0) = VRAM_ADDRESS + 2;
        const Counters start = counters();
        const std::vector<AccessLogEntry> log = recorded([&] { m.run_block(0x001E9C); });
        ASSERT_GE(log.size(), 6u);
        // Each byte of the address register read, then written back with the OR, the lower last.
        EXPECT_EQ(plain(log[0]), (Access{0, 1, VRAM_ADDRESS + 1, log[0].value}));
        EXPECT_EQ(plain(log[1]), (Access{1, 1, VRAM_ADDRESS + 1, log[0].value | 0x3C}));
        EXPECT_EQ(plain(log[2]), (Access{0, 1, VRAM_ADDRESS, log[2].value}));
        EXPECT_EQ(plain(log[3]), (Access{1, 1, VRAM_ADDRESS, log[2].value | 0xF9}));
        EXPECT_EQ(plain(log[4]), (Access{1, 2, VRAM_ADDRESS, MAP})) << "at the lowered A0";
        EXPECT_EQ(plain(log[5]), (Access{1, 2, VRAM_MODULO, 1}));
        EXPECT_EQ(m.a(0), VRAM_ADDRESS);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu) << "the set-up's 40 columns";
        EXPECT_EQ(m.read8(TRANSITION_PHASE), 3);
        for (uint32_t column = 0; column < 40; ++column)
            for (uint32_t row = 0; row < 32; ++row)
                ASSERT_EQ(vram(MAP + 32 * column + row), border_row(row) ? 0x2222 : 0x1111) << column << " " << row;
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, 18 + 18 + 20 + 8 + 12 + 16 + 39 * 394 + 430, 3 + 3 + 39 * 33 + 35);
    }
}

// The entries after the counter load keep the caller's D7 (0 here: one column). Those whose
// operand words decode as an ORI.B into -(A7) leave the return address two bytes off, so the
// closing RTS pops a long from two bytes lower, its high byte ORed.
struct OneColumnEntry {
    const char* what;
    uint32_t entry;
    uint32_t d0, d1;
    uint16_t vram_addr, vram_modulo;
    int stack_or;  // the OR into the byte two below the return address; -1: none
    Access first_access;
    uint16_t column_step;
    uint32_t d0_out, d1_out, d4_out;
    uint16_t modulo_out;
    int64_t cycles;
    uint64_t instructions;
};

TEST(TextLayerClear, EntriesInsideTheSetUpsAfterTheCounterLoad) {
    const Access address = {1, 2, VRAM_ADDRESS, MAP}, modulo = {1, 2, VRAM_MODULO, 1};
    const OneColumnEntry cases[] = {
        {"$001E84: ORI.B #$7C,-(A7), ORI.B #4,D1, the address store", 0x001E84, 0x5555, 0x0010, 0x4321, 2, 0x7C,
         address, 2, 0x5555, 0x0014, 0x44440001, 2, 18 + 8 + 12 + 10 + 430, 39},
        {"$001E88: ORI.B #4,D1, the address store", 0x001E88, 0x5555, 0x0010, 0x4321, 2, -1,
         address, 2, 0x5555, 0x0014, 0x44440001, 2, 8 + 12 + 10 + 430, 38},
        {"$001E8A: ORI.B #$BC,D4, MOVEQ #0,D0, no video register", 0x001E8A, 0xFFFF5555, 0x0033, 0x7300, 1, -1,
         {1, 2, VRAM_DATA, 0x0033}, 1, 0, 0x0033, 0x444400BD, 1, 8 + 4 + 10 + 430, 38},
        {"$001EA6: ORI.B #$3C,D0, ORI.B #$BC,-(A7), MOVEQ #0,D0, the step store", 0x001EA6, 0xFFFF5555, 0x0044, 0x7400,
         3, 0xBC, modulo, 1, 0, 0x0044, 0x44440001, 1, 8 + 18 + 4 + 16 + 430, 39},
    };
    for (const OneColumnEntry& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m = prepared(0xFA);
        const uint32_t a7 = m.a(7);
        m.write16(a7 - 2, 0x0102);
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(4) = 0x44440001;
        m.d(7) = 0;
        m.a(0) = VRAM_ADDRESS;
        video_state.vram_addr = c.vram_addr;
        video_state.vram_modulo = c.vram_modulo;
        const Counters start = counters();
        const std::vector<AccessLogEntry> log = recorded([&] { m.run_block(c.entry); });

        ASSERT_FALSE(log.empty());
        EXPECT_EQ(plain(log[0]), c.first_access);
        const uint16_t column = c.first_access == address ? MAP : c.vram_addr;
        for (uint32_t i = 0; i < 32; ++i)
            EXPECT_EQ(vram(column + c.column_step * i), border_row(i) ? c.d1_out : c.d0_out & 0xFFFF) << "row " << i;
        EXPECT_EQ(video_state.vram_modulo, c.modulo_out);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(m.d(1), c.d1_out);
        EXPECT_EQ(m.d(4), c.d4_out);
        EXPECT_EQ(m.read8(SCREEN_STATE), 0);
        if (c.stack_or < 0) {
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(m.a(7), a7 + 4);
        } else {
            const uint32_t high_byte = 0x01u | static_cast<uint32_t>(c.stack_or);
            EXPECT_EQ(m.read8(a7 - 2), high_byte) << "read, ORed, written back";
            EXPECT_EQ(m.pc(), high_byte << 24 | 0x020000u | GameMachine::RETURN_SENTINEL >> 16);
            EXPECT_EQ(m.a(7), a7 + 2);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

}  // namespace
