/*
 * Builds a complete PNG in memory and passes it to write_whole_file in a single call. png_write
 * turns the pixels into rows of one filter byte plus RGB, wraps them in a zlib stream of stored
 * blocks, and frames that with chunks. The size helpers fix the buffer sizes before a byte is laid
 * down, so they must agree exactly with what png_write emits: a change to the layout needs the
 * same change in both.
 */
#include "host/output/png.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/output/whole_file.h"

namespace {

// A stored block gives its length in 16 bits, so longer data is split.
constexpr size_t STORED_BLOCK_MAX = 65535;

// Entry n is the CRC remainder of the single byte n, which lets png_crc32 take a byte per step
// instead of a bit.
struct CrcTable {
    uint32_t entries[256];
    CrcTable() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
    }
};

// Big-endian, as PNG's integers and zlib's closing Adler-32 are; the stored block lengths in
// png_write are little-endian instead.
void put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// Widened before multiplying, so no pair of positive ints wraps. 320 x 224 gives 961 * 224 =
// 215264.
uint64_t raw_size(int width, int height) {
    return (3 * uint64_t(width) + 1) * uint64_t(height);
}

// Rounds up: 65535 bytes take one block, 65536 take two. Empty data still needs one, to carry the
// final flag.
uint64_t block_count(uint64_t raw) {
    return raw == 0 ? 1 : (raw + STORED_BLOCK_MAX - 1) / STORED_BLOCK_MAX;
}

// Two header bytes, five bytes ahead of each block, four of Adler-32: 215264 raw bytes in 4 blocks
// make 215290.
uint64_t zlib_size(uint64_t raw) { return 2 + raw + 5 * block_count(raw) + 4; }

// Fills in the length, type and CRC of the chunk at out, whose length bytes of data are in
// place after its 8-byte head. The bytes past the chunk.
uint8_t* finish_chunk(uint8_t* out, const char type[4], uint32_t length) {
    put32(out, length);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(type[i]);
    // The CRC covers type and data but not the length, so both must be in place by now.
    put32(out + 8 + length, png_crc32(0, out + 4, 4 + size_t{length}));
    return out + 12 + length;
}

}  // namespace

// Start with crc 0; the result can be passed back in to continue over further data, as the
// inversions at both ends cancel.
uint32_t png_crc32(uint32_t crc, const uint8_t* data, size_t length) {
    static const CrcTable table;  // built on first use
    uint32_t c = ~crc;
    for (size_t i = 0; i < length; ++i) c = table.entries[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

// Start with adler 1. Both sums are below 65521 on return, so they pack into one word and carry
// over to the next call.
uint32_t adler32_update(uint32_t adler, const uint8_t* data, size_t length) {
    uint32_t a = adler & 0xFFFF;
    uint32_t b = adler >> 16;
    while (length > 0) {
        // 5552 bytes is the most that can be summed before the 32-bit sums could overflow.
        size_t n = length < 5552 ? length : 5552;
        length -= n;
        while (n--) {
            a += *data++;
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return b << 16 | a;
}

uint64_t png_file_size(int width, int height) {
    return 8 + (12 + 13) + (12 + zlib_size(raw_size(width, height))) + 12;
}

int png_write(const char* path, const uint32_t* pixels, int width, int height, const char* what,
              LeftByFailure* left_by_failure) {
    if (width <= 0 || height <= 0) {
        errno = EINVAL;
        return say_not_written(path, what, std::strerror(errno));
    }
    uint64_t raw_bytes = raw_size(width, height);
    uint64_t stream_bytes = zlib_size(raw_bytes);
    // A PNG chunk length may not exceed 2^31 - 1; this also keeps the later narrowing of
    // stream_bytes to 32 bits lossless.
    if (stream_bytes > 0x7FFFFFFF) {
        errno = EINVAL;
        return say_not_written(path, what, std::strerror(errno));
    }
    const uint64_t file_bytes = png_file_size(width, height);
    uint8_t* raw = static_cast<uint8_t*>(std::malloc(raw_bytes));
    uint8_t* file = static_cast<uint8_t*>(std::malloc(file_bytes));
    if (!raw || !file) {
        std::free(raw);
        std::free(file);
        errno = ENOMEM;
        return say_not_written(path, what, std::strerror(errno));
    }
    uint8_t* r = raw;
    for (int y = 0; y < height; ++y) {
        *r++ = 0;  // filter: none
        const uint32_t* row = pixels + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            *r++ = static_cast<uint8_t>(row[x] >> 16);
            *r++ = static_cast<uint8_t>(row[x] >> 8);
            *r++ = static_cast<uint8_t>(row[x]);
        }
    }
    // The whole file in one buffer: signature, IHDR, IDAT holding the zlib stream, IEND.
    static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    for (int i = 0; i < 8; ++i) file[i] = signature[i];
    uint8_t* ihdr = file + 8 + 8;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr + 4, static_cast<uint32_t>(height));
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // truecolour RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    uint8_t* idat = finish_chunk(file + 8, "IHDR", 13);
    uint8_t* s = idat + 8;
    *s++ = 0x78;
    *s++ = 0x01;
    uint32_t adler = 1;
    uint64_t left = raw_bytes;
    const uint8_t* from = raw;
    // Each block is a final flag, the length, its complement, then the data; the flag is 1 only
    // once nothing is left.
    do {
        uint32_t n = static_cast<uint32_t>(left < STORED_BLOCK_MAX ? left : STORED_BLOCK_MAX);
        left -= n;
        *s++ = left == 0 ? 1 : 0;
        *s++ = static_cast<uint8_t>(n);
        *s++ = static_cast<uint8_t>(n >> 8);
        *s++ = static_cast<uint8_t>(~n);
        *s++ = static_cast<uint8_t>(~n >> 8);
        for (uint32_t i = 0; i < n; ++i) s[i] = from[i];
        adler = adler32_update(adler, from, n);
        s += n;
        from += n;
    } while (left > 0);
    put32(s, adler);
    std::free(raw);
    uint8_t* iend = finish_chunk(idat, "IDAT", static_cast<uint32_t>(stream_bytes));
    finish_chunk(iend, "IEND", 0);

    int result = write_whole_file(path, file, file_bytes, what, left_by_failure);
    // Kept across the free, which may change errno, so the caller sees the value write_whole_file
    // left.
    int error = errno;
    std::free(file);
    errno = error;
    return result;
}
