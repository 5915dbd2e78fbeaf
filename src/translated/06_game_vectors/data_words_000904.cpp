// The data words entered at $000904: the unknown word at $000904, then the ORI.B into D0 up to the
// RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000904();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_000904, "data_words_000904", {0x000904});

}  // namespace

void tr_data_words_000904() { run_data_words_stretch_0008dc({0x000904}); }
