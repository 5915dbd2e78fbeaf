// run_stage_spawner and the spawner programs: which tasks each program creates (constructor,
// priority, parent) for the game-flow words that decide, with create_task stood in to record
// the calls. The stage table is ROM data; the test image gets one that names each program.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs the stage spawner for a chosen stage and compares the tasks it asks for, in order, with an
// expected list. Spawner writes its own stage table into the ROM image and replaces create_task by
// a recorder, so no real task is made. Its run method sets the stage and flow words, calls the
// routine, checks the registers and memory that hold for every stage, and returns the recorded
// calls. The lists are shared because several programs create the same groups of tasks.
constexpr uint32_t RUN_STAGE_SPAWNER = 0x011B4A, STAGE_TABLE = 0x011B5E, CREATE_TASK = 0x00126E;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C, FLOW_PROGRESS = 0x10562A;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6, STAGE_SHARED_WORD = 0x108012;
constexpr uint32_t CALLER = 0x100400;

// The table the test image holds: stage n runs PROGRAMS[n]. Entries 4 and 5 are the ROM's own,
// whose words the sources place as code: stage 4 repeats stage 3's program, and stage 15 takes
// the program at $011DD6.
constexpr uint32_t PROGRAMS[16] = {0x011B9E, 0x011C68, 0x011CAC, 0x011D68, 0x011D68, 0x011E4C,
                                   0x011E84, 0x011F52, 0x011FC0, 0x01200A, 0x012108, 0x01210A,
                                   0x012128, 0x012140, 0x01218E, 0x011DD6};

// One recorded call. The parent is kept as a flag, since the recorder accepts just two values for
// D6: zero or the calling task.
struct Created {
    uint32_t constructor;
    uint16_t priority;
    bool parent_is_caller;
    bool operator==(const Created&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print lists that differ; the
// addresses then appear in hex as in the tables below.
void PrintTo(const Created& c, std::ostream* os) {
    *os << std::hex << "{$" << c.constructor << " $" << c.priority << (c.parent_is_caller ? " caller}" : "}");
}

// The recorder holds a pointer to this object, so a Spawner must not be copied or moved once it is
// built.
struct Spawner {
    GameMachine m;
    std::vector<Created> created;

    Spawner() {
        std::vector<uint16_t> table;
        for (uint32_t p : PROGRAMS) {
            // Each address goes in as two words, high half first, the order in which the 68000
            // reads a long.
            table.push_back(static_cast<uint16_t>(p >> 16));
            table.push_back(static_cast<uint16_t>(p));
        }
        m.patch_rom(STAGE_TABLE, table);
        m.stand_in(CREATE_TASK, [this](GameMachine& g) {
            // Anything else in D6 would be recorded as no parent, so it has to fail here or it
            // would go unnoticed.
            EXPECT_TRUE(g.d(6) == 0 || g.d(6) == CALLER) << std::hex << g.d(6);
            // The priority is the low word of D7; the high word is not part of what a step sets,
            // so it is cut off.
            created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6) == CALLER});
            // Destroying D7 also shows that each step loads its own priority: a step relying on
            // the value left by the one before would record $FFFF.
            g.d(7) = 0xFFFFFFFF;  // a full task table: the programs go on regardless
        });
        m.a(4) = CALLER;
    }

    // Can be called repeatedly on one Spawner, as it rewrites all the input words and empties the
    // record first. Selector, progress and sides are signed here because the cases include values
    // below zero.
    std::vector<Created> run(uint16_t stage, int16_t selector, int16_t progress = 0, int16_t sides = 0) {
        m.write16(STAGE_NUMBER, stage);
        m.write16(FLOW_SELECTOR, static_cast<uint16_t>(selector));
        m.write16(FLOW_PROGRESS, static_cast<uint16_t>(progress));
        m.write16(MATCH_PLAYER_SIDES, static_cast<uint16_t>(sides));
        // A value other than zero, so that the check for 0 after the call proves that the routine
        // cleared the word.
        m.write16(STAGE_SHARED_WORD, 0x1589);
        created.clear();
        EXPECT_TRUE(m.call(RUN_STAGE_SPAWNER));
        EXPECT_EQ(m.read16(STAGE_SHARED_WORD), 0);
        EXPECT_EQ(m.a(0), PROGRAMS[stage]);
        EXPECT_EQ(m.a(4), CALLER);
        // A5 is the base of the area with the shared word: $108000 + $12 = $108012.
        EXPECT_EQ(m.a(5), 0x108000u);
        // Of the four low flags only zero is set. The extend flag is masked out, since a clear
        // does not change it.
        EXPECT_EQ(ccr() & 0x0F, 0x04);  // the clear of stage_shared_word
        return created;
    }
};

using List = std::vector<Created>;

const List FIRST_SIX = {{0x0123F0, 0x6111, false}, {0x01249C, 0x6112, false}, {0x012548, 0x6120, false},
                        {0x012580, 0x6212, false}, {0x012726, 0x6600, false}, {0x0125FA, 0x6410, false}};
// The only group besides part of the swaying set that is created with the calling task as parent.
const List FLIERS = {{0x012FB2, 0x6521, true}, {0x012FB2, 0x6522, true}, {0x012FB2, 0x6523, true}};
const List SIDE_SET = {{0x0146EE, 0x6000, false}, {0x014A10, 0x6100, false}, {0x014A7E, 0x6211, false},
                       {0x014AAE, 0x6212, false}, {0x014B5C, 0x6213, false}, {0x014B82, 0x6214, false}};
const List THREE_AT_011E4C = {{0x014664, 0x6111, false}, {0x014684, 0x6112, false}, {0x0146A4, 0x6113, false}};
const List PARALLAX_THREE = {{0x014F28, 0x6100, false}, {0x014F60, 0x6110, false}, {0x014F98, 0x6120, false}};
const List FLIER_SET = {{0x014CDE, 0x6301, false}, {0x014DB6, 0x6311, false}, {0x014DD6, 0x6312, false},
                        {0x014DF6, 0x6313, false}, {0x014E16, 0x6314, false}, {0x014D58, 0x6321, false}};
// Created by three programs, those of stages 12, 13 and 14, when the progress word is exactly 14.
const Created AT_PROGRESS_14 = {0x017722, 0x6200, false};

// Joins the parts in the order given. The order matters, because the lists are compared element by
// element and must follow the order of the calls.
List join(std::initializer_list<List> parts) {
    List all;
    for (const List& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(StageSpawner, EachProgramCreatesItsTasksForTheFlowWords) {
    struct Case {
        const char* what;
        uint16_t stage;
        int16_t selector, progress, sides;
        List expected;
    };
    const List none;
    // Rows for one program differ in the word that decides. In the first program the selector is
    // tested after six tasks and again after nine: 3 stops at the first test, 4 passes it and
    // stops at the second, and 0 or -1 passes both and gives ten. The program at $011DD6 runs on
    // into the one at $011E4C, so selector 3 gives 6 + 3 = 9 tasks and selector 2 only the last
    // three. Progress is tested for equality, so 13, 15 and -14 create nothing extra.
    const Case cases[] = {
        {"$011B9E, selector 3: six", 0, 3, 0, 0, FIRST_SIX},
        {"$011B9E, selector 4: nine", 0, 4, 0, 0, join({FIRST_SIX, FLIERS})},
        {"$011B9E, selector 0: ten", 0, 0, 0, 0, join({FIRST_SIX, FLIERS, {{0x012D2C, 0x6501, false}}})},
        {"$011B9E, selector -1: ten", 0, -1, 0, 0, join({FIRST_SIX, FLIERS, {{0x012D2C, 0x6501, false}}})},
        {"$011C68, selector 2", 1, 2, 0, 0, {{0x013450, 0x6400, false}}},
        {"$011C68, selector 3", 1, 3, 0, 0, {{0x013784, 0x6500, false}, {0x0138FE, 0x6600, false}}},
        {"$011C68, selector 9", 1, 9, 0, 0, {{0x013784, 0x6500, false}, {0x0138FE, 0x6600, false}}},
        {"$011C68, selector $FFFF is below 3", 1, -1, 0, 0, {{0x013450, 0x6400, false}}},
        {"$011CAC, selector 3: the swaying set", 2, 3, 0, 0,
         {{0x013DE2, 0x6101, false}, {0x013EA0, 0x6211, true}, {0x013EC0, 0x6212, true},
          {0x013EE0, 0x6213, true}, {0x014058, 0x6214, true}}},
        {"$011CAC, selector 4", 2, 4, 0, 0,
         {{0x013DE2, 0x6101, false}, {0x013ABA, 0x6102, false}, {0x013BC2, 0x6103, false},
          {0x013C2A, 0x6104, false}, {0x013DC2, 0x6110, false}}},
        {"$011CAC, selector 2: four", 2, 2, 0, 0,
         {{0x013DE2, 0x6101, false}, {0x013ABA, 0x6102, false}, {0x013BC2, 0x6103, false},
          {0x013C2A, 0x6104, false}}},
        {"$011D68", 3, 1, 0, 0,
         {{0x014344, 0x6111, false}, {0x0143F4, 0x6112, false}, {0x0144A4, 0x6211, false},
          {0x01455A, 0x6212, false}, {0x01457A, 0x6213, false}, {0x018060, 0x6400, false}}},
        {"$011DD6, selector 3: nine", 15, 3, 0, 0, join({SIDE_SET, THREE_AT_011E4C})},
        {"$011DD6, selector 2: three", 15, 2, 0, 0, THREE_AT_011E4C},
        {"$011E4C", 5, 3, 0, 0, THREE_AT_011E4C},
        {"$011E84, selector 1: ten", 6, 1, 0, 0,
         join({PARALLAX_THREE, {{0x014FD0, 0x6200, false}}, FLIER_SET})},
        {"$011E84, selector 0: four", 6, 0, 0, 0, join({PARALLAX_THREE, {{0x014FD0, 0x6200, false}}})},
        {"$011E84, selector 2: four", 6, 2, 0, 0, join({PARALLAX_THREE, {{0x014FD0, 0x6200, false}}})},
        {"$011E84, selector 3: three", 6, 3, 0, 0, PARALLAX_THREE},
        {"$011F52", 7, 0, 0, 0,
         {{0x015C92, 0x6200, false}, {0x015C02, 0x6301, false}, {0x015C32, 0x6302, false},
          {0x015C62, 0x6303, false}, {0x015CC2, 0x6310, false}, {0x015CFA, 0x6310, false}}},
        {"$011FC0", 8, 0, 0, 0,
         {{0x015D94, 0x6110, false}, {0x015DB4, 0x6120, false}, {0x015DD4, 0x6130, false},
          {0x015DF4, 0x6170, false}}},
        {"$01200A", 9, 0, 0, 0,
         {{0x015E74, 0x6110, false}, {0x015EC8, 0x6120, false}, {0x015F24, 0x6201, false},
          {0x015F44, 0x6202, false}, {0x015F64, 0x6211, false}, {0x015F84, 0x6212, false},
          {0x015FA4, 0x6213, false}, {0x015FC4, 0x6214, false}, {0x015FE4, 0x6310, false},
          {0x01601C, 0x6320, false}, {0x016054, 0x6330, false}, {0x01608C, 0x6340, false},
          {0x016180, 0x6410, false}, {0x0161A0, 0x6420, false}}},
        {"$012108: nothing", 10, 1, 14, 0, none},
        {"$01210A, selector 1", 11, 1, 0, 0, {{0x016A1A, 0x5000, false}}},
        {"$01210A, selector 0", 11, 0, 0, 0, none},
        {"$012128 at progress 14", 12, 0, 14, 0, {{0x017562, 0x6110, false}, AT_PROGRESS_14}},
        {"$012128 at progress 13", 12, 0, 13, 0, {{0x017562, 0x6110, false}}},
        {"$012140 at progress 14", 13, 0, 14, 2,
         {{0x017590, 0x6210, false}, {0x0175C8, 0x6220, false}, {0x017600, 0x6310, false},
          {0x017660, 0x6320, false}, AT_PROGRESS_14}},
        {"$01218E at progress 14", 14, 0, 14, 0, {AT_PROGRESS_14}},
        {"$01218E at progress 14 with sides 3", 14, 0, 14, 3, none},
        {"$01218E at progress 15", 14, 0, 15, 0, none},
        {"$01218E at progress -14", 14, 0, -14, 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each row, so that nothing left in memory by one program can affect the
        // next.
        Spawner s;
        EXPECT_EQ(s.run(c.stage, c.selector, c.progress, c.sides), c.expected);
    }
}

// Stages 3 and 4 have the same address in the table. Both run on one machine, which also shows
// that a second run is not changed by the first.
TEST(StageSpawner, TwoStagesOfOneProgramRunAlike) {
    Spawner s;
    const List first = s.run(3, 2);
    const List again = s.run(4, 2);
    // Two empty lists would be equal too, so the comparison needs at least one created task to
    // mean anything.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    // Repeated with selector 5, so that the agreement does not rest on a single value of the flow
    // word.
    EXPECT_EQ(s.run(3, 5), s.run(4, 5));
}

// A program without steps leaves D0 as the table lookup left it. Entries are four bytes long, so
// stage 10 gives 10 * 4 = 40 = $28 in the low word.
TEST(StageSpawner, ProgramWithoutStepsLeavesFourTimesTheStage) {
    Spawner s;
    // The mark in the high word shows that the offset is worked out in word size; run itself does
    // not set D0.
    s.m.d(0) = 0xABCD0000;
    EXPECT_TRUE(s.run(10, 0).empty());
    EXPECT_EQ(s.m.d(0), 0xABCD0028u);  // the high word is not touched
}

}  // namespace
