// Entered at $015E66, the first byte of an init record: the record's words run as an ORI to
// (A0), an ORI to D0 and others, then the constructor at $015E74 decodes to byte additions and
// ORIs up to its call of init_object_from_record, which returns to $015E90. The ROM's words
// are run as they are.
#include "rom_words_runner.h"

void tr_object_record_decode_015e66();

void tr_object_record_decode_015e66() { run_rom_words({0x015E66}); }
