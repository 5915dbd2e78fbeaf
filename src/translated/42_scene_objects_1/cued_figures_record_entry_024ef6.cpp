// Entered at $024EF6, the host figure's init record: its words run as ORI.B #$A0,(A1), an OR of
// $41FA02FF into D0 and the words between them, then the first cued figure's handler from $024F04
// up to its call of init_object_from_record. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_cued_figures_record_entry_024ef6();

void tr_cued_figures_record_entry_024ef6() { run_rom_words({0x024EF6}); }
