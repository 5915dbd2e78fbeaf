// The list-address table of queue_random_type_sound entered at $070AD2 as code: what its words
// decode to, then queue_type_sound_by_player_state from $070AE0 up to its call or its return.
#include "rom_words_runner.h"

void tr_sound_list_table_words_070ad2();

void tr_sound_list_table_words_070ad2() { run_rom_words({0x070AD2}); }
