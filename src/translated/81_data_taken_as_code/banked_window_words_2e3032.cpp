/*
 * Runs window words from three entries, the last two one word apart.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_2e3032();

void tr_banked_window_words_2e3032() { banked_window::run_rom_words({0x2E3032, 0x2E30B0, 0x2E30B2}); }
