// build_sprite_blocks: the buffer flip, the zeroed half in video RAM and in the RAM copy, the
// re-send of the other half while a display list is live, the tail chosen by game_flags, the
// budget exits at the two loop heads and the natives that resume inside the unrolled runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_block_fixture.h"

namespace {

using namespace sprite_blocks;

// One starting state for the routine. The toggle is given as it stands before the call, so a row
// with $BE zeroes slots 1 to 190 (T = 0) and a row with 0 zeroes slots 191 to 380 (T = $BE). The
// two display bytes decide whether the other half is then sent again.
struct Flip {
    const char* what;
    uint16_t toggle_before;  // T is this XOR $BE
    uint8_t latched, enable;
};

// The tests below pick rows by index, with cycle totals that depend on the row, so a new row
// belongs at the end.
const Flip flips[] = {
    {"T = 0, no display list", 0x00BE, 0x00, 0x00},
    {"T = $BE, no display list", 0x0000, 0x00, 0x00},
    {"T = 0, display_slot_mask_latched", 0x00BE, 0x01, 0x00},
    {"T = $BE, display_list_enable", 0x0000, 0x00, 0x80},
};

// Either byte alone is enough, whichever bit is set: the rows use $01 in one and $80 in the other.
bool resends(const Flip& f) { return (f.latched | f.enable) != 0; }

// The second toggle starts at $1200 so that its flip to $12BE also shows the high byte being left
// alone.
void set_inputs(GameMachine& m, const Flip& f, uint8_t game_flags) {
    fill_sprite_state(m);
    m.write16(TOGGLE, f.toggle_before);
    m.write16(TOGGLE_2, 0x1200);
    m.write8(MASK_LATCHED, f.latched);
    m.write8(LIST_ENABLE, f.enable);
    m.write8(GAME_FLAGS, game_flags);
}

// Slot 0 and the words after slot 380 are never touched; the named half is zero; the other half
// holds its RAM words when re-sent and the old pattern when not.
void expect_sprite_words(GameMachine& m, uint16_t t, bool resent) {
    EXPECT_EQ(vram(0x8200), vram_pattern(0x8200)) << "slot 0";
    EXPECT_EQ(vram(0x837D), vram_pattern(0x837D)) << "after slot 380";
    for (uint32_t s = 1; s <= 380; ++s) {
        // T is both the XOR result and the number of slots below the named half: T = 190 names
        // slots 191 to 380.
        const bool named = s > t && s <= t + 190u;
        const uint16_t want_vram = named ? 0 : resent ? buffer_word(s) : vram_pattern(0x8200 + s);
        ASSERT_EQ(vram(0x8200 + s), want_vram) << "video RAM of slot " << s;
        ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), named ? 0 : buffer_word(s)) << "RAM copy of slot " << s;
    }
    // Marker words directly before slot 1 and after slot 380 (380 words are 760 bytes) catch a
    // clear that runs too far at either end.
    EXPECT_EQ(m.read16(CONTROL_BUFFER - 2), 0xBEEF);
    EXPECT_EQ(m.read16(CONTROL_BUFFER + 760), 0xBEEF);
}

TEST(BuildSpriteBlocks, FlipsTheBufferZeroesTheNamedHalfAndResendsTheOther) {
    for (const Flip& f : flips) {
        SCOPED_TRACE(f.what);
        GameMachine m;
        set_inputs(m, f, 0x00);
        const uint16_t t = f.toggle_before ^ HALF;
        // Nonzero values make the later check for zero meaningful: the clear of the RAM copy
        // stores from the data registers, so all eight must have been zeroed by then.
        for (int r : {1, 2, 3, 4, 5, 6, 7}) m.d(r) = 0x11111111u * r;
        push_caller(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(BUILD_SPRITE_BLOCKS);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), stack + 4);
        // Without the re-send: set-up 108, 190 stores at 12 cycles, the two DBFs (24), the display
        // test (34), then the RAM clear and tail choice (992), which is 3,438. The re-send adds
        // 3,134 cycles and 200 instructions.
        expect_added(start, resends(f) ? 6572 : 3438, resends(f) ? 433 : 233);
        EXPECT_EQ(m.read16(TOGGLE), t);
        EXPECT_EQ(m.read16(TOGGLE_2), 0x12BE);
        expect_sprite_words(m, t, resends(f));
        // The address rests one past the last half written. For T = 0 that is $82BF after the
        // zeroing alone, and $837D when slots 191 to 380 were sent afterwards.
        EXPECT_EQ(video_state.vram_addr, 0x82BF + (resends(f) ? t ^ HALF : t));
        EXPECT_EQ(video_state.vram_modulo, 1);
        for (int r = 0; r < 8; ++r) EXPECT_EQ(m.d(r), 0u) << "D" << r;
        // The RAM copy is cleared downwards, so A0 ends at the first word of the named half.
        EXPECT_EQ(m.a(0), CONTROL_BUFFER + 2u * t);
        EXPECT_EQ(m.a(6), 0x3C0000u);
        EXPECT_EQ(ccr(), 0x04) << "Z from the bit-6 test, X from the doubling of T";
    }
}

// The flip is an XOR with $BE, so a second call undoes it for both words.
TEST(BuildSpriteBlocks, TwoCallsRestoreTheToggles) {
    GameMachine m;
    set_inputs(m, flips[0], 0x00);
    ASSERT_TRUE(m.call(BUILD_SPRITE_BLOCKS));
    ASSERT_TRUE(m.call(BUILD_SPRITE_BLOCKS));
    EXPECT_EQ(m.read16(TOGGLE), 0x00BE);
    EXPECT_EQ(m.read16(TOGGLE_2), 0x1200);
}

TEST(BuildSpriteBlocks, GameFlagsChooseTheTailCall) {
    struct Case {
        const char* what;
        uint8_t game_flags;
        const Flip& flip;
        uint32_t next_pc, pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    // Bit 7 is tested first and skips the bit-6 test, hence 28 cycles and 2 instructions fewer
    // than the other rows. The re-send adds the same 3,134 and 200 whichever end is chosen.
    const Case cases[] = {
        {"bit 7: the object tail", 0x80, flips[0], FILL_SPRITE_PALETTE, OBJECT_TAIL_RETURN, 3410, 231},
        {"bits 7 and 6: bit 7 wins", 0xC0, flips[1], FILL_SPRITE_PALETTE, OBJECT_TAIL_RETURN, 3410, 231},
        {"bit 7 after a re-send", 0x80, flips[2], FILL_SPRITE_PALETTE, OBJECT_TAIL_RETURN, 6544, 431},
        {"bit 6: the player tail", 0x40, flips[0], FILL_SPRITE_PALETTE, PLAYER_TAIL_RETURN, 3438, 233},
        {"bit 6 after a re-send", 0x40, flips[3], FILL_SPRITE_PALETTE, PLAYER_TAIL_RETURN, 6572, 433},
        {"other bits: the return", 0x3F, flips[0], GameMachine::RETURN_SENTINEL, 0, 3438, 233},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_inputs(m, c.flip, c.game_flags);
        push_caller(m);
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(BUILD_SPRITE_BLOCKS);
        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

// The tails after fill_sprite_palette: the running sprite slot starts at the top of the half that
// was re-sent (380 for T = 0, 190 for T = $BE) and runs on from call to call.
struct TailCall {
    // What a callee sees when it is entered. The return address tells the call sites apart. A3 and
    // D1 are kept only for SELECT_ROM2_BANK_1 and are 0 for the other targets, so the expected
    // rows need not know what those registers hold there.
    uint32_t target, a4, a3, d1, return_address;
    uint16_t d7;
    bool operator==(const TailCall&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TailCall. A mismatch then prints addresses in hex instead of raw bytes.
void PrintTo(const TailCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " A4 $" << c.a4 << " A3 $" << c.a3 << " D1 $" << c.d1 << " ret $"
        << c.return_address << " D7 " << std::dec << c.d7 << "}";
}

TEST(BuildSpriteBlocks, TailsEmitTheFixedBlocksFromTheTopOfTheOtherHalf) {
    struct Case {
        const char* what;
        uint8_t game_flags;
        const Flip& flip;
        std::vector<TailCall> calls;
    };
    const uint32_t P1 = 0x100400, P2 = 0x100500, B3 = 0x100600, B4 = 0x100700;
    const Case cases[] = {
        {"bit 7, T = 0", 0x80, flips[0],
         {{FILL_SPRITE_PALETTE, 0, 0, 0, OBJECT_TAIL_RETURN, 0}, {EMIT_OBJECT, P1, 0, 0, 0x002DDA, 380},
          {EMIT_FIGHTER, P1, 0, 0, 0x002DDE, 378}, {EMIT_OBJECT, P2, 0, 0, 0x002DE6, 376},
          {EMIT_FIGHTER, P2, 0, 0, 0x002DEA, 374}, {EMIT_OBJECT, B3, 0, 0, 0x002DF2, 372},
          {EMIT_OBJECT, B4, 0, 0, 0x002DFA, 370}}},
        {"bit 6, T = $BE", 0x40, flips[1],
         {{FILL_SPRITE_PALETTE, 0, 0, 0, PLAYER_TAIL_RETURN, 0}, {SELECT_ROM2_BANK_1, P1, P2, 64, 0x002FBA, 190},
          {SELECT_ROM2_BANK_1, P2, P1, 72, 0x002FC8, 188}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_inputs(m, c.flip, c.game_flags);
        std::vector<TailCall> calls;
        for (uint32_t target : {FILL_SPRITE_PALETTE, EMIT_OBJECT, EMIT_FIGHTER, SELECT_ROM2_BANK_1})
            m.stand_in(target, [&calls, target](GameMachine& g) {
                // Only the return address is recorded here, and D7 is left alone: the running slot
                // matters from the next call on.
                if (target == FILL_SPRITE_PALETTE) {
                    calls.push_back({target, 0, 0, 0, g.read32(g.a(7)), 0});
                    return;
                }
                const bool boxes = target == SELECT_ROM2_BANK_1;
                // D7 is recorded before it is lowered by 2, so the rows read 380, 378, 376 and so
                // on. A tail that reloaded the slot between calls would show the same number
                // twice.
                calls.push_back({target, g.a(4), boxes ? g.a(3) : 0, boxes ? g.d(1) : 0, g.read32(g.a(7)),
                                 static_cast<uint16_t>(g.d(7))});
                g.d(7) -= 2;  // two pieces written
            });
        ASSERT_TRUE(m.call(BUILD_SPRITE_BLOCKS));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(m.a(1), 0x100A00u) << "scroll_block for the emitters";
        EXPECT_EQ(m.a(6), 0x3C0000u);
    }
}

// Cut at every budget test, the run stops at the loop heads and ends where an uncut run ends.
TEST(BuildSpriteBlocks, ABudgetCutRunStopsAtTheLoopHeadsAndEndsLikeAnUncutOne) {
    struct End {
        std::vector<uint32_t> regs;
        int64_t cycles;
        uint64_t instructions;
        std::vector<uint16_t> words;
    };
    // Counters are taken relative to the given start, so one snapshot can cover several runs. The
    // video words and the RAM copy go into a single list, with the final video address as its last
    // element.
    auto snapshot = [](GameMachine& m, const Counters& start) {
        End e{registers(), cpu.cycles - start.cycles, cpu.instr_count - start.instructions, {}};
        for (uint32_t a = 0x8200; a < 0x8380; ++a) e.words.push_back(vram(a));
        for (uint32_t a = CONTROL_BUFFER; a < CONTROL_BUFFER + 760; a += 2) e.words.push_back(m.read16(a));
        e.words.push_back(video_state.vram_addr);
        return e;
    };
    // One row without the re-send and one with it, as the number of budget stops differs between
    // them.
    for (const Flip& f : {flips[1], flips[2]}) {
        SCOPED_TRACE(f.what);
        const uint16_t t = f.toggle_before ^ HALF;
        End uncut;
        {
            // The CPU and video state are globals shared by all machines, so the uncut result must
            // be captured before the second machine is set up.
            GameMachine m;
            set_inputs(m, f, 0x00);
            push_caller(m);
            Counters start = counters();
            m.run_block(BUILD_SPRITE_BLOCKS);
            uncut = snapshot(m, start);
        }
        GameMachine m;
        set_inputs(m, f, 0x00);
        push_caller(m);
        Counters start = counters();
        m.run_block(BUILD_SPRITE_BLOCKS, 0);
        EXPECT_EQ(m.pc(), 0x002878u);
        // The set-up (108 and 9), then 95 stores at 12 cycles and the taken DBF: 1,150 and 96. The
        // first stop comes only after this full pass.
        expect_added(start, 108 + 1150, 9 + 96);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0u);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(video_state.vram_addr, 0x8201 + t + 95);
        std::vector<uint32_t> stops;
        // The limit of four runs makes a routine that never reaches its return fail the comparison
        // below instead of hanging.
        for (int blocks = 0; blocks < 4 && m.pc() != GameMachine::RETURN_SENTINEL; ++blocks) {
            m.run_block(m.pc(), 0);
            stops.push_back(m.pc());
        }
        // The second zeroing pass has no budget test, so the run goes on to the next loop. With a
        // re-send, that loop stops once after its first pass; without one, nothing is left that
        // can stop.
        const std::vector<uint32_t> want = resends(f) ? std::vector<uint32_t>{0x002A1E, GameMachine::RETURN_SENTINEL}
                                                      : std::vector<uint32_t>{GameMachine::RETURN_SENTINEL};
        EXPECT_EQ(stops, want);
        // The start was not taken again after the first stop, so these totals are the sum of all
        // the pieces.
        End cut = snapshot(m, start);
        EXPECT_EQ(cut.regs, uncut.regs);
        EXPECT_EQ(cut.cycles, uncut.cycles);
        EXPECT_EQ(cut.instructions, uncut.instructions);
        EXPECT_EQ(cut.words, uncut.words);
    }
}

// A native entered inside an unrolled run does the rest of that pass, then whole passes while
// D7 lasts, then the rest of the routine (here: display lists off, game_flags 0, T = 0).
TEST(BuildSpriteBlocks, ResumedInsideARunItFinishesThePassThenWholePasses) {
    struct Case {
        uint32_t entry;
        bool copy;  // the re-send run, else the zero stores
        uint16_t left, d7;
    };
    // Moves are 4 bytes apart and a run has 95: $2920 is 42 moves past the head at $2878, which
    // leaves 53, and $2A6E is 20 past $2A1E, which leaves 75.
    const Case cases[] = {
        {0x002920, false, 53, 0}, {0x002920, false, 53, 1}, {0x002970, false, 33, 0},
        {0x0029EC, false, 2, 0},  {0x0029EC, false, 2, 1},  {0x002A6E, true, 75, 0},
        {0x002A8A, true, 68, 1},  {0x002B52, true, 18, 0},  {0x002B52, true, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry << " D7.w " << c.d7);
        GameMachine m;
        set_inputs(m, flips[1], 0x00);  // the toggle is not flipped on these paths: it stays 0
        const uint16_t vram_start = c.copy ? 0x82BF : 0x8240;
        // With toggle 0 the final clear covers slots 1 to 190 only, so these source words are
        // still intact.
        const uint32_t source = CONTROL_BUFFER + 2 * 190;  // slot 191 onwards, not cleared
        video_state.vram_addr = vram_start;
        video_state.vram_modulo = 1;
        m.a(6) = 0x3C0000;
        m.a(0) = source;
        // A nonzero word in D0 shows that the resumed stores write the register as found; zeros
        // could not be told from a freshly cleared one.
        m.d(0) = 0x00005500;
        m.d(7) = 0xABCD0000u | c.d7;
        push_caller(m);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        const uint32_t written = c.left + 95u * c.d7;
        const int64_t per_word = c.copy ? 16 : 12;
        // The 10 is the one taken DBF, so this holds for the D7.w values 0 and 1 used in the
        // table. For $2920 with D7.w = 1 there are 53 + 95 = 148 words: 1,776 + 14 + 10 = 1,800
        // cycles.
        const int64_t loop = per_word * written + 14 + (c.d7 ? 10 : 0);
        // The display test (34 and 3 instructions) lies between the two loops, so an entry in the
        // copy run is already past it. The RAM clear is 920 and 24, the tail choice 72 and 5.
        const int64_t rest = (c.copy ? 0 : 34) + 920 + 72;
        expect_added(start, loop + rest, written + 1 + c.d7 + (c.copy ? 0 : 3) + 24 + 5);
        EXPECT_EQ(video_state.vram_addr, vram_start + written);
        for (uint32_t i = 0; i < written; ++i) {
            const uint16_t want = c.copy ? buffer_word(191 + i) : 0x5500;
            ASSERT_EQ(vram(vram_start + i), want) << "word " << i;
        }
        EXPECT_EQ(vram(vram_start + written), vram_pattern(vram_start + written)) << "the word after the run";
    }
}

// The entries before the loop: inside the first instruction (A6 as found, 8 cycles more) and
// at the addition of $8201 (D6 as found, the toggles not flipped).
TEST(BuildSpriteBlocks, EnteredInsideTheFirstInstructionItWritesWhereA6Points) {
    GameMachine m;
    set_inputs(m, flips[2], 0x00);  // T = 0 after the flip, display list live
    // Ordinary RAM in place of the video registers. The routine reaches them only through A6, so
    // its three port words land here, and each data write replaces the one before.
    m.a(6) = 0x106000;
    push_caller(m);
    Counters start = counters();
    m.run_block(0x002852);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(start, 6572 + 8, 433);
    EXPECT_EQ(m.read16(TOGGLE), 0x0000);
    EXPECT_EQ(video_state.vram_addr, 0x1234) << "the video registers are not written";
    EXPECT_EQ(vram(0x8201), vram_pattern(0x8201));
    EXPECT_EQ(m.read16(0x106000), 0x82BF) << "the re-send's address";
    EXPECT_EQ(m.read16(0x106002), buffer_word(380)) << "the last word re-sent";
    EXPECT_EQ(m.read16(0x106004), 1) << "the modulo";
    EXPECT_EQ(m.a(6), 0x106000u);

    // With A6 holding the address the first instruction normally loads, the result is that of a
    // normal call and only the 8 extra cycles remain.
    GameMachine same;
    set_inputs(same, flips[0], 0x00);
    same.a(6) = 0x3C0000;
    push_caller(same);
    start = counters();
    same.run_block(0x002852);
    expect_added(start, 3438 + 8, 233);
    expect_sprite_words(same, 0, false);
}

TEST(BuildSpriteBlocks, EnteredAtTheAdditionItZeroesFromD6AsFound) {
    GameMachine m;
    set_inputs(m, flips[1], 0x00);  // toggle 0, not flipped on this path
    m.a(6) = 0x3C0000;
    // $8201 + $BE is $82BF, so video RAM is zeroed from slot 191, although the toggle of 0 names
    // slots 1 to 190.
    m.d(6) = 0x000000BE;
    push_caller(m);
    Counters start = counters();
    m.run_block(0x002866);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    // The four instructions before this entry are not run: 64 cycles fewer, which leaves 3,374 and
    // 229.
    expect_added(start, 3438 - 12 - 20 - 20 - 12, 233 - 4);
    EXPECT_EQ(m.read16(TOGGLE), 0x0000);
    // The two halves differ on purpose: the video address follows D6, while the clear of the RAM
    // copy follows the toggle word.
    for (uint32_t s = 1; s <= 380; ++s) {
        ASSERT_EQ(vram(0x8200 + s), s > 190 ? 0 : vram_pattern(0x8200 + s)) << "slot " << s;
        ASSERT_EQ(m.read16(CONTROL_BUFFER + 2 * (s - 1)), s > 190 ? buffer_word(s) : 0) << "RAM of slot " << s;
    }
}

}  // namespace
