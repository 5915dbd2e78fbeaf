#include "emit_context.h"

#include <cstdio>

#include "common/text_util.h"

namespace tools {

namespace {

const char* const REG_NAMES[16] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                   "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"};

std::string address_literal(uint32_t a) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%06Xu", a);
    return buffer;
}

std::string label_name(uint32_t a) { return "L_" + hex6(a).substr(1); }

}  // namespace

void EmitContext::line(const std::string& text) {
    body_.append(static_cast<size_t>(depth_) * 4, ' ');
    body_ += text;
    body_ += '\n';
}

std::string EmitContext::temp() { return "t" + std::to_string(temp_counter_++); }

std::string EmitContext::reg(unsigned r) {
    regs_used_ |= 1u << r;
    return REG_NAMES[r];
}

std::string EmitContext::reg_write(unsigned r) {
    regs_used_ |= 1u << r;
    regs_written_ |= 1u << r;
    return REG_NAMES[r];
}

void EmitContext::charge(int cycles, int instructions) {
    pending_cycles_ += cycles;
    pending_instructions_ += instructions;
}

std::string EmitContext::flush_text(int extra_cycles, int extra_instructions,
                                    const std::string& dynamic) const {
    // The counters live in locals of the routine: the memory accessors store them in front of
    // a device access and every exit stores them, so nothing else needs them in the state.
    int cycles = pending_cycles_ + extra_cycles;
    int instructions = pending_instructions_ + extra_instructions;
    std::string text;
    if (cycles || !dynamic.empty()) {
        text += "cyc += ";
        if (!dynamic.empty()) text += cycles ? std::to_string(cycles) + " + " + dynamic : dynamic;
        else text += std::to_string(cycles);
        text += ";";
    }
    if (instructions) {
        if (!text.empty()) text += " ";
        text += "icount += " + std::to_string(instructions) + ";";
    }
    return text;
}

void EmitContext::flush() {
    std::string text = flush_text(0, 0);
    if (!text.empty()) line(text);
    pending_cycles_ = 0;
    pending_instructions_ = 0;
}

bool EmitContext::internal(uint32_t address) const {
    return (address & 1) == 0 && address >= code_.lo && address < code_.hi &&
           code_.instructions.count(address) != 0;
}

void EmitContext::label(uint32_t address) {
    // A label must be followed by a statement; the block that follows is one.
    depth_ -= 1;
    line(label_name(address) + ":");
    depth_ += 1;
}

void EmitContext::jump_to(uint32_t from, uint32_t target) {
    flush();
    if (!internal(target)) {
        exit_to(target);
        return;
    }
    if (target <= from) {
        // A loop back-edge: its head is an entry, where a budget exit resumes.
        line("if (cyc >= cpu.cycle_budget) {");
        line("    cpu.m68k_regs[REG_PC] = " + address_literal(target) + ";");
        line("    goto L_exit;");
        line("}");
        uses_exit_ = true;
    }
    line("goto " + label_name(target) + ";");
}

void EmitContext::exit_to(uint32_t target) { exit_to_expr(u32_literal(target)); }

void EmitContext::exit_to_expr(const std::string& expr) {
    flush();
    line("cpu.m68k_regs[REG_PC] = " + expr + ";");
    line("goto L_exit;");
    uses_exit_ = true;
}

void EmitContext::exit_set_sr(const std::string& value, uint32_t next) {
    exit_set_sr_expr(value, address_literal(next));
}

void EmitContext::exit_set_sr_expr(const std::string& value, const std::string& pc_expr) {
    flush();
    line("x_sr = " + value + ";");
    line("cpu.m68k_regs[REG_PC] = " + pc_expr + ";");
    line("goto L_set_sr;");
    uses_sr_exit_ = true;
}

std::string EmitContext::exception_text(int vector, uint32_t stacked_pc) {
    uses_exception_exit_ = true;
    return "x_vector = " + std::to_string(vector) + "; x_pc = " + address_literal(stacked_pc) +
           "; goto L_exception;";
}

void EmitContext::exit_exception(int vector, uint32_t stacked_pc) {
    flush();
    line(exception_text(vector, stacked_pc));
}

std::string EmitContext::finish(const std::string& function_name) {
    // Flattened so that the flag operations and the page-table accesses are inlined however
    // large the routine grows; the compiler's size limits would otherwise leave them as calls.
    std::string out = "__attribute__((flatten)) void " + function_name + "() {\n";
    for (unsigned r = 0; r < 16; ++r)
        if (regs_used_ & (1u << r))
            out += std::string("    uint32_t ") + REG_NAMES[r] + " = cpu.m68k_regs[" +
                   std::to_string(r) + "];\n";
    out += "    TrFlags f = tr_load_flags();\n";
    out += "    int64_t cyc = cpu.cycles;\n";
    out += "    uint64_t icount = cpu.instr_count;\n";
    if (uses_sr_exit_) out += "    uint32_t x_sr = 0;\n";
    if (uses_exception_exit_) out += "    int x_vector = 0;\n    uint32_t x_pc = 0;\n";
    out += "    switch (cpu.m68k_regs[REG_PC]) {\n";
    for (uint32_t entry : code_.entries)
        out += "    case " + address_literal(entry) + ": goto " + label_name(entry) + ";\n";
    out += "    default: fatal_bad_entry(cpu.m68k_regs[REG_PC]);\n    }\n";
    out += body_;
    std::string store;
    for (unsigned r = 0; r < 16; ++r)
        if (regs_written_ & (1u << r))
            store += std::string("    cpu.m68k_regs[") + std::to_string(r) + "] = " + REG_NAMES[r] + ";\n";
    store += "    tr_store_flags(f);\n";
    store += "    cpu.cycles = cyc;\n    cpu.instr_count = icount;\n";
    if (uses_exit_) out += "L_exit:\n" + store + "    return;\n";
    if (uses_sr_exit_) out += "L_set_sr:\n" + store + "    set_sr(x_sr);\n    return;\n";
    if (uses_exception_exit_)
        out += "L_exception:\n" + store + "    raise_exception(x_vector, x_pc);\n    return;\n";
    out += "}\n";
    return out;
}

}  // namespace tools
