// The words of this stretch are data that no code runs, so only those pinned down by the calls
// and branches among them are known. The routines that pass over the others cannot be written
// out; they run the ROM's own words through the interpreter core instead, which gives the
// 68000's effect on registers, flags and memory for whatever the words are.
#include "data_words_stretch_000ab4.h"

#include "core/cpu_state.h"
#include "core/interp_bridge.h"
#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t PROGRAM_ROM_1_END = 0x100000;
constexpr uint32_t LONGEST_INSTRUCTION = 10;
// No path of the stretch runs more than a dozen instructions. Should the ROM's words loop, the
// routine hands back at an instruction boundary, from where the dispatcher goes on alike.
constexpr int STEP_LIMIT = 256;

// Instruction words without side effects: a bus read here would be a data access.
uint16_t peek_word(void*, uint32_t address) { return bus_peek16(address); }

// The core fetches the instruction's words from a private copy. While a block is recorded for
// --verify the page tables are empty, and fetches through the bus would be logged as reads
// that the replay, which fetches without logging, never makes.
uint8_t fetch_copy[0x10000];
const uint8_t* fetch_copy_pages[256];

void expose_instruction_words(uint32_t pc) {
    for (uint32_t a = pc & ~1u; a < pc + LONGEST_INSTRUCTION; a += 2) {
        const uint16_t w = bus_peek16(a & 0xFFFFFF);
        fetch_copy[a & 0xFFFF] = static_cast<uint8_t>(w >> 8);
        fetch_copy[(a & 0xFFFF) + 1] = static_cast<uint8_t>(w);
        fetch_copy_pages[(a >> 16) & 0xFF] = fetch_copy;
    }
}

void hide_instruction_words(uint32_t pc) {
    fetch_copy_pages[(pc >> 16) & 0xFF] = nullptr;
    fetch_copy_pages[((pc + LONGEST_INSTRUCTION) >> 16) & 0xFF] = nullptr;
}

// Runs the instruction at pc (already decoded into `in`) and adds its cost. The table time is
// added before the instruction's accesses, as the generated routines do, so that a device write
// sees the writing instruction counted; a path-dependent remainder follows after it.
void step(const M68kInstr& in, uint32_t pc) {
    const bool fixed_time = in.timing == M68K_TIME_FIXED || in.timing == M68K_TIME_MOVEM;
    const int64_t charged_before = fixed_time ? in.cycles : 0;
    cpu.cycles += charged_before;
    cpu.instr_count += 1;
    expose_instruction_words(pc);
    m68k_set_fetch_pages(fetch_copy_pages);
    m68k_set_irq(0);  // a device write on the way may raise the level again
    const int spent = m68k_execute(1);
    m68k_set_fetch_pages(read_pages);
    hide_instruction_words(pc);
    cpu.cycles += spent - charged_before;
}

// Whether the path goes on after the instruction `in` at pc left the PC at next.
bool runs_on(const M68kInstr& in, uint32_t pc, uint32_t next) {
    switch (in.flow) {
    case M68K_FLOW_NEXT:
        return next == pc + in.length;  // anything else was an exception entry
    case M68K_FLOW_BRANCH:
        if (next == pc + in.length) return true;
        [[fallthrough]];
    case M68K_FLOW_JUMP:
        return next == in.target && (next & 1) == 0 && next < PROGRAM_ROM_1_END;
    default:
        return false;
    }
}

}  // namespace

void run_data_words_stretch_000ab4(std::initializer_list<uint32_t> entries) {
    const uint32_t entry = cpu.m68k_regs[REG_PC];
    bool known = false;
    for (uint32_t e : entries) known = known || e == entry;
    if (!known) fatal_bad_entry(entry);

    interp_load_state();
    for (int n = 0; n < STEP_LIMIT; ++n) {
        const uint32_t pc = interp_pc();
        M68kInstr in;
        m68k_decode(&in, pc, peek_word, nullptr);
        step(in, pc);
        if (!runs_on(in, pc, interp_pc())) break;
    }
    interp_store_state();
}
