// Entered at $02A186, the $EE fade object's initialisation record: its 14 bytes run as instructions
// and then the code of fade_object_f0_start up to its first call. No code of the game jumps there;
// the ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_fade_object_ee_record_words_02a186();

void tr_fade_object_ee_record_words_02a186() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02A186}); }
