// Entered at $02A820, the second drifting object's initialisation record: its 14 bytes run as
// instructions and then the palette-set-40 screen's code behind them, up to its next call. No
// code of the game jumps there; the ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_drift_object_b_record_words_02a820();

void tr_drift_object_b_record_words_02a820() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02A820}); }
