// other_code_table_1 entered at $00F276: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_1_words_00f276();

void tr_other_code_table_1_words_00f276() { run_rom_words({0x00F276}); }
