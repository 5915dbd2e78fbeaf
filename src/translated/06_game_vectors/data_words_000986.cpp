// The data words at $000986 taken as code. The first is a four-byte instruction of 8 cycles
// whose words are not known; it can change only bits of $B9 in D0's low byte (and N, Z, V, C).
// The ORI.B #$B9,D0 at $00098A then sets exactly those bits and replaces N, Z, V and C, so the
// path leaves the same state whatever the first instruction was. An RTS at $00098E ends it.
#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

void tr_data_words_000986();

namespace {

// The first instruction's words are not known; the ORI.B (of which the processor reads only the
// immediate's low byte) and the RTS are.
[[maybe_unused]] const bool declared = declare_handwritten_source(
    {tr_data_words_000986, "data_words_000986",
     {{known_word(0x00098A, 0x0000), known_word(0x00098C, 0x00B9, 0x00FF), known_word(0x00098E, 0x4E75)}}});

}  // namespace

void tr_data_words_000986() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x000986) fatal_bad_entry(pc);
    charge(8 + 8, 2);
    cpu.m68k_regs[REG_D0] |= 0xB9;
    logic_flags<8>(cpu.m68k_regs[REG_D0]);
    do_return();
}
