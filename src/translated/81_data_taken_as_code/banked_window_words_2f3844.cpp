/*
 * Runs window words from any of five consecutive word addresses, $2F3844-$2F384C.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2f3844();

void tr_banked_window_words_2f3844() { banked_window::run_rom_words({0x2F3844, 0x2F3846, 0x2F3848, 0x2F384A, 0x2F384C}); }
