// box_pair_table entered at $00F08C: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
#include "rom_words_runner.h"

void tr_box_pair_table_words_00f08c();

void tr_box_pair_table_words_00f08c() { run_rom_words({0x00F08C}); }
