/*
 * Hands $204CA4 to the banked window's runner as its only entry.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_204ca4();

void tr_banked_window_words_204ca4() { banked_window::run_rom_words({0x204CA4}); }
