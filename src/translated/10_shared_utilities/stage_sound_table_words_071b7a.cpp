// The stage-10 table of queue_type_sound_for_stage entered at $071B7A as code: what its words
// decode to, then queue_attack_sound from $071B96 up to its call.
#include "rom_words_runner.h"

void tr_stage_sound_table_words_071b7a();

void tr_stage_sound_table_words_071b7a() { run_rom_words({0x071B7A}); }
