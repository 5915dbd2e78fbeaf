// The follow-up move step: sounds, end of animation, the move table press, the next row, the
// command test or the motion step, and the step tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Drives one frame of the move step with chosen fighter bytes and checks which services it calls,
// in order. FollowUp replaces those services with recorders, and its admitted flag sets the answer
// of the direction lookup. The sounds come first, then the end of the animation, which cuts the
// frame short; after the scan, a row that may be taken ends in the record load, and otherwise the
// frame goes on to the command or the motion and step tail.
constexpr uint32_t STEP = 0x0348DA, INSIDE = 0x034924;
constexpr uint32_t MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E, SCAN = 0x0352CC, DIRECTION_LOOKUP = 0x034508,
                   MOTION = 0x037D1C, UPDATE = 0x00EA14, HIT_LIST = 0x031120, CLEAR_ATTACK = 0x03116A,
                   LOAD_RECORD = 0x034994, COMMAND = 0x0FF000;

struct FollowUp : Fighters {
    bool admitted = false;
    FollowUp() {
        record(DIRECTION_LOOKUP, [this](GameMachine& g) {
            // The step reads the lookup's answer from Z, set meaning admitted, and uses D1 to pick
            // the command routine.
            g.d(1) = 2;
            set_ccr(g, admitted ? 0x04 : 0);
        });
        record({MOVE_SOUND, VOICE, SCAN, MOTION, UPDATE, HIT_LIST, CLEAR_ATTACK, LOAD_RECORD, COMMAND});
        // The two words form the long 0x000FF000, which is COMMAND, in the table slot that D1 = 2
        // leads to.
        m.patch_rom(0x031F60 + 4, {0x000F, 0xF000});
        m.write32(P1 + 208, 0x102000);
    }
};

TEST(FollowUpMoveStep, OneFrame) {
    struct Case {
        const char* name;
        uint8_t flags110, anim, b174, acted, row, frame_flags;
        bool admitted;
        std::vector<uint32_t> calls;
    };
    // Bit 2 of +110 opens the row branch. There a row is loaded when +167 is below +187 as signed
    // bytes and either +174 is 0 or bit 5 of +126 is set. Bit 3 of +106 asks for the command test,
    // which the pending row case shows to be passed over once a row is taken.
    const Case cases[] = {
        {"motion", 0x00, 0, 0, 0, 0, 0, false, {SCAN, MOTION, UPDATE, HIT_LIST}},
        {"sounds first", 0x03, 0, 0, 0, 0, 0, false, {MOVE_SOUND, VOICE, SCAN, MOTION, UPDATE, HIT_LIST}},
        {"ended after the sounds", 0x03, 0x80, 0, 0, 0, 0, false, {MOVE_SOUND, VOICE, CLEAR_ATTACK}},
        {"a pending row", 0x04, 0, 0, 0, 1, 0x08, false, {SCAN, LOAD_RECORD}},
        {"rows held by +174", 0x04, 0, 1, 0, 1, 0, false, {SCAN, MOTION, UPDATE, HIT_LIST}},
        {"rows held, bit 5 set", 0x04, 0x20, 1, 0, 1, 0, false, {SCAN, LOAD_RECORD}},
        {"no row to act on", 0x04, 0, 0, 1, 1, 0, false, {SCAN, MOTION, UPDATE, HIT_LIST}},
        {"+167 at $80 is below row 0", 0x04, 0, 0, 0x80, 0, 0, false, {SCAN, LOAD_RECORD}},
        {"+167 at 0 is not below row 0", 0x04, 0, 0, 0, 0, 0, false, {SCAN, MOTION, UPDATE, HIT_LIST}},
        // signed where the subtraction overflows: -128 is below 1, 127 is not below -128
        {"+167 at $80 is below row 1", 0x04, 0, 0, 0x80, 1, 0, false, {SCAN, LOAD_RECORD}},
        {"+167 at $7F is not below row $80", 0x04, 0, 0, 0x7F, 0x80, 0, false, {SCAN, MOTION, UPDATE, HIT_LIST}},
        {"command test, not admitted", 0, 0, 0, 0, 0, 0x08, false, {SCAN, DIRECTION_LOOKUP, MOTION, UPDATE, HIT_LIST}},
        {"command test, admitted", 0, 0, 0, 0, 0, 0x08, true, {SCAN, DIRECTION_LOOKUP, COMMAND}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FollowUp f;
        f.admitted = c.admitted;
        f.m.write8(P1 + 110, c.flags110);
        f.m.write8(P1 + 126, c.anim);
        f.m.write8(P1 + 174, c.b174);
        f.m.write8(P1 + 167, c.acted);
        f.m.write8(P1 + 187, c.row);
        f.m.write8(P1 + 106, c.frame_flags);
        const uint32_t stop = c.calls.back();
        if (stop == CLEAR_ATTACK || stop == LOAD_RECORD) {
            f.m.a(7) -= 4;
            f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
            f.m.pc() = STEP;
            ASSERT_TRUE(f.m.run_until(stop));
            f.calls.push_back({stop, f.m.read32(f.m.a(7))});
        } else {
            ASSERT_TRUE(f.m.call(STEP));
        }
        EXPECT_EQ(f.targets(), c.calls);
    }
}

// Inside the row branch: ORI.B #$2C into the byte at A6 + D0.w + 3, ORI.W #$6700 into the word at
// A2 + 10, then the command test's call.
TEST(FollowUpMoveStep, EntryInsideTheRowBranch) {
    FollowUp f;
    // The byte address is 0x102100 + 1 + 3 = 0x102104, where 0x01 | 0x2C gives 0x2D.
    f.m.a(6) = 0x102100;
    f.m.d(0) = 1;
    f.m.write8(0x102104, 0x01);
    f.m.a(2) = 0x102200;
    f.m.write16(0x10220A, 0x0003);
    ASSERT_TRUE(f.m.call(INSIDE));
    EXPECT_EQ(f.m.read8(0x102104), 0x2D);
    EXPECT_EQ(f.m.read16(0x10220A), 0x6703);
    EXPECT_EQ(f.calls[0], (RecordedCall{DIRECTION_LOOKUP, 0x034934}));
}

}  // namespace
