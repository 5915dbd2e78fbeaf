// Entered inside the JSR at $017200 (MOVE.B $4E75(A0),(A1)+) or inside the flyer table at
// $017220: the table's words run as immediate ORs into wave_flyer_handler at $017238, up to its
// call of update_object or its RTS. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_wave_flyer_table_decode();

void tr_wave_flyer_table_decode() { run_rom_words({0x017204, 0x017220}); }
