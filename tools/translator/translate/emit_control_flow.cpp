// Branches, calls, returns, jumps and traps: the paths a condition chooses, each with its own
// time, and the exits from the routine.
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"
#include "routine_code.h"

namespace tools {

namespace {

// ILLEGAL, the line A and F words and TRAP #n: their vector, entered at once.
void trap(EmitContext& emit, const M68kInstr& in) {
    int vector = in.op == M68K_OP_ILLEGAL  ? 4
                 : in.op == M68K_OP_LINE_A ? 10
                 : in.op == M68K_OP_LINE_F ? 11
                                           : 32 + static_cast<int>(in.src.value);
    emit.charge(in.cycles_trap - M68K_EXCEPTION_CYCLES + cycle_delta(emit, in));
    emit.exit_exception(vector, in.op == M68K_OP_TRAP ? next_pc(in) : in.pc);
}

void trap_on_overflow(EmitContext& emit, const M68kInstr& in) {  // TRAPV
    EmitContext::Batch batch = emit.save_batch();
    emit.line("if (f.v) {");
    emit.indent(+1);
    emit.exit_exception(7, next_pc(in));
    emit.indent(-1);
    emit.line("}");
    emit.restore_batch(batch);
}

void check_bounds(EmitContext& emit, const M68kInstr& in) {  // CHK
    std::string bound_operand = read_operand(emit, in.src, M68K_SIZE_WORD);
    std::string bound = emit.temp(), value = emit.temp();
    emit.line("int32_t " + bound + " = static_cast<int16_t>(" + bound_operand + ");");
    emit.line("int32_t " + value + " = static_cast<int16_t>(" + emit.reg(in.dst.reg) + ");");
    emit.line("f.z = " + value + " == 0; f.v = 0; f.c = 0; f.n = 0;");
    EmitContext::Batch batch = emit.save_batch();
    emit.line("if (" + value + " < 0 || " + value + " > " + bound + ") {");
    emit.indent(+1);
    emit.line("f.n = " + value + " < 0;");
    emit.exit_exception(6, next_pc(in));
    emit.indent(-1);
    emit.line("}");
    emit.restore_batch(batch);
}

void branch(EmitContext& emit, const M68kInstr& in) {  // Bcc
    int delta = cycle_delta(emit, in);
    EmitContext::Batch batch = emit.save_batch();
    emit.line("if (" + condition_text(in.cond) + ") {");
    emit.indent(+1);
    emit.charge(in.cycles + delta);
    emit.jump_to(in.pc, in.target);
    emit.indent(-1);
    emit.line("}");
    // Not taken: the batch as before the branch, plus the not-taken time.
    emit.restore_batch(batch);
    emit.charge(in.cycles_alt + delta);
}

// DBcc: the condition holds, the counter expires, or the loop goes on, each at its own time.
void decrement_and_branch(EmitContext& emit, const M68kInstr& in) {
    int delta = cycle_delta(emit, in);
    std::string dn = emit.reg_write(in.src.reg);
    std::string counter = emit.temp();
    EmitContext::Batch batch = emit.save_batch();
    emit.line("if (!" + condition_text(in.cond) + ") {");
    emit.indent(+1);
    emit.line("uint32_t " + counter + " = (" + dn + " - 1u) & 0xFFFFu;");
    emit.line(dn + " = tr_merge<16>(" + dn + ", " + counter + ");");
    emit.line("if (" + counter + " != 0xFFFFu) {");
    emit.indent(+1);
    emit.charge(in.cycles_alt + delta);
    emit.jump_to(in.pc, in.target);
    emit.indent(-1);
    emit.line("}");
    emit.restore_batch(batch);
    emit.line(emit.flush_text(in.cycles_alt2 + delta, 1));  // the counter expired
    emit.indent(-1);
    emit.line("} else {");
    emit.line("    " + emit.flush_text(in.cycles + delta, 1));  // the condition holds
    emit.line("}");
    emit.drop_batch();
}

// Scc: a byte of all ones or zeros; on a data register the two cases take different times.
void set_on_condition(EmitContext& emit, const M68kInstr& in) {
    std::string condition = condition_text(in.cond);
    if (in.dst.mode == M68K_EA_DREG) {
        std::string holds = emit.temp();
        emit.line("bool " + holds + " = " + condition + ";");
        write_operand(emit, in.dst, M68K_SIZE_BYTE, holds + " ? 0xFFu : 0u");
        emit.line(emit.flush_text(cycle_delta(emit, in), 1,
                                  "(" + holds + " ? " + std::to_string(in.cycles) + " : " +
                                      std::to_string(in.cycles_alt) + ")"));
        emit.drop_batch();
        return;
    }
    write_operand(emit, in.dst, M68K_SIZE_BYTE, "(" + condition + ") ? 0xFFu : 0u");
}

void call(EmitContext& emit, const M68kInstr& in) {  // BSR, JSR
    std::string target =
        in.op == M68K_OP_BSR ? u32_literal(in.target) : operand_address(emit, in.src, M68K_SIZE_LONG);
    std::string sp = emit.reg_write(15);
    std::string held_target = emit.temp();
    emit.line("uint32_t " + held_target + " = " + target + ";");
    emit.line(sp + " -= 4;");
    write_at(emit, sp, M68K_SIZE_LONG, u32_literal(next_pc(in)));
    emit.exit_to_expr(held_target);
}

void jump(EmitContext& emit, const M68kInstr& in) {  // JMP
    uint32_t fixed_address;
    if (fixed_target(in, fixed_address)) {
        emit.jump_to(in.pc, fixed_address);
        return;
    }
    std::string target = emit.temp();
    emit.line("uint32_t " + target + " = " + operand_address(emit, in.src, M68K_SIZE_LONG) + ";");
    emit.exit_to_expr(target);
}

// RTS, RTR, RTE: what the stack holds above the return address (RTR a CCR, RTE an SR), then the
// return address, left through.
void return_from(EmitContext& emit, const M68kInstr& in) {
    std::string sp = emit.reg_write(15);
    std::string status;
    if (in.op != M68K_OP_RTS) {
        status = read_at(emit, sp, M68K_SIZE_WORD);
        emit.line(sp + " += 2;");
    }
    std::string return_address = read_at(emit, sp, M68K_SIZE_LONG);
    emit.line(sp + " += 4;");
    if (in.op == M68K_OP_RTE) {
        emit.exit_set_sr_expr(status, return_address);
        return;
    }
    if (in.op == M68K_OP_RTR) emit.line("tr_set_ccr(f, " + status + ");");
    emit.exit_to_expr(return_address);
}

}  // namespace

bool emit_control_flow(EmitContext& emit, const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_ILLEGAL:
    case M68K_OP_LINE_A:
    case M68K_OP_LINE_F:
    case M68K_OP_TRAP: trap(emit, in); return true;
    case M68K_OP_TRAPV: trap_on_overflow(emit, in); return true;
    case M68K_OP_CHK: check_bounds(emit, in); return true;
    case M68K_OP_BCC: branch(emit, in); return true;
    case M68K_OP_BRA: emit.jump_to(in.pc, in.target); return true;
    case M68K_OP_DBCC: decrement_and_branch(emit, in); return true;
    case M68K_OP_SCC: set_on_condition(emit, in); return true;
    case M68K_OP_BSR:
    case M68K_OP_JSR: call(emit, in); return true;
    case M68K_OP_JMP: jump(emit, in); return true;
    case M68K_OP_RTS:
    case M68K_OP_RTR:
    case M68K_OP_RTE: return_from(emit, in); return true;
    default: return false;
    }
}

}  // namespace tools
