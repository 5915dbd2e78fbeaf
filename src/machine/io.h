// I/O ports ($300000-$3FFFFF less the video registers): inputs, status ports, the sound
// latches, the watchdog kick, the calendar's control lines and the system latches.
#pragma once

#include <cstdint>

#include "machine/input_state.h"

struct IoState {
    InputState input_state;   // this frame's inputs
    int32_t board_is_arcade;  // reported in bit 7 of the start/select port
};

extern IoState io_state;

uint8_t io_read8(uint32_t address);
void io_write8(uint32_t address, uint8_t value);
// Copies the frame's inputs to the ports; once per frame.
void latch_inputs(const InputState& inputs);
// Clears the inputs and loads the calendar; once at start. board: whether the board reports
// itself as the arcade board.
constexpr int ARCADE_BOARD = 1;
constexpr int OTHER_BOARD = 0;
void sysio_init(int board);
