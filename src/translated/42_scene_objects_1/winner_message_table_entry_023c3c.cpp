// Entered at $023C3C, inside the message numbers of set 1: they run as five ADDQ/SUBQ.W on
// (A4), (A6)+, (A5), (A7) and (A7)+, then a branch to the odd $023CAF when V is clear (the run
// ends there), else on into the set-4 tail at $023CAE up to its call of start_screen_message.
// The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_winner_message_table_entry_023c3c();

void tr_winner_message_table_entry_023c3c() { run_rom_words({0x023C3C}); }
