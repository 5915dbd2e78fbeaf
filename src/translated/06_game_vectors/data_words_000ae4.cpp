// The data words entered at $000AE4: the words from $000AE4 to the RTS at $000AEE.
#include "rom_words_runner.h"

void tr_data_words_000ae4();

void tr_data_words_000ae4() { run_rom_words({0x000AE4}); }
