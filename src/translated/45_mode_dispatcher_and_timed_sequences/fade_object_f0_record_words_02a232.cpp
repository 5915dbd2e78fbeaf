// Entered at $02A232, the $F0 fade object's initialisation record: its 14 bytes run as instructions
// and then the code of drift_intro_step_1 up to its call. No code of the game jumps there; the
// ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_fade_object_f0_record_words_02a232();

void tr_fade_object_f0_record_words_02a232() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02A232}); }
