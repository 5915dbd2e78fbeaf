// The data words entered at $000900: ORI.B #$06,D5, then the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000900();

void tr_data_words_000900() { run_data_words_stretch_0008dc({0x000900}); }
