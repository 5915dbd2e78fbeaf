// Placeholder until the YM2610 is built: a silent chip.
#include "machine/corvane_ym.h"

void ym_create(const uint8_t* const*, const size_t*, int) {}
void ym_reset() {}
void ym_write(unsigned, uint8_t) {}
uint8_t ym_read(unsigned) { return 0; }
void ym_generate(YmFrame* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = YmFrame{0, 0};
}
