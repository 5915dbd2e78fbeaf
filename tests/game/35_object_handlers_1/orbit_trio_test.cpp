// The orbit trio: the undrawn centre's creation and three timed phases, the orbiters'
// constructors, and the orbiters following the centre until it ends.
#include <gtest/gtest.h>

#include <cstdint>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// Checks a centre object that is never drawn and the three orbiters that read its fields through
// their parent link. The centre moves left, advances its angle by 8 a pass and, from its second
// phase on, widens the shared radius; its three phases are timed by COUNTDOWN. It signals through
// GROUP_STATE: 0 at first, 1 as the third phase begins and 0xFF when it ends. The orbiters add
// their own phase and radius to the centre's, take its depth, and change handler or end according
// to that state. Phase changes run the next step in the same pass.
constexpr uint32_t CREATE = 0x015476, CENTRE_STEP = 0x0154F8, CENTRE_STEP_2 = 0x01550C,
                   CENTRE_STEP_3 = 0x015526, ORBITER_INIT = 0x0155DC, ORBITER_STEP = 0x0155FA,
                   ORBITER_STEP_LATE = 0x015618;
constexpr uint32_t ORBIT_ANGLE = 128, ORBIT_BASE_HEIGHT = 130;

TEST(OrbitTrio, CreateSetsUpTheCentreMakesThreeOrbitersAndRunsTheFirstStep) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    m.write32(SCROLL_X, 0x01238000);
    // This byte and the fields below start with junk, so the zeros expected later prove that
    // CREATE writes them rather than finding them clear.
    m.write8(0x108080, 0x5A);
    m.write32(TASK + POS_Y, 0x7777ABCD);
    m.write32(TASK + HEIGHT, 0x12345678);
    // CREATE does not reset the angle: the first step adds 8 to what is there, and 0xFC + 8 wraps
    // to 0x04 in the byte.
    m.write8(TASK + ORBIT_ANGLE, 0xFC);
    m.write8(TASK + GROUP_STATE, 0x33);
    s.random = {0xE5};
    ASSERT_TRUE(m.call(CREATE));

    EXPECT_EQ(m.read8(0x108080), 0);
    EXPECT_EQ(s.created(), (std::vector<Created>{{0x015546, 0x6311, TASK},
                                               {0x01556A, 0x6312, TASK},
                                               {0x0155B6, 0x6314, TASK}}));
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x0015ABCDu);  // (5 AND $1F) + 16; the fraction is kept
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFE8000u);
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00080000u);
    EXPECT_EQ(m.read8(TASK + GROUP_STATE), 0);
    // The first phase step ran in the same pass: 240 counted down once, turned and moved.
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 239);
    EXPECT_EQ(m.read32(TASK + HANDLER), CENTRE_STEP);
    EXPECT_EQ(m.read8(TASK + ORBIT_ANGLE), 0x04);  // wraps
    // The centre starts 480.0 to the right of the scroll position and has already moved once by
    // its speed of -1.5.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01238000u + 0x01E00000u - 0x00018000u);
    EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);  // never drawn
}

TEST(OrbitTrio, CentrePhasesSwitchWithoutLosingAPassAndTheLastPassOnlyEnds) {
    struct Case {
        uint32_t handler;
        uint16_t countdown;
        uint32_t next_handler;
        uint16_t next_countdown;
        uint8_t group_state;
        bool grows;
        bool moves;
    };
    // A count of 0 borrows and the next phase stores its own length, then counts it in the same
    // pass: 64 becomes 63 and 32 becomes 31. The radius grows in the second and third phases,
    // including the pass that enters the second. The state of 1 is written just on the change to
    // the third phase, so rows that start inside that phase still read 0.
    const Case cases[] = {
        {CENTRE_STEP, 5, CENTRE_STEP, 4, 0, false, true},
        {CENTRE_STEP, 0, CENTRE_STEP_2, 63, 0, true, true},  // 64 stored and counted at once
        {CENTRE_STEP, 0x8000, CENTRE_STEP, 0x7FFF, 0, false, true},  // both phases end on the borrow
        {CENTRE_STEP_2, 0x8000, CENTRE_STEP_2, 0x7FFF, 0, true, true},
        {CENTRE_STEP_2, 1, CENTRE_STEP_2, 0, 0, true, true},
        {CENTRE_STEP_2, 0, CENTRE_STEP_3, 31, 1, true, true},
        {CENTRE_STEP_3, 7, CENTRE_STEP_3, 6, 0, true, true},
        {CENTRE_STEP_3, 0x8000, CENTRE_STEP_3, 0x7FFF, 0, true, true},
        {CENTRE_STEP_3, 0, REMOVE_TASK, 0xFFFF, 0xFF, false, false},  // neither turned nor moved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " countdown " << c.countdown);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, c.handler);
        m.write16(TASK + COUNTDOWN, c.countdown);
        m.write32(TASK + POS_X, 0x00400000);
        m.write32(TASK + VEL_X, 0xFFFE8000);
        // One growth step of 0x4000 gives exactly 0x000A0000, so the carry from the fraction into
        // the whole part is covered too.
        m.write32(TASK + SPEED_X, 0x0009C000);
        // 0xF8 + 8 wraps to 0x00, which tells a turned centre from one left alone.
        m.write8(TASK + ORBIT_ANGLE, 0xF8);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next_handler);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.next_countdown);
        EXPECT_EQ(m.read8(TASK + GROUP_STATE), c.group_state);
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.grows ? 0x000A0000u : 0x0009C000u);
        EXPECT_EQ(m.read8(TASK + ORBIT_ANGLE), c.moves ? 0x00 : 0xF8);
        EXPECT_EQ(m.read32(TASK + POS_X), c.moves ? 0x003E8000u : 0x00400000u);
    }
}

TEST(OrbitTrio, CentreSeesItsEndOnThe337thPass) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    s.random = {0};
    ASSERT_TRUE(m.call(CREATE));
    // CREATE runs the first phase step itself, so it counts as pass 1.
    int passes = 1;
    while (m.read32(TASK + HANDLER) != REMOVE_TASK && passes < 1000) {
        ASSERT_TRUE(pass(m));
        ++passes;
    }
    EXPECT_EQ(passes, 337);  // 240 + 64 + 32 moving passes, the end seen on the next
    // The radius grows by 0.25 in the 64 + 32 passes of the last two phases: 8.0 + 96 * 0.25 =
    // 32.0.
    EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00080000u + 96 * 0x4000u);
}

TEST(OrbitTrio, OrbiterConstructorsSetTheirRadiusHeightAndPhase) {
    struct Case {
        uint32_t entry;
        uint32_t radius;
        uint32_t base_height;
        uint8_t phase;
    };
    const Case cases[] = {{0x015546, 0, 0x00080000, 0},
                          {0x01556A, 0x00060000, 0x00180000, 0x60},
                          {0x0155B6, 0x00080000, 0x00200000, 0xA0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        // Junk again: the first orbiter's radius of 0 and phase of 0 have to be stored, not just
        // left over.
        m.write32(TASK + SPEED_X, 0xDEADBEEF);
        m.write8(TASK + ORBIT_ANGLE, 0x99);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(TASK + GRAVITY), 0x00040000u);
        EXPECT_EQ(m.read32(TASK + SPEED_X), c.radius);
        EXPECT_EQ(m.read32(TASK + ORBIT_BASE_HEIGHT), c.base_height);
        EXPECT_EQ(m.read8(TASK + ORBIT_ANGLE), c.phase);
        EXPECT_EQ(m.read32(TASK + HANDLER), ORBITER_INIT);
        EXPECT_TRUE(s.routines().empty());
    }
}

// An orbiter of phase $A0, extra radius 6.0, base height 24.0 around a centre at angle $70.
void place_orbiter_and_centre(GameMachine& m, uint8_t group_state) {
    m.write16(TASK + PARENT, LEADER & 0xFFFF);
    // For an orbiter, GRAVITY holds the vertical radius (4.0) and SPEED_X the extra horizontal
    // radius; neither acts as a speed here.
    m.write32(TASK + GRAVITY, 0x00040000);
    m.write32(TASK + SPEED_X, 0x00060000);
    m.write32(TASK + ORBIT_BASE_HEIGHT, 0x00180000);
    m.write8(TASK + ORBIT_ANGLE, 0xA0);
    // A marker that no computed position in these tests equals, so a pass that skips the placement
    // can be recognised.
    m.write32(TASK + POS_X, 0x11111111);
    m.write32(LEADER + POS_X, 0x01000000);
    m.write32(LEADER + POS_Y, 0x00208000);
    m.write32(LEADER + SPEED_X, 0x00084000);
    m.write8(LEADER + ORBIT_ANGLE, 0x70);
    m.write8(LEADER + GROUP_STATE, group_state);
}

TEST(OrbitTrio, OrbiterInitStartsItsActionAndFollowsTheCentreInTheSamePass) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    place_orbiter_and_centre(m, 0);
    ASSERT_TRUE(m.call(ORBITER_INIT));
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{0x015BCA}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x0054}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HANDLER), ORBITER_STEP);
    // The angle sum wraps: $70 + $A0 = $10.
    EXPECT_EQ(s.sines, (std::vector<Trig>{{0x00040000, 0x10}}));
    // The horizontal radius is the centre's 8.25 plus the orbiter's own 6.0, which is 14.25 or
    // 0x000E4000. The vertical radius above stays at the orbiter's 4.0, so the path widens
    // sideways alone.
    EXPECT_EQ(s.cosines, (std::vector<Trig>{{0x000E4000, 0x10}}));
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x00208000u);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00180000u + static_cast<uint32_t>(times_sine(0x00040000, 0x10)));
    // The cosine at angle 0x10 is written as the sine a quarter turn ahead, at 0x10 + 0x40 = 0x50.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01000000u + static_cast<uint32_t>(times_sine(0x000E4000, 0x50)));
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, MULTIPLY_BY_SINE,
                                              MULTIPLY_BY_COSINE, UPDATE, DISPLAY}));
}

TEST(OrbitTrio, OrbiterReactsToTheCentresGroupState) {
    struct Case {
        uint32_t handler;
        uint8_t group_state;
        uint32_t next_handler;
        uint8_t flags_117;
        bool drawn;
    };
    // ORBITER_STEP writes 0x84 on any non-zero state and goes on into the late step, which ends
    // the orbiter if the state is negative. That is why 0xFF seen first sets the flags and removes
    // in one pass. The late step does not write the flags itself, so they stay 0 in the last two
    // rows.
    const Case cases[] = {
        {ORBITER_STEP, 0, ORBITER_STEP, 0, true},
        {ORBITER_STEP, 1, ORBITER_STEP_LATE, 0x84, true},
        {ORBITER_STEP, 0xFF, REMOVE_TASK, 0x84, false},  // first sight already negative
        {ORBITER_STEP_LATE, 1, ORBITER_STEP_LATE, 0, true},
        {ORBITER_STEP_LATE, 0xFF, REMOVE_TASK, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " state " << int{c.group_state});
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        place_orbiter_and_centre(m, c.group_state);
        m.write32(TASK + HANDLER, c.handler);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next_handler);
        EXPECT_EQ(m.read8(TASK + FLAGS_117), c.flags_117);
        EXPECT_EQ(s.count(DISPLAY), c.drawn ? 1 : 0);
        // Placement and drawing go together: the marker survives exactly when the orbiter is
        // removed.
        EXPECT_EQ(m.read32(TASK + POS_X) == 0x11111111u, !c.drawn);
    }
}

TEST(OrbitTrio, EntryInsideTheBitSetOrsIntoD6AndStartsTheAction) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    // The OR is byte-sized, so the low byte becomes 0x7F and the upper three bytes stay as they
    // were.
    m.d(6) = 0x12345600;
    m.run_block(0x0155EA);
    EXPECT_EQ(m.d(6), 0x1234567Fu);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x0155F4}));
}

}  // namespace
