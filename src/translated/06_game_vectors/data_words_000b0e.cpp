// The data words entered at $000B0E: the two-byte instruction at $000B0E, then the JSR $000C0002 at
// $000B10.
#include "rom_words_runner.h"

void tr_data_words_000b0e();

void tr_data_words_000b0e() { run_rom_words({0x000B0E}); }
