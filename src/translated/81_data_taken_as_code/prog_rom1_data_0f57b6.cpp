// Data words of program ROM 1 entered at $0F57B6: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0f57b6();

void tr_prog_rom1_data_0f57b6() { prog_rom1_words::run_rom_words({0x0F57B6}); }
