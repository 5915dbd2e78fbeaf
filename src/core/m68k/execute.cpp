// The public face of the interpreter: state, registers, the execute loop, interrupts and
// exception entry.

#include "core/m68k/core_internal.h"
#include "core/m68k/exception_entry.h"
#include "core/m68k/m68k.h"

namespace core68k {

// The one processor state, shared by the handlers and the m68k_ functions below, so only one 68000
// can run at a time.
CoreState core;
// Indexed by the opcode word itself; filled by the first m68k_init(), which must come before any
// execution.
OpcodeEntry dispatch[65536];
const uint8_t* const* fetch_pages = nullptr;

namespace {

// The interpreter's state as the shared exception entry sees it.
struct InterpreterView {
    uint32_t sr() const { return get_sr(); }
    void enter_supervisor() { set_supervisor(1); }
    void clear_trace() { core.flag_t = 0; }
    void set_mask(unsigned level) { core.mask = level; }
    // The qualification matters: a plain push32 here would name this member and call itself
    // without end.
    void push32(uint32_t v) { core68k::push32(v); }
    void push16(uint32_t v) { core68k::push16(v); }
    uint32_t read32(uint32_t address) { return read_mem<4>(address); }
    void jump(uint32_t pc) { core.pc = pc; }
};

}  // namespace

// Passes no mask, so the interrupt mask stays as it was, and charges no cycles; raise_trap() adds
// those.
void enter_exception(unsigned vector, uint32_t stacked_pc) {
    InterpreterView view;
    enter_exception_frame(view, vector, stacked_pc);
}

void raise_trap(uint32_t opcode, unsigned vector, uint32_t stacked_pc) {
    enter_exception(vector, stacked_pc);
    // The execute loop charges the entry's base cycles for the opcode, so only the difference is
    // added: a base of 4 and a trap cost of 38 leave 34.
    add_cycles(dispatch[opcode & 0xFFFF].trap_delta);
}

namespace {

// The table depends on opcodes alone, not on the processor state, so later calls of m68k_init()
// keep it.
bool dispatch_built = false;

void build_dispatch() {
    for (uint32_t w = 0; w < 65536; ++w) {
        M68kInstr in;
        m68k_decode_opcode(&in, static_cast<uint16_t>(w));
        OpcodeEntry& e = dispatch[w];
        e.handler = select_handler(in);
        // The entry is narrower than M68kInstr: a base cost must fit in 0-255 and the path deltas
        // in -128 to 127.
        e.cycles = static_cast<uint8_t>(in.cycles);
        e.per_count = in.per_count;
        e.alt_delta = 0;
        e.alt2_delta = 0;
        switch (in.timing) {
        case M68K_TIME_BRANCH:
        case M68K_TIME_SCC: e.alt_delta = static_cast<int8_t>(in.cycles_alt - in.cycles); break;
        case M68K_TIME_DBCC:
            // Loops branch most of the time: that path is the base here.
            e.cycles = static_cast<uint8_t>(in.cycles_alt);
            // With 12 cycles for a true condition, 10 for looping and 14 for an expired counter,
            // the entry holds 10, +2 and +4.
            e.alt_delta = static_cast<int8_t>(in.cycles - in.cycles_alt);
            e.alt2_delta = static_cast<int8_t>(in.cycles_alt2 - in.cycles_alt);
            break;
        default: break;
        }
        // Measured from e.cycles, not in.cycles, since DBcc has just replaced its base; this must
        // stay after the switch.
        e.trap_delta = static_cast<int16_t>(in.cycles_trap - e.cycles);
    }
    dispatch_built = true;
}

// Takes the requested interrupt when the mask admits it (level 7 is taken once per rise,
// whatever the mask). Returns the cycles used.
int service_interrupt() {
    unsigned level = core.irq_level;
    // The latch is cleared as it is used, so one rise gives one entry, even if the requested level
    // has dropped since.
    if (core.nmi_pending) {
        core.nmi_pending = 0;
        level = 7;
    } else if (level <= core.mask) {
        // An equal level waits too: level 4 is held off by mask 4. Level 0, no request, never
        // passes.
        return 0;
    }
    core.stopped = 0;
    InterpreterView view;
    // core.pc is the next instruction to run, so that is where RTE resumes. Level 6 uses vector
    // 30, read from address $78.
    enter_exception_frame(view, autovector(level), core.pc, static_cast<int>(level));
    // Called only after the latch, the stopped flag and the mask have their new values.
    update_attention();
    add_cycles(M68K_INTERRUPT_CYCLES);
    return M68K_INTERRUPT_CYCLES;
}

}  // namespace

// condition<> takes its number as a template argument, so a condition known only at run time needs
// this switch.
bool condition_at_runtime(unsigned cond) {
    switch (cond & 15) {
    case 0: return condition<0>();
    case 1: return condition<1>();
    case 2: return condition<2>();
    case 3: return condition<3>();
    case 4: return condition<4>();
    case 5: return condition<5>();
    case 6: return condition<6>();
    case 7: return condition<7>();
    case 8: return condition<8>();
    case 9: return condition<9>();
    case 10: return condition<10>();
    case 11: return condition<11>();
    case 12: return condition<12>();
    case 13: return condition<13>();
    case 14: return condition<14>();
    default: return condition<15>();
    }
}

}  // namespace core68k

using core68k::core;

void m68k_init() {
    core = core68k::CoreState{};
    if (!core68k::dispatch_built) core68k::build_dispatch();
}

void m68k_set_cpu_type(unsigned) {}

void m68k_set_fetch_pages(const uint8_t* const* pages) { core68k::fetch_pages = pages; }

void m68k_set_reg(int reg, uint32_t value) {
    switch (reg) {
    case M68K_REG_PC: core.pc = value; break;
    case M68K_REG_SR: core68k::set_sr(value); break;
    case M68K_REG_SP: core.r[15] = value; break;
    case M68K_REG_USP:
        // other_sp holds the stack pointer not in use: USP in supervisor state, ISP in user state.
        // Which place is written therefore depends on the S flag at the time of the call.
        if (core.flag_s) core.other_sp = value;
        else core.r[15] = value;
        break;
    case M68K_REG_ISP:
        if (core.flag_s) core.r[15] = value;
        else core.other_sp = value;
        break;
    default:
        // Uses the register number directly as the index into r, D0-D7 then A0-A7; unknown numbers
        // are ignored.
        if (reg >= M68K_REG_D0 && reg <= M68K_REG_A7) core.r[reg] = value;
        break;
    }
}

uint32_t m68k_get_reg(void*, int reg) {
    switch (reg) {
    case M68K_REG_PC: return core.pc;
    case M68K_REG_SR: return core68k::get_sr();
    case M68K_REG_SP: return core.r[15];
    case M68K_REG_USP: return core.flag_s ? core.other_sp : core.r[15];
    case M68K_REG_ISP: return core.flag_s ? core.r[15] : core.other_sp;
    default:
        if (reg >= M68K_REG_D0 && reg <= M68K_REG_A7) return core.r[reg];
        return 0;
    }
}

int m68k_take_interrupt() {
    // Runs outside a slice, so the slice accounting starts from zero. The caller must count the
    // returned cycles itself, as the next m68k_execute() resets the budget.
    core.budget = core.requested = 0;
    core.slice_ended = 0;
    core.attention_drop = 0;
    return core68k::service_interrupt();
}

namespace core68k {
namespace {

// Every instruction run, for the statistics: added once a slice.
uint64_t instructions_run;

// Out of line, so that the execute loop keeps no register for budget_drop.
[[gnu::noinline]] void restore_dropped_budget() {
    core.attention_drop = 0;
    core.budget += budget_drop;
}

// The execute loop.
int execute_slice(int cycles) {
    // requested stays fixed while budget moves during the slice; their difference gives the extra
    // cycles at the end.
    core.budget = core.requested = cycles;
    core.slice_ended = 0;
    core.attention_drop = 0;
    int64_t base = 0;
    uint64_t count = 0;
    for (;;) {
        // Tested at the start and after each early stop of the inner loop. A processor that no
        // interrupt has woken leaves the slice here with its remaining cycles unused.
        if (core.attention) [[unlikely]] {
            service_interrupt();
            if (core.stopped) break;
        }
        // Whatever raises the attention word also drops the budget, so this loop only needs the
        // one test to stop before an interrupt, after STOP, at the end of the slice.
        do {
            // The test comes after the body, so at least one instruction runs even when the budget
            // is already spent.
            uint32_t opcode = fetch16();
            const OpcodeEntry& e = dispatch[opcode];
            base += e.cycles;
            e.handler(opcode);
            ++count;
        } while (base < core.budget);
        // Undoes the drop first, so that the next test tells a real end of the slice from a stop
        // for attention.
        if (core.attention_drop) restore_dropped_budget();
        if (base >= core.budget) break;
    }
    instructions_run += count;
    // Budget drops are signals, not time, so those still in force are taken out of the result.
    int64_t drops = (core.slice_ended ? budget_drop : 0) + (core.attention_drop ? budget_drop : 0);
    // With 100 requested, 44 cycles taken off the budget by an interrupt and base at 60, this
    // gives 60 + 100 - 56 = 104. The last instruction runs whole, so the result can exceed the
    // request.
    return static_cast<int>(base + core.requested - core.budget - drops);
}

}  // namespace
}  // namespace core68k

int m68k_execute(int cycles) { return core68k::execute_slice(cycles); }

uint64_t m68k_instructions_run() { return core68k::instructions_run; }

void m68k_set_irq(unsigned level) {
    level &= 7;
    // Compares with the old level, so it must precede the assignment: repeating level 7 latches
    // nothing new, while dropping and raising it again does.
    if (level == 7 && core.irq_level != 7) core.nmi_pending = 1;
    core.irq_level = level;
    core68k::update_attention();
}

void m68k_end_timeslice() {
    // A second drop in one slice would be reported as cycles, since execute_slice() takes out only
    // one for slice_ended.
    if (core.slice_ended) return;
    core.slice_ended = 1;
    core.budget -= core68k::budget_drop;
}

bool m68k_is_stopped() { return core.stopped != 0; }

void m68k_set_stopped(bool stopped) {
    core.stopped = stopped ? 1 : 0;
    core68k::update_attention();
}
