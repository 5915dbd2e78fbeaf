// build_sprite_blocks_second_half: the re-send of the half that the toggle does not name, the
// registers and flags it leaves, the tail chosen by game_flags, the budget exit after the first
// pass and the natives that resume after the set-up and inside the copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

// Shared start of these tests. The pattern fill comes first, so the toggle and flags written after
// it are what the routine reads. Each test then adds the registers its entry point needs.
void set_inputs(GameMachine& m, uint16_t toggle, uint8_t game_flags) {
    fill_sprite_state(m);
    m.write16(TOGGLE, toggle);
    m.write8(GAME_FLAGS, game_flags);
}

TEST(BuildSpriteBlocksSecondHalf, ResendsTheHalfThatTheToggleDoesNotName) {
    for (uint16_t toggle : {uint16_t{0x0000}, uint16_t{0x00BE}}) {
        SCOPED_TRACE(::testing::Message() << "toggle $" << std::hex << toggle);
        GameMachine m;
        set_inputs(m, toggle, 0x00);
        // The upper words are seeded because the routine works on D6 and D7 as words: $6666 and
        // $7777 must still be there at the end, with only the lower halves changed.
        m.d(6) = 0x66660000;
        m.d(7) = 0x77770000;
        set_ccr(m, 0x1F);
        // Taken before the caller's address is pushed, so A7 compares equal once the return has
        // popped it.
        const std::vector<uint32_t> before = registers();
        push_caller(m);
        Counters start = counters();
        m.run_block(SECOND_HALF);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        // Set-up 96 cycles and 10 instructions, two passes of 95 moves at 16 cycles each, a taken
        // DBF (10), an expired one (14) and the tail choice (72 and 5): 3,232 and 207.
        expect_added(start, 3232, 207);
        const uint16_t offset = toggle ^ HALF;
        // Slots 0 and 381 are included as guards on both sides. Toggle 0 gives offset 190, so
        // slots 191 to 380 are sent; toggle $BE gives offset 0 and slots 1 to 190.
        for (uint32_t s = 0; s <= 381; ++s) {
            const bool sent = s > offset && s <= offset + 190u;
            ASSERT_EQ(vram(0x8200 + s), sent ? buffer_word(s) : vram_pattern(0x8200 + s)) << "slot " << s;
        }
        for (uint32_t s = 1; s <= 380; ++s) ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), buffer_word(s));
        EXPECT_EQ(m.read16(TOGGLE), toggle);
        // The address steps by the modulo of 1 after each word, so it rests one past the last one
        // sent: $837D for offset 190.
        EXPECT_EQ(video_state.vram_addr, 0x8201 + offset + 190);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * offset + 380);
        EXPECT_EQ(m.a(6), 0x3C0000u);
        EXPECT_EQ(m.d(6), 0x66660000u | (0x8201u + offset));
        EXPECT_EQ(m.d(7), 0x7777FFFFu);
        expect_registers_kept(before, {6, 7, 8, 14});
        EXPECT_EQ(ccr(), 0x04) << "X from the addition, N from the last word, Z from the bit-6 test";
    }
}

// A word of 0 is copied like any other; the toggle's high byte is not masked away.
TEST(BuildSpriteBlocksSecondHalf, CopiesZerosAndTakesTheWholeToggleWord) {
    GameMachine m;
    set_inputs(m, 0x0000, 0x00);
    m.write16(CONTROL_BUFFER + 2 * 379, 0x0000);  // slot 380, the last word sent
    m.write16(CONTROL_BUFFER + 2 * 190, 0x0000);  // slot 191, the first
    ASSERT_TRUE(m.call(SECOND_HALF));
    EXPECT_EQ(vram(0x82BF), 0);
    EXPECT_EQ(vram(0x837C), 0);
    EXPECT_EQ(vram(0x82C0), buffer_word(192));

    // $0100 XOR $BE is $01BE. Had only the low byte counted, the offset would be $BE and D6 would
    // end at $82BF instead of $83BF.
    GameMachine high;
    set_inputs(high, 0x0100, 0x00);
    ASSERT_TRUE(high.call(SECOND_HALF));
    EXPECT_EQ(high.d(6) & 0xFFFF, 0x8201u + 0x01BE);
    EXPECT_EQ(high.a(0), CONTROL_BUFFER + 2u * 0x01BE + 380);
    EXPECT_EQ(video_state.vram_addr, 0x8201 + 0x01BE + 190);
}

TEST(BuildSpriteBlocksSecondHalf, GameFlagsChooseTheReturnOrATailCall) {
    struct Case {
        const char* what;
        uint8_t game_flags;
        uint32_t next_pc, pushed;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr;
    };
    // With bit 7 set, the bit-6 test and its branch are not run, which saves 28 cycles and 2
    // instructions. Z comes from the last bit tested, so it is set only on the plain return.
    const Case cases[] = {
        {"bit 7: the object tail", 0x80, FILL_SPRITE_PALETTE, OBJECT_TAIL_RETURN, 3204, 205, 0x00},
        {"bits 7 and 6: bit 7, bit 6 not tested", 0xC0, FILL_SPRITE_PALETTE, OBJECT_TAIL_RETURN, 3204, 205, 0x00},
        {"bit 6: the player tail", 0x40, FILL_SPRITE_PALETTE, PLAYER_TAIL_RETURN, 3232, 207, 0x00},
        {"neither: the return", 0x00, GameMachine::RETURN_SENTINEL, 0, 3232, 207, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_inputs(m, 0x00BE, c.game_flags);
        push_caller(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(SECOND_HALF);
        EXPECT_EQ(m.pc(), c.next_pc);
        // A tail call leaves the caller's address on the stack and puts the tail's own return
        // address below it, while the plain return pops the caller's.
        if (c.pushed) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

TEST(BuildSpriteBlocksSecondHalf, TheBudgetStopsItAfterTheFirstPassOnly) {
    GameMachine m;
    set_inputs(m, 0x0000, 0x00);
    push_caller(m);
    Counters start = counters();
    m.run_block(SECOND_HALF, 0);
    EXPECT_EQ(m.pc(), 0x002C26u);
    // The set-up (96), 95 moves at 16 cycles and the taken DBF (10). The test comes after the DBF,
    // so even a budget of 0 lets the whole first pass through.
    expect_added(start, 1626, 106);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0u);
    EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * (190 + 95));
    EXPECT_EQ(video_state.vram_addr, 0x82BF + 95);
    EXPECT_EQ(vram(0x82BF + 94), buffer_word(191 + 94));
    EXPECT_EQ(vram(0x82BF + 95), vram_pattern(0x82BF + 95)) << "nothing of the second pass yet";

    // Only the remainder may be charged here: 1,606 cycles and 101 instructions. Repeating the
    // set-up or a move would break the sum.
    start = counters();
    m.run_block(m.pc(), 0);  // the second pass has no budget test
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 3232 - 1626, 207 - 106);
    for (uint32_t s = 191; s <= 380; ++s) ASSERT_EQ(vram(0x8200 + s), buffer_word(s)) << "slot " << s;
}

// The resume points: after the set-up with A0 as found, and inside the copy in either pass.
TEST(BuildSpriteBlocksSecondHalf, ResumedNativesRunTheRestOfTheRoutine) {
    struct Case {
        uint32_t entry;
        uint16_t d7;
        uint32_t moves;
        int64_t cycles;
        uint64_t instructions;
    };
    // Each move takes 4 bytes from the loop head at $2C26, so $2C96 lies 28 moves in and leaves
    // 67. That gives 67 * 16 + 14 + 72 = 1,158 cycles; D7.w = 1 adds a full pass of 95 moves and a
    // taken DBF.
    const Case cases[] = {
        {0x002C96, 0, 67, 1158, 73},
        {0x002C96, 1, 67 + 95, 2688, 169},
        {0x002CCE, 0, 53, 934, 59},
        {0x002CCE, 1, 53 + 95, 2464, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry << " D7.w " << c.d7);
        GameMachine m;
        set_inputs(m, 0x00BE, 0x00);
        m.a(6) = 0x3C0000;
        // Source and destination are deliberately unrelated to the toggle, so the words can only
        // land correctly if the resumed run uses A0 and the video address as it finds them.
        m.a(0) = CONTROL_BUFFER + 2 * 10;  // slot 11 onwards
        m.d(7) = 0x12340000u | c.d7;
        video_state.vram_addr = 0x8240;
        video_state.vram_modulo = 1;
        push_caller(m);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(start, c.cycles, c.instructions);
        for (uint32_t i = 0; i < c.moves; ++i) ASSERT_EQ(vram(0x8240 + i), buffer_word(11 + i)) << "move " << i;
        EXPECT_EQ(vram(0x8240 + c.moves), vram_pattern(0x8240 + c.moves));
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2 * (10 + c.moves));
        EXPECT_EQ(m.d(7), 0x1234FFFFu);
    }

    // Entered inside the set-up, 20 cycles and 2 instructions into the routine. The destination is
    // still $8201 for toggle $BE, so moving A0 up one word shifts the whole half: slot 2 lands in
    // the place of slot 1, and slot 191 in that of slot 190.
    GameMachine m;
    set_inputs(m, 0x00BE, 0x00);
    m.a(6) = 0x3C0000;
    m.a(0) = CONTROL_BUFFER + 2;  // taken as found: the copy starts one slot up
    push_caller(m);
    Counters start = counters();
    m.run_block(0x002C0A);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 3212, 205);
    EXPECT_EQ(vram(0x8201), buffer_word(2));
    EXPECT_EQ(vram(0x82BE), buffer_word(191));
}

}  // namespace
