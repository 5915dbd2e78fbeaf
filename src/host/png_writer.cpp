#include "host/png_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/output_lock.h"
#include "host/output_name.h"

namespace {

constexpr size_t STORED_BLOCK_MAX = 65535;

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

void put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

uint64_t raw_size(int width, int height) {
    return (3 * uint64_t(width) + 1) * uint64_t(height);
}

uint64_t block_count(uint64_t raw) {
    return raw == 0 ? 1 : (raw + STORED_BLOCK_MAX - 1) / STORED_BLOCK_MAX;
}

uint64_t zlib_size(uint64_t raw) { return 2 + raw + 5 * block_count(raw) + 4; }

// Writes all n bytes; false, with errno set, when that fails.
bool write_all(int fd, const uint8_t* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(fd, data, n);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return false;
        if (done == 0) {
            errno = EIO;
            return false;
        }
        data += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

// Length, type, data and CRC of one chunk; false when a write fails.
bool write_chunk(int fd, const char type[4], const uint8_t* data, uint32_t length) {
    uint8_t head[8];
    put32(head, length);
    for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<uint8_t>(type[i]);
    uint32_t crc = png_crc32(0, head + 4, 4);
    crc = png_crc32(crc, data, length);
    uint8_t tail[4];
    put32(tail, crc);
    return write_all(fd, head, 8) && (length == 0 || write_all(fd, data, length)) &&
           write_all(fd, tail, 4);
}

// The file the picture replaces: path itself, or where the symlinks along it lead, so that a
// link stays. Empty, with errno set, when that is no regular file or cannot be resolved, or
// when a link is one open() would refuse to follow in a shared folder (EACCES, as open gives).
std::string final_target(const char* path, struct stat* existing, bool* exists) {
    *exists = false;
    std::string target;
    bool to_nothing = false;
    switch (follow_output_links(path, &target, &to_nothing)) {
    case LinkWalk::followed: break;
    case LinkWalk::refused: errno = EACCES; return {};
    case LinkWalk::failed: return {};
    }
    struct stat st;
    // A new name is made; a symlink that leads nowhere would make a file somewhere else.
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT && !to_nothing ? target : std::string();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return {};
    }
    *existing = st;
    *exists = true;
    return target;
}

// A new file beside target, for the content to be written into before it takes target's name:
// ".NAME.partPID-N", or ".STEM.partPID-N.EXT" with an extension. Its descriptor, or -1.
int create_beside(const std::string& target, const std::string& extension, std::string* name) {
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string suffix = extension.empty() ? std::string() : "." + extension;
    if (!suffix.empty() && base.size() > suffix.size() && base.ends_with(suffix))
        base.resize(base.size() - suffix.size());
    // Cut short, so that the longest name that fits a folder still leaves room for the mark.
    base = base.substr(0, 64);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "." + base + ".part" + std::to_string(getpid()) + "-" + std::to_string(attempt) + suffix;
        int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

uint32_t png_crc32(uint32_t crc, const uint8_t* data, size_t length) {
    static const CrcTable table;  // built on first use
    uint32_t c = ~crc;
    for (size_t i = 0; i < length; ++i) c = table.entries[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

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

int png_check_target(const char* path) {
    struct stat existing{};
    bool exists;
    std::string target = final_target(path, &existing, &exists);
    std::string part;
    int fd = target.empty() ? -1 : create_beside(target, "", &part);
    if (fd < 0) return -1;
    close(fd);
    unlink(part.c_str());
    return 0;
}

int png_write(const char* path, const uint32_t* pixels, int width, int height) {
    if (width <= 0 || height <= 0) {
        errno = EINVAL;
        return -1;
    }
    uint64_t raw_bytes = raw_size(width, height);
    uint64_t stream_bytes = zlib_size(raw_bytes);
    if (stream_bytes > 0x7FFFFFFF) {
        errno = EINVAL;
        return -1;
    }
    uint8_t* raw = static_cast<uint8_t*>(std::malloc(raw_bytes));
    uint8_t* stream = static_cast<uint8_t*>(std::malloc(stream_bytes));
    if (!raw || !stream) {
        std::free(raw);
        std::free(stream);
        errno = ENOMEM;
        return -1;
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
    uint8_t* s = stream;
    *s++ = 0x78;
    *s++ = 0x01;
    uint32_t adler = 1;
    uint64_t left = raw_bytes;
    const uint8_t* from = raw;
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

    // Written under a name of its own and renamed into place: the file is whole or not there,
    // and an earlier picture of the name stays until the new one is complete.
    struct stat existing{};
    bool exists;
    std::string target = final_target(path, &existing, &exists);
    std::string part;
    int fd = target.empty() ? -1 : create_beside(target, "", &part);
    bool ok = fd >= 0;
    if (ok && exists) {
        // The picture replaces the earlier file's content, not its mode or owner.
        int ignored = fchown(fd, existing.st_uid, existing.st_gid);  // only where allowed
        (void)ignored;
        ok = fchmod(fd, existing.st_mode & 07777) == 0;
    }
    if (ok) {
        static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
        uint8_t ihdr[13] = {};
        put32(ihdr, static_cast<uint32_t>(width));
        put32(ihdr + 4, static_cast<uint32_t>(height));
        ihdr[8] = 8;  // bit depth
        ihdr[9] = 2;  // truecolour RGB
        ok = write_all(fd, signature, 8) && write_chunk(fd, "IHDR", ihdr, 13) &&
             write_chunk(fd, "IDAT", stream, static_cast<uint32_t>(stream_bytes)) &&
             write_chunk(fd, "IEND", nullptr, 0);
    }
    int error = errno;
    bool held = false;
    std::free(stream);
    if (fd >= 0) {
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        Renamed renamed = ok ? rename_into_place(part, target, true) : Renamed::failed;
        if (ok && renamed != Renamed::done) {
            ok = false;
            error = errno;
            held = renamed == Renamed::held;
        }
        if (!ok) unlink(part.c_str());
    }
    errno = error;
    return ok ? 0 : held ? OUTPUT_HELD : -1;
}

int create_replacement(const char* path, ReplacementFile* file, const std::string& extension) {
    struct stat existing{};
    file->target = final_target(path, &existing, &file->existed);
    int fd = file->target.empty() ? -1 : create_beside(file->target, extension, &file->part);
    if (fd < 0 || !file->existed) return fd;
    // The new content replaces the earlier file's content, not its mode or owner.
    int ignored = fchown(fd, existing.st_uid, existing.st_gid);  // only where allowed
    (void)ignored;
    if (fchmod(fd, existing.st_mode & 07777) == 0) return fd;
    int error = errno;
    close(fd);
    unlink(file->part.c_str());
    errno = error;
    return -1;
}
