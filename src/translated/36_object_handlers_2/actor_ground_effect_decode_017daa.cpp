// The data at $017DAA in front of the ground effect's constructor entered as code: its words run
// into the constructor's stage test and on to its call of init_object_from_record.
#include "rom_words_runner.h"

void tr_actor_ground_effect_decode_017daa();

void tr_actor_ground_effect_decode_017daa() { run_rom_words({0x017DAA}); }
