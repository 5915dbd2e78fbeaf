// Data words of program ROM 1 entered at $0A040C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a040c();

void tr_prog_rom1_data_0a040c() { prog_rom1_words::run_rom_words({0x0A040C}); }
