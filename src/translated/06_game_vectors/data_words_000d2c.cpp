// The data words entered at $000D2C: unknown words run to a call of $000F60 that returns to
// $000D36. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d2c();

void tr_data_words_000d2c() { run_rom_words({0x000D2C}); }
