// The data words entered at $00090A: ORI.B #$02,D0, the words at $00090E and the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_00090a();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_00090a, "data_words_00090a", {0x00090A});

}  // namespace

void tr_data_words_00090a() { run_data_words_stretch_0008dc({0x00090A}); }
