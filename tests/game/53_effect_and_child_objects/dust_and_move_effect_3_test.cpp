// The dust effects (placement, slide and slowdown by facing, display byte, end with the
// animation), move_effect_3's start and hold handler, and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t HORIZONTAL_MOTION_STEP = 0x037D1C, TEST_OWNER_ACTION_WINDOW = 0x040886;
constexpr uint32_t BYTES = 0x100A00;

struct Dust { uint32_t clears; int16_t dx; uint32_t speed, slowdown; uint8_t display; uint32_t handler; };
const std::vector<Dust> DUSTS = {{0x04067A, 8, 0x00060000, 0x00001C00, 0x48, 0x0406F4},
                                 {0x04072E, -8, 0xFFFA0000, 0xFFFFE400, 0x84, 0x0407A8}};

TEST(DustEffects, FirstFrameByFacing) {
    for (const Dust& k : DUSTS) {
        // The offset is mirrored by any facing byte, the slide only by bit 7 and the slowdown
        // only by a zero byte.
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x80}}) {
            Effect e;
            e.s.stand_in(HORIZONTAL_MOTION_STEP);
            e.fill_motion();
            e.place_owner(200, 3, 10, facing);
            ASSERT_TRUE(e.run(k.clears));
            SCOPED_TRACE(testing::Message() << std::hex << k.clears << " facing " << int(facing));
            EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), 200 + (facing ? -k.dx : k.dx));
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 14);
            EXPECT_EQ(e.m.read32(EFFECT + EXTRA_VEL_X), facing & 0x80 ? 0u - k.speed : k.speed);
            EXPECT_EQ(e.m.read32(EFFECT + EXTRA_ACCEL_X), facing ? k.slowdown : 0u - k.slowdown);
            EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), k.display);
            for (uint32_t field : {AUX_VEL_X, AUX_ACCEL_X, VEL_X, VEL_Y, VEL_HEIGHT, VSPEED, GRAVITY})
                EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xF6}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), k.handler);
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, k.clears + 46},
                                                               {SET_OBJECT_ACTION, k.handler - 6},
                                                               {HORIZONTAL_MOTION_STEP, k.handler + 6},
                                                               {UPDATE_OBJECT, k.handler + 22},
                                                               {ADD_TO_DISPLAY_LIST, k.handler + 28}}));
        }
        // The slide ends with the animation, before the animation step.
        Effect e;
        e.s.stand_in(HORIZONTAL_MOTION_STEP);
        e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.run(k.handler));
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{HORIZONTAL_MOTION_STEP, REMOVE_TASK}));
    }
    // Entered at the end branch, the flags found decide.
    for (uint8_t z : {uint8_t{0}, uint8_t{1}}) {
        Effect e;
        e.m.flag(FLAG_Z) = z;
        run_one(e, 0x040700);
        EXPECT_EQ(e.m.pc(), z ? UPDATE_OBJECT : REMOVE_TASK);
    }
}

TEST(DustEffects, EntriesInsideInstructions) {
    {   // ORI.W #$303C into the word at A5 + D0.w - 10, then the action as D0 held it.
        Effect e;
        e.m.a(5) = BYTES + 10;
        e.m.d(0) = 0x0000;
        e.m.write16(BYTES, 0x0001);
        e.m.d(0) = 0x0;
        run_one(e, 0x0406DC);
        EXPECT_EQ(e.m.read16(BYTES), 0x303D);
        EXPECT_EQ(e.m.d(0), 0u);
        EXPECT_EQ(pushed(e.m), 0x0406EEu);
    }
    {   // ORI.B #$F4 into D4 skips dust_effect_1's handler store.
        Effect e;
        e.m.d(4) = 0x01;
        e.m.write32(EFFECT + HANDLER, 0x55);
        run_one(e, 0x0406F0);
        EXPECT_EQ(e.m.d(4), 0xF5u);
        EXPECT_EQ(e.handler(), 0x55u);
        EXPECT_EQ(e.m.pc(), HORIZONTAL_MOTION_STEP);
    }
    {   // ORI.B #$EE into D0, then the RTS.
        Effect e;
        e.m.a(7) = word_entries::STACK_TOP - 4;
        e.m.write32(e.m.a(7), 0x00ABCDEE);
        e.m.d(0) = 0;
        e.m.run_block(0x04070C);
        EXPECT_EQ(e.m.d(0), 0xEEu);
        EXPECT_EQ(e.m.pc(), 0x00ABCDEEu);
    }
    {   // dust_effect_2's clears from inside: ORI.B into the byte at A4 + $38 + D0.w, or ORI to
        // the CCR and into the byte at A0 + $44.
        Effect e;
        e.fill_motion();
        e.m.d(0) = 0;
        run_one(e, 0x040740);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_Y), 0xBD111111u);
        EXPECT_EQ(e.m.read32(EFFECT + VEL_HEIGHT), 0u);
        EXPECT_EQ(pushed(e.m), 0x04075Cu);
        Effect f;
        f.fill_motion();
        f.m.a(0) = BYTES;
        run_one(f, 0x040748);
        EXPECT_EQ(f.m.read8(BYTES + 0x44), 0xAC);
        EXPECT_EQ(f.m.read32(EFFECT + HEIGHT), 0x11111111u);
        EXPECT_EQ(f.m.read32(EFFECT + GRAVITY), 0u);
    }
    {   // From the negate: the offset words as D0 held them.
        Effect e;
        e.m.d(0) = 0x0003;
        run_one(e, 0x040768);
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0xFFFD);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 4);
        EXPECT_EQ(e.m.d(0), 0xFFFA0000u);
        EXPECT_EQ(pushed(e.m), 0x040780u);
    }
    for (uint32_t first : {0x04065Eu, 0x040712u}) {
        Effect e;
        e.m.patch_rom(first, {0x297C, 0x4455, 0x5354, 0x0018, 0x297C, 0x4546, 0x4354, 0x001C});
        run_one(e, first);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x44555354u);
        EXPECT_EQ(pushed(e.m), first + 28);
        Effect f;
        f.m.patch_rom(first, {0x297C, 0x4455, 0x5354, 0x0018, 0x297C, 0x4546, 0x4354, 0x001C});
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, first);
    }
}

TEST(MoveEffect3, StartAndHold) {
    // Bit 7 of the owner's byte +200 (bit 15 of the attack long) picks the action; the window
    // test is stood in with its stated answer.
    for (uint32_t attack : {0x00008000u, 0x00007FFFu}) {
        for (bool in_window : {true, false}) {
            Effect e;
            e.s.stand_in(TEST_OWNER_ACTION_WINDOW, [in_window](services::ServiceContext& c) {
                c.d(0) = in_window ? 0 : 1;
                c.flag(FLAG_Z) = in_window;
            });
            e.fill_motion();
            e.m.write8(EFFECT + SIDE_BYTE, 0x33);
            e.m.write32(OWNER + ATTACK_DATA, attack);
            ASSERT_TRUE(e.run(0x0407E2));
            SCOPED_TRACE(testing::Message() << std::hex << attack << " " << in_window);
            e.expect_motion_cleared();
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), 0);
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(attack & 0x8000 ? 0x12B : 0x12C)}));
            EXPECT_EQ(e.handler(), 0x04084Eu);
            std::vector<RecordedCall> calls{{COPY_PARENT_POSITION, 0x040810}, {SET_OBJECT_ACTION, 0x040832},
                                            {TEST_OWNER_ACTION_WINDOW, 0x04083C}};
            if (in_window) {
                calls.push_back({UPDATE_OBJECT, 0x040846});
                calls.push_back({ADD_TO_DISPLAY_LIST, 0x04084C});
            } else {
                calls.push_back({REMOVE_TASK, GameMachine::RETURN_SENTINEL});
            }
            EXPECT_EQ(e.recorded(), calls);
        }
    }
    // The hold handler: removed outside the window; the normal handler back once the owner's
    // hold bit is clear; shown without an animation step either way.
    struct Case { bool in_window; uint8_t hold; std::vector<uint32_t> routines; uint32_t handler; };
    for (const Case& k : std::vector<Case>{
             {true, 0x80, {TEST_OWNER_ACTION_WINDOW, COPY_PARENT_POSITION, ADD_TO_DISPLAY_LIST}, 0x0408D0},
             {true, 0x7F, {TEST_OWNER_ACTION_WINDOW, COPY_PARENT_POSITION, ADD_TO_DISPLAY_LIST}, 0x04084E},
             {false, 0x80, {TEST_OWNER_ACTION_WINDOW, REMOVE_TASK}, 0x0408D0}}) {
        Effect e;
        e.s.stand_in(TEST_OWNER_ACTION_WINDOW, [&k](services::ServiceContext& c) {
            c.a(3) = OWNER;
            c.flag(FLAG_Z) = k.in_window;
        });
        e.m.write32(EFFECT + HANDLER, 0x0408D0);
        e.m.write32(EFFECT + RESUME_HANDLER, 0x04084E);
        e.m.write8(OWNER + HOLD_FLAGS, k.hold);
        ASSERT_TRUE(e.run(0x0408D0));
        EXPECT_EQ(e.routines(), k.routines);
        EXPECT_EQ(e.handler(), k.handler);
    }
}

TEST(MoveEffect3, EntriesInsideInstructions) {
    {   // BGE.S into dust_effect_2's action start when N = V; at the budget PC := $040792.
        struct Case { bool n, v; int64_t budget; uint32_t next_pc, returns_to; };
        for (const Case& k : std::vector<Case>{{false, false, INT64_MAX, SET_OBJECT_ACTION, 0x0407A2},
                                              {true, true, 0, 0x040792, 0},
                                              {true, false, INT64_MAX, SET_OBJECT_ACTION, 0x040832}}) {
            Effect e;
            e.m.a(3) = OWNER;
            e.m.flag(FLAG_N) = k.n;
            e.m.flag(FLAG_V) = k.v;
            run_one(e, 0x04080E, k.budget);
            EXPECT_EQ(e.m.pc(), k.next_pc);
            if (k.returns_to) {
                EXPECT_EQ(pushed(e.m), k.returns_to);
            }
        }
    }
    {   // ORI.B #$82 into D4 on the copy call, then the action choice.
        Effect e;
        e.m.a(3) = OWNER;
        e.m.d(4) = 0;
        run_one(e, 0x04080C);
        EXPECT_EQ(e.m.d(4), 0x82u);
        EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x12Cu);
        EXPECT_EQ(pushed(e.m), 0x040832u);
    }
    {   // ORI.B #$7E into D7 clears Z: the effect is always removed.
        Effect e;
        e.m.write8(EFFECT + ANIM_FLAGS, 0);
        run_one(e, 0x040870);
        EXPECT_EQ(e.m.pc(), REMOVE_TASK);
    }
    {   // ORI.B into the byte at A0 + $44, then the clear of +72.
        Effect e;
        e.fill_motion();
        e.m.a(0) = BYTES;
        run_one(e, 0x040800);
        EXPECT_EQ(e.m.read8(BYTES + 0x44), 0xAC);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(pushed(e.m), 0x040810u);
    }
}

}  // namespace
