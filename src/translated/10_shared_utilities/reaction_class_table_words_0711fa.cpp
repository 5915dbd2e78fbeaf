// The class table of queue_random_reaction_sound's odd-bit path entered at $0711FA as code: its
// last bytes and the four bytes after it decode to three MOVEP.W loads and an ORI.B into D0,
// then the odd-bit path runs from its start up to its call of random_byte or a return (a hit
// code of 29-127 branches back into the generic path and runs it to its call or return).
#include "rom_words_runner.h"

void tr_reaction_class_table_words_0711fa();

void tr_reaction_class_table_words_0711fa() { run_rom_words({0x0711FA}); }
