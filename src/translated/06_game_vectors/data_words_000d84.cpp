// The data words entered at $000D84, $000D8A: from $000D84 a call of $32C10000; from its return
// point $000D8A an ADD.L (A2)+,D3 and a line-A word. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d84();

void tr_data_words_000d84() { run_rom_words({0x000D84, 0x000D8A}); }
