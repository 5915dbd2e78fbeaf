// The interpreter core runs the words, so registers, flags, memory accesses, the next PC and the
// cycles are the core's by construction. What this adds is the routine contract around it: the
// entry check, the end at the first transfer of control, no interrupt inside the block, and
// instruction fetches that stay out of the bus accesses a --verify run compares.
#include "translated/runtime/rom_words_runner.h"

#include "core/cpu_state.h"
#include "core/exec.h"
#include "core/interp_bridge.h"
#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"
#include "machine/bus.h"

namespace {

// Instruction words staged from the bus for the core's fetches. While --verify records a block
// the page tables are empty, so fetches through the callbacks would be logged as data reads,
// which the replay does not make; the staged words are read without a bus access. Every page
// points at the same buffer: only the words of the instruction about to run are ever fetched.
struct FetchStage {
    uint8_t words[0x10000];
    const uint8_t* pages[256];
};

FetchStage fetch_stage;

uint16_t peek_word(void*, uint32_t address) { return bus_peek16(address & 0xFFFFFE); }

void stage_instruction(const M68kInstr& in) {
    for (uint32_t offset = 0; offset < in.length; offset += 2) {
        const uint32_t address = (in.pc + offset) & 0xFFFE;
        const uint16_t word = bus_peek16((in.pc + offset) & 0xFFFFFE);
        fetch_stage.words[address] = static_cast<uint8_t>(word >> 8);
        fetch_stage.words[address + 1] = static_cast<uint8_t>(word);
    }
}

// Whether the words run on after an instruction that ended with the PC at next.
bool runs_on(const RomWordsArea& area, const M68kInstr& in, uint32_t next) {
    switch (in.flow) {
    case M68K_FLOW_NEXT:
        // Anywhere else, an instruction that may trap (CHK, DIVU/DIVS, TRAPV, a privileged one in
        // user state) has entered its exception.
        return next == in.pc + in.length;
    case M68K_FLOW_JUMP_EA:
        if (!area.follow_fixed_jumps) return false;
        if (in.src.mode != M68K_EA_ABS_W && in.src.mode != M68K_EA_ABS_L && in.src.mode != M68K_EA_PC_DISP)
            return false;
        [[fallthrough]];
    case M68K_FLOW_BRANCH:
    case M68K_FLOW_JUMP:
        if ((next & 1) != 0 || next < area.start || next >= area.end) return false;
        // A branch back is where the dispatcher may take interrupts and call the entry again.
        return !area.budget_at_branch_back || next > in.pc || cpu.cycles < cpu.cycle_budget;
    default: return false;
    }
}

// What is charged before the instruction's own accesses, so that a device sees the accessing
// instruction counted, as translated code charges it: its fixed cost, or, where the words and the
// state in front of it already decide that it enters an exception, its whole cost (cycles_trap),
// which translated code charges before the frame too (raise_exception). A path-dependent cost
// (branches, DBcc, Scc and shifts of a data register) is known only after the instruction, which
// makes no data access. CHK, DIVU and DIVS enter theirs by the operand they read: their frame
// sees their table time charged, without the exception's 34 cycles.
int cost_known_before(const M68kInstr& in) {
    const uint32_t sr = m68k_get_reg(nullptr, M68K_REG_SR);
    const bool traps = in.flow == M68K_FLOW_EXCEPTION || ((in.attrs & M68K_ATTR_PRIVILEGED) && !(sr & 0x2000)) ||
                       (in.op == M68K_OP_TRAPV && (sr & 0x0002));
    if (traps) return in.cycles_trap;
    return in.timing == M68K_TIME_FIXED || in.timing == M68K_TIME_MOVEM ? in.cycles : 0;
}

}  // namespace

void run_rom_words(const RomWordsArea& area, std::initializer_list<uint32_t> entries) {
    const uint32_t entry = cpu.m68k_regs[REG_PC];
    bool known = false;
    for (uint32_t e : entries) known = known || e == entry;
    if (!known) fatal_bad_entry(entry);

    for (const uint8_t*& page : fetch_stage.pages) page = fetch_stage.words;
    interp_load_state();
    m68k_set_fetch_pages(fetch_stage.pages);
    for (int step = 0; step < area.step_limit; ++step) {
        const uint32_t pc = interp_pc();
        M68kInstr in;
        m68k_decode(&in, pc, peek_word, nullptr);
        // Generated routines stop in front of these too, for the interpreter to run.
        if (step > 0 && (in.op == M68K_OP_STOP || in.op == M68K_OP_RESET)) break;
        stage_instruction(in);
        // Interrupts are taken between blocks, never inside one; a device write on the way may
        // have raised the level again.
        m68k_set_irq(0);
        const int charged_before = cost_known_before(in);
        cpu.cycles += charged_before;
        cpu.instr_count += 1;
        rom_words_instr_total += 1;
        const int used = m68k_execute(1);
        cpu.cycles += used - charged_before;
        if (!runs_on(area, in, interp_pc())) break;
    }
    m68k_set_fetch_pages(read_pages);
    interp_store_state();
}
