// The data words entered at $000906: ORI.B #$B9,D0 and ORI.B #$02,D0, the words at $00090E and the
// RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000906();

void tr_data_words_000906() { run_data_words_stretch_0008dc({0x000906}); }
