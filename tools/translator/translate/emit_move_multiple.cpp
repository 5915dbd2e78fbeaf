// MOVEM: a block whose whole extent lies in one page of plain memory moves with one page lookup;
// any other block (across a page, odd, a device, or the recording bus of --verify) goes access by
// access in the 68000's order. Plain memory cannot tell the two apart.
#include "emit_instruction_groups.h"
#include "emit_operands.h"

namespace tools {

namespace {

// The moves of the one-lookup path, from or to the block's bytes at `block`.
void move_block(EmitContext& emit, uint32_t list, uint8_t size, bool to_memory, const std::string& block,
                bool registers_written) {
    const char* put = size == M68K_SIZE_LONG ? "tr_put32(" : "tr_put16(";
    const char* get = size == M68K_SIZE_LONG ? "tr_get32(" : "tr_get16(";
    int offset = 0;
    for (unsigned reg = 0; reg < 16; ++reg) {
        if (!(list & (1u << reg))) continue;
        std::string at = block + " + " + std::to_string(offset);
        if (to_memory) {
            emit.line(std::string(put) + at + ", " + emit.reg(reg) + ");");
        } else {
            std::string value = std::string(get) + at + ")";
            if (size == M68K_SIZE_WORD) value = "tr_sext<16>(" + value + ")";
            emit.line((registers_written ? emit.reg_write(reg) : emit.reg(reg)) + " = " + value + ";");
        }
        offset += size;
    }
}

// Opens `if (<lookup>) { <the block path> } else {` for the access-by-access path that the
// caller writes and closes.
void open_block_path(EmitContext& emit, const std::string& lookup, uint32_t list, uint8_t size, bool to_memory,
                     const std::string& block, bool registers_written, const std::string& advance) {
    emit.line("if (" + lookup + ") [[likely]] {");
    emit.indent(1);
    move_block(emit, list, size, to_memory, block, registers_written);
    emit.line(advance);
    emit.indent(-1);
    emit.line("} else {");
    emit.indent(1);
}

// Registers to -(An): from A7 down to D0 at falling addresses; An's own value is the one before
// the instruction; a long goes as two words, the low one first.
void move_to_predecrement(EmitContext& emit, const M68kInstr& in, uint32_t list, const std::string& address,
                          const std::string& block) {
    uint8_t size = in.size;
    std::string an = emit.reg_write(in.dst.reg + 8u);
    emit.line("uint32_t " + address + " = " + an + ";");
    emit.flush();
    std::string bytes = std::to_string(__builtin_popcount(list) * size) + "u";
    open_block_path(emit, "uint8_t* " + block + " = tr_write_block(" + address + " - " + bytes + ", " + bytes + ")",
                    list, size, true, block, false, address + " -= " + bytes + ";");
    for (int reg = 15; reg >= 0; --reg) {
        if (!(list & (1u << reg))) continue;
        std::string value = emit.reg(static_cast<unsigned>(reg));
        emit.line(address + " -= " + std::to_string(size) + ";");
        if (size == M68K_SIZE_LONG) {
            emit.line("tr_write16(cyc, icount, " + address + " + 2u, " + value + " & 0xFFFFu);");
            emit.line("tr_write16(cyc, icount, " + address + ", " + value + " >> 16);");
        } else {
            emit.line("tr_write16(cyc, icount, " + address + ", " + value + ");");
        }
    }
    emit.indent(-1);
    emit.line("}");
    emit.line(an + " = " + address + ";");
}

}  // namespace

void emit_move_multiple(EmitContext& emit, const M68kInstr& in) {
    bool to_memory = in.src.mode == M68K_EA_REGLIST;
    uint32_t list = to_memory ? in.src.value : in.dst.value;
    const M68kOperand& memory = to_memory ? in.dst : in.src;
    uint8_t size = in.size;
    std::string address = emit.temp();
    std::string block = emit.temp();
    if (to_memory && memory.mode == M68K_EA_PREDEC) {
        move_to_predecrement(emit, in, list, address, block);
        return;
    }
    std::string start =
        memory.mode == M68K_EA_POSTINC ? emit.reg(memory.reg + 8u) : operand_address(emit, memory, size);
    emit.line("uint32_t " + address + " = " + start + ";");
    emit.flush();
    std::string bytes = std::to_string(__builtin_popcount(list) * size) + "u";
    std::string lookup = to_memory ? "uint8_t* " + block + " = tr_write_block(" + address + ", " + bytes + ")"
                                   : "const uint8_t* " + block + " = tr_read_block(" + address + ", " + bytes + ")";
    open_block_path(emit, lookup, list, size, to_memory, block, true, address + " += " + bytes + ";");
    // Registers are loaded after all reads so that a base register in the list keeps working
    // as the base; the core loads them in list order, which is the same since the address is
    // held apart.
    for (int reg = 0; reg < 16; ++reg) {
        if (!(list & (1u << reg))) continue;
        if (to_memory) {
            emit.line(write_call(emit, size) + address + ", " + emit.reg(static_cast<unsigned>(reg)) + ");");
        } else {
            std::string value = read_call(emit, size) + address + ")";
            if (size == M68K_SIZE_WORD) value = "tr_sext<16>(" + value + ")";
            emit.line(emit.reg_write(static_cast<unsigned>(reg)) + " = " + value + ";");
        }
        emit.line(address + " += " + std::to_string(size) + ";");
    }
    emit.indent(-1);
    emit.line("}");
    if (!to_memory && memory.mode == M68K_EA_POSTINC)
        emit.line(emit.reg_write(memory.reg + 8u) + " = " + address + ";");
    else
        emit.line("(void)" + address + ";");
}

}  // namespace tools
