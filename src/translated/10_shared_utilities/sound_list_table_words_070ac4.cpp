// The list-address table of queue_random_type_sound entered at $070AC4 as code: what its words
// decode to, then queue_type_sound_by_player_state from $070AE0 up to its call or its return.
// The return point after that call, $070B1C, runs its RTS from the ROM as well.
#include "rom_words_runner.h"

void tr_sound_list_table_words_070ac4();

void tr_sound_list_table_words_070ac4() { run_rom_words({0x070AC4, 0x070B1C}); }
