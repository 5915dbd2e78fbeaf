// Entered at $0202BE, the last word of the scale-in object's init record: the word runs as a
// test of D0, then the first panel's constructor loads its own init record and calls
// init_object_from_record, which returns to $0202CA. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_init_record_0202be_decode();

void tr_init_record_0202be_decode() { run_rom_words({0x0202BE}); }
