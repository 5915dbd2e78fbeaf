// Entered at $023544, the SUPPORT figure's init record: its words run as ORI.B #$90,(A1),
// ORI.B #$40,D0, ORI.B #$FF,(A0) and NEGX.L D0, then the WINNER figure's first handler from
// $023552 up to its call of init_object_from_record. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_winner_figure_record_entry_023544();

void tr_winner_figure_record_entry_023544() { run_rom_words({0x023544}); }
