// The data words entered at $000906: ORI.B #$B9,D0 and ORI.B #$02,D0, the words at $00090E and the
// RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000906();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_000906, "data_words_000906", {0x000906});

}  // namespace

void tr_data_words_000906() { run_data_words_stretch_0008dc({0x000906}); }
