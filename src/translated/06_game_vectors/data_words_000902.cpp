// The data words entered at $000902: ORI.B #$00,D6, then the ORI.B into D0 at $000906 and $00090A,
// the words at $00090E and the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000902();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_000902, "data_words_000902", {0x000902});

}  // namespace

void tr_data_words_000902() { run_data_words_stretch_0008dc({0x000902}); }
