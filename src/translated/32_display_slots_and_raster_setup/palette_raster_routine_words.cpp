// Words of palette_raster_routines entered as code: each address's high word $0001 decodes as an
// ORI.B into D1 with the low byte of its low word; they run on into park_raster_task.
#include "rom_words_runner.h"

void tr_palette_raster_routine_words();

void tr_palette_raster_routine_words() { run_rom_words({0x010248, 0x010250, 0x010252}); }
