// Entered at $009A0E: 8 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_8();

void tr_palette_clear_lead_8() { run_palette_clear_lead(0x009A0E, 8); }
