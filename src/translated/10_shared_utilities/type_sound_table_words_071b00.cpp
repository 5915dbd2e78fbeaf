// The type-word table of queue_object_type_sound entered at $071B00 as code: what its words
// decode to, then queue_type_sound_for_stage from $071B1C up to its call or its branch.
#include "rom_words_runner.h"

void tr_type_sound_table_words_071b00();

void tr_type_sound_table_words_071b00() { run_rom_words({0x071B00}); }
