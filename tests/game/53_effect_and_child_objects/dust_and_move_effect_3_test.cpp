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

TEST(DustEffects, ClearsFromEachStartUpToTheOwnerCopy) {
    // Each clear run, entered at its first clear or a later one, clears the longs from there on
    // and no word beside them, then calls copy_parent_position; the same for move_effect_3's.
    struct Case { uint32_t entry, first_cleared, returns_to; };
    for (const Case& k : std::vector<Case>{{0x04067A, AUX_VEL_X, 0x0406A8}, {0x04072E, AUX_VEL_X, 0x04075C},
                                          {0x04073A, EXTRA_ACCEL_X, 0x04075C}, {0x040752, GRAVITY, 0x04075C},
                                          {0x0407E2, AUX_VEL_X, 0x040810}, {0x0407EA, EXTRA_VEL_X, 0x040810},
                                          {0x040802, VSPEED, 0x040810}, {0x040806, GRAVITY, 0x040810}}) {
        Effect e;
        e.fill_motion();
        for (uint32_t beside : {36u, 48u, 64u, 84u, 212u, 224u}) e.m.write32(EFFECT + beside, 0x22222222);
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.pc(), COPY_PARENT_POSITION);
        EXPECT_EQ(pushed(e.m), k.returns_to);
        bool cleared = false;
        for (uint32_t field : MOTION_LONGS) {
            cleared = cleared || field == k.first_cleared;
            EXPECT_EQ(e.m.read32(EFFECT + field), cleared ? 0u : 0x11111111u) << field;
        }
        for (uint32_t beside : {36u, 48u, 64u, 84u, 212u, 224u}) EXPECT_EQ(e.m.read32(EFFECT + beside), 0x22222222u) << beside;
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

TEST(MoveEffect3, HandlerFrame) {
    // The window test is stood in with its stated answers, one a call, and leaves A3 the owner.
    // Outside the window the effect ends at once; a hold bit (bit 7 of the owner's +206 only)
    // keeps the running handler in +130, installs the hold handler and runs it in the same
    // frame, whose second window test decides again and whose frame has no animation step;
    // otherwise the end of the animation ends the effect.
    const RecordedCall copy{COPY_PARENT_POSITION, 0x040854}, window{TEST_OWNER_ACTION_WINDOW, 0x040858},
        window_again{TEST_OWNER_ACTION_WINDOW, 0x0408D4}, removed{REMOVE_TASK, GameMachine::RETURN_SENTINEL};
    struct Case { std::vector<bool> in_window; uint8_t hold, anim; std::vector<RecordedCall> calls; uint32_t handler, resume; };
    for (const Case& k : std::vector<Case>{
             {{false}, 0x80, 0x00, {copy, window, removed}, 0x04084E, 0},
             {{true}, 0x7F, 0x7F, {copy, window, {UPDATE_OBJECT, 0x04087E}, {ADD_TO_DISPLAY_LIST, 0x040884}}, 0x04084E, 0},
             {{true}, 0x00, 0x80, {copy, window, removed}, 0x04084E, 0},
             {{true, true}, 0x80, 0x80,
              {copy, window, window_again, {COPY_PARENT_POSITION, 0x0408EC}, {ADD_TO_DISPLAY_LIST, 0x0408F2}}, 0x0408D0, 0x04084E},
             {{true, false}, 0x80, 0x00, {copy, window, window_again, removed}, 0x0408D0, 0x04084E}}) {
        Effect e;
        size_t calls = 0;
        e.s.stand_in(TEST_OWNER_ACTION_WINDOW, [&k, &calls](services::ServiceContext& c) {
            bool inside = k.in_window.at(calls++);
            c.a(3) = OWNER;
            c.d(0) = inside ? 0 : 1;
            c.flag(FLAG_Z) = inside;
        });
        e.m.write32(EFFECT + HANDLER, 0x04084E);
        e.m.write8(OWNER + HOLD_FLAGS, k.hold);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x04084E));
        SCOPED_TRACE(testing::Message() << std::hex << int(k.hold) << " " << int(k.anim) << " " << k.in_window.size());
        EXPECT_EQ(e.recorded(), k.calls);
        EXPECT_EQ(calls, k.in_window.size());
        EXPECT_EQ(e.handler(), k.handler);
        EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), k.resume);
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

// Stand-in words for test_owner_action_window that fit its description and the decode at
// $0408AC (the out-of-window branch's displacement and the MOVEQ #0 after it read as ORI.B #$00,D6).
void patch_window_test(GameMachine& m) {
    m.patch_rom(TEST_OWNER_ACTION_WINDOW, {0x366C, 0x000A, 0xD7FC, 0x0010, 0x0000, 0x302B, 0x0060, 0x082B, 0x0006,
                                           0x00C8, 0x6702, 0x5940, 0x0C40, 0x00CA, 0x6D00, 0x000E, 0x0C40, 0x00CD,
                                           0x6E00, 0x0006, 0x7000, 0x4E75, 0x7001, 0x4E75});
}

TEST(MoveEffect3, WordsServedByTheRom) {
    // The window by bit 6 of the owner's byte +200, its bounds signed and inclusive.
    struct Case { uint16_t action; uint8_t variant; bool inside; };
    for (const Case& k : std::vector<Case>{{0xC9, 0x00, false}, {0xCA, 0x00, true}, {0xCD, 0x00, true},
                                          {0xCE, 0x00, false}, {0xCD, 0x40, false}, {0xCE, 0x40, true},
                                          {0xD1, 0x40, true}, {0xD2, 0x40, false}, {0x80CA, 0x00, false}}) {
        Effect e;
        patch_window_test(e.m);
        e.m.write16(OWNER + ACTION, k.action);
        e.m.write8(OWNER + 200, k.variant);
        e.m.a(3) = 0;
        e.m.d(0) = 0x55555555;
        ASSERT_TRUE(e.run(TEST_OWNER_ACTION_WINDOW));
        SCOPED_TRACE(testing::Message() << std::hex << k.action << " " << int(k.variant));
        EXPECT_EQ(e.m.a(3), OWNER);
        EXPECT_EQ(e.m.d(0), k.inside ? 0u : 1u);
        EXPECT_EQ(e.m.flag(FLAG_Z), k.inside ? 1 : 0);
    }
    {   // Entered on the branch's displacement: N and Z from D6's low byte, D6 kept, then RTS.
        Effect e;
        patch_window_test(e.m);
        e.m.d(6) = 0x12345680;
        e.m.d(0) = 0x77;
        ASSERT_TRUE(e.run(0x0408AC));
        EXPECT_EQ(e.m.d(6), 0x12345680u);
        EXPECT_EQ(e.m.flag(FLAG_N), 1);
        EXPECT_EQ(e.m.flag(FLAG_Z), 0);
        EXPECT_EQ(e.m.d(0), 0x77u);
        Effect f;
        patch_window_test(f.m);
        ASSERT_TRUE(f.run(0x0408B2));
        EXPECT_EQ(f.m.d(0), 1u);
        EXPECT_EQ(f.m.flag(FLAG_Z), 0);
    }
    for (uint32_t entry : {TEST_OWNER_ACTION_WINDOW, 0x0408ACu, 0x0408B2u}) {
        Effect f;
        patch_window_test(f.m);
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, entry);
    }
    // The first handler: the tag's two long stores, then the placed record load and its call.
    const std::initializer_list<uint16_t> tag = {0x297C, 0x4D4F, 0x5645, 0x0018, 0x297C, 0x5F45, 0x4633, 0x001C};
    {
        Effect e;
        e.m.patch_rom(0x0407C6, tag);
        e.m.a(0) = 0;
        run_one(e, 0x0407C6);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x4D4F5645u);
        EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), 0x5F454633u);
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(pushed(e.m), 0x0407E2u);
        Effect f;
        f.m.patch_rom(0x0407C6, tag);
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x0407C6);
    }
    {   // dust_effect_1's display call entered on its third word: a long copied from $4E75(A6) to
        // (A2)+, then dust_effect_2's whole first handler.
        const uint32_t BYTES_AT = 0x100A00;
        Effect e;
        e.m.patch_rom(0x040712, tag);
        e.m.a(6) = BYTES_AT - 0x4E75 + 1;
        e.m.a(2) = BYTES_AT + 0x10;
        e.m.write32(BYTES_AT, 0xA1B2C3D4);
        run_one(e, 0x04070E);
        EXPECT_EQ(e.m.read32(BYTES_AT + 0x10), 0xA1B2C3D4u);
        EXPECT_EQ(e.m.a(2), BYTES_AT + 0x14);
        EXPECT_EQ(e.m.read32(EFFECT + TAG), 0x4D4F5645u);
        EXPECT_EQ(pushed(e.m), 0x04072Eu);
        Effect f;
        f.m.patch_rom(0x040712, tag);
        f.m.a(6) = BYTES_AT - 0x4E75 + 1;
        f.m.a(2) = BYTES_AT + 0x10;
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x04070E);
    }
}

}  // namespace
