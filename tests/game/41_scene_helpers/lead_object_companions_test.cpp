// The lead object's four companions: 1 and 2 are drawn from their first frame, companion 2 of
// variant A slides for seven frames and stops on the eighth; 3 and 4 take their action from a
// ROM word table (by scene_stage_number and by flow_progress) and are drawn from the next
// frame on, and a zero word for companion 4 ends that task undrawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PIECE_1 = 0x021592, PIECE_1_REST = 0x0215B2;
constexpr uint32_t PIECE_2_SLIDE = 0x0215C0, PIECE_2_SLIDE_STEP = 0x0215F6, PIECE_2_REST = 0x02160C;
constexpr uint32_t PIECE_2_STILL = 0x02161A, PIECE_2_STILL_REST = 0x02163A;
constexpr uint32_t PIECE_3 = 0x021648, PIECE_4 = 0x02168E, PIECE_STEP = 0x0216D8;
constexpr uint32_t PIECE_3_ACTIONS = 0x021670, PIECE_4_ACTIONS = 0x0216BA;
constexpr uint32_t SCENE_STAGE_NUMBER = 0x10E06C, FLOW_PROGRESS = 0x10562A;

struct PieceRun {
    GameMachine m;
    Services s;

    explicit PieceRun(uint32_t first_handler) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, first_handler);
        m.write8(TASK + OBJECT_FLAGS, 0);
    }
    std::vector<uint32_t> pass() {
        s.forget_routines();
        m.a(4) = TASK;
        EXPECT_TRUE(m.call(m.read32(TASK + HANDLER)));
        return s.routines();
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
};

const std::vector<uint32_t> drawn = {UPDATE, DISPLAY};

// Companion 1 and the still companion 2 start, are drawn at once and rest where they start.
TEST(LeadObjectCompanions, StillCompanionsAreDrawnFromTheirFirstFrame) {
    struct Case {
        uint32_t start;
        uint32_t record;
        uint16_t action;
        uint32_t rest;
    };
    for (const Case c : {Case{PIECE_1, 0x02170A, 0x5F, PIECE_1_REST}, Case{PIECE_2_STILL, 0x021726, 0x60, PIECE_2_STILL_REST}}) {
        SCOPED_TRACE(c.start);
        PieceRun r(c.start);
        r.m.write32(TASK + POS_X, 0x00500000);
        r.m.write32(TASK + HEIGHT, 0x00200000);
        EXPECT_EQ(r.pass(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
        EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{c.record}));
        EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(r.s.action_without_bit_6());
        EXPECT_EQ(r.handler(), c.rest);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.pass(), drawn);
        EXPECT_EQ(r.handler(), c.rest);
        EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00500000u);
        EXPECT_EQ(r.m.read32(TASK + HEIGHT), 0x00200000u);
    }
}

// Seven moves of -8.0 on both axes (the set-up frame's included), then the stop on the eighth
// frame, which still draws it.
TEST(LeadObjectCompanions, SlidingCompanionMovesSevenFramesThenRests) {
    PieceRun r(PIECE_2_SLIDE);
    r.m.write32(TASK + POS_X, 0x00800000);
    r.m.write32(TASK + HEIGHT, 0x00400000);
    EXPECT_EQ(r.pass(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{0x021718}));
    EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{0x60}));
    EXPECT_FALSE(r.s.action_without_bit_6());
    EXPECT_EQ(r.handler(), PIECE_2_SLIDE_STEP);
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 6);
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00780000u);

    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.pass(), drawn);
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 0);
    EXPECT_EQ(r.handler(), PIECE_2_SLIDE_STEP);
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00480000u);
    EXPECT_EQ(r.m.read32(TASK + HEIGHT), 0x00080000u);

    EXPECT_EQ(r.pass(), drawn);
    EXPECT_EQ(r.handler(), PIECE_2_REST);
    EXPECT_EQ(r.m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00480000u) << "56.0 to the left in all";
    EXPECT_EQ(r.m.read32(TASK + HEIGHT), 0x00080000u) << "and 56.0 down";

    EXPECT_EQ(r.pass(), drawn);
    EXPECT_EQ(r.handler(), PIECE_2_REST);
}

// Only a count that was 0 (the borrow) stops the slide; any other count, also one with bit 15
// set, keeps both speeds.
TEST(LeadObjectCompanions, SlideStopsOnlyOnTheBorrow) {
    for (const uint16_t count : {7, 1, 0, 0x8000, 0x8001, 0xFFFF}) {
        SCOPED_TRACE(count);
        PieceRun r(PIECE_2_SLIDE_STEP);
        r.m.write16(TASK + COUNTDOWN, count);
        r.m.write32(TASK + VEL_X, 0xFFF80000);
        r.m.write32(TASK + VEL_HEIGHT, 0xFFF80000);
        EXPECT_EQ(r.pass(), drawn);
        EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(count - 1));
        const bool stops = count == 0;
        EXPECT_EQ(r.handler(), stops ? PIECE_2_REST : PIECE_2_SLIDE_STEP);
        EXPECT_EQ(r.m.read32(TASK + VEL_X), stops ? 0u : 0xFFF80000u);
        EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), stops ? 0u : 0xFFF80000u);
        EXPECT_EQ(r.m.read32(TASK + POS_X), stops ? 0u : 0xFFF80000u);
    }
}

// Companion 3's action is the word of its table at twice scene_stage_number, the index taken
// as a signed word; it is not drawn in its first frame, then every frame.
TEST(LeadObjectCompanions, Companion3ActionByStage) {
    struct Case {
        uint16_t stage;
        uint16_t action;
    };
    for (const Case c : {Case{0, 0x0101}, Case{5, 0x0106}, Case{14, 0x010F}, Case{0xFFFF, 0x4E75}}) {
        SCOPED_TRACE(c.stage);
        PieceRun r(PIECE_3);
        std::vector<uint16_t> table;
        for (uint16_t i = 0; i < 15; ++i) table.push_back(static_cast<uint16_t>(0x0101 + i));
        r.m.patch_rom(PIECE_3_ACTIONS, table);
        r.m.write16(SCENE_STAGE_NUMBER, c.stage);
        EXPECT_EQ(r.pass(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
        EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{0x021734}));
        EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{c.action})) << "$4E75: the RTS word before the table";
        EXPECT_FALSE(r.s.action_without_bit_6());
        EXPECT_EQ(r.m.d(1) & 0xFFFF, static_cast<uint16_t>(2 * c.stage));
        EXPECT_EQ(r.handler(), PIECE_STEP);
        EXPECT_EQ(r.pass(), drawn);
        EXPECT_EQ(r.handler(), PIECE_STEP);
    }
}

// Companion 4's action is the word of its table at twice flow_progress; 0 there means no
// companion 4: no action, never drawn, remove_task as the next handler.
TEST(LeadObjectCompanions, Companion4ActionByProgressOrNone) {
    struct Case {
        uint16_t progress;
        uint16_t word;
    };
    for (const Case c : {Case{0, 0x0130}, Case{3, 0}, Case{6, 0x0001}, Case{14, 0x8000}, Case{13, 0}}) {
        SCOPED_TRACE(c.progress);
        PieceRun r(PIECE_4);
        std::vector<uint16_t> table(15, 0x0222);
        table[c.progress] = c.word;
        r.m.patch_rom(PIECE_4_ACTIONS, table);
        r.m.write16(FLOW_PROGRESS, c.progress);
        if (c.word == 0) {
            EXPECT_EQ(r.pass(), (std::vector<uint32_t>{INIT_OBJECT}));
            EXPECT_EQ(r.handler(), REMOVE_TASK);
            EXPECT_EQ(r.pass(), (std::vector<uint32_t>{REMOVE_TASK}));
        } else {
            EXPECT_EQ(r.pass(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
            EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{c.word}));
            EXPECT_FALSE(r.s.action_without_bit_6());
            EXPECT_EQ(r.handler(), PIECE_STEP);
            EXPECT_EQ(r.pass(), drawn);
        }
        EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{0x021742}));
        EXPECT_EQ(r.m.d(1) & 0xFFFF, static_cast<uint16_t>(2 * c.progress));
    }
}

// Each stated entry, one block from a fresh state: the cost it adds and where it goes.
TEST(LeadObjectCompanions, EntryTotals) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        uint32_t next;
        uint32_t ret;  // 0: an RTS
    };
    for (const Case c : {Case{0x0215B2, 20, 1, UPDATE, 0x0215B8}, Case{0x021600, 62, 3, UPDATE, 0x021612},
                         Case{0x021606, 40, 2, UPDATE, 0x021612}, Case{0x02161A, 28, 2, INIT_OBJECT, 0x021624},
                         Case{0x021624, 48, 3, SET_ACTION, 0x021634}, Case{0x021636, 28, 2, UPDATE, 0x021640},
                         Case{0x021640, 20, 1, DISPLAY, 0x021646}, Case{0x021646, 16, 1, 0, 0}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.a(7) = 0x10F000;
        m.write32(0x10F000, 0x00ABCDEF);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        if (c.ret == 0) {
            EXPECT_EQ(m.pc(), 0x00ABCDEFu);
        } else {
            EXPECT_EQ(m.pc(), c.next);
            EXPECT_EQ(m.read32(m.a(7)), c.ret);
        }
    }
}

// The words inside instructions: $021600 ORs $AC into the byte at A4 + D0.W + 60 (here the
// high byte of vel_height, which the handler store path then leaves as it is), $02160E,
// $021630 and $021636 OR into D0 or D2 and rejoin ($021630 past the call of set_object_action).
TEST(LeadObjectCompanions, EntriesInsideInstructions) {
    {
        PieceRun r(0);
        r.m.d(0) = 0xFFFF0000;
        r.m.write32(TASK + VEL_HEIGHT, 0x01000000);
        r.m.a(4) = TASK;
        ASSERT_TRUE(r.m.call(0x021600));
        EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), 0xAD000000u);
        EXPECT_EQ(r.handler(), PIECE_2_REST);
        EXPECT_EQ(r.s.routines(), drawn);
    }
    struct Case {
        uint32_t entry;
        int reg;
        uint32_t before, after;
        std::vector<uint32_t> calls;
    };
    for (const Case& c : {Case{0x02160E, 0, 0x100, 0x1F8, {DISPLAY}}, Case{0x021630, 0, 0x20, 0xFC, {UPDATE, DISPLAY}},
                          Case{0x021636, 2, 0xFFFFFF00, 0xFFFFFF3A, {UPDATE, DISPLAY}}}) {
        SCOPED_TRACE(c.entry);
        PieceRun r(0);
        r.m.d(c.reg) = c.before;
        r.m.a(4) = TASK;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.d(c.reg), c.after);
        EXPECT_EQ(r.s.routines(), c.calls);
    }
}

}  // namespace
