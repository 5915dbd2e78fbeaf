/*
 * Starts the banked window's words at $204C9A, which is taken as an opcode.
 */
#include "81_data_taken_as_code/banked_window_words_runner.h"

void tr_banked_window_words_204c9a();

void tr_banked_window_words_204c9a() { banked_window::run_rom_words({0x204C9A}); }
