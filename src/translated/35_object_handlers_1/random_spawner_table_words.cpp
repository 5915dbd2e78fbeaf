// Entered at $015002, inside random_spawner_table: the eight block addresses run as eight
// ORI.B #imm,D1 (the low bytes of the addresses, together $FE), then the first walker block up
// to its call of create_task. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_random_spawner_table_words();

void tr_random_spawner_table_words() { run_rom_words({0x015002}); }
