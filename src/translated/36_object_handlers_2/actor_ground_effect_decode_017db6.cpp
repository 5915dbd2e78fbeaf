// The data at $017DB6 in front of the ground effect's constructor entered as code: its words run
// into the constructor's stage test and on to its call of init_object_from_record.
#include "rom_words_runner.h"

void tr_actor_ground_effect_decode_017db6();

void tr_actor_ground_effect_decode_017db6() { run_rom_words({0x017DB6}); }
