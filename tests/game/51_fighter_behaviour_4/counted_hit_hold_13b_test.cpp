// Counted-hit hold $013B / $01CF: the head's link and height tests and the placing beside the
// holder, the $01CF pose, and the hold handler's release and hit-frame bits in the holder.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// HEAD leaves POSE_1CF in PENDING for the actor code to resume. POSE_1CF sets its action, installs
// HOLD and goes through the hold's test in the same pass.
constexpr uint32_t HEAD = 0x03C77C, POSE_1CF = 0x03C826, HOLD = 0x03C83C;

// The holder stands at 0x0100 with the fraction 0xC000 and the fighter at 0x0020 with 0x8000.
// Different fractions show whether a placing copies the whole long or just its upper word.
struct Hold {
    GameMachine m;
    Services s;
    Hold() {
        stand_in_services(m, s);
        place_fighter(m);
        m.write32(HOLDER + POS_X, 0x0100C000);
        m.write32(FIGHTER + POS_X, 0x00208000);
    }
};

// A zero facing puts the fighter 40 to the left of the holder, at 0x00D8, and a non-zero one 40 to
// the right, at 0x0128. The value 0x01 goes right as well, so the side depends on the whole byte
// and not on bit 7.
TEST(CountedHitHold13b, PlacedBesideTheHolderByTheFacingTowardIt) {
    struct Case {
        uint8_t facing_to_related;
        uint16_t pos;
    };
    for (const Case& c : {Case{0x00, 0x0100 - 40}, Case{0x80, 0x0100 + 40}, Case{0x01, 0x0100 + 40}}) {
        SCOPED_TRACE(int(c.facing_to_related));
        Hold h;
        h.m.write8(FIGHTER + FACING, 0x80 ^ c.facing_to_related);  // overwritten before the test
        h.m.write8(FIGHTER + FACING_TO_RELATED, c.facing_to_related);
        // Both counters start at 9 so that the zeros below prove the head clears them. A count
        // left over from an earlier hold would carry on into this one.
        h.m.write8(FIGHTER + HIT_COUNT, 9);
        h.m.write8(FIGHTER + MOVE_STEP, 9);
        ASSERT_TRUE(h.m.call(HEAD));
        EXPECT_EQ(h.m.read16(FIGHTER + POS_X), c.pos);
        EXPECT_EQ(h.m.read16(FIGHTER + POS_X + 2), 0x8000);  // the fraction stays
        EXPECT_EQ(h.m.read8(FIGHTER + FACING), c.facing_to_related);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), c.facing_to_related);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x013B, 0x40}}));
        EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(h.m.read8(FIGHTER + STATE_TIMER), 11);
        EXPECT_EQ(h.m.read8(FIGHTER + MOVE_STEP), 0);
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), 0);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), ACTOR_REACT_STATE_HANDLER);
        EXPECT_EQ(h.m.read32(FIGHTER + PENDING), POSE_1CF);
        EXPECT_EQ(h.s.recorded_calls(), (std::vector<RecordedCall>{{RESET_ACTOR_LINKS, 0x03C78E},
                                                        {MOVE_PLAYER_EVENT_BYTE, 0x03C794},
                                                        {SET_ACTION, 0x03C7E4},
                                                        {SET_TASK_HANDLER, 0x03C802},
                                                        {TARGET_PLAYER_ENTRY, 0x03C808},
                                                        {TYPE_SOUND_WORD, 0x03C812},
                                                        {RANDOM_REACTION_SOUND, 0x03C818},
                                                        {UPDATE, 0x03C81E},
                                                        {HIT_LIST, 0x03C824}}));
    }
}

// Both tests come before the placing, so the fighter keeps its position of 0x0020 on either way
// out. A link state of 0x80 counts as linked just as 1 would.
TEST(CountedHitHold13b, LinkedHolderOrAirborneFighter) {
    Hold linked;
    linked.m.write8(HOLDER + LINK_STATE, 0x80);
    ASSERT_TRUE(linked.m.call(HEAD));
    EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    // A3 still points at the holder when the take-over is entered.
    EXPECT_EQ(linked.m.a(3), HOLDER);
    EXPECT_EQ(linked.m.read16(FIGHTER + POS_X), 0x0020);

    for (uint32_t height : {0xFFFF0000u, 0x00000001u}) {  // the whole long counts, its fraction too
        SCOPED_TRACE(height);
        Hold air;
        air.m.write32(FIGHTER + HEIGHT, height);
        ASSERT_TRUE(air.m.call(HEAD));
        EXPECT_EQ(air.s.actions(), (std::vector<Action>{{0x014F, 0x40}}));
        EXPECT_EQ(air.m.read8(FIGHTER + STATE_TIMER), 13);
        // The airborne way has a continuation of its own, so the fighter does not resume in the
        // $01CF pose.
        EXPECT_EQ(air.m.read32(FIGHTER + PENDING), 0x03C4C6u);
        EXPECT_EQ(air.m.read16(FIGHTER + POS_X), 0x0020);  // not placed
        EXPECT_EQ(air.m.read8(FIGHTER + FACING_HOLD), 0x80);
    }
}

// Bit 3 of the holder's flag byte reports a hit and bit 4 asks for the release. A hit is counted
// and its bit cleared, so the next pass does not count it again.
TEST(CountedHitHold13b, HoldHandlerWatchesTheHoldersBits) {
    struct Case {
        uint32_t entry;
        uint8_t holder_flags, flags_after;
        uint8_t hits, hits_after;
        std::vector<uint16_t> sounds;
        std::vector<Action> actions;
    };
    // The value 0xE7 has both watched bits clear and changes nothing. With 0xEF the hit is taken,
    // leaving 0xE7, and the count goes from 255 to 0 because it is a byte. With 0x18 the release
    // wins: the count stays at 3 and bit 3 is left set.
    const Case cases[] = {
        {HOLD, 0x00, 0x00, 3, 3, {}, {}},
        {HOLD, 0xE7, 0xE7, 3, 3, {}, {}},
        {HOLD, 0x08, 0x00, 3, 4, {0x1A6C}, {}},
        {HOLD, 0xFF ^ 0x10, 0xFF ^ 0x18, 255, 0, {0x1A6C}, {}},
        {HOLD, 0x10, 0x10, 3, 3, {0x1AB8}, {{0x01F8, 0x40}}},
        {HOLD, 0x18, 0x18, 3, 3, {0x1AB8}, {{0x01F8, 0x40}}},
        {POSE_1CF, 0x08, 0x00, 0, 1, {0x1A6C}, {{0x01CF, 0x40}}},
        {POSE_1CF, 0x00, 0x00, 0, 0, {}, {{0x01CF, 0x40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << int(c.holder_flags));
        Hold h;
        h.m.write8(HOLDER + HOLDER_FLAGS, c.holder_flags);
        h.m.write8(FIGHTER + HIT_COUNT, c.hits);
        h.m.write32(FIGHTER + HANDLER, c.entry);
        pass(h.m);
        EXPECT_EQ(h.m.read8(HOLDER + HOLDER_FLAGS), c.flags_after);
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), c.hits_after);
        EXPECT_EQ(h.s.sounds(), c.sounds);
        EXPECT_EQ(h.s.actions(), c.actions);
        const bool hit = c.sounds == std::vector<uint16_t>{0x1A6C};
        // A counted hit creates exactly one effect task, with the fighter as its parent; quiet and
        // release passes create none.
        const std::vector<CreatedTask> tasks =
            hit ? std::vector<CreatedTask>{{MARK_EFFECT_START, 0x6000, FIGHTER, 0x1A6C}} : std::vector<CreatedTask>{};
        EXPECT_EQ(h.s.tasks(), tasks);
        // A pass without a release ends with HOLD installed, also when it began in POSE_1CF. The
        // release instead leaves a reaction code and a continuation of its own.
        if (c.actions.empty() || c.actions.back().number == 0x01CF) {
            EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), HOLD);
            EXPECT_EQ(h.s.count(UPDATE), 1);
        } else {
            EXPECT_EQ(h.m.read8(FIGHTER + REACTION_CODE), 63);  // the release of the held reactions
            EXPECT_EQ(h.m.read32(FIGHTER + PENDING), 0x03C72Au);
        }
    }
}

}  // namespace
