// The shadow-owning effects and the shadows: the shadow created with its end signal cleared,
// the end signal raised on landing or at the screen edge (and not on the falling effect's edge
// exit), the shadows' set-up and the follow handler that ends at once on the owner's signal.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;
using services::CREATE_TASK;

// Runs two shadow-owning effects and three shadows one handler call at a time, seeding the
// effect's and owner's memory, then comparing what is stored and which recorded service calls were
// made. The effects advance through the handler long in their own block, from construction through
// a frozen wait and animations to a fall or a walk. Owner and shadow share one state byte,
// END_SIGNAL in the owner's block: it has to be zero when the shadow is created, and any non-zero
// value ends the shadow. The three shadows differ in set-up but go on in the same follow handler.
constexpr uint32_t SHADOWED = 0x0418EE, SHADOWED_WAIT = 0x041976, SHADOWED_FIRST = 0x04199E,
                   SHADOWED_SECOND = 0x0419CC, SHADOWED_FALL = 0x041A34;
constexpr uint32_t WALK_OFF = 0x041D3E, WALK_OFF_WAIT = 0x041DEC, WALK_OFF_ANIMATION = 0x041E1E,
                   WALK_OFF_WALK = 0x041E6C;
// FOLLOW and SHADOW_RECORD are shared: the three set-ups end in the same handler, and the
// character and companion shadows start from the same record, so a change to either reaches more
// than one shadow.
constexpr uint32_t CHARACTER_SHADOW = 0x041A70, COMPANION_SHADOW = 0x041E98, RUN_SHADOW = 0x042288,
                   FOLLOW = 0x0422E8, SHADOW_RECORD = 0x041A96, RUN_SHADOW_RECORD = 0x042326;

// The scene is in its entrance phase, so the wait holds and the handler is still the wait state
// after the call. Both effects go through the same checks; the branch at the end covers what only
// one of them does.
TEST(ShadowOwningEffects, ConstructionCreatesTheShadowWithItsSignalCleared) {
    struct Case { uint32_t first; int16_t offset; uint32_t shadow, wait; std::vector<uint16_t> sounds; };
    for (const Case& k : std::vector<Case>{{SHADOWED, 32, CHARACTER_SHADOW, SHADOWED_WAIT, {0x1E72}},
                                          {WALK_OFF, 34, COMPANION_SHADOW, WALK_OFF_WAIT, {}}}) {
        // Facing 2 has bits 0 and 7 clear, so it mirrors the offset only if the whole byte is
        // tested for non-zero.
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x02}}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            ScriptedEffect e;
            e.fill_motion();
            e.m.write8(SCENE_PHASE, ENTRANCE_PHASE);
            e.place_owner(120, 60, 30, facing);
            e.m.write16(EFFECT + POS_Y, 77);
            // Starts as a raised signal, so that the clearing is visible. A leftover non-zero byte
            // would make the new shadow remove itself in its first call.
            e.m.write8(EFFECT + END_SIGNAL, 0xFF);
            e.m.write8(EFFECT + SIDE_BYTE, 0x33);
            e.s.stand_in(CREATE_TASK, nullptr, 16, true);
            // Marks ten bytes, two before the tag and its eight, so that both a short write and
            // one starting too early show up.
            for (uint32_t at = TAG - 2; at < TAG + 8; ++at) e.m.write8(EFFECT + at, 0xEE);
            ASSERT_TRUE(e.run(k.first));
            // The owner stands at 120: the first effect starts at 152 facing right and 88 facing
            // left, the walk-off effect at 154 and 86.
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), facing ? 120 - k.offset : 120 + k.offset);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 30);
            e.expect_motion_cleared();
            auto create = e.s.calls_to(CREATE_TASK).at(0);
            EXPECT_EQ(create.memory8(END_SIGNAL), 0);  // cleared before the shadow is made
            EXPECT_EQ(create.a(6), k.shadow);
            EXPECT_EQ(create.word(REG_D0 + 7), 0x6000);
            // The creating effect passes its own block in D6, which makes it the shadow's owner
            // and its END_SIGNAL the byte the shadow watches.
            EXPECT_EQ(create.d(6), EFFECT);
            EXPECT_EQ(e.sounds(), k.sounds);
            EXPECT_EQ(e.handler(), k.wait);
            EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);
            EXPECT_TRUE(services::every_action_flagged(e.s));
            if (k.first == WALK_OFF) {
                EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 77);  // the depth stays the record's
                EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
                EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), 0x041E8Au);
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xB5}));
                // The tag fills +24..+31 and nothing in front of it.
                EXPECT_EQ(e.m.read16(EFFECT + TAG - 2), 0xEEEE);
                for (uint32_t at = TAG; at < TAG + 8; ++at) EXPECT_NE(e.m.read8(EFFECT + at), 0xEE) << at;
            } else {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xA0}));
            }
        }
    }
}

// The fixture's default scene phase is not the entrance phase, so both waits end in their first
// call. Each starts again the action that construction had already set.
TEST(ShadowOwningEffects, FrozenWaitsAndAnimations) {
    // The walk-off effect plays its cue only when the frozen wait ends.
    ScriptedEffect w;
    w.m.write32(EFFECT + HANDLER, WALK_OFF_WAIT);
    ASSERT_TRUE(w.run(WALK_OFF_WAIT));
    EXPECT_EQ(w.sounds(), (std::vector<uint16_t>{0x1CB7}));
    EXPECT_EQ(w.actions(), (std::vector<uint16_t>{0xB5}));
    EXPECT_EQ(w.handler(), WALK_OFF_ANIMATION);
    EXPECT_TRUE(services::every_action_flagged(w.s));
    ScriptedEffect s;
    s.m.write32(EFFECT + HANDLER, SHADOWED_WAIT);
    ASSERT_TRUE(s.run(SHADOWED_WAIT));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0xA0}));
    EXPECT_EQ(s.handler(), SHADOWED_FIRST);
    EXPECT_TRUE(services::every_action_flagged(s.s));
    ScriptedEffect f;
    f.actions_start();
    f.m.write32(EFFECT + HANDLER, SHADOWED_FIRST);
    f.animation_ended(true);
    ASSERT_TRUE(f.run(SHADOWED_FIRST));
    EXPECT_EQ(f.actions(), (std::vector<uint16_t>{0xA1}));
    EXPECT_EQ(f.handler(), SHADOWED_SECOND);
    EXPECT_TRUE(services::every_action_flagged(f.s));

    // Marker and animation end are independent: a set marker plays its sound and is cleared, an
    // ended animation starts the next action. When both fall in one call, the marker's sound comes
    // first, as $1E73 before $1AB1.
    struct Case { uint32_t state; uint8_t marker; bool ended; std::vector<uint16_t> sounds, actions; uint32_t next; };
    for (const Case& k : std::vector<Case>{
             {SHADOWED_SECOND, 1, false, {0x1E73}, {}, SHADOWED_SECOND},
             {SHADOWED_SECOND, 1, true, {0x1E73, 0x1AB1}, {0xA2}, SHADOWED_FALL},
             {SHADOWED_SECOND, 0, true, {0x1AB1}, {0xA2}, SHADOWED_FALL},
             {WALK_OFF_ANIMATION, 1, false, {0x1A5C}, {}, WALK_OFF_ANIMATION},
             {WALK_OFF_ANIMATION, 0, true, {}, {0xB6}, WALK_OFF_WALK}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << int(k.marker) << k.ended);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, k.state);
        e.m.write8(EFFECT + ACTION_FLAGS, k.marker);
        e.m.write8(EFFECT + FACING, 0x80);
        e.animation_ended(k.ended);
        ASSERT_TRUE(e.run(k.state));
        EXPECT_EQ(e.m.read8(EFFECT + ACTION_FLAGS), 0);
        EXPECT_EQ(e.sounds(), k.sounds);
        EXPECT_EQ(e.actions(), k.actions);
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), k.next);
        // The fall already takes its first gravity step in the call that starts it: 0x5B000 -
        // 0x6800 = 0x54800. The x speed is 5.0 in 16.16 and is stored positive although the facing
        // is 0x80.
        if (k.next == SHADOWED_FALL) {
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0x6800u);
            EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x5B000u - 0x6800u);
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0x00050000u);
        }
        // The walk moves 1.5 per step, also stored positive, and has no gravity, so it can end
        // only at the screen edge.
        if (k.next == WALK_OFF_WALK) {
            EXPECT_EQ(e.m.read32(EFFECT + VEL_X), 0x00018000u);
            EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        }
    }
}

TEST(ShadowOwningEffects, EndSignalOnLandingOrWalkingOff) {
    struct Case { uint32_t state; int32_t pos_x; uint32_t vspeed, height; bool ends; uint8_t signal; };
    for (const Case& k : std::vector<Case>{
             {SHADOWED_FALL, 400 << 16, 0x10000, 0x100000, true, 0x00},  // edge exit: no signal
             {SHADOWED_FALL, 100 << 16, 0, 0, true, 0xFF},
             {SHADOWED_FALL, 100 << 16, 0xFFFF0000, 0x20000, false, 0x00},
             {WALK_OFF_WALK, 352 << 16, 0, 0, true, 0xFF},
             {WALK_OFF_WALK, (352 << 16) - 1, 0, 0, false, 0x00}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.pos_x << " " << k.vspeed);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, k.state);
        e.m.write32(EFFECT + POS_X, static_cast<uint32_t>(k.pos_x));
        e.m.write32(EFFECT + VSPEED, k.vspeed);
        e.m.write32(EFFECT + GRAVITY, 0x100);
        e.m.write32(EFFECT + HEIGHT, k.height);
        // A non-zero seed, so that the clearing on landing can be seen.
        e.m.write32(EFFECT + VEL_HEIGHT, 0x5555);
        ASSERT_TRUE(e.run(k.state));
        // Ending only stores REMOVE_TASK as the next handler: the effect is still updated and
        // displayed in this call, and the raised signal stays readable for the shadow.
        EXPECT_EQ(e.handler(), k.ends ? REMOVE_TASK : k.state);
        EXPECT_EQ(e.m.read8(EFFECT + END_SIGNAL), k.signal);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        // A fall row with a signal is a landing; the edge exit skips this check because it leaves
        // the motion alone or at least promises nothing about it.
        if (k.state == SHADOWED_FALL && k.signal) {
            // The last frame lies on the ground without vertical motion.
            for (uint32_t field : {VEL_HEIGHT, HEIGHT, VSPEED, GRAVITY}) EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        }
    }
}

// The first call runs both the set-up and one follow step, which is why the owner's x and action
// are already taken over when it returns.
TEST(ShadowObjects, SetUpCopiesTheOwnersFacingOnceAndFollows) {
    struct Case { uint32_t first; uint32_t record; uint8_t attr; };
    for (const Case& k : std::vector<Case>{{CHARACTER_SHADOW, SHADOW_RECORD, 0x0F},
                                          {COMPANION_SHADOW, SHADOW_RECORD, 0x10},
                                          {RUN_SHADOW, RUN_SHADOW_RECORD, 0x85}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.first);
        ScriptedEffect e;
        // The follow handler sets an action only when the owner's differs from the shadow's own.
        // The shadow's action word therefore has to be really stored, or the second call would set
        // $1A0 again.
        e.actions_start();
        e.fill_motion();
        e.place_owner(90, 40, 20, 0x80);
        e.m.write16(OWNER + ACTION, 0x1A0);
        e.m.write8(OWNER + END_SIGNAL, 0);
        // Differs from the owner's depth of 40, so a copied depth would show; the shadow keeps 66
        // through both calls.
        e.m.write16(EFFECT + POS_Y, 66);
        ASSERT_TRUE(e.run(k.first));
        EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), k.record);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.attr);
        for (uint32_t field : MOTION_LONGS) EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x80);
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 90);
        EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 66);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x1A0}));
        EXPECT_EQ(e.handler(), FOLLOW);
        // The low byte of the second long is the last of the tag's eight bytes, +31, and it is
        // zero.
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4) & 0xFF, 0u);
        // Later frames: only the x word and a changed action are followed.
        e.place_owner(95, 10, 50, 0x00);
        // Each run starts a fresh call record: the list of actions is empty here although the
        // set-up call recorded $1A0.
        ASSERT_TRUE(e.run(FOLLOW));
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 95);
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x80);
        EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 66);
        EXPECT_TRUE(e.actions().empty());
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        e.m.write16(OWNER + ACTION, 0x1A1);
        ASSERT_TRUE(e.run(FOLLOW));
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x1A1}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
    }
    // The companion shadows write the same tag; the character shadow's is its own.
    ScriptedEffect a, b;
    ASSERT_TRUE(a.run(COMPANION_SHADOW));
    ASSERT_TRUE(b.run(RUN_SHADOW));
    EXPECT_EQ(a.m.read32(EFFECT + TAG), b.m.read32(EFFECT + TAG));
    EXPECT_EQ(a.m.read32(EFFECT + TAG + 4), b.m.read32(EFFECT + TAG + 4));
}

// Unlike its owner, the shadow calls REMOVE_TASK directly and is not displayed once more. The
// signal is 1 here while the effects store 0xFF, so any non-zero value has to count.
TEST(ShadowObjects, OwnersSignalRemovesTheShadowAtOnce) {
    for (uint32_t first : {CHARACTER_SHADOW, FOLLOW}) {
        ScriptedEffect e;
        e.m.write8(OWNER + END_SIGNAL, 0x01);
        e.m.write16(OWNER + POS_X, 12);
        ASSERT_TRUE(e.run(first));
        EXPECT_EQ(e.s.count(REMOVE_TASK), 1);
        EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 0);
        // The set-up entry also leaves x at 0, so the x copy belongs to the follow step and comes
        // after the signal check.
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0);  // not followed in that frame
    }
    // Inside the owner formation of the set-up: A3 is used as it stands.
    ScriptedEffect e;
    // A3 points to a block that is not the owner, so the facing of 0x42 can only have come through
    // A3.
    e.m.a(3) = OTHER;
    e.m.a(0) = 0x100A00;
    e.m.write8(OTHER + FACING, 0x42);
    ASSERT_TRUE(e.run(0x0422D8));
    EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x42);
    EXPECT_EQ(e.handler(), FOLLOW);
}

}  // namespace
