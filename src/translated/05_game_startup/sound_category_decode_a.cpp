// The sound-category table entered at its first byte: its ten bytes run as ORI.B #imm,(A0)+;
// MOVE.B (A3)+,D7; MOVE.B (A5),D2; MOVE.B (A3)+,-(A4), then the sound test's close from its
// TST.W of code_entry_progress. The ORI's immediate word is table data, so it is read from the
// ROM as the 68000 would fetch it (without a bus access); everything else is fixed code.
#include "core/handwritten_sources.h"
#include "machine/bus.h"
#include "translated/runtime/handwritten.h"

void tr_sound_category_decode_a();

namespace {

// Everything but the immediate word, which is read from the ROM as it runs.
std::vector<StoodForWord> fixed_words() {
    std::vector<StoodForWord> form{known_word(0x00A1FA, 0x0018)};
    add_known_words(form, 0x00A1FE,
                    {0x1E1B, 0x1415, 0x191B, 0x4A6D, 0x605E, 0x6700, 0x0018, 0x426D, 0x605E, 0x323C, 0x0009,
                     0x343C, 0x0001, 0x363C, 0x71EA, 0x4EB9, 0x0000, 0x1A00, 0x4E75});
    return form;
}

[[maybe_unused]] const bool declared =
    declare_handwritten_source({tr_sound_category_decode_a, "sound_category_decode_a", {fixed_words()}});

constexpr uint32_t ENTRY = 0x00A1FA;
constexpr uint32_t ORI_IMMEDIATE_WORD = 0x00A1FC;
constexpr uint32_t CLOSE_RETURN = 0x00A222;  // the RTS behind the blank fill's JSR
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t CODE_ENTRY_PROGRESS = 0x605E;  // from A5

}  // namespace

void tr_sound_category_decode_a() {
    uint32_t* r = cpu.m68k_regs;
    if (r[REG_PC] != ENTRY) fatal_bad_entry(r[REG_PC]);
    TrFlags f = tr_load_flags();
    uint32_t& a0 = r[REG_A0 + 0];
    uint32_t& a3 = r[REG_A0 + 3];
    uint32_t& a4 = r[REG_A0 + 4];
    const uint32_t a5 = r[REG_A0 + 5];

    {  // ORI.B #imm,(A0)+
        const uint32_t imm = bus_peek16(ORI_IMMEDIATE_WORD) & 0xFFu;
        const uint32_t address = a0;
        a0 += 1;
        charge(16, 1);
        const uint32_t v = (read8(address) | imm) & 0xFFu;
        write8(address, v);
        tr_logic<8>(f, v);
    }
    {  // MOVE.B (A3)+,D7
        const uint32_t address = a3;
        a3 += 1;
        charge(8, 1);
        const uint32_t v = read8(address);
        r[REG_D0 + 7] = tr_merge<8>(r[REG_D0 + 7], v);
        tr_logic<8>(f, v);
    }
    {  // MOVE.B (A5),D2
        charge(8, 1);
        const uint32_t v = read8(a5);
        r[REG_D0 + 2] = tr_merge<8>(r[REG_D0 + 2], v);
        tr_logic<8>(f, v);
    }
    {  // MOVE.B (A3)+,-(A4)
        const uint32_t source = a3;
        a3 += 1;
        charge(12, 1);
        const uint32_t v = read8(source);
        a4 -= 1;
        write8(a4, v);
        tr_logic<8>(f, v);
    }
    {  // TST.W $605E(A5)
        charge(12, 1);
        tr_logic<16>(f, read16(a5 + CODE_ENTRY_PROGRESS));
    }
    if (f.z) {  // BEQ.W taken, RTS: the test was not open
        charge(10, 1);
        do_return();
        tr_store_flags(f);
        return;
    }
    charge(12, 1);  // BEQ.W not taken
    {               // CLR.W $605E(A5)
        charge(16, 1);
        write16(a5 + CODE_ENTRY_PROGRESS, 0);
    }
    // MOVE.W #9,D1; MOVE.W #1,D2; MOVE.W #$71EA,D3: the blank fill of 10 x 2 cells.
    charge(24, 3);
    r[REG_D0 + 1] = tr_merge<16>(r[REG_D0 + 1], 9);
    r[REG_D0 + 2] = tr_merge<16>(r[REG_D0 + 2], 1);
    r[REG_D0 + 3] = tr_merge<16>(r[REG_D0 + 3], 0x71EA);
    tr_logic<16>(f, 0x71EA);
    charge(20, 1);  // JSR $1A00.L
    call(QUEUE_FILL_BLANK, CLOSE_RETURN);
    tr_store_flags(f);
}
