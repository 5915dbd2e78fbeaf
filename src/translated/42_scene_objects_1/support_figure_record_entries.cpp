// Entered at $023474 (the LOSER figure's pos_y words) or $023492 (its init record): ROM data
// whose words run as ORIs on the low byte of D0 and on bytes at A0 and A1, then ORI.B #$FF,D0 and
// NEGX.L D0, and on into the SUPPORT figure's first handler at $0234A0 up to its first call or
// return. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_support_figure_record_entries();

void tr_support_figure_record_entries() { run_rom_words({0x023474, 0x023492}); }
