// The data words entered at $000B74: the words from $000B74 to CMPI.W #12,D0 at $000B8E and its
// BEQ.W: equal, the JMP (A3) at the branch target; otherwise on to the JSR $302C0006 at $000B9C.
#include "rom_words_runner.h"

void tr_data_words_000b74();

void tr_data_words_000b74() { run_rom_words({0x000B74}); }
