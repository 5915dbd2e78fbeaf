// The data words entered at $000D3E: an ASR.B #8,D0 and a BRA.S to $000D7E, whose unknown words
// lead to the decrement-and-branch pair at $000D6A. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d3e();

void tr_data_words_000d3e() { run_rom_words({0x000D3E}); }
