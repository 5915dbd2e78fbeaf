// box_pair_table entered at $00F068: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
#include "rom_words_runner.h"

void tr_box_pair_table_words_00f068();

void tr_box_pair_table_words_00f068() { run_rom_words({0x00F068}); }
