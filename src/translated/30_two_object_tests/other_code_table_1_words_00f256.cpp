// other_code_table_1 entered at $00F256: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction; $00F29E is the return point of its call.
#include "rom_words_runner.h"

void tr_other_code_table_1_words_00f256();

void tr_other_code_table_1_words_00f256() { run_rom_words({0x00F256, 0x00F29E}); }
