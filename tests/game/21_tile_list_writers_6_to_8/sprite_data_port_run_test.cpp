// The data-port run's landing points in $004FA4-$004FFF: entered at step j, the run writes
// 30 - j words through 2(A6), D0's low word on the even steps and D1's on the odd ones, then
// restores D0, D1, A0 and A6 from the stack and returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint16_t FIRST_WORD = 0x0A06;
constexpr uint16_t UNTOUCHED = 0xABCD;
constexpr uint32_t CALLER_RETURN = 0x004A06;
constexpr uint32_t SAVED_D0 = 0x11112222, SAVED_D1 = 0x33334444, SAVED_A0 = 0x00105555, SAVED_A6 = 0x003C0002;

uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// What the tail leaves: the fill words in D0 and D1 (with upper halves that must not reach video
// RAM), A6 at the video registers, the four saved longs and the caller's return address.
void set_landing_state(GameMachine& m, uint32_t a6) {
    for (uint32_t i = 0; i < 0x40; ++i) video_state.vram[FIRST_WORD - 0x10 + i] = UNTOUCHED;
    video_state.vram_addr = FIRST_WORD;
    video_state.vram_modulo = 1;
    m.d(0) = 0x777700FF;
    m.d(1) = 0x88880000;
    m.a(0) = 0x005022;
    m.a(6) = a6;
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER_RETURN);
    for (uint32_t saved : {SAVED_A6, SAVED_A0, SAVED_D1, SAVED_D0}) {
        m.a(7) -= 4;
        m.write32(m.a(7), saved);
    }
}

TEST(SpriteDataPortRun, EachLandingWritesItsCountRestoresAndReturns) {
    const uint32_t entries[] = {0x004FA4, 0x004FA8, 0x004FAC, 0x004FB0, 0x004FB4, 0x004FBC,
                                0x004FC0, 0x004FC4, 0x004FC8, 0x004FCC, 0x004FD0, 0x004FD4,
                                0x004FDC, 0x004FE4, 0x004FEC, 0x004FF4, 0x004FF8, 0x004FFC};
    for (uint32_t entry : entries) {
        SCOPED_TRACE(testing::Message() << std::hex << "landing $" << entry);
        const int words = static_cast<int>((0x00501C - entry) / 4);
        GameMachine m;
        set_landing_state(m, 0x3C0000);
        const uint32_t stack = m.a(7);
        set_ccr(m, 0x1B);
        const std::vector<uint32_t> before = registers();
        Counters start = counters();
        m.run_block(entry);
        expect_added(start, 12 * words + 60, static_cast<uint64_t>(words) + 2);
        EXPECT_EQ(m.pc(), CALLER_RETURN);
        EXPECT_EQ(m.a(7), stack + 20);
        EXPECT_EQ(m.d(0), SAVED_D0);
        EXPECT_EQ(m.d(1), SAVED_D1);
        EXPECT_EQ(m.a(0), SAVED_A0);
        EXPECT_EQ(m.a(6), SAVED_A6);
        expect_registers_kept(before, {0, 1, 8, 14});
        EXPECT_EQ(ccr(), 0x14) << "X kept; N, V and C clear and Z set by the last word, 0";
        const bool even_step = ((entry - 0x004FA4) / 4) % 2 == 0;
        for (int i = 0; i < words; ++i) {
            const bool d0_word = (i % 2 == 0) == even_step;
            EXPECT_EQ(vram(FIRST_WORD + i), d0_word ? 0x00FF : 0x0000) << "word " << i;
        }
        EXPECT_EQ(vram(FIRST_WORD + words), UNTOUCHED);
        EXPECT_EQ(vram(FIRST_WORD - 1), UNTOUCHED);
        EXPECT_EQ(video_state.vram_addr, FIRST_WORD + words);
    }
}

// The run writes to 2(A6) whatever A6 holds: with A6 at VRAM_DATA, as the writers keep it, the
// words go to VRAM_MODULO, and the last one (D1's 0) is the modulo left behind.
TEST(SpriteDataPortRun, WritesWhereA6Points) {
    GameMachine m;
    set_landing_state(m, 0x3C0002);
    m.d(1) = 0x88880003;
    video_state.vram_modulo = 5;
    m.run_block(0x004FF4);
    EXPECT_EQ(video_state.vram_modulo, 3);
    EXPECT_EQ(video_state.vram_addr, FIRST_WORD) << "no word went to the data port";
    EXPECT_EQ(vram(FIRST_WORD), UNTOUCHED);
    EXPECT_EQ(m.a(6), SAVED_A6);
}

}  // namespace
