#include "emit_instruction.h"

#include <cstdio>
#include <string>

#include "common/code_reader.h"
#include "common/text_util.h"
#include "emit_instruction_groups.h"
#include "emit_operands.h"
#include "routine_code.h"

namespace tools {

namespace {

// The user-state check of a privileged instruction: the violation costs the table time and
// enters vector 8 with the instruction's own address stacked.
void privilege_check(EmitContext& emit, const M68kInstr& in) {
    emit.line("if (!cpu.m68k_flags[FLAG_S]) {");
    emit.indent(+1);
    int table_time = in.cycles_trap - M68K_EXCEPTION_CYCLES;
    std::string text = emit.flush_text(table_time + cycle_delta(emit, in), 1);
    if (!text.empty()) emit.line(text);
    emit.line(emit.exception_text(8, in.pc));
    emit.indent(-1);
    emit.line("}");
}

}  // namespace

void emit_instruction(EmitContext& emit, const M68kInstr& in) {
    if (left_to_interpreter(in)) {  // STOP and RESET: the interpreter runs them
        emit.exit_to(in.pc);
        return;
    }
    if (in.attrs & M68K_ATTR_PRIVILEGED) privilege_check(emit, in);

    // Instructions with more than one cost handle their charge themselves.
    bool fixed = in.timing == M68K_TIME_FIXED;
    bool trapping = in.flow == M68K_FLOW_EXCEPTION;
    if (fixed && !trapping) emit.charge(in.cycles + cycle_delta(emit, in));

    if (in.op == M68K_OP_NOP || emit_data_movement(emit, in) || emit_arithmetic(emit, in) ||
        emit_shift_or_bit(emit, in) || emit_status_register(emit, in) || emit_control_flow(emit, in))
        return;
    std::fprintf(stderr, "error: the translator has no rule for %s at %s\n", format_instruction(in).c_str(),
                 hex6(in.pc).c_str());
    emit.line("#error untranslatable instruction");
}

}  // namespace tools
