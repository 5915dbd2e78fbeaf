// Data words of program ROM 1 entered at $0A05E4, $0A061C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a05e4();

void tr_prog_rom1_data_0a05e4() { prog_rom1_words::run_rom_words({0x0A05E4, 0x0A061C}); }
