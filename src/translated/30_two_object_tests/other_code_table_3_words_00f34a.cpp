// other_code_table_3 entered at $00F34A: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_3_words_00f34a();

void tr_other_code_table_3_words_00f34a() { run_rom_words({0x00F34A}); }
