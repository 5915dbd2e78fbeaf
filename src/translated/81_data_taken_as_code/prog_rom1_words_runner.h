// Data words of program ROM 1 run as instructions, with the cycle budget tested at backward
// branches. The words are the game's data (palettes and other tables), decoded and executed at
// run time one instruction at a time by the interpreter core, as the run_rom_words of
// rom_words_runner.h does. What differs: a taken branch back to an earlier (or the same) even
// address gives control back to the dispatcher with the PC at the target once `cycles` has
// reached `cycle_budget`, as a translated loop does, so a loop in the data words lets
// interrupts in and ends where the game would.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/cpu_state.h"
#include "core/interp_bridge.h"
#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"
#include "machine/bus.h"

namespace prog_rom1_words {

constexpr uint32_t PROGRAM_ROM_1_END = 0x100000;
// Should the words loop under a budget that is never reached, the run hands back at an
// instruction boundary after this many instructions; the dispatcher goes on alike.
constexpr int STEP_LIMIT = 256;

// Instruction words staged for the core's fetches, so that fetches stay out of the bus
// accesses a --verify run records (the page tables are empty while it records a block).
struct FetchStage {
    uint8_t words[0x10000];
    const uint8_t* pages[256];
};

inline FetchStage& fetch_stage() {
    static FetchStage stage;
    return stage;
}

inline uint16_t peek_word(void*, uint32_t address) { return bus_peek16(address & 0xFFFFFE); }

inline void stage_instruction(const M68kInstr& in) {
    FetchStage& stage = fetch_stage();
    for (uint32_t offset = 0; offset < in.length; offset += 2) {
        const uint32_t address = (in.pc + offset) & 0xFFFE;
        const uint16_t word = bus_peek16((in.pc + offset) & 0xFFFFFE);
        stage.words[address] = static_cast<uint8_t>(word >> 8);
        stage.words[address + 1] = static_cast<uint8_t>(word);
    }
}

// Whether the words run on after an instruction that ended with the PC at next.
inline bool runs_on(const M68kInstr& in, uint32_t next) {
    switch (in.flow) {
    case M68K_FLOW_NEXT:
        // Anywhere else, an instruction that may trap (CHK) has entered its exception.
        return next == in.pc + in.length;
    case M68K_FLOW_JUMP_EA:
        // A JMP to a fixed address goes on like a branch; one through a register leaves.
        if (in.src.mode != M68K_EA_ABS_W && in.src.mode != M68K_EA_ABS_L &&
            in.src.mode != M68K_EA_PC_DISP)
            return false;
        [[fallthrough]];
    case M68K_FLOW_BRANCH:
    case M68K_FLOW_JUMP:
        if ((next & 1) != 0 || next >= PROGRAM_ROM_1_END) return false;
        // A backward branch is a loop: the budget is tested after the branch's own cycles.
        if (next <= in.pc && cpu.cycles >= cpu.cycle_budget) return false;
        return true;
    default: return false;
    }
}

// Runs the words from the PC, which must be one of entries (otherwise the wrong-entry stop), up
// to and including the first instruction that leaves: a call, a jump through a register, a
// branch to an odd address or outside program ROM 1, an exception entry, an SR write, or a
// backward branch taken with the budget reached. Each instruction adds its cycles and 1 to the
// instruction count; no interrupt is taken on the way.
inline void run_rom_words(std::initializer_list<uint32_t> entries) {
    const uint32_t entry = cpu.m68k_regs[REG_PC];
    bool known = false;
    for (uint32_t e : entries) known = known || e == entry;
    if (!known) fatal_bad_entry(entry);

    FetchStage& stage = fetch_stage();
    for (const uint8_t*& page : stage.pages) page = stage.words;
    interp_load_state();
    m68k_set_fetch_pages(stage.pages);
    for (int step = 0; step < STEP_LIMIT; ++step) {
        const uint32_t pc = interp_pc();
        M68kInstr in;
        m68k_decode(&in, pc, peek_word, nullptr);
        if (step > 0 && (in.op == M68K_OP_STOP || in.op == M68K_OP_RESET)) break;
        stage_instruction(in);
        m68k_set_irq(0);
        const bool fixed = in.timing == M68K_TIME_FIXED || in.timing == M68K_TIME_MOVEM;
        const int charged_before = fixed ? in.cycles : 0;
        cpu.cycles += charged_before;
        cpu.instr_count += 1;
        const int used = m68k_execute(1);
        cpu.cycles += used - charged_before;
        if (!runs_on(in, interp_pc())) break;
    }
    m68k_set_fetch_pages(read_pages);
    interp_store_state();
}

}  // namespace prog_rom1_words
