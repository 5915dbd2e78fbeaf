// Entered at $019020, inside ambient_kind_2_table: the slots run as ORI.B #imm,D1 (the low bytes
// of the constructor addresses), then ambient_wait_long_handler up to its call of
// set_random_countdown. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_ambient_kind_2_table_words_019020();

void tr_ambient_kind_2_table_words_019020() { run_rom_words({0x019020}); }
