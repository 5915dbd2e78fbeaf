// Entered at $018958, inside ambient_table_a: slots 8-15 run as eight ORI.B #imm,D1 (the low
// bytes of the constructor addresses), then ambient_wait_b_handler up to its call of
// set_random_countdown. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_ambient_table_a_words();

void tr_ambient_table_a_words() { run_rom_words({0x018958}); }
