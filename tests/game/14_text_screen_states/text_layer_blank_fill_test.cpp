// The blank fill: 80 columns of 32 words from video RAM $7000 through the video registers at A0,
// which it sets itself: tile $020 in rows 0, 1, 30 and 31 of a column, tile $320 in rows 2-29,
// then screen_state cleared. The first 40 columns are the text-layer map, the other 40 the
// words after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "access_recorder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t FILL_TEXT_LAYER_BLANK = 0x001F40;
constexpr uint32_t COLUMN_LOOP = 0x001F5C;

constexpr uint32_t SCREEN_STATE = 0x1041D9;
constexpr uint32_t TRANSITION_PHASE = 0x1056C0;

constexpr uint16_t UNTOUCHED = 0x1111;  // what video RAM holds before a test
constexpr uint32_t FIRST_WORD = 0x7000;
constexpr int COLUMNS = 80;
constexpr int WORDS = 32;  // a column

// Costs as the routine charges them: the set-up, a column with its DBF looping, and the last
// column with the DBF running out, the screen_state clear and the return.
constexpr int64_t SET_UP = 64;
constexpr int64_t COLUMN = 394;
constexpr int64_t LAST_COLUMN = 430;

// One bus access of a run, with the counters it saw; the fixture sends every access through
// the bus, so the log holds them all in order.

Access word_write(uint32_t address, uint32_t value) { return {true, 2, address, value}; }

struct Log {
    std::vector<Access> accesses;
    std::vector<AccessLogEntry> raw;
};

Log log_of(const AccessLogEntry* log, size_t count) {
    Log out;
    for (size_t i = 0; i < count; ++i) {
        out.accesses.push_back({log[i].is_write != 0, log[i].size, log[i].addr, log[i].value});
        out.raw.push_back(log[i]);
    }
    return out;
}

// Runs one block from `entry` and returns the accesses it made.
Log run_logged(GameMachine& m, uint32_t entry, int64_t budget = INT64_MAX) {
    access_log_begin();
    m.run_block(entry, budget);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    return log_of(log, count);
}

// The tile word that write n (from 1) of a column stores: D1's for the two rows at each end,
// D0's for the 28 between.
uint16_t tile_of_write(int n, uint16_t d0, uint16_t d1) { return n <= 2 || n >= 31 ? d1 : d0; }

// The data writes of a column from write `first` on, to the data port at `data_port`.
void add_column(std::vector<Access>& out, uint32_t data_port, int first, uint16_t d0, uint16_t d1) {
    for (int n = first; n <= WORDS; ++n) out.push_back(word_write(data_port, tile_of_write(n, d0, d1)));
}

// The clear of screen_state and the two word reads of the return address pushed at `stack` - 4.
void add_end(std::vector<Access>& out, uint32_t stack) {
    out.push_back({true, 1, SCREEN_STATE, 0});
    out.push_back({false, 2, stack - 4, GameMachine::RETURN_SENTINEL >> 16});
    out.push_back({false, 2, stack - 2, GameMachine::RETURN_SENTINEL & 0xFFFF});
}

// A machine in state 7 with video RAM full of a marker, A6 at the video registers (the routine
// must not use it) and the return address pushed.
GameMachine blank_machine() {
    GameMachine m;
    for (uint32_t a = FIRST_WORD; a < 0x8000; ++a) video_state.vram[a] = UNTOUCHED;
    m.a(6) = VIDEO_REGISTERS;
    m.write8(SCREEN_STATE, 7);
    m.write8(TRANSITION_PHASE, 0xFF);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    return m;
}

// Every word from $7000 up to `end` holds the blank pattern of its row; the marker is left
// from `end` on.
void expect_blank_pattern_up_to(uint32_t end) {
    int wrong = 0;
    for (uint32_t a = FIRST_WORD; a < 0x8000 && wrong < 5; ++a) {
        const uint32_t row = a & 0x1F;
        const uint16_t want = a >= end ? UNTOUCHED : row < 2 || row >= 30 ? 0x0020 : 0x0320;
        if (video_state.vram[a] != want) {
            ++wrong;
            ADD_FAILURE() << std::hex << "at $" << a << ": $" << video_state.vram[a] << ", want $" << want;
        }
    }
}

// A whole call: the modulo, the address, 2,560 data words, the state clear and the return, with
// the counters each stated group of steps adds before its access; the registers it leaves.
TEST(TextLayerBlankFill, WholeCallFillsEightyColumnsAndClearsTheState) {
    GameMachine m = blank_machine();
    m.d(0) = 0xAAAA1234;
    m.d(1) = 0xBBBB5678;
    m.d(2) = 0x22222222;
    m.d(7) = 0xCCCC0007;
    m.a(0) = 0x12345678;
    m.a(1) = 0x11111111;
    set_ccr(m, 0x1B);  // X set, Z clear: X must stay, Z must come from the clear
    const std::vector<uint32_t> before = registers();
    const uint32_t stack = m.a(7) + 4;
    const Counters start = counters();
    const Log log = run_logged(m, FILL_TEXT_LAYER_BLANK);

    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), stack);
    expect_added(start, 31620, 2648);
    EXPECT_EQ(m.d(0), 0xAAAA0320u);
    EXPECT_EQ(m.d(1), 0xBBBB0020u);
    EXPECT_EQ(m.d(7), 0xCCCCFFFFu);
    EXPECT_EQ(m.a(0), VIDEO_REGISTERS);
    expect_registers_kept(before, {0, 1, 7, 8});
    EXPECT_EQ(ccr(), 0x14);  // X kept; N, V, C clear and Z set by the clear of screen_state
    EXPECT_EQ(m.read8(SCREEN_STATE), 0);
    EXPECT_EQ(m.read8(TRANSITION_PHASE), 0xFF);

    std::vector<Access> want{word_write(VRAM_MODULO, 1), word_write(VRAM_ADDRESS, 0x7000)};
    for (int c = 0; c < COLUMNS; ++c) add_column(want, VRAM_DATA, 1, 0x0320, 0x0020);
    add_end(want, stack);
    EXPECT_EQ(log.accesses, want);

    // Steps 1-5 are counted before the modulo write, step 6 before the address write; the DBF
    // running out is counted with the clear, before its write.
    ASSERT_EQ(log.raw.size(), want.size());
    EXPECT_EQ(log.raw[0].cycles - start.cycles, 52);
    EXPECT_EQ(log.raw[0].instructions - start.instructions, 5u);
    EXPECT_EQ(log.raw[1].cycles - start.cycles, 64);
    EXPECT_EQ(log.raw[1].instructions - start.instructions, 6u);
    const AccessLogEntry& clear = log.raw[want.size() - 3];
    EXPECT_EQ(clear.cycles - start.cycles, 31620 - 16);
    EXPECT_EQ(clear.instructions - start.instructions, 2647u);

    EXPECT_EQ(video_state.vram_addr, 0x7A00);
    EXPECT_EQ(video_state.vram_modulo, 1);
    expect_blank_pattern_up_to(0x7A00);
}

// With no budget left the routine still runs its set-up and one whole column before it leaves
// at its loop head; entered there it writes the next column only, without setting the address
// or the modulo again. Cut after every column, the run ends as the uncut one does.
TEST(TextLayerBlankFill, LeavesAtTheLoopHeadOncePerColumnWithoutBudget) {
    GameMachine m = blank_machine();
    m.d(7) = 0x77770000;
    set_ccr(m, 0x1F);
    const uint32_t stack = m.a(7) + 4;
    const Counters start = counters();
    Log log = run_logged(m, FILL_TEXT_LAYER_BLANK, 0);

    EXPECT_EQ(m.pc(), COLUMN_LOOP);
    EXPECT_EQ(m.d(7), 0x7777004Eu);
    EXPECT_EQ(ccr(), 0x10);  // from the last write of $0020; X kept
    expect_added(start, SET_UP + COLUMN, 6 + 33);
    std::vector<Access> first{word_write(VRAM_MODULO, 1), word_write(VRAM_ADDRESS, 0x7000)};
    add_column(first, VRAM_DATA, 1, 0x0320, 0x0020);
    EXPECT_EQ(log.accesses, first);

    log = run_logged(m, COLUMN_LOOP, 0);
    EXPECT_EQ(m.pc(), COLUMN_LOOP);
    EXPECT_EQ(m.d(7), 0x7777004Du);
    std::vector<Access> second;
    add_column(second, VRAM_DATA, 1, 0x0320, 0x0020);
    EXPECT_EQ(log.accesses, second);
    EXPECT_EQ(video_state.vram_addr, 0x7040);
    expect_blank_pattern_up_to(0x7040);

    int blocks = 2;
    while (m.pc() == COLUMN_LOOP && blocks < 200) {
        m.run_block(COLUMN_LOOP, 0);
        ++blocks;
    }
    EXPECT_EQ(blocks, COLUMNS);  // one block a column
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), stack);
    expect_added(start, 31620, 2648);
    EXPECT_EQ(m.d(7), 0x7777FFFFu);
    EXPECT_EQ(ccr(), 0x14);
    EXPECT_EQ(m.read8(SCREEN_STATE), 0);
    EXPECT_EQ(video_state.vram_addr, 0x7A00);
    expect_blank_pattern_up_to(0x7A00);
}

// Entered at the loop head or inside a pass: the writes left in the pass with the caller's D0
// and D1 through the caller's A0, the column step, and then as many whole columns as D7 asks
// for before the state clear and the return. The video address is wherever it stands.
TEST(TextLayerBlankFill, ResumesWithTheRegistersAsFound) {
    struct Case {
        const char* name;
        uint32_t entry;
        int first_write;
        uint16_t d7;
        uint32_t a0;
    };
    const Case cases[] = {
        {"loop head, last column", COLUMN_LOOP, 1, 0, VIDEO_REGISTERS},
        {"loop head, two columns left", COLUMN_LOOP, 1, 1, VIDEO_REGISTERS},
        {"write 13, last column", 0x001F8C, 13, 0, VIDEO_REGISTERS},
        {"write 13, two columns left", 0x001F8C, 13, 1, VIDEO_REGISTERS},
        {"write 15, last column", 0x001F94, 15, 0, VIDEO_REGISTERS},
        {"write 15, two columns left", 0x001F94, 15, 1, VIDEO_REGISTERS},
        // The data goes to A0 + 2, not to A6 + 2: here into work RAM, video RAM untouched.
        {"loop head with A0 in work RAM", COLUMN_LOOP, 1, 0, 0x104000},
    };
    constexpr uint16_t D0 = 0x5A5A, D1 = 0xC3C3;  // other words than the set-up's, to tell them apart
    constexpr uint32_t RESUME_AT = 0x7800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m = blank_machine();
        m.write16(VRAM_ADDRESS, RESUME_AT);
        m.d(0) = 0x10000000u | D0;
        m.d(1) = 0x20000000u | D1;
        m.d(7) = 0x70000000u | c.d7;
        m.a(0) = c.a0;
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7) + 4;
        const Counters start = counters();
        const Log log = run_logged(m, c.entry);

        const int writes = WORDS + 1 - c.first_write;
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack);
        if (c.d7 == 0) {
            expect_added(start, 12 * writes + 14 + 16 + 16, writes + 3);
        } else {
            expect_added(start, 12 * writes + 10 + LAST_COLUMN, writes + 1 + 35);
        }
        EXPECT_EQ(m.d(7), 0x7000FFFFu);
        expect_registers_kept(before, {7});
        EXPECT_EQ(ccr() & 0xF, 0x4);
        EXPECT_EQ(m.read8(SCREEN_STATE), 0);

        std::vector<Access> want;
        add_column(want, c.a0 + 2, c.first_write, D0, D1);
        if (c.d7 == 1) add_column(want, c.a0 + 2, 1, D0, D1);
        add_end(want, stack);
        EXPECT_EQ(log.accesses, want);

        const bool to_video = c.a0 == VIDEO_REGISTERS;
        const uint32_t written = to_video ? static_cast<uint32_t>(writes + WORDS * c.d7) : 0;
        for (uint32_t a = FIRST_WORD; a < 0x8000; ++a) {
            const uint32_t k = a - RESUME_AT;  // the write, from 0, that reached a
            const int n = static_cast<int>((c.first_write - 1 + k) % WORDS) + 1;
            const uint16_t want_word = a >= RESUME_AT && k < written ? tile_of_write(n, D0, D1) : UNTOUCHED;
            ASSERT_EQ(video_state.vram[a], want_word) << std::hex << "at $" << a;
        }
        if (!to_video) {
            EXPECT_EQ(m.read16(c.a0 + 2), D1);  // the pass's last word stays
        }
    }
}

}  // namespace
