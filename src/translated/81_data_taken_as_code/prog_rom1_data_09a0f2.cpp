// Data words of program ROM 1 entered at $09A0F2: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_09a0f2();

void tr_prog_rom1_data_09a0f2() { prog_rom1_words::run_rom_words({0x09A0F2}); }
