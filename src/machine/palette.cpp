// Placeholder until the palette is built.
#include "machine/palette.h"

uint16_t palette_read(uint32_t) { return 0; }
void palette_write(uint32_t, uint16_t) {}
void palette_select_bank(int) {}
