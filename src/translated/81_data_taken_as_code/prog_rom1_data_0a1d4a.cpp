// Data words of program ROM 1 entered at $0A1D4A, $0A1D7C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a1d4a();

void tr_prog_rom1_data_0a1d4a() { prog_rom1_words::run_rom_words({0x0A1D4A, 0x0A1D7C}); }
