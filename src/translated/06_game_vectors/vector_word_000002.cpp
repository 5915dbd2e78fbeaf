// The stack pointer's low word at $000002 taken as code: a line-F word of the kind that costs
// no table time, so only the exception entry (vector 11, its own address stacked) is charged.
#include "core/handwritten_sources.h"
#include "machine/vector_page.h"
#include "translated/runtime/rom_words_runner.h"
#include "translated/runtime/handwritten.h"

void tr_vector_word_000002();

namespace {

[[maybe_unused]] const bool declared = declare_handwritten_source(
    {tr_vector_word_000002, "vector_word_000002", {{word_of_kind(0x000002, WordKind::line_f_untimed)}}});

}  // namespace

void tr_vector_word_000002() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x000002) fatal_bad_entry(pc);
    // The words stood for are program ROM 1's; while the system's vectors are shown there, the
    // words run are theirs.
    if (system_vectors_selected()) return run_rom_words({0x000002});
    charge(0, 1);  // the word itself costs no cycles
    raise_exception(11, 0x000002);
}
