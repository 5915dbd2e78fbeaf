#include "emit_routine.h"

#include <cstdio>
#include <set>
#include <vector>

#include "common/code_reader.h"
#include "common/routine_list.h"
#include "common/text_util.h"
#include "emit_context.h"
#include "emit_instruction.h"
#include "emit_loop_idiom.h"
#include "shared_copies.h"

namespace tools {

namespace {

// The address execution continues at after the instruction, when it can run on.
bool falls_through(const M68kInstr& in) {
    if (left_to_interpreter(in)) return false;
    return in.flow == M68K_FLOW_NEXT || in.flow == M68K_FLOW_BRANCH;
}

}  // namespace

std::string emit_routine(const RoutineCode& code) {
    EmitContext e(code);

    // Which instructions need a label: entries, internal branch targets, and the successors
    // that are not the next instruction in address order.
    std::vector<uint32_t> order;
    for (const auto& [address, in] : code.instructions) order.push_back(address);
    for (uint32_t entry : code.entries) e.need_label(entry);
    for (size_t i = 0; i < order.size(); ++i) {
        const M68kInstr& in = code.instructions.at(order[i]);
        uint32_t next = in.pc + in.length;
        uint32_t target;
        if (in.flow == M68K_FLOW_BRANCH || in.flow == M68K_FLOW_JUMP) {
            if (e.internal(in.target)) e.need_label(in.target);
        }
        if (in.flow == M68K_FLOW_JUMP_EA && fixed_target(in, target) && e.internal(target))
            e.need_label(target);
        if (falls_through(in) && e.internal(next) && (i + 1 == order.size() || order[i + 1] != next))
            e.need_label(next);
    }

    for (size_t i = 0; i < order.size(); ++i) {
        const M68kInstr& in = code.instructions.at(order[i]);
        if (e.has_label(in.pc)) {
            e.flush();
            e.label(in.pc);
        }
        e.begin_instruction(in);
        if (e.has_label(in.pc) && e.is_entry(in.pc) && !emit_copy_loop(e, in.pc)) emit_wait_loop(e, in.pc);
        e.line("{  // " + hex6(in.pc).substr(1) + " " + format_instruction(in));
        e.indent(+1);
        emit_instruction(e, in);
        // Running on past the instruction: into the next block, to a label, or out.
        if (falls_through(in)) {
            uint32_t next = in.pc + in.length;
            bool next_in_order = i + 1 < order.size() && order[i + 1] == next;
            if (!e.internal(next)) {
                e.exit_to(next);
            } else {
                e.runs_on_to(next);
                if (!next_in_order) {
                    e.flush();
                    e.line("goto L_" + hex6(next).substr(1) + ";");
                } else if (e.has_label(next)) {
                    e.flush();
                }
            }
        }
        e.indent(-1);
        e.line("}");
    }
    return e.finish(code.own_entries.empty() ? routine_function_name(*code.listed) : shared_code_name(code));
}

}  // namespace tools
