// The data words entered at $0008F0: ORI.L #$43ED42AC,$207B(A0), ORI.B and ORI.L to $000904, then
// the words from there to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008f0();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008f0, "data_words_0008f0", {0x0008F0});

}  // namespace

void tr_data_words_0008f0() { run_data_words_stretch_0008dc({0x0008F0}); }
