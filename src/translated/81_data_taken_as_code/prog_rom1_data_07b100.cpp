// Data words of program ROM 1 entered at $07B100: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_07b100();

void tr_prog_rom1_data_07b100() { prog_rom1_words::run_rom_words({0x07B100}); }
