// The data words entered at $000F60: four unknown instructions, then an unassigned word at $000F6C.
// The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000f60();

void tr_data_words_000f60() { run_rom_words({0x000F60}); }
