// The data words entered at $000B1A: the words from $000B1A to the RTS at $000B1E.
#include "rom_words_runner.h"

void tr_data_words_000b1a();

void tr_data_words_000b1a() { run_rom_words({0x000B1A}); }
