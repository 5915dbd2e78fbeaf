// Data words of program ROM 1 entered at $0A1B7C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a1b7c();

void tr_prog_rom1_data_0a1b7c() { prog_rom1_words::run_rom_words({0x0A1B7C}); }
