// The data words entered at $0008F4: CLR.L $207B(A4), ORI.B and ORI.L to $000904, then the words
// from there to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008f4();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008f4, "data_words_0008f4", {0x0008F4});

}  // namespace

void tr_data_words_0008f4() { run_data_words_stretch_0008dc({0x0008F4}); }
