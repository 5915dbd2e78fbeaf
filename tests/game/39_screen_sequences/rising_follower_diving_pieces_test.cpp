// Stage-1 pieces of the mode-1 sequence that start at phase $0102: the rising piece with its
// table byte, the follower piece on drift object B, and the two diving pieces; also the entries
// that lie inside their instructions and init records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SEQ = 0x100800, DRIFT_B = 0x100600, PIECE = TASK;
constexpr uint32_t SEQ_PHASE = 132;
constexpr uint32_t DISPLAY_STEP_DELAY = 128, DISPLAY_STEP_INDEX = 130, TABLE_BYTE = 112, SCALE = 114;

constexpr uint32_t DRIFT_FOLLOWER_TAIL = 0x01DD5A;
constexpr uint32_t RISING_START = 0x01DD7A, RISING_WAIT = 0x01DDA8, RISING_CLIMB = 0x01DDDA,
                   RISING_SLOW = 0x01DDEE, RISING_IDLE = 0x01DE26, RISING_IDLE_MID = 0x01DE2C,
                   ADVANCE_DISPLAY_BYTE = 0x01DE38, DISPLAY_TABLE = 0x01DE60;
constexpr uint32_t FOLLOWER_WAIT = 0x01DE6A, FOLLOWER_LOOP = 0x01DE94, FOLLOWER_TRACK = 0x01DEAA;
constexpr uint32_t REMOVE_SELF_MID = 0x01DEFE, REMOVE_SELF_RETURN = 0x01DF00;
constexpr uint32_t DIVING_A_START = 0x01DF02, DIVING_A_INSIDE_CALL = 0x01DF08, DIVING_A_MID = 0x01DF36,
                   DIVING_A_WAIT = 0x01DF38, DIVING_A_GROW = 0x01DF48, DIVING_A_DIVE = 0x01DF64;
constexpr uint32_t DIVING_B_START = 0x01DF7A, DIVING_B_WAIT = 0x01DFB0, DIVING_B_GROW = 0x01DFC0,
                   DIVING_B_DIVE = 0x01DFDC, DIVING_B_MID = 0x01DFF6;
constexpr uint32_t FOLLOWER_RECORD = 0x01E00A, RISING_RECORD = 0x01E018, DIVING_RECORD = 0x01E026;
constexpr uint32_t RECORD_INIT_RETURN = 0x01E03E;

struct Stage {
    GameMachine m;
    Services s;

    Stage() {
        s.install(m);
        m.write16(PIECE + 10, SEQ - 0x100000);
    }
    // One pass of the piece: its handler with A4 on its block.
    void pass() {
        m.a(4) = PIECE;
        ASSERT_TRUE(m.call(m.read32(PIECE)));
    }
    uint32_t handler() const { return m.read32(PIECE); }
    int drawn() const { return s.count(DISPLAY); }
};

TEST(RisingPiece, HiddenUntilPhase0102ThenClimbsBrakesToRestAndStays) {
    Stage t;
    t.m.write32(PIECE, RISING_START);
    t.m.write8(PIECE + TABLE_BYTE, 0x5A);
    t.m.write16(PIECE + DISPLAY_STEP_INDEX, 7);
    t.m.write16(SEQ + SEQ_PHASE, 0x0101);
    for (int i = 0; i < 3; ++i) t.pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RISING_RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x144});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read8(PIECE + TABLE_BYTE), 0);
    EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_DELAY), 102);
    EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_INDEX), 0);
    EXPECT_EQ(t.handler(), RISING_WAIT);
    EXPECT_EQ(t.s.count(UPDATE) + t.drawn(), 0);

    t.m.write16(SEQ + SEQ_PHASE, 0x0102);
    t.m.write32(PIECE + POS_X, 40u << 16);
    t.m.write32(PIECE + HEIGHT, 10u << 16);
    // Pass 1 is the phase pass; the climb moves by the starting velocities through pass 100.
    for (int pass = 1; pass <= 100; ++pass) {
        t.pass();
        ASSERT_EQ(t.handler(), RISING_CLIMB) << pass;
        ASSERT_EQ(t.drawn(), pass);
    }
    EXPECT_EQ(t.m.read32(PIECE + POS_X), (40u << 16) + 100 * 0x10800u);
    EXPECT_EQ(t.m.read32(PIECE + HEIGHT), (10u << 16) + 100 * 0x8000u);
    EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), 0);

    // Passes 101-132 brake before the move; the 32nd subtraction leaves both velocities 0.
    uint32_t x = t.m.read32(PIECE + POS_X);
    for (int k = 1; k <= 32; ++k) {
        t.pass();
        ASSERT_EQ(t.handler(), RISING_SLOW) << k;
        ASSERT_EQ(t.m.read32(PIECE + VEL_X), 0x10800u - k * 0x840u) << k;
        ASSERT_EQ(t.m.read32(PIECE + VEL_HEIGHT), 0x8000u - k * 0x400u) << k;
        x += 0x10800u - k * 0x840u;
        ASSERT_EQ(t.m.read32(PIECE + POS_X), x) << k;
    }
    const uint32_t height = t.m.read32(PIECE + HEIGHT);
    t.pass();  // the borrow: velocities cleared, idle from now on, still drawn
    EXPECT_EQ(t.handler(), RISING_IDLE);
    for (int i = 0; i < 5; ++i) t.pass();
    EXPECT_EQ(t.m.read32(PIECE + POS_X), x);
    EXPECT_EQ(t.m.read32(PIECE + HEIGHT), height);
    EXPECT_EQ(t.drawn(), 100 + 32 + 6);
}

TEST(RisingPiece, BrakingEndClearsWhateverVelocitiesAreLeft) {
    Stage t;
    t.m.write32(PIECE, RISING_SLOW);
    t.m.write16(PIECE + COUNTDOWN, 0);
    t.m.write16(PIECE + DISPLAY_STEP_INDEX, 8);
    t.m.write32(PIECE + VEL_X, 0x12345678);
    t.m.write32(PIECE + VEL_HEIGHT, 0x9ABCDEF0);
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE + VEL_X), 0u);
    EXPECT_EQ(t.m.read32(PIECE + VEL_HEIGHT), 0u);
    EXPECT_EQ(t.m.read32(PIECE + POS_X), 0u);
    EXPECT_EQ(t.handler(), RISING_IDLE);
    EXPECT_EQ(t.drawn(), 1);
}

// The climb and the braking count a word down and end only on its borrow: $8000 and up go on.
TEST(RisingPiece, ClimbAndBrakingEndOnlyOnTheBorrow) {
    for (uint32_t handler : {RISING_CLIMB, RISING_SLOW}) {
        for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << handler << " count " << count);
            Stage t;
            t.m.write32(PIECE, handler);
            t.m.write16(PIECE + COUNTDOWN, count);
            t.m.write16(PIECE + DISPLAY_STEP_INDEX, 8);  // the display byte is done stepping
            t.pass();
            if (count != 0) {
                EXPECT_EQ(t.handler(), handler);
                EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), uint16_t(count - 1));
            } else {
                EXPECT_EQ(t.handler(), handler == RISING_CLIMB ? RISING_SLOW : RISING_IDLE);
            }
            EXPECT_EQ(t.drawn(), 1);
        }
    }
}

TEST(RisingPiece, TableByteStepsOnThe103rdCallThenEverySeventhUpToIndex8) {
    Stage t;
    t.m.patch_rom(DISPLAY_TABLE, {0x9011, 0x2233, 0x4455, 0x6677, 0x88EE});
    t.m.write32(PIECE, RISING_START);
    t.m.write16(SEQ + SEQ_PHASE, 0x0102);
    std::vector<int> step_passes;
    std::vector<uint8_t> bytes;
    uint8_t last = 0;
    for (int pass = 1; pass <= 220; ++pass) {
        t.pass();
        const uint8_t now = t.m.read8(PIECE + TABLE_BYTE);
        if (now != last) {
            step_passes.push_back(pass);
            bytes.push_back(now);
            last = now;
        }
    }
    EXPECT_EQ(step_passes, (std::vector<int>{103, 110, 117, 124, 131, 138, 145, 152}));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
    EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_INDEX), 8);
    EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_DELAY), 6);
}

TEST(RisingPiece, AdvanceDisplayByteOnItsOwn) {
    struct Case {
        uint16_t index, delay;
        uint16_t index_after, delay_after;
        bool stepped;
    };
    for (const Case& c : {Case{8, 0, 8, 0, false},       // done: delay kept even at 0
                          Case{3, 5, 3, 4, false},        // counting down
                          Case{3, 0x8000, 3, 0x7FFF, false},  // only the borrow steps
                          Case{3, 0xFFFF, 3, 0xFFFE, false},
                          Case{3, 0, 4, 6, true},         // borrow: step to index 4
                          Case{0, 0, 1, 6, true}}) {
        SCOPED_TRACE(c.index * 100 + c.delay);
        Stage t;
        t.m.patch_rom(DISPLAY_TABLE, {0x9011, 0x2233, 0x8155, 0x6677, 0x88EE});
        t.m.a(4) = PIECE;
        t.m.d(0) = 0xABCD0000;
        t.m.write16(PIECE + DISPLAY_STEP_INDEX, c.index);
        t.m.write16(PIECE + DISPLAY_STEP_DELAY, c.delay);
        t.m.write8(PIECE + TABLE_BYTE, 0x5A);
        ASSERT_TRUE(t.m.call(ADVANCE_DISPLAY_BYTE));
        EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_INDEX), c.index_after);
        EXPECT_EQ(t.m.read16(PIECE + DISPLAY_STEP_DELAY), c.delay_after);
        if (c.stepped) {
            EXPECT_EQ(t.m.d(0), 0xABCD0000u | c.index_after);
            const uint8_t expected = c.index_after == 4 ? 0x81 : 0x11;
            EXPECT_EQ(t.m.read8(PIECE + TABLE_BYTE), expected);
            EXPECT_EQ(t.m.flag(FLAG_N), expected >> 7);
        } else {
            EXPECT_EQ(t.m.d(0), 0xABCD0000u);
            EXPECT_EQ(t.m.read8(PIECE + TABLE_BYTE), 0x5A);
        }
    }
}

TEST(FollowerPiece, WaitsForTheGrandparentsPhaseThenSitsOnItsParentAndReplaysItsAction) {
    Stage t;
    t.m.write16(PIECE + 10, DRIFT_B - 0x100000);
    t.m.write16(DRIFT_B + 10, SEQ - 0x100000);
    t.m.write32(PIECE, FOLLOWER_WAIT);
    t.m.write16(DRIFT_B + SEQ_PHASE, 0x0102);  // the parent's own word does not count
    t.m.write16(SEQ + SEQ_PHASE, 0x0101);
    for (int i = 0; i < 3; ++i) t.pass();
    EXPECT_TRUE(t.s.routines().empty());
    EXPECT_EQ(t.handler(), FOLLOWER_WAIT);

    t.m.write16(SEQ + SEQ_PHASE, 0x0102);
    t.m.write32(DRIFT_B + POS_X, 0x00501234);
    t.m.write32(DRIFT_B + POS_Y, 0x00028000);
    t.m.write32(DRIFT_B + HEIGHT, 0xFFF00001);
    t.pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{FOLLOWER_RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x16C});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(t.m.read32(PIECE + POS_X), 0x00501234u);
    EXPECT_EQ(t.m.read32(PIECE + POS_Y), 0x00028000u);
    EXPECT_EQ(t.m.read32(PIECE + HEIGHT), 0xFFF00001u);
    EXPECT_EQ(t.handler(), FOLLOWER_TRACK);

    // The animation ends: seen after the display, the action restarts only on the next pass.
    t.m.write32(DRIFT_B + POS_X, 0x00600000);
    t.m.write8(PIECE + ANIM_FLAGS, 0x80);
    t.pass();
    EXPECT_EQ(t.m.read32(PIECE + POS_X), 0x00600000u);
    EXPECT_EQ(t.s.actions().size(), 1u);
    EXPECT_EQ(t.handler(), FOLLOWER_LOOP);
    t.pass();
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x16C, 0x16C}));
    EXPECT_EQ(t.handler(), FOLLOWER_TRACK);
    EXPECT_EQ(t.drawn(), 3);
}

TEST(DriftFollowerTail, CopiesTheIntegerWordsFromA3AndDraws) {
    Stage t;
    t.m.a(4) = PIECE;
    t.m.a(3) = DRIFT_B;
    t.m.write32(DRIFT_B + POS_X, 0x00501234);
    t.m.write32(DRIFT_B + POS_Y, 0xFFFE5678);
    t.m.write32(DRIFT_B + HEIGHT, 0x00079ABC);
    t.m.write32(PIECE + POS_X, 0x0001AAAA);
    t.m.write32(PIECE + POS_Y, 0x0002BBBB);
    t.m.write32(PIECE + HEIGHT, 0x0003CCCC);
    ASSERT_TRUE(t.m.call(DRIFT_FOLLOWER_TAIL));
    EXPECT_EQ(t.m.read32(PIECE + POS_X), 0x0050AAAAu);
    EXPECT_EQ(t.m.read32(PIECE + POS_Y), 0xFFFEBBBBu);
    EXPECT_EQ(t.m.read32(PIECE + HEIGHT), 0x0007CCCCu);
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
}

struct Diver {
    uint32_t start, wait, grow, dive;
    uint16_t action;
    uint32_t vel_x, vel_height;
    uint16_t scale_step;
};
constexpr Diver DIVER_A{DIVING_A_START, DIVING_A_WAIT, DIVING_A_GROW, DIVING_A_DIVE, 0x16B,
                        0xFFE90000, 0xFFEF0000, 31};
constexpr Diver DIVER_B{DIVING_B_START, DIVING_B_WAIT, DIVING_B_GROW, DIVING_B_DIVE, 0x16A,
                        0xFFEB8E39, 0xFFF0E38F, 7};

TEST(DivingPieces, HiddenFor120PassesThenGrowToFullSizeWhileDiving) {
    for (const Diver& d : {DIVER_A, DIVER_B}) {
        SCOPED_TRACE(d.action);
        Stage t;
        t.m.write32(PIECE, d.start);
        t.m.write16(PIECE + SCALE, 0x40);
        t.m.write32(PIECE + HEIGHT, 0x7F000000);  // far above either limit
        for (int pass = 1; pass <= 120; ++pass) t.pass();
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{DIVING_RECORD});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{d.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(PIECE + VEL_X), d.vel_x);
        EXPECT_EQ(t.m.read32(PIECE + VEL_HEIGHT), d.vel_height);
        EXPECT_EQ(t.handler(), d.wait);
        EXPECT_EQ(t.s.count(UPDATE) + t.drawn(), 0);

        // Pass 121: the borrow, the first growth and the first move in the same pass.
        int grown = 0;
        uint16_t scale = 0x40;
        while (t.handler() != d.dive && grown < 60) {
            t.pass();
            ++grown;
            scale = static_cast<uint16_t>(scale + d.scale_step);
            if (scale >= 0x100) scale = 0xFF;
            ASSERT_EQ(t.m.read16(PIECE + SCALE), scale) << grown;
            ASSERT_EQ(t.handler(), scale == 0xFF ? d.dive : d.grow) << grown;
            ASSERT_EQ(t.drawn(), grown);
        }
        EXPECT_EQ(grown, (0x100 - 0x40 + d.scale_step - 1) / d.scale_step);
        EXPECT_EQ(t.m.read16(PIECE + SCALE), 0xFF);
        t.pass();
        EXPECT_EQ(t.m.read16(PIECE + SCALE), 0xFF);
        EXPECT_EQ(t.m.read32(PIECE + POS_X), (grown + 1) * d.vel_x);
    }
}

// The hidden wait acts on the borrow only: a count of $8000 steps to $7FFF and waits on.
TEST(DivingPieces, WaitFrom0x8000WaitsOn) {
    for (const Diver& d : {DIVER_A, DIVER_B}) {
        SCOPED_TRACE(d.action);
        Stage t;
        t.m.write32(PIECE, d.wait);
        t.m.write16(PIECE + COUNTDOWN, 0x8000);
        t.pass();
        EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), 0x7FFF);
        EXPECT_EQ(t.handler(), d.wait);
        EXPECT_EQ(t.drawn(), 0);
    }
}

TEST(DivingPieces, GrowthCapsFrom0x100On) {
    struct Case {
        Diver diver;
        uint16_t scale, after;
        bool capped;
    };
    for (const Case& c : {Case{DIVER_A, 0xE0, 0xFF, false}, Case{DIVER_A, 0xE1, 0xFF, true},
                          Case{DIVER_A, 0xF0, 0xFF, true}, Case{DIVER_B, 0xF8, 0xFF, false},
                          Case{DIVER_B, 0xF9, 0xFF, true},
                          // The compare is signed: a scale that is negative after the step grows on.
                          Case{DIVER_A, 0xFFE0, 0xFFFF, false}, Case{DIVER_A, 0x7FF0, 0x800F, false},
                          Case{DIVER_B, 0xFFF0, 0xFFF7, false}, Case{DIVER_B, 0x7FFE, 0x8005, false}}) {
        SCOPED_TRACE(testing::Message() << c.diver.action << " scale " << c.scale);
        Stage t;
        t.m.write32(PIECE, c.diver.grow);
        t.m.write16(PIECE + SCALE, c.scale);
        t.m.write32(PIECE + HEIGHT, 0x00400000);
        t.pass();
        EXPECT_EQ(t.m.read16(PIECE + SCALE), c.after);
        EXPECT_EQ(t.handler(), c.capped ? c.diver.dive : c.diver.grow);
        EXPECT_EQ(t.drawn(), 1);  // the dive step runs in the growth pass either way
    }
}

TEST(DivingPieces, EndAtTheirHeightLimitWithoutBeingDrawn) {
    struct Case {
        Diver diver;
        uint32_t height;
        bool ends;
    };
    for (const Case& c : {Case{DIVER_A, 0x00000001, false}, Case{DIVER_A, 0x00000000, true},
                          Case{DIVER_A, 0xFFFFFFFF, true}, Case{DIVER_B, 0xFF81FFFF, false},
                          Case{DIVER_B, 0xFF800000, true}, Case{DIVER_B, 0xFF80FFFF, true},
                          Case{DIVER_B, 0x00010000, false}}) {
        SCOPED_TRACE(testing::Message() << c.diver.action << " height " << std::hex << c.height);
        for (uint32_t handler : {c.diver.grow, c.diver.dive}) {
            Stage t;
            t.m.write32(PIECE, handler);
            t.m.write16(PIECE + SCALE, 0x80);
            t.m.write32(PIECE + HEIGHT, c.height);
            t.pass();
            EXPECT_EQ(t.handler() == REMOVE_TASK, c.ends);
            EXPECT_EQ(t.drawn(), c.ends ? 0 : 1);
            EXPECT_EQ(t.s.count(UPDATE), c.ends ? 0 : 1);
        }
    }
}

// Entries inside instructions: their operand words run as code, then the routine's own tail.
TEST(EntriesInsideInstructions, RunTheirOperandWordsThenTheTail) {
    {  // $01DE2C: the update call's address words are ORI.B #$F8,D0; only the display follows.
        Stage t;
        t.m.a(4) = PIECE;
        t.m.d(0) = 0x12345601;
        ASSERT_TRUE(t.m.call(RISING_IDLE_MID));
        EXPECT_EQ(t.m.d(0), 0x123456F9u);
        EXPECT_EQ(t.s.routines(), std::vector<uint32_t>{DISPLAY});
    }
    {  // $01DEFE: MOVE.B -(A6),-(A1) and RTS; $01DF00 only returns.
        Stage t;
        t.m.a(6) = 0x100201;
        t.m.a(1) = 0x100301;
        t.m.write8(0x100200, 0x80);
        ASSERT_TRUE(t.m.call(REMOVE_SELF_MID));
        EXPECT_EQ(t.m.a(6), 0x100200u);
        EXPECT_EQ(t.m.a(1), 0x100300u);
        EXPECT_EQ(t.m.read8(0x100300), 0x80);
        EXPECT_EQ(t.m.flag(FLAG_N), 1);
        const uint32_t d0 = t.m.d(0);
        ASSERT_TRUE(t.m.call(REMOVE_SELF_RETURN));
        EXPECT_EQ(t.m.d(0), d0);
        EXPECT_TRUE(t.s.routines().empty());
    }
    {  // $01DF08: ORI.B #$C0,D1, then diving piece A's action and motion without the init.
        Stage t;
        t.m.a(4) = PIECE;
        t.m.d(1) = 0x00000005;
        ASSERT_TRUE(t.m.call(DIVING_A_INSIDE_CALL));
        EXPECT_EQ(t.m.d(1), 0xC5u);
        EXPECT_TRUE(t.s.records().empty());
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x16B});
        EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), 119);
        EXPECT_EQ(t.handler(), DIVING_A_WAIT);
    }
    {  // $01DF36: ADD.B D7 to a ROM byte (no store), ORI.B #4,(A6), RTS; the countdown is kept.
        Stage t;
        t.m.a(4) = PIECE;
        t.m.a(6) = 0x100200;
        t.m.write8(0x100200, 0x21);
        t.m.write16(PIECE + COUNTDOWN, 5);
        t.m.d(7) = 0;
        set_ccr(t.m, 0x1F);
        const uint8_t rom_byte = t.m.read8(0x00536C);
        ASSERT_TRUE(t.m.call(DIVING_A_MID));
        EXPECT_EQ(t.m.read8(0x00536C), rom_byte);
        EXPECT_EQ(t.m.read8(0x100200), 0x25);
        EXPECT_EQ(t.m.read16(PIECE + COUNTDOWN), 5);
        EXPECT_EQ(ccr(), 0x00);  // X from the add (no carry with D7 = 0), the rest from the OR
        EXPECT_TRUE(t.s.routines().empty());
    }
    {  // $01DFF6: ORI.B #$26,D0 and RTS; the handler is untouched.
        Stage t;
        t.m.a(4) = PIECE;
        t.m.write32(PIECE, DIVING_B_DIVE);
        t.m.d(0) = 0xFFFFFF90;
        ASSERT_TRUE(t.m.call(DIVING_B_MID));
        EXPECT_EQ(t.m.d(0), 0xFFFFFFB6u);
        EXPECT_EQ(t.handler(), DIVING_B_DIVE);
        EXPECT_EQ(t.m.flag(FLAG_N), 1);
    }
}

TEST(EntriesInsideInstructions, InitRecordsRunAsOrInstructionsIntoDriftingPieceAsInit) {
    // Both records run on into the ORI.L that ends at drifting piece A's init call, whose return
    // point then starts piece A's action and drift values on whatever block A4 holds.
    struct Case {
        uint32_t entry;
        uint8_t a1_or;   // every OR into the byte at A1
        uint8_t a0_or;   // OR into the byte at A0 before the predecrement
        uint32_t d0_or;  // every OR into D0
    };
    for (const Case& c : {Case{RISING_RECORD, 0x08 | 0x70, 0x90, 0x001101FF | 0x10 | 0x41FA013C},
                          Case{DIVING_RECORD, 0x70, 0x00, 0x10 | 0x41FA013C}}) {
        SCOPED_TRACE(c.entry);
        Stage t;
        uint32_t d0_at_init = 0, a0_at_init = 0;
        t.m.stand_in(INIT_OBJECT, [&](GameMachine& g) {
            d0_at_init = g.d(0);
            a0_at_init = g.a(0);
            EXPECT_EQ(g.read32(g.a(7)), RECORD_INIT_RETURN);
        });
        t.m.a(4) = PIECE;
        t.m.a(0) = 0x100211;
        t.m.a(1) = 0x100300;
        t.m.d(0) = 0x80000000;
        ASSERT_TRUE(t.m.call(c.entry));
        EXPECT_EQ(a0_at_init, 0x100210u);
        EXPECT_EQ(d0_at_init, 0x80000000u | c.d0_or);
        EXPECT_EQ(t.m.read8(0x100300), c.a1_or);
        EXPECT_EQ(t.m.read8(0x100211), c.a0_or);
        EXPECT_EQ(t.m.read8(0x100210), 0x40);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x145});
        EXPECT_EQ(t.m.read32(PIECE + 128), 0x00001F00u);
        EXPECT_EQ(t.m.read32(PIECE + 132), 0xFFFFF800u);
        EXPECT_EQ(t.handler(), 0x01E098u);
    }
}

}  // namespace
