// Entered at $01727E, inside the init record in front of take_off_constructor_1: the record's
// words run as code through the constructor's LEA into its call of init_object_from_record,
// which returns to $017294. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_take_off_record_words_01727e();

void tr_take_off_record_words_01727e() { run_rom_words({0x01727E}); }
