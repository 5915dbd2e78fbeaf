/*
 * Takes the banked window's word at $242530 as the first opcode of a run.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_242530();

void tr_banked_window_words_242530() { banked_window::run_rom_words({0x242530}); }
