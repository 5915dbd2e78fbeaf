// The data words entered at $0008F8: ORI.B #$90,$3C(A4,D2.W), ORI.L #$00050006,(A0), then the
// words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008f8();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008f8, "data_words_0008f8", {0x0008F8});

}  // namespace

void tr_data_words_0008f8() { run_data_words_stretch_0008dc({0x0008F8}); }
