// The data words entered at $0008FE: ORI.L #$00050006,(A0), then the words from $000904 to the
// RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008fe();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008fe, "data_words_0008fe", {0x0008FE});

}  // namespace

void tr_data_words_0008fe() { run_data_words_stretch_0008dc({0x0008FE}); }
