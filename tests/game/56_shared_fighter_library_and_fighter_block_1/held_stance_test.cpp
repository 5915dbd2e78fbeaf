// The held-direction stance: its start (and the type-3 jump), the handler's frames with their
// exits, the type-4 special condition, and the entries inside the instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"

namespace {

using namespace library;

// START_UNTESTED lies ten bytes into the start, past its kind-3 test, so a kind-3 object entered
// there gets the stance rather than the jump. The two handler addresses are also the values the
// tests expect in the long at offset 0 of the fighter's block.
constexpr uint32_t START = 0x044438, START_UNTESTED = 0x044442, HANDLER_WITH_SOUNDS = 0x0444DE;
constexpr uint32_t HANDLER = 0x0444FC, CONDITION = 0x044566, CONDITION_CLEAR = 0x0445AC;
constexpr uint32_t DIRECTION_CODES = 0x031EE8;
constexpr uint32_t MOTION_LONGS[] = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};
constexpr uint8_t SLOT = 5;
// HELD_CODE lies outside $10-$1F, the codes the fixture gives the other table entries, so index 6
// alone matches a stance that holds this direction.
constexpr uint8_t HELD_DIRECTION = 6, HELD_CODE = 0x23;

// Fixture for one fighter on slot 5. The services the stance calls are recorded in order, so a
// test can tell which exit a frame took from the list of targets alone.
struct Stance : Library {
    std::vector<uint8_t> flags_at_action;

    Stance() {
        // The object flags are sampled while the action is being set. Reading them after the frame
        // would not show that they were already in place at that call.
        record(SET_ACTION, [this](GameMachine& g) { flags_at_action.push_back(g.read8(P1 + OBJECT_FLAGS)); });
        record({CLEAR_ATTACK_STATE, UPDATE, HIT_LIST, STOP_MOTION, DISPATCH_REQUEST});
        // queue_step_sound_h counts its steps in +182.
        record(STEP_SOUND, [](GameMachine& g) { g.write8(P1 + STEP_SOUNDS, g.read8(P1 + STEP_SOUNDS) + 1); });
        m.write8(P1 + SLOT_INDEX, SLOT);
        // Entry d holds $10 + d, and entry 6 is then overwritten. The low bits of input byte 0
        // select the entry: $86 still selects 6 and gives $23, while $07 gives $17 and counts as
        // another direction.
        for (uint32_t d = 0; d < 16; ++d) patch_byte(DIRECTION_CODES + d, static_cast<uint8_t>(0x10 + d));
        patch_byte(DIRECTION_CODES + HELD_DIRECTION, HELD_CODE);
    }
    void input(uint8_t byte0) { m.write8(SLOT_TABLE + 4 * SLOT, byte0); }
    // A fighter in the stance, holding its direction.
    void in_stance() {
        m.write8(P1 + STANCE, 1);
        m.write8(P1 + DIRECTION, HELD_CODE);
        m.write32(P1 + ATTACK_FLAGS, 0x00080000);
        input(HELD_DIRECTION);
    }
    // Meets the condition for player 0, whose request flag is the first byte of the pair. 31 is
    // the highest gate value that passes; the block flag must still be zero for the condition to
    // hold.
    void special_condition_holds() {
        m.write16(P1 + TYPE, 4);
        m.write8(P1 + GATE_137, 31);
        m.write8(SPECIAL_REQUEST_FLAG, 1);
    }
};

// The two calls that end a frame which stays in the stance. The exit tests compare against this
// list to decide whether the stance flag and the closing mark should be set.
const std::vector<uint32_t> CLOSING = {UPDATE, HIT_LIST};

TEST(HeldStanceStart, KindThreeJumpsToItsTypesRoutine) {
    Stance s;
    s.m.write8(P1 + KIND, 3);
    s.m.write16(P1 + TYPE, 9);
    // Type 9 reads the byte 2, which is scaled to a long offset: 2 x 4 = 8, so the jump takes the
    // long at $032042 + 8. D0 still holds that 8 when the routine is reached.
    s.patch_byte(0x032034 + 9, 2);
    // The ROM's table holds one routine; the longs after it are stop_fighter_motion's code, which
    // this case does not run: a type byte of 2 needs a test long there to show the index x 4.
    s.m.patch_placed_rom(0x032042 + 8, {0x0003, 0x12AA});
    s.recorder.stand_in(0x0312AA);
    // D1 starts as all ones so that the zero seen by the routine proves the whole long was cleared
    // on the way.
    s.m.d(1) = 0xFFFFFFFF;
    ASSERT_TRUE(s.m.call(START));
    EXPECT_EQ(s.recorder.routines(), std::vector<uint32_t>{0x0312AA});
    EXPECT_EQ(s.recorder.calls()[0].d(0), 8u);
    EXPECT_EQ(s.recorder.calls()[0].d(1), 0u);
    EXPECT_EQ(s.m.read8(P1 + STANCE), 0);
}

TEST(HeldStanceStart, SetsUpTheStanceAndRunsItsFirstFrame) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t kind;
        uint8_t cue;           // bit 0 of +110 as the action leaves it
        uint8_t closing_check; // +175
    };
    const Case cases[] = {
        {"from the start", START, 0, 0, 0},
        {"with the sound cue", START, 0, 1, 0},
        {"a kind-3 object entered past the type test", START_UNTESTED, 3, 0, 0},
        {"closing check set: no mark", START, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stance s;
        s.m.write8(P1 + KIND, c.kind);
        s.m.write8(P1 + FACING, 0x80);
        s.m.write8(P1 + ACTION_FLAGS, c.cue);
        s.m.write8(P1 + CLOSING_CHECK, c.closing_check);
        for (uint32_t f : MOTION_LONGS) s.m.write32(P1 + f, 0x11111111);
        // Nonzero fill makes the clears visible. It also fixes their order: with the cue the step
        // count ends at 1, not $45, so +182 is cleared before the first step sound is counted.
        for (uint32_t f : {STEP_SOUNDS, DIRECTION, 130u}) s.m.write8(P1 + f, 0x44);
        ASSERT_TRUE(s.m.call(c.entry));
        std::vector<uint32_t> want = {CLEAR_ATTACK_STATE, SET_ACTION};
        // The cue is tested after the action is set and before the update, because setting the
        // action is what may raise bit 0 of +110. The bit is consumed: +110 reads 0 afterwards in
        // the cue case too.
        if (c.cue) want.push_back(STEP_SOUND);
        want.insert(want.end(), CLOSING.begin(), CLOSING.end());
        EXPECT_EQ(s.targets(), want);
        EXPECT_EQ(s.recorder.words(SET_ACTION, REG_D0), std::vector<uint16_t>{0x01AB});
        EXPECT_EQ(s.flags_at_action, std::vector<uint8_t>{0x40});
        EXPECT_EQ(s.m.read8(P1 + STANCE), 1);
        EXPECT_EQ(s.m.read8(P1 + FACING_SAVED), 0x80);
        EXPECT_EQ(s.m.read8(P1 + 133), 0x80);
        for (uint32_t f : MOTION_LONGS) EXPECT_EQ(s.m.read32(P1 + f), 0u) << f;
        EXPECT_EQ(s.m.read8(P1 + STEP_SOUNDS), c.cue ? 1 : 0);
        EXPECT_EQ(s.m.read8(P1 + DIRECTION), 0);
        EXPECT_EQ(s.m.read8(P1 + 130), 0);
        EXPECT_EQ(s.m.read32(P1 + ATTACK_FLAGS), 0x00080000u);
        EXPECT_EQ(s.m.read32(P1), HANDLER_WITH_SOUNDS);
        EXPECT_EQ(s.m.read8(P1 + ACTION_FLAGS), 0);
        EXPECT_EQ(s.m.read8(P1 + CLOSING_MARK), c.closing_check ? 0 : 1);
    }
}

TEST(HeldStanceHandler, ThirdStepSoundSwitchesToTheHandlerWithoutCue) {
    struct Case {
        uint8_t cue, sounds;  // +182 before the frame
        bool switches;
    };
    // +182 is compared as a signed byte: $80 is below 3, $7F is not.
    for (const Case& c : {Case{1, 0, false}, Case{1, 2, true}, Case{0, 3, true}, Case{0, 0x80, false},
                          Case{0, 0x7F, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.cue) << "/" << int(c.sounds));
        Stance s;
        s.in_stance();
        s.m.write32(P1, HANDLER_WITH_SOUNDS);
        s.m.write8(P1 + STEP_SOUNDS, c.sounds);
        s.m.write8(P1 + ACTION_FLAGS, c.cue);
        ASSERT_TRUE(s.m.call(HANDLER_WITH_SOUNDS));
        std::vector<uint32_t> want = {UPDATE, HIT_LIST};
        if (c.cue) want.insert(want.begin(), STEP_SOUND);
        EXPECT_EQ(s.targets(), want);
        EXPECT_EQ(s.m.read32(P1), c.switches ? HANDLER : HANDLER_WITH_SOUNDS);
    }
}

// Leaving by a changed direction keeps the attack flags, while a lost stance flag or an ended
// action clears them; both stop the motion. The hand-over calls the request dispatcher instead,
// without stopping the motion, and sets the block flag. All of these exits drop the stance flag
// and leave the closing mark unset.
TEST(HeldStanceHandler, ExitsAndTheClosingStep) {
    struct Case {
        const char* what;
        uint8_t input;
        uint8_t stance;
        uint8_t anim_flags;
        bool condition;  // the type-4 special condition holds
        uint8_t request;
        std::vector<uint32_t> targets;
        uint32_t attack_flags;  // after
        uint8_t block_flag;
    };
    const uint32_t KEPT = 0x00080000;
    // Bit 6 of the input matters only together with the special condition. Input $47 selects
    // direction 7: without the condition it fails the direction test and leaves, with it that test
    // is skipped and the request decides, 10 handing over and 3 or 0 staying.
    const Case cases[] = {
        {"direction held", HELD_DIRECTION, 1, 0, false, 0, CLOSING, KEPT, 0},
        {"another direction", HELD_DIRECTION + 1, 1, 0, false, 0, {STOP_MOTION}, KEPT, 0},
        {"the held direction in the high bits of the input", 0x80 | HELD_DIRECTION, 1, 0, false, 0, CLOSING, KEPT, 0},
        {"stance flag gone", HELD_DIRECTION, 0, 0, false, 0, {STOP_MOTION}, 0, 0},
        {"the action has ended", HELD_DIRECTION, 1, 0x80, false, 0, {STOP_MOTION}, 0, 0},
        {"bit 6 without the condition: direction test", 0x40 | (HELD_DIRECTION + 1), 1, 0, false, 10, {STOP_MOTION}, KEPT, 0},
        {"bit 6, condition, request 10: hand-over", 0x40 | HELD_DIRECTION, 1, 0, true, 10, {DISPATCH_REQUEST}, KEPT, 0xFF},
        {"bit 6, condition, request 3: no direction test", 0x40 | (HELD_DIRECTION + 1), 1, 0, true, 3, CLOSING, KEPT, 0},
        {"bit 6, condition, no request", 0x40 | (HELD_DIRECTION + 1), 1, 0, true, 0, CLOSING, KEPT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stance s;
        s.in_stance();
        s.input(c.input);
        s.m.write8(P1 + STANCE, c.stance);
        s.m.write8(P1 + ANIM_FLAGS, c.anim_flags);
        s.m.write8(P1 + REQUEST, c.request);
        if (c.condition) s.special_condition_holds();
        // A clear that began a word too early, or a long write at the wrong offset, would destroy
        // this pattern.
        s.m.write16(P1 + ATTACK_FLAGS - 2, 0xA5A5);  // the word before the attack flags
        ASSERT_TRUE(s.m.call(HANDLER));
        EXPECT_EQ(s.targets(), c.targets);
        EXPECT_EQ(s.m.read32(P1 + ATTACK_FLAGS), c.attack_flags);
        EXPECT_EQ(s.m.read16(P1 + ATTACK_FLAGS - 2), 0xA5A5u);
        EXPECT_EQ(s.m.read8(SPECIAL_BLOCK_FLAG), c.block_flag);
        EXPECT_EQ(s.m.read8(SPECIAL_CONDITION_FLAG), c.condition ? 0xFF : 0);
        const bool stays = c.targets == CLOSING;
        EXPECT_EQ(s.m.read8(P1 + STANCE), stays ? 1 : 0);
        EXPECT_EQ(s.m.read8(P1 + CLOSING_MARK), stays ? 1 : 0);
    }
}

// P1 is the address of the fighter's block, not its player number. With the player byte at 1, the
// request and block flags are taken from the second byte of each pair, and player 0's block flag
// must stay zero.
TEST(HeldStanceHandler, HandOverAndClosingOfPlayerOne) {
    struct Case {
        uint8_t request, closing_check;
        std::vector<uint32_t> targets;
        uint8_t block_flag, mark;
    };
    for (const Case& c : {Case{10, 0, {DISPATCH_REQUEST}, 0xFF, 0}, Case{3, 0, CLOSING, 0, 1}, Case{3, 1, CLOSING, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.request) << "/" << int(c.closing_check));
        Stance s;
        s.in_stance();
        s.input(0x40 | (HELD_DIRECTION + 1));
        s.m.write16(P1 + TYPE, 4);
        s.m.write8(P1 + PLAYER, 1);
        s.m.write8(P1 + 135, 0);
        s.m.write8(SPECIAL_REQUEST_FLAG + 1, 1);
        s.m.write8(P1 + REQUEST, c.request);
        s.m.write8(P1 + CLOSING_CHECK, c.closing_check);
        ASSERT_TRUE(s.m.call(HANDLER));
        EXPECT_EQ(s.targets(), c.targets);
        EXPECT_EQ(s.m.read8(SPECIAL_BLOCK_FLAG + 1), c.block_flag);
        EXPECT_EQ(s.m.read8(SPECIAL_BLOCK_FLAG), 0);
        EXPECT_EQ(s.m.read8(P1 + CLOSING_MARK), c.mark);
    }
}

// The gate is compared as a signed byte against 32: $90 is -112 and passes, 31 passes, 32 does
// not. Type, request flag and block flag are then varied one at a time, for both players.
TEST(SpecialCondition, TypeFourWithGateAndPlayerFlags) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t gate;  // +137
        uint8_t request_flag, block_flag;
        bool holds;
    };
    const Case cases[] = {
        {"holds", 4, 31, 1, 0, true},
        {"a negative gate passes", 4, 0x90, 0xFF, 0, true},
        {"gate 32", 4, 32, 1, 0, false},
        {"another type", 5, 0, 1, 0, false},
        {"no special request", 4, 0, 0, 0, false},
        {"blocked", 4, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        for (uint8_t player : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", player " << int(player));
            Stance s;
            s.m.write16(P1 + TYPE, c.type);
            s.m.write8(P1 + GATE_137, c.gate);
            s.m.write8(P1 + PLAYER, player);
            s.m.write8(SPECIAL_REQUEST_FLAG + player, c.request_flag);
            s.m.write8(SPECIAL_BLOCK_FLAG + player, c.block_flag);
            // $55 is neither possible result, so a failed condition has to write 0 and a met one
            // $FF. The other player's $66 must survive both.
            s.m.write8(SPECIAL_CONDITION_FLAG + player, 0x55);
            s.m.write8(SPECIAL_CONDITION_FLAG + (1 - player), 0x66);
            ASSERT_TRUE(s.m.call(CONDITION));
            EXPECT_EQ(s.m.d(0), c.holds ? 0xFFFFFFFFu : 0u);
            // The result comes back twice: D0 is all ones or zero, and Z agrees with it, so a
            // caller can branch at once. A0 is left at the base of the flag pair, not at the
            // player's own byte.
            EXPECT_EQ(s.m.flag(FLAG_Z), c.holds ? 0 : 1);
            EXPECT_EQ(s.m.a(0), SPECIAL_CONDITION_FLAG);
            EXPECT_EQ(s.m.read8(SPECIAL_CONDITION_FLAG + player), c.holds ? 0xFF : 0);
            EXPECT_EQ(s.m.read8(SPECIAL_CONDITION_FLAG + (1 - player)), 0x66);
        }
    }
}

TEST(SpecialCondition, ClearLeavesD0ZeroAndA0AtTheFlags) {
    Stance s;
    s.m.write8(P1 + PLAYER, 1);
    s.m.write8(SPECIAL_CONDITION_FLAG + 1, 0xFF);
    // The nonzero upper word shows that D0 is cleared as a long, not just in its low byte or word.
    s.m.d(0) = 0x12345678;
    ASSERT_TRUE(s.m.call(CONDITION_CLEAR));
    EXPECT_EQ(s.m.d(0), 0u);
    EXPECT_EQ(s.m.a(0), SPECIAL_CONDITION_FLAG);
    EXPECT_EQ(s.m.read8(SPECIAL_CONDITION_FLAG + 1), 0);
}

// These entries land in the middle of an instruction, so its operand words run as opcodes until
// the stream meets the normal code again. Each block is run up to its first call, where the
// program counter shows which path was joined.
TEST(HeldStanceDecodes, EntriesInsideInstructions) {
    {
        SCOPED_TRACE("$044440: BSET D0,(A4), then the start");
        Stance s;
        // BSET on a memory byte takes the bit number modulo 8: $0B gives bit 3, hence the $08 in
        // the block's first byte.
        s.m.d(0) = 0x0B;  // bit 3
        s.m.write8(P1, 0x00);
        s.m.run_block(0x044440);
        EXPECT_EQ(s.m.read8(P1), 0x08);
        EXPECT_EQ(s.m.pc(), CLEAR_ATTACK_STATE);
        EXPECT_EQ(s.m.read8(P1 + STANCE), 1);
    }
    {
        SCOPED_TRACE("$044488: ORI.L into D0 over the clear of +130");
        Stance s;
        s.m.d(0) = 0x00000001;
        s.m.write8(P1 + 130, 0x77);
        s.m.write8(P1 + FACING_SAVED, 0x55);
        s.m.run_block(0x044488);
        EXPECT_EQ(s.m.read8(P1 + STANCE), 1);  // set again after the attack flags
        EXPECT_EQ(s.m.read8(P1 + FACING_SAVED), 0x55);
        // The swallowed clear is $422C0082, with $82 being offset 130. OR with 1 gives $422C0083,
        // and the word load of action $01AB replaces the lower half. As the clear became an
        // operand, +130 keeps its $77.
        EXPECT_EQ(s.m.d(0), 0x422C01ABu);  // the OR's upper word stays under the action load
        EXPECT_EQ(s.m.read8(P1 + 130), 0x77);
        EXPECT_EQ(s.m.read32(P1 + ATTACK_FLAGS), 0x00080000u);
        EXPECT_EQ(s.m.pc(), SET_ACTION);
    }
    for (uint32_t entry : {0x0444C4u, 0x0445ECu}) {
        SCOPED_TRACE(entry);
        Stance s;
        // Both entries are the address words 0000 EA14 of an update call. They execute as an OR of
        // $14 into D0, $01 becoming $15, so the update is skipped and the hit list is the next
        // call.
        s.m.d(0) = 0x01;
        s.m.run_block(entry);
        EXPECT_EQ(s.m.d(0), 0x15u);  // ORI.B #$14,D0
        EXPECT_EQ(s.m.pc(), HIT_LIST);
    }
    {
        SCOPED_TRACE("$0445C4: ORI.L #$67000022,-(A1), then the compare with 10");
        Stance s;
        // The predecrement moves A1 back by four, from $10C004 to $10C000, before the long is
        // read: $00000011 OR $67000022 is $67000033. The 10 in D1 then passes the compare and
        // takes the hand-over path.
        s.m.a(1) = 0x10C004;
        s.m.write32(0x10C000, 0x00000011);
        s.m.d(1) = 10;
        s.m.run_block(0x0445C4);
        EXPECT_EQ(s.m.a(1), 0x10C000u);
        EXPECT_EQ(s.m.read32(0x10C000), 0x67000033u);
        EXPECT_EQ(s.m.pc(), DISPATCH_REQUEST);
        EXPECT_EQ(s.m.read8(SPECIAL_BLOCK_FLAG), 0xFF);
    }
}

}  // namespace
