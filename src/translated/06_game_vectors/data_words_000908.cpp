// The data words entered at $000908: JSR $00000002 at $000908; from its return point $00090E, the
// two unknown instructions and the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000908();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_000908, "data_words_000908", {0x000908, 0x00090E});

}  // namespace

void tr_data_words_000908() { run_data_words_stretch_0008dc({0x000908, 0x00090E}); }
