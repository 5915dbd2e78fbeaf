// The data words entered at $000B96: the six-byte instruction at $000B96, then the JSR $302C0006 at
// $000B9C (return address $000BA2).
#include "rom_words_runner.h"

void tr_data_words_000b96();

void tr_data_words_000b96() { run_rom_words({0x000B96}); }
