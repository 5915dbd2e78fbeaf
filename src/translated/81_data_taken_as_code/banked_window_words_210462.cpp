/*
 * Runs the banked window's words as code from the even address $210462.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_210462();

void tr_banked_window_words_210462() { banked_window::run_rom_words({0x210462}); }
