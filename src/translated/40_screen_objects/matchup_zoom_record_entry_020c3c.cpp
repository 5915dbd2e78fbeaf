// Entered at $020C3C or $020C40, inside the zoom object's init record: the record's words run as
// ORI.B #$A0,(A1), ORI.W #0,-(A0), its display-attribute word (one word of 6 cycles without
// effect) and ORI.B #$80,D0, then the centre figure's record load and its call of
// init_object_from_record, which returns to $020C54. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_matchup_zoom_record_entry_020c3c();

void tr_matchup_zoom_record_entry_020c3c() { run_rom_words({0x020C3C, 0x020C40}); }
