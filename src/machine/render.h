// The line renderer: backdrop, sprites and the text layer of one visible line.
#pragma once

#include <cstdint>

constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 224;

// The picture, rows of FRAME_WIDTH pixels of $AARRGGBB.
extern uint32_t framebuffer[FRAME_HEIGHT * FRAME_WIDTH];

// Draws line (0-223) into out (FRAME_WIDTH pixels) from the current video state.
void render_line(int line, uint32_t* out);
