// Entered at $009A26: 2 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_2();

namespace {

[[maybe_unused]] const bool declared =
    declare_palette_clear_lead(tr_palette_clear_lead_2, "palette_clear_lead_2", 0x009A26, 2);

}  // namespace

void tr_palette_clear_lead_2() { run_palette_clear_lead(0x009A26, 2); }
