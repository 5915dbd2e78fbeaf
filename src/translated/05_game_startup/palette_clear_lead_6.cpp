// Entered at $009A16: 6 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_6();

namespace {

[[maybe_unused]] const bool declared =
    declare_palette_clear_lead(tr_palette_clear_lead_6, "palette_clear_lead_6", 0x009A16, 6);

}  // namespace

void tr_palette_clear_lead_6() { run_palette_clear_lead(0x009A16, 6); }
