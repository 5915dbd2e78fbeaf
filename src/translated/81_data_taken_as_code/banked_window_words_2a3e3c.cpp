/*
 * Hands the window address $2A3E3C to the runner as its sole entry.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2a3e3c();

void tr_banked_window_words_2a3e3c() { banked_window::run_rom_words({0x2A3E3C}); }
