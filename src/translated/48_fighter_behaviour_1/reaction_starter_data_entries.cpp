// Entered twelve bytes before start_action_3_reverse ($032808, inside reaction_velocity_table)
// or twenty bytes before start_reacting_stance ($033406): the table bytes run as instructions
// (four without effect; four BTST and an ANDI.B on (A0)) into the starter. The bytes are ROM
// data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_reaction_starter_data_entries();

void tr_reaction_starter_data_entries() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x032808, 0x033406}); }
