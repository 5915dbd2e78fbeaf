// the region of side_row_table entered at $00F1FC: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction; $00F230 is the return point of its call.
#include "rom_words_runner.h"

void tr_side_row_table_words_00f1fc();

void tr_side_row_table_words_00f1fc() { run_rom_words({0x00F1FC, 0x00F230}); }
