// Row 6 of kind_bank_offset_table entered as code: byte operations through A0 and A4, the OR
// into D0 and the compare ahead of fighter_motion_step, then that routine up to its call of
// aux_x_motion_step or its RTS.
#include "rom_words_runner.h"

void tr_bank_offset_words_00ecde();

void tr_bank_offset_words_00ecde() { run_rom_words({0x00ECDE}); }
