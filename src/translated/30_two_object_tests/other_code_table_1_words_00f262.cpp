// other_code_table_1 entered at $00F262: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_1_words_00f262();

void tr_other_code_table_1_words_00f262() { run_rom_words({0x00F262}); }
