// The data words entered at $000AD8: BEQ.W $000AE0 over the four-byte instruction at $000ADC, then
// the words from $000AE0 to the RTS at $000AEE.
#include "rom_words_runner.h"

void tr_data_words_000ad8();

void tr_data_words_000ad8() { run_rom_words({0x000AD8}); }
