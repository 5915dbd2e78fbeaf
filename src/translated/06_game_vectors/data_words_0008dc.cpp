// The data words entered at $0008DC: ORI.W #$4E90,(A3), the ORI.L and ORI.B run from $0008E0, then
// the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008dc();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008dc, "data_words_0008dc", {0x0008DC});

}  // namespace

void tr_data_words_0008dc() { run_data_words_stretch_0008dc({0x0008DC}); }
