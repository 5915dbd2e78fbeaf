// other_code_table_5 entered at $00F3FE: its longs run as ORI.B to D0, then
// test_box_overlap_code_20 from its first instruction; $00F462 is the return point of its call.
#include "rom_words_runner.h"

void tr_other_code_table_5_words_00f3fe();

void tr_other_code_table_5_words_00f3fe() { run_rom_words({0x00F3FE, 0x00F462}); }
