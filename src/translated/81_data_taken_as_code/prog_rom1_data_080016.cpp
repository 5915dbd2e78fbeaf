// Data words of program ROM 1 entered at $080016: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_080016();

void tr_prog_rom1_data_080016() { prog_rom1_words::run_rom_words({0x080016}); }
