// The data words entered at $0008EC: CLR.B $322D(A4), the ORI.L and ORI.B run from $0008F0, then
// the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008ec();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008ec, "data_words_0008ec", {0x0008EC});

}  // namespace

void tr_data_words_0008ec() { run_data_words_stretch_0008dc({0x0008EC}); }
