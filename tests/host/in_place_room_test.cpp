// An output copied over an earlier file in place (one with another hard link) on a file system
// that has no room for it, or no room for the copy of the earlier content kept aside while it is
// written: the file is left as it was at both its names, and as small on the disk, the output
// whole beside it under its temporary name, which the line names with the reason, and the run
// ends with status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "ext4_image.h"
#include "test_mount.h"
#include "test_support.h"

namespace {

// A tmpfs of a few MB mounted on a fresh folder, unmounted when done (also when a check fails).
struct SmallFileSystem {
    ScratchDir outer;
    std::string path = outer.file("fs");
    TestMounts mounts;
    int error = 0;  // where it could not be mounted
    explicit SmallFileSystem(const char* size) {
        mkdir(path.c_str(), 0755);
        if (!mounts.mount("tmpfs", path, "tmpfs", 0, std::string("size=") + size)) error = errno;
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

long free_bytes(const std::string& folder) {
    struct statvfs st;
    return statvfs(folder.c_str(), &st) == 0 ? long(st.f_bavail * st.f_frsize) : -1;
}

// Writes the bytes at their offsets into a new file of size bytes: the rest is holes.
bool write_sparse(const std::string& path, long size, const std::vector<std::pair<long, std::string>>& pieces) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ftruncate(fd, size) == 0;
    for (const auto& [at, text] : pieces)
        ok = ok && pwrite(fd, text.data(), text.size(), at) == static_cast<ssize_t>(text.size());
    return fd >= 0 && close(fd) == 0 && ok;
}

// A run of a file's blocks, as FIEMAP tells them: its bytes [start, start + length), the reserved
// ones (allocated, read as zeros) too.
struct Extent {
    uint64_t start;
    uint64_t length;
    bool operator==(const Extent&) const = default;
};

// The blocks the file at path holds (not those of ext4's index of them); empty where they
// cannot be told.
std::vector<Extent> blocks_of(const std::string& path) {
    std::vector<Extent> extents;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return extents;
    constexpr unsigned most = 512;
    std::vector<uint8_t> buffer(sizeof(fiemap) + most * sizeof(fiemap_extent));
    auto* map = reinterpret_cast<fiemap*>(buffer.data());
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = most;
    if (ioctl(fd, FS_IOC_FIEMAP, map) == 0)
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i)
            extents.push_back({map->fm_extents[i].fe_logical, map->fm_extents[i].fe_length});
    close(fd);
    return extents;
}

// Takes all the room of the file system at folder but leave bytes.
bool fill_leaving(const std::string& folder, long leave) {
    long take = free_bytes(folder) - leave;
    if (take <= 0) return true;
    int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && posix_fallocate(fd, 0, take) == 0;
    return fd >= 0 && close(fd) == 0 && ok;
}

struct NoRoomCase {
    const char* what;
    long earlier_size;
    bool sparse;       // "RIFF..." at its start, a tail at its end, a hole between
    long leave;        // bytes left free before the run; -1: all the room there is
    const char* option;
    const char* value;
    const char* name;
    const char* reason;
    const char* kind;  // in "the KIND was left in"
    bool (*whole)(const std::string& path);
    bool no_room_ahead = false;  // as a file system that reserves no room: the copy fails midway
};

TEST(InPlaceRoom, AFileSystemWithoutRoomLeavesTheEarlierFileAsItWas) {
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path));
    const NoRoomCase cases[] = {
        // Writing the sound over the holes takes room that was never counted.
        {"a sparse earlier WAV file on a nearly full disk", 20 << 20, true, 500 << 10, "--wav", "a.wav", "a.wav",
         "No space left on device", "sound", [](const std::string& p) { return is_whole_wav(p); }},
        // The earlier content cannot be kept aside while the output is copied over it.
        // Where no room can be taken ahead, the copy meets the full disk midway and is undone.
        {"a sparse earlier WAV file on a nearly full disk that reserves no room", 20 << 20, true, 500 << 10, "--wav",
         "a.wav", "a.wav", "No space left on device", "sound", [](const std::string& p) { return is_whole_wav(p); },
         true},
        {"no room to keep an earlier WAV file aside", 2500 << 10, false, -1, "--wav", "a.wav", "a.wav",
         "its earlier content could not be kept aside: No space left on device", "sound",
         [](const std::string& p) { return is_whole_wav(p); }},
        {"no room to keep an earlier picture aside", 2500 << 10, false, -1, "--screenshot", "50:a.png", "a.png",
         "its earlier content could not be kept aside: No space left on device", "picture",
         [](const std::string& p) { return is_picture(p); }},
    };
    for (const NoRoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem fs("4m");
        if (fs.error != 0) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(fs.error);
        std::string name = fs.file(c.name), other = fs.file("other-link");
        if (c.sparse) {
            ASSERT_TRUE(write_sparse(name, c.earlier_size, {{0, "RIFF an earlier header"}, {c.earlier_size - 8, "the tail"}}));
        } else {
            write_file(name, std::vector<uint8_t>(c.earlier_size, 'o'));
        }
        ASSERT_EQ(link(name.c_str(), other.c_str()), 0);
        const std::vector<uint8_t> earlier = read_file(name);
        struct stat before, after;
        ASSERT_EQ(stat(name.c_str(), &before), 0);
        if (c.leave >= 0) { ASSERT_TRUE(fill_leaving(fs.path, c.leave)); }

        std::vector<std::string> env;
        if (c.no_room_ahead) env = preload_environment(MG_NO_ROOM_AHEAD_SHIM);
        RunResult r = run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "100", c.option, c.value},
                                  fs.path, env);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(read_file(name) == earlier) << c.name << " is not as it was";
        ASSERT_EQ(stat(name.c_str(), &after), 0);
        EXPECT_EQ(after.st_blocks, before.st_blocks) << "the room taken over its holes was not given back";
        EXPECT_TRUE(read_file(other) == earlier) << "the other link is not as it was";
        std::string left = rest_of_line(r.err, std::string("error: cannot write ") + c.name + ": " + c.reason + "; the " +
                                                   c.kind + " was left in ");
        ASSERT_FALSE(left.empty()) << r.err;
        EXPECT_EQ(left.rfind(std::string(".") + c.name + ".part", 0), 0u) << left;
        EXPECT_TRUE(c.whole(fs.file(left))) << left << " is not the whole output";
        for (const std::string& beside : names_in(fs.path))
            EXPECT_TRUE(beside == c.name || beside == "other-link" || beside == "filler" || beside == left)
                << beside << " was left";
    }
}

// On ext4 a reservation that meets the full disk keeps what it took until then, and what it
// took past a file's end is not given back by punching a hole there. A run whose output is left
// beside a sparse earlier file (the reservation over its holes) or a small full one (past its
// end) leaves the file holding only the blocks it held; so does one that found no room for the
// earlier content's copy, which it made part way. With the output's bytes left in its temporary
// file, the file system has as much room as before the run less that file's: neither the
// reservation nor the earlier content's copy keeps any.
TEST(InPlaceRoom, OnExt4ACopyThatMeetsAFullDiskKeepsNoRoom) {
    ScratchDir roms, tools, reference;
    ASSERT_TRUE(make_rom_set(roms.path));
    const std::string path_entry = stub_encoder(tools, "cat > \"$out\"");
    struct Output {
        const char* option;
        const char* value;  // its name is the last of it
        const char* frames;
        const char* what;
    };
    const Output outputs[] = {
        {"--wav", "x.wav", "100", "sound"},
        {"--screenshot", "40:x.png", "50", "picture"},
        {"--record", "x.mkv", "2", "recording"},
    };
    struct Earlier {
        const char* what;
        bool sparse;       // 5 MB with data in its first and last blocks only, else all data
        long eighths;      // of a full one: its size in eighths of the output's
        bool copy_fits;    // there is room for the earlier content's copy: the reservation fails
    };
    const Earlier earlier_files[] = {
        {"a sparse file", true, 0, true},
        {"a small full file", false, 1, true},
        {"a full file with no room for its copy", false, 16, false},
    };
    for (const Output& output : outputs) {
        std::string value = output.value, name = value.substr(value.find(':') + 1);
        std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", output.frames,
                                      output.option, value};
        // What the run writes at a new name: its room, and what it leaves beside the earlier file.
        RunResult made = run_program(MG_TEST_DRIVER, args, reference.path, {path_entry});
        ASSERT_EQ(made.status, 0) << made.err;
        const std::vector<uint8_t> written = read_file(reference.file(name));
        const long n = long(written.size());
        ASSERT_GT(n, 0) << made.err;
        for (const Earlier& e : earlier_files) {
            SCOPED_TRACE(std::string(output.option) + " over " + e.what);
            ScratchDir scratch;
            Ext4Image fs(scratch.path, 8 << 20);
            if (!fs.unavailable.empty()) GTEST_SKIP() << fs.unavailable;
            std::string file = fs.file(name), other = fs.file("other-link");
            // The reservation needs room for [0, n) less what the earlier file holds there.
            long earlier_data = e.sparse ? 2 << 10 : n * e.eighths / 8, needed = std::max(n - earlier_data, 0L);
            if (e.sparse) {
                ASSERT_TRUE(write_sparse(file, 5 << 20, {{0, "RIFF"}, {(5 << 20) - 8, "the tail"}}));
            } else {
                write_file(file, std::vector<uint8_t>(size_t(earlier_data), 'o'));
            }
            ASSERT_EQ(link(file.c_str(), other.c_str()), 0);
            const std::vector<uint8_t> earlier = read_file(file);
            const std::vector<Extent> earlier_blocks = blocks_of(file);
            ASSERT_FALSE(earlier_blocks.empty()) << "FIEMAP tells no blocks of " << name;
            struct stat before, after;
            ASSERT_EQ(stat(file.c_str(), &before), 0);
            // Room for the output in its temporary file, and for the earlier content's copy and
            // half of the reservation, or for half of that copy.
            ASSERT_TRUE(fill_leaving(fs.path, n + (e.copy_fits ? earlier_data + needed / 2 : earlier_data / 2)));
            sync();
            const long room_before = free_bytes(fs.path);

            RunResult r = run_program(MG_TEST_DRIVER, args, fs.path, {path_entry});
            EXPECT_EQ(r.status, 1) << r.err;
            std::string reason = e.copy_fits ? "" : "its earlier content could not be kept aside: ";
            std::string left = rest_of_line(r.err, "error: cannot write " + name + ": " + reason +
                                                       "No space left on device; the " + output.what + " was left in ");
            ASSERT_FALSE(left.empty()) << r.err;
            EXPECT_TRUE(read_file(fs.file(left)) == written) << left << " is not the whole output";
            EXPECT_TRUE(read_file(file) == earlier) << name << " is not as it was";
            EXPECT_TRUE(read_file(other) == earlier) << "the other link is not as it was";
            EXPECT_TRUE(blocks_of(file) == earlier_blocks) << "the room the reservation took was not given back";
            ASSERT_EQ(stat(file.c_str(), &after), 0);
            // ext4's index of the file's blocks, grown to hold the reservation's, is not made
            // shallower when they go: a block or two of it stay.
            EXPECT_LE(after.st_blocks, before.st_blocks + 2 * before.st_blksize / 512)
                << "its blocks: " << after.st_blocks;
            for (const std::string& beside : names_in(fs.path))
                EXPECT_TRUE(beside == name || beside == "other-link" || beside == "filler" || beside == left ||
                            beside == "lost+found")
                    << beside << " was left";
            struct stat part;
            ASSERT_EQ(stat(fs.file(left).c_str(), &part), 0);
            sync();
            long taken = long(part.st_blocks + after.st_blocks - before.st_blocks) * 512;
            EXPECT_EQ(free_bytes(fs.path), room_before - taken) << "room is still taken";
        }
    }
}

}  // namespace
