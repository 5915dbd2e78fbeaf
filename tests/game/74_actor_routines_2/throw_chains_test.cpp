// The repeated-strike throws: both chains from the grab through up to four strikes, the release
// that hands the held object its thrown state, the finish and the shared end that begins the
// recovery hop; the tails and the entries inside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "hold_fixture.h"

namespace {

using namespace holds;

// Runs the two throw chains state by state on the emulated machine and checks what a pass leaves
// behind: the handler, the child and action numbers asked for, the order of the routines called
// and the actor bytes changed. All but the test of the inner entries loop over CHAINS, so one set
// of expectations holds for both throws and the rows carry what differs. A fresh HoldRun is made
// for a case; start names the state to enter, the writes around it prepare the bytes that state
// tests, and end_animation must come before pass where the state waits for its animation.
struct Chain {
    const char* name;
    uint32_t start, grab, strike, release, finish, end, tail, update;
    uint8_t hit_code;
    uint32_t attack_long;
    uint16_t grab_action, strike_action, release_action, finish_action;
};
const Chain CHAINS[] = {
    {"A", 0x066756, 0x066792, 0x0667C2, 0x066818, 0x06684E, 0x066872, 0x06687E, 0x06688E, 59, 0x08000000,
     0x00DF, 0x00E0, 0x00E1, 0x00E2},
    {"B", 0x0668A2, 0x0668DE, 0x06690E, 0x066964, 0x06699A, 0x0669C0, 0x0669CA, 0x0669DA, 60, 0x04000000,
     0x00E3, 0x00E4, 0x00E5, 0x00E6},
};
constexpr uint32_t HELD_THROWN = 0x06722A, RECOVERY_WAIT = 0x066A16;
// The calls that close an ordinary pass, in the order they are made; the lists are compared as
// vectors, so a changed order fails. The pass in which the end state moves on to the recovery has
// no SPAWN_EFFECT_BY_FLAG, so its test writes its list out in full.
const std::vector<uint32_t> UPDATE = {UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SPAWN_EFFECT_BY_FLAG};

TEST(ThrowChains, StartSetsTheThrowsFieldsAndGrabs) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        for (uint32_t field : {182u, 186u, 245u}) r.m.write8(ACTOR + field, 0x66);
        r.start(c.start);
        r.pass();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        for (uint32_t field : {182u, 186u, 245u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0);
        EXPECT_EQ(r.m.read8(ACTOR + HIT_CODE), c.hit_code);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), c.attack_long);
        EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{0}));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.grab_action}));
        EXPECT_TRUE(r.every_action_flagged());
        // One pass both sets the fields and leaves the grab state as handler, with the closing
        // calls made once: the start runs on into the grab state instead of waiting for the next
        // pass.
        EXPECT_EQ(r.handler(), c.grab);
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, UPDATE));
    }
}

TEST(ThrowChains, StartWritesItsFieldsInProgramOrder) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.start);
        const uint32_t stack = r.m.a(7);
        access_log_begin();
        r.pass();
        std::vector<LoggedAccess> writes;
        for (const LoggedAccess& a : writes_of(end_access_log(stack, 64)))
            if (a.addr >= ACTOR + HIT_CODE && a.addr < ACTOR + 246) writes.push_back(a);
        // The machine logs a long write as two words, high half first. For chain A $08000000
        // appears as $0800 and then 0 two bytes further on; the second value is fixed at 0 because
        // both chains' longs have an empty low half.
        const std::vector<LoggedAccess> expected = {
            {true, ACTOR + 234, 0xFF, 1}, {true, ACTOR + 182, 0, 1},           {true, ACTOR + 186, 0, 1},
            {true, ACTOR + 245, 0, 1},    {true, ACTOR + HIT_CODE, c.hit_code, 1},
            {true, ACTOR + ATTACK_FLAGS, c.attack_long >> 16, 2}, {true, ACTOR + ATTACK_FLAGS + 2, 0, 2},
        };
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writes, expected);
    }
}

TEST(ThrowChains, AWholeThrowStrikesFourTimesAndEndsInTheRecovery) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.start);
        std::vector<uint32_t> children;
        std::vector<uint16_t> actions;
        std::vector<uint32_t> handlers;
        // The nine passes are the start, the first strike, three repeats, the release, the
        // hand-over to the finish, the finish itself and the end. The seventh pass asks for no
        // child and no action, which is why there are nine handlers but eight actions; the ninth
        // asks for an action and no child, leaving seven children.
        for (int pass = 0; pass < 9; ++pass) {
            r.m.write8(ACTOR + FLAGS_235, 0x80);  // the selection flag the finish clears
            r.m.write8(ACTOR + OBJECT_FLAGS, 0x00);  // so that each action start must set bit 6
            r.pass();
            // The lists are collected after each pass because they cover that pass alone; reading
            // them once after the loop would give the last pass and lose the rest.
            for (uint32_t child : r.spawned_children()) children.push_back(child);
            for (uint16_t action : r.actions()) actions.push_back(action);
            handlers.push_back(r.handler());
            r.end_animation();
        }
        SCOPED_TRACE(c.name);
        // Child 1 comes with the first strike and its three repeats. The repeats take the count
        // from 4 to 3, 2 and 1; the next animation end brings it to 0, and the release follows
        // with child 2.
        EXPECT_EQ(children, (std::vector<uint32_t>{0, 1, 1, 1, 1, 2, 3}));
        EXPECT_EQ(actions, (std::vector<uint16_t>{c.grab_action, c.strike_action, c.strike_action, c.strike_action,
                                                  c.strike_action, c.release_action, c.finish_action, 8}));
        EXPECT_EQ(handlers, (std::vector<uint32_t>{c.grab, c.strike, c.strike, c.strike, c.strike, c.release,
                                                   c.finish, c.end, RECOVERY_WAIT}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.held_switch(), 0x80000000u | HELD_THROWN);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00020000u);
        // The loop put bit 7 back before the ninth pass, so this zero shows the clear made by the
        // end state, not the one made by the finish.
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0x00);
    }
}

TEST(ThrowChains, ARepeatedStrikeRestartsTheActionAndClearsByte245) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.strike);
        r.m.write16(ACTOR + ACTION, 0x01E7);  // the running action, whatever it is
        r.m.write8(ACTOR + DONE, 3);
        r.m.write8(ACTOR + 244, 0x44);
        r.m.write8(ACTOR + 245, 0x55);
        r.end_animation();
        r.pass();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.m.read8(ACTOR + DONE), 2);
        EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{1}));
        // The repeat takes its action number from the actor, not from a constant of the chain: the
        // made-up $01E7 is what gets started again.
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x01E7}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.m.read8(ACTOR + 245), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 244), 0x44);
        EXPECT_EQ(r.handler(), c.strike);
    }
}

TEST(ThrowChains, BitSixOfTheFlagsCutsTheStrikesShort) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.strike);
        r.m.write8(ACTOR + DONE, 4);
        r.m.write8(ACTOR + FLAGS_235, 0x40);
        r.end_animation();
        r.pass();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{2}));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.release_action}));
        // The count is still 4, so the test of bit 6 comes before the subtraction; a throw cut
        // short leaves its remaining count as it was.
        EXPECT_EQ(r.m.read8(ACTOR + DONE), 4);
        EXPECT_EQ(r.handler(), c.release);
        // The release call's return runs the update part only.
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, UPDATE));
    }
}

TEST(ThrowChains, TheTailQueuesTheMoveSoundButTheReleaseStateTheHitSound) {
    struct Case {
        bool release;
        uint32_t sound;
    };
    for (const Chain& c : CHAINS) {
        for (const Case& k : {Case{false, QUEUE_MOVE_SOUND_TABLE}, Case{true, QUEUE_HIT_SOUND_BY_TYPE}}) {
            HoldRun r;
            r.start(k.release ? c.release : c.grab);
            r.m.write8(ACTOR + ACTION_FLAGS, 0x01);
            r.pass();
            SCOPED_TRACE(testing::Message() << c.name << (k.release ? " release" : " grab"));
            EXPECT_EQ(r.s.targets(), concat({k.sound}, UPDATE));
            EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS), 0);
        }
    }
}

TEST(ThrowChains, FinishRunsOnceWithChild3AndClearsTheSelection) {
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.finish);
        r.m.write8(ACTOR + FLAGS_235, 0xC0);
        r.m.write8(ACTOR + ACTION_FLAGS, 0x01);  // the update part does not serve it
        r.pass();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0x40);
        EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{3}));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.finish_action}));
        EXPECT_TRUE(r.every_action_flagged());
        EXPECT_EQ(r.handler(), c.end);
        EXPECT_EQ(r.s.targets(), concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, UPDATE));
    }
}

TEST(ThrowChains, TheEndStateBeginsTheRecoveryWhenTheFinishEnds) {
    // The shared end: the move's animation, attack bits $00020000, only bit 7 of +235 cleared,
    // then the recovery's first action in the same pass.
    for (const Chain& c : CHAINS) {
        HoldRun r;
        r.start(c.end);
        r.m.write8(ACTOR + FLAGS_235, 0xC1);
        r.end_animation();
        r.pass();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{START_ANIMATION_BY_MOVE, SET_OBJECT_ACTION,
                                                        UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{8}));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x00020000u);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0x41);
        EXPECT_EQ(r.handler(), RECOVERY_WAIT);
    }
}

TEST(ThrowChains, EntriesInsideTheTails) {
    // $066880: D0 OR $6E, the branch on Z not taken, the move sound whatever bit 0 says.
    {
        HoldRun r;
        // $100 OR $6E is $16E. $6E has bits set, so the result cannot be zero whatever D0 held,
        // and the branch on Z after it cannot be taken.
        r.m.d(0) = 0x100;
        ASSERT_TRUE(r.m.call(0x066880));
        EXPECT_EQ(r.m.d(0), 0x16Eu);
        EXPECT_EQ(r.s.targets(), concat({QUEUE_MOVE_SOUND_TABLE}, UPDATE));
    }
    // $066908: BVS: with V set, the strike state from its cut-short test (no animation test);
    // with V clear, tail B.
    struct Case {
        uint8_t ccr;
        std::vector<uint32_t> targets;
    };
    const Case cases[] = {{0x02, concat({SPAWN_MOVE_CHILD, SET_OBJECT_ACTION}, UPDATE)}, {0x00, UPDATE}};
    for (const Case& c : cases) {
        HoldRun r;
        // Bit 6 tells the two ways apart. With V set the cut-short test finds it and starts the
        // release, giving the child and action calls; with V clear the same byte is passed over
        // and the update part runs alone.
        r.m.write8(ACTOR + FLAGS_235, 0x40);
        set_ccr(r.m, c.ccr);
        ASSERT_TRUE(r.m.call(0x066908));
        EXPECT_EQ(r.s.targets(), c.targets) << int(c.ccr);
    }
}

TEST(ThrowChains, TheStrikeCountTellsTheLastStrikeFromABorrow) {
    // SUBQ.B then BEQ: only a count of 1 gives the last strike; 0 borrows to $FF and $81 goes to
    // $80, and both strike again.
    struct Case {
        uint8_t count, left;
        bool last;
    };
    // $80 to $7F is the signed overflow of the byte subtraction and sets V; it strikes again like
    // the borrow, so neither the sign nor V decides.
    const Case cases[] = {{1, 0, true}, {0, 0xFF, false}, {0x81, 0x80, false}, {0x80, 0x7F, false}};
    for (const Chain& c : CHAINS) {
        for (const Case& k : cases) {
            HoldRun r;
            r.start(c.strike);
            r.m.write16(ACTOR + ACTION, c.strike_action);
            r.m.write8(ACTOR + DONE, k.count);
            r.end_animation();
            r.pass();
            SCOPED_TRACE(testing::Message() << c.name << " " << int(k.count));
            EXPECT_EQ(r.m.read8(ACTOR + DONE), k.left);
            EXPECT_EQ(r.spawned_children(), (std::vector<uint32_t>{k.last ? 2u : 1u}));
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{k.last ? c.release_action : c.strike_action}));
            EXPECT_EQ(r.handler(), k.last ? c.release : c.strike);
        }
    }
}

TEST(ThrowChains, OnlyTheFullTailServesTheSoundRequest) {
    // A request in bit 0 of +110, here raised by the new action's first frame: the start (through
    // the grab state it runs on into), the strike start and the repeat end in the full tail and
    // queue the move sound; the release call's return (cut short or by the count), the finish and
    // the end state's wait run only the update part and leave the request unserved.
    enum class From { start, grab_end, repeat, cut_short, last_by_count, finish, end_wait };
    struct Case {
        From from;
        bool served;
        std::vector<uint32_t> before_update;
    };
    const std::vector<uint32_t> strike = {SPAWN_MOVE_CHILD, SET_OBJECT_ACTION};
    const Case cases[] = {
        {From::start, true, strike},     {From::grab_end, true, strike},      {From::repeat, true, strike},
        {From::cut_short, false, strike}, {From::last_by_count, false, strike}, {From::finish, false, strike},
        {From::end_wait, false, {}},
    };
    for (const Chain& c : CHAINS) {
        for (const Case& k : cases) {
            HoldRun r;
            const auto start_action = r.s.effects[SET_OBJECT_ACTION];
            r.s.effects[SET_OBJECT_ACTION] = [&](GameMachine& g) {
                start_action(g);
                g.write8(g.a(4) + ACTION_FLAGS, 0x01);
            };
            switch (k.from) {
                case From::start: r.start(c.start); break;
                case From::grab_end: r.start(c.grab); r.end_animation(); break;
                case From::repeat: r.start(c.strike); r.m.write8(ACTOR + DONE, 3); r.end_animation(); break;
                case From::cut_short:
                    r.start(c.strike);
                    r.m.write8(ACTOR + FLAGS_235, 0x40);
                    r.end_animation();
                    break;
                case From::last_by_count: r.start(c.strike); r.m.write8(ACTOR + DONE, 1); r.end_animation(); break;
                case From::finish: r.start(c.finish); break;
                // No animation end is given here, so no action starts and the wrapper does not
                // run; the request has to be written by hand.
                case From::end_wait: r.start(c.end); r.m.write8(ACTOR + ACTION_FLAGS, 0x01); break;
            }
            r.pass();
            SCOPED_TRACE(testing::Message() << c.name << " " << int(k.from));
            std::vector<uint32_t> expected = k.before_update;
            if (k.served) expected.push_back(QUEUE_MOVE_SOUND_TABLE);
            EXPECT_EQ(r.s.targets(), concat(expected, UPDATE));
            EXPECT_EQ(r.m.read8(ACTOR + ACTION_FLAGS) & 0x01, k.served ? 0x00 : 0x01);
        }
    }
}

}  // namespace
