// The hit-mark spawners, the choice of the mark's action and the mark's first handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// These are addresses in the program under test. ORDINARY_ACTIONS holds seven words, and CHOOSE_B
// starts straight after them: 0x069168 + 2 * 7 = 0x069176, so an eighth table index lands on code.
constexpr uint32_t BY_REACTION = 0x068F86, FIXED = 0x06901C, FIXED_TAIL = 0x069020, SPAWN = 0x069046;
constexpr uint32_t CHILD_TASK = 0x0690EA, CHOOSE = 0x069126, CHOOSE_B = 0x069176, MARK_START = 0x069B62;
constexpr uint32_t MARK_SHOW = 0x069BBA, ORDINARY_ACTIONS = 0x069168, MARKS_BY_STATE = 0x0690BE;
constexpr uint16_t MARK_TYPE = 14;

// One free block by default, so the first mark spawned sits at FIRST_FREE. The actor gets its
// related and linked objects because the spawners reach the gate flags and the target through
// them.
struct Marks : EffectRun {
    explicit Marks(std::initializer_list<uint32_t> blocks = {FIRST_FREE}) : EffectRun(blocks) {
        m.write32(ACTOR + RELATED_OBJECT, RELATED);
        m.write32(ACTOR + LINKED_OBJECT, TARGET);
        m.write16(ACTOR + POS_Y, 0x0345);
        // The patch stops at index 6. One word more would overwrite the first instruction of
        // CHOOSE_B, which the same runs call.
        for (uint16_t i = 0; i < 7; ++i) patch_word(ORDINARY_ACTIONS + 2 * i, static_cast<uint16_t>(0x0B00 + i));
    }
    uint16_t mark_action() const { return m.read16(FIRST_FREE + ACTION); }
};

TEST(HitMarkActions, ReactionCodeAndClassBitsChooseTheAction) {
    struct Case {
        uint8_t reaction_code, state_class;
        uint16_t action, action_b;
    };
    // A reaction code of 62 or more decides alone. Below that, CHOOSE takes 0x0107 when class bit
    // 5 is set and bit 3 clear, and otherwise indexes the table with the low three bits: 0x28 and
    // 0x18 both give index 0, 0x06 gives 0x0B06. CHOOSE_B gives 239 for the rows with bit 0 set
    // and 238 for the others.
    const Case cases[] = {
        {61, 0x01, 0x0B01, 239}, {62, 0x01, 0x010D, 240}, {255, 0x20, 0x010D, 240},  // unsigned
        {0, 0x20, 0x0107, 238},  {0, 0x27, 0x0107, 239},  {0, 0x28, 0x0B00, 238},
        {0, 0x06, 0x0B06, 238},  {0, 0x18, 0x0B00, 238},
        {0, 0x07, 0xC34C, 239},  // index 7 reads choose_hit_mark_action_b's first word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.reaction_code) << " " << int(c.state_class));
        for (bool b : {false, true}) {
            Marks r;
            r.m.write8(ACTOR + REACTION_CODE, c.reaction_code);
            r.m.write8(ACTOR + STATE_CLASS, c.state_class);
            // The mark's block is passed in A1, and it must come back there unchanged, with the
            // actor still in A4.
            r.m.a(1) = FIRST_FREE;
            ASSERT_TRUE(r.m.call(b ? CHOOSE_B : CHOOSE));
            EXPECT_EQ(r.mark_action(), b ? c.action_b : c.action) << b;
            EXPECT_EQ(r.m.a(1), FIRST_FREE);
            EXPECT_EQ(r.m.a(4), ACTOR);
        }
    }
}

TEST(HitMarks, SpawnHitMarkChoosesByWhetherTheTargetIsAFighter) {
    struct Case {
        uint8_t target_index, state_byte, related_flags;
        bool made;
        uint16_t action;
    };
    // Target indexes 0 and $FF take the fighter path, whose 239 is what CHOOSE_B gives for class
    // 0x01 and reaction code 0. Other targets depend on the state table: a byte of 1 gives action
    // 240, a byte of 0 gives no mark. Bit 5 of the related object's flags stops even a fighter's
    // mark.
    const Case cases[] = {
        {0, 0, 0, true, 239},     {0xFF, 0, 0, true, 239},  // a fighter, negative included
        {2, 1, 0, true, 240},     {3, 0, 0, false, 0},      // the state table's byte decides
        {0, 0, 0x20, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.target_index) << " " << int(c.state_byte));
        Marks r;
        r.m.write8(ACTOR + STATE_CLASS, 0x01);
        r.m.write8(TARGET + PLAYER_INDEX, c.target_index);
        r.m.write16(TARGET + STATE_INDEX, 3);
        // The target's state index is 3, so the byte at offset 3 is the one the spawner must read.
        r.patch_byte(MARKS_BY_STATE + 3, c.state_byte);
        r.m.write8(RELATED + HOLD_FLAGS, c.related_flags);
        r.m.a(3) = 0x00ABCDEF;
        r.m.d(0) = 0xFFFF0000;  // the state table's index is D0.W: the caller's upper word stays out
        ASSERT_TRUE(r.m.call(SPAWN));
        EXPECT_EQ(r.created(), c.made ? std::vector<uint32_t>{MARK_START} : std::vector<uint32_t>{});
        EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);
        if (c.made) {
            EXPECT_EQ(r.m.read16(FIRST_FREE + TYPE), MARK_TYPE);
            EXPECT_EQ(r.mark_action(), c.action);
            EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), 0x0345);
        }
    }
}

TEST(HitMarks, ActorChildTaskLoadsTheTargetAfterCreatingTheMark) {
    Marks r;
    // An index of 5 is no fighter, so SPAWN would consult the state table here. This entry makes
    // the mark regardless, with the fixed action 231.
    r.m.write8(TARGET + PLAYER_INDEX, 5);  // not tested
    r.m.a(3) = 0x00ABCDEF;
    ASSERT_TRUE(r.m.call(CHILD_TASK));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{MARK_START});
    EXPECT_EQ(r.mark_action(), 231);
    EXPECT_EQ(r.m.read16(FIRST_FREE + TYPE), MARK_TYPE);
    EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), 0x0345);
    EXPECT_EQ(r.m.a(3), 0x00ABCDEFu);

    Marks gated;
    gated.m.write8(RELATED + HOLD_FLAGS, 0x20);
    ASSERT_TRUE(gated.m.call(CHILD_TASK));
    EXPECT_TRUE(gated.created().empty());
}

TEST(HitMarks, ReactionAndFixedSpawnersUseTheCallersTarget) {
    struct Case {
        uint32_t entry, handler;
        uint16_t action;
    };
    // FIXED_TAIL takes the new task's handler from A6, so the arbitrary 0x055550 must turn up as
    // the created handler. The other two entries get the same A6 and still create MARK_START.
    const Case cases[] = {{BY_REACTION, MARK_START, 0x010D}, {FIXED, MARK_START, 0x010D}, {FIXED_TAIL, 0x055550, 0x010D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry);
        Marks r;
        // 70 is above the threshold of 62, so choosing by reaction arrives at 0x010D as well.
        r.m.write8(ACTOR + REACTION_CODE, 70);
        r.m.a(3) = TARGET;
        r.m.a(6) = 0x055550;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.created(), std::vector<uint32_t>{c.handler});
        EXPECT_EQ(r.m.read16(FIRST_FREE + TYPE), MARK_TYPE);
        EXPECT_EQ(r.mark_action(), c.action);
        EXPECT_EQ(r.m.read16(FIRST_FREE + SPAWN_Y), 0x0345);
        EXPECT_EQ(r.m.a(3), TARGET);
    }
    // With no free block the call must still return normally, and the type word must not be
    // written where the block would have been.
    Marks none({});
    none.m.a(3) = TARGET;
    ASSERT_TRUE(none.m.call(BY_REACTION));
    EXPECT_EQ(none.m.read16(FIRST_FREE + TYPE), 0);
}

TEST(HitMarkStart, StandsStillAtTheSpawnPositionWithTheSpawnersAction) {
    EffectRun r;
    r.set_parent(FIRST_FREE, ACTOR);
    r.m.write8(ACTOR + FACING, 0x80);
    r.m.write16(FIRST_FREE + SPAWN_X, 0x0101);
    r.m.write16(FIRST_FREE + SPAWN_Y, 0x0202);
    r.m.write16(FIRST_FREE + SPAWN_HEIGHT, 0x0303);
    r.m.write16(FIRST_FREE + ACTION, 0x010D);
    // Non-zero filler, so that the zeros expected below can come only from the handler's own
    // clearing.
    for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED}) r.m.write32(FIRST_FREE + field, 0x11111111);
    r.pass(MARK_START, FIRST_FREE);
    EXPECT_EQ(r.tag(FIRST_FREE), "Hit mark");
    EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{0x069BDA});
    EXPECT_EQ(r.m.read8(FIRST_FREE + FACING), 0x80);
    EXPECT_EQ(r.m.read16(FIRST_FREE + POS_X), 0x0101);
    EXPECT_EQ(r.m.read16(FIRST_FREE + POS_Y), 0x0202);
    EXPECT_EQ(r.m.read16(FIRST_FREE + HEIGHT), 0x0303);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x010D});
    for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT, AUX_VEL_X, AUX_ACCEL_X, VSPEED}) EXPECT_EQ(r.m.read32(FIRST_FREE + field), 0u) << field;
    // Initialising, setting the action, updating and displaying happen in one pass, so the mark is
    // on the display list in the same pass that sets it up.
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(r.m.read32(FIRST_FREE + HANDLER), DISPLAY_TAIL);

    // Entering at MARK_SHOW separates the two halves of the handler. VSPEED is cleared from this
    // point on, while VEL_X keeps its filler and so must be cleared earlier. No initialisation or
    // action change happens here.
    EffectRun shown;
    shown.m.write32(FIRST_FREE + VEL_X, 0x11111111);
    shown.m.write32(FIRST_FREE + VSPEED, 0x11111111);
    shown.pass(MARK_SHOW, FIRST_FREE);
    EXPECT_EQ(shown.m.read32(FIRST_FREE + VEL_X), 0x11111111u);
    EXPECT_EQ(shown.m.read32(FIRST_FREE + VSPEED), 0u);
    EXPECT_EQ(shown.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

}  // namespace
