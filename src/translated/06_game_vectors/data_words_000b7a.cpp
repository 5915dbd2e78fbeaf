// The data words entered at $000B7A: the words from $000B7A to CMPI.W #12,D0 at $000B8E and its
// BEQ.W: equal, the JMP (A3) at the branch target; otherwise on to the JSR $302C0006 at $000B9C.
#include "rom_words_runner.h"

void tr_data_words_000b7a();

void tr_data_words_000b7a() { run_rom_words({0x000B7A}); }
