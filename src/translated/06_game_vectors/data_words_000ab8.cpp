// The data words entered at $000AB8: ORI.B #$75,D0 (its immediate is the low byte of the RTS at
// $000ABA), the two-byte instruction at $000ABC and the RTS at $000ABE.
#include "rom_words_runner.h"

void tr_data_words_000ab8();

void tr_data_words_000ab8() { run_rom_words({0x000AB8}); }
