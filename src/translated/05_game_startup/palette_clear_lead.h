// The run-in of ORI.B #imm,D2 words in front of clear_palette_copy_queue, entered at one of its
// words: together the immediates from any entry on set bits $E7 of D2, whatever each one is,
// and every ORI costs 8 cycles; then CLR.W of palette_copy_count and RTS, whose flags are the
// ones left (N 0, Z 1, V C 0, X as found).
#pragma once

#include <cstdint>

#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

// The words the run-in stands for from its entry: each ORI.B #imm,D2 ($0002, then an immediate
// word of which the processor reads the low byte) with an immediate known only as far as the ORs
// go: those of the last two together give $E7, so no earlier one has a bit outside $E7; then the
// CLR.W and the RTS.
inline bool declare_palette_clear_lead(NativeRoutine routine, const char* name, uint32_t entry,
                                       int ori_count) {
    std::vector<StoodForWord> form;
    for (int i = 0; i < ori_count; ++i) {
        const uint32_t at = entry + 4 * static_cast<uint32_t>(i);
        form.push_back(known_word(at, 0x0002));
        form.push_back(i >= ori_count - 2 ? word_of_kind(at + 2, WordKind::or_group, 0xE7)
                                          : known_word(at + 2, 0x0000, 0x0018));
    }
    add_known_words(form, entry + 4 * static_cast<uint32_t>(ori_count), {0x426D, 0xFF5E, 0x4E75});
    return declare_handwritten_source({routine, name, {form}});
}

inline void run_palette_clear_lead(uint32_t entry, int ori_count) {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != entry) fatal_bad_entry(pc);
    charge(8 * ori_count, static_cast<uint64_t>(ori_count));
    cpu.m68k_regs[REG_D0 + 2] |= 0xE7u;

    charge(16, 1);  // CLR.W -162(A5): palette_copy_count
    write16(cpu.m68k_regs[REG_A0 + 5] + 0xFFFFFF5Eu, 0u);
    logic_flags<16>(0);

    do_return();
}
