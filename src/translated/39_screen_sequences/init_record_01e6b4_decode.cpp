// Entered at $01E6B4, the first byte of the growing object's init record: the record's words
// run as byte ORs and bit operations on D0, then the first trio piece's set-up decodes inside
// its own instructions (an ORI.W, a MOVE.L D0 into the program ROM, a BCHG on (A5)) up to its
// BSET and call of set_object_action, which returns to $01E6DC. The ROM's words are run as
// they are.
#include "rom_words_runner.h"

void tr_init_record_01e6b4_decode();

void tr_init_record_01e6b4_decode() { run_rom_words({0x01E6B4}); }
