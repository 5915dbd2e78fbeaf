// Counted-hit holds with pose tables: the $03C8A4 and $03C9C2 openings (placing, first pose,
// hit count 1), and the $03C944 handler: release first, then on a hit frame the voice by the
// count, the pose of the count before it advances, the mark effect task and bit 3 cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// Enters two hold openings and one per-pass handler by address, then compares the fighter's task
// block and the recorded service calls with what each should leave. Each case builds a fresh Hold,
// seeds fields that the routine must replace or keep, and runs either one call or one pass of the
// installed handler. HIT_COUNT links the two halves: the openings set it to 1, and the handler
// uses it as the pose index before advancing it.
constexpr uint32_t HOLD_1F8 = 0x03C8A4, HANDLER_1F8 = 0x03C944, HOLD_1E2 = 0x03C9C2;
constexpr uint32_t POSES_1F8 = 0x03C9B8, POSES_1E2 = 0x03CADA, VOICES = 0x03CC2C, VOICE_FOR_HIT_COUNT = 0x03CC54;

// The voice stub captures this, so a Hold has to stay at the address where it was built. A copied
// or moved one would leave the stub writing into the old object's vectors.
struct Hold {
    GameMachine m;
    Services s;
    std::vector<uint32_t> voice_tables;
    std::vector<uint8_t> voice_counts;
    Hold() {
        stand_in_services(m, s);
        // The count is read inside the stub because the handler advances it later in the same
        // pass. A read after the pass would show 2 where the voice was chosen with 1.
        s.stand_in(VOICE_FOR_HIT_COUNT, [this](services::ServiceContext& g) {
            voice_tables.push_back(g.a(0));
            voice_counts.push_back(g.read8(g.a(4) + HIT_COUNT));
        });
        // Distinct words make the pose alone tell which entry was read: count 1 gives 0x0302, and
        // count 4, the highest in the handler cases, gives the last patched word, 0x0305.
        m.patch_rom(POSES_1F8, {0x0301, 0x0302, 0x0303, 0x0304, 0x0305});
        m.patch_rom(POSES_1E2, {0x0401, 0x0402, 0x0403});
        place_fighter(m);
        // The fractions differ, 0xC000 against 0x8000, so a placement that copied the holder's
        // whole long instead of its upper word would show in the fighter's low word.
        m.write32(HOLDER + POS_X, 0x0100C000);
        m.write32(FIGHTER + POS_X, 0x00208000);
    }
};

TEST(CountedHitHoldsWithPoseTables, OpeningsPlaceTheFighterAndShowTheFirstPose) {
    struct Case {
        uint32_t head;
        uint32_t height;
        uint8_t facing_to_related;
        uint16_t pose, pos;
        uint8_t move_step;
        uint32_t handler, pending;
    };
    // Facing 0 places the fighter at 0x0100 - 40 = 0x00D8, while 0x40 and 0x80 both place it at
    // 0x0100 + 40 = 0x0128.
    const Case cases[] = {
        {HOLD_1F8, 0, 0x00, 0x0301, 0x0100 - 40, 1, ACTOR_REACT_STATE_HANDLER, HANDLER_1F8},
        {HOLD_1F8, 0, 0x80, 0x0301, 0x0100 + 40, 1, ACTOR_REACT_STATE_HANDLER, HANDLER_1F8},
        {HOLD_1E2, 0, 0x00, 0x0401, 0x0100 - 40, 2, 0x03CA4E, 0},
        {HOLD_1E2, 0x00010000, 0x40, 0x0401, 0x0100 + 40, 2, 0x03CA4E, 0},  // also in the air
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.head << " " << int(c.facing_to_related));
        Hold h;
        h.m.write32(FIGHTER + HEIGHT, c.height);
        h.m.write8(FIGHTER + FACING_TO_RELATED, c.facing_to_related);
        h.m.write8(FIGHTER + FACING, 0x11);
        // A leftover count of 7 makes the later 1 proof of a reset; an opening that merely
        // incremented it would leave 8.
        h.m.write8(FIGHTER + HIT_COUNT, 7);
        ASSERT_TRUE(h.m.call(c.head));
        EXPECT_EQ(h.m.read8(FIGHTER + FACING), c.facing_to_related);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), c.facing_to_related);
        EXPECT_EQ(h.m.read16(FIGHTER + POS_X), c.pos);
        EXPECT_EQ(h.m.read16(FIGHTER + POS_X + 2), 0x8000);
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{c.pose, 0x40}}));
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), 1);
        EXPECT_EQ(h.m.read8(FIGHTER + MOVE_STEP), c.move_step);
        EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), c.handler);
        EXPECT_EQ(h.m.read32(FIGHTER + PENDING), c.pending);
        EXPECT_EQ(h.s.count(TYPE_SOUND_WORD), 1);
        EXPECT_EQ(h.s.count(RANDOM_REACTION_SOUND), 1);
        // Both openings end in the same service, so the return point is what shows which routine's
        // own call was reached.
        EXPECT_EQ(h.s.recorded_calls().back(), (RecordedCall{HIT_LIST, c.head == HOLD_1F8 ? 0x03C942u : 0x03CA4Cu}));
    }
}

TEST(CountedHitHoldsWithPoseTables, LinkedHolderAndTheAirborneFighterOfThe1f8Hold) {
    for (uint32_t head : {HOLD_1F8, HOLD_1E2}) {
        Hold linked;
        // A linked holder ends either opening at once: the take-over is the sole service called,
        // with no pose and no sound.
        linked.m.write8(HOLDER + LINK_STATE, 1);
        ASSERT_TRUE(linked.m.call(head));
        EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    }
    Hold air;
    // Off the ground, the $01F8 opening starts action 0x014F instead of its table pose and leaves
    // X at 0x0020, whereas the $01E2 opening is still placed beside the holder.
    air.m.write32(FIGHTER + HEIGHT, 0x80000000);
    ASSERT_TRUE(air.m.call(HOLD_1F8));
    EXPECT_EQ(air.s.actions(), (std::vector<Action>{{0x014F, 0x40}}));
    EXPECT_EQ(air.m.read16(FIGHTER + POS_X), 0x0020);
}

TEST(CountedHitHoldsWithPoseTables, HandlerReleasesOrTakesTheHit) {
    struct Case {
        uint8_t holder_flags, flags_after;
        uint8_t hits, hits_after;
        bool release;
    };
    // 0x18 sets both bits and shows the priority: release wins, the count stays 2 and bit 3 is
    // left set. 0xEF has every bit except 4, so the hit is taken and 0xE7 proves that bit 3 alone
    // is cleared.
    for (const Case& c : {Case{0x00, 0x00, 1, 1, false}, Case{0x08, 0x00, 1, 2, false}, Case{0x08, 0x00, 3, 4, false},
                          Case{0x10, 0x10, 1, 1, true}, Case{0x18, 0x18, 2, 2, true}, Case{0xEF, 0xE7, 4, 5, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.holder_flags) << " " << int(c.hits));
        Hold h;
        h.m.write8(HOLDER + HOLDER_FLAGS, c.holder_flags);
        h.m.write8(FIGHTER + HIT_COUNT, c.hits);
        h.m.write32(FIGHTER + HANDLER, HANDLER_1F8);
        pass(h.m);
        EXPECT_EQ(h.m.read8(HOLDER + HOLDER_FLAGS), c.flags_after);
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), c.hits_after);
        if (c.release) {
            EXPECT_EQ(h.s.sounds(), std::vector<uint16_t>{0x1AB8});
            EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x01F8, 0x40}}));
            EXPECT_EQ(h.m.read8(FIGHTER + REACTION_CODE), 63);
        } else if (c.hits_after != c.hits) {
            EXPECT_EQ(h.voice_tables, std::vector<uint32_t>{VOICES});
            EXPECT_EQ(h.voice_counts, std::vector<uint8_t>{c.hits});
            // The pose of the count before it advances.
            EXPECT_EQ(h.s.actions(), (std::vector<Action>{{static_cast<uint16_t>(0x0301 + c.hits), 0x40}}));
            EXPECT_EQ(h.s.tasks().size(), 1u);
            EXPECT_EQ(h.s.tasks()[0].handler, MARK_EFFECT_START);
            EXPECT_EQ(h.s.tasks()[0].priority, 0x6000);
            EXPECT_EQ(h.s.tasks()[0].parent, FIGHTER);
            EXPECT_EQ(h.s.targets(), (std::vector<uint32_t>{VOICE_FOR_HIT_COUNT, SET_ACTION, CREATE_TASK, UPDATE, HIT_LIST}));
        } else {
            EXPECT_EQ(h.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
        }
    }
}

TEST(CountedHitHoldsWithPoseTables, HitCountWrapsAt256) {
    Hold h;
    h.m.write8(HOLDER + HOLDER_FLAGS, 0x08);
    // 255 must index as an unsigned byte: entry 255 of a word table lies 510 bytes in. That is
    // past the patched words, so the expected pose is read from ROM.
    h.m.write8(FIGHTER + HIT_COUNT, 255);
    h.m.write32(FIGHTER + HANDLER, HANDLER_1F8);
    pass(h.m);
    EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), 0);
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{h.m.read16(POSES_1F8 + 510), 0x40}}));
}

TEST(CountedHitHoldsWithPoseTables, InnerEntryUsesA3AsFound) {
    Hold h;
    constexpr uint32_t OTHER = 0x100800;
    h.m.write32(OTHER + POS_X, 0x02000000);
    // This entry lies past the point where A3 is loaded, so the caller's A3 decides the placement:
    // 0x0200 - 40 = 0x01D8 comes from OTHER, not from HOLDER.
    h.m.a(3) = OTHER;
    h.m.write8(FIGHTER + FACING, 0);
    ASSERT_TRUE(h.m.call(0x03CA00));
    EXPECT_EQ(h.m.read16(FIGHTER + POS_X), 0x0200 - 40);
    EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x0401, 0x40}}));
    EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), 0x03CA4Eu);
}

}  // namespace
