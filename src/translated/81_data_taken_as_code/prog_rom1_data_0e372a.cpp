// Data words of program ROM 1 entered at $0E372A: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e372a();

void tr_prog_rom1_data_0e372a() { prog_rom1_words::run_rom_words({0x0E372A}); }
