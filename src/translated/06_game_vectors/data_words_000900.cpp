// The data words entered at $000900: ORI.B #$06,D5, then the words from $000904 to the RTS.
#include "data_words_stretch_0008dc.h"

void tr_data_words_000900();

namespace {

[[maybe_unused]] const bool declared =
    declare_stretch_0008dc(tr_data_words_000900, "data_words_000900", {0x000900});

}  // namespace

void tr_data_words_000900() { run_data_words_stretch_0008dc({0x000900}); }
