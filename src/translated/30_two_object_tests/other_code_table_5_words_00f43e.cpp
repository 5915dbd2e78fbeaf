// other_code_table_5 entered at $00F43E: its longs run as ORI.B to D0, then
// test_box_overlap_code_20 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_5_words_00f43e();

void tr_other_code_table_5_words_00f43e() { run_rom_words({0x00F43E}); }
