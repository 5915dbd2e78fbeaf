// The data words entered at $000B68 and $000B6E: JSR $3B400000 (return address $000B6E); from that
// return address the words run on to CMPI.W #12,D0 at $000B8E and its BEQ.W: equal, the JMP (A3) at
// the branch target; otherwise the six-byte instruction at $000B96 and the JSR $302C0006 at
// $000B9C.
#include "rom_words_runner.h"

void tr_data_words_000b68();

void tr_data_words_000b68() { run_rom_words({0x000B68, 0x000B6E}); }
