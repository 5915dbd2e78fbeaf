// the region of side_row_table entered at $00F15C: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
#include "rom_words_runner.h"

void tr_side_row_table_words_00f15c();

void tr_side_row_table_words_00f15c() { run_rom_words({0x00F15C}); }
