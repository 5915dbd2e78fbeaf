// One frame's inputs as the driver collects them and the input ports present them.
#pragma once

#include <cstdint>

// Each byte is non-zero while pressed; the ports read them inverted (active low).
struct InputState {
    uint8_t p1 = 0;  // player 1: 0x01 up, 0x02 down, 0x04 left, 0x08 right, 0x10 A, 0x20 B, 0x40 C, 0x80 D
    uint8_t p2 = 0;  // player 2, same bits
    uint8_t start1 = 0;
    uint8_t start2 = 0;
    uint8_t select1 = 0;
    uint8_t select2 = 0;
    uint8_t coin1 = 0;
    uint8_t coin2 = 0;
    uint8_t service = 0;
    uint8_t test = 0;
};

static_assert(sizeof(InputState) == 10, "the input record is 10 bytes");
