// Moving the state into the interpreter core and back, its STOP state, and its memory callbacks.
#include "core/interp_bridge.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/m68k/m68k.h"
#include "core/verify.h"
#include "exec_fixture.h"
#include "machine/bus.h"
#include "routines.h"

namespace {

class Bridge : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        init_exec({});
    }
    // Replay is global and its log is a local array of the test, so it has to be off before
    // another test uses the memory callbacks.
    void TearDown() override { verify_state.replay_active = 0; }
};

TEST_F(Bridge, StateSurvivesARoundTrip) {
    struct Case {
        uint16_t sr;
        uint32_t a7;
        uint32_t other_sp;
    };
    // The last two cases are supervisor states: $2700 has mask 7 and no condition codes, $A41F has
    // t, mask 4 and all five condition codes.
    const Case cases[] = {
        {0x0015, USER_SP, SUPERVISOR_SP},  // user state, x z c
        {0x830A, USER_SP, SUPERVISOR_SP},  // user state with t and mask 3
        {0x2700, SUPERVISOR_SP, USER_SP},
        {0xA41F, SUPERVISOR_SP, USER_SP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sr);
        cpu = CpuState{};
        set_sr(c.sr);
        // Every register gets its own pattern, from $01010101 up to $0F0F0F0F, so two registers
        // exchanged on the way would be noticed. A7, the other stack pointer and the PC are set
        // after set_sr, so their values are those of the case.
        for (int i = 0; i < 15; ++i) cpu.m68k_regs[i] = 0x01010101u * static_cast<uint32_t>(i + 1);
        cpu.m68k_regs[REG_A7] = c.a7;
        cpu.m68k_regs[REG_OTHER_SP] = c.other_sp;
        cpu.m68k_regs[REG_PC] = 0x00ABCDEF;
        CpuState before = cpu;
        interp_load_state();
        EXPECT_EQ(interp_context_live, 1);
        interp_store_state();
        EXPECT_EQ(interp_context_live, 0);
        EXPECT_EQ(std::memcmp(cpu.m68k_regs, before.m68k_regs, sizeof before.m68k_regs), 0);
        EXPECT_EQ(std::memcmp(cpu.m68k_flags, before.m68k_flags, sizeof before.m68k_flags), 0);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), c.sr);
        EXPECT_EQ(cpu.m68k_stopped, 0);
    }
}

TEST_F(Bridge, StopStateCrossesTheBridge) {
    start_at(block::WAIT);  // stop #$2100
    interp_load_state();
    // A request for one cycle still executes one whole instruction, here the STOP.
    m68k_execute(1);
    EXPECT_NE(interp_is_stopped(), 0);
    interp_store_state();
    EXPECT_EQ(cpu.m68k_stopped, 1);
    EXPECT_EQ(cpu.m68k_flags[FLAG_MASK], 1);

    // The core is still stopped; a state that is running resumes it.
    cpu.m68k_stopped = 0;
    cpu.m68k_regs[REG_PC] = block::SUM;
    interp_load_state();
    EXPECT_EQ(interp_is_stopped(), 0);
    // The lea has an opcode word and a 4-byte absolute address, which is why the PC moves on by 6.
    m68k_execute(1);
    interp_store_state();
    EXPECT_EQ(cpu.m68k_regs[REG_PC], block::SUM + 6) << "lea ran";

    interp_set_stopped();
    EXPECT_NE(interp_is_stopped(), 0);
    interp_clear_stopped();
    EXPECT_EQ(interp_is_stopped(), 0);
}

TEST_F(Bridge, LongAccessesSplitIntoWordsWithTheirOwnPages) {
    uint8_t* ram = get_work_ram();
    ram[0xFFFE] = 0x12;
    ram[0xFFFF] = 0x34;
    ram[0x0000] = 0x56;
    ram[0x0001] = 0x78;
    // The second word is at $110000, where the 64 KB of work RAM repeat, so it comes from offset
    // 0.
    EXPECT_EQ(m68k_read_memory_32(0x10FFFE), 0x12345678u);
    m68k_write_memory_32(0x1FFFFE, 0xCAFEF00D);  // the low word goes to the ROM window: dropped
    EXPECT_EQ(ram[0xFFFE], 0xCA);
    // Offset 0 still holds the $56 from above: the low word went to $200000 and did not wrap
    // around inside RAM.
    EXPECT_EQ(ram[0x0000], 0x56);
    m68k_write_memory_32(0x10FFFE, 0xCAFEF00D);
    EXPECT_EQ(ram[0xFFFE], 0xCA);
    EXPECT_EQ(ram[0x0001], 0x0D);
    EXPECT_EQ(m68k_read_memory_8(0xFF100001), 0x0Du) << "bits above 23 are ignored";
    EXPECT_EQ(m68k_read_immediate_16(block::SUM), 0x41F9u);
    EXPECT_EQ(m68k_read_pcrelative_32(block::SUM), 0x41F90010u);
}

TEST_F(Bridge, ReplayServesTheLogAndTouchesNothing) {
    // An entry is the write flag, the size in bytes, the address and the value. The accesses below
    // have to come in this order.
    const AccessLogEntry log[] = {
        {0, 1, 0x3C0007, 0x5A},
        {1, 2, 0x100000, 0x1234},
        {0, 2, 0x100002, 0xBEEF},
    };
    verify_state.replay_log = log;
    verify_state.replay_len = 3;
    verify_state.replay_pos = 0;
    verify_state.replay_mismatch = 0;
    verify_state.replay_access_count = 0;
    verify_state.replay_active = 1;

    EXPECT_EQ(m68k_read_memory_8(0x3C0007), 0x5Au);
    EXPECT_EQ(m68k_read_immediate_16(block::SUM), 0x41F9u) << "fetches read memory, unmatched";
    EXPECT_EQ(m68k_read_immediate_16(0x3C0000), 0xFFFFu) << "and never reach a device";
    m68k_write_memory_16(0x100000, 0x1234);
    EXPECT_EQ(m68k_read_memory_16(0x100003), 0xBEEFu)
        << "a word at an odd address is the even word";
    // Three entries are used up although five accesses were made, because the two instruction
    // fetches do not take part in the matching.
    EXPECT_EQ(verify_state.replay_pos, 3u);
    EXPECT_EQ(verify_state.replay_access_count, 3u);
    EXPECT_EQ(verify_state.replay_mismatch, 0);
    EXPECT_EQ(mem_read16(0x100000), 0) << "replayed writes change nothing";

    // The log is used up, so this read gets 0, sets the mismatch flag and leaves a message that
    // names the access.
    EXPECT_EQ(m68k_read_memory_16(0x100004), 0u);
    EXPECT_EQ(verify_state.replay_mismatch, 1);
    EXPECT_STREQ(verify_state.verify_bus_msg,
                 "interpreter read16 $100004 after native's last access");
}

}  // namespace
