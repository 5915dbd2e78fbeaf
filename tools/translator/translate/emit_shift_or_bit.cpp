// Shifts and rotations of a register or a memory word, and the single-bit tests and changes.
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"

namespace tools {

namespace {

// op: the runtime's name of the shift ("asl", "roxr", ...).
void shift(EmitContext& emit, const M68kInstr& in, const std::string& op) {
    if (in.dst.mode != M68K_EA_DREG) {  // memory: a word shifted by one bit
        ModifiedOperand word = read_modified_operand(emit, in.dst, M68K_SIZE_WORD);
        std::string result = emit.temp();
        emit.line("uint32_t " + result + " = tr_" + op + "<16>(f, " + word.value + ", 1);");
        write_operand(emit, in.dst, M68K_SIZE_WORD, result, word.address);
        return;
    }
    std::string bits = bits_text(in.size);
    std::string value = read_operand(emit, in.dst, in.size);
    std::string count;
    if (in.src.mode == M68K_EA_QUICK) {
        count = std::to_string(in.src.value);
    } else {
        count = emit.temp();
        emit.line("uint32_t " + count + " = " + emit.reg(in.src.reg) + " & 63u;");
    }
    std::string result = emit.temp();
    emit.line("uint32_t " + result + " = tr_" + op + "<" + bits + ">(f, " + value + ", " + count + ");");
    write_operand(emit, in.dst, in.size, result);
    if (in.src.mode != M68K_EA_QUICK) {
        // 2 cycles per bit of a register count: the batch is added now, with them.
        emit.line(emit.flush_text(in.cycles + cycle_delta(emit, in), 1, std::to_string(in.per_count) + " * " + count));
        emit.drop_batch();
    }
}

// BTST, BCHG, BCLR, BSET: a bit of a data register (0-31) or of a memory byte (0-7).
void bit_operation(EmitContext& emit, const M68kInstr& in) {
    bool to_reg = in.dst.mode == M68K_EA_DREG;
    uint8_t size = to_reg ? M68K_SIZE_LONG : M68K_SIZE_BYTE;
    std::string number = in.src.mode == M68K_EA_DREG ? emit.reg(in.src.reg) : u32_literal(in.src.value);
    std::string bit = emit.temp();
    emit.line("uint32_t " + bit + " = 1u << (" + number + " & " + (to_reg ? "31u" : "7u") + ");");
    if (in.op == M68K_OP_BTST) {
        std::string value =
            read_operand(emit, in.dst, in.dst.mode == M68K_EA_IMM ? static_cast<uint8_t>(M68K_SIZE_BYTE) : size);
        emit.line("f.z = (" + value + " & " + bit + ") == 0;");
        return;
    }
    ModifiedOperand dst = read_modified_operand(emit, in.dst, size);
    emit.line("f.z = (" + dst.value + " & " + bit + ") == 0;");
    std::string result = emit.temp();
    if (in.op == M68K_OP_BCHG) emit.line("uint32_t " + result + " = " + dst.value + " ^ " + bit + ";");
    else if (in.op == M68K_OP_BCLR) emit.line("uint32_t " + result + " = " + dst.value + " & ~" + bit + ";");
    else emit.line("uint32_t " + result + " = " + dst.value + " | " + bit + ";");
    write_operand(emit, in.dst, size, result, dst.address);
}

}  // namespace

bool emit_shift_or_bit(EmitContext& emit, const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_ASL: shift(emit, in, "asl"); return true;
    case M68K_OP_ASR: shift(emit, in, "asr"); return true;
    case M68K_OP_LSL: shift(emit, in, "lsl"); return true;
    case M68K_OP_LSR: shift(emit, in, "lsr"); return true;
    case M68K_OP_ROL: shift(emit, in, "rol"); return true;
    case M68K_OP_ROR: shift(emit, in, "ror"); return true;
    case M68K_OP_ROXL: shift(emit, in, "roxl"); return true;
    case M68K_OP_ROXR: shift(emit, in, "roxr"); return true;
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET: bit_operation(emit, in); return true;
    default: return false;
    }
}

}  // namespace tools
