// Arithmetic and logic on data registers, address registers and memory, with their flags.
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"

namespace tools {

namespace {

// ADD, SUB, AND, OR, EOR, CMP with their immediate and quick forms on data registers and memory.
void two_operand(EmitContext& emit, const M68kInstr& in, const std::string& op) {
    std::string bits = bits_text(in.size);
    // The source is read before the destination, and the order counts when both operands step the
    // same address register, as CMPM (A0)+,(A0)+ does: each read has to see the register as the
    // previous one left it.
    std::string src = read_operand(emit, in.src, in.size);
    bool compare = op == "cmp";
    // A compare writes nothing back, so a memory destination is read plainly and its address stays
    // empty. The other operations keep the address in dst.address for the write at the end.
    ModifiedOperand dst = compare && is_memory(in.dst.mode)
                              ? ModifiedOperand{std::string(), read_operand(emit, in.dst, in.size)}
                              : read_modified_operand(emit, in.dst, in.size);
    std::string result = emit.temp();
    if (op == "add" || op == "sub") {
        // The source goes in first, the destination second; for SUB the difference is destination
        // minus source, so swapping them would break it.
        emit.line("uint32_t " + result + " = tr_" + op + "<" + bits + ">(f, " + src + ", " + dst.value + ");");
    } else if (compare) {
        emit.line("tr_cmp<" + bits + ">(f, " + src + ", " + dst.value + ");");
        return;
    } else {
        // Any name other than "and" and "or" ends up as an exclusive or, so a new operation needs
        // its own case here.
        const char* symbol = op == "and" ? " & " : op == "or" ? " | " : " ^ ";
        emit.line("uint32_t " + result + " = (" + src + symbol + dst.value + ") & " + u32_literal(mask_of(in.size)) +
                  ";");
        emit.line("tr_logic<" + bits + ">(f, " + result + ");");
    }
    // Passing dst.address back lets the write reuse the address of the read, so a predecrement or
    // postincrement is not applied a second time.
    write_operand(emit, in.dst, in.size, result, dst.address);
}

// ADDQ/SUBQ to an address register and ADDA/SUBA/CMPA: 32-bit, the source sign-extended.
// op: '+', '-' or 'c' (compare).
void address_arithmetic(EmitContext& emit, const M68kInstr& in, char op) {
    // A quick operand is read as a long whatever size the instruction names, because the whole
    // address register takes part.
    std::string src =
        read_operand(emit, in.src, in.src.mode == M68K_EA_QUICK ? static_cast<uint8_t>(M68K_SIZE_LONG) : in.size);
    // A word source of 0xFFFF becomes 0xFFFFFFFF, so ADDA.W of it lowers the register by 1 instead
    // of raising it by 65535.
    if (in.size == M68K_SIZE_WORD && in.src.mode != M68K_EA_QUICK) src = "tr_sext<16>(" + src + ")";
    // Address registers follow the eight data registers in the numbering, so A0 is 8 and A7 is 15.
    unsigned an = in.dst.reg + 8u;
    if (op == 'c') {
        // The register is taken with reg() and not reg_write(), since a compare must not mark it
        // as changed and have exits store it.
        emit.line("tr_cmp<32>(f, " + src + ", " + emit.reg(an) + ");");
        return;
    }
    std::string written = emit.reg_write(an);
    // No flag operation is written here: on the 68000 these additions and subtractions leave the
    // condition codes alone, unlike the data register forms.
    emit.line(written + " " + op + "= " + src + ";");
}

// X is an input as well as a result, and Z is only ever cleared, so a multi-word sum can be tested
// at its end. That fits flag_effects(), whose default counts all five flags as read and written.
void with_extend(EmitContext& emit, const M68kInstr& in, const std::string& op) {  // ADDX, SUBX
    std::string bits = bits_text(in.size);
    if (in.src.mode == M68K_EA_DREG) {
        std::string src = read_operand(emit, in.src, in.size);
        std::string dst = read_operand(emit, in.dst, in.size);
        std::string result = emit.temp();
        emit.line("uint32_t " + result + " = tr_" + op + "<" + bits + ">(f, " + src + ", " + dst + ");");
        write_operand(emit, in.dst, in.size, result);
        return;
    }
    // The memory form steps both address registers down, source first, and then writes to the
    // address the destination was read from.
    std::string src = read_operand(emit, in.src, in.size);
    ModifiedOperand dst = read_modified_operand(emit, in.dst, in.size);
    std::string result = emit.temp();
    emit.line("uint32_t " + result + " = tr_" + op + "<" + bits + ">(f, " + src + ", " + dst.value + ");");
    write_operand(emit, in.dst, in.size, result, dst.address);
}

// Both operands are read and written as bytes regardless of in.size, two decimal digits at a time.
void decimal(EmitContext& emit, const M68kInstr& in, const std::string& op) {  // ABCD, SBCD
    std::string src = read_operand(emit, in.src, M68K_SIZE_BYTE);
    ModifiedOperand dst = read_modified_operand(emit, in.dst, M68K_SIZE_BYTE);
    std::string result = emit.temp();
    emit.line("uint32_t " + result + " = tr_" + op + "(f, " + src + ", " + dst.value + ");");
    write_operand(emit, in.dst, M68K_SIZE_BYTE, result, dst.address);
}

// NEG, NEGX, NOT, NBCD, TAS: read-modify-write of one operand.
void one_operand(EmitContext& emit, const M68kInstr& in, const std::string& op) {
    uint8_t size = in.size;
    std::string bits = bits_text(size);
    ModifiedOperand dst = read_modified_operand(emit, in.dst, size);
    std::string result = emit.temp();
    if (op == "not") {
        // The complement is taken on 32 bits, so the mask must cut it back: for a byte 0x0F gives
        // 0xFFFFFFF0, then 0xF0.
        emit.line("uint32_t " + result + " = ~" + dst.value + " & " + u32_literal(mask_of(size)) + ";");
        emit.line("tr_logic<" + bits + ">(f, " + result + ");");
    } else if (op == "nbcd") {
        emit.line("uint32_t " + result + " = tr_nbcd(f, " + dst.value + ");");
    } else if (op == "tas") {
        // The flags come from the value before bit 7 is set. A byte of 0x00 sets Z and is then
        // written back as 0x80.
        emit.line("tr_logic<8>(f, " + dst.value + ");");
        emit.line("uint32_t " + result + " = " + dst.value + " | 0x80u;");
    } else {
        emit.line("uint32_t " + result + " = tr_" + op + "<" + bits + ">(f, " + dst.value + ");");
    }
    write_operand(emit, in.dst, size, result, dst.address);
}

void sign_extend(EmitContext& emit, const M68kInstr& in) {  // EXT
    std::string dn = emit.reg_write(in.dst.reg);
    if (in.size == M68K_SIZE_WORD) {
        // The word form changes the low half alone: 0x12345680 becomes 0x1234FF80. The long form
        // below fills the whole register from bit 15.
        emit.line(dn + " = tr_merge<16>(" + dn + ", tr_sext<8>(" + dn + "));");
        emit.line("tr_logic<16>(f, " + dn + ");");
    } else {
        emit.line(dn + " = tr_sext<16>(" + dn + ");");
        emit.line("tr_logic<32>(f, " + dn + ");");
    }
}

void multiply(EmitContext& emit, const M68kInstr& in) {  // MULU, MULS
    std::string src = read_operand(emit, in.src, M68K_SIZE_WORD);
    std::string dn = emit.reg_write(in.dst.reg);
    // The source enters the product unmasked, so it must arrive with its upper half clear. The
    // largest product, 0xFFFF * 0xFFFF = 0xFFFE0001, still fits 32 bits.
    if (in.op == M68K_OP_MULU)
        emit.line(dn + " = " + src + " * (" + dn + " & 0xFFFFu);");
    else
        emit.line(dn + " = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(" + src +
                  ")) * static_cast<int32_t>(static_cast<int16_t>(" + dn + ")));");
    emit.line("tr_logic<32>(f, " + dn + ");");
}

// DIVU, DIVS: a zero divisor traps (vector 5); an overflow leaves the register as it is.
void divide(EmitContext& emit, const M68kInstr& in) {
    bool is_signed = in.op == M68K_OP_DIVS;
    std::string src = read_operand(emit, in.src, M68K_SIZE_WORD);
    std::string dn = emit.reg_write(in.dst.reg);
    // The trap's exit flushes the pending cycles and instructions inside the branch, which clears
    // them in the emitter. Restoring them afterwards keeps them due on the path where the divisor
    // is not zero; otherwise that path would never count them.
    EmitContext::Batch batch = emit.save_batch();
    emit.line("if (" + src + " == 0) {");
    emit.indent(+1);
    emit.line("f.c = 0;");
    emit.exit_exception(5, next_pc(in));
    emit.indent(-1);
    emit.line("}");
    emit.restore_batch(batch);
    std::string quotient = emit.temp(), remainder = emit.temp();
    emit.line("uint32_t " + quotient + " = 0, " + remainder + " = 0;");
    // This name and those of the signed case are fixed, unlike the temps, so the text of each
    // divide needs a scope of its own.
    emit.line("bool overflow = false;");
    if (is_signed) {
        emit.line("int32_t dividend = static_cast<int32_t>(" + dn + ");");
        emit.line("int32_t divisor = static_cast<int16_t>(" + src + ");");
        // This quotient does not fit int32_t, and the division would be undefined in C++, so it is
        // caught before dividing.
        emit.line("if (dividend == INT32_MIN && divisor == -1) {");
        emit.line("    overflow = true;");
        emit.line("} else {");
        // C++ truncates towards zero and gives the remainder the dividend's sign, as DIVS does: -7
        // / 2 yields -3 and -1, packed as 0xFFFFFFFD.
        emit.line("    int32_t sq = dividend / divisor;");
        emit.line("    overflow = sq < -32768 || sq > 32767;");
        emit.line("    " + quotient + " = static_cast<uint32_t>(sq);");
        emit.line("    " + remainder + " = static_cast<uint32_t>(dividend % divisor);");
        emit.line("}");
    } else {
        emit.line(quotient + " = " + dn + " / " + src + ";");
        emit.line(remainder + " = " + dn + " % " + src + ";");
        // 0x12345 / 0x10 gives 0x1234 remainder 5, stored as 0x00051234, while 0x10000 / 1 is one
        // too large for the low half.
        emit.line("overflow = " + quotient + " > 0xFFFFu;");
    }
    emit.line("if (overflow) {");
    emit.line("    f.n = 1; f.z = 0; f.v = 1; f.c = 0;");
    emit.line("} else {");
    // The register is written only after quotient and remainder are complete, so a divisor taken
    // from the same register is still intact when used.
    emit.line("    " + dn + " = (" + remainder + " & 0xFFFFu) << 16 | (" + quotient + " & 0xFFFFu);");
    emit.line("    tr_logic<16>(f, " + quotient + ");");
    emit.line("}");
}

}  // namespace

// Picks the emitter by operation. False means that nothing was written for the instruction, so a
// caller can turn to another group.
bool emit_arithmetic(EmitContext& emit, const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_ADD:
    case M68K_OP_ADDI: two_operand(emit, in, "add"); return true;
    case M68K_OP_SUB:
    case M68K_OP_SUBI: two_operand(emit, in, "sub"); return true;
    case M68K_OP_ADDQ:
    case M68K_OP_SUBQ:
        // An address register destination takes the full 32-bit path without flags; any other
        // destination behaves like ADD or SUB.
        if (in.dst.mode == M68K_EA_AREG) address_arithmetic(emit, in, in.op == M68K_OP_ADDQ ? '+' : '-');
        else two_operand(emit, in, in.op == M68K_OP_ADDQ ? "add" : "sub");
        return true;
    case M68K_OP_AND:
    case M68K_OP_ANDI: two_operand(emit, in, "and"); return true;
    case M68K_OP_OR:
    case M68K_OP_ORI: two_operand(emit, in, "or"); return true;
    case M68K_OP_EOR:
    case M68K_OP_EORI: two_operand(emit, in, "eor"); return true;
    case M68K_OP_CMP:
    case M68K_OP_CMPI:
    case M68K_OP_CMPM: two_operand(emit, in, "cmp"); return true;
    case M68K_OP_ADDA: address_arithmetic(emit, in, '+'); return true;
    case M68K_OP_SUBA: address_arithmetic(emit, in, '-'); return true;
    case M68K_OP_CMPA: address_arithmetic(emit, in, 'c'); return true;
    case M68K_OP_ADDX: with_extend(emit, in, "addx"); return true;
    case M68K_OP_SUBX: with_extend(emit, in, "subx"); return true;
    case M68K_OP_ABCD: decimal(emit, in, "abcd"); return true;
    case M68K_OP_SBCD: decimal(emit, in, "sbcd"); return true;
    case M68K_OP_NBCD: one_operand(emit, in, "nbcd"); return true;
    case M68K_OP_NEG: one_operand(emit, in, "neg"); return true;
    case M68K_OP_NEGX: one_operand(emit, in, "negx"); return true;
    case M68K_OP_NOT: one_operand(emit, in, "not"); return true;
    case M68K_OP_TAS: one_operand(emit, in, "tas"); return true;
    case M68K_OP_CLR:
        write_operand(emit, in.dst, in.size, "0u");
        // The result is known to be zero, so the flags are constants; X is left as it was.
        emit.line("f.n = 0; f.z = 1; f.v = 0; f.c = 0;");
        return true;
    case M68K_OP_TST: {
        // The tested operand sits in in.dst although it is only read.
        std::string value = read_operand(emit, in.dst, in.size);
        emit.line("tr_logic<" + bits_text(in.size) + ">(f, " + value + ");");
        return true;
    }
    case M68K_OP_EXT: sign_extend(emit, in); return true;
    case M68K_OP_MULU:
    case M68K_OP_MULS: multiply(emit, in); return true;
    case M68K_OP_DIVU:
    case M68K_OP_DIVS: divide(emit, in); return true;
    default: return false;
    }
}

}  // namespace tools
