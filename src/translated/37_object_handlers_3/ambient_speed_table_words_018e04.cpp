// Entered at $018E04, inside the ambient speed table: 5 of its words run as instructions that
// change no register, memory or X flag, then gated_ambient_start_a from its first instruction up
// to its first call. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_ambient_speed_table_words_018e04();

void tr_ambient_speed_table_words_018e04() { run_rom_words({0x018E04}); }
