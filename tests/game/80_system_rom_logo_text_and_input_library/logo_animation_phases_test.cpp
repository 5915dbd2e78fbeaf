// The start-up logo's animation phases 1 to 7, called once per frame as the logo driver does.
// The palette record selection is a stand-in that records the index it is given; the index
// tables and the text sub-records are test bytes patched into the system ROM.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/sound_state.h"
#include "machine/video.h"

namespace {

// Loaded into A5 before each test's calls. The variables below are absolute work RAM addresses, so
// the tests can seed and read them without going through A5.
constexpr uint32_t SYS_A5 = 0x10F300;
// Indexed by the phase number itself. Entry 0 only fills the slot so that phase 1 sits at index 1;
// calling it would run address 0, which is why frame() checks the range first.
constexpr uint32_t PHASE_ROUTINES[8] = {0, 0xC18012, 0xC18074, 0xC18082, 0xC180DC, 0xC1811A, 0xC18194, 0xC181AE};
// This and the next three addresses lie inside phase routines, not at their starts: $C18020 is 14
// bytes into phase 1 and $C18120 is 6 bytes into phase 5. Entering there skips the timer step at
// the top, so the tests have to supply the registers it would have set.
constexpr uint32_t PHASE_1_CUE_TEST = 0xC18020;
constexpr uint32_t PHASE_1_SHRINK_LOOP = 0xC18054;
constexpr uint32_t PHASE_5_INSIDE_LOAD = 0xC18120;
constexpr uint32_t PHASE_7_TO_PHASE_8 = 0xC18200;
constexpr uint32_t PALETTE_STEP = 0xC182F0;
constexpr uint32_t SELECT_PALETTE = 0xC18346;

// Each of the three sprite buffers holds 36 words, $48 bytes, and they lie back to back. Words 0
// to 17 belong to the first row and 18 to 35 to the second; word 36 of the shrink buffer would
// already be PHASE.
constexpr uint32_t SPRITE_X = 0x10FC00;
constexpr uint32_t SPRITE_Y = 0x10FC48;
constexpr uint32_t SPRITE_SHRINK = 0x10FC90;
constexpr uint32_t PHASE = 0x10FCD8;
constexpr uint32_t STEP = 0x10FCDA;
constexpr uint32_t TIMER = 0x10FCDC;
constexpr uint32_t TEXT_COUNT = 0x10FCDE;
constexpr uint32_t TEXT_ADDRESS = 0x10FCE0;
constexpr uint32_t TEXT_SOURCE = 0x10FCE2;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t BACKUP_SOUND_SETTING = 0x46;  // offset into backup RAM

// The two index tables touch: $C1F00E plus 32 bytes is $C1F02E. Both have to be patched for a full
// run, and their lengths must stay 32 and 16 so that neither patch overwrites the other.
constexpr uint32_t STEP_INDICES = 0xC1F00E;   // 32 bytes, phases 3 and 4
constexpr uint32_t FINAL_INDICES = 0xC1F02E;  // 16 bytes, phase 7

uint32_t word_of(uint32_t buffer, int k) { return buffer + 2u * static_cast<uint32_t>(k); }

// Distinct test indices: the first table counts 40.., the second 90...
std::vector<uint16_t> index_bytes(int count, int first) {
    std::vector<uint16_t> words;
    // The ROM is patched in big-endian words, so two indices share one: with first = 40 the first
    // word is $2829, read back bytewise as 40, 41. An odd count would add one index too many.
    for (int i = 0; i < count; i += 2) words.push_back(static_cast<uint16_t>((first + i) << 8 | (first + i + 1)));
    return words;
}

class LogoAnimationPhasesTest : public ::testing::Test {
protected:
    // Also called by hand at the start of each case in the looping tests. It empties the index
    // list, the message list and the last sound command, but it does not rebuild the machine, so
    // any other RAM a case depends on must be written again.
    void SetUp() override {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        palette_indices.clear();
        m.patch_rom(STEP_INDICES, index_bytes(32, 40));
        m.patch_rom(FINAL_INDICES, index_bytes(16, 90));
        m.stand_in(SELECT_PALETTE, [this](GameMachine& g) { palette_indices.push_back(g.d(0) & 0xFFFF); });
        sound_cpu.sound_cmd = 0;
    }

    // What phase 0 leaves in the sprite buffers and the logo variables.
    void after_phase_0() {
        m.write16(word_of(SPRITE_Y, 0), 0xE404);
        for (int k = 1; k < 36; ++k) m.write16(word_of(SPRITE_Y, k), 0x0044);
        // Word 18 is the Y word of the second row's first sprite. It starts at 0 here and receives
        // its real value, $D404, when phase 3 hands the rows over.
        m.write16(word_of(SPRITE_Y, 18), 0);
        m.write16(word_of(SPRITE_X, 0), 0x4B80);
        for (int k = 0; k < 36; ++k) m.write16(word_of(SPRITE_SHRINK, k), k < 18 ? 0x00FF : 0x0FFF);
        m.write16(TIMER, 0);
        m.write16(PHASE, 1);
    }

    // One frame: the routine of the current phase, as the driver calls it.
    void frame() {
        // The phase is read afresh for every frame, so a routine that stores the next number takes
        // effect on the following call. A failed ASSERT leaves only this helper, not the test, so
        // loops around it need a bound of their own.
        const uint16_t phase = m.read16(PHASE);
        ASSERT_TRUE(phase >= 1 && phase <= 7) << phase;
        ASSERT_TRUE(m.call(PHASE_ROUTINES[phase]));
    }

    GameMachine m;
    std::vector<uint32_t> palette_indices;
};

TEST_F(LogoAnimationPhasesTest, PhasesLastTheirFramesAndHandOverTheirTimers) {
    after_phase_0();
    struct Phase {
        int phase, frames;
        uint16_t timer_after;  // what the phase leaves for the next one
    };
    // Where the timer left is not 0 it is the length of the phase that follows: phase 1 leaves 10
    // for the 10 frames of phase 2, and phase 5 leaves 20 for phase 6. The phases that count
    // upwards need 0 to start from.
    const Phase phases[] = {{1, 30, 10}, {2, 10, 0}, {3, 32, 0}, {4, 32, 0}, {5, 128, 20}, {6, 20, 0}, {7, 32, 180}};
    for (const Phase& p : phases) {
        int frames = 0;
        // The limit turns a phase that never advances into a failed frame count instead of an
        // endless loop.
        while (m.read16(PHASE) == p.phase && frames < 1000) {
            frame();
            ++frames;
        }
        EXPECT_EQ(frames, p.frames) << "phase " << p.phase;
        EXPECT_EQ(m.read16(PHASE), p.phase + 1) << "phase " << p.phase;
        EXPECT_EQ(m.read16(TIMER), p.timer_after) << "phase " << p.phase;
    }
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    // Sixteen records from each half of the first table in phases 3 and 4, then the second table.
    std::vector<uint32_t> expected;
    // Phase 3 uses steps 0 to 15 (indices 40 to 55) and phase 4 goes on with 16 to 31 (56 to 71).
    // A step counter reset between them would show as 40 appearing twice.
    for (uint32_t i = 0; i < 32; ++i) expected.push_back(40 + i);
    for (uint32_t i = 0; i < 16; ++i) expected.push_back(90 + i);
    EXPECT_EQ(palette_indices, expected);
}

TEST_F(LogoAnimationPhasesTest, PhaseOneCuesTheSoundAtFrameFiveUnlessCoinOperatedWithSoundOff) {
    struct Case {
        uint8_t arcade, sound_setting;
        bool cue;
    };
    // The cue is dropped only when both bytes are nonzero. The last case uses $80 and $FF, so a
    // test of bit 0 alone in the mode byte would not pass.
    for (const Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 0, true}, Case{0x80, 0xFF, false}}) {
        SetUp();
        after_phase_0();
        m.write8(ARCADE_MODE, c.arcade);
        get_backup_ram()[BACKUP_SOUND_SETTING] = c.sound_setting;
        std::vector<int> cue_frames;
        for (int f = 1; f <= 30; ++f) {
            // Cleared before each frame so that a command counts only for the frame that sent it;
            // otherwise the cue of frame 5 would also be seen on frames 6 to 30.
            sound_cpu.sound_cmd = 0;
            frame();
            if (sound_cpu.sound_cmd == 0x02) cue_frames.push_back(f);
        }
        EXPECT_EQ(cue_frames, c.cue ? std::vector<int>{5} : std::vector<int>{})
            << int(c.arcade) << " " << int(c.sound_setting);
    }
}

TEST_F(LogoAnimationPhasesTest, PhaseOneWidensTheFirstRowOnEvenFrames) {
    after_phase_0();
    for (int f = 1; f <= 30; ++f) {
        frame();
        // Integer division gives one step per even frame: 0 on frame 1, 1 on frames 2 and 3, 15 on
        // frame 30. The shrink words then reach $00FF + $F00 = $0FFF, and the X word $4B80 - $4380
        // = $0800.
        const int steps = f / 2;
        for (int k = 0; k < 36; ++k) {
            const uint16_t expected = k < 18 ? static_cast<uint16_t>(0x00FF + 0x100 * steps) : 0x0FFF;
            ASSERT_EQ(m.read16(word_of(SPRITE_SHRINK, k)), expected) << "frame " << f << " word " << k;
        }
        ASSERT_EQ(m.read16(word_of(SPRITE_X, 0)), 0x4B80 - 0x480 * steps) << "frame " << f;
        ASSERT_EQ(m.read16(PHASE), f < 30 ? 1 : 2) << "frame " << f;
    }
    EXPECT_EQ(m.read16(word_of(SPRITE_X, 0)), 0x0800);
    EXPECT_EQ(m.read16(STEP), 0);
}

TEST_F(LogoAnimationPhasesTest, PhaseOneResumesItsShrinkLoopWhereTheBudgetCutIt) {
    after_phase_0();
    m.write16(TIMER, 1);  // the next call is an even frame
    m.write16(STEP, 0x5555);
    const uint32_t back = 0xC0FFEE;  // a return address nothing else uses
    m.a(7) = 0x10EFFC;
    // The routine is started without call(), so the test puts the return address on the stack
    // itself. The final return pops it into the PC, which ends the loop below.
    m.write32(0x10EFFC, back);
    // With a budget of 0 the run stops at the first chance. This first block covers the routine's
    // entry and the first store, so 17 more are needed for the 18 words.
    m.run_block(PHASE_ROUTINES[1], 0);
    int blocks = 1;
    while (m.pc() == PHASE_1_SHRINK_LOOP && blocks < 100) {
        m.run_block(PHASE_1_SHRINK_LOOP, 0);
        ++blocks;
    }
    EXPECT_EQ(m.pc(), back);
    EXPECT_EQ(blocks, 18);  // one pass of the 18-word store each
    // A pass that was repeated after a cut would leave $02FF and a skipped one $00FF. The check of
    // word 18 afterwards shows that the loop stops at the end of the row.
    for (int k = 0; k < 18; ++k) EXPECT_EQ(m.read16(word_of(SPRITE_SHRINK, k)), 0x01FF) << k;
    EXPECT_EQ(m.read16(word_of(SPRITE_SHRINK, 18)), 0x0FFF);
}

TEST_F(LogoAnimationPhasesTest, PhaseOneCopyAtTheCueTestRunsOnWithTheD0ItFinds) {
    struct Case {
        uint32_t d0;
        bool widened;
    };
    // The even-frame test uses the timer value still in D0, not the one in RAM: 4 is even and
    // widens the row, 7 is odd and does not, although TIMER holds 12 both times. TIMER stays at 12
    // because its increment lies before this entry.
    for (const Case c : {Case{4, true}, Case{7, false}}) {
        SetUp();
        after_phase_0();
        m.write16(TIMER, 12);  // not 5: the copy skips that test
        m.d(0) = c.d0;
        ASSERT_TRUE(m.call(PHASE_1_CUE_TEST));
        EXPECT_EQ(sound_cpu.sound_cmd, 0x02);
        EXPECT_EQ(m.read16(word_of(SPRITE_SHRINK, 0)), c.widened ? 0x01FF : 0x00FF) << c.d0;
        EXPECT_EQ(m.read16(TIMER), 12);
    }
}

TEST_F(LogoAnimationPhasesTest, PhasesThreeAndFourHandTheRowsOver) {
    after_phase_0();
    m.write16(PHASE, 3);
    m.write16(TIMER, 0);
    m.write16(STEP, 0);
    m.write16(word_of(SPRITE_X, 18), 0x1234);
    m.write16(TEXT_COUNT, 0x0077);  // stale values of an earlier screen
    m.write16(TEXT_ADDRESS, 0x1234);
    for (int f = 1; f <= 31; ++f) {
        frame();
        const int steps = f / 2;
        // After 15 steps on frame 31 the Y word is $E404 - $F00 = $D504 and the shrink word is
        // down to $000F, so the next subtraction of $10 borrows and triggers the hand-over.
        ASSERT_EQ(m.read16(word_of(SPRITE_Y, 0)), 0xE404 - 0x100 * steps) << f;
        ASSERT_EQ(m.read16(word_of(SPRITE_SHRINK, 0)), 0x00FF - 0x10 * steps) << f;
        ASSERT_EQ(m.read16(PHASE), 3) << f;
    }
    frame();  // the 16th step borrows
    EXPECT_EQ(m.read16(word_of(SPRITE_SHRINK, 0)), 0x00FF);
    // The second row takes over the Y that the first row reached after 16 steps, $E404 - $1000 =
    // $D404, while the first row itself is moved to $6404.
    EXPECT_EQ(m.read16(word_of(SPRITE_Y, 18)), 0xD404);
    EXPECT_EQ(m.read16(word_of(SPRITE_Y, 0)), 0x6404);
    EXPECT_EQ(m.read16(word_of(SPRITE_X, 18)), 0x0800);
    EXPECT_EQ(m.read16(word_of(SPRITE_SHRINK, 18)), 0x0F00);
    EXPECT_EQ(m.read16(PHASE), 4);
    EXPECT_EQ(m.read16(TIMER), 0);
    // STEP is not reset between the phases, so phase 4 continues with the 17th palette index.
    EXPECT_EQ(m.read16(STEP), 16);
    EXPECT_EQ(m.read16(TEXT_COUNT), 0);
    EXPECT_EQ(m.read16(TEXT_ADDRESS), 0x71B0);
    EXPECT_EQ(m.read32(TEXT_SOURCE), 0xC1F34Au);

    // Phase 4: the low shrink byte 0 counts as $FF, so the first step stores $0F.
    std::vector<uint16_t> shrink;
    for (int f = 1; f <= 32; ++f) {
        frame();
        if (f % 2 == 0) shrink.push_back(m.read16(word_of(SPRITE_SHRINK, 18)));
        if (f < 32) {
            ASSERT_EQ(m.read16(PHASE), 4) << f;
        }
        ASSERT_EQ(m.read16(word_of(SPRITE_Y, 18)), 0xD404 + 0x100 * (f / 2)) << f;
    }
    // The 16 stored values run from $0F0F to $0FFF, so the second row ends at full height, with
    // its Y back at $E404 where the first row had started.
    for (size_t i = 0; i < shrink.size(); ++i) EXPECT_EQ(shrink[i], 0x0F0F + 0x10 * i) << i;
    EXPECT_EQ(m.read16(word_of(SPRITE_Y, 18)), 0xE404);
    EXPECT_EQ(m.read16(PHASE), 5);
    EXPECT_EQ(m.read16(STEP), 32);
}

TEST_F(LogoAnimationPhasesTest, PhaseFiveQueuesThirtyTwoTextRecordsOnTwoRows) {
    m.write16(PHASE, 5);
    m.write16(TIMER, 0);
    m.write16(TEXT_COUNT, 0);
    m.write16(TEXT_ADDRESS, 0x71B0);
    m.write32(TEXT_SOURCE, 0xC1F34A);
    m.write8(MESSAGE_LIST_LOCK, 2);  // raised and lowered around each record
    for (int f = 1; f <= 128; ++f) {
        frame();
        // One record of 11 words, 22 bytes, is added on every fourth frame: f / 4 is 0 up to frame
        // 3, 1 from frame 4 and 32 at frame 128. Nothing drains the list in this test, so the end
        // pointer only grows.
        ASSERT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 22u * static_cast<uint32_t>(f / 4)) << f;
    }
    EXPECT_EQ(m.read16(PHASE), 6);
    EXPECT_EQ(m.read16(TIMER), 20);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
    for (int n = 0; n < 32; ++n) {
        const uint32_t at = MESSAGE_LIST + 22u * static_cast<uint32_t>(n);
        // $20 is one column in the text layer. The first 15 records go from $71B0 to $7370, then
        // record 15 starts the lower row at $7192 and record 31 ends it at $7392.
        const uint16_t address = n < 15 ? 0x71B0 + 0x20 * n : 0x7192 + 0x20 * (n - 15);
        const uint32_t source = 0xC1F34A + 4u * static_cast<uint32_t>(n);
        // The 32-bit source address is split into two words, high half first: record 0 holds $00C1
        // and $F34A. Each record points 4 bytes further than the one before.
        const uint16_t words[11] = {0, 0, 0x0301, 0x0002, 0x0102, 0x0003, address, 0x0004,
                                    static_cast<uint16_t>(source >> 16), static_cast<uint16_t>(source), 0};
        for (int w = 0; w < 11; ++w) EXPECT_EQ(m.read16(at + 2u * w), words[w]) << "record " << n << " word " << w;
    }
}

TEST_F(LogoAnimationPhasesTest, PhaseFiveEnteredInsideTheTimerLoadSetsABitThroughA4First) {
    // TIMER is 9, which is no multiple of four, so the queued record proves that D0 decides here.
    // The value must still be 9 afterwards because this entry misses the timer update.
    m.write16(TIMER, 9);
    m.write16(TEXT_COUNT, 3);
    m.write8(0x108010, 0x01);
    m.a(4) = 0x108010;
    m.d(4) = 0x0000000E;  // bit 14 & 7 = 6
    m.d(0) = 0x0004;      // a multiple of four: a record is queued
    ASSERT_TRUE(m.call(PHASE_5_INSIDE_LOAD));
    EXPECT_EQ(m.read8(0x108010), 0x41);
    EXPECT_EQ(m.a(4), 0x108011u);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 22);
    EXPECT_EQ(m.read16(TEXT_COUNT), 4);
    EXPECT_EQ(m.read16(TIMER), 9);
}

TEST_F(LogoAnimationPhasesTest, PhaseSevenWritesTheFinishingTileOnceAfterItsSixteenthRecord) {
    m.write16(PHASE, 7);
    m.write16(TIMER, 0);
    m.write16(STEP, 0);
    // A marker tile makes an early write visible on any of the first 31 frames. The modulo is
    // preset too, since the routine must not leave a different step for later video writes.
    video_state.vram[vram_index(0x7469)] = 0x1111;
    video_state.vram_modulo = 0x0020;
    for (int f = 1; f <= 31; ++f) {
        frame();
        ASSERT_EQ(video_state.vram[vram_index(0x7469)], 0x1111) << f;
    }
    frame();
    EXPECT_EQ(video_state.vram[vram_index(0x7469)], 0x007B);
    EXPECT_EQ(video_state.vram_modulo, 0x0020);  // left as it was
    EXPECT_EQ(m.read16(PHASE), 8);
    EXPECT_EQ(m.read16(TIMER), 180);
    EXPECT_EQ(m.read16(STEP), 16);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST_F(LogoAnimationPhasesTest, PhaseSevenCopyStoresPhaseEightAndReturns) {
    m.write16(PHASE, 7);
    // The odd value 33 shows that this entry comes after the store of 180 and changes only the
    // phase.
    m.write16(TIMER, 33);
    ASSERT_TRUE(m.call(PHASE_7_TO_PHASE_8));
    EXPECT_EQ(m.read16(PHASE), 8);
    EXPECT_EQ(m.read16(TIMER), 33);
}

TEST_F(LogoAnimationPhasesTest, PaletteStepTakesTheIndexOfTheCurrentStepAndCountsIt) {
    // These are the first and last entries of the 32-byte table, giving the indices 40 and 71.
    for (const uint16_t step : {uint16_t{0}, uint16_t{31}}) {
        SetUp();
        m.write16(STEP, step);
        m.d(0) = 0xABCDEF12;
        ASSERT_TRUE(m.call(PALETTE_STEP));
        EXPECT_EQ(palette_indices, std::vector<uint32_t>{40u + step});
        EXPECT_EQ(m.d(0), 40u + step);  // the whole of D0 cleared before the byte load
        EXPECT_EQ(m.read16(STEP), step + 1);
    }
}

}  // namespace
