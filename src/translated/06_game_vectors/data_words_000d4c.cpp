// The data words entered at $000D4C, $000DA2: from $000D4C unknown words run to the decrement-and-
// branch pair at $000D6A; $000DA2, the return point of the call of $FFF00000, is a line-F word. The
// ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d4c();

void tr_data_words_000d4c() { run_rom_words({0x000D4C, 0x000DA2}); }
