// PNG screenshots: 8-bit RGB with the image data in stored (uncompressed) deflate blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/output/left_by_failure.h"

uint32_t png_crc32(uint32_t crc, const uint8_t* data, size_t length);
uint32_t adler32_update(uint32_t adler, const uint8_t* data, size_t length);

// Size of the file png_write produces for the given picture.
uint64_t png_file_size(int width, int height);

// Writes width x height pixels of $AARRGGBB (alpha dropped) to path as a PNG file, put at its name
// by write_whole_file (host/output/whole_file.h), whose result, lines (where what is given) and
// note of what a failure left (where left_by_failure is given) these are.
int png_write(const char* path, const uint32_t* pixels, int width, int height, const char* what = nullptr,
              LeftByFailure* left_by_failure = nullptr);
