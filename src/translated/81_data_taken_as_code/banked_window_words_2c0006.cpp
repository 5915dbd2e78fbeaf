/*
 * Runs window words from $2C0006, decoded afresh on each call.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2c0006();

void tr_banked_window_words_2c0006() { banked_window::run_rom_words({0x2C0006}); }
