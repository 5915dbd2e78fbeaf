// Direct-mapped lookup of translated routines by 68000 program counter: one slot per word of
// program ROM 1, of the banked window and of the system ROM. Each slot also keeps the exact
// address its routine was listed at, so a PC that merely shares the slot (an odd PC, one with
// bits above 23 set, a mirror of the system ROM) finds no routine and runs in the interpreter:
// a routine is only ever entered at one of its own entries, whatever the ROM data jumps to.
#pragma once

#include <cstdint>

#include "core/cpu_state.h"

struct EntryLookup {
    NativeRoutine* entry_tab_rom1;    // $000000-$0FFFFE
    NativeRoutine* entry_tab_rom2;    // $200000-$2FFFFE
    NativeRoutine* entry_tab_sysrom;  // the 128 KB system ROM, mirrored through $C00000-$CFFFFE
    uint32_t* entry_pc;  // per slot (entry_slot), the PC its routine is entered at
    // Every entry's address as a mark for the interpreter's run-on (M68kRunOn::marks): one bit
    // per word of the 24-bit space.
    uint8_t* entry_marks;
};

constexpr uint32_t ENTRY_MARK_BYTES = 0x1000000 / 16;

constexpr uint32_t ENTRY_SLOTS_ROM = 0x80000;
constexpr uint32_t ENTRY_SLOTS_SYSROM = 0x10000;
constexpr uint32_t ENTRY_SLOTS_TOTAL = 2 * ENTRY_SLOTS_ROM + ENTRY_SLOTS_SYSROM;

extern EntryLookup entry_lookup;
// Set: every block runs in the interpreter and the tables are never consulted.
extern int32_t interp_only;

// Slot of pc among all ENTRY_SLOTS_TOTAL (ROM 1, then the banked window, then the system ROM),
// or -1 where translated code cannot live. Bit 0 and bits 24-31 of pc play no part.
inline int32_t entry_slot(uint32_t pc) {
    uint32_t a = pc & 0xFFFFFE;
    if (a <= 0x0FFFFF) return static_cast<int32_t>(a >> 1);
    if (a - 0x200000 <= 0x0FFFFF)
        return static_cast<int32_t>(ENTRY_SLOTS_ROM + ((a - 0x200000) >> 1));
    if (a - 0xC00000 <= 0x0FFFFF)
        return static_cast<int32_t>(2 * ENTRY_SLOTS_ROM + ((a >> 1) & 0xFFFF));
    return -1;
}

// The routine listed at exactly pc, or null. Needs the tables of exec_init.
inline NativeRoutine lookup_entry(uint32_t pc) {
    uint32_t a = pc & 0xFFFFFE;
    NativeRoutine routine;
    uint32_t slot;
    if (a <= 0x0FFFFF) {
        slot = a >> 1;
        routine = entry_lookup.entry_tab_rom1[slot];
    } else if (a - 0x200000 <= 0x0FFFFF) {
        slot = ENTRY_SLOTS_ROM + ((a - 0x200000) >> 1);
        routine = entry_lookup.entry_tab_rom2[slot - ENTRY_SLOTS_ROM];
    } else if (a - 0xC00000 <= 0x0FFFFF) {
        slot = 2 * ENTRY_SLOTS_ROM + ((a >> 1) & 0xFFFF);
        routine = entry_lookup.entry_tab_sysrom[slot - 2 * ENTRY_SLOTS_ROM];
    } else {
        return nullptr;
    }
    return entry_lookup.entry_pc[slot] == pc ? routine : nullptr;
}

// While a bank other than 0 is selected, the routines of $200000-$21FFFF belong to code that is
// not mapped, so such a PC runs in the interpreter.
inline bool bank_hides_entry(uint32_t pc, uint32_t bank_offset) {
    return (pc & 0xFE0000) == 0x200000 && bank_offset != 0;
}
