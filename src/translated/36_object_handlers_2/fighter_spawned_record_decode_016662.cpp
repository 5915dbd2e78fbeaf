// Entered at $016662, the first byte of the fast dropped runner's init record: the record's
// words run as ORIs and a byte move, the last ORI taking the constructor's LEA at $016670 as
// its immediate, so the call of init_object_from_record at $016674 runs with A0 as found and
// returns to $016678. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_fighter_spawned_record_decode_016662();

void tr_fighter_spawned_record_decode_016662() { run_rom_words({0x016662}); }
