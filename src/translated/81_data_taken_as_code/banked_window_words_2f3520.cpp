/*
 * Runs window words from any of four consecutive word addresses, $2F3520-$2F3526.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2f3520();

void tr_banked_window_words_2f3520() { banked_window::run_rom_words({0x2F3520, 0x2F3522, 0x2F3524, 0x2F3526}); }
