// Entered at $018F20, inside the turn-column table: the table's bytes and the first three
// instructions of set_velocity_x_by_frame_angle run as ten instructions (the last an ORI.L into
// D0), then that routine from its A0 load up to its call of multiply_by_cosine. The ROM's words
// are run as they are.
#include "rom_words_runner.h"

void tr_turn_column_table_words();

void tr_turn_column_table_words() { run_rom_words({0x018F20}); }
