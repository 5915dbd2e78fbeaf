// The data words entered at $000AE0: the words from $000AE0 to the RTS at $000AEE.
#include "rom_words_runner.h"

void tr_data_words_000ae0();

void tr_data_words_000ae0() { run_rom_words({0x000AE0}); }
