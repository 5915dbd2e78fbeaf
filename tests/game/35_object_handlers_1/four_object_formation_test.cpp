// The four-object formation: the leader creates its members before it sets itself up, each
// start gives its row, climb rate and speed, and the shared states run cruise, speed-up, climb
// and the last state, each switch running the next state's first step in the same frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "group_object_services.h"

namespace {

using namespace group_objects;

// Steps a leader and its three members through their shared states on a simulated machine. Each
// start fills in its own row, gravity and speed, then stores the common entry state; from there
// the long at TASK + HANDLER selects the state that a pass runs. Cruise, climb and the last state
// are timed by one shared countdown word, while the speed-up ends on a velocity. Some tests store
// a handler directly to skip earlier states, and then must seed the fields that state reads.
constexpr uint32_t LEADER_START = 0x015808, MEMBER_1 = 0x015866, MEMBER_2 = 0x01588E,
                   MEMBER_3 = 0x0158B6, ENTER_STAGE = 0x0158DE, CRUISE = 0x015906,
                   SPEED_UP = 0x015914, CLIMB = 0x015938, LAST = 0x015958, RECORD = 0x015BE6;

TEST(FourObjectFormation, LeaderCreatesItsMembersBeforeItsOwnSetUp) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    ASSERT_TRUE(m.call(LEADER_START));
    EXPECT_EQ(s.created(), (std::vector<Created>{{MEMBER_1, 0x6311, TASK},
                                               {MEMBER_2, 0x6312, TASK},
                                               {MEMBER_3, 0x6313, TASK}}));
    // The list ends at the set-up call: a start neither updates nor draws, and leaves that to the
    // next pass.
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{CREATE_TASK, CREATE_TASK, CREATE_TASK, INIT_OBJECT}));
}

TEST(FourObjectFormation, StartsGiveRowClimbRateAndSpeed) {
    struct Case {
        uint32_t start, pos_y, gravity, vel_x;
        int speed_up_frames;  // the frame of the switch to the climb
    };
    // Speed-up takes $0C00 off the velocity each frame until it reaches -$24000. The leader has
    // $4000 to go, 5.33 steps, so it switches on frame 6; member 1 has $12000, exactly 24 steps.
    const Case cases[] = {
        {LEADER_START, 0x00100000, 0xFFFFEE00, 0xFFFE0000, 6},
        {MEMBER_1, 0x00180000, 0xFFFFF000, 0xFFFEE000, 24},
        {MEMBER_2, 0x001E0000, 0xFFFFEC00, 0xFFFE4000, 11},
        {MEMBER_3, 0x00220000, 0xFFFFED00, 0xFFFEA000, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        ASSERT_TRUE(m.call(c.start));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(m.read32(TASK + POS_Y), c.pos_y);
        EXPECT_EQ(m.read32(TASK + GRAVITY), c.gravity);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.vel_x);
        EXPECT_EQ(m.read32(TASK + HANDLER), ENTER_STAGE);

        // Speed-up from the start speed: the switch frame already holds -2.25 or beyond.
        m.write32(TASK + HANDLER, SPEED_UP);
        int frames = 0;
        // The cap ends the loop if the state never switches, and the frame count check then fails.
        while (m.read32(TASK + HANDLER) == SPEED_UP && frames < 100) {
            ASSERT_TRUE(pass(m));
            ++frames;
        }
        EXPECT_EQ(frames, c.speed_up_frames);
        EXPECT_LE(static_cast<int32_t>(m.read32(TASK + VEL_X)), -0x24000);
        EXPECT_EQ(m.read32(TASK + HANDLER), CLIMB);
    }
}

TEST(FourObjectFormation, SpeedUpSwitchesAtExactlyMinus2Point25) {
    struct Case {
        uint32_t before;
        uint32_t next;
    };
    // $FFFDCC00 less $0C00 is exactly $FFFDC000, -2.25, and switches; one unit more falls short.
    // The positive speed shows that the comparison is signed.
    const Case cases[] = {{0xFFFDCC00, CLIMB}, {0xFFFDCC01, SPEED_UP}, {0xFFFDCBFF, CLIMB}, {0x00010000, SPEED_UP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, SPEED_UP);
        m.write32(TASK + VEL_X, c.before);
        // A nonzero speed left here would reach VEL_HEIGHT through the gravity step if the switch
        // did not clear it first.
        m.write32(TASK + VSPEED, 0x12345678);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.next);
        if (c.next == CLIMB) {
            // The switch loads 45 and the climb's first step takes one off in the same frame.
            EXPECT_EQ(m.read16(TASK + COUNTDOWN), 44) << "the climb's first step ran";
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
            EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u) << "vspeed cleared before the climb";
        } else {
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        }
    }
}

// The cruise and climb counts end on the borrow only: $8000 steps to $7FFF and goes on.
TEST(FourObjectFormation, CruiseAndClimbCountsEndOnTheBorrowOnly) {
    for (uint32_t handler : {CRUISE, CLIMB}) {
        SCOPED_TRACE(handler);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write16(TASK + COUNTDOWN, 0x8000);
        ASSERT_TRUE(pass(m));
        EXPECT_EQ(m.read32(TASK + HANDLER), handler);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x7FFF);
    }
}

TEST(FourObjectFormation, EnterStageThenStateLengths) {
    GameMachine m;
    GroupServices s;
    group_machine(m, s);
    m.write32(TASK + POS_X, 0x00400000);
    m.write32(TASK + HEIGHT, 0x00050000);
    m.write32(TASK + VEL_X, 0xFFFE0000);
    m.write32(TASK + GRAVITY, 0xFFFFEE00);
    m.write32(SCROLL_X, 0x01008000);
    m.write32(TASK + HANDLER, ENTER_STAGE);
    ASSERT_TRUE(pass(m));
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{0x54});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
    // $00400000 + $01008000 - $00020000 gives $013E8000.
    EXPECT_EQ(m.read32(TASK + POS_X), 0x01408000u + 0xFFFE0000u) << "scroll once, then one move";
    EXPECT_EQ(m.read32(TASK + HANDLER), CRUISE);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 99);

    // The count starts at 100 and the entry pass has already made the first decrement, so counting
    // starts at 1. The word reaches 0 after 100 decrements and borrows on the 101st.
    int frames = 1;  // cruise: 101 decrements, the last one switching within its frame
    while (m.read32(TASK + HANDLER) == CRUISE && frames < 500) {
        ASSERT_TRUE(pass(m));
        ++frames;
    }
    EXPECT_EQ(frames, 101);
    // The first speed-up step has run by now, but it only brings -2.0 to -$20C00, so the state
    // stays.
    EXPECT_EQ(m.read32(TASK + HANDLER), SPEED_UP);

    m.write32(TASK + HANDLER, CLIMB);
    // 45 is the count that the speed-up would have loaded; 45 decrements reach 0 and the 46th
    // borrows.
    m.write16(TASK + COUNTDOWN, 45);
    frames = 0;
    while (m.read32(TASK + HANDLER) == CLIMB && frames < 500) {
        ASSERT_TRUE(pass(m));
        ++frames;
    }
    EXPECT_EQ(frames, 46);
    EXPECT_EQ(m.read32(TASK + HANDLER), LAST);
    EXPECT_EQ(m.read8(TASK + FLAGS_117), 0x84);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 29) << "the last state's first step ran";
    frames = 0;
    while (m.read32(TASK + HANDLER) == LAST && frames < 500) {
        ASSERT_TRUE(pass(m));
        ++frames;
    }
    // The count of 30 takes 31 decrements to borrow, and the first was made in the climb's final
    // frame.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
}

TEST(FourObjectFormation, EntriesInsideMemberOnesHandlerStore) {
    {  // ORI.B #$DE,D1, then RTS.
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.d(1) = 0x12345601;
        // The words entered here are the two halves of the address being stored, $000158DE: $0001
        // decodes as the ORI and takes $58DE as its immediate word. Only the low byte of D1
        // changes, $01 to $DF.
        ASSERT_TRUE(m.call(0x015888));
        EXPECT_EQ(m.d(1), 0x123456DFu);
    }
    struct Case {
        bool v;
        uint8_t written;
    };
    // One word further on, $58DE is itself the opcode, and it writes $FF when overflow is clear
    // and $00 when it is set.
    for (const Case& c : {Case{false, 0xFF}, Case{true, 0x00}}) {  // SVC (A6)+, then RTS
        SCOPED_TRACE(c.v);
        GameMachine m;
        GroupServices s;
        group_machine(m, s);
        m.a(6) = 0x100300;
        // $5A matches neither result, so both cases prove that the byte was written.
        m.write8(0x100300, 0x5A);
        set_ccr(m, c.v ? 2 : 0);
        ASSERT_TRUE(m.call(0x01588A));
        EXPECT_EQ(m.read8(0x100300), c.written);
        EXPECT_EQ(m.a(6), 0x100301u);
    }
}

}  // namespace
