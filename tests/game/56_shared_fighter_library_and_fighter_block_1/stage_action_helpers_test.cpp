// The head of the fighter library: the spawners, the starts of action $01B0 on stages 5/15 and
// 6/11, the choices of action $01BA, and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"

namespace {

using namespace library;

constexpr uint32_t SPAWN = 0x044306, STAGE_5_OR_15 = 0x044314, STAGE_6_OR_11 = 0x04436C, SPAWN_0427A4 = 0x0443A6;
// These choices put $01BA in the low word of D0 and set +182 to 1. The two entries on the next
// line choose the same action but leave +182 alone.
constexpr uint32_t CHOOSE_ON_STAGE = 0x0443BA, CHOOSE_BY_BYTE = 0x0443FA, CHOOSE = 0x044406;
constexpr uint32_t CHOOSE_FOR_TYPE_3 = 0x044414, CHOOSE_AFTER_FLAG_TEST = 0x044426;
// One byte per fighter type, indexed by the opponent's type; zero refuses the action and any other
// value allows it.
constexpr uint32_t OPPONENT_TYPE_TABLE = 0x043610;
constexpr uint16_t OPPONENT_TYPE = 7;

// Set-action and create-task are recorded instead of run, so tests can check the order of calls
// and their registers. The opponent's type is allowed by default; a test that wants a refusal
// patches the table byte to 0.
struct Head : Library {
    std::vector<uint8_t> flags_at_action;  // +127 as each set_object_action found it

    Head() {
        // The flags are sampled at the moment of the call, because a look afterwards could not
        // show that bit 6 of +127 was set before the action started.
        record(SET_ACTION, [this](GameMachine& g) { flags_at_action.push_back(g.read8(P1 + OBJECT_FLAGS)); });
        record(CREATE_TASK);
        m.write16(P2 + TYPE, OPPONENT_TYPE);
        patch_byte(OPPONENT_TYPE_TABLE + OPPONENT_TYPE, 0x2C);
    }
    // The new task's handler is passed in A6.
    std::vector<uint32_t> handlers() const { return recorder.registers(CREATE_TASK, REG_A0 + 6); }
    // Checks the priority in the low word of D7 and the parent in D6. With no calls recorded the
    // loop passes without testing anything, so callers also compare handlers().
    void expect_children_of_p1() const {
        for (const services::ServiceCall& c : recorder.calls_to(CREATE_TASK)) {
            EXPECT_EQ(c.word(REG_D0 + 7), 0x6000);
            EXPECT_EQ(c.d(6), P1);
        }
    }
};

// Shared by the action start and the action choice, which apply the same three tests: the flag set
// or kind 3, then stage 5 or 15, then a non-zero table byte for the opponent's type.
struct StageCase {
    const char* what;
    bool flag;        // bit 0 of $10E003
    uint8_t kind;     // byte +18
    uint16_t stage;
    uint8_t table_byte;
    bool passes;
};

const StageCase STAGE_CASES[] = {
    {"a fighter of kind 3 on stage 5", false, 3, 5, 0x2C, true},
    {"any object while the flag is set, stage 15", true, 0, 15, 0x2C, true},
    {"kind 2 with the flag clear", false, 2, 5, 0x2C, false},
    {"stage 6", true, 3, 6, 0x2C, false},
    {"stage 0", true, 3, 0, 0x2C, false},
    {"the opponent's type not allowed", true, 3, 5, 0x00, false},
};

TEST(StageActionStart, StartsActionOnStage5Or15WhenTheOpponentsTypeAllows) {
    for (const StageCase& c : STAGE_CASES) {
        SCOPED_TRACE(c.what);
        Head h;
        // $FE sets every bit except bit 0, so the kind 2 case also proves that the other bits do
        // not count as the flag.
        h.m.write8(GAME_FLAGS_3, c.flag ? 0xFE | 1 : 0xFE);
        h.m.write8(P1 + KIND, c.kind);
        h.m.write16(STAGE_NUMBER, c.stage);
        h.patch_byte(OPPONENT_TYPE_TABLE + OPPONENT_TYPE, c.table_byte);
        // A marker that survives unless the table is read.
        h.m.d(2) = 0xAAAAAAAA;
        ASSERT_TRUE(h.m.call(STAGE_5_OR_15));
        if (c.passes) {
            EXPECT_EQ(h.targets(), std::vector<uint32_t>{SET_ACTION});
            EXPECT_EQ(h.recorder.words(SET_ACTION, REG_D0), std::vector<uint16_t>{0x01B0});
            EXPECT_EQ(h.flags_at_action, std::vector<uint8_t>{0x40});
        } else {
            EXPECT_TRUE(h.targets().empty());
            EXPECT_EQ(h.m.read8(P1 + OBJECT_FLAGS), 0);
        }
        // The table byte reaches D2, zero-extended, once the first two tests pass, even if it then
        // refuses: the last case ends with D2 = 0, while stage 6 leaves $AAAAAAAA.
        const bool stage_passed = (c.flag || c.kind == 3) && (c.stage == 5 || c.stage == 15);
        EXPECT_EQ(h.m.d(2), stage_passed ? c.table_byte : 0xAAAAAAAAu);
    }
}

TEST(StageActionStart, Stage6Or11StartsTheActionThenTheEffect) {
    // Stages 5 and 15, which the other start accepts, must start nothing here.
    for (uint16_t stage : {6, 11, 5, 15}) {
        SCOPED_TRACE(stage);
        Head h;
        h.m.write16(STAGE_NUMBER, stage);
        ASSERT_TRUE(h.m.call(STAGE_6_OR_11));
        if (stage == 6 || stage == 11) {
            // The order matters to this check: the action is started first, then the effect's task
            // is created.
            EXPECT_EQ(h.targets(), (std::vector<uint32_t>{SET_ACTION, CREATE_TASK}));
            EXPECT_EQ(h.recorder.words(SET_ACTION, REG_D0), std::vector<uint16_t>{0x01B0});
            EXPECT_EQ(h.flags_at_action, std::vector<uint8_t>{0x40});
            EXPECT_EQ(h.handlers(), std::vector<uint32_t>{0x0429F2});
            h.expect_children_of_p1();
        } else {
            EXPECT_TRUE(h.targets().empty());
        }
    }
}

TEST(EffectSpawners, CreateAChildOfTheObjectWithPriority6000) {
    struct Case {
        uint32_t entry;
        uint32_t a6;  // the handler the caller leaves in A6
        uint32_t handler;
        uint32_t return_point;
    };
    // $044306 uses the handler its caller left in A6, while the other two load their own, so A6
    // starts at 0 for them. The shared return point $044312 shows that $044300 reaches the same
    // call as $044306.
    const Case cases[] = {
        {SPAWN, 0x00041234, 0x00041234, 0x044312},
        {0x044300, 0, 0x042984, 0x044312},  // the loop effect's spawner runs on into $044306
        {SPAWN_0427A4, 0, 0x0427A4, 0x0443B8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Head h;
        h.m.a(6) = c.a6;
        ASSERT_TRUE(h.m.call(c.entry));
        ASSERT_EQ(h.calls.size(), 1u);
        EXPECT_EQ(h.calls[0].target, CREATE_TASK);
        EXPECT_EQ(h.calls[0].return_address, c.return_point);
        EXPECT_EQ(h.handlers(), std::vector<uint32_t>{c.handler});
        h.expect_children_of_p1();
    }
}

TEST(EffectSpawners, ReturnAlikeWhenNoTaskBlockIsFree) {
    // The real task system with its free ring empty: create_task answers D7 = -1.
    Library l;
    // Equal take and put positions mean an empty ring. The take position must still be 5
    // afterwards, as nothing was taken.
    l.m.write16(0x104180, 5);  // task_free_take
    l.m.write16(0x104182, 5);  // task_free_put
    l.m.a(6) = 0x0427A4;
    const uint32_t sp = l.m.a(7);
    ASSERT_TRUE(l.m.call(SPAWN));
    EXPECT_EQ(l.m.d(7), 0xFFFFFFFFu);
    EXPECT_EQ(l.m.read16(0x104180), 5);
    // The spawner returns normally on failure and leaves the stack balanced; the -1 in D7 is what
    // tells the caller.
    EXPECT_EQ(l.m.a(7), sp);
}

TEST(ActionChoice, Stage5Or15ChoiceAlwaysClearsTheStepCounter) {
    for (const StageCase& c : STAGE_CASES) {
        SCOPED_TRACE(c.what);
        Head h;
        h.m.write8(GAME_FLAGS_3, c.flag ? 1 : 0);
        h.m.write8(P1 + KIND, c.kind);
        h.m.write16(STAGE_NUMBER, c.stage);
        h.patch_byte(OPPONENT_TYPE_TABLE + OPPONENT_TYPE, c.table_byte);
        // 2 is neither of the possible results, so a refused case that ends at 0 proves the
        // counter was cleared and not just left alone. A passing case ends at 1.
        h.m.write8(P1 + STEP_SOUNDS, 2);
        h.m.d(0) = 0x12345678;
        ASSERT_TRUE(h.m.call(CHOOSE_ON_STAGE));
        // The choice is a word move: $12345678 becomes $123401BA, and a refusal leaves D0 whole.
        EXPECT_EQ(h.m.d(0), c.passes ? 0x123401BAu : 0x12345678u);
        EXPECT_EQ(h.m.read8(P1 + STEP_SOUNDS), c.passes ? 1 : 0);
        // Choosing starts nothing; the action number is just left in D0.
        EXPECT_TRUE(h.targets().empty());
    }
}

TEST(ActionChoice, ByTableByteSignedIndexAndTheFixedChoices) {
    struct Case {
        const char* what;
        uint32_t entry;
        int16_t index;    // D1.w for $0443FA
        uint8_t byte;     // at A0 + index
        uint8_t kind;     // +18 for $044414
        uint8_t flag;     // $10E003 for $044426
        bool chooses;
        bool marks_182;
    };
    // At $044426 both values of the flag choose the action, so that entry does not depend on the
    // flag.
    const Case cases[] = {
        {"a non-zero byte", CHOOSE_BY_BYTE, 3, 0x80, 0, 0, true, true},
        {"a zero byte", CHOOSE_BY_BYTE, 3, 0x00, 0, 0, false, false},
        {"a negative index reads before the table", CHOOSE_BY_BYTE, -2, 0x01, 0, 0, true, true},
        {"always, with +182", CHOOSE, 0, 0, 0, 0, true, true},
        {"kind 3", CHOOSE_FOR_TYPE_3, 0, 0, 3, 0, true, false},
        {"kind 2", CHOOSE_FOR_TYPE_3, 0, 0, 2, 0, false, false},
        {"flag clear", CHOOSE_AFTER_FLAG_TEST, 0, 0, 0, 0, true, false},
        {"flag set", CHOOSE_AFTER_FLAG_TEST, 0, 0, 0, 1, true, false},
    };
    // Starts $10 bytes into the work area, leaving room below for the negative index: -2 reads
    // $10C00E.
    constexpr uint32_t TABLE = 0x10C010;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Head h;
        h.m.a(0) = TABLE;
        // The index is the signed low word. With index 3, D1 is $FFFF0003, and using the whole
        // long would read far below the table.
        h.m.d(1) = 0xFFFF0000u | static_cast<uint16_t>(c.index);
        h.m.write8(TABLE + c.index, c.byte);
        h.m.write8(P1 + KIND, c.kind);
        h.m.write8(GAME_FLAGS_3, c.flag);
        h.m.d(0) = 0x12345678;
        ASSERT_TRUE(h.m.call(c.entry));
        EXPECT_EQ(h.m.d(0), c.chooses ? 0x123401BAu : 0x12345678u);
        EXPECT_EQ(h.m.read8(P1 + STEP_SOUNDS), c.marks_182 ? 1 : 0);
        if (c.entry == CHOOSE_BY_BYTE) {
            EXPECT_EQ(h.m.d(2), c.byte);
        }
    }
}

TEST(HeadDecodes, TypeWordLoadRunsIntoALineFWord) {
    Head h;
    // Vector 11 is the 68000's line-F exception, raised by the word that follows the ORI.
    h.catch_vector(11);
    h.m.a(0) = 0x10C000;
    // $05 | $FA = $FF, so the result shows that the OR ran before the exception.
    h.m.write8(0x10C000, 0x05);
    const uint32_t sp = h.m.a(7);
    h.m.run_block(0x044348);
    EXPECT_EQ(h.m.read8(0x10C000), 0xFF);  // ORI.B #$FA,(A0)
    EXPECT_EQ(h.m.pc(), EXCEPTION_HANDLER);
    // The 68000 pushes the PC first and the status register below it, so the PC lies at sp - 4.
    // For line F it is the address of the offending word itself: $044348 plus the four bytes of
    // the ORI.
    EXPECT_EQ(h.m.read32(sp - 4), 0x04434Cu);  // the stacked PC: the line-F word
}

TEST(HeadDecodes, FlagTestOperandShiftsD3ThenChoosesTheAction) {
    struct Case {
        uint32_t d3;
        uint32_t d3_after;
        bool carry;
    };
    // An arithmetic shift right by 8 fills the byte with its sign, and the last bit out is bit 7.
    // So $80 becomes $FF with carry, and $7F becomes 0 without; a shift by 7 would give the same
    // bytes but opposite carries.
    for (const Case& c : {Case{0x11223380, 0x112233FF, true}, Case{0x1122337F, 0x11223300, false}}) {
        Head h;
        h.m.d(3) = c.d3;
        h.m.d(0) = 0xABCD0000;
        const uint32_t sp = h.m.a(7);
        h.m.a(7) -= 4;
        h.m.write32(h.m.a(7), 0x00ABCDEE);
        h.m.run_block(0x044428);
        EXPECT_EQ(h.m.d(3), c.d3_after);
        EXPECT_EQ(h.m.d(0), 0xABCD01BAu);  // the OR of $10 into D0.b is overwritten
        EXPECT_EQ(h.m.flag(FLAG_X), c.carry ? 1 : 0);  // the shift's X survives the move
        EXPECT_EQ(h.m.pc(), 0x00ABCDEEu);
        EXPECT_EQ(h.m.a(7), sp);
    }
}

TEST(HeadDecodes, PriorityWordBranchesIntoTheRecordWordsOfTheSecondBlock) {
    // At $046F16 the second block's record words: seven ORI.B #$FE,D4, then the call of
    // reset_fighter_action at $046F32.
    Head h;
    h.m.d(4) = 0x12345601;
    const Counters start = counters();
    // The priority $6000 is also the opcode of BRA.W. Its displacement is the next instruction
    // word, $2C0C, counted from $04430A, which leads to $046F16.
    h.m.run_block(0x044308);
    // One branch, seven ORI.B and one call make nine instructions; their 68000 times of 10, 7 x 8
    // and 20 cycles add up to 86.
    expect_added(start, 86, 9);
    EXPECT_EQ(h.m.d(4), 0x123456FFu);
    EXPECT_EQ(h.m.pc(), 0x045628u);
    // The call at $046F32 is six bytes long, so it stacks $046F38.
    EXPECT_EQ(h.m.read32(h.m.a(7)), 0x046F38u);
}

TEST(HeadDecodes, PriorityWordRoutineReplaysWithoutDifference) {
    Head h;
    expect_verified_block(h.m, 0x044308);
}

TEST(HeadDecodes, SecondBlockEntriesShareThePriorityWordRoutine) {
    const NativeRoutine routine = lookup_entry(0x044308);
    // Without this check, a lookup that found nothing for any address would pass the loop below,
    // since null equals null.
    ASSERT_NE(routine, nullptr);
    for (uint32_t e : {0x046F38, 0x046F44, 0x046F62, 0x046FB0, 0x046FC4, 0x046FCA, 0x046FE2, 0x046FEC, 0x046FFE,
                       0x04700E, 0x047032, 0x047038, 0x047050, 0x047090, 0x047096, 0x0470B0}) {
        EXPECT_EQ(lookup_entry(e), routine) << std::hex << e;
    }
    // The closing jump back to $0458FE is a routine of its own.
    EXPECT_NE(lookup_entry(0x0470D4), nullptr);
}

TEST(HeadDecodes, TheRushEntriesRunTheSecondBlocksCode) {
    // From $0470B0, the rush's ending: afterimage_aux of the player := 2, the speed cleared and
    // the landing action $AD started with bit 6 of +127 set; its return point is the closing jump.
    Head h;
    h.m.write8(P1 + PLAYER, 1);
    // A non-zero speed beforehand, so that the clearing can be seen.
    h.m.write32(P1 + 52, 0x00012345);
    // The block ends at the call that starts the action, so the writes checked below were all made
    // before it.
    h.m.run_block(0x0470B0);
    EXPECT_EQ(h.m.pc(), SET_ACTION);
    EXPECT_EQ(h.m.read32(h.m.a(7)), 0x0470D4u);
    EXPECT_EQ(h.m.d(0) & 0xFFFF, 0x00ADu);
    // The byte is indexed by player, hence +1 for player 1.
    EXPECT_EQ(h.m.read8(0x108A60 + 1), 2);
    EXPECT_EQ(h.m.read32(P1 + 52), 0u);
    EXPECT_EQ(h.m.read8(P1 + OBJECT_FLAGS) & 0x40, 0x40);
}

}  // namespace
