// An output copied over an earlier file in place (one with another hard link) on a file system
// that has no room for it, or no room for the copy of the earlier content kept aside while it is
// written: the file is left as it was at both its names, the output whole beside it under its
// temporary name, which the line names with the reason, and the run ends with status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// A tmpfs of a few MB mounted on a fresh folder, unmounted when done (also when a check fails).
struct SmallFileSystem {
    ScratchDir outer;
    std::string path = outer.file("fs");
    int error = 0;  // where it could not be mounted
    explicit SmallFileSystem(const char* size) {
        mkdir(path.c_str(), 0755);
        if (mount("tmpfs", path.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0) error = errno;
    }
    ~SmallFileSystem() {
        if (error == 0) umount2(path.c_str(), MNT_DETACH);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    long free_bytes() const {
        struct statvfs st;
        return statvfs(path.c_str(), &st) == 0 ? long(st.f_bavail * st.f_frsize) : -1;
    }
};

// Writes the bytes at their offsets into a new file of size bytes: the rest is holes.
bool write_sparse(const std::string& path, long size, const std::vector<std::pair<long, std::string>>& pieces) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 && ftruncate(fd, size) == 0;
    for (const auto& [at, text] : pieces)
        ok = ok && pwrite(fd, text.data(), text.size(), at) == static_cast<ssize_t>(text.size());
    return fd >= 0 && close(fd) == 0 && ok;
}

// Takes all the room of the file system at path but leave bytes.
bool fill_leaving(const SmallFileSystem& fs, long leave) {
    long take = fs.free_bytes() - leave;
    if (take <= 0) return true;
    int fd = open(fs.file("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
        if (c.leave >= 0) { ASSERT_TRUE(fill_leaving(fs, c.leave)); }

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

}  // namespace
