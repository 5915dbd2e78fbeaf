// Data words of program ROM 1 entered at $0DE312: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0de312();

void tr_prog_rom1_data_0de312() { prog_rom1_words::run_rom_words({0x0DE312}); }
