// Data words of program ROM 1 entered at $0E36DE, $0E36F8, $0E3706: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e36de();

void tr_prog_rom1_data_0e36de() { prog_rom1_words::run_rom_words({0x0E36DE, 0x0E36F8, 0x0E3706}); }
