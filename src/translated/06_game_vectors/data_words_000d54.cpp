// The data words entered at $000D54: unknown words run to the decrement-and-branch pair at $000D6A.
// The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d54();

void tr_data_words_000d54() { run_rom_words({0x000D54}); }
