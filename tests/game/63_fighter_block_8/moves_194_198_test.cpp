// Moves 194 and 198: the first action, the repeated action that a set high nibble of the slot
// entry's byte 2 breaks off into the follow-up, and the closing phase they share; and the slot
// nibble test itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

constexpr uint32_t READ_NIBBLE = 0x05230E, CLOSING = 0x0522D2;
constexpr uint8_t SLOT = 5;
constexpr uint32_t ENTRY = SLOT_TABLE + 4 * SLOT;

struct Move {
    const char* name;
    uint32_t start, first, repeated, follow_up;
    uint32_t attack_data;
    uint8_t hit, follow_hit;
    uint16_t first_action;
    std::vector<uint16_t> end_sounds;
    uint32_t speed;
    uint16_t closing_action;
};
const Move MOVES[] = {
    {"194", 0x052176, 0x0521B4, 0x052214, 0x05227A, 0x00020000, 86, 87, 194, {0x1A45, 0x1E4E}, 0x00070000, 197},
    {"198", 0x05231E, 0x05235C, 0x0523B2, 0x05242C, 0x00010000, 90, 91, 198, {0x1E4E}, 0x000A8000, 201},
};

struct Fighter8 : Block8 {
    explicit Fighter8(uint8_t byte2 = 0x00) {
        m.write8(P1 + SLOT_INDEX, SLOT);
        m.write32(ENTRY, 0xFFFF00FF | static_cast<uint32_t>(byte2) << 8);
    }
};

TEST(Block8Moves194And198, Start) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Fighter8 b;
        b.set_marks();
        ASSERT_TRUE(b.m.call(mv.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.s.calls_to(SET_ATTACK_DATA).at(0).d(7), mv.attack_data);
        EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.hit}));
        EXPECT_TRUE(b.marks_cleared_at_actions());
        const services::ServiceCall action = b.s.calls_to(SET_OBJECT_ACTION).at(0);
        EXPECT_EQ(action.memory16(ATTACK_BITS) << 16 | action.memory16(ATTACK_BITS + 2), 0x10000000u);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.first_action}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.first);
    }
}

// The end of the first action: sounds, the repeat count, the speed and the repeated action, whose
// first pass runs at once (the slot nibble read, the tail).
TEST(Block8Moves194And198, EndOfTheFirstAction) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Fighter8 b;
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(b.pass(mv.first));
        std::vector<uint32_t> expected(mv.end_sounds.size(), QUEUE_SOUND_COMMAND);
        expected.insert(expected.end(), {SET_VEL_X, SET_OBJECT_ACTION, GET_SLOT_ENTRY, UPDATE_FIGHTER, HIT_LIST});
        EXPECT_EQ(b.routines(), expected);
        EXPECT_EQ(b.sounds(), mv.end_sounds);
        const services::ServiceCall speed = b.s.calls_to(SET_VEL_X).at(0);
        EXPECT_EQ(speed.d(0), mv.speed);
        EXPECT_EQ(speed.memory8(REPEATS), 2);
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.first_action + 1)}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.repeated);
    }
}

// Only the high four bits of byte 2 of the fighter's slot entry break the repeated action off.
TEST(Block8Moves194And198, SlotNibbleStartsTheFollowUp) {
    for (const Move& mv : MOVES)
        for (uint8_t byte2 : {0x00, 0x0F, 0x10, 0x80, 0xF7}) {
            SCOPED_TRACE(testing::Message() << mv.name << " " << std::hex << int(byte2));
            Fighter8 b(byte2);
            b.m.write32(P1 + VEL_X, 0x000A8000);  // both words non-zero: the clear is of the whole long
            b.set_marks();
            ASSERT_TRUE(b.pass(mv.repeated));
            if (byte2 < 0x10) {
                EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, UPDATE_FIGHTER, HIT_LIST}));
                EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.repeated);
                EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x000A8000u);
                continue;
            }
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{GET_SLOT_ENTRY, QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION,
                                                           UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A45}));
            EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{mv.follow_hit}));
            EXPECT_TRUE(b.marks_cleared_at_actions());
            EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(mv.first_action + 2)}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), mv.follow_up);
        }
}

// In move 194 the end of action 195 runs the count out in the same pass: the closing action
// starts with the count below zero as a signed byte.
TEST(Block8Move194, RepeatedActionEndCountsOutInOnePass) {
    struct Case {
        uint8_t count, left;
    };
    for (const Case& c : {Case{2, 0xFF}, Case{0, 0xFF}, Case{0x80, 0x7F}, Case{0x7F, 0xFF}, Case{0xFF, 0xFE}}) {
        SCOPED_TRACE(int(c.count));
        Fighter8 b(0xF0);
        b.m.write8(P1 + REPEATS, c.count);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.write32(P1 + VEL_X, 0x000A8000);
        b.m.write8(P1 + HIT_CODE, 86);
        ASSERT_TRUE(b.pass(0x052214));
        EXPECT_EQ(b.m.read8(P1 + REPEATS), c.left);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{197}));
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 86);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), CLOSING);
    }
}

// In move 198 each end of action 199 takes one off the count and plays it again, the restart's
// first pass testing the event and the nibble; the third end gives action 201.
TEST(Block8Move198, RepeatedActionPlaysThreeTimes) {
    Fighter8 b;
    b.m.write8(P1 + REPEATS, 2);
    b.m.write32(P1 + VEL_X, 0x000A8000);
    for (uint8_t left : {1, 0}) {
        b.s.clear();
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        ASSERT_TRUE(b.pass(0x0523B2));
        EXPECT_EQ(b.m.read8(P1 + REPEATS), left);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GET_SLOT_ENTRY,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{199}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x0523B2u);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0x000A8000u);
    }
    b.s.clear();
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(b.pass(0x0523B2));
    EXPECT_EQ(b.m.read8(P1 + REPEATS), 0xFF);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{201}));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(b.m.read32(P1 + HANDLER), CLOSING);

    // The count is a signed byte: $80 less 1 is below zero (V set), so the first end closes.
    Fighter8 v;
    v.m.write8(P1 + REPEATS, 0x80);
    v.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(v.pass(0x0523B2));
    EXPECT_EQ(v.m.read8(P1 + REPEATS), 0x7F);
    EXPECT_EQ(v.actions(), (std::vector<uint16_t>{201}));
    EXPECT_EQ(v.m.read32(P1 + HANDLER), CLOSING);

    // A set nibble breaks off in the run-on after a restart, not in the pass of the end.
    Fighter8 n(0x30);
    n.m.write8(P1 + REPEATS, 2);
    n.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(n.pass(0x0523B2));
    EXPECT_EQ(n.actions(), (std::vector<uint16_t>{199, 200}));
    EXPECT_EQ(n.m.read32(P1 + HANDLER), 0x05242Cu);
}

// The branches back of move 198 test the budget: with none left the block stops at the action
// 199 restart, and runs on into it otherwise. The branch to move 194's closing phase leaves the
// routine either way, with nothing of that phase done.
TEST(Block8Move198, BudgetAtTheBranchesBack) {
    for (const int64_t budget : {int64_t{0}, INT64_MAX}) {
        SCOPED_TRACE(budget);
        Fighter8 r;
        r.m.write8(P1 + REPEATS, 2);
        r.m.write8(P1 + ANIM_FLAGS, 0x80);
        r.m.write32(P1 + HANDLER, 0x0523B2);
        r.m.run_block(0x0523B2, budget);
        EXPECT_EQ(r.m.read8(P1 + REPEATS), 1);
        EXPECT_EQ(r.m.pc(), budget == 0 ? 0x05239Cu : SET_OBJECT_ACTION);

        Fighter8 e;
        e.m.write32(P1 + VEL_X, 0x000A8000);
        e.m.write32(P1 + HANDLER, 0x05242C);
        e.m.run_block(0x052474, budget);
        EXPECT_EQ(e.m.pc(), 0x0522C0u);
        EXPECT_EQ(e.m.read32(P1 + VEL_X), 0x000A8000u);
        EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x05242Cu);
    }
}

TEST(Block8Moves194And198, RepeatedActionEvents) {
    struct Case {
        uint32_t handler;
        uint8_t flags, left;
        std::vector<uint16_t> sounds;
    };
    const Case cases[] = {{0x052214, 0x03, 0x03, {}}, {0x0523B2, 0x03, 0x02, {0x1A45}}, {0x0523B2, 0x02, 0x02, {}}};
    for (const Case& c : cases) {
        Fighter8 b;
        b.m.write8(P1 + ACTION_FLAGS, c.flags);
        ASSERT_TRUE(b.pass(c.handler));
        EXPECT_EQ(b.sounds(), c.sounds) << std::hex << c.handler;
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.left) << std::hex << c.handler;
    }
}

// The follow-up: its event on bit 1, and its end into the closing phase with its hit code kept.
TEST(Block8Moves194And198, FollowUpAndClosing) {
    for (const Move& mv : MOVES) {
        SCOPED_TRACE(mv.name);
        Fighter8 e(0xF0);
        e.m.write8(P1 + ACTION_FLAGS, 0x03);
        ASSERT_TRUE(e.pass(mv.follow_up));
        EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1A45}));
        EXPECT_EQ(e.m.read8(P1 + ACTION_FLAGS), 0x01);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));

        Fighter8 b(0xF0);
        b.m.write8(P1 + ANIM_FLAGS, 0x80);
        b.m.write8(P1 + ACTION_FLAGS, 0x02);
        b.m.write8(P1 + HIT_CODE, mv.follow_hit);
        b.m.write32(P1 + VEL_X, 0x000A8000);
        ASSERT_TRUE(b.pass(mv.follow_up));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{}));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{mv.closing_action}));
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), mv.follow_hit);
        EXPECT_EQ(b.m.read32(P1 + VEL_X), 0u);
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), CLOSING);
    }
}

TEST(Block8Move194, ClosingPhase) {
    struct Case {
        uint8_t anim, flags;
        std::vector<uint32_t> routines;
        uint8_t left;
        std::vector<uint16_t> sounds;
    };
    const Case cases[] = {{0x00, 0x03, {QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}, 0x02, {0x1A45}},
                          {0x00, 0x02, {UPDATE_FIGHTER, HIT_LIST}, 0x02, {}},
                          {0x80, 0x01, {END_MOVE}, 0x01, {}}};
    for (const Case& c : cases) {
        Fighter8 b(0xF0);
        b.m.d(0) = 0x00001234;
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.m.write8(P1 + ACTION_FLAGS, c.flags);
        ASSERT_TRUE(b.pass(CLOSING));
        EXPECT_EQ(b.routines(), c.routines) << int(c.anim) << " " << int(c.flags);
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), c.left);
        EXPECT_EQ(b.sounds(), c.sounds);
    }
}

// fighter8_read_slot_nibble: D6 the high nibble of byte 2, Z from it, N and V clear, C and X
// bit 3 of the byte; D7 byte 0, D0 the entry's offset and A0 the entry.
TEST(Block8SlotNibble, ReadsTheHighNibbleOfByte2) {
    struct Case {
        uint8_t byte2, d6, ccr;
    };
    for (const Case& c : {Case{0x00, 0, 0x04}, Case{0x0F, 0, 0x15}, Case{0x97, 9, 0x00}, Case{0xF8, 15, 0x11}}) {
        Fighter8 b;
        b.m.write32(ENTRY, 0xA5C300E1 | static_cast<uint32_t>(c.byte2) << 8);
        b.m.d(6) = 0x12345678;
        set_ccr(b.m, 0x0A);
        ASSERT_TRUE(b.m.call(READ_NIBBLE));
        EXPECT_EQ(b.m.d(6), c.d6) << int(c.byte2);
        EXPECT_EQ(ccr(), c.ccr) << int(c.byte2);
        EXPECT_EQ(b.m.d(7), 0xA5u);
        EXPECT_EQ(b.m.a(0), ENTRY);
        EXPECT_EQ(b.m.d(0), 4u * SLOT);
    }
}

TEST(Block8Moves194And198, EntriesWithinAndInsideTheCode) {
    // $052202: action 195 from D0 as it is.
    Fighter8 a;
    a.m.d(0) = 0x0066;
    ASSERT_TRUE(a.m.call(0x052202));
    EXPECT_EQ(a.actions(), (std::vector<uint16_t>{0x0066}));
    EXPECT_EQ(a.m.read32(P1 + HANDLER), 0x052214u);

    // $052220: on the flags found there, the closing action when N and V differ, else the loop head.
    const uint8_t ccrs[][2] = {{0x00, 0}, {0x08, 1}, {0x02, 1}, {0x0A, 0}};
    for (const auto& f : ccrs) {
        Fighter8 b;
        set_ccr(b.m, f[0]);
        b.m.write32(P1 + HANDLER, 0x052214);
        ASSERT_TRUE(b.m.call(0x052220));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), f[1] ? CLOSING : 0x052214u) << int(f[0]);
    }

    // $052322: ADDQ.B #3,$2E3C(A0) and ORI.B #0,D1, then set_attack_data with D7 as it is.
    Fighter8 c;
    c.m.a(0) = 0x100000;
    c.m.write8(0x102E3C, 0xFE);
    c.m.d(7) = 0x00ABCDEF;
    ASSERT_TRUE(c.m.call(0x052322));
    EXPECT_EQ(c.m.read8(0x102E3C), 0x01);
    EXPECT_EQ(c.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00ABCDEFu);
    EXPECT_EQ(c.actions(), (std::vector<uint16_t>{198}));

    // $052400: ORI.B #$02,D7, then the follow-up from the clearing of the speed.
    Fighter8 d;
    d.m.d(7) = 0x00000100;
    ASSERT_TRUE(d.m.call(0x052400));
    EXPECT_EQ(d.s.calls_to(SET_OBJECT_ACTION).at(0).d(7), 0x00000102u);
    EXPECT_EQ(d.actions(), (std::vector<uint16_t>{200}));
    EXPECT_TRUE(d.sounds().empty());
}

}  // namespace
