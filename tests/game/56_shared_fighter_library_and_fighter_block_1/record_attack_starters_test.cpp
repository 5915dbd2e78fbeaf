// The attack starter from a parameter record and block 1's four voice-coded starts that hand it
// their records: the voice, the reset, the hit code $33, the record's byte and action, the
// handler that ends the move when the action has ended, and the entries at the call and inside
// the fourth record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_1_fixture.h"

namespace {

using namespace block1;

constexpr uint32_t STARTER = 0x0468DE, AT_CALL = 0x046906, HANDLER_STATE = 0x046918, RECORDS = 0x0468CE;
constexpr uint32_t BYTE_225 = 225;

struct Starter : Block1 {
    Starter() {
        // Records 1-3; the fourth's placed words are $0600 $002B.
        m.patch_rom(RECORDS, {0x1155, 0x0101, 0x2266, 0x0102, 0x3377, 0x0103});
        m.write8(P1 + 168, 0x11);
        m.write8(P1 + 169, 0x22);
        m.write8(P1 + HIT_CODE, 0x44);
        m.write8(P1 + CLOSING_MARK, 0);
    }
};

TEST(RecordAttackStarters, VoiceStartsHandTheirRecordsToTheStarter) {
    struct Case {
        uint32_t start;
        uint16_t voice;
        uint32_t record;
        uint8_t byte_0;
        uint16_t action;
    };
    const Case cases[] = {
        {0x046886, 0x1C26, 0x0468CE, 0x11, 0x0101},
        {0x046898, 0x1C2A, 0x0468D2, 0x22, 0x0102},
        {0x0468AA, 0x1C2C, 0x0468D6, 0x33, 0x0103},
        {0x0468BC, 0x1C2E, 0x0468DA, 0x06, 0x002B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Starter t;
        ASSERT_TRUE(t.m.call(c.start));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(t.sounds(), (std::vector<uint16_t>{c.voice}));
        EXPECT_EQ(t.s.calls_to(QUEUE_SOUND_COMMAND).at(0).return_address, c.start + 10);
        const services::ServiceCall action = t.s.calls_to(SET_OBJECT_ACTION).at(0);
        EXPECT_EQ(action.a(0), c.record + 2);
        EXPECT_EQ(action.word(REG_D0), c.action);
        EXPECT_EQ(action.memory8(OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(action.memory8(168), 0);  // cleared during the set-up
        EXPECT_EQ(t.m.read8(P1 + BYTE_225), c.byte_0);
        EXPECT_EQ(t.m.read8(P1 + HIT_CODE), 0x33);
        EXPECT_EQ(t.m.read8(P1 + 169), 0);
        EXPECT_EQ(t.m.read8(P1 + 168), 1);
        EXPECT_EQ(t.m.read32(P1 + 202), 0x01000000u);
        EXPECT_EQ(t.m.read32(P1 + ATTACK_BITS), 0x80000000u);  // reset_fighter_action ran
        EXPECT_EQ(t.m.read32(P1 + HANDLER), HANDLER_STATE);
        EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), 1);
    }
}

TEST(RecordAttackStarters, RecordByte1IsNotRead) {
    for (const uint16_t first_word : {0x1100, 0x11FF}) {
        SCOPED_TRACE(first_word);
        Starter t;
        t.m.patch_rom(RECORDS, {first_word, 0x0101});
        t.m.a(0) = RECORDS;
        ASSERT_TRUE(t.m.call(STARTER));
        EXPECT_EQ(t.m.read8(P1 + BYTE_225), 0x11);
        EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x0101);
        EXPECT_EQ(t.m.read8(P1 + HIT_CODE), 0x33);
    }
}

TEST(RecordAttackStarters, HandlerEndsTheMoveWhenTheActionHasEnded) {
    struct Case {
        uint8_t anim_flags, byte_175;
        bool ends;
    };
    const Case cases[] = {{0x00, 0, false}, {0x7F, 1, false}, {0x80, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anim_flags));
        Starter t;
        t.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        t.m.write8(P1 + CLOSING_CHECK, c.byte_175);
        t.m.write8(P1 + CLOSING_MARK, 0x55);
        ASSERT_TRUE(t.pass(HANDLER_STATE));
        EXPECT_EQ(t.routines(), (std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));  // the neutral step's, if it ends
        EXPECT_EQ(t.m.read32(P1 + HANDLER), c.ends ? NEUTRAL : HANDLER_STATE);
        if (!c.ends) {
            EXPECT_EQ(t.m.read8(P1 + CLOSING_MARK), c.byte_175 ? 0x55 : 1);
            EXPECT_EQ(t.s.calls_to(UPDATE_FIGHTER).at(0).return_address, 0x046928u);
        }
    }
    Starter b;
    b.m.write8(P1 + ANIM_FLAGS, 0x80);
    b.m.a(7) -= 4;
    b.m.run_block(HANDLER_STATE, 0);
    EXPECT_EQ(b.m.pc(), END_MOVE);
}

// Entered at the call with D0.w loaded: no reset, no hit code and no +225, but +168 and the handler.
TEST(RecordAttackStarters, EnteredAtTheCall) {
    Starter t;
    t.m.d(0) = 0x00000042;
    t.m.write8(P1 + BYTE_225, 0x99);
    ASSERT_TRUE(t.m.call(AT_CALL));
    EXPECT_EQ(t.s.calls_to(SET_OBJECT_ACTION).at(0).word(REG_D0), 0x42);
    EXPECT_EQ(t.m.read8(P1 + HIT_CODE), 0x44);
    EXPECT_EQ(t.m.read8(P1 + BYTE_225), 0x99);
    EXPECT_EQ(t.m.read8(P1 + 168), 1);
    EXPECT_EQ(t.m.read32(P1 + HANDLER), HANDLER_STATE);
}

// $0468DA, the fourth record read as ADDI.B #$2B,D0, then the starter's call of the reset.
TEST(RecordAttackStarters, FourthRecordEnteredAsCode) {
    Starter t;
    t.m.d(0) = 0x123456E0;
    set_ccr(t.m, 0x00);
    t.m.a(7) -= 4;
    t.m.run_block(0x0468DA);
    EXPECT_EQ(t.m.d(0), 0x1234560Bu);
    EXPECT_EQ(ccr(), 0x11);  // X and C from the carry out
    EXPECT_EQ(t.m.pc(), 0x045628u);
    EXPECT_EQ(t.m.read32(t.m.a(7)), 0x0468E2u);
}

}  // namespace
