// PNG screenshots: 8-bit RGB with the image data in stored (uncompressed) deflate blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

uint32_t png_crc32(uint32_t crc, const uint8_t* data, size_t length);
uint32_t adler32_update(uint32_t adler, const uint8_t* data, size_t length);

// Size of the file png_write produces for the given picture.
uint64_t png_file_size(int width, int height);

// Writes width x height pixels of $AARRGGBB (alpha dropped) to path. The symlinks along path are
// followed where open() would follow them (host/output_name.h; else EACCES). The picture is
// written under a temporary name beside the file and renamed into place, an earlier file's mode
// and owner given to it; where such a rename would not replace the file whole (host/output_file.h)
// it is written over the file itself, the room it takes beyond the earlier file's size written
// first. Only the file the run found at its hold (host/output_lock.h) is replaced or written
// over: where another file is at the name now, or one another run holds, it is kept and the
// picture is written beside it. Returns 0, or -1 with errno set when the file cannot be created
// or written completely, or did not take the name; *why (where given) then gets a reason that
// errno does not tell ("another file took its name during the run", "another run is writing
// it"). On failure path is as it was before, but for an in-place write that failed past its
// first step; and where the whole picture did not take the name, it is kept under its
// temporary name, which *left_in gets (without left_in it is removed).
int png_write(const char* path, const uint32_t* pixels, int width, int height, std::string* left_in = nullptr,
              std::string* why = nullptr);
