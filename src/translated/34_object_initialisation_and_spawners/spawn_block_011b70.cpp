// Entered at $011B70, inside stage_spawner_table: a MOVE.B over entries 4 and 5, then entries
// 6-15 as ten ORI.B #imm,D1 (the low bytes of program addresses, together $FE), then step
// $011B9E up to its call of create_task. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_spawn_block_011b70();

void tr_spawn_block_011b70() { run_rom_words({0x011B70}); }
