// Entered inside attack_record_table ($034A80): the record bytes run as instructions (byte moves
// and ORs into D0-D3 and D6, an OR into -(A2)) into the code of start_action_row and its call of
// update_fighter_object. The bytes are ROM data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_attack_record_table_entry();

void tr_attack_record_table_entry() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x034A80}); }
