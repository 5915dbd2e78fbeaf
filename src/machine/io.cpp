// Placeholder until the I/O ports are built.
#include "machine/io.h"

uint8_t io_read8(uint32_t) { return 0xFF; }
void io_write8(uint32_t, uint8_t) {}
