// The data words entered at $000D32, $000D36, $000D46: from $000D32 a call of $000F60; from its
// return point $000D36 unknown words run to a call of $000D84 that returns to $000D46, where an RTS
// stands. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d32();

void tr_data_words_000d32() { run_rom_words({0x000D32, 0x000D36, 0x000D46}); }
