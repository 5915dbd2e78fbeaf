// The fighter control task: by scene phase, the control step for both fighters (play), the input
// latch first (phase $33 with selector 1) or only the facing (phase $66 and up); the control
// step's order of services; the distance class.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Checks the task that runs both fighters, then the routines below it, one level at a time. For
// the task tests, the control step, hook, latch and facing are replaced by recorders, so that the
// order of visits and the A4 passed to them can be compared. The control step tests run the real
// step and record its services instead. The latch, distance and hook tests call those routines
// directly with seeded fields.
constexpr uint32_t TASK = 0x031548, TASK_BIT_TEST = 0x031558, LATCH = 0x0315AC, STEP = 0x031600;
constexpr uint32_t STEP_OFFSET_ENTRY = 0x03162C, HOOK = 0x031668, FACE = 0x031772, CLASSIFY = 0x031682;
constexpr uint32_t FLOW_SELECTOR = 0x10562C, LATCHED = 0x108A84, SLOT_TABLE = 0x1041AA;
constexpr uint32_t CONTROL_TABLE = 0x044638, BYTES_161_215 = 0x044950, SCAN_BUTTONS = 0x0447D2,
                   BYTES_212_213 = 0x0449B0, TYPE_VALUE = 0x044A8C, PICK_RANDOM = 0x0449D0,
                   DISPATCH = 0x044CBA;
constexpr uint32_t LINK_1 = 0x102000, LINK_2 = 0x102100, OWN_BLOCK = 0x103000;

using Visit = std::pair<uint32_t, uint32_t>;  // routine, A4

struct ControlTask : Fighters {
    std::vector<Visit> visits;
    ControlTask() {
        m.write32(P1 + LINKED, LINK_1);
        m.write32(P2 + LINKED, LINK_2);
        // The address is captured by value because the recorder runs after the loop has moved on.
        // Storing A4 beside it tells a visit for one fighter from a visit for the other.
        for (uint32_t at : {STEP, HOOK, LATCH, FACE})
            m.stand_in(at, [this, at](GameMachine& g) { visits.push_back({at, g.a(4)}); });
        // The task changes A4 for its visits, so this value lets the test see that the caller's A4
        // is restored.
        m.a(4) = OWN_BLOCK;
    }
};

TEST(FighterControlTask, ScenePhaseChoosesThePath) {
    // One fighter's step and hook finish before the other's begin. The step receives the fighter
    // in A4, but the hook receives the object linked to that fighter.
    const std::vector<Visit> play = {{STEP, P1}, {HOOK, LINK_1}, {STEP, P2}, {HOOK, LINK_2}};
    std::vector<Visit> latch_then_play = {{LATCH, P1}, {LATCH, P2}};
    latch_then_play.insert(latch_then_play.end(), play.begin(), play.end());
    const std::vector<Visit> facing = {{FACE, P1}, {FACE, P2}};
    struct Case {
        uint8_t phase;
        uint16_t selector;
        std::vector<Visit> visits;
    };
    // Play needs phase 0x44 or 0x33 exactly, as the empty row for 0x43 shows. Selector 0x0101
    // skips the latch, so the whole word must equal 1, not just its low byte. Facing starts at
    // 0x66 and the comparison is unsigned: 0x80 and 0xFF still count as higher.
    const Case cases[] = {
        {0x44, 1, play},  {0x33, 1, latch_then_play}, {0x33, 2, play}, {0x33, 0x0101, play},
        {0x65, 1, {}},    {0x00, 1, {}},               {0x43, 1, {}},  {0x66, 1, facing},
        {0x80, 1, facing}, {0xFF, 1, facing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.phase) << " " << c.selector);
        ControlTask t;
        t.m.write8(SCENE_PHASE, c.phase);
        t.m.write16(FLOW_SELECTOR, c.selector);
        const uint32_t sp = t.m.a(7);
        ASSERT_TRUE(t.m.call(TASK));
        EXPECT_EQ(t.visits, c.visits);
        EXPECT_EQ(t.m.a(4), OWN_BLOCK);
        EXPECT_EQ(t.m.a(7), sp);
    }
}

// Entered on the phase branch's displacement word: BTST D0,(A2), then the $33 test.
TEST(FighterControlTask, BitTestEntryGoesOnWithThePhase33Test) {
    for (uint8_t phase : {0x33, 0x44}) {
        ControlTask t;
        t.m.write8(SCENE_PHASE, phase);
        t.m.write16(FLOW_SELECTOR, 1);
        t.m.a(2) = 0x102200;
        t.m.write8(0x102200, 0x08);
        // BTST on memory takes the bit number modulo 8, so 0x0B tests bit 3. It changes flags
        // alone, and the phase test that follows decides the path: two latches and four play
        // visits for 0x33.
        t.m.d(0) = 0x0B;  // bit 3
        ASSERT_TRUE(t.m.call(TASK_BIT_TEST));
        // Phase $44 is not $33 here: the task returns without the play path.
        EXPECT_EQ(t.visits.size(), phase == 0x33 ? 6u : 0u);
    }
}

TEST(FighterControlTask, LatchSetsThePlayersByteOnlyForAnAllSetRecordAndButton) {
    struct Case {
        uint8_t latched;
        uint8_t record0;
        uint8_t input1;  // the byte read_player_input_d0 leaves in D6
        bool set;
    };
    // The input counts through bit 0, so 0xFF sets the latch and 0xFE does not. Record byte 0xF0
    // passes while 0xF1 and 0x70 are refused. A latch that already holds a nonzero value is left
    // as it is, so 0x01 does not become 0xFF.
    const Case cases[] = {{0, 0xF0, 0x01, true},  {0, 0xF0, 0xFF, true},  {0, 0xF0, 0xFE, false},
                          {0, 0xF1, 0x01, false}, {0, 0x70, 0x01, false}, {0x01, 0xF0, 0x01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.latched) << " " << int(c.record0) << " " << int(c.input1));
        Fighters f;
        f.m.write8(P1 + 136, 1);
        f.m.write8(P1 + 19, 2);
        f.m.write8(LATCHED + 1, c.latched);
        f.m.write8(SLOT_TABLE + 8, c.record0);
        f.m.write8(0x1041CB + 4, c.input1);
        f.m.d(0) = 0xFFFFFF00;  // the index is D0.w after D0 := 0: the caller's bits do not count
        ASSERT_TRUE(f.m.call(LATCH));
        EXPECT_EQ(f.m.read8(LATCHED + 1), c.set ? 0xFF : c.latched);
        // The neighbouring latch byte must stay clear, which shows the write used the right index.
        EXPECT_EQ(f.m.read8(LATCHED), 0);
    }
}

// The facing routine is not recorded here, so it really runs and its effect on +132 and A3 can be
// checked.
struct ControlStep : Fighters {
    ControlStep() {
        record({CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE, PICK_RANDOM, DISPATCH});
    }
};

TEST(FighterControlTask, ControlStepRunsItsServicesInOrder) {
    struct Case {
        uint8_t byte18;
        uint8_t request;
        uint8_t flags_e001;
        std::vector<uint32_t> calls;
    };
    // Byte +18 at 3 skips the first four services. A zero request at +161 ends the step after the
    // type value; a nonzero one, 0x80 included, leads to the dispatch. The random pick comes
    // before the dispatch when bit 0 of 0x10E001 is clear, so 0xFE still picks and 0x01 does not.
    const Case cases[] = {
        {0, 5, 0x00, {CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE, PICK_RANDOM, DISPATCH}},
        {0, 5, 0x01, {CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE, DISPATCH}},
        {0, 5, 0xFE, {CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE, PICK_RANDOM, DISPATCH}},
        {0, 0, 0x00, {CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE}},
        {3, 5, 0x00, {TYPE_VALUE, PICK_RANDOM, DISPATCH}},
        {3, 0, 0x01, {TYPE_VALUE}},
        {2, 0x80, 0x01, {CONTROL_TABLE, BYTES_161_215, SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE, DISPATCH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte18) << " " << int(c.request) << " " << int(c.flags_e001));
        ControlStep s;
        s.m.write8(P1 + 18, c.byte18);
        s.m.write8(P1 + 161, c.request);
        s.m.write8(0x10E001, c.flags_e001);
        s.m.write8(P1 + 132, 0x80);
        s.m.write16(P1 + 32, 10);
        s.m.write16(P2 + 32, 50);
        ASSERT_TRUE(s.m.call(STEP));
        EXPECT_EQ(s.targets(), c.calls);
        EXPECT_EQ(s.m.read8(P1 + 132), 0x00);  // faced toward the greater X first
        EXPECT_EQ(s.m.a(3), P2);
    }
}

TEST(FighterControlTask, ControlStepSetsTheHoldTimerWhileByte170IsSet) {
    // Both 0x01 and 0x80 load 12 over the seeded 3, so the test is for nonzero rather than for one
    // particular bit.
    for (uint8_t b170 : {0x00, 0x01, 0x80}) {
        ControlStep s;
        s.m.write8(P1 + 170, b170);
        s.m.write8(P1 + 163, 3);
        ASSERT_TRUE(s.m.call(STEP));
        EXPECT_EQ(s.m.read8(P1 + 163), b170 ? 12 : 3);
    }
}

// Entered on the second word of the JSR at $03162A: ORI.B #$50,D4, then the rest of the step from
// the button scan on.
TEST(FighterControlTask, OffsetEntryOrsD4AndGoesOnWithTheButtonScan) {
    ControlStep s;
    s.m.d(4) = 0x0F;
    // With no request the step stops after the type value, which keeps the expected list short.
    s.m.write8(P1 + 161, 0);
    ASSERT_TRUE(s.m.call(STEP_OFFSET_ENTRY));
    // The JSR target $044950 is read as the words $0004 and $4950, which form the ORI. That takes
    // four bytes, so the next JSR starts at 0x031630 and returns to 0x031636.
    EXPECT_EQ(s.m.d(4), 0x5Fu);
    EXPECT_EQ(s.targets(), (std::vector<uint32_t>{SCAN_BUTTONS, BYTES_212_213, TYPE_VALUE}));
    EXPECT_EQ(s.calls[0].return_address, 0x031636u);
}

TEST(FighterControlTask, DistanceClassByTheTwoThresholds) {
    struct Case {
        int32_t mine, other;
        uint8_t distance_class;
    };
    // Thresholds 40.0 and 96.0.
    const Case cases[] = {{0, 0, 0},           {0x280000, 0, 0},   {0, 0x280000, 0},  {0x280001, 0, 1},
                          {0, 0x600000, 1},     {0x600001, 0, 2},   {-0x300000, 0x300001, 2},
                          {0x7FFF0000, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mine << " " << c.other);
        Fighters f;
        // The two longs are 0x00280000 and 0x00600000. A distance equal to a threshold stays in
        // the lower class: 0x280000 gives 0 and 0x280001 gives 1.
        f.m.patch_rom(0x0316B8, {0x0028, 0x0000, 0x0060, 0x0000});
        f.m.write32(P1 + 32, static_cast<uint32_t>(c.mine));
        f.m.write32(P2 + 32, static_cast<uint32_t>(c.other));
        f.m.write8(P1 + 224, 0x55);
        // The classifier is called on its own here, so the test must point A3 at the other fighter
        // itself.
        f.m.a(3) = P2;
        ASSERT_TRUE(f.m.call(CLASSIFY));
        EXPECT_EQ(f.m.read8(P1 + 224), c.distance_class);
        // Widening to 64 bits keeps the test's own subtraction from overflowing a signed 32-bit
        // value.
        const int64_t diff = static_cast<int64_t>(c.mine) - c.other;
        EXPECT_EQ(f.m.d(0), static_cast<uint32_t>(diff < 0 ? -diff : diff));
        // A0 ends at the second threshold whichever class was chosen.
        EXPECT_EQ(f.m.a(0), 0x0316BCu);
    }
}

// The difference is a 32-bit subtraction tested by its N flag and then compared signed: an
// overflowing difference keeps its wrapped value, and $80000000 stays negative after NEG.L.
TEST(FighterControlTask, DistanceClassOfOverflowingDifferences) {
    struct Case {
        uint32_t mine, other, distance;
        uint8_t distance_class;
    };
    // 0x80000000 minus 1 wraps to the positive 0x7FFFFFFF, above both thresholds, hence class 2. A
    // result of 0x80000000 is its own negation and compares as negative, below 40.0, hence class
    // 0.
    const Case cases[] = {{0x80000000, 0, 0x80000000, 0}, {0x80000000, 1, 0x7FFFFFFF, 2},
                          {0x7FFFFFFF, 0xFFFFFFFF, 0x80000000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mine << " " << c.other);
        Fighters f;
        f.m.patch_rom(0x0316B8, {0x0028, 0x0000, 0x0060, 0x0000});
        f.m.write32(P1 + 32, c.mine);
        f.m.write32(P2 + 32, c.other);
        f.m.a(3) = P2;
        ASSERT_TRUE(f.m.call(CLASSIFY));
        EXPECT_EQ(f.m.d(0), c.distance);
        EXPECT_EQ(f.m.read8(P1 + 224), c.distance_class);
    }
}

TEST(FighterControlTask, HookStubOnlyReturns) {
    Fighters f;
    // The snapshot is taken after the fixture has set up the registers, so a difference can come
    // from the call alone.
    const std::vector<uint32_t> before = registers();
    ASSERT_TRUE(f.m.call(HOOK));
    expect_registers_kept(before, {});
}

}  // namespace
