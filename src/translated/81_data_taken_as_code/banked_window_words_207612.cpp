/*
 * Begins a run of the banked window's words at $207612.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_207612();

void tr_banked_window_words_207612() { banked_window::run_rom_words({0x207612}); }
