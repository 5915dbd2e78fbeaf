// The fighter display task: depth clamps, the actor code on both players, the second phase step,
// the draw list of its own block, and in play the print and set-up steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t TASK = 0x0316C6, CLAMP_BRANCH = 0x03171E, CHK_ENTRY = 0x0316FC, OR_ENTRY = 0x031700;
constexpr uint32_t CALL_DEPTH_CLAMP = 0x031740, DRAW_LIST = 0x031746, DRAW_LOOP = 0x03174C;
constexpr uint32_t CLAMP = 0x0317C2, PHASE_B_STEP = 0x03184A, BOTH_PLAYERS = 0x06020C,
                   PRINT_STEPS = 0x0643B0, SETUP_STEPS = 0x05F69A, UPDATE_DISPLAY = 0x00EA22,
                   ADD_TO_DISPLAY_LIST = 0x0024EE;
// COUNT and LIST are byte offsets from OWN: a one-byte count, then one long per object address, so
// entry i lies at OWN + 130 + 4 * i.
constexpr uint32_t OWN = 0x103000, COUNT = 128, LIST = 130;

using Visit = std::pair<uint32_t, uint32_t>;  // routine, A4

// A4 is logged with the routine because it tells a callee which fighter or object to work on; the
// right order with a wrong A4 must fail too.
struct DisplayTask : Fighters {
    std::vector<Visit> visits;
    DisplayTask() {
        for (uint32_t at : {CLAMP, PHASE_B_STEP, BOTH_PLAYERS, PRINT_STEPS, SETUP_STEPS, UPDATE_DISPLAY,
                            ADD_TO_DISPLAY_LIST})
            m.stand_in(at, [this, at](GameMachine& g) {
                visits.push_back({at, g.a(4)});
                if (at == PRINT_STEPS) {
                    EXPECT_EQ(g.read8(OWN + COUNT), 0);  // the list is drawn and cleared first
                }
            });
        m.a(4) = OWN;
    }
    void list(std::initializer_list<uint32_t> objects) {
        m.write8(OWN + COUNT, static_cast<uint8_t>(objects.size()));
        uint32_t at = OWN + LIST;
        for (uint32_t o : objects) {
            m.write32(at, o);
            at += 4;
        }
    }
};

TEST(FighterDisplayTask, PlayClampsBothAndRunsThePrintAndSetUpStepsAfterTheList) {
    DisplayTask t;
    t.m.write8(SCENE_PHASE, 0x44);
    t.m.write8(P1 + 206, 0x08);  // ignored in play
    t.list({0x102000, 0x102100});
    ASSERT_TRUE(t.m.call(TASK));
    // A4 is still P2 at the both-players step, which directly follows the second clamp; the phase
    // step already sees the task's block again.
    const std::vector<Visit> want = {
        {CLAMP, P1},        {CLAMP, P2},
        {BOTH_PLAYERS, P2}, {PHASE_B_STEP, OWN},
        {UPDATE_DISPLAY, 0x102000}, {ADD_TO_DISPLAY_LIST, 0x102000},
        {UPDATE_DISPLAY, 0x102100}, {ADD_TO_DISPLAY_LIST, 0x102100},
        {PRINT_STEPS, OWN}, {SETUP_STEPS, OWN},
    };
    EXPECT_EQ(t.visits, want);
    EXPECT_EQ(t.m.read8(OWN + COUNT), 0);
    EXPECT_EQ(t.m.a(4), OWN);
}

TEST(FighterDisplayTask, OtherPhasesClampOnlyTheFightersWithoutBit3) {
    // 0x45 and 0xFF contain all the bits of 0x44, so a bit test in place of the equality would
    // fail here.
    for (uint8_t phase : {0x00, 0x33, 0x45, 0xFF}) {
        for (int bits = 0; bits < 4; ++bits) {
            SCOPED_TRACE(testing::Message() << int(phase) << " " << bits);
            DisplayTask t;
            t.m.write8(SCENE_PHASE, phase);
            // 0xF7 is all bits except bit 3, so P1 shows that the other seven do not matter.
            t.m.write8(P1 + 206, bits & 1 ? 0xFF : 0xF7);
            t.m.write8(P2 + 206, bits & 2 ? 0x08 : 0x00);
            t.list({0x102000});
            ASSERT_TRUE(t.m.call(TASK));
            std::vector<Visit> want = {{BOTH_PLAYERS, OWN}, {PHASE_B_STEP, OWN}};
            if (!(bits & 1)) want.push_back({CLAMP, P1});
            if (!(bits & 2)) want.push_back({CLAMP, P2});
            want.push_back({UPDATE_DISPLAY, 0x102000});
            want.push_back({ADD_TO_DISPLAY_LIST, 0x102000});
            EXPECT_EQ(t.visits, want);
            EXPECT_EQ(t.m.read8(OWN + COUNT), 0);
            EXPECT_EQ(t.m.a(4), OWN);
        }
    }
}

// The count is lowered before it is tested, so n entries draw n objects and leave 0xFF: n = 1 goes
// 1, 0, 0xFF, and n = 0 goes straight to 0xFF with nothing drawn. The whole task ends with 0
// there, so the clearing is done outside this routine.
TEST(FighterDisplayTask, DrawListRunsInOrderAndEndsWithTheCountAtFF) {
    for (int n : {0, 1, 3}) {
        DisplayTask t;
        t.list({0x102000, 0x102100, 0x102200});
        t.m.write8(OWN + COUNT, static_cast<uint8_t>(n));
        t.m.write32(OWN + LIST + 12, 0x10FF00);  // never read
        t.m.d(0) = 0x12345678;
        t.m.d(1) = 0x9ABCDEF0;
        ASSERT_TRUE(t.m.call(DRAW_LIST));
        EXPECT_EQ(t.m.d(0), 0u);  // cleared before the loop
        EXPECT_EQ(t.m.d(1), 0x9ABCDEF0u);
        std::vector<Visit> want;
        for (int i = 0; i < n; ++i) {
            want.push_back({UPDATE_DISPLAY, 0x102000u + 0x100u * i});
            want.push_back({ADD_TO_DISPLAY_LIST, 0x102000u + 0x100u * i});
        }
        EXPECT_EQ(t.visits, want);
        EXPECT_EQ(t.m.read8(OWN + COUNT), 0xFF);
        EXPECT_EQ(t.m.a(4), OWN);
        // A0 stops just past the last drawn entry: for n = 3 that is 0x103000 + 130 + 12 =
        // 0x10308E.
        EXPECT_EQ(t.m.a(0), OWN + LIST + 4u * n);
    }
}

// A pass cut at the loop head resumes there and draws the rest.
TEST(FighterDisplayTask, DrawListResumesAtItsLoopHead) {
    DisplayTask t;
    t.list({0x102000, 0x102100});
    // The state after one of two objects: A0 at the second entry and the count down from 2 to 1.
    // The two must agree, or the wrong entries are drawn.
    t.m.a(0) = OWN + LIST + 4;
    t.m.write8(OWN + COUNT, 1);
    ASSERT_TRUE(t.m.call(DRAW_LOOP));
    EXPECT_EQ(t.visits, (std::vector<Visit>{{UPDATE_DISPLAY, 0x102100}, {ADD_TO_DISPLAY_LIST, 0x102100}}));
}

TEST(FighterDisplayTask, ClampBranchEntryDecidesOnTheCallersZ) {
    for (bool z : {false, true}) {
        DisplayTask t;
        t.m.a(4) = P1;
        // Bit 3 keeps P2 from being clamped, so a logged clamp can come only from the P1 branch
        // under test.
        t.m.write8(P2 + 206, 0x08);
        set_ccr(t.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(t.run_with_pushed_long(CLAMP_BRANCH, OWN));  // the A4 that the task pushed
        std::vector<Visit> want;
        if (z) want.push_back({CLAMP, P1});
        EXPECT_EQ(t.visits, want);
        EXPECT_EQ(t.m.a(4), OWN);
        EXPECT_EQ(t.m.read8(OWN + COUNT), 0);
    }
}

TEST(FighterDisplayTask, DepthClampCallStub) {
    DisplayTask t;
    t.m.a(4) = P2;
    ASSERT_TRUE(t.m.call(CALL_DEPTH_CLAMP));
    EXPECT_EQ(t.visits, (std::vector<Visit>{{CLAMP, P2}}));
}

// Inside the JSRs of the play path: a CHK of D1 against the word at A0 + D4 - 71, then
// ORI.B #$9A,D5, then the pop of A4 and the return.
TEST(FighterDisplayTask, EntriesInsideTheCallsRunChkAndOri) {
    DisplayTask t;
    t.m.a(0) = 0x102000;
    // 0x47 is 71 and cancels the displacement, so the bound is read at 0x102000 itself. D1 = 3
    // lies within 0 to 5, so CHK does not trap.
    t.m.d(4) = 0x47;
    t.m.write16(0x102000, 5);
    t.m.d(1) = 3;
    t.m.d(5) = 0x01;
    t.m.a(4) = 0;
    ASSERT_TRUE(t.run_with_pushed_long(CHK_ENTRY, OWN));
    EXPECT_EQ(t.m.d(5), 0x9Bu);
    EXPECT_EQ(t.m.a(4), OWN);

    DisplayTask u;
    u.m.d(1) = 0;
    u.m.a(0) = 0x102000;
    u.m.d(4) = 0x47;
    ASSERT_TRUE(u.run_with_pushed_long(OR_ENTRY, OWN));
    EXPECT_EQ(u.m.a(4), OWN);
    EXPECT_EQ(u.m.d(5), 0x9Au);
    // N alone is set because 0x9A has bit 7 set, and the pop of A4 leaves the flags as they were.
    EXPECT_EQ(ccr() & 0x0F, 0x08);
}

// A bound below D1 takes the CHK exception (vector 6) with the PC at $031700.
TEST(FighterDisplayTask, ChkEntryTrapsWhenD1ExceedsTheBound) {
    DisplayTask t;
    t.m.a(0) = 0x102000;
    t.m.d(4) = 0x47;
    t.m.write16(0x102000, 2);
    t.m.d(1) = 3;
    t.m.run_block(CHK_ENTRY);
    // The exception frame holds the status word at A7 and the PC at A7 + 2. The saved PC is that
    // of the instruction after the four-byte CHK.
    EXPECT_EQ(t.m.read32(t.m.a(7) + 2), 0x031700u);
    EXPECT_EQ(t.m.pc(), t.m.read32(6 * 4));
}

}  // namespace
