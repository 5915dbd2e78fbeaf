// The data words entered at $000ABC: the two-byte instruction at $000ABC, then the RTS at $000ABE.
#include "rom_words_runner.h"

void tr_data_words_000abc();

void tr_data_words_000abc() { run_rom_words({0x000ABC}); }
