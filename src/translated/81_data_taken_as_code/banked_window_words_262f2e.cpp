/*
 * Runs window words from either of two entries 118 bytes apart.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_262f2e();

void tr_banked_window_words_262f2e() { banked_window::run_rom_words({0x262F2E, 0x262FA4}); }
