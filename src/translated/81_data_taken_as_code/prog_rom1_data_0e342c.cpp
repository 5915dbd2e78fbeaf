// Data words of program ROM 1 entered at $0E342C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e342c();

void tr_prog_rom1_data_0e342c() { prog_rom1_words::run_rom_words({0x0E342C}); }
