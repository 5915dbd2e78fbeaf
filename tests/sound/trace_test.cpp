// The "[audio]" trace lines and their limits.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sound_fixture.h"

namespace {

// Compares the text the sound side writes to stderr while tracing is on, including the cases where
// it must stay silent. The tests start the sound side through start_traced, set the clocks by hand
// and capture stderr around the calls under test. A line's frame number follows cpu.cycles at
// 202752 to a frame, so a test picks its frame by setting that field.
class SoundTraceTest : public SoundTest {
protected:
    void SetUp() override { sound_set_trace(true); }
    void TearDown() override { sound_set_trace(false); }

    // Call this before capturing, since start() itself selects a ROM and drains audio. The
    // counters are cleared after start() because a reset keeps them, and totals from an earlier
    // test would otherwise count towards the limit and the irq= and nmi= fields.
    void start_traced() {
        start();
        sound_timing.audio_cmd_traces = 0;
        sound_timing.audio_trace_frame = -1;
        sound_timing.ym_bank0_writes = 0;
        sound_timing.ym_key_writes = 0;
        sound_timing.z80_irq_entries = 0;
        sound_timing.z80_nmi_entries = 0;
    }
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(SoundTraceTest, CommandsAreTracedUpToFourHundred) {
    start_traced();
    cpu.cycles = 2 * 202752 + 7;
    testing::internal::CaptureStderr();
    // The byte wraps: write 400 sends 0x5A + 399 = 489, which is E9 in eight bits. Write 401 must
    // leave no line.
    for (int i = 0; i < 401; ++i) sound_command_write(static_cast<uint8_t>(0x5A + i));
    std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(lines[0], "[audio] cmd 5A frame 2 bios=1");
    EXPECT_EQ(lines[399], "[audio] cmd E9 frame 2 bios=1");
}

TEST_F(SoundTraceTest, SelectLinesOnlyOnAChange) {
    start_traced();
    cpu.cycles = 3 * 202752;
    testing::internal::CaptureStderr();
    // No line is expected here, as start() has already selected this ROM.
    sound_rom_select(BOARD_SOUND_ROM);
    sound_rom_select(GAME_SOUND_ROM);
    sound_rom_select(GAME_SOUND_ROM);
    sound_rom_select(BOARD_SOUND_ROM);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[audio] select cart frame 3\n[audio] select BIOS frame 3\n");
}

TEST_F(SoundTraceTest, TimerControlLineShowsTheStateBeforeTheWrite) {
    start_traced();
    cpu.cycles = 61 * 202752;
    sound_timing.z80_clock = 1234;
    z80_port_out(4, 0x24);
    z80_port_out(5, 0x12);
    z80_port_out(4, 0x25);
    z80_port_out(5, 0x03);
    z80_port_out(4, 0x26);
    z80_port_out(5, 0xC0);
    z80_port_out(4, 0x27);
    testing::internal::CaptureStderr();
    z80_port_out(5, 0x15);
    z80_port_out(5, 0x3A);
    // Timer A's value is 0x12 << 2 | 3 = 75, so it is due at 1234 + 949 * 72 = 69562.
    int64_t due_a = 1234 + (1024 - (0x12 << 2 | 3)) * 72;
    int64_t due_b = 1234 + (256 - 0xC0) * 1152;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ym] f=61 timer ctrl 15 ctrl=00 status=00 ta=0312 tb=C0 clock=1234 "
              "da=9223372036854775807 db=9223372036854775807\n"
              "[ym] f=61 timer ctrl 3A ctrl=15 status=00 ta=0312 tb=C0 clock=1234 da=" +
                  std::to_string(due_a) + " db=9223372036854775807\n");
    // The second write starts B, but its line shows the state before it, so the new due time,
    // 74962, is checked in the field.
    EXPECT_EQ(sound_timing.ym_timer_b_due, due_b);
}

TEST_F(SoundTraceTest, StateLineOncePerSixtiethFrame) {
    system_code(0).ld_sp(0xFFFF).jr_self();
    start_traced();
    std::vector<YmFrame> out(4096);
    testing::internal::CaptureStderr();
    cpu.cycles = 60 * 202752;
    audio_drain(out.data(), out.size());
    audio_drain(out.data(), out.size());  // same frame: no second line
    // Frame 61 must add no line; the next comes at 120.
    cpu.cycles = 61 * 202752;
    audio_drain(out.data(), out.size());
    cpu.cycles = 120 * 202752;
    audio_drain(out.data(), out.size());
    std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 2u);
    // 60 frames are 4,055,040 Z80 cycles; the 12-cycle loop from cycle 10 ends at 4,055,050.
    EXPECT_EQ(lines[0],
              "[audio] f=60 pc=0003 bios=1 banks=0F000/0E000/0C000/08000 cmd=00 rpy=00 ring=16384 "
              "n=56320 ym=00 ctrl=00 ip=0 w=0 key=0 irq=0 nmi=0");
    EXPECT_EQ(lines[1].rfind("[audio] f=120 pc=0003 bios=1 ", 0), 0u) << lines[1];
}

}  // namespace
