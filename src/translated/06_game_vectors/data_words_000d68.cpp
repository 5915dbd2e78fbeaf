// The data words entered at $000D68: an unknown four-byte instruction, then the ORI.B at $000D6C,
// the store of $0121 at A1 and the RTS. The ROM's own words are run as they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d68();

void tr_data_words_000d68() { run_rom_words({0x000D68}); }
