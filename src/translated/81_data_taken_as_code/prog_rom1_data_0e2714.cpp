// Data words of program ROM 1 entered at $0E2714: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e2714();

void tr_prog_rom1_data_0e2714() { prog_rom1_words::run_rom_words({0x0E2714}); }
