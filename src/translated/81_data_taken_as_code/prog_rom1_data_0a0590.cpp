// Data words of program ROM 1 entered at $0A0590, $0A05D2, $0A0614: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a0590();

void tr_prog_rom1_data_0a0590() { prog_rom1_words::run_rom_words({0x0A0590, 0x0A05D2, 0x0A0614}); }
