// The sound processor as the 68000 sees it: command and reply latches, sound-ROM selection.
#pragma once

#include <cstdint>

void sound_command_write(uint8_t value);
uint8_t sound_reply_read();
void sound_rom_select(int board);
