// The data words entered at $000E7E: an ADDQ.W #2,-$5060(A5), then the decrement-and-branch pair at
// $000E82, whose branch on D2 runs unknown words from $000EC4 to an unassigned word. The ROM's own
// words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000e7e();

void tr_data_words_000e7e() { run_rom_words({0x000E7E}); }
