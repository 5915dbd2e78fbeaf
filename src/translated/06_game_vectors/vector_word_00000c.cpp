// The address error vector's high word at $00000C taken as code: an unassigned word, which costs
// nothing itself and enters the illegal-instruction exception with its own address stacked.
#include "core/handwritten_sources.h"
#include "machine/vector_page.h"
#include "translated/runtime/rom_words_runner.h"
#include "translated/runtime/handwritten.h"

void tr_vector_word_00000c();

namespace {

[[maybe_unused]] const bool declared = declare_handwritten_source(
    {tr_vector_word_00000c, "vector_word_00000c", {{word_of_kind(0x00000C, WordKind::unassigned)}}});

}  // namespace

void tr_vector_word_00000c() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x00000C) fatal_bad_entry(pc);
    // The words stood for are program ROM 1's; while the system's vectors are shown there, the
    // words run are theirs.
    if (system_vectors_selected()) return run_rom_words({0x00000C});
    charge(0, 1);  // the word itself costs no cycles
    raise_exception(4, 0x00000C);
}
