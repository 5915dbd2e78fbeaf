// Data words of program ROM 1 entered at $0A03F8: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a03f8();

void tr_prog_rom1_data_0a03f8() { prog_rom1_words::run_rom_words({0x0A03F8}); }
