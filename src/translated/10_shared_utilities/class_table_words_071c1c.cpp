// The class table of queue_type_class_sound entered at $071C1C, six bytes in, as code: what its
// last eight bytes decode to, then queue_type_class_sound from $071C24 up to its call.
#include "rom_words_runner.h"

void tr_class_table_words_071c1c();

void tr_class_table_words_071c1c() { run_rom_words({0x071C1C}); }
