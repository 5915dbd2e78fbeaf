// Entries inside the stage raster index table run its bytes (the ROM's routine numbers) as
// ORI.B/ANDI.B and BTST on D0-D3, then the routine list as four ORI.B into D1, then
// raster_slot_handler_a up to its early rts or its call of the palette set's routine.
#include "rom_words_runner.h"

void tr_stage_raster_index_table_words();

void tr_stage_raster_index_table_words() {
    run_rom_words({0x010176, 0x010180, 0x010182, 0x010184, 0x01018C, 0x01018E, 0x010198, 0x0101A0,
                   0x0101A2, 0x0101A6, 0x0101AA, 0x0101B2, 0x0101C6});
}
