// The data words entered at $000902: ORI.B #$00,D6, then the ORI.B into D0 at $000906 and $00090A,
// the words at $00090E and the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000902();

void tr_data_words_000902() { run_data_words_stretch_0008dc({0x000902}); }
