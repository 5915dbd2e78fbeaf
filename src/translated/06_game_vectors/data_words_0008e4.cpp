// The data words entered at $0008E4: CLR.B $0001(A4), the ORI.L and ORI.B run from $0008E8, then
// the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_0008e4();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_0008e4, "data_words_0008e4", {0x0008E4});

}  // namespace

void tr_data_words_0008e4() { run_data_words_stretch_0008dc({0x0008E4}); }
