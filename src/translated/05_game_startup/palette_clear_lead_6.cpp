// Entered at $009A16: 6 ORI.B #imm,D2 words, then the queue clear and its RTS.
#include "palette_clear_lead.h"

void tr_palette_clear_lead_6();

void tr_palette_clear_lead_6() { run_palette_clear_lead(0x009A16, 6); }
