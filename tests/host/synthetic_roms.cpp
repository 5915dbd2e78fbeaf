#include "synthetic_roms.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

using Bytes = std::vector<uint8_t>;

// 68000 images are stored with each word's low byte first.
Bytes stored_low_byte_first(Bytes image) {
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    return image;
}

Bytes padded(const Bytes& data, size_t size) {
    Bytes out(size, 0);
    for (size_t i = 0; i < data.size() && i < size; ++i) out[i] = data[i];
    return out;
}

// System text tiles: 1 is solid colour 1; $100 + v shows the bits of v, most significant
// leftmost, in every row.
Bytes system_text_rom() {
    Bytes rom(0x20000, 0);
    auto set_tile = [&rom](int tile, auto pixel) {
        uint8_t* t = &rom[size_t(tile) * 32];
        for (int y = 0; y < 8; ++y) {
            auto pair = [&](int a, int b) { return uint8_t(pixel(a) | pixel(b) << 4); };
            t[16 + y] = pair(0, 1);
            t[24 + y] = pair(2, 3);
            t[y] = pair(4, 5);
            t[8 + y] = pair(6, 7);
        }
    };
    set_tile(1, [](int) { return 1; });
    for (int v = 0; v < 256; ++v) set_tile(0x100 + v, [v](int px) { return (v >> (7 - px)) & 1; });
    return rom;
}

struct Z80Code {
    Bytes rom = Bytes(0x20000, 0);
    size_t pc = 0;
    Z80Code& at(size_t address) {
        pc = address;
        return *this;
    }
    Z80Code& emit(std::initializer_list<int> bytes) {
        for (int b : bytes) rom[pc++] = uint8_t(b);
        return *this;
    }
    // OUT to the YM2610's bank-0 register reg.
    Z80Code& ym(int reg, int value) {
        return emit({0x3E, reg, 0xD3, 0x04, 0x3E, value, 0xD3, 0x05});
    }
};

// The sound program: answers every command with its complement; with the tone it also plays
// an SSG tone and runs YM timer A, whose interrupt it acknowledges.
Bytes sound_rom(bool tone) {
    Z80Code z;
    z.at(0x0000).emit({0xF3, 0x31, 0x00, 0x00, 0xC3, 0x00, 0x01});  // di; ld sp,0; jp $0100
    z.at(0x0038).emit({0xF5}).ym(0x27, 0x15).emit({0xF1, 0xFB, 0xED, 0x4D});  // ack timer A; reti
    z.at(0x0066).emit({0xF5, 0xDB, 0x00, 0x2F, 0xD3, 0x0C, 0xF1, 0xED, 0x45});  // cmd -> ~reply; retn
    z.at(0x0100);
    if (tone) {
        z.ym(0x07, 0x3E).ym(0x00, 0x40).ym(0x01, 0x00).ym(0x08, 0x0F);  // tone A, full volume
        z.ym(0x24, 0xF0).ym(0x25, 0x00).ym(0x27, 0x15);                   // timer A with interrupt
    }
    z.emit({0xD3, 0x08, 0xED, 0x56, 0xFB});   // enable the command NMI; im 1; ei
    z.emit({0x76, 0x18, 0xFD});               // halt; jr halt
    return z.rom;
}

// Every row of the shrink table reads tile index and row straight from the line.
Bytes zoom_rom() {
    Bytes rom(0x10000);
    for (size_t i = 0; i < rom.size(); ++i) rom[i] = uint8_t(i & 0xFF);
    return rom;
}

// Sprite pair files: tile 0 blank, tile 1 all colour 3 (planes of weight 1 and 2 set: the
// even file's bytes of the tile are $FF, the odd file's 0). Larger files are filled with a
// pattern beyond the first tiles.
void sprite_pair(size_t size, Bytes* even, Bytes* odd) {
    *even = Bytes(size, 0);
    *odd = Bytes(size, 0);
    for (size_t i = 128; i < size; ++i) {
        (*even)[i] = uint8_t(i * 7);
        (*odd)[i] = uint8_t(i >> 5);
    }
    for (size_t i = 64; i < 128 && i < size; ++i) {
        (*even)[i] = 0xFF;
        (*odd)[i] = 0x00;
    }
}

}  // namespace

std::vector<uint8_t> read_binary(const char* path) {
    Bytes data;
    FILE* f = std::fopen(path, "rb");
    if (!f) return data;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
    std::fclose(f);
    return data;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> synthetic_rom_files(
    const SyntheticRomOptions& options, const Bytes& cart, const Bytes& sysboot) {
    std::vector<std::pair<std::string, Bytes>> files;
    files.emplace_back("prog1.rom", stored_low_byte_first(padded(cart, 0x100000)));
    Bytes prog2(0x200000, 0);
    prog2[1] = BANK0_MARKER;  // the word at the start of each 1 MB bank
    prog2[0x100001] = BANK1_MARKER;
    prog2[0x100003] = 1;  // the word at $200002 is the bank's number, as the game expects
    files.emplace_back("prog2.rom", stored_low_byte_first(prog2));
    files.emplace_back("sysmain.rom", stored_low_byte_first(padded(sysboot, 0x20000)));
    files.emplace_back("systext.rom", system_text_rom());
    Bytes sound = sound_rom(options.sound_tone);
    files.emplace_back("syssound.rom", sound);
    files.emplace_back("syszoom.rom", zoom_rom());
    size_t pair_sizes[3] = {256, 128, 128};
    if (options.full_size) {
        pair_sizes[0] = pair_sizes[1] = 0x400000;
        pair_sizes[2] = 0x200000;
    }
    for (int p = 0; p < 3; ++p) {
        Bytes even, odd;
        sprite_pair(pair_sizes[p], &even, &odd);
        files.emplace_back("sprite" + std::to_string(2 * p + 1) + ".rom", std::move(even));
        files.emplace_back("sprite" + std::to_string(2 * p + 2) + ".rom", std::move(odd));
    }
    files.emplace_back("text.rom", Bytes{});  // an empty text ROM is legal
    files.emplace_back("sound.rom", Bytes(sound.begin(), sound.begin() + 0x4000));
    size_t pcm_size = options.full_size ? 0x400000 : 0x10000;
    for (int i = 1; i <= 3; ++i) {
        Bytes pcm(pcm_size);
        for (size_t k = 0; k < pcm.size(); ++k) pcm[k] = uint8_t(k * i);
        files.emplace_back("pcm" + std::to_string(i) + ".rom", std::move(pcm));
    }
    return files;
}

bool write_synthetic_roms(const std::string& dir, const SyntheticRomOptions& options,
                          const char* cart_bin, const char* sysboot_bin, std::string* why) {
    std::string reason;
    why = why ? why : &reason;
    Bytes cart = read_binary(cart_bin);
    Bytes sysboot = read_binary(sysboot_bin);
    if (cart.empty() || sysboot.empty()) {
        *why = std::string("cannot read the test program ") + (cart.empty() ? cart_bin : sysboot_bin);
        return false;
    }
    for (const auto& [name, data] : synthetic_rom_files(options, cart, sysboot)) {
        std::string path = dir + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            *why = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
        int error = ok ? 0 : errno;
        if (std::fclose(f) != 0 && ok) error = errno, ok = false;
        if (!ok) {
            *why = "cannot write " + path + ": " + std::strerror(error);
            // A file cut short would read as a short ROM of the set, not as the failure it is.
            std::remove(path.c_str());
            return false;
        }
    }
    return true;
}
