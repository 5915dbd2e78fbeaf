// The text layer's screen state machine: a serviced call starts or steps a transition (one fill
// every third serviced call, phases 7 to 0 down and 0 to 7 up), a call without the request acts
// only on state 7, every other path ends in the notice step with its three reasons to skip the
// notice, and the states $FB and $FA clear the whole map and return to the caller's caller.
// The transition fill, the blank fill and the notice are stood in for and observed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t RUN_TEXT_LAYER_STATE = 0x001C94;
constexpr uint32_t CLEAR_LOOP_HEAD = 0x001EB6;
constexpr uint32_t DRAW_TRANSITION_FILL = 0x001DC8;
constexpr uint32_t FILL_TEXT_LAYER_BLANK = 0x001F40;
constexpr uint32_t DRAW_ARCADE_NOTICE_TEXT = 0x0022AA;

constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8;
constexpr uint32_t SCREEN_STATE = 0x1041D9;
constexpr uint32_t GAME_MODE = 0x1041D0;
constexpr uint32_t TRANSITION_PHASE = 0x1056C0;
constexpr uint32_t TRANSITION_WAIT = 0x1056C1;
constexpr uint32_t TRANSITION_START_STATE = 0x1056CE;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t SETTINGS_CHOICE = 0x10FD8E;

constexpr uint32_t VIDEO_BASE = 0x3C0000;

// What draw_transition_fill found when it was called.
struct Fill {
    uint8_t phase;
    uint8_t start_state;
    bool operator==(const Fill&) const = default;
};

struct Observed {
    std::vector<Fill> fills;
    std::vector<RecordedCall> calls;  // every stood-in call, in order
    uint8_t phase_at_blank_fill = 0;
};

// A machine as run_transfer_queue calls the state machine: A6 at the video registers, the
// notice allowed (arcade mode, no settings byte, game mode 0), X clear, and the three callees
// stood in at no cost so that the totals are the state machine's own.
struct StateMachine {
    GameMachine m;
    Observed seen;

    StateMachine() {
        m.a(6) = VIDEO_BASE;
        m.write8(ARCADE_MODE, 1);
        set_ccr(m, 0);
        m.stand_in(
            DRAW_TRANSITION_FILL,
            [this](GameMachine& g) {
                seen.fills.push_back({g.read8(TRANSITION_PHASE), g.read8(TRANSITION_START_STATE)});
                seen.calls.push_back({DRAW_TRANSITION_FILL, g.read32(g.a(7))});
            },
            0);
        m.stand_in(
            FILL_TEXT_LAYER_BLANK,
            [this](GameMachine& g) {
                seen.phase_at_blank_fill = g.read8(TRANSITION_PHASE);
                seen.calls.push_back({FILL_TEXT_LAYER_BLANK, g.read32(g.a(7))});
                g.write8(SCREEN_STATE, 0);
            },
            0);
        m.stand_in(
            DRAW_ARCADE_NOTICE_TEXT,
            [this](GameMachine& g) { seen.calls.push_back({DRAW_ARCADE_NOTICE_TEXT, g.read32(g.a(7))}); }, 0);
    }

    void set_state(uint8_t request, uint8_t state, uint8_t phase = 0xFF, uint8_t wait = 0,
                   uint8_t start_state = 0) {
        m.write8(SCREEN_STATE_REQUEST, request);
        m.write8(SCREEN_STATE, state);
        m.write8(TRANSITION_PHASE, phase);
        m.write8(TRANSITION_WAIT, wait);
        m.write8(TRANSITION_START_STATE, start_state);
    }
};

const RecordedCall NOTICE{DRAW_ARCADE_NOTICE_TEXT, 0x001D32};

// One call with the request and a transition state. Totals from the step costs: with the
// request 64 cycles / 5 instructions up to the compares, 28 / 2 per compare passed and 26 / 2
// for the one that matches; a start 92 / 6 when none runs, else 58 / 4; a step 62 / 4 to the
// fill, else 42 / 3 to the return; after a down fill 42 / 3 or, at the end, 76 / 5; after an up
// fill 58 / 4 or 92 / 6.
TEST(ScreenStateMachine, ServicedCallsStartAndStepTransitions) {
    struct Case {
        const char* what;
        uint8_t state, phase, wait, start_state;
        // expected
        std::vector<Fill> fills;
        uint8_t state_after, phase_after, wait_after, start_state_after;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"$FF from idle: fills phase 7 at once", 0xFF, 0xFF, 0x55, 0x00, {{7, 0xFF}}, 0xFD, 6, 2, 0xFF,
         64 + 26 + 92 + 62 + 42, 5 + 2 + 6 + 4 + 3, 0x00},
        {"$F9 from idle $80: palette 13 start state", 0xF9, 0x80, 0x55, 0x00, {{7, 0xF9}}, 0xFD, 6, 2, 0xF9,
         64 + 54 + 92 + 62 + 42, 5 + 4 + 6 + 4 + 3, 0x00},
        {"$FE from idle: fills phase 0", 0xFE, 0xFF, 0x55, 0x00, {{0, 0xFE}}, 0xFC, 1, 2, 0xFE,
         64 + 82 + 92 + 62 + 58, 5 + 6 + 6 + 4 + 4, 0x09},
        {"$FE from idle $80", 0xFE, 0x80, 0x55, 0x00, {{0, 0xFE}}, 0xFC, 1, 2, 0xFE, 64 + 82 + 92 + 62 + 58,
         5 + 6 + 6 + 4 + 4, 0x09},
        {"$FD waiting: the wait counts down, no fill", 0xFD, 4, 2, 0xFF, {}, 0xFD, 4, 1, 0xFF, 64 + 110 + 42,
         5 + 8 + 3, 0x00},
        {"$FD wait reaching 0: no fill yet", 0xFD, 4, 1, 0xFF, {}, 0xFD, 4, 0, 0xFF, 64 + 110 + 42, 5 + 8 + 3,
         0x04},
        {"$FD wait run out: fills phase 4", 0xFD, 4, 0, 0xF9, {{4, 0xF9}}, 0xFD, 3, 2, 0xF9,
         64 + 110 + 62 + 42, 5 + 8 + 4 + 3, 0x00},
        {"$FD phase 0 fill ends the transition", 0xFD, 0, 0, 0xFF, {{0, 0xFF}}, 0x00, 0xFF, 2, 0xFF,
         64 + 110 + 62 + 76, 5 + 8 + 4 + 5, 0x14},
        {"$FC phase 7 fill ends the transition", 0xFC, 7, 0, 0xFE, {{7, 0xFE}}, 0x00, 0xFF, 2, 0xFE,
         64 + 138 + 62 + 92, 5 + 10 + 4 + 6, 0x04},
        {"$FE over a running down transition keeps phase and wait", 0xFE, 3, 1, 0xFF, {}, 0xFC, 3, 0, 0xFE,
         64 + 82 + 58 + 42, 5 + 6 + 4 + 3, 0x04},
        {"$FF over a running up transition at phase 7", 0xFF, 7, 0, 0xFE, {{7, 0xFF}}, 0xFD, 6, 2, 0xFF,
         64 + 26 + 58 + 62 + 42, 5 + 2 + 4 + 4 + 3, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateMachine s;
        s.set_state(1, c.state, c.phase, c.wait, c.start_state);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        EXPECT_EQ(s.seen.fills, c.fills);
        for (const RecordedCall& call : s.seen.calls) {
            EXPECT_EQ(call.target, DRAW_TRANSITION_FILL) << "only the transition fill is called";
            EXPECT_EQ(call.return_address, c.state == 0xFD || c.state == 0xFF || c.state == 0xF9 ? 0x001D64u : 0x001DA6u);
        }
        EXPECT_EQ(s.m.read8(SCREEN_STATE_REQUEST), 0) << "the request is taken";
        EXPECT_EQ(s.m.read8(SCREEN_STATE), c.state_after);
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), c.phase_after);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), c.wait_after);
        EXPECT_EQ(s.m.read8(TRANSITION_START_STATE), c.start_state_after);
        expect_added(start, c.cycles, c.instructions);
        expect_registers_and_stacks_kept(before, {});
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// A down transition from its start to its end: eight fills, phases 7 to 0, on the first and
// then every third serviced call; calls without the request change nothing in between.
TEST(ScreenStateMachine, DownTransitionFillsEveryThirdServicedCall) {
    StateMachine s;
    s.set_state(1, 0xFF);
    std::vector<int> fill_calls;
    for (int call = 0; call < 30 && s.m.read8(SCREEN_STATE) != 0; ++call) {
        const size_t fills = s.seen.fills.size();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        if (s.seen.fills.size() != fills) fill_calls.push_back(call);
        // A call without the request between two serviced ones: only the notice.
        s.seen.calls.clear();
        const uint8_t phase = s.m.read8(TRANSITION_PHASE), wait = s.m.read8(TRANSITION_WAIT);
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        EXPECT_EQ(s.seen.calls, std::vector<RecordedCall>{NOTICE});
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), phase);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), wait);
        s.m.write8(SCREEN_STATE_REQUEST, 1);
    }
    EXPECT_EQ(fill_calls, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21}));
    const std::vector<Fill> expected = {{7, 0xFF}, {6, 0xFF}, {5, 0xFF}, {4, 0xFF},
                                        {3, 0xFF}, {2, 0xFF}, {1, 0xFF}, {0, 0xFF}};
    EXPECT_EQ(s.seen.fills, expected);
    EXPECT_EQ(s.m.read8(SCREEN_STATE), 0);
    EXPECT_EQ(s.m.read8(TRANSITION_PHASE), 0xFF);
}

// The notice step: the notice is drawn unless arcade_mode is 0, the settings byte is set or
// game_mode is 21 or 22. Without the request and a state other than 7 the path costs 48 / 4 up
// to it; its tests cost 16 / 1 each and 8 (early return) or 10 / 12 (branch taken / not) each.
TEST(ScreenStateMachine, NoticeStepSkipsTheNoticeForItsThreeReasons) {
    struct Case {
        const char* what;
        uint8_t arcade_mode, settings;
        uint16_t game_mode;
        bool notice;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr;
    };
    const Case cases[] = {
        {"arcade_mode 0", 0, 0, 0, false, 48 + 16 + 8 + 16, 7, 0x04},
        {"settings byte $80", 1, 0x80, 0, false, 48 + 26 + 26 + 16, 9, 0x08},
        {"settings byte $01", 1, 0x01, 0, false, 48 + 26 + 26 + 16, 9, 0x00},
        {"game_mode 21", 1, 0, 21, false, 48 + 26 + 28 + 26 + 16, 11, 0x04},
        {"game_mode 22", 1, 0, 22, false, 48 + 26 + 28 + 28 + 26 + 16, 13, 0x04},
        {"game_mode 20", 1, 0, 20, true, 48 + 26 + 28 + 28 + 28 + 20 + 16, 14, 0x09},
        {"game_mode 23", 0xFF, 0, 23, true, 48 + 26 + 28 + 28 + 28 + 20 + 16, 14, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateMachine s;
        s.set_state(0, 0xFD, 3, 1, 0xFF);
        s.m.write8(ARCADE_MODE, c.arcade_mode);
        s.m.write8(SETTINGS_CHOICE, c.settings);
        s.m.write16(GAME_MODE, c.game_mode);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        EXPECT_EQ(s.seen.calls, c.notice ? std::vector<RecordedCall>{NOTICE} : std::vector<RecordedCall>{});
        expect_added(start, c.cycles, c.instructions);
        expect_registers_and_stacks_kept(before, {});
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), 0xFD) << "without the request the state is not acted on";
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), 3);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), 1);
    }
}

// Every state but the seven dispatched ones and 7 leads to the notice alone, with or without the
// request; without it, the dispatched states do too. The full notice costs 130 / 9 plus the
// return at $001D32, 16 / 1.
TEST(ScreenStateMachine, OtherStatesAndUnservicedCallsRunOnlyTheNotice) {
    struct Case {
        uint8_t request, state;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0, 0x00, 48 + 146, 14},        {0, 0x01, 48 + 146, 14},  {0, 0xFF, 48 + 146, 14},
        {0, 0xFB, 48 + 146, 14},        {0, 0xFA, 48 + 146, 14},  {1, 0x00, 62 + 146, 15},
        {1, 0x01, 64 + 196 + 26 + 146, 31}, {1, 0x06, 64 + 196 + 26 + 146, 31},
        {1, 0x08, 64 + 196 + 26 + 146, 31}, {1, 0xF8, 64 + 196 + 26 + 146, 31},
        {1, 0x80, 64 + 196 + 26 + 146, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << int(c.request) << " state " << int(c.state));
        StateMachine s;
        s.set_state(c.request, c.state, 5, 1, 0xF9);
        const Counters start = counters();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        EXPECT_EQ(s.seen.calls, std::vector<RecordedCall>{NOTICE});
        EXPECT_EQ(s.m.read8(SCREEN_STATE_REQUEST), 0);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), c.state);
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), 5);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), 1);
        EXPECT_EQ(s.m.read8(TRANSITION_START_STATE), 0xF9);
        expect_added(start, c.cycles, c.instructions);
    }
}

// State 7 on every call: no transition, the blank fill (which ends with state 0), then the
// notice, all in one call.
TEST(ScreenStateMachine, State7BlanksTheLayerWithOrWithoutTheRequest) {
    struct Case {
        uint8_t request;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {{0, 84 + 146, 16}, {1, 64 + 196 + 28 + 34 + 146, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.request));
        StateMachine s;
        s.set_state(c.request, 7, 4, 1, 0xFE);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        const std::vector<RecordedCall> expected = {{FILL_TEXT_LAYER_BLANK, 0x001D02}, NOTICE};
        EXPECT_EQ(s.seen.calls, expected);
        EXPECT_EQ(s.seen.phase_at_blank_fill, 0xFF) << "the phase is cleared before the fill";
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), 0xFF);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), 0);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), 1);
        expect_added(start, c.cycles, c.instructions);
        expect_registers_and_stacks_kept(before, {});
    }
}

uint16_t map_word(int column, int row) { return video_state.vram[0x7000 + 32 * column + row]; }

void fill_map_with_pattern() {
    for (uint32_t i = 0x6FF0; i < 0x7510; ++i) video_state.vram[i] = static_cast<uint16_t>(0xA500 | (i & 0xFF));
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 32;
}

// The clear states rewrite all 40 × 32 cells and return to the state machine's caller. call()
// cuts the loop at its head after every column, so this also resumes through $001EB6 each time.
TEST(ScreenStateMachine, ClearStatesRewriteTheWholeMap) {
    struct Case {
        uint8_t state;
        uint16_t picture_tile;
        uint16_t d0_low;
        int64_t cycles;
        uint64_t instructions;
    };
    // Up to the loop head: $FB 310 / 24, $FA 348 / 27; then 39 passes of 394 / 33 and the last
    // with the end, 430 / 35.
    const Case cases[] = {{0xFB, 0x0020, 0x0020, 310 + 39 * 394 + 430, 24 + 39 * 33 + 35},
                          {0xFA, 0x0000, 0x0000, 348 + 39 * 394 + 430, 27 + 39 * 33 + 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        StateMachine s;
        fill_map_with_pattern();
        s.set_state(1, c.state, 3, 1, 0xFE);
        s.m.d(0) = 0x11110000;
        s.m.d(1) = 0x22220000;
        s.m.d(7) = 0x77770000;
        s.m.a(0) = 0x12345678;
        set_ccr(s.m, 0x10);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(s.m.call(RUN_TEXT_LAYER_STATE));
        EXPECT_TRUE(s.seen.calls.empty());
        for (int column = 0; column < 40; ++column) {
            for (int row = 0; row < 32; ++row) {
                const bool border = row < 2 || row > 29;
                ASSERT_EQ(map_word(column, row), border ? 0x0020 : c.picture_tile)
                    << "column " << column << " row " << row;
            }
        }
        EXPECT_EQ(video_state.vram[0x6FFF], 0xA5FF) << "the word before the map";
        EXPECT_EQ(video_state.vram[0x7500], 0xA500) << "the word after the map";
        EXPECT_EQ(video_state.vram_addr, 0x7500);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(s.m.read8(SCREEN_STATE), 0);
        EXPECT_EQ(s.m.read8(TRANSITION_PHASE), 0xFF);
        EXPECT_EQ(s.m.read8(TRANSITION_WAIT), 1);
        EXPECT_EQ(s.m.read8(SCREEN_STATE_REQUEST), 0);
        EXPECT_EQ(s.m.d(0), 0x11110000u | c.d0_low);
        EXPECT_EQ(s.m.d(1), 0x22220020u);
        EXPECT_EQ(s.m.d(7), 0x7777FFFFu);
        EXPECT_EQ(s.m.a(0), VIDEO_BASE);
        expect_registers_and_stacks_kept(before, {0, 1, 7, 8});
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(ccr(), 0x14) << "Z from the clear of screen_state, X kept";
    }
}

// At the budget the clear leaves at its loop head after one column with 39 to come; the routine
// entered there finishes a last column, clears the state and returns.
TEST(ScreenStateMachine, ClearLeavesAtItsLoopHeadAndResumesThere) {
    StateMachine s;
    fill_map_with_pattern();
    s.set_state(1, 0xFB);
    s.m.d(7) = 0x77770000;
    set_ccr(s.m, 0x1F);
    Counters start = counters();
    s.m.run_block(RUN_TEXT_LAYER_STATE, 0);
    EXPECT_EQ(s.m.pc(), CLEAR_LOOP_HEAD);
    EXPECT_EQ(s.m.d(7) & 0xFFFF, 0x0026u);
    EXPECT_EQ(ccr(), 0x10) << "N Z V C of the last write, $0020";
    expect_added(start, 310 + 394, 24 + 33);
    EXPECT_EQ(map_word(0, 31), 0x0020);
    EXPECT_EQ(map_word(1, 0), 0xA520) << "column 1 is not written yet";
    EXPECT_EQ(video_state.vram_addr, 0x7020);

    // The last pass, entered with the counter at 0.
    const uint32_t return_address = 0x001BBA;
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), return_address);
    const uint32_t stack = s.m.a(7);
    s.m.d(0) = 0x00001111;
    s.m.d(1) = 0x00002222;
    s.m.d(7) = 0x77770000;
    video_state.vram_addr = 0x7400;
    start = counters();
    s.m.run_block(CLEAR_LOOP_HEAD);
    EXPECT_EQ(s.m.pc(), return_address);
    EXPECT_EQ(s.m.a(7), stack + 4);
    EXPECT_EQ(s.m.d(7), 0x7777FFFFu);
    expect_added(start, 430, 35);
    EXPECT_EQ(video_state.vram[0x7400], 0x2222);
    EXPECT_EQ(video_state.vram[0x7402], 0x1111);
    EXPECT_EQ(video_state.vram[0x741F], 0x2222);
    EXPECT_EQ(video_state.vram_addr, 0x7420);
    EXPECT_EQ(s.m.read8(SCREEN_STATE), 0);
    EXPECT_EQ(ccr() & 0x0F, 0x04);
}

// The entries that no flow of the routine reaches: those inside instructions run the words as
// the instructions they decode to, then join the routine; one block each, up to its exit.
TEST(ScreenStateMachine, EntriesInsideInstructionsJoinTheRoutine) {
    constexpr uint32_t CALLER = 0x001BBA;
    struct Case {
        const char* what;
        uint32_t entry;
        std::function<void(GameMachine&)> setup;
        uint32_t next_pc;
        uint32_t pushed;  // the return address of a call exit, 0 for a return
        int64_t cycles;
        uint64_t instructions;
        std::function<void(GameMachine&)> check;
    };
    const Case cases[] = {
        {"$001C96: MULS (A0)+,D0 of 0, the branch past the request", 0x001C96,
         [](GameMachine& m) {
             m.d(0) = 0xABCD0003;
             m.a(0) = 0x100400;
             m.write16(0x100400, 0);
             m.write8(SCREEN_STATE_REQUEST, 1);
         },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 42 + 10 + 26 + 130, 1 + 1 + 2 + 9,
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0u);
             EXPECT_EQ(m.a(0), 0x100402u);
             EXPECT_EQ(m.read8(SCREEN_STATE_REQUEST), 1) << "not taken";
         }},
        {"$001C96: a non-zero product takes the request", 0x001C96,
         [](GameMachine& m) {
             m.d(0) = 0x00000002;
             m.a(0) = 0x100401;  // the word is read at the even address
             m.write16(0x100400, 0xFFFF);
             m.write8(SCREEN_STATE_REQUEST, 1);
         },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 42 + 12 + 16 + 12 + 10 + 130, 5 + 9,
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0xFFFFFFFEu);
             EXPECT_EQ(m.a(0), 0x100403u);
             EXPECT_EQ(m.read8(SCREEN_STATE_REQUEST), 0);
         }},
        {"$001CB6: MULS (A1)+,D0 of 0 starts a down transition", 0x001CB6,
         [](GameMachine& m) {
             m.d(0) = 0x00000007;
             m.a(1) = 0x100400;
             m.write8(SCREEN_STATE, 0x05);
             m.write8(TRANSITION_PHASE, 0xFF);
         },
         DRAW_TRANSITION_FILL, 0x001D64, 42 + 10 + 92 + 62, 1 + 1 + 6 + 4,
         [](GameMachine& m) {
             EXPECT_EQ(m.a(1), 0x100402u);
             EXPECT_EQ(m.read8(TRANSITION_START_STATE), 0x05);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0xFD);
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 7);
             EXPECT_EQ(m.read8(TRANSITION_WAIT), 2);
         }},
        {"$001CD4: MULS (A1)+,D0 non-zero, on to the $FB compare", 0x001CD4,
         [](GameMachine& m) {
             m.d(0) = 0x00000003;
             m.a(1) = 0x100400;
             m.write16(0x100400, 5);
             m.write8(SCREEN_STATE, 0x42);
         },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 42 + 12 + 28 + 28 + 26 + 130, 1 + 1 + 4 + 2 + 9,
         [](GameMachine& m) { EXPECT_EQ(m.d(0), 15u); }},
        {"$001CD6 with Z set: the up step", 0x001CD6,
         [](GameMachine& m) {
             m.flag(FLAG_Z) = 1;
             m.write8(TRANSITION_WAIT, 1);
         },
         CALLER, 0, 10 + 42, 4, [](GameMachine& m) { EXPECT_EQ(m.read8(TRANSITION_WAIT), 0); }},
        {"$001CD6 with Z clear: the $FB compare", 0x001CD6, [](GameMachine& m) { m.write8(SCREEN_STATE, 0x42); },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 12 + 28 + 28 + 26 + 130, 1 + 4 + 2 + 9, nullptr},
        {"$001CDE: MULS (A1)+,D0 of 0 branches to the border fill", 0x001CDE,
         [](GameMachine& m) {
             m.a(1) = 0x100400;
             m.write8(SCREEN_STATE, 0x42);
         },
         CALLER, 0, 42 + 10 + 80 + 39 * 394 + 430, 1 + 1 + 7 + 39 * 33 + 35,
         [](GameMachine& m) {
             EXPECT_EQ(map_word(39, 15), 0x0020);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0);
         }},
        {"$001CFC: ADDA.W D0,A3, then the blank fill's call", 0x001CFC,
         [](GameMachine& m) {
             m.d(0) = 0x00018000;
             m.a(3) = 0x00100000;
         },
         FILL_TEXT_LAYER_BLANK, 0x001D02, 26, 2, [](GameMachine& m) { EXPECT_EQ(m.a(3), 0x000F8000u); }},
        {"$001D00: ANDI.W #$4A39,D0 and ORI.B #$82,(A0), then the settings test", 0x001D00,
         [](GameMachine& m) {
             m.d(0) = 0xFFFFFFFF;
             m.a(0) = 0x100501;
             m.write8(0x100501, 0x01);
             m.write8(ARCADE_MODE, 0);  // not read from this entry
         },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 8 + 16 + 10 + 28 + 28 + 28 + 20, 10,
         [](GameMachine& m) {
             EXPECT_EQ(m.d(0), 0xFFFF4A39u);
             EXPECT_EQ(m.read8(0x100501), 0x83);
         }},
        {"$001D24: ORI.B #$D0,(A6), then the notice's call", 0x001D24,
         [](GameMachine& m) {
             m.a(6) = 0x100600;
             m.write8(0x100600, 0x05);
             m.write16(GAME_MODE, 22);  // not compared from this entry
         },
         DRAW_ARCADE_NOTICE_TEXT, 0x001D32, 16 + 12 + 20, 3,
         [](GameMachine& m) { EXPECT_EQ(m.read8(0x100600), 0xD5); }},
        {"$001D3A: a running transition keeps its phase", 0x001D3A,
         [](GameMachine& m) {
             m.write8(TRANSITION_PHASE, 2);
             m.write8(TRANSITION_WAIT, 0);
         },
         DRAW_TRANSITION_FILL, 0x001D64, 12 + 10 + 16 + 62, 1 + 1 + 1 + 4,
         [](GameMachine& m) {
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 2);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0xFD);
         }},
        {"$001D5C: ORI.B #$C1,D2, then the fill's call", 0x001D5C, [](GameMachine& m) { m.d(2) = 0x12345600; },
         DRAW_TRANSITION_FILL, 0x001D64, 26, 2, [](GameMachine& m) { EXPECT_EQ(m.d(2), 0x123456C1u); }},
        {"$001D7C: ADDA.W A6,A3, then the up start", 0x001D7C,
         [](GameMachine& m) {
             m.a(6) = 0x003C8000;
             m.a(3) = 0x00200000;
             m.write8(TRANSITION_PHASE, 0x90);
             m.write8(TRANSITION_WAIT, 0x33);
         },
         DRAW_TRANSITION_FILL, 0x001DA6, 8 + 12 + 12 + 48 + 62, 10,
         [](GameMachine& m) {
             EXPECT_EQ(m.a(3), 0x001F8000u);
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 0);
             EXPECT_EQ(m.read8(TRANSITION_WAIT), 2);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0xFC);
         }},
        {"$001D88: ADDA.W D0,A3, the phase left as found", 0x001D88,
         [](GameMachine& m) {
             m.d(0) = 0x00000010;
             m.a(3) = 0x00100000;
             m.write8(TRANSITION_PHASE, 5);
             m.write8(TRANSITION_WAIT, 0x33);
         },
         DRAW_TRANSITION_FILL, 0x001DA6, 8 + 16 + 16 + 62, 7,
         [](GameMachine& m) {
             EXPECT_EQ(m.a(3), 0x00100010u);
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 5);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0xFC);
         }},
        {"$001D94: the up step reloads the wait and fills", 0x001D94,
         [](GameMachine& m) { m.write8(TRANSITION_WAIT, 0); }, DRAW_TRANSITION_FILL, 0x001DA6, 62, 4,
         [](GameMachine& m) { EXPECT_EQ(m.read8(TRANSITION_WAIT), 2); }},
        {"$001DA8: ADDA.W D0,A3, then the compare with 8", 0x001DA8,
         [](GameMachine& m) {
             m.d(0) = 0x0000FFFE;
             m.a(3) = 0x00100000;
             m.write8(TRANSITION_PHASE, 3);
         },
         CALLER, 0, 8 + 16 + 10 + 16, 4,
         [](GameMachine& m) {
             EXPECT_EQ(m.a(3), 0x000FFFFEu);
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 3);
         }},
        {"$001DB8: ADDA.W D0,A3, then the end of the up transition", 0x001DB8,
         [](GameMachine& m) {
             m.d(0) = 2;
             m.write8(SCREEN_STATE, 0xFC);
             m.write8(TRANSITION_PHASE, 8);
         },
         CALLER, 0, 8 + 16 + 16, 3,
         [](GameMachine& m) {
             EXPECT_EQ(m.a(3), 2u);
             EXPECT_EQ(m.read8(SCREEN_STATE), 0);
             EXPECT_EQ(m.read8(TRANSITION_PHASE), 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateMachine s;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        s.m.a(6) = VIDEO_BASE;
        c.setup(s.m);
        const uint32_t stack = s.m.a(7);
        const Counters start = counters();
        s.m.run_block(c.entry);
        EXPECT_EQ(s.m.pc(), c.next_pc);
        if (c.pushed != 0) {
            EXPECT_EQ(s.m.a(7), stack - 4);
            EXPECT_EQ(s.m.read32(s.m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(s.m.a(7), stack + 4);
        }
        expect_added(start, c.cycles, c.instructions);
        if (c.check) c.check(s.m);
    }
}

}  // namespace
