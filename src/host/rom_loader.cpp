#include "host/rom_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/fatal.h"

namespace {

// Reads exactly size bytes; false on an error or an early end of file.
bool read_all(int fd, uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

uint8_t* read_rom_file(const char* dir, const char* name, size_t* size) {
    std::string path = std::string(dir) + "/" + name;
    // Non-blocking so that a FIFO cannot stall the open; it is refused just below.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "error: cannot open %s\n", path.c_str());
        return nullptr;
    }
    size_t length = static_cast<size_t>(st.st_size);
    uint8_t* data = static_cast<uint8_t*>(checked_calloc(length, 1, path.c_str()));
    bool ok = read_all(fd, data, length);
    close(fd);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    *size = length;
    return data;
}

void byteswap16(uint8_t* buffer, size_t count) {
    for (size_t i = 0; i + 1 < count; i += 2) {
        uint8_t t = buffer[i];
        buffer[i] = buffer[i + 1];
        buffer[i + 1] = t;
    }
}

uint8_t* load_program_rom(const char* dir, const GameLayout& layout) {
    uint8_t* image =
        static_cast<uint8_t*>(checked_calloc(layout.prog_space_size, 1, "program ROM image"));
    for (const ProgramRomPiece& piece : layout.prog_pieces) {
        if (!piece.file) break;
        size_t size = 0;
        uint8_t* file = read_rom_file(dir, piece.file, &size);
        if (!file) {
            std::free(image);
            return nullptr;
        }
        uint64_t length = piece.length;
        if (size < uint64_t{piece.file_offset} + length ||
            uint64_t{piece.dest_offset} + length > layout.prog_space_size) {
            std::fprintf(stderr, "error: %s is smaller than the layout expects\n", piece.file);
            std::free(file);
            std::free(image);
            return nullptr;
        }
        std::memcpy(image + piece.dest_offset, file + piece.file_offset, length);
        if (piece.byteswap) byteswap16(image + piece.dest_offset, length);
        std::free(file);
    }
    return image;
}

uint8_t* load_sprite_rom(const char* dir, const GameLayout& layout) {
    uint8_t* image =
        static_cast<uint8_t*>(checked_calloc(layout.sprite_space_size, 1, "sprite ROM image"));
    uint64_t position = 0;
    for (const SpriteRomPair& pair : layout.sprite_pairs) {
        if (!pair.even_file) break;
        size_t even_size = 0;
        size_t odd_size = 0;
        uint8_t* even = read_rom_file(dir, pair.even_file, &even_size);
        uint8_t* odd = pair.odd_file ? read_rom_file(dir, pair.odd_file, &odd_size) : nullptr;
        bool fits = even && odd && even_size == odd_size &&
                    position + 2 * uint64_t{even_size} <= layout.sprite_space_size;
        if (fits) {
            uint8_t* out = image + position;
            for (size_t i = 0; i < even_size; ++i) {
                out[2 * i] = even[i];
                out[2 * i + 1] = odd[i];
            }
            position += 2 * uint64_t{even_size};
        }
        std::free(even);
        std::free(odd);
        if (!fits) {
            std::free(image);
            return nullptr;
        }
    }
    return image;
}

int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const GameLayout& layout, RomSet* out) {
    RomSet roms{};
    roms.prog = load_program_rom(rom_dir, layout);
    roms.sys_rom = read_rom_file(bios_dir, bios_name, &roms.sys_rom_size);
    roms.sys_text = read_rom_file(bios_dir, "systext.rom", &roms.sys_text_size);
    roms.sys_sound = read_rom_file(bios_dir, "syssound.rom", &roms.sys_sound_size);
    roms.zoom = read_rom_file(bios_dir, "syszoom.rom", &roms.zoom_size);
    roms.sprites = load_sprite_rom(rom_dir, layout);
    roms.text = read_rom_file(rom_dir, layout.text_rom, &roms.text_size);
    roms.sound = read_rom_file(rom_dir, layout.sound_rom, &roms.sound_size);
    if (!roms.prog || !roms.sys_rom || !roms.sys_text || !roms.sys_sound || !roms.zoom ||
        !roms.sprites || !roms.text || !roms.sound) {
        std::fprintf(stderr, "error: missing ROM files; see docs/running.md for the expected set\n");
        free_rom_set(&roms);
        return 1;
    }
    if (roms.sys_rom_size < SYSTEM_ROM_BYTES) {
        std::fprintf(stderr, "error: %s is not a 128 KB system ROM\n", bios_name);
        free_rom_set(&roms);
        return 1;
    }
    const char* short_file = nullptr;
    const char* need = nullptr;
    if (roms.sys_text_size < SYSTEM_TEXT_ROM_BYTES) {
        short_file = "systext.rom";
        need = "at least 128 KB";
    } else if (roms.sys_sound_size < SYSTEM_SOUND_ROM_BYTES) {
        short_file = "syssound.rom";
        need = "at least 128 KB";
    } else if (roms.zoom_size < ZOOM_TABLE_BYTES) {
        short_file = "syszoom.rom";
        need = "at least 64 KB";
    } else if (roms.sound_size == 0) {
        short_file = layout.sound_rom;
        need = "at least one byte";
    }
    if (short_file) {
        std::fprintf(stderr, "error: %s is too short (it must hold %s)\n", short_file, need);
        free_rom_set(&roms);
        return 1;
    }
    byteswap16(roms.sys_rom, SYSTEM_ROM_BYTES);
    for (const char* name : layout.pcm_roms) {
        if (!name || roms.pcm_count == MAX_SAMPLE_ROMS) break;
        int i = roms.pcm_count;
        roms.pcm[i] = read_rom_file(rom_dir, name, &roms.pcm_size[i]);
        if (!roms.pcm[i]) {
            free_rom_set(&roms);
            return 1;
        }
        roms.pcm_count = i + 1;
    }
    *out = roms;
    return 0;
}

void free_rom_set(RomSet* roms) {
    std::free(roms->prog);
    std::free(roms->sys_rom);
    std::free(roms->sys_text);
    std::free(roms->sys_sound);
    std::free(roms->zoom);
    std::free(roms->sprites);
    std::free(roms->text);
    std::free(roms->sound);
    for (int i = 0; i < roms->pcm_count; ++i) std::free(roms->pcm[i]);
    *roms = RomSet{};
}
