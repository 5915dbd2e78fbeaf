#include "host/rom_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/fatal.h"
#include "core/shown_text.h"
#include "host/descriptor_limit.h"
#include "host/rom_files.h"
#include "machine/sound.h"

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

    OpenRom() = default;
    OpenRom(const OpenRom&) = delete;
    OpenRom& operator=(const OpenRom&) = delete;
    ~OpenRom() {
        if (fd >= 0) close(fd);
    }
};

// Set when an open of this load ran out of file descriptors: the set's closing line then says so,
// and not that files are missing.
int descriptors_ran_out;

// Why an open failed, in the words of the message.
const char* open_failure(int error) {
    if (error == EMFILE || error == ENFILE) descriptors_ran_out = error;
    switch (error) {
    case ENOENT: return "no such file";
    case ENOTDIR: return "a part of its path is not a folder";
    case EACCES:
    case EPERM: return "permission denied";
    case ELOOP: return "a symlink loop";
    case EISDIR: return "it is a folder";
    case EMFILE: return "too many open files";
    case ENFILE: return "too many open files in the system";
    default: return std::strerror(error);
    }
}

// Opens directory/name (an absolute name as it is): only a regular file, else
// "error: cannot open <path>: <why>".
bool open_rom(const char* dir, const char* name, OpenRom* rom) {
    rom->path = rom_file_path(dir, name);
    // Non-blocking so that a FIFO cannot stall the open; it is refused just below.
    int fd = open(rom->path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const char* why = fd < 0 ? open_failure(errno) : nullptr;
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (fd >= 0 && S_ISDIR(st.st_mode)) why = "it is a folder";
    else if (fd >= 0 && !S_ISREG(st.st_mode)) why = "it is not a regular file";
    if (why) {
        if (fd >= 0) close(fd);
        std::fprintf(stderr, "error: cannot open %s: %s\n", shown_name(rom->path.c_str()).c_str(), why);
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

// The first bytes bytes of an opened file (at most its length), in new memory; closes it. A file
// that gives fewer bytes than it held when it was measured is named.
uint8_t* read_open_rom(OpenRom* rom, uint64_t bytes, size_t* size) {
    uint64_t length = rom->size < bytes ? rom->size : bytes;
    uint8_t* data = static_cast<uint8_t*>(checked_calloc(static_cast<size_t>(length), 1, rom->path.c_str()));
    bool ok = read_all(rom->fd, data, static_cast<size_t>(length));
    close_rom(rom);
    if (!ok) {
        std::fprintf(stderr, "error: cannot read %s\n", shown_name(rom->path.c_str()).c_str());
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

// A file too short for what the machine reads of it: "error: <name> <fault>: <size> bytes, where at
// least <least> are needed". The program pieces and the system ROM have their own fault's words.
bool long_enough(const char* name, const OpenRom& rom, uint64_t least, const char* fault = "is too short") {
    if (rom.size >= least) return true;
    std::fprintf(stderr, "error: %s %s: %s bytes, where at least %s %s needed\n", shown_name(name).c_str(),
                 fault, with_commas(rom.size).c_str(), with_commas(least).c_str(), least == 1 ? "is" : "are");
    return false;
}

constexpr const char* PIECE_TOO_SHORT = "is smaller than the layout expects";
constexpr const char* SYSTEM_ROM_TOO_SHORT = "is not a 128 KB system ROM";

// The text layer's tile numbers: 12 bits, with two bank bits more where the text ROM is banked.
uint64_t text_rom_limit(const GameLayout& layout) {
    uint64_t tiles = layout.fix_bank_type == 1 ? 0x4000 : 0x1000;
    return tiles * TEXT_TILE_BYTES;
}

constexpr int MAX_PIECES = 8;
constexpr int MAX_SPRITE_FILES = 16;

// Opens every program piece's file and measures it, naming each that fails.
bool open_program_files(const char* dir, const GameLayout& layout, OpenRom (&files)[MAX_PIECES]) {
    bool ok = true;
    for (int i = 0; i < MAX_PIECES && layout.prog_pieces[i].file; ++i) {
        const ProgramRomPiece& piece = layout.prog_pieces[i];
        if (!open_rom(dir, piece.file, &files[i])) {
            ok = false;
            continue;
        }
        ok = long_enough(piece.file, files[i], uint64_t{piece.file_offset} + piece.length, PIECE_TOO_SHORT) && ok;
        if (uint64_t{piece.dest_offset} + piece.length > layout.prog_space_size) {
            std::fprintf(stderr, "error: %s %s: the layout places it beyond the program image\n", piece.file,
                         PIECE_TOO_SHORT);
            ok = false;
        }
    }
    return ok;
}

// The program image from files opened and measured by open_program_files; closes them.
uint8_t* read_program_image(const GameLayout& layout, OpenRom (&files)[MAX_PIECES]) {
    uint8_t* image =
        static_cast<uint8_t*>(checked_calloc(layout.prog_space_size, 1, "program ROM image"));
    for (int i = 0; i < MAX_PIECES && layout.prog_pieces[i].file; ++i) {
        const ProgramRomPiece& piece = layout.prog_pieces[i];
        size_t size = 0;
        uint8_t* file = read_open_rom(&files[i], uint64_t{piece.file_offset} + piece.length, &size);
        if (!file) {
            std::free(image);
            return nullptr;
        }
        std::memcpy(image + piece.dest_offset, file + piece.file_offset, piece.length);
        if (piece.byteswap) byteswap16(image + piece.dest_offset, piece.length);
        std::free(file);
    }
    return image;
}

// Opens and measures every sprite pair, naming each that fails: a file that cannot be opened, a
// pair of unequal sizes, and the pairs together holding more than the sprite space.
bool open_sprite_files(const char* dir, const GameLayout& layout, OpenRom (&files)[MAX_SPRITE_FILES]) {
    uint64_t total = 0;
    bool ok = true;
    for (int i = 0; i < MAX_SPRITE_FILES / 2 && layout.sprite_pairs[i].even_file; ++i) {
        const SpriteRomPair& pair = layout.sprite_pairs[i];
        OpenRom& even = files[2 * i];
        OpenRom& odd = files[2 * i + 1];
        bool even_ok = open_rom(dir, pair.even_file, &even);
        bool odd_ok = pair.odd_file && open_rom(dir, pair.odd_file, &odd);
        if (!pair.odd_file) std::fprintf(stderr, "error: the layout pairs %s with no file\n", pair.even_file);
        if (!even_ok || !odd_ok) {
            ok = false;
        } else if (even.size != odd.size) {
            std::fprintf(stderr, "error: %s and %s differ in size (%llu and %llu bytes)\n",
                         pair.even_file, pair.odd_file, static_cast<unsigned long long>(even.size),
                         static_cast<unsigned long long>(odd.size));
            ok = false;
        } else {
            total += 2 * even.size;
        }
    }
    // Pairs not measured add nothing: what is over already would be over with them too.
    if (total > layout.sprite_space_size) {
        std::fprintf(stderr, "error: the sprite ROMs hold %llu bytes, more than %s\n",
                     static_cast<unsigned long long>(total), with_commas(layout.sprite_space_size).c_str());
        ok = false;
    }
    return ok;
}

// The sprite image from files opened and measured by open_sprite_files; closes them.
uint8_t* read_sprite_image(const GameLayout& layout, OpenRom (&files)[MAX_SPRITE_FILES]) {
    uint8_t* image = static_cast<uint8_t*>(checked_calloc(layout.sprite_space_size, 1, "sprite ROM image"));
    uint64_t position = 0;
    bool ok = true;
    for (int i = 0; ok && i < MAX_SPRITE_FILES / 2 && layout.sprite_pairs[i].even_file; ++i) {
        OpenRom& even_file = files[2 * i];
        OpenRom& odd_file = files[2 * i + 1];
        size_t size = 0;
        uint8_t* even = read_open_rom(&even_file, even_file.size, &size);
        uint8_t* odd = even ? read_open_rom(&odd_file, odd_file.size, &size) : nullptr;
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
    if (!ok) {
        std::free(image);
        return nullptr;
    }
    return image;
}

// Every file of the set, opened and measured before any is read.
struct RomSetFiles {
    OpenRom prog[MAX_PIECES];
    OpenRom sys_rom, sys_text, sys_sound, zoom;
    OpenRom sprites[MAX_SPRITE_FILES];
    OpenRom text, sound;
    OpenRom pcm[MAX_SAMPLE_ROMS];
    uint64_t pcm_bytes[MAX_SAMPLE_ROMS] = {};  // what the sound chip addresses of each
    int pcm_count = 0;
};

// Opens and measures every file of the set, in the order the set is read, and names every fault:
// one that cannot be opened or is too short, or a sound ROM larger than the sound processor can
// address.
bool open_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name, const GameLayout& layout,
                  RomSetFiles* files) {
    bool ok = open_program_files(rom_dir, layout, files->prog);
    struct SystemFile {
        const char* name;
        OpenRom* rom;
        uint64_t least;
        const char* fault;
    } system_files[] = {{bios_name, &files->sys_rom, SYSTEM_ROM_BYTES, SYSTEM_ROM_TOO_SHORT},
                        {SYSTEM_TEXT_ROM_FILE, &files->sys_text, SYSTEM_TEXT_ROM_BYTES, "is too short"},
                        {SYSTEM_SOUND_ROM_FILE, &files->sys_sound, SYSTEM_SOUND_ROM_BYTES, "is too short"},
                        {ZOOM_TABLE_FILE, &files->zoom, ZOOM_TABLE_BYTES, "is too short"}};
    for (const SystemFile& f : system_files)
        ok = open_rom(bios_dir, f.name, f.rom) && long_enough(f.name, *f.rom, f.least, f.fault) && ok;
    ok = open_sprite_files(rom_dir, layout, files->sprites) && ok;
    // The text ROM may be any size; only the tiles the text layer can address are read.
    ok = open_rom(rom_dir, layout.text_rom, &files->text) && ok;
    // The sound processor's reads wrap modulo the ROM's size: it must hold a byte. It may be any
    // size larger; only the part the sound processor can reach is read.
    ok = open_rom(rom_dir, layout.sound_rom, &files->sound) && long_enough(layout.sound_rom, files->sound, 1) && ok;
    // The sample ROMs may be any size. They follow one another in the sound chip's address space:
    // each is read as far as that space reaches, and one past its end is not read at all.
    uint64_t sample_bytes = 0;
    for (const char* name : layout.pcm_roms) {
        if (!name || files->pcm_count == MAX_SAMPLE_ROMS) break;
        int i = files->pcm_count++;
        if (!open_rom(rom_dir, name, &files->pcm[i])) {
            ok = false;
            continue;
        }
        uint64_t room = SAMPLE_SPACE_BYTES - sample_bytes;
        files->pcm_bytes[i] = files->pcm[i].size < room ? files->pcm[i].size : room;
        sample_bytes += files->pcm_bytes[i];
    }
    return ok;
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

std::string program_rom2_warning(const uint8_t* prog, const GameLayout& layout) {
    uint16_t shown = 0;
    int bank = unlike_program_rom2_bank(prog, layout.prog_space_size, &shown);
    if (bank < 0 || !layout.prog_pieces[1].file) return "";
    char line[512];
    std::snprintf(line, sizeof line,
                  "warning: program ROM 2 (%s) does not look like the one this build was made for "
                  "(another game or revision, or a byte order problem): bank %d shows $%04X at "
                  "$200002 where the game looks for its number $%04X, and the game stops on its "
                  "error screen when it selects that bank\n",
                  layout.prog_pieces[1].file, bank, shown, bank);
    return line;
}

namespace {

// The line that closes the errors of a set that was not loaded: what ran out, or that files are
// missing or wrong.
std::string set_not_loaded_line(size_t outputs_held) {
    if (descriptors_ran_out == ENFILE)
        return "error: the ROM set was not loaded: too many open files in the system\n";
    if (descriptors_ran_out == EMFILE)
        return "error: the ROM set was not loaded: too many open files (" + descriptors_used_up(outputs_held) +
               "; the set's files are opened together)\n";
    return "error: missing ROM files; see docs/running.md for the expected set\n";
}

}  // namespace

int load_rom_set(const char* rom_dir, const char* bios_dir, const char* bios_name,
                 const GameLayout& layout, RomSet* out, size_t outputs_held) {
    descriptors_ran_out = 0;
    RomSetFiles files;
    if (!open_rom_set(rom_dir, bios_dir, bios_name, layout, &files)) {
        std::fputs(set_not_loaded_line(outputs_held).c_str(), stderr);
        return 1;
    }
    // Read in the order they were measured; a file that changed since fails here.
    RomSet roms{};
    struct Read {
        OpenRom* rom;
        uint8_t** data;
        size_t* size;
        uint64_t bytes;
    };
    auto read_all_of = [](std::initializer_list<Read> reads) {
        for (const Read& r : reads)
            if (!(*r.data = read_open_rom(r.rom, r.bytes, r.size))) return false;
        return true;
    };
    bool ok = (roms.prog = read_program_image(layout, files.prog)) != nullptr &&
              read_all_of({{&files.sys_rom, &roms.sys_rom, &roms.sys_rom_size, SYSTEM_ROM_BYTES},
                           {&files.sys_text, &roms.sys_text, &roms.sys_text_size, SYSTEM_TEXT_ROM_BYTES},
                           {&files.sys_sound, &roms.sys_sound, &roms.sys_sound_size, SYSTEM_SOUND_ROM_BYTES},
                           {&files.zoom, &roms.zoom, &roms.zoom_size, ZOOM_TABLE_BYTES}}) &&
              (roms.sprites = read_sprite_image(layout, files.sprites)) != nullptr &&
              read_all_of({{&files.text, &roms.text, &roms.text_size, text_rom_limit(layout)},
                           {&files.sound, &roms.sound, &roms.sound_size, GAME_SOUND_ROM_REACH}});
    // Its size, not the part read, sets the sound processor's bank mask and wrap.
    if (ok) roms.sound_size = static_cast<size_t>(files.sound.size);
    for (int i = 0; ok && i < files.pcm_count; ++i) {
        ok = (roms.pcm[i] = read_open_rom(&files.pcm[i], files.pcm_bytes[i], &roms.pcm_size[i])) != nullptr;
        if (ok) roms.pcm_count = i + 1;
    }
    if (!ok) {
        std::fputs(set_not_loaded_line(outputs_held).c_str(), stderr);
        free_rom_set(&roms);
        return 1;
    }
    byteswap16(roms.sys_rom, SYSTEM_ROM_BYTES);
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
