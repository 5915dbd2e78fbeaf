// the region of side_row_table entered at $00F1A8: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
#include "rom_words_runner.h"

void tr_side_row_table_words_00f1a8();

void tr_side_row_table_words_00f1a8() { run_rom_words({0x00F1A8}); }
