// Entered at button_code_table ($031EE8): its sixteen bytes and the two after it run as
// instructions (net effect D1.b := (D1.b OR 5) - 5, D6.b := D6.b + 6) into the command dispatch
// at $031EFA. The words are ROM data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_button_code_table_entry();

void tr_button_code_table_entry() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x031EE8}); }
