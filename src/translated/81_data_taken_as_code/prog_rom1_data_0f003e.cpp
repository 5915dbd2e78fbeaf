// Data words of program ROM 1 entered at $0F003E: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0f003e();

void tr_prog_rom1_data_0f003e() { prog_rom1_words::run_rom_words({0x0F003E}); }
