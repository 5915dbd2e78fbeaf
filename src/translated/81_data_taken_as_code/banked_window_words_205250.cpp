/*
 * Executes the banked window's words as instructions, beginning at $205250.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_205250();

void tr_banked_window_words_205250() { banked_window::run_rom_words({0x205250}); }
