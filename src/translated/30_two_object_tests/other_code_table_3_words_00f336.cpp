// other_code_table_3 entered at $00F336: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_3_words_00f336();

void tr_other_code_table_3_words_00f336() { run_rom_words({0x00F336}); }
