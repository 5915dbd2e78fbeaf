// The move start from the per-type tables (the fields it resets, the pair and the move record,
// the early returns), its continuation (the two condition tables, the class) and the window and
// step handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// Runs the type-table move code on an emulated machine and checks the fields, calls and handler it
// leaves. A start entry resets fields, turns the type into a pair and the pair into a move record,
// then runs on into a continuation that hands over to a follow-up routine or installs the window
// or step handler. The window handler counts down until it installs the step handler.
constexpr uint32_t START = 0x036A6A, START_B = 0x036C0E, WINDOW_HANDLER = 0x036B4C, STEP = 0x036B98;
constexpr uint32_t MATCH_CONDITIONS = 0x0346C0, PLAYER_RECORD = 0x0362BC, CLASS_LOOKUP = 0x036736,
                   FOLLOW_UP_A = 0x03482E, FOLLOW_UP_B = 0x03635A;

// The two condition routines answer through the zero flag (0x04 in the CCR), the class lookup by
// writing the class byte. The callbacks read the members through this when called, so a test can
// change them after construction, but a copied rig would still answer from the original's members.
struct TypeMove : Mover {
    uint8_t move_class = 1;
    bool conditions = false, player_record = false;
    TypeMove() {
        record(MATCH_CONDITIONS, [this](GameMachine& g) { set_ccr(g, conditions ? 0x04 : 0); });
        record(PLAYER_RECORD, [this](GameMachine& g) { set_ccr(g, player_record ? 0x04 : 0); });
        record(CLASS_LOOKUP, [this](GameMachine& g) { g.write8(P1 + CLASS, move_class); });
        m.write16(P1 + 16, 2);  // type 2: the per-type byte at table + 1
        m.write8(P1 + FACE_TO, 0x80);
        m.write8(P1 + 205, 0xE5);
        m.write32(P1 + VEL_X, 0x12345);
        // Pair 3 of $036BD8 (record 2, second byte set); record 2 of $036BE2.
        m.patch_rom(0x036BDC, {0x0201});
        // Pairs and records are both counted from 1: pair 3 lies at $036BD8 + (3 - 1) * 2 =
        // $036BDC, record 2 at $036BE2 + (2 - 1) * 8 = $036BEA.
        m.patch_rom(0x036BEA, {0x1122, 0x3344, 0x0077, 0x2900});
    }
};

TEST(TypeTableMove, StartResetsTheFieldsAndStartsTheRecordsAction) {
    struct Case {
        const char* name;
        uint32_t entry, table;
        uint8_t pair;
        bool started;
    };
    const Case cases[] = {
        {"first table", START, 0x036A5A, 3, true},
        {"second table", START_B, 0x036C16, 3, true},
        {"type without a move", START, 0x036A5A, 0, false},
        {"pair without a record", START, 0x036A5A, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeMove t;
        // One word covers types 1 and 2. Big-endian order puts the byte of type 2 in the low half,
        // so 0xEE is only filler for type 1.
        t.m.patch_rom(c.table, {static_cast<uint16_t>(0xEE00 | c.pair)});
        t.m.patch_rom(0x036BD8, {0x0000});
        for (uint32_t f : {168u, 169u, 170u, 171u}) t.m.write8(P1 + f, 0x55);
        if (c.started) {
            ASSERT_TRUE(t.pass_until(c.entry, MATCH_CONDITIONS));
            EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x0077}));
            EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x10000000u);
            EXPECT_EQ(t.m.read32(P1 + 198), 0x11223344u);
            EXPECT_EQ(t.m.read8(P1 + MOVE_CODE), 0x29);
            EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS) & 0x40, 0x40);
        } else {
            // Both early returns leave Z set. Only a start that finds a record gets as far as
            // clearing +168 and +169, so their 0x55 survives here.
            ASSERT_TRUE(t.pass(c.entry));
            EXPECT_TRUE(t.actions.empty());
            EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x80000000u);
            EXPECT_EQ(ccr() & 0x04, 0x04);
        }
        EXPECT_EQ(t.m.read8(P1 + 205), 0x05);
        EXPECT_EQ(t.m.read8(P1 + 171), 0);
        EXPECT_EQ(t.m.read8(P1 + 170), 0);
        EXPECT_EQ(t.m.read8(P1 + 169), c.started ? 0 : 0x55);
        EXPECT_EQ(t.m.read8(P1 + 168), c.started ? 0 : 0x55);
        EXPECT_EQ(t.m.read8(P1 + FACING), 0x80);
        EXPECT_EQ(t.m.read8(P1 + FACING_SAVED), 0x80);
        EXPECT_EQ(t.m.read8(P1 + LOCK), 0x80);
        EXPECT_EQ(t.m.read32(P1 + VEL_X), 0u);
    }
}

TEST(TypeTableMove, SecondEntryAtTheBudgetOnlyLoadsItsTable) {
    TypeMove t;
    // With the budget already used up, the block stops right after the table load, at $036A6E,
    // four bytes past the first entry. The two entries share the code from there, with the table
    // in A0.
    cpu.cycle_budget = cpu.cycles;
    t.m.run_block(START_B, cpu.cycles);
    EXPECT_EQ(t.m.pc(), 0x036A6Eu);
    EXPECT_EQ(t.m.a(0), 0x036C16u);
    EXPECT_EQ(t.m.read8(P1 + 205), 0xE5);
}

TEST(TypeTableMove, ContinuationHandsOverOrChoosesTheHandler) {
    struct Case {
        const char* name;
        bool conditions, player_record;
        uint8_t cls, flags106;
        uint32_t stop, handler;
    };
    const Case cases[] = {
        {"condition record", true, false, 1, 0, FOLLOW_UP_A, 0},
        {"per-player record", false, true, 1, 0, FOLLOW_UP_B, 0},
        {"class 3 with bit 3", false, false, 3, 0x08, 0, WINDOW_HANDLER},
        {"class 2", false, false, 2, 0, 0, WINDOW_HANDLER},
        {"class 2 with bit 3", false, false, 2, 0x08, 0, STEP},
        {"class 0", false, false, 0, 0, 0, STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeMove t;
        t.conditions = c.conditions;
        t.player_record = c.player_record;
        t.move_class = c.cls;
        // The callback writes +106 during the action call, so the bit 3 that decides for class 2
        // is the one present once the action has started.
        t.record(SET_ACTION, [&](GameMachine& g) { g.write8(P1 + 106, c.flags106); });
        t.m.write8(P1 + WINDOW, 0x44);
        if (c.stop != 0) {
            ASSERT_TRUE(t.pass_until(0x036B08, c.stop));
            continue;
        }
        ASSERT_TRUE(t.pass(0x036B08));
        EXPECT_EQ(t.handler(), c.handler);
        EXPECT_EQ(t.m.read8(P1 + WINDOW), c.handler == WINDOW_HANDLER ? 8 : 0x44);
        EXPECT_TRUE(t.called(UPDATE));
    }
}

// The window closes on the borrow, not on zero or a negative result: 0 becomes 0xFF and installs
// the step handler, while 0x80 to 0x7F and 0x81 to 0x80 keep the window handler.
TEST(TypeTableMove, WindowAndStepPasses) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t cls, flags106, anim, window, flags110;
        bool request;
        uint8_t window_after;
        uint32_t handler_after;
        std::vector<uint32_t> calls;
    };
    const Case cases[] = {
        {"class 2, bit 3: the step at once", WINDOW_HANDLER, 2, 0x08, 0x20, 5, 0, false, 5, STEP, {UPDATE, HIT_LIST}},
        {"class 3 ignores bit 3", WINDOW_HANDLER, 3, 0x08, 0x20, 5, 0, false, 4, WINDOW_HANDLER, {GET_REQUEST, UPDATE, HIT_LIST}},
        {"window closed", WINDOW_HANDLER, 2, 0, 0, 5, 0, false, 5, WINDOW_HANDLER, {UPDATE, HIT_LIST}},
        {"count borrows", WINDOW_HANDLER, 2, 0, 0x10, 0, 0, false, 0xFF, STEP, {GET_REQUEST, UPDATE, HIT_LIST}},
        {"count of $80: no borrow", WINDOW_HANDLER, 2, 0, 0x20, 0x80, 0, false, 0x7F, WINDOW_HANDLER,
         {GET_REQUEST, UPDATE, HIT_LIST}},
        {"count of $81: no borrow", WINDOW_HANDLER, 3, 0, 0x10, 0x81, 0, false, 0x80, WINDOW_HANDLER,
         {GET_REQUEST, UPDATE, HIT_LIST}},
        {"request without a move", WINDOW_HANDLER, 2, 0, 0x10, 3, 0, true, 2, WINDOW_HANDLER,
         {GET_REQUEST, LOOKUP_MOVE, UPDATE, HIT_LIST}},
        {"step sounds", STEP, 1, 0, 0, 0, 0x03, false, 0, STEP, {MOVE_SOUND, TYPE_SOUND, UPDATE, HIT_LIST}},
        {"step ends the move", STEP, 1, 0, 0x80, 0, 0, false, 0, STEP, {CLEAR_ATTACK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeMove t;
        t.request = c.request;
        t.m.write32(P1 + HANDLER, c.entry);
        t.m.write8(P1 + CLASS, c.cls);
        t.m.write8(P1 + 106, c.flags106);
        t.m.write8(P1 + ANIM, c.anim);
        t.m.write8(P1 + WINDOW, c.window);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        // A row ending in CLEAR_ATTACK is cut off at that call, so only the return address on the
        // stack is checked, not the call list or the fields.
        if (c.calls.back() == CLEAR_ATTACK) {
            ASSERT_TRUE(t.pass_until(c.entry, CLEAR_ATTACK));
            EXPECT_EQ(t.m.read32(t.m.a(7)), 0x0366D6u);
            continue;
        }
        ASSERT_TRUE(t.pass(c.entry));
        EXPECT_EQ(t.targets(), c.calls);
        EXPECT_EQ(t.m.read8(P1 + WINDOW), c.window_after);
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.m.read8(P1 + FLAGS_110) & 3, 0);
    }
}

}  // namespace
