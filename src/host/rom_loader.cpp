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
#include "core/shown_text.h"
#include "host/rom_files.h"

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

// An opened ROM file and its length, not yet read.
struct OpenRom {
    int fd = -1;
    uint64_t size = 0;
    std::string path;
};

// Opens directory/name (an absolute name as it is): only a regular file, else
// "error: cannot open <path>".
bool open_rom(const char* dir, const char* name, OpenRom* rom) {
    rom->path = rom_file_path(dir, name);
    // Non-blocking so that a FIFO cannot stall the open; it is refused just below.
    int fd = open(rom->path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "error: cannot open %s\n", shown_name(rom->path.c_str()).c_str());
        return false;
    }
    rom->fd = fd;
    rom->size = static_cast<uint64_t>(st.st_size);
    return true;
}

void close_rom(OpenRom* rom) {
    if (rom->fd >= 0) close(rom->fd);
    rom->fd = -1;
}

// The first bytes bytes of an opened file (at most its length), in new memory; closes it.
uint8_t* read_open_rom(OpenRom* rom, uint64_t bytes, size_t* size) {
    uint64_t length = rom->size < bytes ? rom->size : bytes;
    uint8_t* data = static_cast<uint8_t*>(checked_calloc(static_cast<size_t>(length), 1, rom->path.c_str()));
    bool ok = read_all(rom->fd, data, static_cast<size_t>(length));
    close_rom(rom);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    *size = static_cast<size_t>(length);
    return data;
}

// 20971520 as "20,971,520".
std::string with_commas(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A file the machine addresses only so far is refused before it is read: its bytes beyond
// could never be reached, and the file may be any size at all.
uint8_t* read_addressable_rom(const char* dir, const char* name, uint64_t limit, const char* reader,
                              size_t* size) {
    OpenRom rom;
    if (!open_rom(dir, name, &rom)) return nullptr;
    if (rom.size > limit) {
        std::fprintf(stderr, "error: %s holds %llu bytes, more than the %s %s can address\n",
                     shown_name(name).c_str(), static_cast<unsigned long long>(rom.size),
                     with_commas(limit).c_str(), reader);
        close_rom(&rom);
        return nullptr;
    }
    return read_open_rom(&rom, rom.size, size);
}

// The text layer's tile numbers: 12 bits, with two bank bits more where the text ROM is banked.
uint64_t text_rom_limit(const GameLayout& layout) {
    uint64_t tiles = layout.fix_bank_type == 1 ? 0x4000 : 0x1000;
    return tiles * TEXT_TILE_BYTES;
}

}  // namespace

uint8_t* read_rom_file(const char* dir, const char* name, size_t* size, uint64_t max_bytes) {
    OpenRom rom;
    if (!open_rom(dir, name, &rom)) return nullptr;
    return read_open_rom(&rom, max_bytes, size);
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
        uint64_t length = piece.length;
        uint64_t used = uint64_t{piece.file_offset} + length;
        size_t size = 0;
        uint8_t* file = read_rom_file(dir, piece.file, &size, used);
        if (!file) {
            std::free(image);
            return nullptr;
        }
        if (size < used || uint64_t{piece.dest_offset} + length > layout.prog_space_size) {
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
    // Every pair is opened and measured before any is read, so that a set too large for the
    // sprite space is refused without reading it.
    OpenRom files[16];
    int opened = 0;
    uint64_t total = 0;
    bool ok = true;
    for (const SpriteRomPair& pair : layout.sprite_pairs) {
        if (!pair.even_file) break;
        OpenRom& even = files[opened];
        OpenRom& odd = files[opened + 1];
        bool even_ok = open_rom(dir, pair.even_file, &even);
        bool odd_ok = pair.odd_file && open_rom(dir, pair.odd_file, &odd);
        opened += 2;
        if (!even_ok || !odd_ok) {
            ok = false;
            break;
        }
        if (even.size != odd.size) {
            std::fprintf(stderr, "error: %s and %s differ in size (%llu and %llu bytes)\n",
                         pair.even_file, pair.odd_file, static_cast<unsigned long long>(even.size),
                         static_cast<unsigned long long>(odd.size));
            ok = false;
            break;
        }
        total += 2 * even.size;
    }
    if (ok && total > layout.sprite_space_size) {
        std::fprintf(stderr, "error: the sprite ROMs hold %llu bytes, more than %s\n",
                     static_cast<unsigned long long>(total), with_commas(layout.sprite_space_size).c_str());
        ok = false;
    }
    uint8_t* image = nullptr;
    if (ok) image = static_cast<uint8_t*>(checked_calloc(layout.sprite_space_size, 1, "sprite ROM image"));
    uint64_t position = 0;
    for (int i = 0; ok && i < opened; i += 2) {
        size_t size = 0;
        uint8_t* even = read_open_rom(&files[i], files[i].size, &size);
        uint8_t* odd = even ? read_open_rom(&files[i + 1], files[i + 1].size, &size) : nullptr;
        if (odd) {
            uint8_t* out = image + position;
            for (size_t k = 0; k < size; ++k) {
                out[2 * k] = even[k];
                out[2 * k + 1] = odd[k];
            }
            position += 2 * uint64_t{size};
        }
        ok = odd != nullptr;
        std::free(even);
        std::free(odd);
    }
    for (OpenRom& f : files) close_rom(&f);
    if (!ok) {
        std::free(image);
        return nullptr;
    }
    return image;
}

int unlike_program_rom2_bank(const uint8_t* prog, size_t prog_size, uint16_t* shown) {
    for (int bank = 0; bank < PROGRAM_ROM2_ID_BANKS; ++bank) {
        uint64_t at = PROGRAM_ROM2_OFFSET + uint64_t(bank) * PROGRAM_ROM2_BANK_BYTES + 2;
        if (at + 2 > prog_size) return -1;  // no such bank: nothing to judge
        uint16_t word = static_cast<uint16_t>(prog[at] << 8 | prog[at + 1]);
        if (word != bank) {
            *shown = word;
            return bank;
        }
    }
    return -1;
}

int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const GameLayout& layout, RomSet* out) {
    RomSet roms{};
    roms.prog = load_program_rom(rom_dir, layout);
    roms.sys_rom = read_rom_file(bios_dir, bios_name, &roms.sys_rom_size, SYSTEM_ROM_BYTES);
    roms.sys_text = read_rom_file(bios_dir, "systext.rom", &roms.sys_text_size, SYSTEM_TEXT_ROM_BYTES);
    roms.sys_sound = read_rom_file(bios_dir, "syssound.rom", &roms.sys_sound_size, SYSTEM_SOUND_ROM_BYTES);
    roms.zoom = read_rom_file(bios_dir, "syszoom.rom", &roms.zoom_size, ZOOM_TABLE_BYTES);
    roms.sprites = load_sprite_rom(rom_dir, layout);
    roms.text = read_addressable_rom(rom_dir, layout.text_rom, text_rom_limit(layout), "the text layer",
                                     &roms.text_size);
    roms.sound = read_addressable_rom(rom_dir, layout.sound_rom, SOUND_ROM_LIMIT, "the sound processor",
                                      &roms.sound_size);
    if (!roms.prog || !roms.sys_rom || !roms.sys_text || !roms.sys_sound || !roms.zoom ||
        !roms.sprites || !roms.text || !roms.sound) {
        std::fprintf(stderr, "error: missing ROM files; see docs/running.md for the expected set\n");
        free_rom_set(&roms);
        return 1;
    }
    if (roms.sys_rom_size < SYSTEM_ROM_BYTES) {
        std::fprintf(stderr, "error: %s is not a 128 KB system ROM\n", shown_name(bios_name).c_str());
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
    uint64_t sample_bytes = 0;
    for (const char* name : layout.pcm_roms) {
        if (!name || roms.pcm_count == MAX_SAMPLE_ROMS) break;
        int i = roms.pcm_count;
        // The sample ROMs follow one another in the sound chip's address space.
        roms.pcm[i] = read_addressable_rom(rom_dir, name, SAMPLE_SPACE_BYTES - sample_bytes,
                                           "the sound chip (after the sample ROMs before it)",
                                           &roms.pcm_size[i]);
        if (!roms.pcm[i]) {
            free_rom_set(&roms);
            return 1;
        }
        sample_bytes += roms.pcm_size[i];
        roms.pcm_count = i + 1;
    }
    uint16_t shown = 0;
    int bank = unlike_program_rom2_bank(roms.prog, layout.prog_space_size, &shown);
    if (bank >= 0 && layout.prog_pieces[1].file)
        std::fprintf(stderr,
                     "warning: program ROM 2 (%s) does not look like the one this build was made for "
                     "(another game or revision, or a byte order problem): bank %d shows $%04X at "
                     "$200002 where the game looks for its number $%04X, and the game stops on its "
                     "error screen when it selects that bank\n",
                     layout.prog_pieces[1].file, bank, shown, bank);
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
