// Entered at $02A0DA, the slider's initialisation record: its 14 bytes run as instructions and then
// the code of fade_object_ee_start up to its first call. No code of the game jumps there; the ROM's
// words are run as they are.
#include "rom_words_runner.h"

void tr_slider_record_words_02a0da();

void tr_slider_record_words_02a0da() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02A0DA}); }
