// Data words of program ROM 1 entered at $07B120: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_07b120();

void tr_prog_rom1_data_07b120() { prog_rom1_words::run_rom_words({0x07B120}); }
