// The four-byte instruction at $071220 that the odd-bit path of queue_random_reaction_sound
// branches over: it changes no register and no memory. From there the odd-bit path runs on up
// to its call of random_byte or the return for type 0.
#include "rom_words_runner.h"

void tr_reaction_skipped_instruction_words_071220();

void tr_reaction_skipped_instruction_words_071220() { run_rom_words({0x071220}); }
