// The data words entered at $0008EC: CLR.B $322D(A4), the ORI.L and ORI.B run from $0008F0, then
// the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008ec();

void tr_data_words_0008ec() { run_data_words_stretch_0008dc({0x0008EC}); }
