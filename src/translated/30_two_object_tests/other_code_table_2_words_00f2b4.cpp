// other_code_table_2 entered at $00F2B4: its longs run as ORI.B to D0, then
// dispatch_by_other_code_3 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_2_words_00f2b4();

void tr_other_code_table_2_words_00f2b4() { run_rom_words({0x00F2B4}); }
