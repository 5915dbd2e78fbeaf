/*
 * Enters the banked window's words at $20525A, with no earlier word run.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_20525a();

void tr_banked_window_words_20525a() { banked_window::run_rom_words({0x20525A}); }
