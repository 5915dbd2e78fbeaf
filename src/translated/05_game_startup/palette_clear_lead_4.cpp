// Entered at $009A1E: 4 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_4();

namespace {

[[maybe_unused]] const bool declared =
    declare_palette_clear_lead(tr_palette_clear_lead_4, "palette_clear_lead_4", 0x009A1E, 4);

}  // namespace

void tr_palette_clear_lead_4() { run_palette_clear_lead(0x009A1E, 4); }
