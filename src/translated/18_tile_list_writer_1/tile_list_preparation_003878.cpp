// The writer table's last three longs entered as code: they decode as three ORI.B #imm,D0
// (together D0 bits 0-7 OR $FE), and the preparation follows from $003884 on either writer's
// path up to its jump into the tile steps.
#include "rom_words_runner.h"

void tr_tile_list_preparation_003878();

void tr_tile_list_preparation_003878() { run_rom_words({0x003878}); }
