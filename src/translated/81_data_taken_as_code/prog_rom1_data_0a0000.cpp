// Data words of program ROM 1 entered at $0A0000: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a0000();

void tr_prog_rom1_data_0a0000() { prog_rom1_words::run_rom_words({0x0A0000}); }
