// exec_init: the lookup tables from the entry table, and a fresh execution core.
#include "core/entry_lookup.h"

#include <cstring>

#include "core/exec.h"
#include "core/fatal.h"
#include "core/m68k/m68k.h"
#include "core/miss_list.h"
#include "core/profile.h"
#include "core/verify.h"
#include "machine/bus.h"

EntryLookup entry_lookup;
int32_t interp_only;

namespace {

NativeRoutine* zeroed_table(NativeRoutine* table, size_t slots, const char* what) {
    if (table) {
        std::memset(static_cast<void*>(table), 0, slots * sizeof(NativeRoutine));
        return table;
    }
    return static_cast<NativeRoutine*>(checked_calloc(slots, sizeof(NativeRoutine), what));
}

uint32_t* zeroed_entry_pcs(uint32_t* table) {
    if (table) {
        std::memset(table, 0, ENTRY_SLOTS_TOTAL * sizeof(uint32_t));
        return table;
    }
    return static_cast<uint32_t*>(
        checked_calloc(ENTRY_SLOTS_TOTAL, sizeof(uint32_t), "entry addresses of the lookup"));
}

uint8_t* zeroed_marks(uint8_t* marks) {
    if (marks) {
        std::memset(marks, 0, ENTRY_MARK_BYTES);
        return marks;
    }
    return static_cast<uint8_t*>(checked_calloc(ENTRY_MARK_BYTES, 1, "entry marks of the lookup"));
}

}  // namespace

void exec_init(const EntryRecord* table, size_t count, int interp_only_flag) {
    entry_lookup.entry_tab_rom1 =
        zeroed_table(entry_lookup.entry_tab_rom1, ENTRY_SLOTS_ROM, "entry table of program ROM 1");
    entry_lookup.entry_tab_rom2 = zeroed_table(entry_lookup.entry_tab_rom2, ENTRY_SLOTS_ROM,
                                               "entry table of the banked window");
    entry_lookup.entry_tab_sysrom = zeroed_table(entry_lookup.entry_tab_sysrom, ENTRY_SLOTS_SYSROM,
                                                 "entry table of the system ROM");
    entry_lookup.entry_pc = zeroed_entry_pcs(entry_lookup.entry_pc);
    entry_lookup.entry_marks = zeroed_marks(entry_lookup.entry_marks);
    miss_log_reset();
    profile_reset();
    verify_reset_counters();
    native_block_count = 0;
    native_instr_total = 0;
    interp_instr_total = 0;

    interp_only = interp_only_flag || count == 0;
    for (size_t i = 0; i < count; ++i) {
        // No PC can equal an address above 32 bits.
        if (table[i].m68k_addr > UINT32_MAX) continue;
        uint32_t pc = static_cast<uint32_t>(table[i].m68k_addr);
        int32_t slot = entry_slot(pc);
        if (slot < 0) continue;
        uint32_t s = static_cast<uint32_t>(slot);
        entry_lookup.entry_pc[s] = pc;
        entry_lookup.entry_marks[(pc & 0xFFFFFF) >> 4] |= static_cast<uint8_t>(1u << ((pc >> 1) & 7));
        if (s < ENTRY_SLOTS_ROM)
            entry_lookup.entry_tab_rom1[s] = table[i].routine;
        else if (s < 2 * ENTRY_SLOTS_ROM)
            entry_lookup.entry_tab_rom2[s - ENTRY_SLOTS_ROM] = table[i].routine;
        else
            entry_lookup.entry_tab_sysrom[s - 2 * ENTRY_SLOTS_ROM] = table[i].routine;
    }

    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    // Instruction words come straight from the mapped pages; device pages (and every page while
    // a block is being recorded) still go through the fetch callbacks.
    m68k_set_fetch_pages(read_pages);
}
