// A data word of the system ROM at $C10000 taken as code: a line-F word of the kind that costs
// 4 table cycles, so the routine charges those and the exception entry (vector 11, its own
// address stacked) charges the rest.
#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

void tr_sys_line_f_word_c10000();

namespace {

[[maybe_unused]] const bool declared =
    declare_handwritten_source({tr_sys_line_f_word_c10000, "sys_line_f_word_c10000",
                                {{word_of_kind(0xC10000, WordKind::line_f_timed)}}});

}  // namespace

void tr_sys_line_f_word_c10000() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0xC10000) fatal_bad_entry(pc);
    charge(4, 1);
    raise_exception(11, 0xC10000);
}
