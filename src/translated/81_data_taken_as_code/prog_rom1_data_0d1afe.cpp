// Data words of program ROM 1 entered at $0D1AFE, $0D1B44, $0DFCDC: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0d1afe();

void tr_prog_rom1_data_0d1afe() { prog_rom1_words::run_rom_words({0x0D1AFE, 0x0D1B44, 0x0DFCDC}); }
