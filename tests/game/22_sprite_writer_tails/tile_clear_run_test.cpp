// tile_clear_run's last landing points: each writes the rest of the clear tile pairs ($00FF,
// $0000) through VRAM_DATA from where the tail left VRAM_ADDRESS, restores the four registers
// the tail saved and returns to the tail's caller. The landings at $005018 and $00501C have no
// routine of their own and run in the interpreter with the same result.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint16_t FIRST_WORD = 0x1234;
constexpr uint16_t UNTOUCHED = 0xABCD;
constexpr uint32_t CALLER_RETURN = 0x004F60;
constexpr uint32_t SAVED_D0 = 0x11112222, SAVED_D1 = 0x33334444, SAVED_A0 = 0x00105555, SAVED_A6 = 0x003C0002;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

// The state at a landing point: D0.w = $00FF, D1 = 0, A0 = the table, A6 = $3C0000, the tail's
// register save and the caller's return address on the stack, VRAM_ADDRESS at the first word
// to clear, modulo 1, and the words around it holding a marker.
void set_landing_state(GameMachine& m) {
    for (uint32_t i = 0; i < 0x40; ++i) video_state.vram[FIRST_WORD - 0x10 + i] = UNTOUCHED;
    video_state.vram_addr = FIRST_WORD;
    video_state.vram_modulo = 1;
    m.d(0) = 0x777700FF;
    m.d(1) = 0;
    m.a(0) = 0x005022;
    m.a(6) = 0x3C0000;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER_RETURN);
    for (uint32_t saved : {SAVED_A6, SAVED_A0, SAVED_D1, SAVED_D0}) {
        m.a(7) -= 4;
        m.write32(m.a(7), saved);
    }
}

TEST(TileClearRun, EachLandingWritesTheRestOfThePairsRestoresAndReturns) {
    struct Case {
        uint32_t entry;
        int words;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x005000, 7, 144, 9}, {0x005004, 6, 132, 8}, {0x005008, 5, 120, 7},
        {0x00500C, 4, 108, 6}, {0x005010, 3, 96, 5},  {0x005014, 2, 84, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "landing $" << c.entry);
        GameMachine m;
        set_landing_state(m);
        const uint32_t stack = m.a(7);
        set_ccr(m, 0x1B);  // X set, N, V and C set, Z clear: the run must leave X alone
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), CALLER_RETURN);
        EXPECT_EQ(m.a(7), stack + 20);
        EXPECT_EQ(m.d(0), SAVED_D0);
        EXPECT_EQ(m.d(1), SAVED_D1);
        EXPECT_EQ(m.a(0), SAVED_A0);
        EXPECT_EQ(m.a(6), SAVED_A6);
        expect_registers_kept(before, {0, 1, 8, 14});
        EXPECT_EQ(ccr(), 0x14) << "X kept; N, V, C clear and Z set by the last word, 0";
        // The run always ends on an attribute word: the first word is $00FF when the count is even.
        for (int i = 0; i < c.words; ++i) {
            const bool tile = (c.words - i) % 2 == 0;
            EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + i)), tile ? 0x00FF : 0x0000) << "word " << i;
        }
        EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + c.words)), UNTOUCHED);
        EXPECT_EQ(vram(FIRST_WORD - 1), UNTOUCHED);
        EXPECT_EQ(video_state.vram_addr, FIRST_WORD + c.words);
    }
}

TEST(TileClearRun, FinalReturnChangesOnlyThePcAndTheStack) {
    GameMachine m;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER_RETURN);
    const uint32_t stack = m.a(7);
    for (int r = 0; r < 7; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 1);
    set_ccr(m, 0x15);
    const std::vector<uint32_t> before = registers();
    Counters start = counters();
    m.run_block(0x005020);
    expect_added(start, 16, 1);
    EXPECT_EQ(m.pc(), CALLER_RETURN);
    EXPECT_EQ(m.a(7), stack + 4);
    expect_registers_kept(before, {});
    EXPECT_EQ(ccr(), 0x15);
}

// The table words $FFFC and $0000 land where no routine exists: the interpreter writes one
// attribute word or none, then restores and returns like the routines.
TEST(TileClearRun, LandingsWithoutARoutineRunInTheInterpreter) {
    struct Case {
        uint32_t landing;
        int words;
    };
    for (const Case& c : {Case{0x005018, 1}, Case{0x00501C, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "landing $" << c.landing);
        GameMachine m;
        set_landing_state(m);
        const uint32_t stack = m.a(7);
        m.pc() = c.landing;
        ASSERT_TRUE(m.run_until(CALLER_RETURN));
        EXPECT_EQ(m.a(7), stack + 20);
        EXPECT_EQ(m.d(0), SAVED_D0);
        EXPECT_EQ(m.d(1), SAVED_D1);
        EXPECT_EQ(m.a(0), SAVED_A0);
        EXPECT_EQ(m.a(6), SAVED_A6);
        if (c.words == 1) {
            EXPECT_EQ(vram(FIRST_WORD), 0x0000);
        }
        EXPECT_EQ(vram(static_cast<uint16_t>(FIRST_WORD + c.words)), UNTOUCHED);
        EXPECT_EQ(video_state.vram_addr, FIRST_WORD + c.words);
    }
}

}  // namespace
