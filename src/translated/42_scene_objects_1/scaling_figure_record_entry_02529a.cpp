// Entered at $02529A, the scaling figures' two init records: their words run as ORs of $50 and
// $F0 into the byte at A1 and of $FF into D0 (with words between them that no Part states), then
// the set-34 master's call of load_palette_set at $0252B6. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_scaling_figure_record_entry_02529a();

void tr_scaling_figure_record_entry_02529a() { run_rom_words({0x02529A}); }
