// The data words entered at $0008E0: ORI.L #$0000422C,$01(A4,D0.W), the ORI.L and ORI.B run to
// $000904, then the words from there to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008e0();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008e0, "data_words_0008e0", {0x0008E0});

}  // namespace

void tr_data_words_0008e0() { run_data_words_stretch_0008dc({0x0008E0}); }
