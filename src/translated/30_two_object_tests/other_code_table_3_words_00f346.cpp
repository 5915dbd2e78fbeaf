// other_code_table_3 entered at $00F346: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction; $00F382 is the return point of its call.
#include "rom_words_runner.h"

void tr_other_code_table_3_words_00f346();

void tr_other_code_table_3_words_00f346() { run_rom_words({0x00F346, 0x00F382}); }
