// Data words of program ROM 1 entered at $0E64DA, $0E64E6: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0e64da();

void tr_prog_rom1_data_0e64da() { prog_rom1_words::run_rom_words({0x0E64DA, 0x0E64E6}); }
