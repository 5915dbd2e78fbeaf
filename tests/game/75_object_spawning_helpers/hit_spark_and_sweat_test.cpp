// The hit sweat and blood of a landed blow, the sweat drop, and their first handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t SPAWN_HIT_SPARK = 0x068E4C, SPAWN_SWEAT = 0x068EC4;
constexpr uint32_t HITSWEAT_START = 0x069A98, BLOOD_START = 0x069A1E, SWEAT_START = 0x069AF0;
constexpr uint32_t SWEAT_RESUME = 0x069B20, BLOOD_ACTIONS = 0x069A82, SETTING_BYTE = 0x10E055;

// The defaults pass each of the spawners' gates: class bit 0 is set, and the target index and the
// related flags are left alone. A test then changes just the field it is about. Two free blocks
// are enough for the sweat and the blood.
struct Blow : EffectRun {
    explicit Blow(std::initializer_list<uint32_t> blocks = {FIRST_FREE, SECOND_FREE}) : EffectRun(blocks) {
        m.write8(ACTOR + STATE_CLASS, 0x01);
        m.write32(ACTOR + RELATED_OBJECT, RELATED);
        m.write32(ACTOR + LINKED_OBJECT, TARGET);
        m.write16(ACTOR + POS_Y, 0x0345);
        // A marker value in A3; the spawners must hand the caller's A3 back unchanged.
        m.a(3) = 0x00ABCDEF;
    }
};

TEST(HitSpark, CreatesHitSweatThenBloodOnlyThroughItsGates) {
    struct Case {
        uint8_t state_class, target_index, related_flags;
        std::vector<uint32_t> created;
    };
    const std::vector<uint32_t> both = {HITSWEAT_START, BLOOD_START};
    // Class bit 0 must be set and bits 3 and 5 clear: 0x07 passes, 0x09 and 0x21 do not. The
    // target index must be below 2 as a signed byte. For the related flags 0xDF sets every bit
    // except bit 5 and still passes, while 0x20 alone stops both effects, so bit 5 is the whole
    // gate.
    const Case cases[] = {
        {0x01, 0, 0x00, both},  {0x07, 1, 0xDF, both}, {0x01, 0xFF, 0x00, both},  // $FF is negative
        {0x01, 0x80, 0x00, both},  // $80 - 2 leaves the sign clear: only a signed compare says below 2
        {0x09, 0, 0x00, {}},    {0x21, 0, 0x00, {}},   {0x00, 0, 0x00, {}},       // class bits
        {0x01, 2, 0x00, {}},    {0x01, 3, 0x00, {}},   {0x01, 0, 0x20, {}},       // target, gate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.state_class) << " " << int(c.target_index) << " "
                                          << int(c.related_flags));
        Blow r;
        r.m.write8(ACTOR + STATE_CLASS, c.state_class);
        r.m.write8(TARGET + PLAYER_INDEX, c.target_index);
        r.m.write8(RELATED + HOLD_FLAGS, c.related_flags);
        ASSERT_TRUE(r.m.call(SPAWN_HIT_SPARK));
        EXPECT_EQ(r.created(), c.created);
        EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);
        for (uint16_t priority : r.priorities()) EXPECT_EQ(priority, 0x6000);
        for (uint32_t parent : r.parents()) EXPECT_EQ(parent, ACTOR);
        if (!c.created.empty()) {
            // Both blocks must receive the actor's Y, so placement is done for each new task and
            // not just for the first.
            EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), 0x0345);  // placed
            EXPECT_EQ(r.m.read16(SECOND_FREE + SPAWN_Y), 0x0345);
        }
    }
}

TEST(HitSpark, OneFreeBlockGivesTheHitSweatAlone) {
    Blow r({FIRST_FREE});
    ASSERT_TRUE(r.m.call(SPAWN_HIT_SPARK));
    // The log holds both requests, including the one that found no block. The hit sweat is asked
    // for first and so gets the only block; the blood fails without its placement being written to
    // SECOND_FREE.
    EXPECT_EQ(r.created(), (std::vector<uint32_t>{HITSWEAT_START, BLOOD_START}));
    EXPECT_EQ(r.m.read32(FIRST_FREE + HANDLER), HITSWEAT_START);
    EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), 0x0345);
    EXPECT_EQ(r.m.read16(SECOND_FREE + SPAWN_Y), 0);
}

TEST(SweatSpawner, CreatesTheSweatThroughTheSameGates) {
    struct Case {
        uint8_t target_index, related_flags;
        bool made;
    };
    // The target and related-flag rules match those of the hit spark, including $80 counting as
    // negative and therefore below 2.
    const Case cases[] = {{0, 0, true}, {1, 0, true}, {0x80, 0, true}, {2, 0, false}, {0, 0x20, false}};
    for (const Case& c : cases) {
        Blow r;
        // Class 0 would stop SPAWN_HIT_SPARK, so a sweat drop created here shows that this entry
        // skips that gate.
        r.m.write8(ACTOR + STATE_CLASS, 0);  // the class bits are not tested here
        r.m.write8(TARGET + PLAYER_INDEX, c.target_index);
        r.m.write8(RELATED + HOLD_FLAGS, c.related_flags);
        ASSERT_TRUE(r.m.call(SPAWN_SWEAT));
        EXPECT_EQ(r.created(), c.made ? std::vector<uint32_t>{SWEAT_START} : std::vector<uint32_t>{});
        EXPECT_EQ(r.priorities(), c.made ? std::vector<uint16_t>{0x6000} : std::vector<uint16_t>{});
        EXPECT_EQ(r.parents(), c.made ? std::vector<uint32_t>{ACTOR} : std::vector<uint32_t>{});
        EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), c.made ? 0x0345 : 0);
        EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);
    }
}

// A new effect block with its spawn words, its parent the actor facing $C3.
struct NewEffect : EffectRun {
    NewEffect() {
        set_parent(FIRST_FREE, ACTOR);
        m.write8(ACTOR + FACING, 0xC3);
        m.write16(FIRST_FREE + SPAWN_X, 0x0111);
        m.write16(FIRST_FREE + SPAWN_Y, 0x0222);
        m.write16(FIRST_FREE + SPAWN_HEIGHT, 0x0033);
        // A marker that differs from SPAWN_X. It shows whether a handler copies the horizontal
        // position: the start handlers replace it with 0x0111, the resume entry leaves it.
        m.write16(FIRST_FREE + POS_X, 0x7777);
    }
    // Shared by the three start handlers, and valid only after exactly one pass: the action list
    // must hold a single entry and the service calls must match one full setup in order. A second
    // pass would add calls and fail the comparison.
    void expect_placed_and_shown(uint16_t action) {
        EXPECT_EQ(m.read8(FIRST_FREE + FACING), 0xC3);
        EXPECT_EQ(m.read16(FIRST_FREE + POS_X), 0x0111);
        EXPECT_EQ(m.read16(FIRST_FREE + POS_Y), 0x0222);
        EXPECT_EQ(m.read16(FIRST_FREE + HEIGHT), 0x0033);
        EXPECT_EQ(actions(), std::vector<uint16_t>{action});
        EXPECT_TRUE(services::every_action_flagged(s));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(m.read32(FIRST_FREE + HANDLER), DISPLAY_TAIL);
    }
};

TEST(EffectFirstHandlers, HitSweatTakesTheSpawnPositionAndParentsFacing) {
    NewEffect r;
    r.pass(HITSWEAT_START, FIRST_FREE);
    EXPECT_EQ(r.tag(FIRST_FREE), "HITSWEAT");
    EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x069A8A});
    r.expect_placed_and_shown(0x00C0);
}

TEST(EffectFirstHandlers, BloodPlaysTheActionOfTheSpawnersClassBitsAndCopiesTheSetting) {
    // Bits 1 and 2 of the parent's class select the word, as (bits & 6) >> 1: 0x01 gives 0, 0x03
    // gives 1, 0x05 gives 2 and 0xFF gives 3. The set bits above them in 0xFF must not push the
    // index past the table.
    for (uint8_t bits : {0x01, 0x03, 0x05, 0xFF}) {
        SCOPED_TRACE(int(bits));
        NewEffect r;
        // Four words fill the table exactly: 0x069A82 + 8 = 0x069A8A, the address that the hit
        // sweat passes to INIT_OBJECT. Patching more would change that data.
        for (uint16_t i = 0; i < 4; ++i) r.patch_word(BLOOD_ACTIONS + 2 * i, static_cast<uint16_t>(0x0A00 + i));
        r.m.write8(ACTOR + STATE_CLASS, bits);
        r.m.write8(SETTING_BYTE, 0x5A);
        // A value other than the setting's 0x5A, so the check below sees a real copy.
        r.m.write8(FIRST_FREE + SIDE_FLAG, 0x11);
        r.pass(BLOOD_START, FIRST_FREE);
        EXPECT_EQ(r.tag(FIRST_FREE), " Blood  ");
        EXPECT_EQ(r.m.read8(FIRST_FREE + SIDE_FLAG), 0x5A);
        r.expect_placed_and_shown(static_cast<uint16_t>(0x0A00 + ((bits & 6) >> 1)));
    }
}

TEST(EffectFirstHandlers, SweatGoesOnDisplayListZeroWithoutItsDepth) {
    NewEffect r;
    // Bit 0 is set beforehand to show that the handler adds bit 5 without replacing the byte: 0x01
    // becomes 0x21.
    r.m.write8(FIRST_FREE + DISPLAY_FLAGS, 0x01);
    r.pass(SWEAT_START, FIRST_FREE);
    EXPECT_EQ(r.tag(FIRST_FREE), " Sweat  ");
    EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x069B52});
    EXPECT_EQ(r.m.read16(FIRST_FREE + DISPLAY_ATTR), 1);
    EXPECT_EQ(r.m.read8(FIRST_FREE + DISPLAY_FLAGS), 0x21);
    r.expect_placed_and_shown(0x00E3);
}

TEST(EffectFirstHandlers, SweatResumeCopiesOnlyTheDepthAndHeight) {
    NewEffect r;
    // Starting at SWEAT_RESUME skips the copy of the horizontal position, so POS_X keeps its
    // marker, yet the action 0x00E3 is still set.
    r.pass(SWEAT_RESUME, FIRST_FREE);
    EXPECT_EQ(r.m.read16(FIRST_FREE + POS_X), 0x7777);
    EXPECT_EQ(r.m.read16(FIRST_FREE + POS_Y), 0x0222);
    EXPECT_EQ(r.m.read16(FIRST_FREE + HEIGHT), 0x0033);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x00E3});
}

}  // namespace
