// Data words of program ROM 1 entered at $0E2426: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e2426();

void tr_prog_rom1_data_0e2426() { prog_rom1_words::run_rom_words({0x0E2426}); }
