// Entered at $019904, inside the speed table of pick_random_speed: the table's last words run as
// instructions whose only effect is to OR 2 into D0.b, then the wait handler's set_random_countdown
// call at $01990E. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_ambient_scene_speed_table_words_019904();

void tr_ambient_scene_speed_table_words_019904() { run_rom_words({0x019904}); }
