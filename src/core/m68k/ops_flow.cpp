// Program flow and system control: branches, jumps, returns, traps, STOP, RESET, the
// immediate operations on CCR and SR, and the words that raise an exception.
#include "core/m68k/alu.h"
#include "core/m68k/handlers.h"

namespace core68k {
namespace {

// Bcc, BRA: the displacement is relative to the address after the opcode.
template <int Cond, bool WordDisplacement> void branch(uint32_t op) {
    // The base is saved before the displacement word is fetched, because fetch16 advances the PC.
    // An opcode at $1000 with word displacement $0010 goes to $1012, not $1014.
    uint32_t base = core.pc;
    if (!condition<Cond>()) {
        // A branch not taken still has to step over its displacement word, or that word would run
        // as an opcode.
        if constexpr (WordDisplacement) core.pc += 2;
        // The table holds the cost of the taken branch; alt_delta corrects it for this path.
        add_cycles(dispatch[op].alt_delta);
        return;
    }
    core.pc = base + (WordDisplacement ? sign_extend<2>(fetch16()) : sign_extend<1>(op & 0xFF));
}

template <bool WordDisplacement> void branch_to_subroutine(uint32_t op) {
    uint32_t base = core.pc;
    uint32_t disp = WordDisplacement ? sign_extend<2>(fetch16()) : sign_extend<1>(op & 0xFF);
    // The push comes after the displacement fetch, so the return address is that of the next
    // instruction. A word BSR at $1000 with displacement $0100 pushes $1004 and goes to $1102.
    push32(core.pc);
    core.pc = base + disp;
}

// The dispatch table charges the branching path; the others add their difference.
template <int Cond> void decrement_and_branch(uint32_t op) {
    // A true condition ends the loop with the counter untouched.
    if (condition<Cond>()) {
        core.pc += 2;
        add_cycles(dispatch[op].alt_delta);
        return;
    }
    // The counter is the low word of Dn and wraps: 0 becomes $FFFF, which ends the loop. Starting
    // from 2, the branch is taken for 1 and 0, so the body runs three times.
    uint32_t counter = (dreg(op) - 1) & 0xFFFF;
    set_dreg<2>(op, counter);
    if (counter != 0xFFFF) {
        uint32_t base = core.pc;
        core.pc = base + sign_extend<2>(fetch16());
    } else {
        core.pc += 2;
        // Running out of count has its own cost, separate from that of a true condition.
        add_cycles(dispatch[op].alt2_delta);
    }
}

// Entry i is the handler for condition code i, so a decoded condition can index the table
// directly.
template <size_t... C> constexpr std::array<Handler, 16> branch_table(bool word, std::index_sequence<C...>) {
    return word ? std::array<Handler, 16>{{&branch<static_cast<int>(C), true>...}}
                : std::array<Handler, 16>{{&branch<static_cast<int>(C), false>...}};
}

template <size_t... C> constexpr std::array<Handler, 16> dbcc_table(std::index_sequence<C...>) {
    return {{&decrement_and_branch<static_cast<int>(C)>...}};
}

struct Jump {
    template <int M> static void run(uint32_t op) { core.pc = ea_address<M, 4>(op & 7); }
};

struct JumpToSubroutine {
    template <int M> static void run(uint32_t op) {
        // The target is computed before the push for two reasons: its extension words must be
        // consumed for core.pc to be the return address, and a target based on A7 must use A7
        // before it drops.
        uint32_t target = ea_address<M, 4>(op & 7);
        push32(core.pc);
        core.pc = target;
    }
};

void return_from_subroutine(uint32_t) { core.pc = pop32(); }

void return_from_exception(uint32_t op) {
    if (privilege_violated(op)) return;
    // Both values are popped before set_sr, because the new SR may clear S and switch A7 to the
    // user stack while the frame lies on the supervisor stack.
    uint32_t sr = pop16();
    core.pc = pop32();
    set_sr(sr);
}

void return_and_restore(uint32_t) {
    // The stack holds a full word, but set_ccr changes just the condition codes, so no privilege
    // check is needed.
    uint32_t ccr = pop16();
    core.pc = pop32();
    set_ccr(ccr);
}

// TRAP #3 uses vector 35; the saved PC is that of the next instruction.
void trap(uint32_t op) { raise_trap(op, 32 + (op & 15), core.pc); }

void trap_on_overflow(uint32_t op) {
    if (core.flag_v) raise_trap(op, 7, core.pc);
}

// STOP loads SR and halts until an interrupt is taken; the execute loop returns while halted.
void stop(uint32_t op) {
    if (privilege_violated(op)) return;
    set_sr(fetch16());
    core.stopped = 1;
    // This follows both changes, the new SR and the stopped state, since both bear on what the
    // execute loop must do next.
    update_attention();
}

// Beyond the privilege check nothing is done, so the result of the check is not needed.
void reset(uint32_t op) { privilege_violated(op); }

void no_operation(uint32_t) {}

// The PC is already past the opcode, so 2 is taken off and the exception frame points at the
// opcode itself, as it does for the line A and line F words.
void illegal(uint32_t op) { raise_trap(op, 4, core.pc - 2); }
void line_a(uint32_t op) { raise_trap(op, 10, core.pc - 2); }
void line_f(uint32_t op) { raise_trap(op, 11, core.pc - 2); }

enum class LogicOp { or_, and_, eor };

template <LogicOp K> uint32_t combine(uint32_t a, uint32_t b) {
    if constexpr (K == LogicOp::or_) return a | b;
    else if constexpr (K == LogicOp::and_) return a & b;
    else return a ^ b;
}

// ANDing with an immediate cut to 8 bits clears the system byte of the combined value, so it must
// be stored with set_ccr and not with set_sr.
template <LogicOp K> void logic_to_ccr(uint32_t) { set_ccr(combine<K>(get_sr(), fetch16() & 0xFF)); }

template <LogicOp K> void logic_to_sr(uint32_t op) {
    // The check stands before the fetch, so in user mode neither the immediate nor SR is touched
    // by this handler.
    if (privilege_violated(op)) return;
    set_sr(combine<K>(get_sr(), fetch16()));
}

}  // namespace

Handler select_flow_handler(const M68kInstr& in) {
    static constexpr auto conds = std::make_index_sequence<16>{};
    static constexpr std::array<Handler, 16> byte_branches = branch_table(false, conds);
    static constexpr std::array<Handler, 16> word_branches = branch_table(true, conds);
    static constexpr std::array<Handler, 16> dbcc = dbcc_table(conds);
    bool word = in.size == M68K_SIZE_WORD;
    switch (in.op) {
    case M68K_OP_BCC:
    // BRA shares the Bcc table and relies on in.cond holding the true condition.
    case M68K_OP_BRA: return (word ? word_branches : byte_branches)[in.cond];
    case M68K_OP_BSR: return word ? branch_to_subroutine<true> : branch_to_subroutine<false>;
    case M68K_OP_DBCC: return dbcc[in.cond];
    case M68K_OP_JMP: return pick_m<Jump>(in.src.mode);
    case M68K_OP_JSR: return pick_m<JumpToSubroutine>(in.src.mode);
    case M68K_OP_RTS: return return_from_subroutine;
    case M68K_OP_RTE: return return_from_exception;
    case M68K_OP_RTR: return return_and_restore;
    case M68K_OP_TRAP: return trap;
    case M68K_OP_TRAPV: return trap_on_overflow;
    case M68K_OP_STOP: return stop;
    case M68K_OP_RESET: return reset;
    case M68K_OP_NOP: return no_operation;
    case M68K_OP_ILLEGAL: return illegal;
    case M68K_OP_LINE_A: return line_a;
    case M68K_OP_LINE_F: return line_f;
    case M68K_OP_ORI_CCR: return logic_to_ccr<LogicOp::or_>;
    case M68K_OP_ANDI_CCR: return logic_to_ccr<LogicOp::and_>;
    case M68K_OP_EORI_CCR: return logic_to_ccr<LogicOp::eor>;
    case M68K_OP_ORI_SR: return logic_to_sr<LogicOp::or_>;
    case M68K_OP_ANDI_SR: return logic_to_sr<LogicOp::and_>;
    case M68K_OP_EORI_SR: return logic_to_sr<LogicOp::eor>;
    default: return nullptr;
    }
}

// Each group returns null for operations it does not handle, and the first handler found wins. The
// fallback to illegal means that a caller gets a handler for every decoded instruction.
Handler select_handler(const M68kInstr& in) {
    if (Handler h = select_flow_handler(in)) return h;
    if (Handler h = select_move_handler(in)) return h;
    if (Handler h = select_arith_handler(in)) return h;
    if (Handler h = select_shift_handler(in)) return h;
    return illegal;
}

}  // namespace core68k
