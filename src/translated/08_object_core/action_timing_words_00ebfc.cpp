// Rows 16 and 17 of kind_action_timing_table entered as code: what their words decode to, then
// apply_action_load_flags from the tail of its first instruction ($00EC16, ORI.B #$7F,D7, which
// leaves Z clear), its branch to the A3 path and that path's RTS.
#include "rom_words_runner.h"

void tr_action_timing_words_00ebfc();

void tr_action_timing_words_00ebfc() { run_rom_words({0x00EBFC, 0x00EC00, 0x00EC04}); }
