// The flow tables at $030FBC taken as code: ORI.W #$6060,-(A0), MOVE.B $3(A4,D0.W),D0 and
// BRA.S $030FE6, then the low word of a fighter record pointer, which the 68000 takes as an
// illegal instruction: it costs nothing itself and enters that exception with its own address
// stacked.
#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

void tr_fighter_flow_table_words();

namespace {

// ORI.W #$6060,-(A0); MOVE.B $3(A4,D0.W),D0, whose index word's bits 10-8 the 68000 ignores;
// BRA.S $030FE6; then the unassigned word there.
[[maybe_unused]] const bool declared = declare_handwritten_source(
    {tr_fighter_flow_table_words, "fighter_flow_table_words",
     {{known_word(0x030FBC, 0x0060), known_word(0x030FBE, 0x6060), known_word(0x030FC0, 0x1034),
       known_word(0x030FC2, 0x0003, 0xF8FF), known_word(0x030FC4, 0x6020),
       word_of_kind(0x030FE6, WordKind::unassigned)}}});

}  // namespace

void tr_fighter_flow_table_words() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x030FBC) fatal_bad_entry(pc);
    uint32_t* r = cpu.m68k_regs;

    charge(18, 1);
    r[REG_A0] -= 2;
    const uint32_t ored = read16(r[REG_A0]) | 0x6060;
    logic_flags<16>(ored);
    write16(r[REG_A0], ored);

    // The MOVE.B and the branch after it are charged together before the read.
    charge(24, 2);
    const int32_t index = static_cast<int16_t>(r[REG_D0] & 0xFFFF);
    const uint32_t byte = read8(r[REG_A0 + 4] + 3 + static_cast<uint32_t>(index));
    r[REG_D0] = tr_merge<8>(r[REG_D0], byte);
    logic_flags<8>(byte);

    charge(0, 1);  // the unassigned word costs no cycles itself
    raise_exception(4, 0x030FE6);
}
