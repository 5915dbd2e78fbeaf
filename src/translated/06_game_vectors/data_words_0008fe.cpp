// The data words entered at $0008FE: ORI.L #$00050006,(A0), then the words from $000904 to the
// RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008fe();

void tr_data_words_0008fe() { run_data_words_stretch_0008dc({0x0008FE}); }
