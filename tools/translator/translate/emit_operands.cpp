/*
 * Turns decoded 68000 operands into C++ text. Some functions only return an expression while
 * others also append lines to the EmitContext, so the order of calls is the order in which the
 * generated code acts. Memory reads go through operand_address and read_at, memory writes through
 * write_operand and write_at. A read-modify-write keeps the address from read_modified_operand and
 * hands it back to write_operand, so it is worked out once.
 */
#include "emit_operands.h"

#include "common/text_util.h"

namespace tools {

namespace {

int bits_of(uint8_t size) { return size == M68K_SIZE_BYTE ? 8 : size == M68K_SIZE_WORD ? 16 : 32; }

// The byte step of (A7)+ and -(A7) is 2, keeping the stack pointer even.
uint32_t step_of(uint8_t size, unsigned reg) {
    // Other sizes are themselves the step, so a size code must equal its number of bytes.
    if (size == M68K_SIZE_BYTE) return reg == 7 ? 2 : 1;
    return size;
}

// A word index is signed: 0xFFFE in the low half adds 0xFFFFFFFE, which is -2 modulo 2^32.
// index_reg goes in without the + 8 that address registers get elsewhere, so it must already
// number D0-D7 and A0-A7 as one range.
std::string index_value(EmitContext& emit, const M68kOperand& operand) {
    std::string index = emit.reg(operand.index_reg);
    return operand.index_long ? index : "tr_sext<16>(" + index + ")";
}

}  // namespace

std::string bits_text(uint8_t size) { return std::to_string(bits_of(size)); }

uint32_t mask_of(uint8_t size) {
    return size == M68K_SIZE_BYTE ? 0xFF : size == M68K_SIZE_WORD ? 0xFFFF : 0xFFFFFFFF;
}

// Relies on the order of the mode constants: whatever lies between these two must be a memory
// mode.
bool is_memory(uint8_t mode) { return mode >= M68K_EA_IND && mode <= M68K_EA_PC_INDEX; }

std::string read_call(const EmitContext& emit, uint8_t size) {
    const char* name = size == M68K_SIZE_BYTE ? "tr_read8(" : size == M68K_SIZE_WORD ? "tr_read16(" : "tr_read32(";
    return name + emit.counters_text() + ", ";
}

std::string write_call(const EmitContext& emit, uint8_t size) {
    const char* name = size == M68K_SIZE_BYTE ? "tr_write8(" : size == M68K_SIZE_WORD ? "tr_write16(" : "tr_write32(";
    return name + emit.counters_text() + ", ";
}

// Each odd condition negates the even one before it: 6 gives "!f.z", 7 gives "f.z". The mask keeps
// the index inside the table.
std::string condition_text(unsigned condition) {
    static const char* const text[16] = {
        "true",        "false",     "(!f.c && !f.z)",  "(f.c || f.z)",
        "!f.c",        "f.c",       "!f.z",            "f.z",
        "!f.v",        "f.v",       "!f.n",            "f.n",
        "(f.n == f.v)", "(f.n != f.v)", "(!f.z && f.n == f.v)", "(f.z || f.n != f.v)"};
    return text[condition & 15];
}

std::string operand_address(EmitContext& emit, const M68kOperand& operand, uint8_t size) {
    std::string address;
    switch (operand.mode) {
    case M68K_EA_IND: {
        address = emit.temp();
        emit.line("uint32_t " + address + " = " + emit.reg(operand.reg + 8u) + ";");
        return address;
    }
    case M68K_EA_POSTINC: {
        address = emit.temp();
        std::string an = emit.reg_write(operand.reg + 8u);
        // The address is taken before the step: a byte at (A7)+ with A7 = 0x1000 uses 0x1000 and
        // leaves 0x1002.
        emit.line("uint32_t " + address + " = " + an + ";");
        emit.line(an + " += " + std::to_string(step_of(size, operand.reg)) + ";");
        return address;
    }
    case M68K_EA_PREDEC: {
        address = emit.temp();
        std::string an = emit.reg_write(operand.reg + 8u);
        // Here the step comes first: a long at -(A0) with A0 = 0x1000 uses 0xFFC.
        emit.line(an + " -= " + std::to_string(step_of(size, operand.reg)) + ";");
        emit.line("uint32_t " + address + " = " + an + ";");
        return address;
    }
    case M68K_EA_DISP:
        address = emit.temp();
        // A negative displacement becomes its unsigned equivalent, so -4 is added as 0xFFFFFFFC
        // and the sum wraps to the right address.
        emit.line("uint32_t " + address + " = " + emit.reg(operand.reg + 8u) + " + " +
                  u32_literal(static_cast<uint32_t>(operand.disp)) + ";");
        return address;
    case M68K_EA_INDEX:
        address = emit.temp();
        emit.line("uint32_t " + address + " = " + emit.reg(operand.reg + 8u) + " + " +
                  u32_literal(static_cast<uint32_t>(operand.disp)) + " + " + index_value(emit, operand) + ";");
        return address;
    case M68K_EA_ABS_W:
    case M68K_EA_ABS_L:
    case M68K_EA_PC_DISP: return u32_literal(operand.value);
    case M68K_EA_PC_INDEX:
        address = emit.temp();
        // The extension word's address and the displacement are summed during translation; only
        // the index is left for run time.
        emit.line("uint32_t " + address + " = " + u32_literal(operand.ext_pc + static_cast<uint32_t>(operand.disp)) +
                  " + " + index_value(emit, operand) + ";");
        return address;
    default: return "0u";
    }
}

std::string read_at(EmitContext& emit, const std::string& address, uint8_t size) {
    // The temporary lets a caller use the value several times while memory is accessed once.
    std::string value = emit.temp();
    emit.line("uint32_t " + value + " = " + read_call(emit, size) + address + ");");
    return value;
}

void write_at(EmitContext& emit, const std::string& address, uint8_t size, const std::string& value) {
    emit.line(write_call(emit, size) + address + ", " + value + ");");
}

std::string read_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size) {
    uint32_t mask = mask_of(size);
    switch (operand.mode) {
    case M68K_EA_DREG:
    case M68K_EA_AREG: {
        // Into a temporary: a later step of the instruction may change the register.
        std::string reg = emit.reg(operand.reg + (operand.mode == M68K_EA_AREG ? 8u : 0u));
        std::string value = emit.temp();
        emit.line("uint32_t " + value + " = " + (size == M68K_SIZE_LONG ? reg : reg + " & " + u32_literal(mask)) +
                  ";");
        return value;
    }
    case M68K_EA_IMM:
    case M68K_EA_QUICK: return u32_literal(operand.value & mask);
    default: return read_at(emit, operand_address(emit, operand, size), size);
    }
}

void write_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size, const std::string& value,
                   std::string address) {
    if (operand.mode == M68K_EA_DREG) {
        // A byte or word result replaces only the low bits of Dn, so the old register value goes
        // into the merge.
        std::string dn = emit.reg_write(operand.reg);
        if (size == M68K_SIZE_LONG) emit.line(dn + " = " + value + ";");
        else emit.line(dn + " = tr_merge<" + bits_text(size) + ">(" + dn + ", " + value + ");");
        return;
    }
    if (operand.mode == M68K_EA_AREG) {
        // The size is not applied here: the value must already be the full 32 bits.
        emit.line(emit.reg_write(operand.reg + 8u) + " = " + value + ";");
        return;
    }
    // Computing the address again after a read would step (An)+ or -(An) a second time, hence the
    // address passed in.
    if (address.empty()) address = operand_address(emit, operand, size);
    write_at(emit, address, size, value);
}

ModifiedOperand read_modified_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size) {
    if (operand.mode == M68K_EA_DREG || operand.mode == M68K_EA_AREG)
        return ModifiedOperand{std::string(), read_operand(emit, operand, size)};
    std::string address = operand_address(emit, operand, size);
    return ModifiedOperand{address, read_at(emit, address, size)};
}

int cycle_delta(const EmitContext& emit, const M68kInstr& in) {
    auto it = emit.code().cycle_deltas.find(in.pc);
    return it == emit.code().cycle_deltas.end() ? 0 : it->second;
}

uint32_t next_pc(const M68kInstr& in) { return in.pc + in.length; }

}  // namespace tools
