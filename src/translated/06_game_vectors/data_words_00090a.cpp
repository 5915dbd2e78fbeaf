// The data words entered at $00090A: ORI.B #$02,D0, the words at $00090E and the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_00090a();

void tr_data_words_00090a() { run_data_words_stretch_0008dc({0x00090A}); }
