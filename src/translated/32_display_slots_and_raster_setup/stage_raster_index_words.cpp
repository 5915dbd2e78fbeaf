// Words of stage_raster_index_table entered as code: its routine numbers decode as byte ORs,
// ANDs and bit tests on D0-D3, run on over stage_raster_routines and into raster_slot_handler_a.
#include "rom_words_runner.h"

void tr_stage_raster_index_words();

void tr_stage_raster_index_words() {
    run_rom_words({0x01016C, 0x01016E, 0x010170, 0x010176, 0x010180, 0x010182, 0x010184,
                   0x01018C, 0x01018E, 0x010190, 0x010194, 0x010196, 0x010198, 0x01019C,
                   0x01019E, 0x0101A0, 0x0101A2, 0x0101A6, 0x0101AA, 0x0101AC, 0x0101AE,
                   0x0101B0, 0x0101B2, 0x0101C0, 0x0101C2, 0x0101C4, 0x0101C6});
}
