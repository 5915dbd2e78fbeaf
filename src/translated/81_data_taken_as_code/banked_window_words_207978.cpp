/*
 * Passes $207978 to the banked window's runner, which needs no word-set argument.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_207978();

void tr_banked_window_words_207978() { banked_window::run_rom_words({0x207978}); }
