// other_code_table_4 entered at $00F3D0: its longs run as ORI.B to D0, then
// dispatch_by_other_code_5 from its first instruction.
#include "rom_words_runner.h"

void tr_other_code_table_4_words_00f3d0();

void tr_other_code_table_4_words_00f3d0() { run_rom_words({0x00F3D0}); }
