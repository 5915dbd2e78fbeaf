// Entered at reaction_state_table ($0328C8): the four handler longs ($0003xxxx) run as ORI.B
// into D3 and the word after them as an instruction without effect, into reaction_wait_step at
// $0328DA. The word after the table is not known; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_reaction_state_table_entry();

void tr_reaction_state_table_entry() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0328C8}); }
