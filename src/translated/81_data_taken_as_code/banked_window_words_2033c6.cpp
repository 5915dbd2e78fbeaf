/*
 * Runs the banked window's words with decoding started at $2033C6.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2033c6();

void tr_banked_window_words_2033c6() { banked_window::run_rom_words({0x2033C6}); }
