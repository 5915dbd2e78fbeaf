/*
 * Finds two kinds of tight loop among a routine's decoded instructions and writes C++ at the
 * loop's head that performs or counts many passes at once. Each emitter asks its matcher first,
 * and the matchers write no text, so a false result leaves the routine's text as it was. The
 * emitted block works on cyc and icount directly and can leave the routine from there, so it
 * belongs where no charge is still pending in the batch. When its run-time tests fail, control
 * drops out of the block into whatever text follows, which must be the loop's ordinary
 * instructions.
 */
#include "emit_loop_idiom.h"

#include <string>

#include "common/text_util.h"

namespace tools {

namespace {

// A loop that copies or fills: at its head k equal MOVE.s (Ax)+,(Ay)+, MOVE.s Dm,(Ay)+,
// MOVE.s #imm,(Ay)+ or CLR.s (Ay)+, then DBF Dn back to the head.
struct CopyLoop {
    // Both pointers refer into the routine's instruction map and are usable only while that map is
    // unchanged.
    const M68kInstr* move = nullptr;
    const M68kInstr* dbf = nullptr;
    // The number of equal moves in one pass, at least 1 after a match.
    unsigned k = 0;
    bool fill = false;
};

// The opcode word already fixes operation, size, modes and registers. An immediate lies outside it
// in the extension words, so its value is compared separately.
bool same_instruction(const M68kInstr& a, const M68kInstr& b) {
    return a.opcode == b.opcode && a.length == b.length && (a.src.mode != M68K_EA_IMM || a.src.value == b.src.value);
}

// Fills `out` only on success. Two equal two-byte moves at 0x1000 and 0x1002 give k = 2, and the
// DBF must then stand at 0x1004 and branch to 0x1000.
bool match_copy_loop(const RoutineCode& code, uint32_t head, CopyLoop& out) {
    auto at = [&](uint32_t a) -> const M68kInstr* {
        auto it = code.instructions.find(a);
        return it == code.instructions.end() ? nullptr : &it->second;
    };
    const M68kInstr* first = at(head);
    if (!first || first->dst.mode != M68K_EA_POSTINC) return false;
    bool clear = first->op == M68K_OP_CLR;
    if (first->op != M68K_OP_MOVE && !clear) return false;
    bool copy = !clear && first->src.mode == M68K_EA_POSTINC;
    bool fill = clear || first->src.mode == M68K_EA_DREG || first->src.mode == M68K_EA_IMM;
    if (!copy && !fill) return false;
    // A7 steps by two for bytes, and a register both read and stepped would need more care.
    if (first->dst.reg == 7 || (copy && (first->src.reg == 7 || first->src.reg == first->dst.reg))) return false;
    unsigned k = 0;
    uint32_t a = head;
    while (const M68kInstr* in = at(a)) {
        // A pass is priced as k times one move's cycles, so a move with a cycle delta of its own
        // ends the run. If that is the head itself, k stays 0 and the DBcc test below rejects the
        // loop.
        if (!same_instruction(*in, *first) || code.cycle_deltas.count(a)) break;
        ++k;
        a += in->length;
    }
    const M68kInstr* dbf = at(a);
    // Condition 1 is "false", so this DBcc can end only by its counter, which makes the number of
    // passes known in advance.
    if (!dbf || dbf->op != M68K_OP_DBCC || dbf->cond != 1 || dbf->target != head || code.cycle_deltas.count(a))
        return false;
    // A fill from the counter itself would store a different value each pass.
    if (fill && !clear && first->src.mode == M68K_EA_DREG && first->src.reg == dbf->src.reg) return false;
    out = CopyLoop{first, dbf, k, fill};
    return true;
}

// The cycles and instructions of n passes of a loop.
void charge_passes(EmitContext& e, const std::string& n, int pass_cycles, unsigned instructions) {
    e.line("cyc += static_cast<int64_t>(" + n + ") * " + std::to_string(pass_cycles) + ";");
    e.line("icount += static_cast<uint64_t>(" + n + ") * " + std::to_string(instructions) + "u;");
}

// Leaves with the PC at the loop's head, as the budget test at its back edge does.
void exit_at_head(EmitContext& e, uint32_t head) {
    // The plain exit expects the PC to be stored already, so this must come before the goto.
    e.line("cpu.m68k_regs[REG_PC] = 0x" + hex6(head).substr(1) + "u;");
    e.line("goto " + e.exit_label() + ";");
}

// A loop that waits: TST.s <memory> at its head and a conditional branch on N or Z back to it.
struct WaitLoop {
    const M68kInstr* test = nullptr;
    const M68kInstr* branch = nullptr;
};

bool match_wait_loop(const RoutineCode& code, uint32_t head, WaitLoop& out) {
    auto at = [&](uint32_t a) -> const M68kInstr* {
        auto it = code.instructions.find(a);
        return it == code.instructions.end() ? nullptr : &it->second;
    };
    const M68kInstr* test = at(head);
    if (!test || test->op != M68K_OP_TST || code.cycle_deltas.count(head)) return false;
    if (test->size != M68K_SIZE_BYTE && test->size != M68K_SIZE_WORD) return false;
    uint8_t mode = test->dst.mode;
    // These modes leave the address register unchanged, so each pass tests the same location. A
    // postincrement or predecrement would move it.
    if (mode != M68K_EA_IND && mode != M68K_EA_DISP && mode != M68K_EA_ABS_W && mode != M68K_EA_ABS_L) return false;
    uint32_t next = head + test->length;
    const M68kInstr* branch = at(next);
    if (!branch || branch->op != M68K_OP_BCC || branch->target != head || code.cycle_deltas.count(next)) return false;
    // NE, EQ, PL, MI: conditions on the tested value alone.
    if (branch->cond != 6 && branch->cond != 7 && branch->cond != 10 && branch->cond != 11) return false;
    out = WaitLoop{test, branch};
    return true;
}

}  // namespace

bool emit_wait_loop(EmitContext& e, uint32_t head) {
    WaitLoop loop;
    if (!match_wait_loop(e.code(), head, loop)) return false;
    const M68kInstr& test = *loop.test;
    const M68kOperand& o = test.dst;
    bool word = test.size == M68K_SIZE_WORD;
    int pass_cycles = test.cycles + loop.branch->cycles;  // the test and the branch taken
    std::string address = e.temp(), page = e.temp(), value = e.temp(), n = e.temp();
    std::string where = o.mode == M68K_EA_IND    ? e.reg(o.reg + 8u)
                        : o.mode == M68K_EA_DISP ? e.reg(o.reg + 8u) + " + " + u32_literal(static_cast<uint32_t>(o.disp))
                                                 : u32_literal(o.value);
    // N is the top bit of the operand, so for a word 0x7FFF satisfies PL and 0x8000 satisfies MI.
    std::string condition = loop.branch->cond == 6    ? value + " != 0u"
                            : loop.branch->cond == 7  ? value + " == 0u"
                            : loop.branch->cond == 10 ? value + (word ? " < 0x8000u" : " < 0x80u")
                                                      : value + (word ? " >= 0x8000u" : " >= 0x80u");

    e.line("{  // a wait: while the operand in plain memory keeps its value, every pass up to the budget at once");
    e.indent(+1);
    e.line("uint32_t " + address + " = " + where + ";");
    // Address bits 16 to 23 choose the page and the low 16 bits the offset: 0xFF8004 is page 0xFF,
    // offset 0x8004. A null page skips the shortcut.
    e.line("if (const uint8_t* " + page + " = read_pages[(" + address + " >> 16) & 0xFFu]) {");
    e.indent(+1);
    if (word)
        e.line("uint32_t " + value + " = static_cast<uint32_t>(" + page + "[" + address + " & 0xFFFEu]) << 8 | " + page +
               "[(" + address + " & 0xFFFEu) + 1u];");
    else
        e.line("uint32_t " + value + " = " + page + "[" + address + " & 0xFFFFu];");
    // If the branch would not be taken, the wait is over: nothing is charged here and the ordinary
    // TST and branch run.
    e.line("if (" + condition + ") {");
    e.indent(+1);
    // The limit 0xFFFFFFFF leaves the budget as the only practical bound, because a wait has no
    // counter.
    e.line("uint32_t " + n + " = tr_passes_within_budget(cyc, " + std::to_string(pass_cycles) + ", 0xFFFFFFFFu);");
    e.line("tr_logic<" + std::string(word ? "16" : "8") + ">(f, " + value + ");");
    charge_passes(e, n, pass_cycles, 2);
    exit_at_head(e, head);
    e.indent(-1);
    e.line("}");
    e.indent(-1);
    e.line("}");
    e.indent(-1);
    e.line("}");
    return true;
}

bool emit_copy_loop(EmitContext& e, uint32_t head) {
    CopyLoop loop;
    if (!match_copy_loop(e.code(), head, loop)) return false;
    const M68kInstr& move = *loop.move;
    unsigned size = move.size;
    unsigned step = loop.k * size;
    // cycles_alt is the DBcc time when it branches back. The pass in which the counter expires has
    // a different time and is never part of the bulk.
    int pass_cycles = static_cast<int>(loop.k) * move.cycles + loop.dbf->cycles_alt;
    std::string to = e.reg_write(move.dst.reg + 8u);
    std::string from = loop.fill ? std::string() : e.reg_write(move.src.reg + 8u);
    std::string counter = e.reg_write(loop.dbf->src.reg);
    std::string left = e.temp(), n = e.temp(), last = e.temp(), src = e.temp(), dst = e.temp();
    std::string bits = std::to_string(size * 8);

    e.line("{  // " + std::to_string(loop.k) + " x " + std::string(loop.fill ? "fill" : "copy") +
           " and DBF: the passes that lie in plain memory and within the budget at once");
    e.indent(+1);
    // DBF with a counter of 3 runs four passes, three of which branch back. At most those three
    // are done here; the last one runs through the ordinary instructions and takes the counter to
    // 0xFFFF.
    e.line("uint32_t " + left + " = " + counter + " & 0xFFFFu;  // passes that branch back");
    if (loop.fill) {
        e.line("uint8_t* " + dst + " = nullptr;");
        e.line("uint32_t " + n + " = tr_fill_span(" + to + ", " + std::to_string(step) + "u, " +
               std::to_string(size) + "u, " + left + ", " + dst + ");");
    } else {
        e.line("const uint8_t* " + src + " = nullptr;");
        e.line("uint8_t* " + dst + " = nullptr;");
        e.line("uint32_t " + n + " = tr_copy_span(" + from + ", " + to + ", " + std::to_string(step) + "u, " +
               std::to_string(size) + "u, " + left + ", " + src + ", " + dst + ");");
    }
    // The span's result is the upper limit here, so n ends as the smaller of what memory and
    // budget allow. Zero skips the bulk path and leaves registers and flags untouched.
    e.line(n + " = tr_passes_within_budget(cyc, " + std::to_string(pass_cycles) + ", " + n + ");");
    e.line("if (" + n + ") {");
    e.indent(+1);
    if (loop.fill) {
        std::string value = move.op == M68K_OP_CLR           ? std::string("0u")
                            : move.src.mode == M68K_EA_IMM ? u32_literal(move.src.value)
                                                           : e.reg(move.src.reg);
        e.line("uint32_t " + last + " = tr_fill_elements<" + std::to_string(size) + ">(" + dst + ", " + n + " * " +
               std::to_string(loop.k) + "u, " + value + ");");
    } else {
        e.line("uint32_t " + last + " = tr_copy_elements<" + std::to_string(size) + ">(" + src + ", " + dst +
               ", " + n + " * " + std::to_string(loop.k) + "u);");
        e.line(from + " += " + n + " * " + std::to_string(step) + "u;");
    }
    e.line(to + " += " + n + " * " + std::to_string(step) + "u;");
    // Only the low word counts down; the upper half of the register is kept, as DBcc does.
    e.line(counter + " = tr_merge<16>(" + counter + ", " + left + " - " + n + ");");
    // DBF does not change the flags, so after the bulk they are those of the last element moved.
    e.line("tr_logic<" + bits + ">(f, " + last + ");");
    charge_passes(e, n, pass_cycles, loop.k + 1);
    // This stands in for the budget test of the backward branch. With budget left, control runs on
    // into the ordinary moves for the remaining passes.
    e.line("if (cyc >= cpu.cycle_budget) {");
    e.indent(+1);
    exit_at_head(e, head);
    e.indent(-1);
    e.line("}");
    e.indent(-1);
    e.line("}");
    e.indent(-1);
    e.line("}");
    return true;
}

}  // namespace tools
