// DEMOCHR2's kind routines and handlers: the removal, the hopping figure (cue, hops, landings,
// 33 frames of horizontal motion), the walking figure (sound, cue, 32 moving frames, then
// standing), the prop routine and the prop's constructor.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Checks the second demonstration figure's routines in two ways. Behaviour tests call a routine
// once and then turn() for each later frame, following position, handler and service calls. Block
// tests enter at one address with run_block and compare cycles, instructions and the address
// reached. Every test builds its own machine with object_machine, and those that need a master
// then call figure() to link one and set its cue. The hopper and the walker both start at cue 2
// but count their motion at different points of the frame.
constexpr uint32_t MASTER = 0x100200;  // the scene master, the figure's parent
constexpr uint32_t CONSTRUCTOR = 0x02255A;
constexpr uint32_t END_ROUTINE = 0x02271C, HOP_ROUTINE = 0x022726, HOP_GROUND = 0x022764,
                   HOP_AIR = 0x02277C, SOUND_ROUTINE = 0x0227B4, PROP_ROUTINE = 0x0227C6,
                   WALK_WAIT = 0x0227E6, WALK = 0x02280E, WALK_CARRY = 0x022812, STAND = 0x02282E,
                   PROP_CONSTRUCTOR = 0x02283C, PROP_PLAY = 0x022402;
// The first three are offsets in a task block, while SECOND_FLAGS is an absolute address. CUE is
// read in the master's block as the cue or pairing code, and the prop keeps its action at the same
// offset in its own block.
constexpr uint32_t HOP_COUNT = 192, CUE = 128, SIDE_FLAGS = 112, SECOND_FLAGS = 0x10569F;

// CONSTRUCTOR is left as the handler so that a test can see whether a routine installed another
// one. The speed is 1.0 in 16.16, so each moving frame adds $10000 to X.
void figure(GameMachine& m, uint16_t cue) {
    m.write16(TASK + 10, static_cast<uint16_t>(MASTER - 0x100000));
    m.write32(TASK + HANDLER, CONSTRUCTOR);
    m.write32(TASK + SPEED_X, 0x00010000);
    m.write16(MASTER + CUE, cue);
}

// One turn of the task: its handler, called as the task runner calls it.
void turn(GameMachine& m) { ASSERT_TRUE(m.call(m.read32(TASK + HANDLER))); }

TEST(DemoFigureRoutines, EndRoutineRemovesTheFigure) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    figure(m, 2);
    const Counters before = counters();
    m.run_block(END_ROUTINE);
    // The two instructions are the long store of the handler through A4, 20 cycles, and the
    // return, 16.
    expect_added(before, 36, 2);
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
}

TEST(DemoFigureRoutines, NotCuedFiguresStayInvisibleAndKeepTheirHandler) {
    struct Case {
        uint32_t entry;
        uint32_t handler;
    };
    // The hop routine installs nothing before the cue, so the constructor would run again next
    // turn. The walker already waits in a handler of its own. Both take the same 68 cycles to find
    // that the cue is not 2.
    for (const Case& c : {Case{HOP_ROUTINE, CONSTRUCTOR}, Case{WALK_WAIT, WALK_WAIT}}) {
        for (uint16_t cue : {0, 1, 3, 0xFFFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " cue " << cue);
            GameMachine m;
            Services s;
            object_machine(m, s);
            figure(m, cue);
            m.write32(TASK + HANDLER, c.handler);
            const Counters before = counters();
            m.run_block(c.entry);
            expect_added(before, 68, 5);
            EXPECT_TRUE(s.routines().empty());
            EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        }
    }
}

TEST(DemoFigureRoutines, HopperStandsOnTheGroundAtTheCueAndMovesFor33Frames) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    figure(m, 2);
    // Y, height and vertical speed start with odd values, so the 48 and the zeros expected below
    // must have been written by the routine.
    m.write16(TASK + POS_Y, 77);
    m.write32(TASK + HEIGHT, 0x00123456);
    m.write32(TASK + VSPEED, 0x11111111);
    m.write32(TASK + POS_X, 0x00500000);
    ASSERT_TRUE(m.call(HOP_ROUTINE));
    EXPECT_EQ(m.read16(TASK + POS_Y), 48);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
    EXPECT_EQ(m.read32(TASK + VSPEED), 0u);
    // $4000 is 0.25 in 16.16, taken off the vertical speed each frame in the air.
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0x4000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), HOP_GROUND);
    EXPECT_EQ(m.read16(TASK + HOP_COUNT), 31) << "32, counted after the cue frame's update";
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{VELOCITY_FROM_SPEED, UPDATE, DISPLAY}));
    // The cue frame moved once and left 31. Frames 1 to 31 move and count down to 0. Frame 32
    // still moves, because its update comes before the borrow that clears the velocity. That gives
    // 1 + 32 = 33 moves, one more than the walker, which counts before its update.
    for (int frame = 1; frame < 40; ++frame) turn(m);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00500000u + 33 * 0x10000u) << "moves in 33 frames";
    EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(s.count(DISPLAY), 40);
    EXPECT_EQ(m.read32(TASK + HANDLER), HOP_GROUND) << "no hop without the frame's bit 3";
}

TEST(DemoFigureRoutines, HopperCountdownClearsTheVelocityOnlyWhenItBorrows) {
    struct Case {
        uint16_t count;
        uint16_t after;
        bool cleared;
        int cycles, instructions;
    };
    // $8000 to $7FFF overflows as a signed word but does not borrow, so the velocity stays. The
    // borrowing row runs one instruction more, the clear.
    for (const Case& c : {Case{1, 0, false, 42, 3}, Case{0, 0xFFFF, true, 68, 4},
                          Case{0x8000, 0x7FFF, false, 42, 3}}) {
        SCOPED_TRACE(c.count);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + HOP_COUNT, c.count);
        m.write32(TASK + VEL_X, 0x00020000);
        const Counters before = counters();
        // This entry is the countdown alone, without the update and display that precede it in a
        // full turn.
        m.run_block(0x0227A6);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read16(TASK + HOP_COUNT), c.after);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.cleared ? 0u : 0x00020000u);
    }
}

TEST(DemoFigureRoutines, HopStartsAtSpeed4AndLandsWithEverythingCleared) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    figure(m, 2);
    m.write32(TASK + HANDLER, HOP_GROUND);
    m.write32(TASK + GRAVITY, 0x4000);
    // 500 is far more than the turns used here, so the horizontal countdown cannot run out during
    // the hop.
    m.write16(TASK + HOP_COUNT, 500);
    // Bit 3 of the frame's flags starts the hop. The ground handler tests it and goes straight on
    // into the first air step, so the launch turn already gains height.
    m.write8(TASK + FRAME_DATA_TOP, 0x08);
    turn(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), HOP_AIR);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{GRAVITY_STEP, UPDATE, DISPLAY}));
    EXPECT_GT(static_cast<int32_t>(m.read32(TASK + HEIGHT)), 0);
    // The flag matters for the start alone: the flight goes on with it cleared.
    m.write8(TASK + FRAME_DATA_TOP, 0);
    int air_turns = 1;
    // The limit of 100 keeps a hop that never lands from looping for ever; the handler check after
    // the loop then fails.
    while (m.read32(TASK + HANDLER) == HOP_AIR && air_turns < 100) {
        turn(m);
        ++air_turns;
    }
    EXPECT_EQ(m.read32(TASK + HANDLER), HOP_GROUND);
    // 4.0 / 0.25 = 16 turns pass before the speed reaches 0, so a landing within 16 turns would
    // mean the wrong speed or gravity.
    EXPECT_GT(air_turns, 16) << "rising at 4.0 against 0.25 a frame";
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read32(TASK + VSPEED), 0u);
    // air_turns began at 1 for the launch turn and the recorded calls are not cleared in between,
    // so the two totals match.
    EXPECT_EQ(s.count(DISPLAY), air_turns) << "displayed on every turn in the air";
    // The next hop starts again from height 0 at 4.0.
    m.write8(TASK + FRAME_DATA_TOP, 0x08);
    turn(m);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x40000u);
}

TEST(DemoFigureRoutines, HopHandlerTotals) {
    struct Case {
        uint32_t entry;
        uint8_t frame_flags;
        int64_t d0;
        int cycles, instructions;
        uint32_t next;
    };
    // $02274C runs into HOP_GROUND, which costs 84 cycles and 4 instructions more with either flag
    // value: 130 - 46 and 176 - 92. $F7 sets every bit except 3 and must not start a hop. $022782
    // is entered with the new height in D0: above 0 the figure stays in the air, while 0 and -1
    // both land.
    for (const Case& c : {Case{0x02274C, 0x00, 0, 130, 7, UPDATE}, Case{0x02274C, 0x08, 0, 176, 9, GRAVITY_STEP},
                          Case{HOP_GROUND, 0xF7, 0, 46, 3, UPDATE}, Case{HOP_GROUND, 0x08, 0, 92, 5, GRAVITY_STEP},
                          Case{0x022782, 0, 1, 34, 3, UPDATE}, Case{0x022782, 0, 0, 128, 7, UPDATE},
                          Case{0x022782, 0, -1, 128, 7, UPDATE}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " d0 " << c.d0);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write8(TASK + FRAME_DATA_TOP, c.frame_flags);
        // Distinct non-zero values tell a field that was cleared from one that was left alone.
        m.write32(TASK + HEIGHT, 0x5000);
        m.write32(TASK + VEL_HEIGHT, 0x6000);
        m.write32(TASK + VSPEED, 0x7000);
        m.d(0) = static_cast<uint32_t>(c.d0);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.next);
        if (c.entry == 0x022782) {
            const bool landed = c.d0 <= 0;
            EXPECT_EQ(m.read32(TASK + HEIGHT), landed ? 0u : 0x5000u);
            EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), landed ? 0u : 0x6000u);
            EXPECT_EQ(m.read32(TASK + VSPEED), landed ? 0u : 0x7000u);
            // A fresh machine holds 0 as the handler, so 0 here means that nothing was installed.
            EXPECT_EQ(m.read32(TASK + HANDLER), landed ? HOP_GROUND : 0u);
        }
    }
}

TEST(DemoFigureRoutines, WalkerQueuesItsSoundThenWalks32FramesAndStands) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    figure(m, 0);
    m.write32(TASK + POS_X, 0x00200000);
    ASSERT_TRUE(m.call(SOUND_ROUTINE));
    EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x0045}));
    EXPECT_EQ(m.read32(TASK + HANDLER), WALK_WAIT);
    turn(m);
    EXPECT_EQ(s.count(DISPLAY), 0) << "invisible before the cue";
    m.write16(MASTER + CUE, 2);
    turn(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), WALK);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 31);
    // The cue turn was the first of the 32 moves, and these 31 turns are the rest.
    for (int frame = 1; frame < 32; ++frame) turn(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), WALK) << "still walking after 32 frames";
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00200000u + 32 * 0x10000u);
    turn(m);  // the 33rd: stops before its update
    EXPECT_EQ(m.read32(TASK + HANDLER), STAND);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00200000u + 32 * 0x10000u);
    for (int frame = 0; frame < 3; ++frame) turn(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), STAND);
    // 32 walking turns, the stopping turn and 3 standing turns make 36. The turn before the cue
    // adds neither a display nor an update.
    EXPECT_EQ(s.count(DISPLAY), 36);
    EXPECT_EQ(s.count(UPDATE), 36);
}

TEST(DemoFigureRoutines, WalkTotalsAndTheCarryEntry) {
    struct Case {
        uint32_t entry;
        uint16_t count;
        uint8_t ccr;
        bool stops;
        int cycles, instructions;
    };
    // WALK costs 16 cycles and one instruction more than WALK_CARRY, the subtraction: 46 - 30 and
    // 92 - 76. WALK_CARRY decides by the carry it is given and not by the count: it stops with 5
    // left when C is set, and goes on at 0 when $1E sets every flag but C. The $022802 row starts
    // at the cue's tail, which loads the count itself, so the $FFFF placed there has no effect.
    for (const Case& c : {Case{0x022802, 0xFFFF, 0, false, 82, 5}, Case{WALK, 5, 0, false, 46, 3},
                          Case{WALK, 0, 0, true, 92, 5}, Case{WALK_CARRY, 5, 0x00, false, 30, 2},
                          Case{WALK_CARRY, 5, 0x01, true, 76, 4}, Case{WALK_CARRY, 0, 0x1E, false, 30, 2}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " ccr " << int(c.ccr));
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(TASK + COUNTDOWN, c.count);
        m.write32(TASK + HANDLER, 0x0227E6);
        m.write32(TASK + VEL_X, 0x00018000);
        set_ccr(m, c.ccr);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), UPDATE);
        EXPECT_EQ(m.read32(TASK + VEL_X), c.stops ? 0u : 0x00018000u);
        if (c.stops) { EXPECT_EQ(m.read32(TASK + HANDLER), STAND); }
    }
}

TEST(DemoFigureRoutines, PropRoutineTakesTheSecondSideFlagsAndCreatesTheProp) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write8(SECOND_FLAGS, 0x5A);
    // The byte just before the second side flags gets another value, so reading the wrong side
    // would give $11.
    m.write8(0x10569E, 0x11);
    ASSERT_TRUE(m.call(PROP_ROUTINE));
    EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), 0x5A);
    EXPECT_EQ(s.created(), (std::vector<Created>{{PROP_CONSTRUCTOR, 0x8111, TASK}}));
    // From here the figure waits for the cue in the same handler as the walker.
    EXPECT_EQ(m.read32(TASK + HANDLER), WALK_WAIT);
}

TEST(DemoFigureRoutines, PropConstructorTakesItsActionFromThePairingCode) {
    constexpr uint32_t TABLE = 0x022872;
    struct Case {
        uint16_t code;
        uint16_t own_attr, owner_attr;
        uint16_t attr;
        uint32_t handler;
        uint16_t action;
    };
    // The code indexes a table of words: 0 gives $0111, 1 gives 0 and 2 gives $0333. An action of
    // 0 means no prop, so the task is handed to its removal, though its attribute has been summed
    // by then. For the wrap, $8000 + $9000 = $11000 is stored as $1000.
    for (const Case& c : {Case{0, 0x0010, 0x0200, 0x0210, PROP_PLAY, 0x0111},
                          Case{2, 0x8000, 0x9000, 0x1000, PROP_PLAY, 0x0333},
                          Case{1, 0x0001, 0x0002, 0x0003, REMOVE_TASK, 0}}) {
        SCOPED_TRACE(c.code);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.patch_rom(TABLE, {0x0111, 0x0000, 0x0333});
        m.write16(TASK + 10, static_cast<uint16_t>(MASTER - 0x100000));
        m.write16(MASTER + CUE, c.code);
        m.write16(MASTER + DISPLAY_ATTR, c.owner_attr);
        m.write16(TASK + DISPLAY_ATTR, c.own_attr);
        // The owner's X and side flags are left at 0 in the fresh machine, so copying either would
        // overwrite these values.
        m.write16(TASK + POS_X, 0x1234);
        m.write8(TASK + SIDE_FLAGS, 0x77);
        ASSERT_TRUE(m.call(PROP_CONSTRUCTOR));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{0x022884}));
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), c.attr) << "the sum wraps at 16 bits";
        EXPECT_EQ(m.read16(TASK + CUE), c.action);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        EXPECT_EQ(m.read16(TASK + POS_X), 0x1234) << "the owner's X is not copied";
        EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), 0x77) << "nor its side flags";
        EXPECT_EQ(s.count(DISPLAY), 0);
    }
}

}  // namespace
