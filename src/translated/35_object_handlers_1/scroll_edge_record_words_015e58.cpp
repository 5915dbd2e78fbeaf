// Entered at $015E58, the first byte of the scroll-edge init records: their words run as ORIs
// and byte additions, then the constructor at $015E74 decodes to more of them up to its call of
// init_object_from_record, which returns to $015E90. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_scroll_edge_record_words_015e58();

void tr_scroll_edge_record_words_015e58() { run_rom_words({0x015E58}); }
