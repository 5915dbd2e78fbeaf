// other_code_table_4 entered at $00F3DC: its longs run as ORI.B to D0, then
// dispatch_by_other_code_5 from its first instruction; $00F3F4 is the return point of its call.
#include "rom_words_runner.h"

void tr_other_code_table_4_words_00f3dc();

void tr_other_code_table_4_words_00f3dc() { run_rom_words({0x00F3DC, 0x00F3F4}); }
