// Placeholder until the video chip is built: registers read $FFFF, writes are ignored.
#include "machine/video.h"

#include <climits>

uint16_t video_reg_read(uint32_t) { return 0xFFFF; }
void video_reg_write(uint32_t, uint16_t) {}
void video_vblank() {}
int64_t timer_deadline_get() { return INT64_MAX; }
void timer_fire() {}
void video_reset() {}
