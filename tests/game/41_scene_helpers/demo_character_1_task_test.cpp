// DEMOCHR1's first turn: the tag and record, the random-pause follower, the side flags of the
// fighter shown, the kind read from the pairing table and the kind's routine with its companions,
// then the common tail's placement and the wait for the cue. Also the routine table's words run
// as code from the entries inside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "demo_character_1_services.h"

namespace {

using namespace demo_character_1;

constexpr uint32_t FIGURE = TASK;
constexpr uint32_t FIRST_HANDLER = 0x021F86, WAIT_CUE = 0x0220EA;
// KIND_TABLE holds one byte for each fighter and stage; ROUTINE_TABLE holds a 32-bit routine
// address for each kind, so its rows are 4 bytes apart.
constexpr uint32_t KIND_TABLE = 0x022244, ROUTINE_TABLE = 0x021FF6, PLACEMENT_TABLE = 0x0222E4;
constexpr uint32_t RECORD = 0x02254A, RANDOM_PAUSE_FOLLOWER = 0x022394;
constexpr uint32_t FLAGS_1 = 0x105624, FLAGS_2 = 0x105625, MATCH_PLAYER_SIDES = 0x1041D6,
                   DEMO_FIGHTER = 0x10569A, DEMO_STAGE = 0x10569C, DEMO_SIDE_FLAGS = 0x10569F;
constexpr uint32_t SIDE_FLAGS = 112, KIND = 128, TALK_STATUS = 130, TALK_STARTED = 255;
constexpr uint8_t FILLER_KIND = 15;  // its row only places the figure

// A machine ready for the first turn, with defaults that select the table's first byte. The
// recording callbacks keep the address of demo, so a Figure has to stay where it was constructed;
// a copy's calls would be recorded in the original.
struct Figure {
    GameMachine m;
    Services s;
    DemoServices demo;

    Figure() {
        demo.install(m, s);
        // A pairing table of kind 15 everywhere, so a wrong index shows as a kind 15 placement.
        m.patch_rom(KIND_TABLE, std::vector<uint16_t>(80, FILLER_KIND << 8 | FILLER_KIND));
        // With side 1 in play the flags come from FLAGS_2. The two bytes differ, so $22 or $11 in
        // a result tells which one was read.
        m.write16(MATCH_PLAYER_SIDES, 1);
        m.write8(FLAGS_1, 0x11);
        m.write8(FLAGS_2, 0x22);
        m.write16(DEMO_FIGHTER, 1);
        m.write16(DEMO_STAGE, 0);
        m.write32(FIGURE, FIRST_HANDLER);
    }
    // ROM is patched in words, so the byte's neighbour is refilled with the filler: index 37
    // writes $0F02 at offset 36, index 16 writes $020F. The word is rebuilt from the filler and
    // not read back, so a second call for the other half of the same word would undo the first.
    void set_kind_at(uint32_t index, uint8_t kind) {
        const uint32_t word = KIND_TABLE + (index & ~1u);
        const uint16_t old = static_cast<uint16_t>(FILLER_KIND << 8 | FILLER_KIND);
        m.patch_rom(word, {static_cast<uint16_t>(index & 1 ? (old & 0xFF00) | kind : (kind << 8) | (old & 0xFF))});
    }
    // The handler expects its object in A4. A failed ASSERT_TRUE leaves only this function, so the
    // calling test still runs its own checks.
    void first_turn() {
        m.a(4) = FIGURE;
        ASSERT_TRUE(m.call(FIRST_HANDLER));
    }
};

TEST(DemoCharacter1Task, TagRecordFollowerPlacementAndTheWaitForTheCue) {
    Figure f;
    f.first_turn();
    EXPECT_EQ(f.m.read32(FIGURE + 24), 0x44454D4Fu);  // "DEMO"
    EXPECT_EQ(f.m.read32(FIGURE + 28), 0x43485231u);  // "CHR1"
    EXPECT_EQ(f.s.records(), std::vector<uint32_t>{RECORD});
    // Stops the test here if no task was created, since front() on an empty vector is undefined.
    ASSERT_FALSE(f.s.created().empty());
    EXPECT_EQ(f.s.created().front(), (Created{RANDOM_PAUSE_FOLLOWER, 0x8111, FIGURE}));
    EXPECT_EQ(f.demo.placements, std::vector<uint32_t>{PLACEMENT_TABLE});
    EXPECT_EQ(f.demo.placement_rows, std::vector<uint16_t>{FILLER_KIND});
    EXPECT_EQ(f.m.read32(FIGURE), WAIT_CUE);
    EXPECT_EQ(f.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, CREATE_TASK, APPLY_PLACEMENT_RECORD}));
}

TEST(DemoCharacter1Task, SideFlagsComeFromTheOtherSideWhenSide1IsInPlay) {
    struct Case {
        uint16_t sides;
        uint8_t flags;
    };
    // The whole word must equal 1 to select $22: $0101 has the same low byte and still gives $11,
    // as do 0 and 2.
    const Case cases[] = {{1, 0x22}, {2, 0x11}, {0, 0x11}, {0x0101, 0x11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        Figure f;
        f.m.write16(MATCH_PLAYER_SIDES, c.sides);
        f.first_turn();
        EXPECT_EQ(f.m.read8(DEMO_SIDE_FLAGS), c.flags);
        EXPECT_EQ(f.m.read8(FIGURE + SIDE_FLAGS), c.flags);
    }
}

TEST(DemoCharacter1Task, KindIsTheTableByteAtFighterRowAndStageColumn) {
    struct Case {
        uint16_t fighter, stage;
        uint32_t index;
    };
    // The index is (fighter - 1) * 16 + stage: fighter 3, stage 5 gives 2 * 16 + 5 = 37, and
    // fighter 10, stage 15 gives 159, the last of the 160 bytes. Kind 2 differs from the filler,
    // so a read from any other index yields 15.
    const Case cases[] = {{1, 0, 0}, {1, 1, 1}, {2, 0, 16}, {3, 5, 37}, {10, 15, 159}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Figure f;
        f.set_kind_at(c.index, 2);
        f.m.write16(DEMO_FIGHTER, c.fighter);
        f.m.write16(DEMO_STAGE, c.stage);
        f.first_turn();
        EXPECT_EQ(f.m.read16(FIGURE + KIND), 2);
        EXPECT_EQ(f.demo.placement_rows, std::vector<uint16_t>{2});
    }
}

TEST(DemoCharacter1Task, EachKindRoutineCreatesItsCompanionsWithTheFigureAsParent) {
    constexpr uint8_t COAT_KIND = 5;  // a row the test points at the COAT L routine
    struct Case {
        const char* what;
        uint8_t kind;
        std::vector<Created> companions;
    };
    const Case cases[] = {
        {"follower piece", 3, {{0x022892, 0x9FFF, FIGURE}}},
        {"tile pair", 13, {{0x0221E8, 0x9FFF, FIGURE}}},
        {"scene figure", 10, {{0x022906, 0x811F, FIGURE}}},
        {"jacket", 17, {{0x02294E, 0x811F, FIGURE}}},
        {"COAT L pair", COAT_KIND, {{0x022986, 0x811F, FIGURE}, {0x0229BE, 0x811F, FIGURE}}},
        {"no side flags", 14, {}},
        {"placement only", 2, {}},
        {"placement only", 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Figure f;
        // The two words form the big-endian address $000220AE, the COAT L routine, in row 5. Kind
        // 5 then reaches it by the ordinary table lookup.
        f.m.patch_rom(ROUTINE_TABLE + 4 * COAT_KIND, {0x0002, 0x20AE});
        f.set_kind_at(0, c.kind);
        // Nonzero marks, so that a clear is visible: kind 3 must zero the status word and kind 13
        // the started byte, and the other kinds must leave both as they are.
        f.m.write16(FIGURE + TALK_STATUS, 0x1234);
        f.m.write8(FIGURE + TALK_STARTED, 0x77);
        f.first_turn();
        const std::vector<Created> created = f.s.created();
        // Drops the random-pause follower, which is created before the kind's routine runs, and
        // leaves just the kind's own companions.
        std::vector<Created> companions(created.begin() + 1, created.end());
        EXPECT_EQ(companions, c.companions);
        EXPECT_EQ(f.m.read16(FIGURE + KIND), c.kind);
        EXPECT_EQ(f.demo.placement_rows, std::vector<uint16_t>{c.kind});
        EXPECT_EQ(f.m.read32(FIGURE), WAIT_CUE);
        EXPECT_EQ(f.m.read16(FIGURE + TALK_STATUS), c.kind == 3 ? 0 : 0x1234);
        EXPECT_EQ(f.m.read8(FIGURE + TALK_STARTED), c.kind == 13 ? 0 : 0x77);
        EXPECT_EQ(f.m.read8(FIGURE + SIDE_FLAGS), c.kind == 14 ? 0 : 0x22);
    }
}

// The entries inside the routine table. Its unknown rows get stand-ins of the stated form
// ($0002 and an even low byte; rows 18-21 together OR $FE into D2's low byte).
constexpr uint32_t STACK = 0x10F000, SLOTS = 0x10C000, SOURCE = 0x10C100, TARGET = 0x10C200;

// Sets up the table and registers for running table rows as instructions. A row of $0002 and a
// second word executes as ORI.B to D2, taking the immediate from that word's low byte, so the
// $2200 rows leave D2 unchanged.
void prepare_table_words(GameMachine& m) {
    for (uint32_t row : {4u, 5u, 6u, 7u, 8u, 9u, 11u, 12u, 16u, 19u, 20u})
        m.patch_rom(ROUTINE_TABLE + 4 * row, {0x0002, 0x2200});
    // With D2's low byte starting at 0, row 18 ORs in $F0 and row 21 ORs in $0E, which gives the
    // $FE checked later.
    m.patch_rom(ROUTINE_TABLE + 4 * 18, {0x0002, 0x22F0});
    m.patch_rom(ROUTINE_TABLE + 4 * 21, {0x0002, 0x220E});
    m.a(0) = SLOTS;
    m.a(2) = SOURCE;
    m.a(4) = FIGURE;
    m.a(6) = SOURCE + 0x20;
    m.a(7) = STACK;
    m.d(2) = 0x12345600;
    m.write32(SLOTS + 2, TARGET);  // the pointer that $02202C loads into A0
    m.write16(FIGURE + TALK_STATUS, 0x1234);
}

TEST(DemoCharacter1Task, RoutineTableWordsRunIntoKindRoutine3) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    // Totals do not simply fall as the entry moves forward: $02202C takes 152 cycles against 132
    // from $02202A, because starting at a row's second word decodes different instructions.
    const Case cases[] = {
        {0x022000, 232, 26}, {0x022002, 212, 25}, {0x022004, 208, 25}, {0x022020, 160, 18},
        {0x02202A, 132, 15}, {0x02202C, 152, 15}, {0x022034, 128, 13}, {0x02203C, 112, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        {
            GameMachine m;
            prepare_table_words(m);
            const Counters start = counters();
            m.run_block(c.entry);
            expect_added(start, c.cycles, c.instructions);
            EXPECT_EQ(m.pc(), CREATE_TASK);
            // The block stops at the call, so the return address is still on the stack. It lies in
            // kind routine 3, where every entry has to end up.
            EXPECT_EQ(m.read32(m.a(7)), 0x022064u);
            EXPECT_EQ(m.a(6), 0x022892u);  // follower_piece_constructor
            EXPECT_EQ(m.d(7) & 0xFFFF, 0x9FFFu);
            EXPECT_EQ(m.d(6), FIGURE);
            EXPECT_EQ(m.d(2) & 0xFF, 0xFEu);
            EXPECT_EQ(m.read16(FIGURE + TALK_STATUS), 0);
        }
        // The first run has already changed D2, the stack and the talk status, so the second check
        // needs a freshly prepared machine.
        GameMachine m;
        prepare_table_words(m);
        expect_verified_block(m, c.entry);
    }
}

}  // namespace
