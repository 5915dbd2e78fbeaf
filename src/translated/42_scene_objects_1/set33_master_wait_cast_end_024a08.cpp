// Entered at $024A08: the word that the cast wait's branch skips (not known; no path of the game
// runs it), then the store of the successor $024A12 and its RTS. The ROM's words are run as they
// are.
#include "rom_words_runner.h"

void tr_set33_master_wait_cast_end_024a08();

void tr_set33_master_wait_cast_end_024a08() { run_rom_words({0x024A08}); }
