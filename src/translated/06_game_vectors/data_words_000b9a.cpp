// The data words entered at $000B9A: a four-byte instruction whose second word is the JSR opcode at
// $000B9C, then MOVE.W 6(A4),D0 and the compares from $000BA2: lower, next PC $005A61; higher than
// the word at A5, next PC $FFFFC146; otherwise the JSR $005634 at $000BB0.
#include "rom_words_runner.h"

void tr_data_words_000b9a();

void tr_data_words_000b9a() { run_rom_words({0x000B9A}); }
