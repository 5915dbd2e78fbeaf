// The fighter's own attack and hit state as the control block watches it: the attack flag, the
// reset while the bits $0005FF18 of the long +202 are set (with a reaction drawn once in the hit
// situation), the reaction draw by level and progress and the stick code 5 countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/control_block_fixture.h"

namespace {

using namespace control_block;

// Byte 203 holds bits 16-23 of the long at +202, so $00010000 is its bit 0, and that bit alone
// raises the flag. Without it, the word at +204 decides: $4000 and $40E7 raise the flag, while
// $4008 and $4100 do not, so bits 3 and 8 matter and the bits of $E7 are ignored.
TEST(AttackWatch, TheAttackFlagFollowsBit0OfByte203AndOneAttackState) {
    struct Case {
        uint32_t long_202;
        uint8_t flag;
    };
    for (const Case& k : {Case{0x00000000, 0x00}, Case{0x00010000, 0xFF}, Case{0x00004000, 0xFF},
                          Case{0x000040E7, 0xFF}, Case{0x00004008, 0x00}, Case{0x00014008, 0xFF},
                          Case{0x00004100, 0x00}, Case{0x00000400, 0x00}}) {
        SCOPED_TRACE(k.long_202);
        ControlBlockMachine c;
        c.set_cb8(CB_ATTACK_ACTIVE, 0x5A);
        c.m.write32(FIGHTER + ATTACK_FLAGS, k.long_202);
        ASSERT_TRUE(c.run(UPDATE_ATTACK_ACTIVE));
        // The $5A planted before the run must turn up in the previous-value field, which means the
        // old flag is copied before the new one is written.
        EXPECT_EQ(c.cb8(CB_ATTACK_ACTIVE_PREV), 0x5A);
        EXPECT_EQ(c.cb8(CB_ATTACK_ACTIVE), k.flag);
    }
}

// The fields check_hit_reset clears on a reset, set to non-zero first.
void dirty_fields(ControlBlockMachine& c) {
    // Non-zero values make a missed clear visible. CB_REACTION_MARK is deliberately not among
    // these fields, because the hit-situation test relies on it surviving between two runs.
    c.m.write8(FIGHTER + ACTION_REQUEST, 7);
    c.m.write16(FIGHTER + ACTION_REQUEST_AUX, 0x1234);
    for (uint32_t f : {CB_HOLD, CB_RESPONSE_STEP, CB_COMMAND}) c.set_cb8(f, 0x44);
    c.set_cb16(CB_STATE, 5);
    c.set_cb16(CB_STATE_TIMER, 0x321);
}

// The fixture stands in RESET_CONTROL_BLOCK and CLEAR_CONTROL_BLOCK_FIELDS without giving them an
// effect, so the zeros expected here have to be written by CHECK_HIT_RESET itself.
void expect_reset_fields(ControlBlockMachine& c) {
    EXPECT_EQ(c.m.read8(FIGHTER + ACTION_REQUEST), 0);
    EXPECT_EQ(c.m.read16(FIGHTER + ACTION_REQUEST_AUX), 0);
    for (uint32_t f : {CB_HOLD, CB_RESPONSE_STEP, CB_COMMAND}) {
        EXPECT_EQ(c.cb8(f), 0) << f;
    }
    EXPECT_EQ(c.cb16(CB_STATE), 0);
    EXPECT_EQ(c.cb16(CB_STATE_TIMER), 0);
    // D0 = 1 and Z clear form one answer; the frame driver's test uses the same pair to cut a
    // frame short.
    EXPECT_EQ(c.m.d(0), 1u);
    EXPECT_FALSE(c.z());
}

TEST(HitReset, NoneOfTheBitsLeavesEverythingAndAnswersZero) {
    // $FFFA00E7 is the exact complement of the mask $0005FF18, so this value sets every bit that
    // must not cause a reset.
    for (uint32_t bits : {0x00000000u, 0x00020000u, 0xFFFA00E7u, 0x00080000u}) {
        SCOPED_TRACE(bits);
        ControlBlockMachine c;
        dirty_fields(c);
        c.m.write32(FIGHTER + ATTACK_FLAGS, bits);
        ASSERT_TRUE(c.run(CHECK_HIT_RESET));
        EXPECT_TRUE(c.routines().empty());
        EXPECT_EQ(c.m.d(0), 0u);
        EXPECT_TRUE(c.z());
        // The 5 from dirty_fields still standing shows that the state was not cleared on this
        // path.
        EXPECT_EQ(c.cb16(CB_STATE), 5);
    }
}

TEST(HitReset, AnyOtherSituationResetsTheBlock) {
    struct Case {
        uint32_t long_202;
        uint8_t state_flags;
    };
    // The hit situation needs both $0400 in the long and bit 7 of the opponent's state flags. The
    // first six cases have bit 7 without $0400, the last has $0400 with bit 7 clear ($7F), and all
    // of them take the full reset.
    for (const Case& k : {Case{0x00010000, 0x80}, Case{0x00040000, 0x80}, Case{0x00000008, 0xFF},
                          Case{0x00000010, 0x80}, Case{0x00000100, 0x80}, Case{0x00008000, 0x80},
                          Case{0x00000400, 0x7F}}) {
        SCOPED_TRACE(k.long_202);
        ControlBlockMachine c;
        dirty_fields(c);
        c.m.write32(FIGHTER + ATTACK_FLAGS, k.long_202);
        c.m.write8(OPPONENT + STATE_FLAGS, k.state_flags);
        ASSERT_TRUE(c.run(CHECK_HIT_RESET));
        EXPECT_EQ(c.recorded(), (std::vector<RecordedCall>{{RESET_CONTROL_BLOCK, 0x05A75A}}));
        expect_reset_fields(c);
    }
}

TEST(HitReset, InTheHitSituationOneReactionIsDrawnThenOnlyThePartialClearRuns) {
    ControlBlockMachine c;
    // Standing in the draw keeps random numbers and reaction tables out of this test; the draw
    // itself is covered by the HitReaction test.
    c.s.stand_in(CHOOSE_HIT_REACTION);
    c.m.write32(FIGHTER + ATTACK_FLAGS, 0x00000400);
    c.m.write8(OPPONENT + STATE_FLAGS, 0x80);
    dirty_fields(c);
    ASSERT_TRUE(c.run(CHECK_HIT_RESET));
    EXPECT_EQ(c.recorded(), (std::vector<RecordedCall>{{CHOOSE_HIT_REACTION, 0x05A74C},
                                                       {CLEAR_CONTROL_BLOCK_FIELDS, 0x05A752}}));
    // The mark of 3 is what the second run finds. The attack bits and the opponent's flags are
    // unchanged by then, yet no second reaction is drawn.
    EXPECT_EQ(c.cb8(CB_REACTION_MARK), 3);
    expect_reset_fields(c);
    dirty_fields(c);
    ASSERT_TRUE(c.run(CHECK_HIT_RESET));
    EXPECT_EQ(c.routines(), (std::vector<uint32_t>{CLEAR_CONTROL_BLOCK_FIELDS}));
    expect_reset_fields(c);
}

// The reaction tables: row level_setting AND 15, column flow_progress AND 15.
void level_and_progress(ControlBlockMachine& c, uint16_t level, uint16_t progress) {
    c.m.write16(LEVEL_SETTING, level);
    c.m.write16(FLOW_PROGRESS, progress);
}

// A reaction is drawn when the random nibble is below the chance: with chance 5, a 4 draws and a 5
// does not. A chance of 16 therefore covers every nibble and 0 covers none. Read as signed, $90
// would be negative and would never draw, which the last case rules out.
TEST(HitReaction, TheChanceByLevelAndProgressDecidesAndTheHitCodesParityPicksThePairTable) {
    struct Case {
        uint8_t chance, random, hit_code;
        uint8_t stick, button;
    };
    constexpr uint32_t ODD = 0x0E1000, EVEN = 0x0E1100;
    for (const Case& k : {Case{16, 15, 9, 0x21, 0x31}, Case{16, 0, 10, 0x22, 0x32}, Case{0, 0, 9, 0, 0},
                          Case{5, 5, 9, 0, 0}, Case{5, 4, 57, 0x21, 0x31}, Case{5, 4, 58, 0x22, 0x32},
                          Case{0x90, 15, 9, 0x21, 0x31}}) {  // the chance compares unsigned
        SCOPED_TRACE(k.chance * 1000 + k.random * 100 + k.hit_code);
        ControlBlockMachine c;
        c.s.random_services();
        c.s.random_values = {k.random};
        level_and_progress(c, 0xFF23, 0x1236);  // row 3, column 6
        std::vector<uint16_t> chances(128, 0x0000);
        chances[(3 * 16 + 6) / 2] = static_cast<uint16_t>(k.chance << 8);  // offset 54, the high byte
        c.m.patch_rom(REACTION_CHANCES, chances);
        // The first pointer serves odd hit codes (9, 57) and the second even ones (10, 58).
        c.rom_long(REACTION_PAIRS, ODD);
        c.rom_long(REACTION_PAIRS + 4, EVEN);
        c.m.write16(OPPONENT + TYPE, 3);
        // An entry is two bytes per opponent type, so type 3 lies at offset 6; the high byte goes
        // to the stick and the low byte to the button.
        c.m.patch_rom(ODD + 6, {0x2131});
        c.m.patch_rom(EVEN + 6, {0x2232});
        c.m.write8(OPPONENT + HIT_CODE, k.hit_code);
        // The $77 filler shows that a failed draw writes zeros to both fields instead of leaving
        // them alone.
        c.set_cb8(CB_STICK, 0x77);
        c.set_cb8(CB_BUTTON, 0x77);
        ASSERT_TRUE(c.run(CHOOSE_HIT_REACTION));
        // One random number is taken in every case, even when the chance is 0 and the result is
        // already settled.
        EXPECT_EQ(c.recorded(), (std::vector<RecordedCall>{{services::RANDOM_NIBBLE, 0x05A7AA}}));
        EXPECT_EQ(c.cb8(CB_STICK), k.stick);
        EXPECT_EQ(c.cb8(CB_BUTTON), k.button);
    }
}

TEST(ReactionCountdown, StickCode5OnTheFrameTheCountdownRunsOutThenEveryIntervalFrames) {
    ControlBlockMachine c;
    level_and_progress(c, 0x0011, 0x0002);  // row 1, column 2: offset 18
    std::vector<uint16_t> intervals(128, 0);
    // Offset 18 is the high byte of word 9, which gives an interval of 3 frames.
    intervals[9] = 0x0300;
    c.m.patch_rom(REACTION_INTERVALS, intervals);
    // This is bit 17 of the long at +202, which lies outside the reset mask, so CHECK_HIT_RESET
    // lets a frame with this bit alone go on to the countdown.
    c.m.write8(FIGHTER + ATTACK_FLAGS + 1, 0x02);
    c.set_cb8(CB_REACTION_COUNTDOWN, 3);
    // From 3 the count goes to 2, then 1; the third frame reaches 0, sends stick code 5 and
    // reloads 3 at once, so a 0 is never left in the field.
    const std::vector<uint8_t> countdowns = {2, 1, 3, 2, 1, 3};
    const std::vector<uint8_t> sticks = {0, 0, 5, 0, 0, 5};
    for (size_t i = 0; i < countdowns.size(); ++i) {
        SCOPED_TRACE(i);
        // The button is refilled before every frame to show that it is cleared on waiting frames
        // as well as on the frame that sends the stick code.
        c.set_cb8(CB_BUTTON, 9);
        ASSERT_TRUE(c.run(RUN_REACTION_COUNTDOWN));
        EXPECT_EQ(c.cb8(CB_REACTION_COUNTDOWN), countdowns[i]);
        EXPECT_EQ(c.cb8(CB_STICK), sticks[i]);
        EXPECT_EQ(c.cb8(CB_BUTTON), 0);
        EXPECT_EQ(c.m.d(0), 1u);
        EXPECT_FALSE(c.z());
    }
}

TEST(ReactionCountdown, ACountdownOf0ReloadsAtOnceAndBit1ClearDoesNothing) {
    ControlBlockMachine c;
    level_and_progress(c, 0, 0);
    c.m.patch_rom(REACTION_INTERVALS, {0x0700});
    c.m.write8(FIGHTER + ATTACK_FLAGS + 1, 0x02);
    // The countdown has not been set and stands at 0; it must reload with 7 and not wrap round to
    // 255.
    ASSERT_TRUE(c.run(RUN_REACTION_COUNTDOWN));
    EXPECT_EQ(c.cb8(CB_REACTION_COUNTDOWN), 7);
    EXPECT_EQ(c.cb8(CB_STICK), 5);

    // $FD sets every bit of the byte except bit 1, so no other bit can start the countdown. The
    // stick then keeps its 4 and the answer is 0 with Z set, which lets the frame continue.
    c.m.write8(FIGHTER + ATTACK_FLAGS + 1, 0xFD);
    c.set_cb8(CB_STICK, 4);
    ASSERT_TRUE(c.run(RUN_REACTION_COUNTDOWN));
    EXPECT_EQ(c.cb8(CB_REACTION_COUNTDOWN), 7);
    EXPECT_EQ(c.cb8(CB_STICK), 4);
    EXPECT_EQ(c.m.d(0), 0u);
    EXPECT_TRUE(c.z());
}

}  // namespace
