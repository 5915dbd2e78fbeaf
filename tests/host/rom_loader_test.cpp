#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/game_layout.h"
#include "host/rom_loader.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Program ROM 2 of bytes fill, but for the word at $200002 of each bank, which holds the bank's
// number as the game expects (stored low byte first).
Bytes program_rom2(uint8_t fill) {
    Bytes rom(0x200000, fill);
    rom[2] = rom[3] = 0;
    rom[0x100002] = 1;
    rom[0x100003] = 0;
    return rom;
}

// A complete minimal set for the game's layout in dir.
void write_minimal_set(const ScratchDir& dir) {
    write_file(dir.file("prog1.rom"), Bytes(0x100000, 0x11));
    write_file(dir.file("prog2.rom"), program_rom2(0x22));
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
    EXPECT_EQ(r.roms.sys_rom_size, 0x20000u);  // only the first 128 KB are read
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
    EXPECT_EQ(r.err, "error: cannot open " + dir.file("syszoom.rom") + ": no such file\n" +
                         "error: cannot open " + dir.file("text.rom") + ": no such file\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");
}

// Every file of the set is opened and measured before any is read: each fault is named, in the
// order of the set, however many there are and wherever they are, and the set's line closes them.
TEST(RomLoader, NamesEveryFaultOfTheSetInOnePass) {
    ScratchDir dir;
    write_minimal_set(dir);
    std::remove(dir.file("prog1.rom").c_str());
    write_file(dir.file("prog2.rom"), Bytes(0x100000));
    write_file(dir.file("sysmain.rom"), Bytes(100));
    std::remove(dir.file("systext.rom").c_str());
    write_file(dir.file("syszoom.rom"), Bytes(0xFFFF));
    std::remove(dir.file("sprite2.rom").c_str());
    write_file(dir.file("sprite4.rom"), Bytes(64));
    write_file(dir.file("sound.rom"), Bytes{});
    std::remove(dir.file("pcm2.rom").c_str());
    LoadResult r = load(dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "error: cannot open " + dir.file("prog1.rom") + ": no such file\n"
              "error: prog2.rom is smaller than the layout expects: 1,048,576 bytes, where at least 2,097,152 "
              "are needed\n"
              "error: sysmain.rom is not a 128 KB system ROM: 100 bytes, where at least 131,072 are needed\n"
              "error: cannot open " + dir.file("systext.rom") + ": no such file\n"
              "error: syszoom.rom is too short: 65,535 bytes, where at least 65,536 are needed\n"
              "error: cannot open " + dir.file("sprite2.rom") + ": no such file\n"
              "error: sprite3.rom and sprite4.rom differ in size (128 and 64 bytes)\n"
              "error: sound.rom is too short: 0 bytes, where at least 1 is needed\n"
              "error: cannot open " + dir.file("pcm2.rom") + ": no such file\n"
              "error: missing ROM files; see docs/running.md for the expected set\n");

    // The shortest case of it: a short system ROM is named with the missing file after it.
    ScratchDir two;
    write_minimal_set(two);
    write_file(two.file("sysmain.rom"), Bytes(100));
    std::remove(two.file("systext.rom").c_str());
    r = load(two);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: sysmain.rom is not a 128 KB system ROM: 100 bytes, where at least 131,072 are "
                     "needed\n"
                     "error: cannot open " + two.file("systext.rom") + ": no such file\n"
                     "error: missing ROM files; see docs/running.md for the expected set\n");
}

// "cannot open" says why.
TEST(RomLoader, CannotOpenSaysWhy) {
    struct Case {
        const char* why;
        void (*make)(const std::string& path);
        bool needs_permissions;  // root opens what the mode forbids
    } cases[] = {
        {"no such file", [](const std::string& path) { std::remove(path.c_str()); }, false},
        {"it is a folder",
         [](const std::string& path) {
             std::remove(path.c_str());
             mkdir(path.c_str(), 0755);
         },
         false},
        {"it is not a regular file",
         [](const std::string& path) {
             std::remove(path.c_str());
             mkfifo(path.c_str(), 0644);
         },
         false},
        {"permission denied", [](const std::string& path) { chmod(path.c_str(), 0); }, true},
        {"a symlink loop",
         [](const std::string& path) {
             std::remove(path.c_str());
             ASSERT_EQ(symlink((path + ".loop").c_str(), path.c_str()), 0);
             ASSERT_EQ(symlink(path.c_str(), (path + ".loop").c_str()), 0);
         },
         false},
        {"a part of its path is not a folder",
         [](const std::string& path) {
             std::remove(path.c_str());
             write_file(path, Bytes(1));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.needs_permissions && geteuid() == 0) continue;
        ScratchDir dir;
        write_minimal_set(dir);
        bool inside_a_file = std::string(c.why) == "a part of its path is not a folder";
        // The last case makes a file of "sub" and asks for a system ROM inside it.
        c.make(dir.file(inside_a_file ? "sub" : "sysmain.rom"));
        std::string bios = inside_a_file ? "sub/sysmain.rom" : "sysmain.rom";
        LoadResult r = load(dir, bios.c_str());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "error: cannot open " + dir.file(bios) + ": " + c.why + "\n" +
                             "error: missing ROM files; see docs/running.md for the expected set\n");
    }
}

// Out of file descriptors (a low ulimit -n), files that exist are not called missing: the closing
// line names the reason and the limit.
TEST(RomLoader, TooManyOpenFilesIsNamedAsTheReason) {
    ScratchDir dir;
    write_minimal_set(dir);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    int lowest_free = dup(0);
    ASSERT_GE(lowest_free, 0);
    close(lowest_free);
    // Room for the capture of standard error and a few of the set's files.
    rlimit low = old;
    low.rlim_cur = static_cast<rlim_t>(lowest_free + 6);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    LoadResult r = load(dir);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(": too many open files\n"), std::string::npos) << r.err;
    std::string closing = "error: the ROM set was not loaded: too many open files (this process may have " +
                          std::to_string(lowest_free + 6) +
                          " open at once, ulimit -n; the set's files are opened together)\n";
    EXPECT_TRUE(r.err.ends_with(closing)) << r.err;
    EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;

    // The next load, with descriptors to spare, is judged afresh.
    std::remove(dir.file("text.rom").c_str());
    r = load(dir);
    EXPECT_TRUE(r.err.ends_with("error: missing ROM files; see docs/running.md for the expected set\n"))
        << r.err;
}

// A file that gives fewer bytes than it said it held is named, not passed over in silence: a
// sysfs attribute says 4,096 bytes and gives a few.
TEST(RomLoader, AShortReadIsNamed) {
    const char* dir = "/sys/kernel";
    struct stat st;
    if (stat("/sys/kernel/uevent_seqnum", &st) != 0 || st.st_size <= 16) GTEST_SKIP() << "no sysfs attribute to read";
    size_t size = 0;
    testing::internal::CaptureStderr();
    uint8_t* data = read_rom_file(dir, "uevent_seqnum", &size);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(data, nullptr);
    std::free(data);
    EXPECT_EQ(err, "error: cannot read /sys/kernel/uevent_seqnum\n");

    // In a set, it ends the load as any other fault does.
    ScratchDir set;
    write_minimal_set(set);
    std::remove(set.file("text.rom").c_str());
    ASSERT_EQ(symlink("/sys/kernel/uevent_seqnum", set.file("text.rom").c_str()), 0);
    LoadResult r = load(set);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot read " + set.file("text.rom") + "\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");
}

TEST(RomLoader, RefusesBadFiles) {
    const std::string missing = "error: missing ROM files; see docs/running.md for the expected set\n";
    struct Case {
        const char* name;
        long size;           // -1: a directory of that name, -2: a FIFO
        std::string expect;  // stderr, with %P for the full path
    } cases[] = {
        {"prog2.rom", 0x100000,
         "error: prog2.rom is smaller than the layout expects: 1,048,576 bytes, where at least 2,097,152 are "
         "needed\n"},
        {"sysmain.rom", 0x10000,
         "error: sysmain.rom is not a 128 KB system ROM: 65,536 bytes, where at least 131,072 are needed\n"},
        {"sprite4.rom", 64, "error: sprite3.rom and sprite4.rom differ in size (128 and 64 bytes)\n"},
        {"sprite1.rom", 0x1000000, "error: sprite1.rom and sprite2.rom differ in size (16777216 and 128 bytes)\n"},
        {"systext.rom", 0x1FFFF, "error: systext.rom is too short: 131,071 bytes, where at least 131,072 are needed\n"},
        {"syssound.rom", 100, "error: syssound.rom is too short: 100 bytes, where at least 131,072 are needed\n"},
        {"syszoom.rom", 0xFFFF, "error: syszoom.rom is too short: 65,535 bytes, where at least 65,536 are needed\n"},
        {"sound.rom", 0, "error: sound.rom is too short: 0 bytes, where at least 1 is needed\n"},
        {"text.rom", -1, "error: cannot open %P: it is a folder\n"},
        {"pcm2.rom", -1, "error: cannot open %P: it is a folder\n"},
        {"sound.rom", -2, "error: cannot open %P: it is not a regular file\n"},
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
        std::string expect = c.expect + missing;
        if (size_t at = expect.find("%P"); at != std::string::npos) expect.replace(at, 2, path);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, expect) << c.name;
    }
}

TEST(RomLoader, SystemRomNameAndLongPaths) {
    ScratchDir dir;
    write_minimal_set(dir);
    LoadResult r = load(dir, "other.rom");
    EXPECT_EQ(r.err, "error: cannot open " + dir.file("other.rom") + ": no such file\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");

    // An absolute --bios is used as given, not inside the system ROM folder.
    ScratchDir elsewhere;
    Bytes other(0x20000, 0);
    other[0] = 0x77;
    write_file(elsewhere.file("other.rom"), other);
    r = load(dir, elsewhere.file("other.rom").c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.roms.sys_rom[1], 0x77);
    free_rom_set(&r.roms);

    // A name that would act on the terminal is shown escaped.
    r = load(dir, "a\nb\x1b[2J.rom");
    EXPECT_EQ(r.err, "error: cannot open " + dir.path + "/a\\x0Ab\\x1B[2J.rom: no such file\n" +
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

// Files of any size are accepted but for the sprite pairs, and read only as far
// as the machine addresses them: within an address space of 4 GB, sparse files of several GB load
// (or are refused) at once, and what is kept of each is what the machine can reach.
TEST(RomLoader, OversizedFilesAreNotReadWhole) {
    const std::string missing = "error: missing ROM files; see docs/running.md for the expected set\n";
    const uint64_t GB = uint64_t{1} << 30;
    const uint64_t SAMPLE_SPACE = 0x1000000;
    struct Case {
        std::vector<const char*> names;
        uint64_t size;
        std::string expect;  // standard error; empty: the set loads
        uint64_t text_size = 0;
        std::vector<uint64_t> pcm_sizes = {16, 16, 16};
    } cases[] = {
        {{"prog1.rom"}, 8 * GB, ""},
        {{"prog2.rom"}, 8 * GB, ""},
        {{"sysmain.rom", "systext.rom", "syssound.rom", "syszoom.rom"}, 8 * GB, ""},
        // The text layer's 4,096 tiles of 32 bytes.
        {{"text.rom"}, 5 * GB, "", 0x20000},
        {{"text.rom"}, 0x20000 + 70000, "", 0x20000},
        {{"text.rom"}, 100, "", 100},
        // The sample ROMs follow one another in the sound chip's 16 MB.
        {{"pcm1.rom"}, 6 * GB, "", 0, {SAMPLE_SPACE, 0, 0}},
        {{"pcm2.rom"}, 20 << 20, "", 0, {16, SAMPLE_SPACE - 16, 0}},
        {{"pcm3.rom"}, SAMPLE_SPACE - 31, "", 0, {16, 16, SAMPLE_SPACE - 32}},
        {{"pcm1.rom", "pcm2.rom", "pcm3.rom"}, 0, "", 0, {0, 0, 0}},
        // The sound processor reaches 256 KB of it; its size sets the bank mask.
        {{"sound.rom"}, 5 * GB, ""},
        {{"sound.rom"}, 300 * 1024, ""},
        {{"sprite1.rom", "sprite2.rom"}, 6 * GB,
         "error: the sprite ROMs hold 12884902400 bytes, more than 20,971,520\n" + missing},
        // With the first two pairs grown to 4 MB each (below), two bytes too many.
        {{"sprite5.rom", "sprite6.rom"}, 0x600001,
         "error: the sprite ROMs hold 20971522 bytes, more than 20,971,520\n" + missing},
    };
    rlimit old{};
    getrlimit(RLIMIT_AS, &old);
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limited{std::min<rlim_t>(old.rlim_cur, 4 * GB), old.rlim_max};
    setrlimit(RLIMIT_AS, &limited);
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.names[0]) + " of " + std::to_string(c.size) + " bytes");
        ScratchDir dir;
        write_minimal_set(dir);
        for (const char* name : c.names) {
            std::string path = dir.file(name);
            ASSERT_EQ(truncate(path.c_str(), off_t(c.size)), 0);  // sparse: no disk space taken
        }
        if (c.size == 0x600001) {
            for (const char* name : {"sprite1.rom", "sprite2.rom", "sprite3.rom", "sprite4.rom"})
                ASSERT_EQ(truncate(dir.file(name).c_str(), off_t(0x200000)), 0);
        }
        LoadResult r = load(dir);
        if (c.expect.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            if (r.status == 0) {
                EXPECT_EQ(r.roms.sys_rom_size, 0x20000u);
                EXPECT_EQ(r.roms.sys_text_size, 0x20000u);
                EXPECT_EQ(r.roms.sys_sound_size, 0x20000u);
                EXPECT_EQ(r.roms.zoom_size, 0x10000u);
                EXPECT_EQ(r.roms.text_size, c.text_size);
                ASSERT_EQ(r.roms.pcm_count, 3);
                EXPECT_EQ(std::vector<uint64_t>(r.roms.pcm_size, r.roms.pcm_size + 3), c.pcm_sizes);
                if (std::string(c.names[0]) == "sound.rom") {
                    EXPECT_EQ(r.roms.sound_size, c.size);
                }
            }
            free_rom_set(&r.roms);
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, c.expect);
        }
    }
    setrlimit(RLIMIT_AS, &old);
}

// The game selects bank 0 and bank 1 of program ROM 2 and waits for the word at $200002 to show
// the bank's number: a ROM that does not is no ROM of this game.
TEST(RomLoader, ProgramRom2IsJudgedByItsBankNumbers) {
    struct Case {
        const char* name;
        uint16_t bank0, bank1;  // the words at $200002 in 68000 order
        int unlike;
        uint16_t shown;
    } cases[] = {
        {"as the game expects", 0x0000, 0x0001, -1, 0},
        {"zeroed", 0x0000, 0x0000, 1, 0x0000},
        {"byte-swapped", 0x0000, 0x0100, 1, 0x0100},
        {"random", 0x5A3C, 0x91E7, 0, 0x5A3C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes image(0x300000, 0);
        image[0x100002] = uint8_t(c.bank0 >> 8);
        image[0x100003] = uint8_t(c.bank0);
        image[0x200002] = uint8_t(c.bank1 >> 8);
        image[0x200003] = uint8_t(c.bank1);
        uint16_t shown = 0xFFFF;
        EXPECT_EQ(unlike_program_rom2_bank(image.data(), image.size(), &shown), c.unlike);
        if (c.unlike >= 0) {
            EXPECT_EQ(shown, c.shown);
        }
    }

    // The run and the judge of a build warn of it; loading the set does not.
    ScratchDir dir;
    write_minimal_set(dir);
    write_file(dir.file("prog2.rom"), Bytes(0x200000, 0));
    LoadResult r = load(dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(program_rom2_warning(r.roms.prog, duskhold_layout),
              "warning: program ROM 2 (prog2.rom) does not look like the one this build was made for "
              "(another game or revision, or a byte order problem): bank 1 shows $0000 at $200002 "
              "where the game looks for its number $0001, and the game stops on its error screen when "
              "it selects that bank\n");
    free_rom_set(&r.roms);
    write_minimal_set(dir);
    r = load(dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(program_rom2_warning(r.roms.prog, duskhold_layout), "");
    free_rom_set(&r.roms);
}
