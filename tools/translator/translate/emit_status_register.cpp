// Reads and writes of SR, CCR and USP. A write of SR leaves the routine through set_sr.
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"

namespace tools {

// Returns false, with nothing emitted, for an operation outside this group.
bool emit_status_register(EmitContext& emit, const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_MOVE_USP:
        // MOVE USP is privileged, so A7 is then the supervisor stack pointer and the user one is
        // the inactive register.
        if (in.dst.mode == M68K_EA_USP) emit.line("cpu.m68k_regs[REG_OTHER_SP] = " + emit.reg(in.src.reg + 8u) + ";");
        else emit.line(emit.reg_write(in.dst.reg + 8u) + " = cpu.m68k_regs[REG_OTHER_SP];");
        return true;
    case M68K_OP_MOVE_FROM_SR: write_operand(emit, in.dst, M68K_SIZE_WORD, "tr_sr(f)"); return true;
    case M68K_OP_MOVE_TO_CCR: {
        // The source is a word although CCR is a byte, so (A0)+ steps by 2.
        std::string value = read_operand(emit, in.src, M68K_SIZE_WORD);
        emit.line("tr_set_ccr(f, " + value + ");");
        return true;
    }
    case M68K_OP_ORI_CCR:
        emit.line("tr_set_ccr(f, tr_ccr(f) | " + u32_literal(in.src.value & 0xFF) + ");");
        return true;
    case M68K_OP_ANDI_CCR:
        // With 0xFE the AND clears only C, which is bit 0.
        emit.line("tr_set_ccr(f, tr_ccr(f) & " + u32_literal(in.src.value & 0xFF) + ");");
        return true;
    case M68K_OP_EORI_CCR:
        emit.line("tr_set_ccr(f, tr_ccr(f) ^ " + u32_literal(in.src.value & 0xFF) + ");");
        return true;
    case M68K_OP_MOVE_TO_SR: {
        std::string value = read_operand(emit, in.src, M68K_SIZE_WORD);
        // The write ends the routine, so the address of the following instruction goes along with
        // the value.
        emit.exit_set_sr(value, next_pc(in));
        return true;
    }
    case M68K_OP_ORI_SR:
        emit.exit_set_sr("tr_sr(f) | " + u32_literal(in.src.value & 0xFFFF), next_pc(in));
        return true;
    case M68K_OP_ANDI_SR:
        // All 16 bits count here: 0x2700 & 0xF8FF gives 0x2000, which lowers the interrupt mask
        // from 7 to 0.
        emit.exit_set_sr("tr_sr(f) & " + u32_literal(in.src.value & 0xFFFF), next_pc(in));
        return true;
    case M68K_OP_EORI_SR:
        emit.exit_set_sr("tr_sr(f) ^ " + u32_literal(in.src.value & 0xFFFF), next_pc(in));
        return true;
    default: return false;
    }
}

}  // namespace tools
