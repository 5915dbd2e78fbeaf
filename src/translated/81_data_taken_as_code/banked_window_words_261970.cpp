/*
 * Runs banked-window words from $261970 through the shared interpreter-core runner.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_261970();

void tr_banked_window_words_261970() { banked_window::run_rom_words({0x261970}); }
