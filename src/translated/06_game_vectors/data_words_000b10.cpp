// The data words entered at $000B10 and $000B16: JSR $000C0002 (return address $000B16); from that
// return address the words run on to the RTS at $000B1E.
#include "rom_words_runner.h"

void tr_data_words_000b10();

void tr_data_words_000b10() { run_rom_words({0x000B10, 0x000B16}); }
