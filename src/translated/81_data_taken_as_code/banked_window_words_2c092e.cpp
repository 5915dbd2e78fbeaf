/*
 * Runs window words from $2C092E until control leaves them.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2c092e();

void tr_banked_window_words_2c092e() { banked_window::run_rom_words({0x2C092E}); }
