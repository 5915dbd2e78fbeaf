// Entered at $0289A8, the first of the three-character month names of the language-1 date stamp:
// the table's 36 bytes run as instructions up to the language-2 builder's call of
// copy_message_bytes at $0289CC. No code of the game jumps there; the ROM's words are run as they
// are.
#include "rom_words_runner.h"

void tr_month_chars3_words_0289a8();

void tr_month_chars3_words_0289a8() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0289A8}); }
