/*
 * Runs the selected bank's words from $270040; another PC fails the entry check.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_270040();

void tr_banked_window_words_270040() { banked_window::run_rom_words({0x270040}); }
