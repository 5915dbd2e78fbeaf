// The data words entered at $0008E8: ORI.L #$6101422C,$322D(A1), the ORI.L and ORI.B run to
// $000904, then the words from there to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008e8();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008e8, "data_words_0008e8", {0x0008E8});

}  // namespace

void tr_data_words_0008e8() { run_data_words_stretch_0008dc({0x0008E8}); }
