// Data words of program ROM 1 entered at $0D60BA: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0d60ba();

void tr_prog_rom1_data_0d60ba() { prog_rom1_words::run_rom_words({0x0D60BA}); }
