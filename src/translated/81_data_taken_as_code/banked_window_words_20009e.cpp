/*
 * Runs the banked window's words from $20009E, the single entry given to the runner.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_20009e();

void tr_banked_window_words_20009e() { banked_window::run_rom_words({0x20009E}); }
