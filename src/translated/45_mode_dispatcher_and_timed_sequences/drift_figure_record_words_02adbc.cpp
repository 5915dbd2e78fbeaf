// Entered at $02ADBC, the drifting figure's initialisation record: its 14 bytes run as
// instructions and then the message sequence's first palette call behind them. No code of the
// game jumps there; the ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_drift_figure_record_words_02adbc();

void tr_drift_figure_record_words_02adbc() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x02ADBC}); }
