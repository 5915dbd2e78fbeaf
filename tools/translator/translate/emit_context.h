// The state of writing one routine: its text, the cycles and instructions not yet added to the
// counters, the registers it touches and the labels and exits it uses.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "routine_code.h"
#include "state_flow.h"

namespace tools {

class EmitContext {
public:
    explicit EmitContext(const RoutineCode& code) : code_(code) {}

    const RoutineCode& code() const { return code_; }

    // ---- Text -------------------------------------------------------------------------------
    void line(const std::string& text);
    void indent(int delta) { depth_ += delta; }
    // A fresh name for a temporary of the current instruction.
    std::string temp();

    // The instruction whose text follows: what it touches, where it goes and whether it leaves
    // decide which registers the entries load and the exits store.
    void begin_instruction(const M68kInstr& in);
    // It continues at `next` inside the routine by running on.
    void runs_on_to(uint32_t next);

    // ---- Registers: 0-7 D0-D7, 8-15 A0-A7 -------------------------------------------------
    std::string reg(unsigned r);        // read
    std::string reg_write(unsigned r);  // written (and maybe read)

    // ---- Counters ---------------------------------------------------------------------------
    // Charges an instruction: its cycles join the current batch.
    void charge(int cycles, int instructions = 1);
    // Adds the batch to the counters now (before a memory access, a call, a test or an exit).
    void flush();
    // The statements that add the batch plus `extra` cycles and instructions, without ending
    // the batch (for a path that branches off).
    std::string flush_text(int extra_cycles, int extra_instructions,
                           const std::string& dynamic = std::string()) const;
    // The batch as it stands, to restore it on the path after a conditional exit.
    struct Batch {
        int cycles;
        int instructions;
    };
    Batch save_batch() const { return Batch{pending_cycles_, pending_instructions_}; }
    void restore_batch(Batch b) {
        pending_cycles_ = b.cycles;
        pending_instructions_ = b.instructions;
    }
    // The counters with the batch added, as the arguments `cyc, icount` of a memory accessor.
    std::string counters_text() const;
    // Forgets the batch after its statements were written with flush_text on every path.
    void drop_batch() { restore_batch(Batch{0, 0}); }

    // ---- Control ------------------------------------------------------------------------------
    // Whether an address is code of this routine reached by a branch inside it.
    bool internal(uint32_t address) const;
    bool is_entry(uint32_t address) const { return code_.entries.count(address) != 0; }
    void need_label(uint32_t address) { labels_.insert(address); }
    bool has_label(uint32_t address) const { return labels_.count(address) != 0; }
    void label(uint32_t address);
    // After the batch is added: continue at target inside the routine or leave with PC :=
    // target. `from` is the branching instruction: a backward branch tests the budget.
    void jump_to(uint32_t from, uint32_t target);
    // The label of the plain exit (PC already stored), for text written without exit_to.
    std::string exit_label();
    // Leaves with PC := target (batch added first).
    void exit_to(uint32_t target);
    // Leaves with PC := the value of a C++ expression.
    void exit_to_expr(const std::string& expr);
    // Leaves through set_sr(value) with PC := next (or := the value of pc_expr).
    void exit_set_sr(const std::string& value, uint32_t next);
    void exit_set_sr_expr(const std::string& value, const std::string& pc_expr);
    // Leaves through raise_exception(vector, stacked_pc).
    void exit_exception(int vector, uint32_t stacked_pc);
    // The statements of an exception exit, batch not added (inside a conditional path).
    std::string exception_text(int vector, uint32_t stacked_pc);

    // The whole function.
    std::string finish(const std::string& function_name);

private:
    enum ExitKind { EXIT_PLAIN, EXIT_SET_SR, EXIT_EXCEPTION, EXIT_KINDS };
    // Exits are written as placeholders naming the instruction; finish() points them at the
    // exit that stores what that instruction's paths may have written.
    std::string exit_placeholder(ExitKind kind);
    void end_instruction();
    // The placeholder of a register, counted as one use.
    std::string register_mark(unsigned r);
    // The registers the body names through the processor state instead of a local.
    uint32_t registers_in_state() const;
    static std::string resolve_registers(const std::string& text, uint32_t in_state);
    std::string resolve_exits(const StatePlan& plan, std::map<uint32_t, int>& exit_classes,
                              std::set<int> (&used)[EXIT_KINDS]) const;

    const RoutineCode& code_;
    std::string body_;
    int depth_ = 1;
    int temp_counter_ = 0;
    int pending_cycles_ = 0;
    int pending_instructions_ = 0;
    uint32_t regs_used_ = 0;
    // Where each register is named: the instruction's address, or UNKNOWN_PC outside one.
    static constexpr uint32_t UNKNOWN_PC = 0xFFFFFFFFu;
    std::vector<uint32_t> register_use_pcs_[16];
    std::vector<std::pair<uint32_t, uint32_t>> loops_;  // backward branches: target, source
    std::set<uint32_t> labels_;
    std::map<uint32_t, InstructionEffects> effects_;
    InstructionEffects* current_ = nullptr;
    uint32_t current_pc_ = 0;
    size_t current_text_ = 0;     // where the current instruction's text starts
    InstructionEffects current_flags_;  // what the current instruction does with the flags
    bool uses_sr_exit_ = false;
    bool uses_exception_exit_ = false;
};

}  // namespace tools
