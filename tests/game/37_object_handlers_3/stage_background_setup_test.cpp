// The stage background set-up task: the choice of set from the game-flow words, what each set
// creates and on which pass, the set word at $108018, and that no creation is checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"
#include "game_checks.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SETUP = 0x018060, CREATE_TASK = 0x00126E, MATCH_PLAYER_SIDES = 0x1041D6,
                   FLOW_PROGRESS = 0x10562A, FLOW_SELECTOR = 0x10562C, SET_WORD = 0x108018,
                   SHOW_COUNTDOWN = 0x0180BE, SHOW_HOLD = 0x018192, SHOW_FINISH = 0x0181A4,
                   DRIFTER_HOLD = 0x018296, PROP_1_AFTER_INIT = 0x019D08;

// The arguments of one CREATE_TASK call: handler from A6, priority from D7's low word and parent
// from D6. The defaulted equality lets whole vectors be compared, which checks the order of
// creation too.
struct Creation {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Creation&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Creation; without it a failed comparison would print raw bytes.
void PrintTo(const Creation& c, std::ostream* os) {
    *os << std::hex << "{$" << c.handler << ", $" << c.priority << ", $" << c.parent << "}";
}

struct StageSetup {
    GameMachine m;
    ServiceLog log;
    std::vector<Creation> made;
    // Number of creations that succeed; 64 is more than any set asks for.
    int free_blocks = 64;
    bool reached_prop_1 = false;
    StageSetup(uint16_t sides, uint16_t progress, uint16_t selector) {
        stand_in_object_services(m, log);
        // The request is logged before the result is decided, so failed creations also appear in
        // `made`. D7 carries the arguments in and the result out, so it has to be read first. With
        // free_blocks at 3, calls one to three return 0 and later ones return 0xFFFFFFFF.
        m.stand_in(CREATE_TASK, [this](GameMachine& g) {
            made.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
            g.d(7) = free_blocks-- > 0 ? 0 : 0xFFFFFFFF;
        });
        // Stops the object's change into prop 1 just after the initialisation call, so the prop's
        // later stores do not hide what the set-up task left in the block.
        m.stand_in(PROP_1_AFTER_INIT, [this](GameMachine&) { reached_prop_1 = true; });
        m.write16(MATCH_PLAYER_SIDES, sides);
        m.write16(FLOW_PROGRESS, progress);
        m.write16(FLOW_SELECTOR, selector);
        // A marker no set writes, so a set that leaves the word alone can be told from the one
        // that stores 0.
        m.write16(SET_WORD, 0x5555);
        m.a(4) = BLOCK;
        m.write32(BLOCK, SETUP);
    }
    // Dispatches whatever handler the previous pass left at +0. A failed ASSERT_TRUE leaves only
    // this function, so the calling test carries on.
    void pass() { ASSERT_TRUE(m.call(m.read32(BLOCK))); }
    // Runs passes until the number of creations changes; returns how many passes that took.
    int passes_until_creation(int limit = 400) {
        // Compares against the size at entry, so tests may clear `made` between waits. Several
        // creations in one pass count as one change, and -1 means the limit ran out.
        const size_t before = made.size();
        for (int n = 1; n <= limit; ++n) {
            pass();
            if (made.size() != before) return n;
        }
        return -1;
    }
};


// The ten handlers lie 32 bytes apart and the priorities count up with them: k = 4 gives 0x018378
// + 96 = 0x0183D8 with priority 0x6404.
std::vector<Creation> one_shot_animations() {
    std::vector<Creation> v;
    for (uint16_t k = 1; k <= 10; ++k) v.push_back({0x018378 + 32u * (k - 1), static_cast<uint16_t>(0x6400 + k), BLOCK});
    return v;
}

TEST(StageBackgroundSetup, FirstPassChoosesTheSet) {
    struct Case {
        uint16_t sides, progress, selector;
        uint32_t handler;  // +0 after the first pass
        uint16_t set_word;
        size_t creations;
    };
    // In these rows progress 5 with sides 1 or 2 wins over the selector. Otherwise selectors 1 and
    // 4 start the show set, 2 and 5 the drifter set and 3 the switched prop set, while 0, 6 and
    // 0xFFFF remove the task without touching the set word.
    for (const Case& c : {
             Case{1, 5, 1, 0, 0x5555, 3},             // the prop set, whatever the selector
             Case{2, 5, 9, 0, 0x5555, 3},
             Case{3, 5, 1, SHOW_COUNTDOWN, 0, 0},     // versus match: on to the selector
             Case{1, 4, 1, SHOW_COUNTDOWN, 0, 0},
             Case{1, 0, 4, SHOW_COUNTDOWN, 0, 0},
             Case{1, 0, 2, DRIFTER_HOLD, 4, 8},
             Case{3, 5, 5, DRIFTER_HOLD, 4, 8},
             Case{1, 0, 3, REMOVE_TASK, 8, 6},
             Case{1, 0, 0, REMOVE_TASK, 0x5555, 0},  // nothing
             Case{1, 0, 6, REMOVE_TASK, 0x5555, 0},
             Case{3, 0, 0xFFFF, REMOVE_TASK, 0x5555, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.sides << " " << c.progress << " " << c.selector);
        StageSetup s(c.sides, c.progress, c.selector);
        s.pass();
        // A handler of 0 in the table marks the prop set, which is recognised by the task reaching
        // prop 1's code instead of by +0.
        if (c.handler == 0) {
            EXPECT_TRUE(s.reached_prop_1);
        } else {
            EXPECT_EQ(s.m.read32(BLOCK), c.handler);
            EXPECT_FALSE(s.reached_prop_1);
        }
        EXPECT_EQ(s.m.read16(SET_WORD), c.set_word);
        EXPECT_EQ(s.made.size(), c.creations);
    }
}

TEST(StageBackgroundSetup, PropSetCreatesTwoPropsAndTheObjectThenBecomesProp1) {
    StageSetup s(1, 5, 2);
    s.pass();
    EXPECT_EQ(s.made, (std::vector<Creation>{{0x019D60, 0x6101, 0}, {0x019DC8, 0x6102, 0}, {0x019E30, 0x6102, 0}}));
    // The task's own block is reused for prop 1: +0 holds that prop's set-up entry and the logged
    // record is the prop's, all within the first pass.
    EXPECT_EQ(s.m.read32(BLOCK), 0x019D00u);
    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x019E98});
}

TEST(StageBackgroundSetup, ShowSetAnimatesOnPass121AndSpawnsOnPass272) {
    StageSetup s(1, 0, 1);
    s.pass();
    // The first pass loads 120 and counts once. Passes 2 to 120 bring 119 down to 0, and pass 121
    // borrows and creates the animations.
    EXPECT_EQ(s.m.read16(BLOCK + 22), 119);
    EXPECT_EQ(s.passes_until_creation(), 120);  // pass 121
    EXPECT_EQ(s.made, one_shot_animations());
    EXPECT_EQ(s.log.sounds(), std::vector<uint16_t>{0x18C1});
    EXPECT_EQ(s.m.read32(BLOCK), SHOW_HOLD);
    EXPECT_EQ(s.m.read16(BLOCK + 22), 149);
    s.made.clear();
    // The hold likewise starts at 149 on the pass that animates. It reaches 0 after 149 passes,
    // the next one borrows and only switches to SHOW_FINISH, and the one after that creates: 149 +
    // 1 + 1 = 151.
    EXPECT_EQ(s.passes_until_creation(), 151);  // pass 272
    EXPECT_EQ(s.made, (std::vector<Creation>{{0x018910, 0x7011, BLOCK}, {0x018910, 0x7012, BLOCK},
                                             {0x018978, 0x7013, BLOCK}, {0x0189C4, 0x7101, BLOCK}}));
    EXPECT_EQ(s.m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(s.log.sounds().size(), 1u);
}

TEST(StageBackgroundSetup, WaitsCountUnsignedAndEndOnTheBorrow) {
    struct Case {
        uint32_t handler;
        uint32_t count_field;
        uint16_t count;
        uint32_t after;  // +0 after the pass
        size_t creations;
    };
    // A count of 0 still gets its pass, and the borrow on that pass ends the wait; 0x8000 is 32768
    // passes to go, not a negative count. The show waits count at +22 and the drifter wait at
    // +132. SHOW_HOLD ends without creating anything because its spawners belong to SHOW_FINISH.
    for (const Case& c : {
             Case{SHOW_COUNTDOWN, 22, 0x8000, SHOW_COUNTDOWN, 0},
             Case{SHOW_COUNTDOWN, 22, 0, SHOW_HOLD, 10},
             Case{SHOW_HOLD, 22, 0x8000, SHOW_HOLD, 0},
             Case{SHOW_HOLD, 22, 0, SHOW_FINISH, 0},
             Case{DRIFTER_HOLD, 132, 0x8000, DRIFTER_HOLD, 0},
             Case{DRIFTER_HOLD, 132, 0, REMOVE_TASK, 4},
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << c.count);
        StageSetup s(1, 0, 1);
        // Replaces the set-up entry, so the flow words given to the constructor play no part and
        // the pass starts in the middle of the chain.
        s.m.write32(BLOCK, c.handler);
        s.m.write16(BLOCK + c.count_field, c.count);
        s.pass();
        EXPECT_EQ(s.m.read32(BLOCK), c.after);
        EXPECT_EQ(s.made.size(), c.creations);
    }
}

TEST(StageBackgroundSetup, DrifterSetCreatesPropsAndDriftersAtOnceAndSpawnersOnPass301) {
    StageSetup s(1, 0, 5);
    s.pass();
    EXPECT_EQ(s.made, (std::vector<Creation>{{0x0185E8, 0x6301, 0}, {0x018674, 0x6302, 0}, {0x018700, 0x6303, 0},
                                             {0x01979A, 0x6401, 0}, {0x0197BA, 0x6402, 0}, {0x0197DA, 0x6403, 0},
                                             {0x0197FA, 0x6404, 0}, {0x01981A, 0x6405, 0}}));
    EXPECT_EQ(s.m.read16(BLOCK + 132), 299);
    EXPECT_EQ(s.m.read16(SET_WORD), 4);
    s.made.clear();
    // Unlike the show set's hold, this wait creates on the borrowing pass itself: 299 passes bring
    // the count to 0 and the 300th creates.
    EXPECT_EQ(s.passes_until_creation(), 300);  // pass 301
    // The spawners get this block as their parent, whereas the props and drifters of the first
    // pass were created with parent 0.
    EXPECT_EQ(s.made, (std::vector<Creation>{{0x018F90, 0x7011, BLOCK}, {0x018F90, 0x7012, BLOCK},
                                             {0x018FE8, 0x7013, BLOCK}, {0x019040, 0x7101, BLOCK}}));
    EXPECT_EQ(s.m.read32(BLOCK), REMOVE_TASK);
}

TEST(StageBackgroundSetup, SwitchedPropSetGoesOnWhenBlocksRunOut) {
    StageSetup s(2, 0, 3);
    // Creations four to six fail here, yet all six are requested and the set word and the removal
    // still follow, so no result stops the chain.
    s.free_blocks = 3;
    s.pass();
    EXPECT_EQ(s.made, (std::vector<Creation>{{0x0184D0, 0x6110, 0}, {0x01855C, 0x6120, 0}, {0x01990E, 0x7011, 0},
                                             {0x01990E, 0x7012, 0}, {0x01990E, 0x7013, 0}, {0x01990E, 0x7014, 0}}));
    EXPECT_EQ(s.m.read32(BLOCK), REMOVE_TASK);
    EXPECT_EQ(s.m.read16(SET_WORD), 8);
}

TEST(StageBackgroundSetup, EntriesInsideTheSwitchedSetsFirstCreation) {
    for (uint32_t entry : {0x018302u, 0x018306u}) {
        SCOPED_TRACE(entry);
        StageSetup s(1, 0, 0);
        // The words run from these entries act on A0, A2 and D0, so the registers must point into
        // writable memory and hold values whose effects can be recognised.
        s.m.a(0) = 0x100E00;
        s.m.write8(0x100E00, 0x01);
        s.m.a(2) = 0x100000;
        s.m.d(0) = 0x11223344;
        s.m.a(6) = 0x00ABCDEF;
        ASSERT_TRUE(s.m.call(entry));
        ASSERT_EQ(s.made.size(), 6u);
        EXPECT_EQ(s.made[0], (Creation{0x00ABCDEF, 0x6110, 0}));  // A6 as found
        EXPECT_EQ(s.made[1], (Creation{0x01855C, 0x6120, 0}));
        // D0's bytes go out high byte first to every second address from A2 + 0x4E71: 0x11 at
        // 0x104E71, 0x22 at 0x104E73, and so on to 0x44 at 0x104E77.
        for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(s.m.read8(0x104E71 + 2 * k), 0x11 * (k + 1));
        // Only the earlier entry runs the instruction that changes the byte at A0 and steps A0
        // past it; entering at 0x018306 leaves both as they were.
        EXPECT_EQ(s.m.read8(0x100E00), entry == 0x018302 ? 0xFB : 0x01);
        EXPECT_EQ(s.m.a(0), entry == 0x018302 ? 0x100E01u : 0x100E00u);
        EXPECT_EQ(s.m.read32(BLOCK), REMOVE_TASK);
    }
}

// Resume entries inside the creation chains run with the registers they find: $018104 (animation
// 4's priority, A6 as found), $01812C (animation 6's parent and call, A6 and D7 as found) and
// $018200 (the drifter set's first priority, A6 as found); each goes on with the rest of its chain.
TEST(StageBackgroundSetup, ResumeEntriesUseTheRegistersAsFound) {
    struct Case {
        uint32_t entry;
        Creation first;
        size_t creations;
    };
    // The counts follow from where each chain is entered: animations 4 to 10 make seven creations,
    // 6 to 10 make five, and the drifter set makes all eight.
    for (const Case& c : {Case{0x018104, {0x00ABCDEF, 0x6404, BLOCK}, 7},
                          Case{0x01812C, {0x00ABCDEF, 0x7777, BLOCK}, 5},
                          Case{0x018200, {0x00ABCDEF, 0x6301, 0}, 8}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        StageSetup s(1, 0, 0);
        s.m.a(6) = 0x00ABCDEF;
        s.m.d(7) = 0x7777;
        // No expected parent is 0x1234, so this shows that each entry still loads D6 before its
        // first creation.
        s.m.d(6) = 0x1234;
        ASSERT_TRUE(s.m.call(c.entry));
        ASSERT_EQ(s.made.size(), c.creations);
        EXPECT_EQ(s.made[0], c.first);
    }
}

// Animation 4's creation loads A6 in one instruction, so that $018104 is the second instruction
// from $0180FE: LEA, MOVE.W, MOVE.L and JSR, four instructions and 12 + 8 + 4 + 20 cycles.
TEST(StageBackgroundSetup, Animation4sCreationTakesFourInstructions) {
    GameMachine m;
    m.a(4) = BLOCK;
    const Counters before = counters();
    m.pc() = 0x0180FE;
    // The run stops on arrival at CREATE_TASK, before any of its code, so the counters hold just
    // the four instructions of the call sequence.
    ASSERT_TRUE(m.run_until(CREATE_TASK));
    expect_added(before, 44, 4);
    EXPECT_EQ(m.pc(), CREATE_TASK);
    EXPECT_EQ(m.a(6), 0x0183D8u);
}

}  // namespace
