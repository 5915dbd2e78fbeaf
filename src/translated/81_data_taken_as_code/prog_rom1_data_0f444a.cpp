// Data words of program ROM 1 entered at $0F444A, $0F444C: the loaded ROM's words run as code.
#include "prog_rom1_words_runner.h"

void tr_prog_rom1_data_0f444a();

void tr_prog_rom1_data_0f444a() { prog_rom1_words::run_rom_words({0x0F444A, 0x0F444C}); }
