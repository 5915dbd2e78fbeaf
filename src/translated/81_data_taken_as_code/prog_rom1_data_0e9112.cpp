// Data words of program ROM 1 entered at $0E9112, $0E911E, $0E9124, $0E912E, $0E913E: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e9112();

void tr_prog_rom1_data_0e9112() { prog_rom1_words::run_rom_words({0x0E9112, 0x0E911E, 0x0E9124, 0x0E912E, 0x0E913E}); }
