// Data words of program ROM 1 entered at $07EFB0: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_07efb0();

void tr_prog_rom1_data_07efb0() { prog_rom1_words::run_rom_words({0x07EFB0}); }
