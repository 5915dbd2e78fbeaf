// player_start_table entered at $00A706: each handler address is a long with a high word of 0,
// so entries 2-24 decode as ORI.B #imm,D0 with the address's low byte as the immediate, and the
// words run on into refuse_player_start (CLR.B, RTS). Which handlers the table holds is not
// known, so the ROM's own words are run.
#include "rom_words_runner.h"

void tr_player_start_table_decode();

void tr_player_start_table_decode() { run_rom_words({0x00A706}); }
