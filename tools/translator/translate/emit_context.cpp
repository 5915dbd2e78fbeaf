#include "emit_context.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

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

const char* const EXIT_NAMES[] = {"exit", "set_sr", "exception"};
// Starts an exit placeholder: the mark, the kind's digit and the instruction's six hex digits.
// No other text of a routine holds a control character.
constexpr char EXIT_MARK = '\x01';
// Stands for a register until finish() knows whether it is a local or stays in the processor
// state: the mark and 'A' + the register's number.
constexpr char REGISTER_MARK = '\x02';

// Whether C++ text names the flags' local `f` outside comments.
bool names_flags(const std::string& text, size_t from) {
    auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    bool comment = false;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') comment = false;
        if (comment) continue;
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') comment = true;
        else if (c == 'f' && (i == 0 || !identifier(text[i - 1])) && (i + 1 == text.size() || !identifier(text[i + 1])))
            return true;
    }
    return false;
}

// What an instruction that names the flags does with them. Conditions read N Z V C; the
// common data operations set those four and leave X alone; everything else counts as reading
// and writing all five. (A value an instruction overwrites before reading it is loaded in
// vain: the compiler drops such loads.)
InstructionEffects flag_effects(const M68kInstr& in) {
    InstructionEffects f;
    switch (in.op) {
    case M68K_OP_BCC:
    case M68K_OP_SCC:
    case M68K_OP_DBCC: f.touched = STATE_NZVC; break;
    case M68K_OP_MOVE:
    case M68K_OP_MOVEQ:
    case M68K_OP_TST:
    case M68K_OP_CLR:
    case M68K_OP_AND:
    case M68K_OP_ANDI:
    case M68K_OP_OR:
    case M68K_OP_ORI:
    case M68K_OP_EOR:
    case M68K_OP_EORI:
    case M68K_OP_NOT:
    case M68K_OP_CMP:
    case M68K_OP_CMPA:
    case M68K_OP_CMPI:
    case M68K_OP_CMPM:
    case M68K_OP_MULU:
    case M68K_OP_MULS:
    case M68K_OP_SWAP:
    case M68K_OP_EXT: f.touched = f.written = STATE_NZVC; break;
    default: f.touched = f.written = STATE_FLAGS; break;
    }
    return f;
}

}  // namespace

void EmitContext::begin_instruction(const M68kInstr& in) {
    end_instruction();
    current_ = &effects_[in.pc];
    current_pc_ = in.pc;
    current_text_ = body_.size();
    current_flags_ = flag_effects(in);
}

void EmitContext::end_instruction() {
    if (!current_) return;
    if (names_flags(body_, current_text_)) {
        current_->touched |= current_flags_.touched;
        current_->written |= current_flags_.written;
    }
    current_ = nullptr;
}

void EmitContext::runs_on_to(uint32_t next) {
    if (current_) current_->successors.push_back(next);
}

void EmitContext::line(const std::string& text) {
    body_.append(static_cast<size_t>(depth_) * 4, ' ');
    body_ += text;
    body_ += '\n';
}

std::string EmitContext::temp() { return "t" + std::to_string(temp_counter_++); }

std::string EmitContext::register_mark(unsigned r) {
    regs_used_ |= 1u << r;
    register_use_pcs_[r].push_back(current_ ? current_pc_ : UNKNOWN_PC);
    return std::string(1, REGISTER_MARK) + static_cast<char>('A' + r);
}

std::string EmitContext::reg(unsigned r) {
    if (current_) current_->touched |= 1u << r;
    return register_mark(r);
}

std::string EmitContext::reg_write(unsigned r) {
    if (current_) {
        current_->touched |= 1u << r;
        current_->written |= 1u << r;
    }
    return register_mark(r);
}

uint32_t EmitContext::registers_in_state() const {
    // Every instruction of a cycle lies between the target and the source of one of its backward
    // branches, so an instruction outside all of them runs at most once per call. A register
    // named a few times there and nowhere else costs about as many memory accesses in the
    // processor state as a local loaded at the entry and stored at the exit, takes no host
    // register and leaves the entries and exits shorter. Registers named more often, or in a
    // loop, stay locals: their loads and stores through the state would outweigh the frame.
    // (A copy or wait loop done at once is written at its head, inside the loop that follows it.)
    constexpr size_t MOST_USES_IN_STATE = 4;
    auto in_loop = [this](uint32_t pc) {
        if (pc == UNKNOWN_PC) return true;
        for (const auto& [head, branch] : loops_)
            if (pc >= head && pc <= branch) return true;
        return false;
    };
    uint32_t in_state = 0;
    for (unsigned r = 0; r < 16; ++r) {
        const std::vector<uint32_t>& pcs = register_use_pcs_[r];
        if (pcs.empty() || pcs.size() > MOST_USES_IN_STATE) continue;
        bool looped = false;
        for (uint32_t pc : pcs) looped |= in_loop(pc);
        if (!looped) in_state |= 1u << r;
    }
    return in_state;
}

std::string EmitContext::resolve_registers(const std::string& text, uint32_t in_state) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t mark; (mark = text.find(REGISTER_MARK, at)) != std::string::npos;) {
        unsigned r = static_cast<unsigned>(text[mark + 1] - 'A');
        out.append(text, at, mark - at);
        if (in_state & (1u << r)) out += "cpu.m68k_regs[" + std::to_string(r) + "]";
        else out += REG_NAMES[r];
        at = mark + 2;
    }
    out.append(text, at, std::string::npos);
    return out;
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

std::string EmitContext::counters_text() const {
    std::string cycles = pending_cycles_ ? "cyc + " + std::to_string(pending_cycles_) : "cyc";
    std::string instructions = pending_instructions_ ? "icount + " + std::to_string(pending_instructions_) : "icount";
    return cycles + ", " + instructions;
}

void EmitContext::flush() {
    std::string text = flush_text(0, 0);
    if (!text.empty()) line(text);
    pending_cycles_ = 0;
    pending_instructions_ = 0;
}

bool EmitContext::internal(uint32_t address) const { return code_contains(code_, address); }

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
        loops_.emplace_back(target, from);
        line("if (cyc >= cpu.cycle_budget) {");
        line("    cpu.m68k_regs[REG_PC] = " + address_literal(target) + ";");
        line("    goto " + exit_label() + ";");
        line("}");
    }
    runs_on_to(target);
    line("goto " + label_name(target) + ";");
}

std::string EmitContext::exit_placeholder(ExitKind kind) {
    if (!current_) {
        std::fprintf(stderr, "error: the translator wrote an exit outside an instruction\n");
        std::abort();
    }
    current_->exits = true;
    return std::string(1, EXIT_MARK) + static_cast<char>('0' + kind) + hex6(current_pc_).substr(1);
}

std::string EmitContext::exit_label() { return exit_placeholder(EXIT_PLAIN); }

void EmitContext::exit_to(uint32_t target) { exit_to_expr(u32_literal(target)); }

void EmitContext::exit_to_expr(const std::string& expr) {
    flush();
    line("cpu.m68k_regs[REG_PC] = " + expr + ";");
    line("goto " + exit_label() + ";");
}

void EmitContext::exit_set_sr(const std::string& value, uint32_t next) {
    exit_set_sr_expr(value, address_literal(next));
}

void EmitContext::exit_set_sr_expr(const std::string& value, const std::string& pc_expr) {
    flush();
    line("x_sr = " + value + ";");
    line("cpu.m68k_regs[REG_PC] = " + pc_expr + ";");
    line("goto " + exit_placeholder(EXIT_SET_SR) + ";");
    uses_sr_exit_ = true;
}

std::string EmitContext::exception_text(int vector, uint32_t stacked_pc) {
    uses_exception_exit_ = true;
    return "x_vector = " + std::to_string(vector) + "; x_pc = " + address_literal(stacked_pc) + "; goto " +
           exit_placeholder(EXIT_EXCEPTION) + ";";
}

void EmitContext::exit_exception(int vector, uint32_t stacked_pc) {
    flush();
    line(exception_text(vector, stacked_pc));
}

std::string EmitContext::resolve_exits(const StatePlan& plan, std::map<uint32_t, int>& exit_classes,
                                       std::set<int> (&used)[EXIT_KINDS]) const {
    std::string out;
    out.reserve(body_.size());
    size_t at = 0;
    for (size_t mark; (mark = body_.find(EXIT_MARK, at)) != std::string::npos;) {
        int kind = body_[mark + 1] - '0';
        uint32_t pc = static_cast<uint32_t>(std::stoul(body_.substr(mark + 2, 6), nullptr, 16));
        uint32_t stores = plan.stores.at(pc);
        int k = exit_classes.emplace(stores, static_cast<int>(exit_classes.size())).first->second;
        used[kind].insert(k);
        out.append(body_, at, mark - at);
        out += std::string("L_") + EXIT_NAMES[kind] + "_" + std::to_string(k);
        at = mark + 8;
    }
    out.append(body_, at, std::string::npos);
    return out;
}

std::string EmitContext::finish(const std::string& function_name) {
    end_instruction();
    StatePlan plan = plan_state(effects_, code_.entries);
    // A register kept in the processor state is neither loaded at an entry nor stored at an exit.
    uint32_t in_state = registers_in_state();
    for (auto& [entry, loads] : plan.loads) loads &= ~in_state;
    for (auto& [pc, stores] : plan.stores) stores &= ~in_state;
    std::map<uint32_t, int> exit_classes;  // by the state an exit stores
    std::set<int> used[EXIT_KINDS];
    std::string body = resolve_registers(resolve_exits(plan, exit_classes, used), in_state);

    // Flattened so that the flag operations and the page-table accesses are inlined however
    // large the routine grows; the compiler's size limits would otherwise leave them as calls.
    // Each entry loads what its paths need; the rest stays zero and is never read.
    std::string out = "__attribute__((flatten)) void " + function_name + "() {\n";
    for (unsigned r = 0; r < 16; ++r)
        if (regs_used_ & ~in_state & (1u << r)) out += std::string("    uint32_t ") + REG_NAMES[r] + " = 0;\n";
    bool flags_used = false;
    for (const auto& [pc, effects] : effects_) flags_used |= (effects.touched & STATE_FLAGS) != 0;
    if (flags_used) out += "    TrFlags f{};\n";
    out += "    int64_t cyc = cpu.cycles;\n";
    out += "    uint64_t icount = cpu.instr_count;\n";
    if (uses_sr_exit_) out += "    uint32_t x_sr = 0;\n";
    if (uses_exception_exit_) out += "    int x_vector = 0;\n    uint32_t x_pc = 0;\n";
    // The entries by their word index above the lowest one, so that the compiler finds them
    // dense enough for one jump table; an odd PC or one below the lowest entry rotates to an
    // index above every entry's and ends at the default.
    uint32_t lowest = code_.entries.empty() ? 0u : *code_.entries.begin();
    out += "    switch (tr_entry_index(cpu.m68k_regs[REG_PC], " + address_literal(lowest) + ")) {\n";
    for (uint32_t entry : code_.entries) {
        out += "    case " + std::to_string((entry - lowest) >> 1) + "u:  // " + hex6(entry) + "\n       ";
        uint32_t loads = plan.loads.at(entry);
        for (unsigned r = 0; r < 16; ++r)
            if (loads & (1u << r)) out += std::string(" ") + REG_NAMES[r] + " = cpu.m68k_regs[" + std::to_string(r) + "];";
        if (loads & STATE_X) out += " tr_load_x(f);";
        if (loads & STATE_NZVC) out += " tr_load_nzvc(f);";
        out += " goto " + label_name(entry) + ";\n";
    }
    out += "    default: fatal_bad_entry(cpu.m68k_regs[REG_PC]);\n    }\n";
    out += body;
    static const char* const LEAVE[EXIT_KINDS] = {"    return;\n", "    set_sr(x_sr);\n    return;\n",
                                                  "    raise_exception(x_vector, x_pc);\n    return;\n"};
    for (const auto& [stores, k] : exit_classes) {
        std::string store;
        for (unsigned r = 0; r < 16; ++r)
            if (stores & (1u << r))
                store += std::string("    cpu.m68k_regs[") + std::to_string(r) + "] = " + REG_NAMES[r] + ";\n";
        if (stores & STATE_X) store += "    tr_store_x(f);\n";
        if (stores & STATE_NZVC) store += "    tr_store_nzvc(f);\n";
        store += "    cpu.cycles = cyc;\n    cpu.instr_count = icount;\n";
        for (int kind = 0; kind < EXIT_KINDS; ++kind)
            if (used[kind].count(k))
                out += std::string("L_") + EXIT_NAMES[kind] + "_" + std::to_string(k) + ":\n" + store + LEAVE[kind];
    }
    out += "}\n";
    return out;
}

}  // namespace tools
