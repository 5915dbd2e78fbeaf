// Entered inside attack_record_table at $034AAC: the record bytes run as instructions (ORs into
// D0, D1 and D3 and into -(A2)) into start_action_row's call of update_fighter_object. The bytes
// are ROM data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_action_row_tail_record_entry();

void tr_action_row_tail_record_entry() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x034AAC}); }
