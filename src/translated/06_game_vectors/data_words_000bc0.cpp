// The data words entered at $000BC0: the words from $000BC0 to the RTS at $000BC6.
#include "rom_words_runner.h"

void tr_data_words_000bc0();

void tr_data_words_000bc0() { run_rom_words({0x000BC0}); }
