// Entered at $023D58, inside the sound list task's delay count: its words run as
// ORI.B #$6C,-(A6) and ORI.L #$65044E75,D2, then the word at $023D62, which no path of the game
// runs (an instruction without effect), then the step from the load of the list entry at $023D64
// up to its first call or return. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_winner_sound_list_delay_entry_023d58();

void tr_winner_sound_list_delay_entry_023d58() { run_rom_words({0x023D58}); }
