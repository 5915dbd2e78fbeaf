// Data words of program ROM 1 from $0086E2 to $008761 entered as code: what they decode to, a
// run of ORI, MOVEP, BCLR, OR and ANDI operations ending on the illegal instruction at $008760,
// which raises the illegal-instruction exception. The words are the ROM's own and are run as
// they are.
#include "rom_words_runner.h"

void tr_data_words_0086e2();

void tr_data_words_0086e2() { run_rom_words({0x0086E2}); }
