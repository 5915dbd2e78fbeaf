// Entered at $02A812, the first drifting object's initialisation record: its words and those of
// the next record run as instructions into the palette call of the palette-set-40 screen that
// follows them. No code of the game jumps there; the ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_drift_object_a_record_words_02a812();

void tr_drift_object_a_record_words_02a812() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02A812}); }
