// Entered at $009A0E: 8 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_8();

namespace {

[[maybe_unused]] const bool declared =
    declare_palette_clear_lead(tr_palette_clear_lead_8, "palette_clear_lead_8", 0x009A0E, 8);

}  // namespace

void tr_palette_clear_lead_8() { run_palette_clear_lead(0x009A0E, 8); }
