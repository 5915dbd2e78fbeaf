// A halted Z80 is skipped forward to its next event instead of being stepped 4 T-states at a
// time; the result must be exactly what stepping gives.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "sound_fixture.h"

namespace {

struct Outcome {
    std::vector<uint8_t> ram;
    uint64_t z80_cycles;
    int64_t z80_clock;
    uint16_t pc;
    uint64_t irq_entries, nmi_entries;
    std::vector<uint8_t> replies;
    std::vector<YmFrame> audio;
};

class IdleHaltTest : public SoundTest {
protected:
    // Halts between interrupts of timer B; each interrupt keys a note, stores the refresh counter
    // (which moves once per HALT step) in a table and re-arms the timer; each command is
    // echoed through the NMI.
    void load_program() {
        system_code(0).jp(0x0100);
        Z80Asm code = system_code(0x0100);
        code.ld_sp(0xFFFF).im1().out_a(0x08)  // NMI on
            .ym_a(0x30, 0x71).ym_a(0x40, 0x00).ym_a(0x50, 0x1F).ym_a(0xB4, 0xC0)
            .ym_a(0xA4, 0x22).ym_a(0xA0, 0x69)
            .ym_a(0x26, 0xE0).ym_a(0x27, 0x2A).ld_hl(0xF810)
            .ei();
        uint16_t halt_at = code.pc;
        code.halt().jr(halt_at);
        system_code(0x38)
            .push_af()
            .db({0xED, 0x5F})  // ld a,r
            .db({0x77, 0x2C})  // ld (hl),a; inc l
            .ym_a(0x28, 0x01).ym_a(0x28, 0xF1)
            .ym_a(0x27, 0x2A)
            .pop_af().ei().reti();
        system_code(0x66).push_af().in_a(0x00).out_a(0x0C).pop_af().retn();
    }

    Outcome run(uint8_t step_idle_halts) {
        load_program();
        sound_timing.step_idle_halts = step_idle_halts;
        start();
        Outcome out;
        std::vector<YmFrame> frame(4096);
        for (int f = 0; f < 12; ++f) {
            cpu.cycles += 202752 / 3;
            if (f % 3 == 1) sound_command_write(static_cast<uint8_t>(0x40 + f));
            cpu.cycles += 202752 - 202752 / 3;
            sound_catch_up();
            out.replies.push_back(sound_reply_read());

            size_t n = audio_drain(frame.data(), frame.size());
            out.audio.insert(out.audio.end(), frame.begin(), frame.begin() + static_cast<long>(n));
        }
        out.ram.assign(sound_cpu.z80_ram, sound_cpu.z80_ram + Z80_RAM_SIZE);
        out.z80_cycles = sound_cpu.z80.cycles;
        out.z80_clock = sound_timing.z80_clock;
        out.pc = z80_pc(sound_cpu.z80);
        out.irq_entries = irq_entries();
        out.nmi_entries = nmi_entries();
        sound_timing.step_idle_halts = 0;
        return out;
    }
};

TEST_F(IdleHaltTest, SkippingGivesWhatSteppingGives) {
    Outcome stepped = run(1);
    Outcome skipped = run(0);
    EXPECT_GE(stepped.irq_entries, 20u);
    EXPECT_EQ(stepped.nmi_entries, 4u);
    EXPECT_EQ(skipped.irq_entries, stepped.irq_entries);
    EXPECT_EQ(skipped.nmi_entries, stepped.nmi_entries);
    EXPECT_EQ(skipped.z80_cycles, stepped.z80_cycles);
    EXPECT_EQ(skipped.z80_clock, stepped.z80_clock);
    EXPECT_EQ(skipped.pc, stepped.pc);
    EXPECT_EQ(skipped.replies, stepped.replies);
    EXPECT_TRUE(skipped.ram == stepped.ram) << "Z80 RAM differs (refresh counter samples)";
    ASSERT_EQ(skipped.audio.size(), stepped.audio.size());
    EXPECT_EQ(0, std::memcmp(skipped.audio.data(), stepped.audio.data(),
                             skipped.audio.size() * sizeof(YmFrame)));
}

}  // namespace
