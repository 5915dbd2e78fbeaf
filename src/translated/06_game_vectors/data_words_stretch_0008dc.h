// The data words at $0008DC-$000917 run as instructions, for the entries whose paths pass the
// words at $000904 and $00090E-$000915, which are not known: only what they do is. Each
// instruction is charged before its own memory accesses, as the generated routines do.
//
// $000904: a two-byte instruction of 4 cycles that changes no register and no flag that the
//          ORI.B after it keeps (X included).
// $00090E, $000912: two four-byte instructions of 8 cycles each that together OR $BE into the
//          low byte of D0 and leave N set and Z, V, C clear (X kept); merged into one step here.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

namespace {

// The words of the instruction at pc as far as they are known (of a byte immediate the processor
// reads only the low byte, of an index word not bits 10-8), and where its path goes on (0:
// it ends there).
inline std::vector<StoodForWord> stretch_0008dc_words(uint32_t pc, uint32_t* next) {
    constexpr uint16_t IMMEDIATE_BYTE = 0x00FF, INDEX_WORD = 0xF8FF;
    auto w = [](uint32_t address, uint16_t value, uint16_t mask = 0xFFFF) {
        return known_word(address, value, mask);
    };
    switch (pc) {
    case 0x0008DC: *next = 0x0008E0; return {w(0x0008DC, 0x0053), w(0x0008DE, 0x4E90)};
    case 0x0008E0:
        *next = 0x0008E8;
        return {w(0x0008E0, 0x00B4), w(0x0008E2, 0x0000), w(0x0008E4, 0x422C),
                w(0x0008E6, 0x0001, INDEX_WORD)};
    case 0x0008E4: *next = 0x0008E8; return {w(0x0008E4, 0x422C), w(0x0008E6, 0x0001)};
    case 0x0008E8:
        *next = 0x0008F0;
        return {w(0x0008E8, 0x00A9), w(0x0008EA, 0x6101), w(0x0008EC, 0x422C), w(0x0008EE, 0x322D)};
    case 0x0008EC: *next = 0x0008F0; return {w(0x0008EC, 0x422C), w(0x0008EE, 0x322D)};
    case 0x0008F0:
        *next = 0x0008F8;
        return {w(0x0008F0, 0x00A8), w(0x0008F2, 0x43ED), w(0x0008F4, 0x42AC), w(0x0008F6, 0x207B)};
    case 0x0008F4: *next = 0x0008F8; return {w(0x0008F4, 0x42AC), w(0x0008F6, 0x207B)};
    case 0x0008F8:
        *next = 0x0008FE;
        return {w(0x0008F8, 0x0034), w(0x0008FA, 0x4E90, IMMEDIATE_BYTE), w(0x0008FC, 0x203C, INDEX_WORD)};
    case 0x0008FC: *next = 0x000902; return {w(0x0008FC, 0x203C), w(0x0008FE, 0x0090), w(0x000900, 0x0005)};
    case 0x0008FE: *next = 0x000904; return {w(0x0008FE, 0x0090), w(0x000900, 0x0005), w(0x000902, 0x0006)};
    case 0x000900: *next = 0x000904; return {w(0x000900, 0x0005), w(0x000902, 0x0006, IMMEDIATE_BYTE)};
    case 0x000902: *next = 0x000906; return {w(0x000902, 0x0006), w(0x000904, 0x0000, IMMEDIATE_BYTE)};
    case 0x000904: *next = 0x000906; return {w(0x000904, 0x0000, IMMEDIATE_BYTE)};  // its high byte unknown
    case 0x000906: *next = 0x00090A; return {w(0x000906, 0x0000), w(0x000908, 0x00B9, IMMEDIATE_BYTE)};
    case 0x000908: *next = 0; return {w(0x000908, 0x4EB9), w(0x00090A, 0x0000), w(0x00090C, 0x0002)};
    case 0x00090A: *next = 0x00090E; return {w(0x00090A, 0x0000), w(0x00090C, 0x0002, IMMEDIATE_BYTE)};
    case 0x00090E: *next = 0x000916; return {};  // the two instructions not known
    default: *next = 0; return {w(0x000916, 0x4E75)};
    }
}

// Declares a routine of the stretch: the words on the paths from its entries.
inline bool declare_stretch_0008dc(NativeRoutine routine, const char* name,
                                   std::initializer_list<uint32_t> entries) {
    std::vector<StoodForWord> form;
    for (uint32_t pc : entries) {
        for (uint32_t next = 0; pc != 0; pc = next) {
            std::vector<StoodForWord> words = stretch_0008dc_words(pc, &next);
            form.insert(form.end(), words.begin(), words.end());
        }
    }
    return declare_handwritten_source({routine, name, {form}});
}

constexpr int DW_D0 = REG_D0, DW_D2 = REG_D0 + 2, DW_D5 = REG_D0 + 5, DW_D6 = REG_D0 + 6;
constexpr int DW_A0 = REG_A0, DW_A1 = REG_A0 + 1, DW_A3 = REG_A0 + 3, DW_A4 = REG_A0 + 4;

inline uint32_t data_words_index_word(int reg) {
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(cpu.m68k_regs[reg] & 0xFFFF)));
}

inline void data_words_or_byte_at(uint32_t address, uint32_t mask) {
    const uint32_t v = read8(address) | mask;
    logic_flags<8>(v);
    write8(address, v);
}

inline void data_words_or_word_at(uint32_t address, uint32_t mask) {
    const uint32_t v = read16(address) | mask;
    logic_flags<16>(v);
    write16(address, v);
}

inline void data_words_or_long_at(uint32_t address, uint32_t mask) {
    const uint32_t v = read32(address) | mask;
    logic_flags<32>(v);
    write32(address, v);
}

inline void data_words_or_data_byte(int reg, uint32_t mask) {
    uint32_t& r = cpu.m68k_regs[reg];
    r |= mask;
    logic_flags<8>(r);
}

// Runs the words from the PC up to the first transfer of control; the PC must be one of the
// routine's entries.
inline void run_data_words_stretch_0008dc(std::initializer_list<uint32_t> entries) {
    uint32_t pc = cpu.m68k_regs[REG_PC];
    bool known = false;
    for (uint32_t e : entries) known = known || e == pc;
    if (!known) fatal_bad_entry(pc);
    uint32_t* r = cpu.m68k_regs;
    for (;;) {
        switch (pc) {
        case 0x0008DC:  // ORI.W #$4E90,(A3)
            charge(16, 1);
            data_words_or_word_at(r[DW_A3], 0x4E90);
            pc = 0x0008E0;
            break;
        case 0x0008E0:  // ORI.L #$0000422C,$01(A4,D0.W)
            charge(34, 1);
            data_words_or_long_at(r[DW_A4] + data_words_index_word(DW_D0) + 0x01, 0x0000422C);
            pc = 0x0008E8;
            break;
        case 0x0008E4:  // CLR.B $0001(A4)
            charge(16, 1);
            write8(r[DW_A4] + 0x0001, 0);
            logic_flags<8>(0);
            pc = 0x0008E8;
            break;
        case 0x0008E8:  // ORI.L #$6101422C,$322D(A1)
            charge(32, 1);
            data_words_or_long_at(r[DW_A1] + 0x322D, 0x6101422C);
            pc = 0x0008F0;
            break;
        case 0x0008EC:  // CLR.B $322D(A4)
            charge(16, 1);
            write8(r[DW_A4] + 0x322D, 0);
            logic_flags<8>(0);
            pc = 0x0008F0;
            break;
        case 0x0008F0:  // ORI.L #$43ED42AC,$207B(A0)
            charge(32, 1);
            data_words_or_long_at(r[DW_A0] + 0x207B, 0x43ED42AC);
            pc = 0x0008F8;
            break;
        case 0x0008F4:  // CLR.L $207B(A4)
            charge(24, 1);
            write32(r[DW_A4] + 0x207B, 0);
            logic_flags<32>(0);
            pc = 0x0008F8;
            break;
        case 0x0008F8:  // ORI.B #$90,$3C(A4,D2.W)
            charge(22, 1);
            data_words_or_byte_at(r[DW_A4] + data_words_index_word(DW_D2) + 0x3C, 0x90);
            pc = 0x0008FE;
            break;
        case 0x0008FC:  // MOVE.L #$00900005,D0
            charge(12, 1);
            r[DW_D0] = 0x00900005;
            logic_flags<32>(r[DW_D0]);
            pc = 0x000902;
            break;
        case 0x0008FE:  // ORI.L #$00050006,(A0)
            charge(28, 1);
            data_words_or_long_at(r[DW_A0], 0x00050006);
            pc = 0x000904;
            break;
        case 0x000900:  // ORI.B #$06,D5
            charge(8, 1);
            data_words_or_data_byte(DW_D5, 0x06);
            pc = 0x000904;
            break;
        case 0x000902:  // ORI.B #$00,D6
            charge(8, 1);
            data_words_or_data_byte(DW_D6, 0x00);
            pc = 0x000906;
            break;
        case 0x000904:  // the unknown two-byte instruction: nothing that outlasts the next one
            charge(4, 1);
            pc = 0x000906;
            break;
        case 0x000906:  // ORI.B #$B9,D0
            charge(8, 1);
            data_words_or_data_byte(DW_D0, 0xB9);
            pc = 0x00090A;
            break;
        case 0x000908:  // JSR $00000002.L
            charge(20, 1);
            return call(0x00000002, 0x0000090E);
        case 0x00090A:  // ORI.B #$02,D0
            charge(8, 1);
            data_words_or_data_byte(DW_D0, 0x02);
            pc = 0x00090E;
            break;
        case 0x00090E:  // the two unknown instructions at $00090E and $000912
            charge(16, 2);
            r[DW_D0] |= 0xBE;
            logic_flags<8>(r[DW_D0]);
            pc = 0x000916;
            break;
        case 0x000916:  // RTS
            return do_return();
        default: fatal_bad_entry(pc);
        }
    }
}

}  // namespace
