// The data words entered at $000F0A: an unknown two-byte instruction, then the RTS at $000F0C. The
// ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000f0a();

void tr_data_words_000f0a() { run_rom_words({0x000F0A}); }
