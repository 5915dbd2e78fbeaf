// The data words entered at $000B08: the words from $000B08 to the JSR $000C0002 at $000B10 (return
// address $000B16).
#include "rom_words_runner.h"

void tr_data_words_000b08();

void tr_data_words_000b08() { run_rom_words({0x000B08}); }
