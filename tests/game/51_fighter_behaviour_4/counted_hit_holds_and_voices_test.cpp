// Counted-hit holds and the voice pick: the selector by the hit count (0 none, 1 the first
// voices, 2 and up the second) with the random index added as a whole long; the 1e2 and 1c4
// hold handlers' hits (pose by the count after or before the hit) and releases; the 1c4 opening.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

// The two voice tables lie 0x20 bytes apart, which gives the first one sixteen words, as many as
// the random index can pick.
constexpr uint32_t VOICE = 0x03CC54, RANDOM_BYTE = 0x072E80, VOICES_1 = 0x03CC8C, VOICES_2 = 0x03CCAC;
constexpr uint32_t HANDLER_1E2 = 0x03CA4E, HOLD_1C4 = 0x03CAEC, HANDLER_1C4 = 0x03CB78;
// The pose tables hold one word per step of the hit count, the selector tables one byte per count.
constexpr uint32_t POSES_1E2 = 0x03CADA, POSES_1C4 = 0x03CC0E, SELECTORS_1E2 = 0x03CC34, SELECTORS_1C4 = 0x03CC44;

struct Hold {
    GameMachine m;
    Services s;
    uint32_t random = 0;
    Hold() {
        stand_in_services(m, s);
        // The lambda keeps a pointer to this Hold, so the object must stay where it was built; a
        // copy would still read the first one's random value.
        s.stand_in(RANDOM_BYTE, [this](services::ServiceContext& g) {
            g.d(0) = random;
        });
        std::vector<uint16_t> voices;
        // Each voice is 0x2000 plus its index, and the 32 words fill both tables. A sound of
        // 0x2001 is thus entry 1 of the first table, and 0x2011 is entry 1 of the second.
        for (uint16_t i = 0; i < 32; ++i) voices.push_back(static_cast<uint16_t>(0x2000 + i));
        m.patch_rom(VOICES_1, voices);
        m.patch_rom(POSES_1E2, {0x0401, 0x0402, 0x0403, 0x0404});
        m.patch_rom(POSES_1C4, {0x0501, 0x0502, 0x0503, 0x0504});
        // Selectors: none for count 0, the first voices for count 1, the second from 2 on.
        m.patch_rom(SELECTORS_1E2, {0x0001, 0x0203, 0xFF00});
        // Read as bytes these are 0, 1, 2 and 2, for counts 0 to 3.
        m.patch_rom(SELECTORS_1C4, {0x0001, 0x0202});
        place_fighter(m);
        m.write32(HOLDER + POS_X, 0x0100C000);
    }
};

// The routine adds the hit count to A0 to find the selector, then masks the random word to 0 to 15
// and doubles it. For 0x00F3 that gives 3 and an offset of 6. The upper word escapes the mask, so
// 0x00010003 gives the offset 0x10006. A selector of 0xFF picks the second table, as 2 does.
TEST(QueueVoiceForHitCount, SelectorPicksTheTableAndTheRandomWordTheEntry) {
    struct Case {
        uint8_t selector;
        uint32_t random;
        bool voiced;
        uint32_t word_at;
    };
    for (const Case& c : {Case{0, 0x00000005, false, 0}, Case{1, 0x000000F3, true, VOICES_1 + 6},
                          Case{2, 0x0000000F, true, VOICES_2 + 30}, Case{0xFF, 0x00000010, true, VOICES_2},
                          Case{1, 0x00010003, true, VOICES_1 + 0x10006}}) {
        SCOPED_TRACE(testing::Message() << int(c.selector) << " " << c.random);
        Hold h;
        h.random = c.random;
        constexpr uint32_t SELECTORS = 0x100900;
        h.m.write8(SELECTORS + 3, c.selector);
        h.m.write8(FIGHTER + HIT_COUNT, 3);
        h.m.a(0) = SELECTORS;
        ASSERT_TRUE(h.m.call(VOICE));
        // A0 is left on the selector byte that was read, three past the start for a count of 3.
        EXPECT_EQ(h.m.a(0), SELECTORS + 3);
        if (c.voiced) {
            // The expected word is read back from the ROM because the case with the offset 0x10006
            // lands far outside the two patched tables.
            EXPECT_EQ(h.s.sounds(), std::vector<uint16_t>{h.m.read16(c.word_at)});
            EXPECT_EQ(h.s.recorded_calls().back().return_address, 0x03CC8Au);
        } else {
            EXPECT_TRUE(h.s.sounds().empty());
            // The index is made before the selector is tested, so D0 holds it even when no voice
            // is queued: a random value of 5 leaves 10.
            EXPECT_EQ(h.m.d(0), (c.random & 0xFFFF0000) | (c.random & 15) * 2);
        }
    }
}

// The 1e2 handler poses by the count after the hit, so a count of 0 gives the second pose, 0x0402.
// The 1c4 handler poses by the count before it, so 0 gives 0x0501 and 2 gives 0x0503. Both choose
// the voice by the count before the hit, which leaves the hit at count 0 without one.
TEST(CountedHitHoldsAndVoices, HandlersTakeHitsWithThePoseOfTheirCount) {
    struct Case {
        uint32_t handler;
        uint8_t hits;
        uint16_t pose;
        uint16_t voice;  // 0: none
    };
    for (const Case& c : {Case{HANDLER_1E2, 0, 0x0402, 0}, Case{HANDLER_1E2, 1, 0x0403, 0x2001},
                          Case{HANDLER_1C4, 0, 0x0501, 0}, Case{HANDLER_1C4, 2, 0x0503, 0x2011}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int(c.hits));
        Hold h;
        h.m.patch_rom(VOICES_2, {0x2010, 0x2011, 0x2012});
        h.random = 1;
        h.m.write8(HOLDER + HOLDER_FLAGS, 0x08);
        h.m.write8(FIGHTER + HIT_COUNT, c.hits);
        h.m.write32(FIGHTER + HANDLER, c.handler);
        pass(h.m);
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), c.hits + 1);
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{c.pose, 0x40}}));
        // The hit sound comes first and is queued on each hit; the voice follows only when the
        // selector allows one.
        std::vector<uint16_t> sounds{0x1E38};
        if (c.voice) sounds.push_back(c.voice);
        EXPECT_EQ(h.s.sounds(), sounds);
        ASSERT_EQ(h.s.tasks().size(), 1u);
        EXPECT_EQ(h.s.tasks()[0].handler, MARK_EFFECT_START);
        EXPECT_EQ(h.s.tasks()[0].priority, 0x6000);
        EXPECT_EQ(h.s.tasks()[0].parent, FIGHTER);
        EXPECT_EQ(h.m.read8(HOLDER + HOLDER_FLAGS), 0);
        EXPECT_EQ(h.s.count(UPDATE), 1);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), c.handler);
    }
}

TEST(CountedHitHoldsAndVoices, QuietPassesAndReleases) {
    for (uint32_t handler : {HANDLER_1E2, HANDLER_1C4}) {
        Hold quiet;
        quiet.m.write32(FIGHTER + HANDLER, handler);
        // Bits 3 and 4 are the only ones clear in 0xE7, so the other six must have no effect on
        // the hold.
        quiet.m.write8(HOLDER + HOLDER_FLAGS, 0xE7);
        pass(quiet.m);
        EXPECT_EQ(quiet.s.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));

        Hold r;
        r.m.write32(FIGHTER + HANDLER, handler);
        // Hit and release are asked for together. The release is served first and the hit is not
        // taken, so its bit is still set afterwards.
        r.m.write8(HOLDER + HOLDER_FLAGS, 0x18);
        r.m.write8(FIGHTER + REACTION_CODE, 7);
        r.m.write8(FIGHTER + REACTION_ENTRY, 1);
        r.m.write16(FIGHTER + REACTION_MOVE, 1);
        r.m.write8(FIGHTER + SIDE_FLAGS, 0x44);
        r.m.write8(FIGHTER + MOVE_STEP, 0x01);
        pass(r.m);
        EXPECT_EQ(r.m.read8(HOLDER + HOLDER_FLAGS), 0x18);  // the hit bit stays
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_CODE), 8);
        EXPECT_EQ(r.m.read8(FIGHTER + REACTION_ENTRY), 0);
        EXPECT_EQ(r.m.read16(FIGHTER + REACTION_MOVE), 0);
        EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        // Both releases end with the same handler and the same continuation; the sound, the
        // action, the timer and the treatment of the side flags differ.
        EXPECT_EQ(r.m.read32(FIGHTER + HANDLER), 0x03C62Cu);
        EXPECT_EQ(r.m.read32(FIGHTER + PENDING), 0x03C5DCu);
        if (handler == HANDLER_1E2) {
            EXPECT_EQ(r.s.sounds(), std::vector<uint16_t>{0x1A13});
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01E2, 0x40}}));
            EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 11);
            EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), 0x44);
            EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 1);
        } else {
            EXPECT_EQ(r.s.sounds(), std::vector<uint16_t>{0x1ABB});
            EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x01C4, 0x40}}));
            EXPECT_EQ(r.m.read8(FIGHTER + STATE_TIMER), 10);
            // The 1c4 release moves SIDE_FLAGS into MOVE_STEP and clears it, so the 0x44 changes
            // place and the old 0x01 is lost. The 1e2 release leaves SIDE_FLAGS alone.
            EXPECT_EQ(r.m.read8(FIGHTER + MOVE_STEP), 0x44);
            EXPECT_EQ(r.m.read8(FIGHTER + SIDE_FLAGS), 0);
            EXPECT_EQ(r.m.read8(FIGHTER + LINK_STATE), 0);  // the release joins the tail after the link
        }
    }
}

// The opening counts as the first hit. The count is cleared, the pose is taken at index 0, which
// gives 0x0501, and the count then becomes 1. Without the clearing, the 7 would index past the
// four patched poses.
TEST(CountedHitHoldsAndVoices, Hold1c4Opening) {
    for (uint8_t facing : {0x00, 0x80}) {
        Hold h;
        h.m.write8(FIGHTER + FACING_TO_RELATED, facing);
        // The value 0x11 matches neither facing tried here, so the check below cannot pass on a
        // leftover.
        h.m.write8(FIGHTER + FACING, 0x11);
        h.m.write8(FIGHTER + HIT_COUNT, 7);  // cleared before the first pose
        ASSERT_TRUE(h.m.call(HOLD_1C4));
        EXPECT_EQ(h.m.read8(FIGHTER + FACING), facing);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_SAVED), facing);
        EXPECT_EQ(h.m.read8(FIGHTER + FACING_HOLD), 0x80);
        EXPECT_EQ(h.m.read16(FIGHTER + POS_X), facing ? 0x0100 + 40 : 0x0100 - 40);
        EXPECT_EQ(h.s.actions(), (std::vector<Action>{{0x0501, 0x40}}));
        EXPECT_EQ(h.m.read8(FIGHTER + HIT_COUNT), 1);
        EXPECT_EQ(h.m.read8(FIGHTER + MOVE_STEP), 3);
        EXPECT_EQ(h.m.read32(FIGHTER + ATTACK_FLAGS), 8u);
        EXPECT_EQ(h.m.read32(FIGHTER + HANDLER), HANDLER_1C4);
        EXPECT_EQ(h.s.targets(), (std::vector<uint32_t>{RESET_ACTOR_LINKS, MOVE_PLAYER_EVENT_BYTE, TARGET_PLAYER_ENTRY,
                                                        SET_ACTION, TYPE_SOUND_WORD, RANDOM_REACTION_SOUND, UPDATE,
                                                        HIT_LIST}));
    }
    Hold linked;
    linked.m.write8(HOLDER + LINK_STATE, 2);
    ASSERT_TRUE(linked.m.call(HOLD_1C4));
    EXPECT_EQ(linked.s.targets(), std::vector<uint32_t>{ACTOR_TAKE_OVER});
    // The inner entry at the BNE.W takes Z as it finds it.
    for (uint8_t z : {0, 1}) {
        Hold h;
        // The holder is not linked in this case, so the flag alone decides: set, it goes on with
        // the hold; clear, it takes the branch to the actor code.
        h.m.flag(FLAG_Z) = z;
        ASSERT_TRUE(h.m.call(0x03CAF4));
        EXPECT_EQ(h.s.recorded_calls().front().target, z ? RESET_ACTOR_LINKS : ACTOR_TAKE_OVER);
    }
}

TEST(CountedHitHoldsAndVoices, ReleaseOf1c4StopsAtTheBudget) {
    GameMachine m;
    place_fighter(m);
    // With a budget of 0 only the branch runs. It stops at the shared release with ATTACK_FLAGS
    // still 0, where a complete release would have stored 8.
    m.run_block(0x03CC0A, 0);
    EXPECT_EQ(m.pc(), 0x03C5A2u);
    EXPECT_EQ(m.read32(FIGHTER + ATTACK_FLAGS), 0u);
}

}  // namespace
