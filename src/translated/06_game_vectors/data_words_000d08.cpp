// The data words entered at $000D08: unknown words run to a call of $00468C that returns to
// $000D12. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d08();

void tr_data_words_000d08() { run_rom_words({0x000D08}); }
