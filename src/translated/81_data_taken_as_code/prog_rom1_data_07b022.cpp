// Data words of program ROM 1 entered at $07B022: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_07b022();

void tr_prog_rom1_data_07b022() { prog_rom1_words::run_rom_words({0x07B022}); }
