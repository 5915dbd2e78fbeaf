// The data words entered at $0008FC: MOVE.L #$00900005,D0, then ORI.B into D6 and D0 up to the
// RTS: D0 ends $009000BF.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008fc();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008fc, "data_words_0008fc", {0x0008FC});

}  // namespace

void tr_data_words_0008fc() { run_data_words_stretch_0008dc({0x0008FC}); }
