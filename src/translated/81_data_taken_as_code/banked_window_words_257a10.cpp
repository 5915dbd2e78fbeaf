/*
 * Runs the banked window's words from $257A10, the one address listed.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_257a10();

void tr_banked_window_words_257a10() { banked_window::run_rom_words({0x257A10}); }
