// Moves between registers and memory, address computations and stack frames.
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"

namespace tools {

namespace {

// The flags come from the source value before the store is written. Because `value` can stand in
// up to three emitted statements, it has to be text that can be repeated.
void move(EmitContext& emit, const M68kInstr& in) {
    std::string value = read_operand(emit, in.src, in.size);
    emit.line("tr_logic<" + bits_text(in.size) + ">(f, " + value + ");");
    if (in.size == M68K_SIZE_LONG && in.dst.mode == M68K_EA_PREDEC) {
        // A long moved to -(An) goes as two words, the low one (at address + 2) first.
        std::string address = operand_address(emit, in.dst, in.size);
        // The two writes below name cyc and icount directly, so the pending batch has to be in
        // those counters before the first access.
        emit.flush();
        // For 0x12345678 and an address of 0x1000, 0x5678 goes to 0x1002 and then 0x1234 to
        // 0x1000.
        emit.line("tr_write16(cyc, icount, " + address + " + 2u, " + value + " & 0xFFFFu);");
        emit.line("tr_write16(cyc, icount, " + address + ", " + value + " >> 16);");
        return;
    }
    write_operand(emit, in.dst, in.size, value);
}

// Address registers are numbered from 8, so EXG D1,A3 swaps registers 1 and 11. The old value of
// the first is held in a temporary, and the flags stay as they are.
void exchange(EmitContext& emit, const M68kInstr& in) {  // EXG
    unsigned first = in.src.reg + (in.src.mode == M68K_EA_AREG ? 8u : 0u);
    unsigned second = in.dst.reg + (in.dst.mode == M68K_EA_AREG ? 8u : 0u);
    std::string held = emit.temp();
    std::string one = emit.reg_write(first), other = emit.reg_write(second);
    emit.line("uint32_t " + held + " = " + one + "; " + one + " = " + other + "; " + other + " = " + held + ";");
}

void push_address(EmitContext& emit, const M68kInstr& in) {  // PEA
    std::string address = operand_address(emit, in.src, M68K_SIZE_LONG);
    std::string sp = emit.reg_write(15);
    // A7 drops before the write, so the long lands at the new top of the stack.
    emit.line(sp + " -= 4;");
    write_at(emit, sp, M68K_SIZE_LONG, address);
}

// Pushes An, points An at the pushed copy and then moves A7 by the displacement. For LINK A6,#-8
// with A7 at 0x2000, the old A6 goes to 0x1FFC, A6 becomes 0x1FFC and A7 ends at 0x1FF4.
void link(EmitContext& emit, const M68kInstr& in) {
    unsigned an = in.src.reg + 8u;
    std::string sp = emit.reg_write(15);
    // LINK A7 stores the already decremented A7.
    std::string stored = sp;
    if (an != 15) {
        stored = emit.temp();
        emit.line("uint32_t " + stored + " = " + emit.reg(an) + ";");
    }
    emit.line(sp + " -= 4;");
    write_at(emit, sp, M68K_SIZE_LONG, stored);
    if (an != 15) emit.line(emit.reg_write(an) + " = " + sp + ";");
    // The 16-bit displacement is sign-extended and added with unsigned wraparound: 0xFFF8 becomes
    // 0xFFFFFFF8, which lowers A7 by 8.
    uint32_t displacement = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(in.dst.value)));
    emit.line(sp + " += " + u32_literal(displacement) + ";");
}

// An is assigned last. For UNLK A7 both names mean the same register, and the value read from the
// stack must win over the step by 4.
void unlink(EmitContext& emit, const M68kInstr& in) {
    unsigned an = in.dst.reg + 8u;
    std::string sp = emit.reg_write(15);
    emit.line(sp + " = " + emit.reg(an) + ";");
    std::string restored = read_at(emit, sp, M68K_SIZE_LONG);
    emit.line(sp + " += 4;");
    emit.line(emit.reg_write(an) + " = " + restored + ";");
}

// MOVEP: the bytes of a data register to or from every other byte of memory, high byte first.
void move_peripheral(EmitContext& emit, const M68kInstr& in) {
    bool to_memory = in.src.mode == M68K_EA_DREG;
    const M68kOperand& memory = to_memory ? in.dst : in.src;
    std::string address = emit.temp();
    emit.line("uint32_t " + address + " = " + emit.reg(memory.reg + 8u) + " + " +
              u32_literal(static_cast<uint32_t>(memory.disp)) + ";");
    // The size is used as a byte count, so a word moves two bytes and a long four.
    int bytes = in.size;
    if (to_memory) {
        std::string dn = emit.reg(in.src.reg);
        // For a long at 0x1000 the bytes go to 0x1000, 0x1002, 0x1004 and 0x1006, with shifts of
        // 24, 16, 8 and 0.
        for (int i = 0; i < bytes; ++i) {
            emit.flush();
            emit.line("tr_write8(cyc, icount, " + address + " + " + std::to_string(2 * i) + "u, " + dn + " >> " +
                      std::to_string(8 * (bytes - 1 - i)) + ");");
        }
        return;
    }
    std::string value = emit.temp();
    emit.line("uint32_t " + value + " = 0;");
    // Each byte read pushes the earlier ones up by eight bits: 0x12 and then 0x34 give 0x1234. The
    // register is written only once all bytes are in.
    for (int i = 0; i < bytes; ++i) {
        emit.flush();
        emit.line(value + " = " + value + " << 8 | tr_read8(cyc, icount, " + address + " + " + std::to_string(2 * i) +
                  "u);");
    }
    write_operand(emit, in.dst, in.size, value);
}

}  // namespace

bool emit_data_movement(EmitContext& emit, const M68kInstr& in) {
    switch (in.op) {
    case M68K_OP_MOVE: move(emit, in); return true;
    // An address register is always written whole, so a word of 0x8000 loads 0xFFFF8000. Unlike
    // MOVE, this leaves the flags alone.
    case M68K_OP_MOVEA: {
        std::string value = read_operand(emit, in.src, in.size);
        if (in.size == M68K_SIZE_WORD) value = "tr_sext<16>(" + value + ")";
        emit.line(emit.reg_write(in.dst.reg + 8u) + " = " + value + ";");
        return true;
    }
    // The immediate is stored as a full 32-bit value, so it must already be sign-extended in the
    // decoded instruction.
    case M68K_OP_MOVEQ:
        emit.line(emit.reg_write(in.dst.reg) + " = " + u32_literal(in.src.value) + ";");
        emit.line("tr_logic<32>(f, " + emit.reg(in.dst.reg) + ");");
        return true;
    case M68K_OP_MOVEM: emit_move_multiple(emit, in); return true;
    case M68K_OP_MOVEP: move_peripheral(emit, in); return true;
    case M68K_OP_EXG: exchange(emit, in); return true;
    case M68K_OP_SWAP: {
        std::string dn = emit.reg_write(in.dst.reg);
        // In the emitted C++ the shifts bind tighter than the OR: 0x12345678 becomes 0x56781234.
        // The flags then describe all 32 bits.
        emit.line(dn + " = " + dn + " >> 16 | " + dn + " << 16;");
        emit.line("tr_logic<32>(f, " + dn + ");");
        return true;
    }
    case M68K_OP_LEA:
        emit.line(emit.reg_write(in.dst.reg + 8u) + " = " + operand_address(emit, in.src, M68K_SIZE_LONG) + ";");
        return true;
    case M68K_OP_PEA: push_address(emit, in); return true;
    case M68K_OP_LINK: link(emit, in); return true;
    case M68K_OP_UNLK: unlink(emit, in); return true;
    default: return false;
    }
}

}  // namespace tools
