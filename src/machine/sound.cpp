// Placeholder until the sound processor is built.
#include "machine/sound.h"

void sound_command_write(uint8_t) {}
uint8_t sound_reply_read() { return 0; }
void sound_rom_select(int) {}
