// The interpreter core runs the words, so registers, flags, memory accesses, the next PC and the
// cycles are the core's by construction. What this adds is the routine contract around it: the
// entry check, the end at the first transfer of control out of the words, the budget stop at a
// backward branch, no interrupt inside the block, and instruction fetches that stay out of the
// bus accesses a --verify run compares.
#include "81_data_taken_as_code/banked_window_words_runner.h"

#include "core/cpu_state.h"
#include "core/interp_bridge.h"
#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t WINDOW_START = 0x200000;
constexpr uint32_t WINDOW_END = 0x300000;
// Should the words loop without a backward branch (they cannot), the routine hands back at an
// instruction boundary, from where the dispatcher goes on alike.
constexpr int STEP_LIMIT = 512;

// Instruction words staged from the bus for the core's fetches: while --verify records a block
// the page tables are empty, and fetches through the callbacks would be logged as data reads
// that the replay does not make. Only the words of the instruction about to run are fetched.
struct WindowFetchStage {
    uint8_t words[0x10000];
    const uint8_t* pages[256];
};

WindowFetchStage window_fetch_stage;

uint16_t peek_window_word(void*, uint32_t address) { return bus_peek16(address & 0xFFFFFE); }

void stage_window_instruction(const M68kInstr& in) {
    for (uint32_t offset = 0; offset < in.length; offset += 2) {
        const uint32_t address = (in.pc + offset) & 0xFFFE;
        const uint16_t word = bus_peek16((in.pc + offset) & 0xFFFFFE);
        window_fetch_stage.words[address] = static_cast<uint8_t>(word >> 8);
        window_fetch_stage.words[address + 1] = static_cast<uint8_t>(word);
    }
}

bool in_window(uint32_t address) { return address >= WINDOW_START && address < WINDOW_END; }

// Whether the words run on after an instruction that ended with the PC at next.
bool window_runs_on(const M68kInstr& in, uint32_t next) {
    switch (in.flow) {
    case M68K_FLOW_NEXT:
        // Anywhere else, an instruction that may trap (CHK, a privileged one in user state) has
        // entered its exception.
        return next == in.pc + in.length;
    case M68K_FLOW_BRANCH:
    case M68K_FLOW_JUMP:
        if ((next & 1) != 0 || !in_window(next)) return false;
        // A branch back is where the dispatcher may take interrupts and call the entry again.
        return next > in.pc || cpu.cycles < cpu.cycle_budget;
    default: return false;
    }
}

}  // namespace

void banked_window::run_rom_words(std::initializer_list<uint32_t> entries) {
    const uint32_t entry = cpu.m68k_regs[REG_PC];
    bool known = false;
    for (uint32_t e : entries) known = known || e == entry;
    if (!known) fatal_bad_entry(entry);

    for (const uint8_t*& page : window_fetch_stage.pages) page = window_fetch_stage.words;
    interp_load_state();
    m68k_set_fetch_pages(window_fetch_stage.pages);
    for (int step = 0; step < STEP_LIMIT; ++step) {
        const uint32_t pc = interp_pc();
        M68kInstr in;
        m68k_decode(&in, pc, peek_window_word, nullptr);
        // Generated routines stop in front of these too, for the interpreter to run.
        if (step > 0 && (in.op == M68K_OP_STOP || in.op == M68K_OP_RESET)) break;
        stage_window_instruction(in);
        // Interrupts are taken between blocks, never inside one; a device write on the way may
        // have raised the level again.
        m68k_set_irq(0);
        // A fixed cost is charged before the instruction's own accesses, so that a device write
        // sees the writing instruction counted; a path-dependent cost is known only after it.
        const bool fixed = in.timing == M68K_TIME_FIXED || in.timing == M68K_TIME_MOVEM;
        const int charged_before = fixed ? in.cycles : 0;
        cpu.cycles += charged_before;
        cpu.instr_count += 1;
        const int used = m68k_execute(1);
        cpu.cycles += used - charged_before;
        if (!window_runs_on(in, interp_pc())) break;
    }
    m68k_set_fetch_pages(read_pages);
    interp_store_state();
}
