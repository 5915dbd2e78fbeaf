// PNG screenshots: 8-bit RGB with the image data in stored (uncompressed) deflate blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

uint32_t png_crc32(uint32_t crc, const uint8_t* data, size_t length);
uint32_t adler32_update(uint32_t adler, const uint8_t* data, size_t length);

// Size of the file png_write produces for the given picture.
uint64_t png_file_size(int width, int height);

// Writes width x height pixels of $AARRGGBB (alpha dropped) under a temporary name beside the
// file (not inherited by child processes) and renames it into place (host/output_lock.h); the
// symlinks along path are followed where open() would follow them (host/output_name.h; else
// EACCES), and an earlier file's mode and owner are kept. Returns 0; OUTPUT_HELD when the file
// is one another run holds; or -1 with errno set when the file cannot be created or written
// completely. On failure path is as it was before.
int png_write(const char* path, const uint32_t* pixels, int width, int height);

// Whether png_write could put a picture at path: the temporary file it writes first can be made
// beside the file it replaces (a folder that takes no new names fails here, however writable the
// file itself is). Nothing is left behind. Returns 0, or -1 with errno set.
int png_check_target(const char* path);

// A file written as the pictures are, under a temporary name beside the file it replaces and
// renamed into place once whole: the WAV file's and the recording's too.
struct ReplacementFile {
    std::string target;  // path, or the regular file a symlink at path leads to
    std::string part;    // the temporary file beside it
    bool existed;        // target is an earlier file
};
// Creates the temporary file (not inherited by child processes) with an earlier file's mode and
// owner: ".NAME.partPID-N" beside the target, or ".STEM.partPID-N.EXT" with an extension (the
// target's name less ".EXT" as STEM). Its descriptor, or -1 with errno set (nothing is left
// behind; EINVAL: the target is no regular file).
int create_replacement(const char* path, ReplacementFile* file, const std::string& extension = "");
