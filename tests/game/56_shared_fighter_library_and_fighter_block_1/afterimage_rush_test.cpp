// The afterimage rush of the first block: the two versions that alternate through +253, the
// afterimage start when the first action ends, the second action and the cell lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"
#include "15_arcade_text_display_lists/logged_accesses.h"

namespace {

using namespace block1;

// Follows one move from its start through its two states. The start resets the fighter, flips the
// version byte at +253 and either plays a plain action that goes on to the shared finish, or plays
// cell 0 of the type's row and installs the first state. When that action ends, the first state
// sets up the player's afterimage slots, creates the task and plays cell 1, and the second state
// waits for the end of the move. The lookup of a cell gives the action in D0 and leaves A0 at the
// sound, so one row drives both actions.
constexpr uint32_t START = 0x046CA6, FIRST = 0x046D58, SECOND = 0x046DE6, CELL_LOOKUP = 0x046E2C;
constexpr uint32_t MOVE_TABLE = 0x046E44, RECORDS = 0x046EB4, CHECK_CLEAR = 0x043176, TASK_START = 0x042C0A;
constexpr uint32_t STATE = 0x108A4C, RECORD_TABLE = 0x108A50, AUX = 0x108A60, ROUTINE = 0x108A64, WORK = 0x108A74;
constexpr uint32_t TYPE = 16, PLAYER = 136, TOGGLE = 253;
constexpr uint16_t FIGHTER_TYPE = 5;

// A fighter block with its own row in the move table: two cells of an action word and a sound
// word, at 8 * 5 = 40 bytes in. The block is P1 but its player number is 1, so the per-player
// values must land in the second slots. The slots and the closing mark are filled with markers, so
// a store that should not happen shows.
struct Rush : Block1 {
    explicit Rush(uint16_t action0 = 0x0120, uint16_t sound0 = 0x1C31, uint16_t action1 = 0x0121,
                  uint16_t sound1 = 0x1C32) {
        m.write16(P1 + TYPE, FIGHTER_TYPE);
        m.write8(P1 + PLAYER, 1);
        m.patch_rom(MOVE_TABLE + 8 * FIGHTER_TYPE, {action0, sound0, action1, sound1});
        for (uint32_t p : {0u, 1u}) {
            m.write8(STATE + p, 0x77);
            m.write8(AUX + p, 0x77);
        }
        m.write8(P1 + CLOSING_MARK, 0x42);
    }
    // The first action has ended: the next pass of the first state starts the afterimages.
    bool first_action_ends() {
        // Bit 7 is the animation-ended bit; it is set by hand because no animation runs in these
        // tests.
        m.write8(P1 + ANIM_FLAGS, 0x80);
        return pass(FIRST);
    }
};

// The start's first store copies +88 into +89 (read before +132 is); +168 is written 0, $FF and
// 0 in turn, with +169 cleared before the last of them.
TEST(AfterimageRush, StartsStoresInTheirOrder) {
    Rush r;
    r.m.write8(P1 + 87, 0x03);
    r.m.write8(P1 + 88, 0x01);
    r.m.write8(P1 + 132, 0x80);
    r.m.write8(P1 + 168, 0x11);
    r.m.write8(P1 + 169, 0x22);
    r.m.write8(P1 + TOGGLE, 0);
    const uint32_t stack = r.m.a(7);
    access_log_begin();
    r.m.run_block(START);
    const std::vector<LoggedAccess> log = end_access_log(stack, 8);
    ASSERT_GE(log.size(), 2u);
    // The read of +88 has to be the very first access: +89 is written again later in the start, so
    // its final value would not show this copy.
    EXPECT_EQ(log[0], (LoggedAccess{false, P1 + 88, 0x01, 1}));
    EXPECT_EQ(log[1], (LoggedAccess{true, P1 + 89, 0x01, 1}));
    std::vector<LoggedAccess> seen;
    // The final values of these two bytes cannot show the order of their stores, so their writes
    // are picked out of the log.
    for (const LoggedAccess& a : writes_of(log))
        if (a.addr == P1 + 168 || a.addr == P1 + 169) seen.push_back(a);
    const std::vector<LoggedAccess> expected = {{true, P1 + 168, 0x00, 1}, {true, P1 + 168, 0xFF, 1},
                                                {true, P1 + 169, 0x00, 1}, {true, P1 + 168, 0x00, 1}};
    EXPECT_EQ(seen, expected);
    // The block ends on the way into the lookup, so the log holds the start's own accesses and not
    // the table reads.
    EXPECT_EQ(r.m.pc(), CELL_LOOKUP);
}

// The start flips bit 0 of the version byte and then tests the whole byte: 0 becomes 1 and plays
// the afterimage version, 1 becomes 0 and plays the plain one. The byte 3 becomes 2, which is not
// zero, so it also gives the afterimage version.
TEST(AfterimageRush, StartResetsTheFighterAndTogglesTheVersion) {
    struct Case {
        uint8_t toggle, after;
        bool plain;
    };
    for (const Case& c : {Case{0, 1, false}, Case{1, 0, true}, Case{3, 2, false}}) {
        SCOPED_TRACE(static_cast<int>(c.toggle));
        Rush r;
        r.set_motion(0x01020304);
        r.m.write8(P1 + TOGGLE, c.toggle);
        // This value shows up in the facing byte and, by the end of the start, in +89 as well,
        // over the copy of +88 that was stored there first.
        r.m.write8(P1 + 132, 0x81);
        r.m.write8(P1 + FACING, 0x00);
        r.m.write32(P1 + ATTACK_BITS, 0);
        r.m.write16(P1 + 184, 0xFFFF);
        // Filled with a nonzero value so that each of the clears checked below is visible.
        for (uint32_t f : {161u, 168u, 169u, 170u, 171u, 180u}) r.m.write8(P1 + f, 0x5A);
        r.m.write8(P1 + 205, 0xE7);
        // The same offsets from A5: a store through the wrong base shows.
        for (uint32_t f = 0; f < 0x100; ++f) r.m.write8(0x108000 + f, 0x5A);
        for (uint32_t f : {87u, 90u, 167u}) r.m.write8(P1 + f, 0x33);  // neighbours of the bytes it writes
        r.m.d(0) = 0xFFFF0003;  // the lookup of cell 0 starts from D0 = 0, not from what D0 held
        ASSERT_TRUE(r.m.call(START));
        for (uint32_t f = 0; f < 0x100; ++f) EXPECT_EQ(r.m.read8(0x108000 + f), 0x5A) << f;
        EXPECT_EQ(r.m.read8(P1 + TOGGLE), c.after);
        for (uint32_t f : motion_longs()) EXPECT_EQ(r.m.read32(P1 + f), 0u) << f;
        EXPECT_EQ(r.m.read8(P1 + FACING), 0x81);
        EXPECT_EQ(r.m.read8(P1 + 89), 0x81);
        EXPECT_EQ(r.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(r.m.read32(P1 + ATTACK_BITS), 0x80000000u);
        EXPECT_EQ(r.m.read16(P1 + 184), 0u);
        for (uint32_t f : {161u, 168u, 169u, 170u, 171u, 180u}) EXPECT_EQ(r.m.read8(P1 + f), 0) << f;
        // $E7 becomes $07: the upper three bits are cleared and the lower three are kept.
        EXPECT_EQ(r.m.read8(P1 + 205), 0x07);
        for (uint32_t f : {87u, 90u, 167u}) EXPECT_EQ(r.m.read8(P1 + f), 0x33) << f;
        EXPECT_EQ(r.m.read8(STATE + 1), 0x77);  // only the afterimage start writes it
        if (c.plain) {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x01AB}));
            EXPECT_TRUE(r.sounds().empty());
            EXPECT_EQ(r.m.read8(AUX + 1), 2);
            EXPECT_EQ(r.m.read8(AUX + 0), 0x77);
            // The plain version sets its action by a call that returns to $046E28, where the
            // branch back to the shared finish stands. It uses no table row, so no sound is
            // queued.
            EXPECT_EQ(r.s.calls_to(SET_OBJECT_ACTION).at(0).return_address, 0x046E28u);
            EXPECT_EQ(r.m.read32(P1 + HANDLER), FINISH_WAIT);  // on into finish_action_then_end_move
        } else {
            EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0120}));
            EXPECT_EQ(r.sounds(), (std::vector<uint16_t>{0x1C31}));
            EXPECT_EQ(r.m.read8(AUX + 1), 0x77);
            EXPECT_EQ(r.m.read8(P1 + CLOSING_MARK), 0x42);  // no closing mark in this move
            EXPECT_EQ(r.m.read32(P1 + HANDLER), FIRST);
            EXPECT_EQ(r.routines(),
                      (std::vector<uint32_t>{SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND, UPDATE_FIGHTER, HIT_LIST}));
        }
    }
}

// With no budget left the block must stop at the target of the branch, with the program counter
// already there, instead of running on into the finish code.
TEST(AfterimageRush, PlainVersionStopsAtTheBranchBackWhenTheBudgetIsSpent) {
    Rush r;
    // Makes room for a long on the stack, since the code is entered here without a call.
    r.m.a(7) -= 4;
    r.m.run_block(0x046E28, 0);
    EXPECT_EQ(r.m.pc(), FINISH_ACTION);
}

TEST(AfterimageRush, FirstStateStepsUntilItsActionEnds) {
    Rush r;
    // Every bit except the animation-ended one, so none of the others may end the state.
    r.m.write8(P1 + ANIM_FLAGS, 0x7F);
    ASSERT_TRUE(r.pass(FIRST));
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(r.m.read32(P1 + HANDLER), FIRST);
    EXPECT_EQ(r.m.read8(P1 + CLOSING_MARK), 0x42);
    EXPECT_EQ(r.m.read8(STATE + 1), 0x77);
}

TEST(AfterimageRush, EndOfTheFirstActionStartsTheAfterimagesAndTheSecondAction) {
    Rush r;
    // Markers in player 0's long slots. Player 1's are 4 further on, and a store without the
    // player offset would overwrite these.
    r.m.write32(RECORD_TABLE, 0x11111111);
    r.m.write32(ROUTINE, 0x22222222);
    ASSERT_TRUE(r.first_action_ends());
    // Player 1's slots: bytes at +1, longs at +4.
    EXPECT_EQ(r.m.read8(STATE + 1), 4);
    EXPECT_EQ(r.m.read8(AUX + 1), 0);
    EXPECT_EQ(r.m.read8(STATE + 0), 0x77);
    EXPECT_EQ(r.m.read8(AUX + 0), 0x77);
    EXPECT_EQ(r.m.read32(RECORD_TABLE + 4), RECORDS);
    EXPECT_EQ(r.m.read32(ROUTINE + 4), CHECK_CLEAR);
    EXPECT_EQ(r.m.read32(RECORD_TABLE), 0x11111111u);
    EXPECT_EQ(r.m.read32(ROUTINE), 0x22222222u);
    const services::ServiceCall& task = r.s.calls_to(CREATE_TASK).at(0);
    // The task is created with A0 at the base of the work area, without a player offset, although
    // the fighter is player 1.
    EXPECT_EQ(task.a(0), WORK);
    EXPECT_EQ(r.task_handlers(), (std::vector<uint32_t>{TASK_START}));
    EXPECT_TRUE(r.tasks_owned_by_fighter());
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0121}));
    EXPECT_EQ(r.sounds(), (std::vector<uint16_t>{0x1C32}));
    EXPECT_EQ(r.m.read32(P1 + HANDLER), SECOND);
    // The task is created before the second action is set, and the fighter's update comes last, so
    // the new action has its first frame in this same pass.
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{CREATE_TASK, SET_OBJECT_ACTION, QUEUE_SOUND_COMMAND,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(r.m.read8(P1 + CLOSING_MARK), 0x42);
}

// The second action is looked up only after the afterimage task exists, so action 0 ends the move
// but does not prevent the task. The sound of such a cell is not queued, even though it is $1C32
// here. A sound of 0 is the separate case: the action plays and only the queue call is left out.
TEST(AfterimageRush, NoSecondActionEndsTheMoveAfterTheTaskAndSoundZeroQueuesNothing) {
    Rush none(0x0120, 0x1C31, 0, 0x1C32);
    ASSERT_TRUE(none.first_action_ends());
    EXPECT_EQ(none.task_handlers(), (std::vector<uint32_t>{TASK_START}));
    EXPECT_TRUE(none.actions().empty());
    EXPECT_TRUE(none.sounds().empty());
    EXPECT_EQ(none.m.read32(P1 + HANDLER), NEUTRAL);  // end_fighter_move in the same frame

    Rush silent(0x0120, 0, 0x0121, 0);
    // The byte becomes 1, which selects the afterimage version and so the row with the zero
    // sounds.
    silent.m.write8(P1 + TOGGLE, 0);
    ASSERT_TRUE(silent.m.call(START));
    ASSERT_TRUE(silent.first_action_ends());
    EXPECT_EQ(silent.actions(), (std::vector<uint16_t>{0x0120, 0x0121}));
    EXPECT_TRUE(silent.sounds().empty());
}

TEST(AfterimageRush, SecondStateEndsOnTheEndOfItsActionOrTheFrameFlag) {
    struct Case {
        uint8_t anim_flags, frame_flags;
        bool ends;
    };
    // The first case sets every bit but the two that matter, $80 in one byte and $40 in the other.
    // The next two cases set just one of them each, and either is enough to end the move.
    for (const Case& c : {Case{0x7F, 0xBF, false}, Case{0x80, 0x00, true}, Case{0x00, 0x40, true}}) {
        SCOPED_TRACE(static_cast<int>(c.anim_flags) * 256 + c.frame_flags);
        Rush r;
        r.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        r.m.write8(P1 + FRAME_FLAGS, c.frame_flags);
        ASSERT_TRUE(r.pass(SECOND));
        EXPECT_EQ(r.m.read32(P1 + HANDLER), c.ends ? NEUTRAL : SECOND);
        if (!c.ends) {
            EXPECT_EQ(r.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
            EXPECT_EQ(r.m.read8(P1 + CLOSING_MARK), 0x42);
        }
    }
}

// A cell is at 8 * type + 4 * cell, so type 13, cell 1 is at 108. That is the last cell before
// RECORDS, which begins 112 bytes after the table's start: there is room for types 0 to 13 and no
// more.
TEST(AfterimageRush, CellLookupIndexesTheTypeRowAndSetsFlagsFromTheAction) {
    struct Case {
        uint16_t type, cell, action;
    };
    for (const Case& c : {Case{0, 0, 0x0001}, Case{13, 1, 0x8123}, Case{7, 1, 0}}) {
        SCOPED_TRACE(c.type * 2 + c.cell);
        Rush r;
        r.m.write16(P1 + TYPE, c.type);
        const uint32_t cell = MOVE_TABLE + 8 * c.type + 4 * c.cell;
        r.m.patch_rom(cell, {c.action, 0x5555});
        // The upper word must survive, as the lookup writes only a word of D0. A caller that needs
        // a clean long has to clear D0 first, as the start does for cell 0.
        r.m.d(0) = 0xFFFF0000u | c.cell;
        r.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(r.m.call(CELL_LOOKUP));
        EXPECT_EQ(r.m.d(0), 0xFFFF0000u | c.action);
        EXPECT_EQ(r.m.d(1), 8u * c.type + 4u * c.cell);
        // A0 is left on the sound word, just after the action.
        EXPECT_EQ(r.m.a(0), cell + 2);
        // Z and N describe the action word, so a caller can branch on action 0 without testing it
        // again; $8123 has its top bit set and gives N.
        EXPECT_EQ(r.m.flag(FLAG_Z), c.action == 0 ? 1 : 0);
        EXPECT_EQ(r.m.flag(FLAG_N), c.action & 0x8000 ? 1 : 0);
    }
}

}  // namespace
