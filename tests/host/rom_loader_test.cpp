#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/game_layout.h"
#include "host/rom_loader.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A complete minimal set for the game's layout in dir.
void write_minimal_set(const ScratchDir& dir) {
    write_file(dir.file("prog1.rom"), Bytes(0x100000, 0x11));
    write_file(dir.file("prog2.rom"), Bytes(0x200000, 0x22));
    write_file(dir.file("sysmain.rom"), Bytes(0x20000, 0x33));
    write_file(dir.file("systext.rom"), Bytes(0x20000));
    write_file(dir.file("syssound.rom"), Bytes(0x20000));
    write_file(dir.file("syszoom.rom"), Bytes(0x10000));
    for (int i = 1; i <= 6; ++i) write_file(dir.file("sprite" + std::to_string(i) + ".rom"), Bytes(128, uint8_t(i)));
    write_file(dir.file("text.rom"), Bytes{});
    write_file(dir.file("sound.rom"), Bytes(1));
    for (int i = 1; i <= 3; ++i) write_file(dir.file("pcm" + std::to_string(i) + ".rom"), Bytes(16));
}

struct LoadResult {
    int status;
    std::string err;
    RomSet roms;
};

LoadResult load(const ScratchDir& dir, const char* bios = "sysmain.rom") {
    LoadResult r{};
    testing::internal::CaptureStderr();
    r.status = load_rom_set(dir.path.c_str(), dir.path.c_str(), bios, duskhold_layout, &r.roms);
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace

TEST(RomLoader, Byteswap16) {
    Bytes b{1, 2, 3, 4, 5};
    byteswap16(b.data(), 5);
    EXPECT_EQ(b, (Bytes{2, 1, 4, 3, 5}));
    byteswap16(b.data(), 1);
    EXPECT_EQ(b[0], 2);
}

TEST(RomLoader, LoadsAndAssemblesTheSet) {
    ScratchDir dir;
    write_minimal_set(dir);
    Bytes prog1(0x100000 + 16, 0);
    prog1[0] = 0x34;  // stored low byte first: the word $1234
    prog1[1] = 0x12;
    write_file(dir.file("prog1.rom"), prog1);  // longer than the piece: the rest is ignored
    Bytes sys(0x40000, 0);
    sys[0] = 0xCD;
    sys[1] = 0xAB;
    sys[0x20000] = 0xEE;
    write_file(dir.file("sysmain.rom"), sys);
    Bytes even(64, 0xE0), odd(64, 0x0D);
    write_file(dir.file("sprite5.rom"), even);
    write_file(dir.file("sprite6.rom"), odd);

    LoadResult r = load(dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.roms.prog[0], 0x12);
    EXPECT_EQ(r.roms.prog[1], 0x34);
    EXPECT_EQ(r.roms.prog[0x100000], 0x22);
    EXPECT_EQ(r.roms.sys_rom[0], 0xAB);
    EXPECT_EQ(r.roms.sys_rom[1], 0xCD);
    EXPECT_EQ(r.roms.sys_rom[0x20000], 0xEE);  // only the first 128 KB are swapped
    EXPECT_EQ(r.roms.sys_rom_size, 0x40000u);
    // Sprite pairs interleave, even file first; the rest of the space stays 0.
    EXPECT_EQ(r.roms.sprites[0], 1);
    EXPECT_EQ(r.roms.sprites[1], 2);
    EXPECT_EQ(r.roms.sprites[256], 3);
    EXPECT_EQ(r.roms.sprites[257], 4);
    EXPECT_EQ(r.roms.sprites[512], 0xE0);
    EXPECT_EQ(r.roms.sprites[513], 0x0D);
    EXPECT_EQ(r.roms.sprites[639], 0x0D);
    EXPECT_EQ(r.roms.sprites[640], 0);
    EXPECT_EQ(r.roms.text_size, 0u);  // an empty text ROM is legal
    EXPECT_NE(r.roms.text, nullptr);
    EXPECT_EQ(r.roms.pcm_count, 3);
    free_rom_set(&r.roms);
}

TEST(RomLoader, ReportsEveryMissingFileThenTheSet) {
    ScratchDir dir;
    write_minimal_set(dir);
    std::remove(dir.file("syszoom.rom").c_str());
    std::remove(dir.file("text.rom").c_str());
    LoadResult r = load(dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot open " + dir.file("syszoom.rom") + "\n" +
                         "error: cannot open " + dir.file("text.rom") + "\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");
}

TEST(RomLoader, RefusesBadFiles) {
    const std::string missing = "error: missing ROM files; see docs/running.md for the expected set\n";
    struct Case {
        const char* name;
        long size;           // -1: a directory of that name, -2: a FIFO
        std::string expect;  // stderr, with %P for the full path
    } cases[] = {
        {"prog2.rom", 0x100000, "error: prog2.rom is smaller than the layout expects\n" + missing},
        {"sysmain.rom", 0x10000, "error: sysmain.rom is not a 128 KB system ROM\n"},
        {"sprite4.rom", 64, missing},
        {"systext.rom", 0x1FFFF, "error: systext.rom is too short (it must hold at least 128 KB)\n"},
        {"syssound.rom", 100, "error: syssound.rom is too short (it must hold at least 128 KB)\n"},
        {"syszoom.rom", 0xFFFF, "error: syszoom.rom is too short (it must hold at least 64 KB)\n"},
        {"sound.rom", 0, "error: sound.rom is too short (it must hold at least one byte)\n"},
        {"text.rom", -1, "error: cannot open %P\n" + missing},
        {"pcm2.rom", -1, "error: cannot open %P\n"},
        {"sound.rom", -2, "error: cannot open %P\n" + missing},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        write_minimal_set(dir);
        std::string path = dir.file(c.name);
        if (c.size == -1) {
            std::remove(path.c_str());
            mkdir(path.c_str(), 0755);
        } else if (c.size == -2) {
            std::remove(path.c_str());
            mkfifo(path.c_str(), 0644);
        } else {
            write_file(path, Bytes(size_t(c.size)));
        }
        LoadResult r = load(dir);
        std::string expect = c.expect;
        if (size_t at = expect.find("%P"); at != std::string::npos) expect.replace(at, 2, path);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, expect) << c.name;
    }
}

TEST(RomLoader, SystemRomNameAndLongPaths) {
    ScratchDir dir;
    write_minimal_set(dir);
    LoadResult r = load(dir, "other.rom");
    EXPECT_EQ(r.err, "error: cannot open " + dir.file("other.rom") + "\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");

    // A path far longer than any fixed buffer is used whole.
    std::string deep = dir.path;
    for (int i = 0; i < 12; ++i) {
        deep += "/" + std::string(120, char('a' + i));
        mkdir(deep.c_str(), 0755);
    }
    write_file(deep + "/x.rom", Bytes{9, 8, 7});
    size_t size = 0;
    uint8_t* data = read_rom_file(deep.c_str(), "x.rom", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(data[2], 7);
    std::free(data);
}
