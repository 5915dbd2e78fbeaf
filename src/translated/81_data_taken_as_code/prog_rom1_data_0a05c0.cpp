// Data words of program ROM 1 entered at $0A05C0, $0A060C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0a05c0();

void tr_prog_rom1_data_0a05c0() { prog_rom1_words::run_rom_words({0x0A05C0, 0x0A060C}); }
