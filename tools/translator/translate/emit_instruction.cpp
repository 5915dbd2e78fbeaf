#include "emit_instruction.h"

#include <cstdio>
#include <string>

#include "common/code_reader.h"
#include "common/text_util.h"
#include "routine_code.h"

namespace tools {

namespace {

// ---- Small text helpers --------------------------------------------------------------------

int bits_of(uint8_t size) { return size == M68K_SIZE_BYTE ? 8 : size == M68K_SIZE_WORD ? 16 : 32; }
std::string bits_text(uint8_t size) { return std::to_string(bits_of(size)); }
uint32_t mask_of(uint8_t size) {
    return size == M68K_SIZE_BYTE ? 0xFF : size == M68K_SIZE_WORD ? 0xFFFF : 0xFFFFFFFF;
}
// The opening of a memory access call, up to its address: the accessors take the routine's
// counters with the batch added, which they store only in front of a device access, so the
// batch runs on past the access.
std::string read_fn(const EmitContext& e, uint8_t size) {
    const char* name = size == M68K_SIZE_BYTE ? "tr_read8(" : size == M68K_SIZE_WORD ? "tr_read16(" : "tr_read32(";
    return name + e.counters_text() + ", ";
}
std::string write_fn(const EmitContext& e, uint8_t size) {
    const char* name = size == M68K_SIZE_BYTE ? "tr_write8(" : size == M68K_SIZE_WORD ? "tr_write16(" : "tr_write32(";
    return name + e.counters_text() + ", ";
}

bool is_memory(uint8_t mode) { return mode >= M68K_EA_IND && mode <= M68K_EA_PC_INDEX; }

// The condition of Bcc, DBcc and Scc on the routine's flags.
std::string condition(unsigned cond) {
    static const char* const text[16] = {
        "true",        "false",     "(!f.c && !f.z)",  "(f.c || f.z)",
        "!f.c",        "f.c",       "!f.z",            "f.z",
        "!f.v",        "f.v",       "!f.n",            "f.n",
        "(f.n == f.v)", "(f.n != f.v)", "(!f.z && f.n == f.v)", "(f.z || f.n != f.v)"};
    return text[cond & 15];
}

// ---- Operands -------------------------------------------------------------------------------

// The byte step of (A7)+ and -(A7) is 2, keeping the stack pointer even.
uint32_t step_of(uint8_t size, unsigned reg) {
    if (size == M68K_SIZE_BYTE) return reg == 7 ? 2 : 1;
    return size;
}

std::string index_value(EmitContext& e, const M68kOperand& o) {
    std::string r = e.reg(o.index_reg);
    return o.index_long ? r : "tr_sext<16>(" + r + ")";
}

// The address of a memory operand, into a temporary when it is computed; postincrement and
// predecrement change the register here, once, as the processor does.
std::string ea_address(EmitContext& e, const M68kOperand& o, uint8_t size) {
    std::string t;
    switch (o.mode) {
    case M68K_EA_IND: {
        t = e.temp();
        e.line("uint32_t " + t + " = " + e.reg(o.reg + 8u) + ";");
        return t;
    }
    case M68K_EA_POSTINC: {
        t = e.temp();
        std::string a = e.reg_write(o.reg + 8u);
        e.line("uint32_t " + t + " = " + a + ";");
        e.line(a + " += " + std::to_string(step_of(size, o.reg)) + ";");
        return t;
    }
    case M68K_EA_PREDEC: {
        t = e.temp();
        std::string a = e.reg_write(o.reg + 8u);
        e.line(a + " -= " + std::to_string(step_of(size, o.reg)) + ";");
        e.line("uint32_t " + t + " = " + a + ";");
        return t;
    }
    case M68K_EA_DISP:
        t = e.temp();
        e.line("uint32_t " + t + " = " + e.reg(o.reg + 8u) + " + " + u32_literal(static_cast<uint32_t>(o.disp)) + ";");
        return t;
    case M68K_EA_INDEX:
        t = e.temp();
        e.line("uint32_t " + t + " = " + e.reg(o.reg + 8u) + " + " + u32_literal(static_cast<uint32_t>(o.disp)) +
               " + " + index_value(e, o) + ";");
        return t;
    case M68K_EA_ABS_W:
    case M68K_EA_ABS_L:
    case M68K_EA_PC_DISP: return u32_literal(o.value);
    case M68K_EA_PC_INDEX:
        t = e.temp();
        e.line("uint32_t " + t + " = " + u32_literal(o.ext_pc + static_cast<uint32_t>(o.disp)) + " + " +
               index_value(e, o) + ";");
        return t;
    default: return "0u";
    }
}

// Reads a memory operand at a computed address.
std::string read_at(EmitContext& e, const std::string& address, uint8_t size) {
    std::string t = e.temp();
    e.line("uint32_t " + t + " = " + read_fn(e, size) + address + ");");
    return t;
}

void write_at(EmitContext& e, const std::string& address, uint8_t size, const std::string& value) {
    e.line(write_fn(e, size) + address + ", " + value + ");");
}

// The value of a source operand, zero-extended from its size.
std::string read_operand(EmitContext& e, const M68kOperand& o, uint8_t size) {
    uint32_t m = mask_of(size);
    switch (o.mode) {
    case M68K_EA_DREG:
    case M68K_EA_AREG: {
        // Into a temporary: a later step of the instruction may change the register.
        std::string r = e.reg(o.reg + (o.mode == M68K_EA_AREG ? 8u : 0u));
        std::string t = e.temp();
        e.line("uint32_t " + t + " = " + (size == M68K_SIZE_LONG ? r : r + " & " + u32_literal(m)) + ";");
        return t;
    }
    case M68K_EA_IMM:
    case M68K_EA_QUICK: return u32_literal(o.value & m);
    default: return read_at(e, ea_address(e, o, size), size);
    }
}

// Writes a result to a data register or memory (address registers are written by their own
// instructions). For memory, `address` is the one computed earlier (read-modify-write) or empty.
void write_operand(EmitContext& e, const M68kOperand& o, uint8_t size, const std::string& value,
                   std::string address = std::string()) {
    if (o.mode == M68K_EA_DREG) {
        std::string r = e.reg_write(o.reg);
        if (size == M68K_SIZE_LONG) e.line(r + " = " + value + ";");
        else e.line(r + " = tr_merge<" + bits_text(size) + ">(" + r + ", " + value + ");");
        return;
    }
    if (o.mode == M68K_EA_AREG) {
        e.line(e.reg_write(o.reg + 8u) + " = " + value + ";");
        return;
    }
    if (address.empty()) address = ea_address(e, o, size);
    write_at(e, address, size, value);
}

// A read-modify-write operand: its address (empty for registers) and current value.
struct Modify {
    std::string address;
    std::string value;
};

Modify read_modify(EmitContext& e, const M68kOperand& o, uint8_t size) {
    if (o.mode == M68K_EA_DREG || o.mode == M68K_EA_AREG) return Modify{std::string(), read_operand(e, o, size)};
    std::string address = ea_address(e, o, size);
    return Modify{address, read_at(e, address, size)};
}

// ---- Instruction groups --------------------------------------------------------------------

int cycle_delta(EmitContext& e, const M68kInstr& in) {
    auto it = e.code().cycle_deltas.find(in.pc);
    return it == e.code().cycle_deltas.end() ? 0 : it->second;
}

uint32_t next_of(const M68kInstr& in) { return in.pc + in.length; }

// ADD, SUB, AND, OR, EOR, CMP with their immediate and quick forms on data registers and memory.
void binary(EmitContext& e, const M68kInstr& in, const std::string& op) {
    std::string b = bits_text(in.size);
    std::string src = read_operand(e, in.src, in.size);
    bool compare = op == "cmp";
    Modify dst = compare && is_memory(in.dst.mode) ? Modify{std::string(), read_operand(e, in.dst, in.size)}
                                                   : read_modify(e, in.dst, in.size);
    std::string r = e.temp();
    if (op == "add" || op == "sub") {
        e.line("uint32_t " + r + " = tr_" + op + "<" + b + ">(f, " + src + ", " + dst.value + ");");
    } else if (compare) {
        e.line("tr_cmp<" + b + ">(f, " + src + ", " + dst.value + ");");
        return;
    } else {
        const char* sym = op == "and" ? " & " : op == "or" ? " | " : " ^ ";
        e.line("uint32_t " + r + " = (" + src + sym + dst.value + ") & " + u32_literal(mask_of(in.size)) + ";");
        e.line("tr_logic<" + b + ">(f, " + r + ");");
    }
    write_operand(e, in.dst, in.size, r, dst.address);
}

// ADDQ/SUBQ to an address register and ADDA/SUBA/CMPA: 32-bit, the source sign-extended.
void address_arith(EmitContext& e, const M68kInstr& in, char op) {
    std::string src = read_operand(e, in.src, in.src.mode == M68K_EA_QUICK ? static_cast<uint8_t>(M68K_SIZE_LONG) : in.size);
    if (in.size == M68K_SIZE_WORD && in.src.mode != M68K_EA_QUICK) src = "tr_sext<16>(" + src + ")";
    unsigned an = in.dst.reg + 8u;
    if (op == 'c') {
        e.line("tr_cmp<32>(f, " + src + ", " + e.reg(an) + ");");
        return;
    }
    std::string a = e.reg_write(an);
    e.line(a + " " + op + "= " + src + ";");
}

void extended(EmitContext& e, const M68kInstr& in, const std::string& op) {  // ADDX, SUBX
    std::string b = bits_text(in.size);
    if (in.src.mode == M68K_EA_DREG) {
        std::string s = read_operand(e, in.src, in.size);
        std::string d = read_operand(e, in.dst, in.size);
        std::string r = e.temp();
        e.line("uint32_t " + r + " = tr_" + op + "<" + b + ">(f, " + s + ", " + d + ");");
        write_operand(e, in.dst, in.size, r);
        return;
    }
    std::string s = read_operand(e, in.src, in.size);
    Modify d = read_modify(e, in.dst, in.size);
    std::string r = e.temp();
    e.line("uint32_t " + r + " = tr_" + op + "<" + b + ">(f, " + s + ", " + d.value + ");");
    write_operand(e, in.dst, in.size, r, d.address);
}

void bcd(EmitContext& e, const M68kInstr& in, const std::string& op) {  // ABCD, SBCD
    std::string s = read_operand(e, in.src, M68K_SIZE_BYTE);
    Modify d = read_modify(e, in.dst, M68K_SIZE_BYTE);
    std::string r = e.temp();
    e.line("uint32_t " + r + " = tr_" + op + "(f, " + s + ", " + d.value + ");");
    write_operand(e, in.dst, M68K_SIZE_BYTE, r, d.address);
}

// NEG, NEGX, NOT, NBCD, TAS: read-modify-write of one operand.
void unary(EmitContext& e, const M68kInstr& in, const std::string& op) {
    uint8_t size = in.size;
    std::string b = bits_text(size);
    Modify d = read_modify(e, in.dst, size);
    std::string r = e.temp();
    if (op == "not") {
        e.line("uint32_t " + r + " = ~" + d.value + " & " + u32_literal(mask_of(size)) + ";");
        e.line("tr_logic<" + b + ">(f, " + r + ");");
    } else if (op == "nbcd") {
        e.line("uint32_t " + r + " = tr_nbcd(f, " + d.value + ");");
    } else if (op == "tas") {
        e.line("tr_logic<8>(f, " + d.value + ");");
        e.line("uint32_t " + r + " = " + d.value + " | 0x80u;");
    } else {
        e.line("uint32_t " + r + " = tr_" + op + "<" + b + ">(f, " + d.value + ");");
    }
    write_operand(e, in.dst, size, r, d.address);
}

void shift(EmitContext& e, const M68kInstr& in, const std::string& op) {
    if (in.dst.mode != M68K_EA_DREG) {  // memory: a word shifted by one bit
        Modify d = read_modify(e, in.dst, M68K_SIZE_WORD);
        std::string r = e.temp();
        e.line("uint32_t " + r + " = tr_" + op + "<16>(f, " + d.value + ", 1);");
        write_operand(e, in.dst, M68K_SIZE_WORD, r, d.address);
        return;
    }
    std::string b = bits_text(in.size);
    std::string value = read_operand(e, in.dst, in.size);
    std::string count;
    if (in.src.mode == M68K_EA_QUICK) {
        count = std::to_string(in.src.value);
    } else {
        count = e.temp();
        e.line("uint32_t " + count + " = " + e.reg(in.src.reg) + " & 63u;");
    }
    std::string r = e.temp();
    e.line("uint32_t " + r + " = tr_" + op + "<" + b + ">(f, " + value + ", " + count + ");");
    write_operand(e, in.dst, in.size, r);
    if (in.src.mode != M68K_EA_QUICK) {
        // 2 cycles per bit of a register count: the batch is added now, with them.
        e.line(e.flush_text(in.cycles + cycle_delta(e, in), 1,
                            std::to_string(in.per_count) + " * " + count));
        e.drop_batch();
    }
}

void bit_operation(EmitContext& e, const M68kInstr& in) {
    bool to_reg = in.dst.mode == M68K_EA_DREG;
    uint8_t size = to_reg ? M68K_SIZE_LONG : M68K_SIZE_BYTE;
    std::string number = in.src.mode == M68K_EA_DREG ? e.reg(in.src.reg) : u32_literal(in.src.value);
    std::string m = e.temp();
    e.line("uint32_t " + m + " = 1u << (" + number + " & " + (to_reg ? "31u" : "7u") + ");");
    if (in.op == M68K_OP_BTST) {
        std::string v = read_operand(e, in.dst, in.dst.mode == M68K_EA_IMM ? static_cast<uint8_t>(M68K_SIZE_BYTE) : size);
        e.line("f.z = (" + v + " & " + m + ") == 0;");
        return;
    }
    Modify d = read_modify(e, in.dst, size);
    e.line("f.z = (" + d.value + " & " + m + ") == 0;");
    std::string r = e.temp();
    if (in.op == M68K_OP_BCHG) e.line("uint32_t " + r + " = " + d.value + " ^ " + m + ";");
    else if (in.op == M68K_OP_BCLR) e.line("uint32_t " + r + " = " + d.value + " & ~" + m + ";");
    else e.line("uint32_t " + r + " = " + d.value + " | " + m + ";");
    write_operand(e, in.dst, size, r, d.address);
}

// MOVEM whose whole block lies in one page of plain memory moves it with one page lookup; any
// other block (across a page, odd, a device, or the recording bus of --verify) goes access by
// access in the 68000's order below. Plain memory cannot tell the two apart.
void move_multiple_block(EmitContext& e, uint32_t list, uint8_t size, bool to_memory, const std::string& block,
                         bool registers_written) {
    const char* put = size == M68K_SIZE_LONG ? "tr_put32(" : "tr_put16(";
    const char* get = size == M68K_SIZE_LONG ? "tr_get32(" : "tr_get16(";
    int offset = 0;
    for (unsigned r = 0; r < 16; ++r) {
        if (!(list & (1u << r))) continue;
        std::string at = block + " + " + std::to_string(offset);
        if (to_memory) {
            e.line(std::string(put) + at + ", " + e.reg(r) + ");");
        } else {
            std::string v = std::string(get) + at + ")";
            if (size == M68K_SIZE_WORD) v = "tr_sext<16>(" + v + ")";
            e.line((registers_written ? e.reg_write(r) : e.reg(r)) + " = " + v + ";");
        }
        offset += size;
    }
}

// Opens `if (<lookup>) { <the block path> } else {` for the access-by-access path that the
// caller writes and closes.
void open_block_path(EmitContext& e, const std::string& lookup, uint32_t list, uint8_t size, bool to_memory,
                     const std::string& block, bool registers_written, const std::string& advance) {
    e.line("if (" + lookup + ") [[likely]] {");
    e.indent(1);
    move_multiple_block(e, list, size, to_memory, block, registers_written);
    e.line(advance);
    e.indent(-1);
    e.line("} else {");
    e.indent(1);
}

void move_multiple(EmitContext& e, const M68kInstr& in) {
    bool to_memory = in.src.mode == M68K_EA_REGLIST;
    uint32_t list = to_memory ? in.src.value : in.dst.value;
    const M68kOperand& ea = to_memory ? in.dst : in.src;
    uint8_t size = in.size;
    int bytes = __builtin_popcount(list) * size;
    std::string a = e.temp();
    std::string block = e.temp();
    if (to_memory && ea.mode == M68K_EA_PREDEC) {
        // From A7 down to D0 at falling addresses; An's own value is the one before the
        // instruction; a long goes as two words, the low one first.
        std::string an = e.reg_write(ea.reg + 8u);
        e.line("uint32_t " + a + " = " + an + ";");
        e.flush();
        std::string n = std::to_string(bytes) + "u";
        open_block_path(e, "uint8_t* " + block + " = tr_write_block(" + a + " - " + n + ", " + n + ")", list, size,
                        true, block, false, a + " -= " + n + ";");
        for (int r = 15; r >= 0; --r) {
            if (!(list & (1u << r))) continue;
            std::string v = e.reg(static_cast<unsigned>(r));
            e.line(a + " -= " + std::to_string(size) + ";");
            if (size == M68K_SIZE_LONG) {
                e.line("tr_write16(cyc, icount, " + a + " + 2u, " + v + " & 0xFFFFu);");
                e.line("tr_write16(cyc, icount, " + a + ", " + v + " >> 16);");
            } else {
                e.line("tr_write16(cyc, icount, " + a + ", " + v + ");");
            }
        }
        e.indent(-1);
        e.line("}");
        e.line(an + " = " + a + ";");
        return;
    }
    std::string start = ea.mode == M68K_EA_POSTINC ? e.reg(ea.reg + 8u) : ea_address(e, ea, size);
    e.line("uint32_t " + a + " = " + start + ";");
    e.flush();
    std::string n = std::to_string(bytes) + "u";
    std::string lookup = to_memory ? "uint8_t* " + block + " = tr_write_block(" + a + ", " + n + ")"
                                   : "const uint8_t* " + block + " = tr_read_block(" + a + ", " + n + ")";
    open_block_path(e, lookup, list, size, to_memory, block, true, a + " += " + n + ";");
    // Registers are loaded after all reads so that a base register in the list keeps working
    // as the base; the core loads them in list order, which is the same since the address is
    // held apart.
    for (int r = 0; r < 16; ++r) {
        if (!(list & (1u << r))) continue;
        if (to_memory) {
            e.line(write_fn(e, size) + a + ", " + e.reg(static_cast<unsigned>(r)) + ");");
        } else {
            std::string v = read_fn(e, size) + a + ")";
            if (size == M68K_SIZE_WORD) v = "tr_sext<16>(" + v + ")";
            e.line(e.reg_write(static_cast<unsigned>(r)) + " = " + v + ";");
        }
        e.line(a + " += " + std::to_string(size) + ";");
    }
    e.indent(-1);
    e.line("}");
    if (!to_memory && ea.mode == M68K_EA_POSTINC) e.line(e.reg_write(ea.reg + 8u) + " = " + a + ";");
    else e.line("(void)" + a + ";");
}

void move_peripheral(EmitContext& e, const M68kInstr& in) {
    bool to_memory = in.src.mode == M68K_EA_DREG;
    const M68kOperand& mem = to_memory ? in.dst : in.src;
    std::string a = e.temp();
    e.line("uint32_t " + a + " = " + e.reg(mem.reg + 8u) + " + " + u32_literal(static_cast<uint32_t>(mem.disp)) + ";");
    int bytes = in.size;
    if (to_memory) {
        std::string d = e.reg(in.src.reg);
        for (int i = 0; i < bytes; ++i) {
            e.flush();
            e.line("tr_write8(cyc, icount, " + a + " + " + std::to_string(2 * i) + "u, " + d + " >> " +
                   std::to_string(8 * (bytes - 1 - i)) + ");");
        }
        return;
    }
    std::string v = e.temp();
    e.line("uint32_t " + v + " = 0;");
    for (int i = 0; i < bytes; ++i) {
        e.flush();
        e.line(v + " = " + v + " << 8 | tr_read8(cyc, icount, " + a + " + " + std::to_string(2 * i) + "u);");
    }
    write_operand(e, in.dst, in.size, v);
}

void divide(EmitContext& e, const M68kInstr& in) {
    bool is_signed = in.op == M68K_OP_DIVS;
    std::string src = read_operand(e, in.src, M68K_SIZE_WORD);
    std::string d = e.reg_write(in.dst.reg);
    EmitContext::Batch batch = e.save_batch();
    e.line("if (" + src + " == 0) {");
    e.indent(+1);
    e.line("f.c = 0;");
    e.exit_exception(5, next_of(in));
    e.indent(-1);
    e.line("}");
    e.restore_batch(batch);
    std::string q = e.temp(), r = e.temp();
    e.line("uint32_t " + q + " = 0, " + r + " = 0;");
    e.line("bool overflow = false;");
    if (is_signed) {
        e.line("int32_t dividend = static_cast<int32_t>(" + d + ");");
        e.line("int32_t divisor = static_cast<int16_t>(" + src + ");");
        e.line("if (dividend == INT32_MIN && divisor == -1) {");
        e.line("    overflow = true;");
        e.line("} else {");
        e.line("    int32_t sq = dividend / divisor;");
        e.line("    overflow = sq < -32768 || sq > 32767;");
        e.line("    " + q + " = static_cast<uint32_t>(sq);");
        e.line("    " + r + " = static_cast<uint32_t>(dividend % divisor);");
        e.line("}");
    } else {
        e.line(q + " = " + d + " / " + src + ";");
        e.line(r + " = " + d + " % " + src + ";");
        e.line("overflow = " + q + " > 0xFFFFu;");
    }
    e.line("if (overflow) {");
    e.line("    f.n = 1; f.z = 0; f.v = 1; f.c = 0;");
    e.line("} else {");
    e.line("    " + d + " = (" + r + " & 0xFFFFu) << 16 | (" + q + " & 0xFFFFu);");
    e.line("    tr_logic<16>(f, " + q + ");");
    e.line("}");
}

void check_bounds(EmitContext& e, const M68kInstr& in) {  // CHK
    std::string bound = read_operand(e, in.src, M68K_SIZE_WORD);
    std::string b = e.temp(), v = e.temp();
    e.line("int32_t " + b + " = static_cast<int16_t>(" + bound + ");");
    e.line("int32_t " + v + " = static_cast<int16_t>(" + e.reg(in.dst.reg) + ");");
    e.line("f.z = " + v + " == 0; f.v = 0; f.c = 0; f.n = 0;");
    EmitContext::Batch batch = e.save_batch();
    e.line("if (" + v + " < 0 || " + v + " > " + b + ") {");
    e.indent(+1);
    e.line("f.n = " + v + " < 0;");
    e.exit_exception(6, next_of(in));
    e.indent(-1);
    e.line("}");
    e.restore_batch(batch);
}

// The user-state check of a privileged instruction: the violation costs the table time and
// enters vector 8 with the instruction's own address stacked.
void privilege_check(EmitContext& e, const M68kInstr& in) {
    e.line("if (!cpu.m68k_flags[FLAG_S]) {");
    e.indent(+1);
    int table_time = in.cycles_trap - M68K_EXCEPTION_CYCLES;
    std::string text = e.flush_text(table_time + cycle_delta(e, in), 1);
    if (!text.empty()) e.line(text);
    e.line(e.exception_text(8, in.pc));
    e.indent(-1);
    e.line("}");
}

void branch(EmitContext& e, const M68kInstr& in) {
    int delta = cycle_delta(e, in);
    EmitContext::Batch batch = e.save_batch();
    e.line("if (" + condition(in.cond) + ") {");
    e.indent(+1);
    e.charge(in.cycles + delta);
    e.jump_to(in.pc, in.target);
    e.indent(-1);
    e.line("}");
    // Not taken: the batch as before the branch, plus the not-taken time.
    e.restore_batch(batch);
    e.charge(in.cycles_alt + delta);
}

}  // namespace

void emit_instruction(EmitContext& e, const M68kInstr& in) {
    int delta = cycle_delta(e, in);
    uint32_t next = next_of(in);
    if (left_to_interpreter(in)) {  // STOP and RESET: the interpreter runs them
        e.exit_to(in.pc);
        return;
    }
    if (in.attrs & M68K_ATTR_PRIVILEGED) privilege_check(e, in);

    // Instructions with more than one cost handle their charge themselves.
    bool fixed = in.timing == M68K_TIME_FIXED;
    bool trapping = in.flow == M68K_FLOW_EXCEPTION;
    if (fixed && !trapping) e.charge(in.cycles + delta);

    std::string b = bits_text(in.size);
    switch (in.op) {
    case M68K_OP_ILLEGAL:
    case M68K_OP_LINE_A:
    case M68K_OP_LINE_F:
    case M68K_OP_TRAP: {
        int vector = in.op == M68K_OP_ILLEGAL ? 4 : in.op == M68K_OP_LINE_A ? 10 : in.op == M68K_OP_LINE_F ? 11
                                                                                                          : 32 + static_cast<int>(in.src.value);
        e.charge(in.cycles_trap - M68K_EXCEPTION_CYCLES + delta);
        e.exit_exception(vector, in.op == M68K_OP_TRAP ? next : in.pc);
        return;
    }
    case M68K_OP_TRAPV: {
        EmitContext::Batch batch = e.save_batch();
        e.line("if (f.v) {");
        e.indent(+1);
        e.exit_exception(7, next);
        e.indent(-1);
        e.line("}");
        e.restore_batch(batch);
        return;
    }
    case M68K_OP_NOP: return;

    case M68K_OP_MOVE: {
        std::string v = read_operand(e, in.src, in.size);
        e.line("tr_logic<" + b + ">(f, " + v + ");");
        if (in.size == M68K_SIZE_LONG && in.dst.mode == M68K_EA_PREDEC) {
            // A long moved to -(An) goes as two words, the low one (at address + 2) first.
            std::string a = ea_address(e, in.dst, in.size);
            e.flush();
            e.line("tr_write16(cyc, icount, " + a + " + 2u, " + v + " & 0xFFFFu);");
            e.line("tr_write16(cyc, icount, " + a + ", " + v + " >> 16);");
            return;
        }
        write_operand(e, in.dst, in.size, v);
        return;
    }
    case M68K_OP_MOVEA: {
        std::string v = read_operand(e, in.src, in.size);
        if (in.size == M68K_SIZE_WORD) v = "tr_sext<16>(" + v + ")";
        e.line(e.reg_write(in.dst.reg + 8u) + " = " + v + ";");
        return;
    }
    case M68K_OP_MOVEQ:
        e.line(e.reg_write(in.dst.reg) + " = " + u32_literal(in.src.value) + ";");
        e.line("tr_logic<32>(f, " + e.reg(in.dst.reg) + ");");
        return;
    case M68K_OP_ADD:
    case M68K_OP_ADDI: binary(e, in, "add"); return;
    case M68K_OP_SUB:
    case M68K_OP_SUBI: binary(e, in, "sub"); return;
    case M68K_OP_ADDQ:
    case M68K_OP_SUBQ:
        if (in.dst.mode == M68K_EA_AREG) address_arith(e, in, in.op == M68K_OP_ADDQ ? '+' : '-');
        else binary(e, in, in.op == M68K_OP_ADDQ ? "add" : "sub");
        return;
    case M68K_OP_AND:
    case M68K_OP_ANDI: binary(e, in, "and"); return;
    case M68K_OP_OR:
    case M68K_OP_ORI: binary(e, in, "or"); return;
    case M68K_OP_EOR:
    case M68K_OP_EORI: binary(e, in, "eor"); return;
    case M68K_OP_CMP:
    case M68K_OP_CMPI:
    case M68K_OP_CMPM: binary(e, in, "cmp"); return;
    case M68K_OP_ADDA: address_arith(e, in, '+'); return;
    case M68K_OP_SUBA: address_arith(e, in, '-'); return;
    case M68K_OP_CMPA: address_arith(e, in, 'c'); return;
    case M68K_OP_ADDX: extended(e, in, "addx"); return;
    case M68K_OP_SUBX: extended(e, in, "subx"); return;
    case M68K_OP_ABCD: bcd(e, in, "abcd"); return;
    case M68K_OP_SBCD: bcd(e, in, "sbcd"); return;
    case M68K_OP_NBCD: unary(e, in, "nbcd"); return;
    case M68K_OP_NEG: unary(e, in, "neg"); return;
    case M68K_OP_NEGX: unary(e, in, "negx"); return;
    case M68K_OP_NOT: unary(e, in, "not"); return;
    case M68K_OP_TAS: unary(e, in, "tas"); return;
    case M68K_OP_CLR:
        write_operand(e, in.dst, in.size, "0u");
        e.line("f.n = 0; f.z = 1; f.v = 0; f.c = 0;");
        return;
    case M68K_OP_TST: {
        std::string v = read_operand(e, in.dst, in.size);
        e.line("tr_logic<" + b + ">(f, " + v + ");");
        return;
    }
    case M68K_OP_EXT: {
        std::string d = e.reg_write(in.dst.reg);
        if (in.size == M68K_SIZE_WORD) {
            e.line(d + " = tr_merge<16>(" + d + ", tr_sext<8>(" + d + "));");
            e.line("tr_logic<16>(f, " + d + ");");
        } else {
            e.line(d + " = tr_sext<16>(" + d + ");");
            e.line("tr_logic<32>(f, " + d + ");");
        }
        return;
    }
    case M68K_OP_SWAP: {
        std::string d = e.reg_write(in.dst.reg);
        e.line(d + " = " + d + " >> 16 | " + d + " << 16;");
        e.line("tr_logic<32>(f, " + d + ");");
        return;
    }
    case M68K_OP_EXG: {
        unsigned x = in.src.reg + (in.src.mode == M68K_EA_AREG ? 8u : 0u);
        unsigned y = in.dst.reg + (in.dst.mode == M68K_EA_AREG ? 8u : 0u);
        std::string t = e.temp();
        std::string rx = e.reg_write(x), ry = e.reg_write(y);
        e.line("uint32_t " + t + " = " + rx + "; " + rx + " = " + ry + "; " + ry + " = " + t + ";");
        return;
    }
    case M68K_OP_MULU:
    case M68K_OP_MULS: {
        std::string s = read_operand(e, in.src, M68K_SIZE_WORD);
        std::string d = e.reg_write(in.dst.reg);
        if (in.op == M68K_OP_MULU)
            e.line(d + " = " + s + " * (" + d + " & 0xFFFFu);");
        else
            e.line(d + " = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(" + s +
                   ")) * static_cast<int32_t>(static_cast<int16_t>(" + d + ")));");
        e.line("tr_logic<32>(f, " + d + ");");
        return;
    }
    case M68K_OP_DIVU:
    case M68K_OP_DIVS: divide(e, in); return;
    case M68K_OP_CHK: check_bounds(e, in); return;

    case M68K_OP_ASL: shift(e, in, "asl"); return;
    case M68K_OP_ASR: shift(e, in, "asr"); return;
    case M68K_OP_LSL: shift(e, in, "lsl"); return;
    case M68K_OP_LSR: shift(e, in, "lsr"); return;
    case M68K_OP_ROL: shift(e, in, "rol"); return;
    case M68K_OP_ROR: shift(e, in, "ror"); return;
    case M68K_OP_ROXL: shift(e, in, "roxl"); return;
    case M68K_OP_ROXR: shift(e, in, "roxr"); return;
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET: bit_operation(e, in); return;

    case M68K_OP_MOVEM: move_multiple(e, in); return;
    case M68K_OP_MOVEP: move_peripheral(e, in); return;
    case M68K_OP_LEA:
        e.line(e.reg_write(in.dst.reg + 8u) + " = " + ea_address(e, in.src, M68K_SIZE_LONG) + ";");
        return;
    case M68K_OP_PEA: {
        std::string a = ea_address(e, in.src, M68K_SIZE_LONG);
        std::string sp = e.reg_write(15);
        e.line(sp + " -= 4;");
        write_at(e, sp, M68K_SIZE_LONG, a);
        return;
    }
    case M68K_OP_LINK: {
        unsigned an = in.src.reg + 8u;
        std::string sp = e.reg_write(15);
        // LINK A7 stores the already decremented A7.
        std::string v = sp;
        if (an != 15) {
            v = e.temp();
            e.line("uint32_t " + v + " = " + e.reg(an) + ";");
        }
        e.line(sp + " -= 4;");
        write_at(e, sp, M68K_SIZE_LONG, v);
 if (an != 15) e.line(e.reg_write(an) + " = " + sp + ";");
        e.line(sp + " += " + u32_literal(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(in.dst.value)))) + ";");
        return;
    }
    case M68K_OP_UNLK: {
        unsigned an = in.dst.reg + 8u;
        std::string sp = e.reg_write(15);
        e.line(sp + " = " + e.reg(an) + ";");
        std::string v = read_at(e, sp, M68K_SIZE_LONG);
        e.line(sp + " += 4;");
        e.line(e.reg_write(an) + " = " + v + ";");
        return;
    }
    case M68K_OP_MOVE_USP:
        if (in.dst.mode == M68K_EA_USP) e.line("cpu.m68k_regs[REG_OTHER_SP] = " + e.reg(in.src.reg + 8u) + ";");
        else e.line(e.reg_write(in.dst.reg + 8u) + " = cpu.m68k_regs[REG_OTHER_SP];");
        return;
    case M68K_OP_MOVE_FROM_SR: write_operand(e, in.dst, M68K_SIZE_WORD, "tr_sr(f)"); return;
    case M68K_OP_MOVE_TO_CCR: {
        std::string v = read_operand(e, in.src, M68K_SIZE_WORD);
        e.line("tr_set_ccr(f, " + v + ");");
        return;
    }
    case M68K_OP_ORI_CCR: e.line("tr_set_ccr(f, tr_ccr(f) | " + u32_literal(in.src.value & 0xFF) + ");"); return;
    case M68K_OP_ANDI_CCR: e.line("tr_set_ccr(f, tr_ccr(f) & " + u32_literal(in.src.value & 0xFF) + ");"); return;
    case M68K_OP_EORI_CCR: e.line("tr_set_ccr(f, tr_ccr(f) ^ " + u32_literal(in.src.value & 0xFF) + ");"); return;
    case M68K_OP_MOVE_TO_SR: {
        std::string v = read_operand(e, in.src, M68K_SIZE_WORD);
        e.exit_set_sr(v, next);
        return;
    }
    case M68K_OP_ORI_SR: e.exit_set_sr("tr_sr(f) | " + u32_literal(in.src.value & 0xFFFF), next); return;
    case M68K_OP_ANDI_SR: e.exit_set_sr("tr_sr(f) & " + u32_literal(in.src.value & 0xFFFF), next); return;
    case M68K_OP_EORI_SR: e.exit_set_sr("tr_sr(f) ^ " + u32_literal(in.src.value & 0xFFFF), next); return;

    case M68K_OP_SCC: {
        std::string cond = condition(in.cond);
        if (in.dst.mode == M68K_EA_DREG) {
            std::string c = e.temp();
            e.line("bool " + c + " = " + cond + ";");
            write_operand(e, in.dst, M68K_SIZE_BYTE, c + " ? 0xFFu : 0u");
            e.line(e.flush_text(delta, 1, "(" + c + " ? " + std::to_string(in.cycles) + " : " +
                                              std::to_string(in.cycles_alt) + ")"));
            e.drop_batch();
            return;
        }
        write_operand(e, in.dst, M68K_SIZE_BYTE, "(" + cond + ") ? 0xFFu : 0u");
        return;
    }
    case M68K_OP_DBCC: {
        std::string d = e.reg_write(in.src.reg);
        std::string c = e.temp();
        EmitContext::Batch batch = e.save_batch();
        e.line("if (!" + condition(in.cond) + ") {");
        e.indent(+1);
        e.line("uint32_t " + c + " = (" + d + " - 1u) & 0xFFFFu;");
        e.line(d + " = tr_merge<16>(" + d + ", " + c + ");");
        e.line("if (" + c + " != 0xFFFFu) {");
        e.indent(+1);
        e.charge(in.cycles_alt + delta);
        e.jump_to(in.pc, in.target);
        e.indent(-1);
        e.line("}");
        e.restore_batch(batch);
        e.line(e.flush_text(in.cycles_alt2 + delta, 1));  // the counter expired
        e.indent(-1);
        e.line("} else {");
        e.line("    " + e.flush_text(in.cycles + delta, 1));  // the condition holds
        e.line("}");
        e.drop_batch();
        return;
    }
    case M68K_OP_BCC: branch(e, in); return;
    case M68K_OP_BRA: e.jump_to(in.pc, in.target); return;
    case M68K_OP_BSR:
    case M68K_OP_JSR: {
        std::string target = in.op == M68K_OP_BSR ? u32_literal(in.target) : ea_address(e, in.src, M68K_SIZE_LONG);
        std::string sp = e.reg_write(15);
        std::string t = e.temp();
        e.line("uint32_t " + t + " = " + target + ";");
        e.line(sp + " -= 4;");
        write_at(e, sp, M68K_SIZE_LONG, u32_literal(next));
        e.exit_to_expr(t);
        return;
    }
    case M68K_OP_JMP: {
        uint32_t fixed_address;
        if (fixed_target(in, fixed_address)) {
            e.jump_to(in.pc, fixed_address);
            return;
        }
        std::string t = e.temp();
        e.line("uint32_t " + t + " = " + ea_address(e, in.src, M68K_SIZE_LONG) + ";");
        e.exit_to_expr(t);
        return;
    }
    case M68K_OP_RTS: {
        std::string sp = e.reg_write(15);
        std::string v = read_at(e, sp, M68K_SIZE_LONG);
        e.line(sp + " += 4;");
        e.exit_to_expr(v);
        return;
    }
    case M68K_OP_RTR: {
        std::string sp = e.reg_write(15);
        std::string ccr = read_at(e, sp, M68K_SIZE_WORD);
        e.line(sp + " += 2;");
        std::string v = read_at(e, sp, M68K_SIZE_LONG);
        e.line(sp + " += 4;");
        e.line("tr_set_ccr(f, " + ccr + ");");
        e.exit_to_expr(v);
        return;
    }
    case M68K_OP_RTE: {
        std::string sp = e.reg_write(15);
        std::string sr = read_at(e, sp, M68K_SIZE_WORD);
        e.line(sp + " += 2;");
        std::string v = read_at(e, sp, M68K_SIZE_LONG);
        e.line(sp + " += 4;");
        e.exit_set_sr_expr(sr, v);
        return;
    }
    default: break;
    }
    std::fprintf(stderr, "error: the translator has no rule for %s at %s\n", format_instruction(in).c_str(),
                 hex6(in.pc).c_str());
    e.line("#error untranslatable instruction");
}

}  // namespace tools
