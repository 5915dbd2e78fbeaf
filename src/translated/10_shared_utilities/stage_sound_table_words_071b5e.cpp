// The stage tables of queue_type_sound_for_stage entered at $071B5E as code: what the words of
// both tables decode to, then queue_attack_sound from $071B96 up to its call.
#include "rom_words_runner.h"

void tr_stage_sound_table_words_071b5e();

void tr_stage_sound_table_words_071b5e() { run_rom_words({0x071B5E}); }
