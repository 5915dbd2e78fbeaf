// The leaping grab from $047360 with its grab test at $0474B0 and its landings, and the throw
// that follows a catch ($0475CC), which lands through the grab's landing at $047520.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_2_fixture.h"

namespace {

using namespace block2;

constexpr uint32_t START = 0x047360, WIND_UP = 0x047396, RISING = 0x047406, DESCENT = 0x047460,
                   GRAB_TEST = 0x0474B0, LANDING_DC = 0x047520, LANDING_DA = 0x047576;
constexpr uint32_t THROW = 0x0475CC, THROW_FROM_72 = 0x047600, HOLD = 0x04762C, PLACEMENT = 0x047690,
                   STEP_SOUND = 0x047758, RELEASE = 0x047788, AIRBORNE = 0x0477C2;
constexpr uint32_t CAUGHT = 0x03CF10, THROWN = 0x03CF78;

TEST(Block2LeapingGrab, StartAndTakeOff) {
    Block2 b;
    ASSERT_TRUE(b.m.call(START));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00200000}));
    EXPECT_TRUE(b.new_hit_code(0x46));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B2}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), WIND_UP);
    EXPECT_TRUE(b.closed());

    // The take-off runs on into the rising state, whose cue and end flags set_object_action cleared.
    Block2 t;
    t.m.write8(P1 + ANIM_FLAGS, 0x80);
    t.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(t.pass(WIND_UP));
    EXPECT_EQ(t.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, GRAVITY_STEP,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(t.m.read8(P1 + 206) & 0x20, 0x20);
    EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x00400000u);
    EXPECT_EQ(t.m.read32(P1 + GRAVITY), 0x00008800u);
    EXPECT_EQ(t.m.read32(P1 + VSPEED), 0x000AA000u);
    EXPECT_EQ(t.d0_at(SET_VEL_X), 0x00018000u);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x00B3}));
    EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{0x1A8F}));
    EXPECT_EQ(t.m.read32(P1 + HANDLER), RISING);
}

TEST(Block2LeapingGrab, RisingPasses) {
    struct Case {
        uint8_t cue, anim;
        int32_t gravity;
        std::vector<uint32_t> routines;
    };
    const Case cases[] = {
        {0x00, 0x00, 1, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {0x01, 0x00, 1, {QUEUE_SOUND_COMMAND, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {0x00, 0x00, 0, {GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
        {0x01, 0x80, 1, {QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cue) << " " << int(c.anim) << " " << c.gravity);
        Block2 b;
        b.m.write8(P1 + ACTION_FLAGS, c.cue | 0x02);
        b.m.write8(P1 + ANIM_FLAGS, c.anim);
        b.gravity_result = c.gravity;
        ASSERT_TRUE(b.pass(RISING));
        EXPECT_EQ(b.routines(), c.routines);
        if (c.cue) { EXPECT_EQ(b.sounds().at(0), 0x1C4C); }
        if (c.anim) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B4}));
            EXPECT_EQ(b.m.read32(P1 + HANDLER), DESCENT);
        } else if (c.gravity <= 0) {
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00DC}));
        } else {
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x02);  // only the cue cleared
        }
    }
    // Entered inside the bit clear, the voice is queued with the cue neither tested nor cleared.
    Block2 d;
    d.m.write8(P1 + ACTION_FLAGS, 0x00);
    d.m.d(0) = 0;
    ASSERT_TRUE(d.m.call(0x047408));
    EXPECT_EQ(d.sounds(), (std::vector<uint16_t>{0x1C4C}));
    Block2 k;
    k.m.write8(P1 + ACTION_FLAGS, 0x01);
    ASSERT_TRUE(k.m.call(0x047408));
    EXPECT_EQ(k.m.read8(P1 + ACTION_FLAGS), 0x01);
}

// A descent pass: the grab test runs only while in the air and only in the grab window.
TEST(Block2LeapingGrab, DescentPasses) {
    struct Case {
        int32_t gravity;
        uint8_t frame_flags;
        bool allowed;
        std::vector<uint32_t> routines;
    };
    const Case cases[] = {
        {1, 0x00, true, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0xEF, true, {GRAVITY_STEP, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0x10, false, {GRAVITY_STEP, GRAB_TEST, UPDATE_FIGHTER, HIT_LIST}},
        {1, 0x10, true, {GRAVITY_STEP, GRAB_TEST, UPDATE_FIGHTER, HIT_LIST}},
        {0, 0x10, true, {GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
        {-1, 0x10, true, {GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION, END_AFTER_ANIMATION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gravity << " " << int(c.frame_flags) << " " << c.allowed);
        Block2 b;
        b.gravity_result = c.gravity;
        b.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        const bool allowed = c.allowed;
        b.s.stand_in(GRAB_TEST, [allowed](services::ServiceContext& g) { set_ccr(g.m, allowed ? 0x04 : 0x00); });
        ASSERT_TRUE(b.pass(DESCENT));
        EXPECT_EQ(b.routines(), c.routines);
        const bool caught = c.routines.size() == 4 && c.allowed;
        EXPECT_EQ(b.m.read32(P1 + HANDLER), caught ? THROW : DESCENT);
        EXPECT_EQ(b.m.read32(P2 + PENDING), caught ? 0x80000000u | CAUGHT : 0u);
        if (c.gravity <= 0) { EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00DA})); }
        else { EXPECT_TRUE(b.closed()); }  // the catch's pass closes too
    }
}

// The grab test's conditions, each at its bound: a fighter at X 100, height 32, +135 zero; the
// opponent 32 away on the ground, +142 of 8, nothing in +202, hit code 0.
TEST(Block2LeapingGrab, GrabTestBounds) {
    struct Case {
        const char* what;
        uint32_t block, offset;
        int size;
        uint32_t value;
        bool allowed;
    };
    const Case cases[] = {
        {"as set up", P1, 0, 0, 0, true},
        {"distance 32 the other way", P2 + POS_X, 0, 2, 68, true},
        {"distance 33", P2 + POS_X, 0, 2, 133, false},
        {"distance -33", P2 + POS_X, 0, 2, 67, false},
        {"own height 33", P1 + HEIGHT, 0, 2, 33, false},
        {"own height negative", P1 + HEIGHT, 0, 2, 0xFFF0, true},
        {"opponent off the ground", P2 + HEIGHT, 0, 2, 1, false},
        {"opponent height fraction only", P2 + HEIGHT + 2, 0, 2, 0x8000, true},
        {"+135 differs", P2 + 135, 0, 1, 1, false},
        {"+135 equal, not zero", P1 + 135, 0, 1, 0, true},
        {"+142 of 7", P2 + 142, 0, 1, 7, false},
        {"+142 of $FF", P2 + 142, 0, 1, 0xFF, true},
        {"+202 bit 16", P2 + 202, 0, 4, 0x00010000, false},
        {"+202 bit 3", P2 + 202, 0, 4, 0x00000008, false},
        {"+202 outside the mask", P2 + 202, 0, 4, 0xFFFE00E7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block2 b;
        b.m.write16(P1 + POS_X, 100);
        b.m.write16(P1 + HEIGHT, 32);
        b.m.write16(P2 + POS_X, 132);
        b.m.write8(P2 + 142, 8);
        if (c.size == 1) b.m.write8(c.block, static_cast<uint8_t>(c.value));
        if (c.size == 2) b.m.write16(c.block, static_cast<uint16_t>(c.value));
        if (c.size == 4) b.m.write32(c.block, c.value);
        if (std::string(c.what) == "+135 equal, not zero") {
            b.m.write8(P1 + 135, 2);
            b.m.write8(P2 + 135, 2);
        }
        const bool allowed = c.allowed && std::string(c.what) != "+135 equal, not zero";
        ASSERT_TRUE(b.m.call(GRAB_TEST));
        EXPECT_EQ(b.m.d(0), allowed ? 0u : 1u);
        EXPECT_EQ((ccr() & 0x04) != 0, allowed);
        EXPECT_EQ(b.m.a(3), P2);
        EXPECT_TRUE(b.routines().empty());
    }
}

// A non-zero hit code of the opponent is looked up in the fighter's type table.
TEST(Block2LeapingGrab, GrabTestLooksUpTheOpponentsHitCode) {
    for (uint8_t byte : {0x00, 0x01, 0x80}) {
        Block2 b;
        b.m.write16(P1 + POS_X, 100);
        b.m.write16(P2 + POS_X, 100);
        b.m.write8(P2 + 142, 8);
        b.m.write8(P2 + HIT_CODE, 0x21);
        b.s.stand_in(LOOKUP_TYPE_BYTE, [byte](services::ServiceContext& g) {
            g.d(0) = byte;
            set_ccr(g.m, byte ? (byte & 0x80 ? 0x08 : 0x00) : 0x04);
        });
        ASSERT_TRUE(b.m.call(GRAB_TEST));
        EXPECT_EQ(b.s.calls_to(LOOKUP_TYPE_BYTE).at(0).d(0), 0x21u);
        EXPECT_EQ(b.m.d(0), byte ? 1u : 0u);
        EXPECT_EQ((ccr() & 0x04) != 0, byte == 0);
    }
}

TEST(Block2LeapingGrab, LandingsReverseTheFacing) {
    struct Case {
        uint32_t entry;
        uint16_t action;
    };
    for (const Case& c : {Case{LANDING_DC, 0x00DC}, Case{LANDING_DA, 0x00DA}}) {
        for (uint8_t facing : {0x00, 0x81}) {
            Block2 b;
            b.m.write8(P1 + FACING, facing);
            b.set_motion(0x11111111);
            ASSERT_TRUE(b.m.call(c.entry));
            EXPECT_EQ(b.routines(), (std::vector<uint32_t>{TYPE_SOUND, SET_ATTACK_POINTER, SET_OBJECT_ACTION,
                                                           END_AFTER_ANIMATION}));
            EXPECT_EQ(b.m.read8(P1 + FACING), facing ^ 0x80);
            EXPECT_EQ(b.d0_at(SET_ATTACK_POINTER), 0x80000000u);
            EXPECT_TRUE(b.motion_cleared());
            EXPECT_EQ(b.actions(), (std::vector<uint16_t>{c.action}));
        }
    }
}

TEST(Block2Throw, SetUpFromEitherEntry) {
    for (uint32_t entry : {THROW, THROW_FROM_72}) {
        SCOPED_TRACE(entry);
        Block2 b;
        b.m.write32(P1 + ATTACK_BITS, 0x12345678);
        b.m.write8(P1 + 182, 5);
        b.m.write8(P1 + 164, 5);
        b.set_motion(0x11111111);
        ASSERT_TRUE(b.m.call(entry));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, SPAWN_BY_FLAG, UPDATE_FIGHTER,
                                                       HIT_LIST}));
        EXPECT_EQ(b.task_handlers(), (std::vector<uint32_t>{0x03F2E2}));
        EXPECT_TRUE(b.tasks_owned_by_fighter());
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00B5}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), HOLD);
        EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0u);
        const bool whole = entry == THROW;
        if (whole) { EXPECT_TRUE(b.motion_cleared()); }
        EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), whole ? 0x80000000u : 0x12345678u);
        EXPECT_EQ(b.m.read8(P1 + 182), whole ? 0 : 5);
        EXPECT_EQ(b.m.read8(P1 + 164), whole ? 0 : 5);
        EXPECT_EQ(b.m.read32(P1 + VSPEED), whole ? 0u : 0x11111111u);
        EXPECT_EQ(b.m.read32(P1 + AUX_VEL_X), whole ? 0u : 0x11111111u);
    }
}

// The hold: the end of the throw action switches the opponent and the fighter, and the rest of
// the pass still runs; the sounds come on their cues, the step sounds in turn from $047780.
TEST(Block2Throw, HoldPasses) {
    for (uint8_t anim : {0x00, 0x80}) {
        for (uint8_t cues : {0x00, 0x01, 0x02, 0x03}) {
            SCOPED_TRACE(testing::Message() << int(anim) << " " << int(cues));
            Block2 b;
            b.m.patch_rom(0x047780, {0x1B01, 0x1B02, 0x1B03, 0x1B04});
            b.m.write8(P1 + ANIM_FLAGS, anim);
            b.m.write8(P1 + ACTION_FLAGS, cues | 0x04);
            b.m.write8(P1 + 182, 6);
            b.m.write8(P1 + 245, 9);
            b.m.write32(P1 + POS_X, 0x00401234);
            b.m.write32(P2 + POS_X, 0x00500000);
            ASSERT_TRUE(b.pass(HOLD));
            std::vector<uint16_t> sounds;
            if (cues & 1) sounds.push_back(0x1A16);
            if (cues & 2) sounds.push_back(0x1B03);
            EXPECT_EQ(b.sounds(), sounds);
            EXPECT_EQ(b.m.read8(P1 + 182), cues & 2 ? 7 : 6);
            EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x04);
            EXPECT_EQ(b.m.read8(P1 + 245), 0);
            EXPECT_EQ(b.s.calls_to(SPAWN_BY_FLAG).size(), 1u);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), anim ? RELEASE : HOLD);
            EXPECT_EQ(b.m.read32(P2 + PENDING), anim ? 0x80000000u | THROWN : 0u);
            EXPECT_EQ(b.m.read32(P1 + POS_X), 0x00501234u);  // placed on the opponent (type 0)
            EXPECT_EQ(b.m.read32(P1 + POS_X_COPY), 0x00501234u);
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), 0x55);  // no closing mark in the hold
        }
    }
    // The counter runs on past 3; its low two bits choose the sound.
    Block2 b;
    b.m.patch_rom(0x047780, {0x1B01, 0x1B02, 0x1B03, 0x1B04});
    std::vector<uint16_t> heard;
    for (int i = 0; i < 6; ++i) {
        b.m.write8(P1 + ACTION_FLAGS, 0x02);
        ASSERT_TRUE(b.m.call(STEP_SOUND));
    }
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1B01, 0x1B02, 0x1B03, 0x1B04, 0x1B01, 0x1B02}));
    EXPECT_EQ(b.m.read8(P1 + 182), 6);
    b.m.write8(P1 + 182, 0xFF);
    b.m.write8(P1 + ACTION_FLAGS, 0x02);
    ASSERT_TRUE(b.m.call(STEP_SOUND));
    EXPECT_EQ(b.m.read8(P1 + 182), 0);
    EXPECT_EQ(b.sounds().back(), 0x1B04);
    // Only D0 changes, and it reaches the sound request as the table word with its upper half clear.
    Block2 r;
    r.m.patch_rom(0x047780, {0x1B01, 0x1B02, 0x1B03, 0x1B04});
    r.m.write8(P1 + ACTION_FLAGS, 0x02);
    r.m.write8(P1 + 182, 2);
    r.m.d(0) = 0xFFFFFFFF;
    r.m.d(1) = 0x12345678;
    ASSERT_TRUE(r.m.call(STEP_SOUND));
    EXPECT_EQ(r.d0_at(QUEUE_SOUND_COMMAND), 0x00001B03u);
    EXPECT_EQ(r.m.d(1), 0x12345678u);
}

// The placement: the opponent's integer words, then the offset pair that the frame's pair
// number picks from the row of the opponent's type.
TEST(Block2Throw, Placement) {
    struct Case {
        uint16_t type;
        uint8_t frame, facing;
        int16_t dx, dy;
    };
    const Case cases[] = {
        {0, 3, 0x00, 0, 0},    {1, 0, 0x80, 5, -3}, {1, 0, 0x00, -5, -3}, {1, 0, 0x01, 5, -3},
        {1, 1, 0x80, -7, 9},  {1, 2, 0x80, -86, -86},   {3, 1, 0x80, 12, 1}, {13, 11, 0x40, -128, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.frame) << " " << int(c.facing));
        Block2 b;
        // Frames 0-11 take the pairs 0, 3, 1, 2, ...; row t holds pair n at 8(t - 1) + 2n.
        b.m.patch_rom(0x0476E4, {0x0003, 0x0102, 0x0000, 0x0000, 0x0000, 0x0003});
        b.m.patch_rom(0x0476F0, {0x05FD, 0xAAAA, 0xAAAA, 0xF909});
        b.m.patch_rom(0x0476F0 + 16, {0xAAAA, 0xAAAA, 0xAAAA, 0x0C01});
        b.m.patch_rom(0x0476F0 + 96, {0xAAAA, 0xAAAA, 0xAAAA, 0x807F});
        b.m.write16(P2 + TYPE, c.type);
        b.m.write8(P1 + FRAME, c.frame);
        b.m.write8(P1 + FACING, c.facing);
        b.m.write32(P1 + POS_X, 0x00011111);
        b.m.write32(P1 + POS_Y, 0x00022222);
        b.m.write32(P1 + HEIGHT, 0x00033333);
        b.m.write32(P2 + POS_X, 0x01000000);
        b.m.write32(P2 + POS_Y, 0x00200000);
        b.m.write32(P2 + HEIGHT, 0x00300000);
        ASSERT_TRUE(b.m.call(PLACEMENT));
        EXPECT_EQ(b.m.read32(P1 + POS_X), static_cast<uint32_t>((0x0100 + c.dx) & 0xFFFF) << 16 | 0x1111);
        EXPECT_EQ(b.m.read32(P1 + POS_Y), 0x00202222u);
        EXPECT_EQ(b.m.read32(P1 + HEIGHT), static_cast<uint32_t>((0x0030 + c.dy) & 0xFFFF) << 16 | 0x3333);
        EXPECT_EQ(b.m.a(3), P2);
    }
}

TEST(Block2Throw, ReleaseAndLanding) {
    Block2 b;
    ASSERT_TRUE(b.pass(RELEASE));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_VEL_X, SET_OBJECT_ACTION, GRAVITY_STEP, UPDATE_FIGHTER,
                                                   HIT_LIST}));
    EXPECT_EQ(b.m.read32(P1 + ATTACK_BITS), 0x00200000u);
    EXPECT_EQ(b.m.read32(P1 + GRAVITY), 0x00006800u);
    EXPECT_EQ(b.m.read32(P1 + VSPEED), 0x0005B000u);
    EXPECT_EQ(b.d0_at(SET_VEL_X), 0x00048000u);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x00C5}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), AIRBORNE);
    EXPECT_TRUE(b.closed());

    for (int32_t gravity : {0, -5}) {
        Block2 l;
        l.gravity_result = gravity;
        l.m.write8(P1 + FACING, 0x80);
        ASSERT_TRUE(l.pass(AIRBORNE));
        EXPECT_EQ(l.routines(), (std::vector<uint32_t>{GRAVITY_STEP, TYPE_SOUND, SET_ATTACK_POINTER,
                                                       SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
        EXPECT_EQ(l.m.read8(P1 + FACING), 0x00);
        EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x00DC}));
    }
    // The branch back to the landing stops at the budget there and resumes at $047520.
    Block2 s;
    s.gravity_result = 0;
    s.m.a(7) = 0x10F000;
    s.m.run_block(0x0477C8, 0);
    EXPECT_EQ(s.m.pc(), LANDING_DC);
    Block2 r;
    r.gravity_result = 0;
    r.m.a(7) = 0x10F000;
    r.m.run_block(0x0477C8);
    EXPECT_EQ(r.m.pc(), TYPE_SOUND);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x047526u);
}

}  // namespace
