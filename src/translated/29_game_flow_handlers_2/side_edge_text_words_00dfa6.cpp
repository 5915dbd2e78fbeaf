// The frame strings of the second notice box entered as code: their bytes run as 68000
// instructions up to settle_side_player_states at $00DFD2, which runs on to its RTS.
#include "rom_words_runner.h"

void tr_side_edge_text_words_00dfa6();

void tr_side_edge_text_words_00dfa6() { run_rom_words({0x00DFA6}); }
