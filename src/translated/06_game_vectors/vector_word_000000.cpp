// The stack pointer's words at $000000 taken as code: a byte-immediate instruction that sets
// the flags from D0's low byte and leaves D0 as it is (8 cycles), then the reset PC's high word
// at $000004, which is no instruction: it costs nothing itself and enters the illegal-
// instruction exception with its own address stacked.
#include "core/handwritten_sources.h"
#include "machine/vector_page.h"
#include "translated/runtime/rom_words_runner.h"
#include "translated/runtime/handwritten.h"

void tr_vector_word_000000();

namespace {

// The stack pointer's high word and the low byte of its low word: ORI.B, EORI.B or CMPI.B of 0,
// or ANDI.B of $FF, to D0 (each 8 cycles, each leaving D0 and X as they are); then the reset PC's
// high word, an unassigned word.
std::vector<StoodForWord> d0_byte_test(uint16_t opcode, uint16_t immediate) {
    return {known_word(0x000000, opcode), known_word(0x000002, immediate, 0x00FF),
            word_of_kind(0x000004, WordKind::unassigned)};
}

[[maybe_unused]] const bool declared = declare_handwritten_source(
    {tr_vector_word_000000, "vector_word_000000",
     {d0_byte_test(0x0000, 0x00), d0_byte_test(0x0A00, 0x00), d0_byte_test(0x0C00, 0x00),
      d0_byte_test(0x0200, 0xFF)}});

}  // namespace

void tr_vector_word_000000() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x000000) fatal_bad_entry(pc);
    // The words stood for are program ROM 1's; while the system's vectors are shown there, the
    // words run are theirs.
    if (system_vectors_selected()) return run_rom_words({0x000000});
    charge(8, 1);
    logic_flags<8>(cpu.m68k_regs[REG_D0]);
    charge(0, 1);  // the reset PC's high word costs no cycles itself
    raise_exception(4, 0x000004);
}
