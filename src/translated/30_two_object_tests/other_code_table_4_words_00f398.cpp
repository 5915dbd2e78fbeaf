// other_code_table_4 entered at $00F398: its longs run as ORI.B to D0, then
// dispatch_by_other_code_5 from its first instruction, whose translation keeps the budget test of
// its backward branch to the failure exit at $00F388. Should the ROM's longs not have the form
// that makes them ORs, its words are run as they are.
#include "core/cpu_state.h"
#include "core/entry_lookup.h"
#include "ori_d0_table_run.h"
#include "translated/runtime/rom_words_runner.h"

void tr_dispatch_by_other_code_5();
void tr_other_code_table_4_words_00f398();

void tr_other_code_table_4_words_00f398() {
    if (cpu.m68k_regs[REG_PC] == 0x00F398 && run_ori_d0_table(0x00F398, 0x00F3E0)) {
        // On into the dispatch where the ROM check kept its translation; where the ROM differs
        // there, the dispatcher takes the PC at $00F3E0 to the interpreter.
        if (lookup_entry(0x00F3E0) == tr_dispatch_by_other_code_5) tr_dispatch_by_other_code_5();
        return;
    }
    run_rom_words({0x00F398});
}
