// The attack at $0559E6, the companion moves at $055A56 and $055BD0, the fighter's wait at
// $055C48 and the companion's states ($055C78, $055CA6).
#include <gtest/gtest.h>

#include "block_12_fixture.h"

namespace {

using namespace block12;

// Follows the attack and the two companion moves from state to state, checking the services
// called, the handler stored for the next pass and the fields handed to the companion. Move A
// reaches the companion through its pending long, which asks for a switch to COMPANION_A, while
// move B fills in the companion's block and writes COMPANION_B straight into its handler. The
// companion's own states are run separately with A4 pointing at its block, and both end in the
// library's off-screen step. Waiting states share one pattern: they update the fighter until bit 7
// of the animation byte is set, then go on or leave for END_MOVE.
constexpr uint32_t ATTACK = 0x0559E6, ATTACK_WAIT = 0x055A26, MOVE_A = 0x055A56, ACTION_BB = 0x055A88,
                   ACTION_BC = 0x055AE6, ACTION_BE = 0x055B34, ACTION_BE_WAIT = 0x055B54, MOVE_A_END = 0x055BA0,
                   MOVE_B = 0x055BD0, MOVE_B_WAIT = 0x055C48, COMPANION_A = 0x055C78, COMPANION_B = 0x055CA6;

TEST(Block12Attack, StartsBAAndEndsWithItsAnimation) {
    Block12 f;
    f.m.write8(P1 + B175, 0x00);
    f.set_start_bytes();
    f.pass(ATTACK);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{RESET_ACTION, 0x0559EC, 0},
                                            {SET_ATTACK_DATA, 0x0559F8, 0},
                                            {SET_ACTION, 0x055A16, 0x00BA},
                                            {QUEUE_SOUND, 0x055A20, 0x1A90},
                                            {UPDATE, 0x055A42, 0x1A90},
                                            {HIT_LIST, 0x055A48, 0x1A90}}));
    EXPECT_EQ(f.s.calls_to(SET_ATTACK_DATA).at(0).d(7), 0x00080000u);
    f.expect_start_clears();
    EXPECT_EQ(f.s.calls_to(SET_ACTION).at(0).memory8(HIT_CODE), 0x4E);
    EXPECT_EQ(f.m.read8(P1 + B183), 1);
    EXPECT_EQ(f.handler(), ATTACK_WAIT);
    f.m.write8(P1 + ANIM, 0x80);
    f.m.write16(P1 + 230, 0x1234);
    f.m.write8(P1 + B175, 0x12);
    f.next_pass();
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{END_MOVE});
    EXPECT_EQ(f.m.read16(P1 + 230), 0);
    EXPECT_EQ(f.m.read8(P1 + B175), 0);
}

TEST(CompanionMoveA, RunsItsFourActionsWithTheirSounds) {
    Block12 f;
    f.m.write8(P1 + B175, 1);
    f.m.write8(P1 + B183, 0x55);
    f.pass(MOVE_A);
    EXPECT_EQ(f.sounds(), std::vector<uint16_t>{0x1A54});
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(6), 0x0412B4u);
    EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00BB});
    EXPECT_EQ(f.handler(), ACTION_BB);
    EXPECT_EQ(f.m.read8(P1 + B183), 0x55);  // +175 is not 0

    // A frame with the sound mark that also ends $BB: the sound, then the change, in one pass.
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.next_pass();
    // Only $1E98 sounds, although $BC's code runs in this pass too: the start of $BC has cleared
    // the action flags and the animation byte.
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055A9C, 0x1E98},
                                            {CREATE_TASK, 0x055AD0, 0x1E98},
                                            {SET_ACTION, 0x055AE0, 0x00BC},
                                            {UPDATE, 0x055B20, 0x00BC},
                                            {HIT_LIST, 0x055B26, 0x00BC}}));
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(6), 0x0412DEu);
    EXPECT_EQ(f.handler(), ACTION_BC);

    // The end of $BC asks for the companion's switch and stores $055B34 without running it.
    f.m.write32(COMPANION + PENDING, 0x40000000);
    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.next_pass();
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055AFA, 0x1E99},
                                            {UPDATE, 0x055B20, 0x1E99},
                                            {HIT_LIST, 0x055B26, 0x1E99}}));
    // The whole long is replaced: $055C78 with bit 31 set as the request, and the earlier $40 in
    // the top byte is gone.
    EXPECT_EQ(f.m.read32(COMPANION + PENDING), 0x80055C78u);
    EXPECT_EQ(f.handler(), ACTION_BE);

    // No action started in the last pass, so its sound mark and animation end are still set here.
    // The start of $BE clears them, which is why $1E99 is not queued and $BE does not end at once.
    f.next_pass();
    EXPECT_EQ(f.sounds(), std::vector<uint16_t>{0x1A55});
    EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00BE});
    EXPECT_EQ(f.handler(), ACTION_BE_WAIT);

    f.m.write8(P1 + ACTION_FLAGS, 0x01);
    f.m.write8(P1 + ANIM, 0x80);
    f.next_pass();
    EXPECT_EQ(f.sounds(), std::vector<uint16_t>{0x1E99});
    EXPECT_EQ(f.actions(), std::vector<uint16_t>{0x00BD});
    EXPECT_EQ(f.handler(), MOVE_A_END);
    // This return address lies past MOVE_A_END, so the last state already updates the fighter in
    // the pass that starts $BD.
    EXPECT_EQ(f.s.calls_to(UPDATE).at(0).return_address, 0x055BBCu);
    EXPECT_TRUE(f.actions_flagged());

    f.m.write8(P1 + ANIM, 0x80);
    f.m.write16(P1 + 230, 0x1234);
    f.next_pass();
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{END_MOVE});
    EXPECT_EQ(f.m.read16(P1 + 230), 0);
    EXPECT_EQ(f.m.read8(P1 + B175), 0);
}

// Without the marks each state only steps the fighter; +183 follows +175.
TEST(CompanionMoveA, StatesWithoutMarksStepTheFighter) {
    struct Case {
        uint32_t state, update_return;
    };
    // Each state has its own update call, and its hit list call returns 6 bytes later, so one
    // address identifies the code that ran.
    for (const Case& c : {Case{ACTION_BB, 0x055AAA}, Case{ACTION_BC, 0x055B20}, Case{ACTION_BE_WAIT, 0x055B76},
                          Case{MOVE_A_END, 0x055BBC}}) {
        for (uint8_t b175 : {0, 1}) {
            SCOPED_TRACE(c.state);
            Block12 f;
            // The handler is stored beforehand because pass does not write it; the check at the
            // end then shows that the state left it alone.
            f.m.write32(P1 + HANDLER, c.state);
            f.m.write8(P1 + B175, b175);
            f.m.write8(P1 + B183, 0x55);
            f.pass(c.state);
            EXPECT_EQ(f.calls(), (std::vector<Call>{{UPDATE, c.update_return, 0}, {HIT_LIST, c.update_return + 6, 0}}));
            EXPECT_EQ(f.m.read8(P1 + B183), b175 ? 0x55 : 1);
            EXPECT_EQ(f.handler(), c.state);
        }
    }
}

TEST(CompanionMoveB, PlacesTheCompanionAtTheRelatedObject) {
    Block12 f;
    f.m.write16(RELATED_OBJECT + 188, 0x000D);
    f.m.write8(RELATED_OBJECT + 112, 0x03);
    f.m.write32(RELATED_OBJECT + 32, 0x01234567);
    f.m.write32(RELATED_OBJECT + 36, 0x00450000);
    f.m.write32(RELATED_OBJECT + 40, 0xFFF08000);
    // The low words differ from the related object's, so a copy of whole longs would show:
    // $01234567 over $9999AAAA must give $0123AAAA.
    f.m.write32(COMPANION + 32, 0x9999AAAA);
    f.m.write32(COMPANION + 36, 0x9999BBBB);
    f.m.write32(COMPANION + 40, 0x9999CCCC);
    f.m.write32(COMPANION + 76, 0x11111111);
    f.m.write32(COMPANION + 80, 0x11111111);
    f.m.write32(COMPANION + PENDING, 0x80012345);
    f.m.write8(P1 + FACING, 0x80);
    f.set_motion(0x22222222);
    f.pass(MOVE_B);
    EXPECT_EQ(f.calls(), (std::vector<Call>{{QUEUE_SOUND, 0x055BDA, 0x1A54},
                                            {SET_ACTION, 0x055C30, 0x00BB},
                                            {CREATE_TASK, 0x055C42, 0x00BB},
                                            {UPDATE, 0x055C64, 0x00BB},
                                            {HIT_LIST, 0x055C6A, 0x00BB}}));
    EXPECT_EQ(f.s.calls_to(CREATE_TASK).at(0).a(6), 0x03EC1Au);
    EXPECT_EQ(f.m.read16(COMPANION + 188), 0x000D);
    // Facing comes from the fighter, whose byte was set to $80, while +188, +112 and the position
    // come from the related object.
    EXPECT_EQ(f.m.read8(COMPANION + FACING), 0x80);
    EXPECT_EQ(f.m.read8(COMPANION + 112), 0x03);
    EXPECT_EQ(f.m.read32(COMPANION + 32), 0x0123AAAAu);  // integer words only
    EXPECT_EQ(f.m.read32(COMPANION + 36), 0x0045BBBBu);
    EXPECT_EQ(f.m.read32(COMPANION + 40), 0xFFF0CCCCu);
    EXPECT_EQ(f.m.read32(COMPANION + 76), 0u);
    EXPECT_EQ(f.m.read32(COMPANION + 80), 0u);
    // The handler is written directly, without a request through the pending long, so the switch
    // already waiting there is not overwritten.
    EXPECT_EQ(f.m.read32(COMPANION + HANDLER), COMPANION_B);
    EXPECT_EQ(f.m.read32(COMPANION + PENDING), 0x80012345u);  // a pending switch stays
    // Only these three motion longs are cleared; +76 keeps its value, unlike in a full motion
    // stop.
    for (uint32_t field : {52u, 56u, 60u}) EXPECT_EQ(f.m.read32(P1 + field), 0u) << field;
    EXPECT_EQ(f.m.read32(P1 + 76), 0x22222222u);
    EXPECT_EQ(f.handler(), MOVE_B_WAIT);
    EXPECT_EQ(f.m.read8(P1 + B183), 1);  // +175 is 0
    f.m.write8(P1 + B175, 0x01);
    f.m.write8(P1 + B183, 0x55);
    f.next_pass();
    EXPECT_EQ(f.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    EXPECT_EQ(f.m.read8(P1 + B183), 0x55);
}

TEST(CompanionMoveB, WaitEndsTheMoveWithItsAnimation) {
    Block12 f;
    f.m.write8(P1 + ANIM, 0x80);
    f.m.write16(P1 + 230, 0x1234);
    f.m.write8(P1 + B175, 0x12);
    f.pass(MOVE_B_WAIT);
    EXPECT_EQ(f.targets(), std::vector<uint32_t>{END_MOVE});
    EXPECT_EQ(f.m.read16(P1 + 230), 0);
    EXPECT_EQ(f.m.read8(P1 + B175), 0);
}

// $055C4E takes the Z flag as it finds it.
TEST(CompanionMoveB, SecondTranslationOfTheWaitsBranch) {
    // The animation byte is 0 in both runs, so the flag alone decides: Z set steps the fighter and
    // leaves +175 at $12, Z clear ends the move and clears it.
    for (uint8_t z : {0, 1}) {
        Block12 f;
        f.m.flag(FLAG_Z) = z;
        f.m.write8(P1 + B175, 0x12);
        f.pass(0x055C4E);
        EXPECT_EQ(f.targets(), z ? (std::vector<uint32_t>{UPDATE, HIT_LIST}) : std::vector<uint32_t>{END_MOVE});
        EXPECT_EQ(f.m.read8(P1 + B175), z ? 0x12 : 0);
    }
}

TEST(CompanionStates, PendingStateAttachesAndHandsTheRestToTheLibrary) {
    Block12 f;
    // The fixture takes the block of a pass from A4, so its flag checks now apply to the
    // companion.
    f.m.a(4) = COMPANION;
    f.m.write16(COMPANION + 188, 0x0005);
    f.pass(COMPANION_A);
    // The last call shows the sentinel as its return address because the state jumps there: the
    // library routine returns straight to the caller of the pass.
    EXPECT_EQ(f.calls(), (std::vector<Call>{{ATTACH_TO_OWNER, 0x055C84, 0},
                                            {X_VEL_FROM_TABLE, 0x055C8A, 0},
                                            {SET_ACTION, 0x055C9A, 0x0022},
                                            {STEP_OFF_SCREEN, GameMachine::RETURN_SENTINEL, 0x0022}}));
    EXPECT_EQ(f.m.read16(COMPANION + 188), 0x001F);
    EXPECT_EQ(f.m.read8(COMPANION + OBJ_FLAGS) & 0x40, 0x40);
    EXPECT_EQ(f.m.read32(COMPANION + HANDLER), 0x055CA0u);
    // These are the handlers the two companion states leave behind, $055CA0 from COMPANION_A and
    // $055D1C from COMPANION_B; each only passes control on to the library.
    for (uint32_t step : {0x055CA0u, 0x055D1Cu}) {
        f.pass(step);
        EXPECT_EQ(f.targets(), std::vector<uint32_t>{STEP_OFF_SCREEN});
    }
}

// The placed companion: by word +188 (13 or any other) its action, speed and shift; any non-zero
// facing byte negates the shift; the position word wraps and its fraction stays.
TEST(CompanionStates, PlacedStateChoosesByItsMoveIndex) {
    struct Case {
        uint16_t index;
        uint8_t facing;
        uint16_t pos_before;
        uint16_t action;
        uint32_t speed;
        uint16_t pos_after;
    };
    // The shift is $20 for index 13 and $40 otherwise. Facing $80 turns $0100 + $20 into $0100 -
    // $20 = $00E0, and in the last row $FFF0 + $40 wraps to $0030.
    const Case cases[] = {
        {13, 0x00, 0x0100, 0x001B, 0x00030000, 0x0120}, {13, 0x80, 0x0100, 0x001B, 0x00030000, 0x00E0},
        {12, 0x00, 0x0100, 0x00C1, 0x00048000, 0x0140}, {14, 0x01, 0x0100, 0x00C1, 0x00048000, 0x00C0},
        {0xFFFF, 0x00, 0xFFF0, 0x00C1, 0x00048000, 0x0030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Block12 f;
        f.m.a(4) = COMPANION;
        // Word +10 holds the low half of the owner's address. The state has to find the fighter
        // through it, since A4 points at the companion.
        f.m.write16(COMPANION + 10, 0x0400);  // owned by the fighter at $100400
        f.m.write16(COMPANION + TYPE, 0x0033);
        // The owner's word +96 is expected in the companion's +184, and the companion's own type
        // word in its +186.
        f.m.write16(P1 + 96, 0x00BB);
        f.m.write16(COMPANION + 188, c.index);
        f.m.write8(COMPANION + FACING, c.facing);
        f.m.write16(COMPANION + POS_X, c.pos_before);
        f.m.write16(COMPANION + POS_X + 2, 0xABCD);
        f.m.write8(COMPANION + 168, 0x55);
        f.m.write8(COMPANION + 117, 0x55);
        f.pass(COMPANION_B);
        // At the jump D0 still has the speed's high word, with the signed shift in its low word:
        // for index 13 and facing $80 that is $0003FFE0.
        EXPECT_EQ(f.calls(), (std::vector<Call>{{SET_ACTION, 0x055CFE, c.action},
                                                {SET_VEL_BY_FACING, 0x055D06, c.speed},
                                                {STEP_OFF_SCREEN, GameMachine::RETURN_SENTINEL,
                                                 static_cast<uint32_t>(static_cast<uint16_t>(c.pos_after - c.pos_before)) |
                                                     (c.speed & 0xFFFF0000u)}}));
        EXPECT_EQ(f.m.read16(COMPANION + POS_X), c.pos_after);
        EXPECT_EQ(f.m.read16(COMPANION + POS_X + 2), 0xABCD);
        // This byte belongs to the owner, not the companion, and so also proves that the owner was
        // found.
        EXPECT_EQ(f.m.read8(P1 + 160), 1);
        EXPECT_EQ(f.m.read16(COMPANION + 184), 0x00BB);
        EXPECT_EQ(f.m.read16(COMPANION + 186), 0x0033);
        EXPECT_EQ(f.m.read8(COMPANION + 168), 0);
        EXPECT_EQ(f.m.read8(COMPANION + 117), 0);
        EXPECT_EQ(f.m.read32(COMPANION + HANDLER), 0x055D1Cu);
    }
}

}  // namespace
