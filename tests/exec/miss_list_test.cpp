// The miss list: recording and merging into the list file.
#include "core/miss_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/exec.h"
#include "core/miss_list_lock.h"
#include "core/miss_list_mark.h"
#include "core/miss_list_rewrite.h"
#include "exec_fixture.h"
#include "ext4_image.h"
#include "miss_list_test_support.h"
#include "test_mount.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint32_t> misses() {
    return std::vector<uint32_t>(miss_log.miss_list, miss_log.miss_list + miss_log.miss_count);
}

// In a child process: dump_misses with files limited to max_bytes; exits 0 when it returned -1.
[[noreturn]] void dump_with_file_size_limit(const char* path, rlim_t max_bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{max_bytes, max_bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(dump_misses(path) == -1 ? 0 : 1);
}

// A small tmpfs mounted at path while this lives (mounting needs root: mounted tells).
struct SmallTmpfs {
    std::string path;
    TestMounts mounts;
    bool mounted;
    explicit SmallTmpfs(const std::string& at) : path(at) {
        fs::create_directories(path);
        mounted = mounts.mount("tmpfs", path, "tmpfs", 0, "size=64k,nr_inodes=64");
    }
    // Takes every free block and inode, so that no file grows past its last block and no new
    // file can be made.
    void fill() const {
        int fd = open((path + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        char block[4096] = {};
        while (fd >= 0 && write(fd, block, sizeof block) > 0) {
        }
        if (fd >= 0) close(fd);
        for (int i = 0;; ++i) {
            int empty = open((path + "/inode" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0644);
            if (empty < 0) break;
            close(empty);
        }
    }
};

class MissList : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        init_exec({});
        dir = fresh_test_folder("mg_misses_");
        path = (dir / "misses.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void write_file(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string read_file() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs dump_misses, returning its result and what it printed.
    std::pair<int, std::string> dump() {
        testing::internal::CaptureStderr();
        int result = dump_misses(path.c_str());
        return {result, testing::internal::GetCapturedStderr()};
    }
    size_t files_in_dir() {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
        return n;
    }

    fs::path dir;
    std::string path;
};

TEST_F(MissList, RecordsEachAddressOnceInFirstSeenOrder) {
    for (uint32_t pc : {0x00B000u, 0x009A73u, 0x00B000u, 0x009A72u, 0xC20000u, 0xC00000u, 0x100000u,
                        0x3C0000u, 0xD00000u, 0x2F7120u, 0xFF00B002u})
        record_miss(pc);
    EXPECT_EQ(misses(), (std::vector<uint32_t>{0x00B000, 0x009A72, 0xC20000, 0x2F7120, 0x00B002}));
}

TEST_F(MissList, ListHoldsAtMost65536Addresses) {
    for (uint32_t a = 0; a < 0x20000; a += 2) record_miss(a);
    record_miss(0x20000);
    EXPECT_EQ(miss_log.miss_count, 65536u);
    EXPECT_EQ(miss_log.miss_list[65535], 0x1FFFEu);
}

TEST_F(MissList, MergesWithTheOldFile) {
    struct Case {
        const char* name;
        const char* old_file;  // null: no file
        std::vector<uint32_t> misses;
        const char* expected;
        size_t new_count, lines;
    };
    const std::string long_comment = "00A000 # " + std::string(100000, '.') + "\n";
    const Case cases[] = {
        {"merge", "009A72\n00A000\n", {0x009A72, 0x00B000}, "009A72\n00A000\n00B000\n", 1, 3},
        {"no file yet", nullptr, {0x00B000, 0x001000}, "001000\n00B000\n", 2, 2},
        {"empty file", "", {0x001000}, "001000\n", 1, 1},
        {"all listed already", "001000\n00B000\n", {0x00B000, 0x001000}, "001000\n00B000\n", 0, 2},
        {"either case", "00b000\n00abc0\n", {}, "00B000\n00ABC0\n", 0, 2},
        {"blanks around an address", "  00b000 \t\n\t00C000\n", {}, "00B000\n00C000\n", 0, 2},
        // Every form of a number the list was read in before: strtoul's base 16, within 24 bits.
        {"lower case and a 0x prefix", "0x00b000\n0Xabc0\n", {0x00ABC0}, "00B000\n00ABC0\n", 0, 2},
        {"fewer than six digits", "9A72\n0\n  1000 # boot\n", {0x009A72}, "009A72\n000000\n001000 # boot\n", 0, 3},
        {"leading zeros past six digits", "0000009a72\n0x000000FFFFFE\n", {}, "009A72\nFFFFFE\n", 0, 2},
        {"a sign", "+9a72\n-0\n+0x00A000\n", {0x00B000}, "009A72\n000000\n00A000\n00B000\n", 1, 4},
        // CR LF line ends stay, also on the lines that are new and on a last line that had none.
        {"CR LF line ends", "# boot\r\n001000\r\n\r\n00A000 # title\r\n00C000", {0x00B000, 0x000100},
         "# boot\r\n000100\r\n001000\r\n\r\n00A000 # title\r\n00B000\r\n00C000\r\n", 2, 5},
        {"blanks around an address, CR LF", "  00b000 \r\n\t00C000\r\n", {}, "00B000\r\n00C000\r\n", 0, 2},
        {"each line keeps its own end", "001000\n002000\r\n", {0x3000}, "001000\n002000\r\n003000\n", 1, 3},
        {"the first line's end is the file's", "# a\r\n001000\n", {0x3000}, "# a\r\n001000\n003000\r\n", 1, 2},
        {"comments and blank lines stay where they stood",
         "# boot\n001000\n\n# game\n00A000 # title\n00C000\n# end\n",
         {0x00B000, 0x000100, 0x005000, 0x00D000},
         "# boot\n000100\n001000\n005000\n\n# game\n00A000 # title\n00B000\n00C000\n00D000\n# end\n", 4, 7},
        {"a comment right after the digits", "00abc0# x\n", {}, "00ABC0# x\n", 0, 1},
        {"comments only", "# nothing yet\n\n", {0x2000}, "# nothing yet\n\n002000\n", 1, 1},
        {"a repeat is dropped, one with a comment kept", "001000\n001000\n001000 # again\n", {},
         "001000\n001000 # again\n", 0, 1},
        {"long comment", long_comment.c_str(), {}, long_comment.c_str(), 0, 1},
        {"no line feed at the end", "00A000", {}, "00A000\n", 0, 1},
        {"a comment with no line feed at the end", "00A000\n# x", {0x00B000}, "00A000\n00B000\n# x\n", 1, 2},
        // A UTF-8 byte order mark, as some editors write: skipped, and kept at the start.
        {"a byte order mark", "\xEF\xBB\xBF" "009a72\n", {0x001000}, "\xEF\xBB\xBF" "001000\n009A72\n", 1, 2},
        {"a byte order mark alone", "\xEF\xBB\xBF", {0x001000}, "\xEF\xBB\xBF" "001000\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.old_file) write_file(c.old_file);
        for (uint32_t a : c.misses) record_miss(a);
        auto [result, out] = dump();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(read_file(), c.expected);
        EXPECT_EQ(out, "[exec] " + std::to_string(c.misses.size()) + " new entry points; " + path + " now lists " +
                           std::to_string(c.lines) + "\n[exec] " + std::to_string(c.new_count) +
                           " of them were not listed before\n");
        EXPECT_EQ(files_in_dir(), 1u) << "no temporary file left behind";
    }
}

// Runs that end at the same time merge into one list in turn: no run's addresses are lost, and
// the list's comments stay. Each writer is a child process of its own with its own misses; into
// a list, half of them name it through a symlink (one to no file yet is refused).
TEST_F(MissList, WritersAtOnceLoseNoAddress) {
    constexpr int WRITERS = 12;
    constexpr uint32_t PER_WRITER = 40;
    for (bool list_exists : {true, false}) {
        SCOPED_TRACE(list_exists ? "into a list" : "into no list yet");
        SetUp();
        if (list_exists) write_file("# shared list\n0F0000\n");
        std::string link = (dir / "link.txt").string();
        fs::create_symlink("misses.txt", link);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> writers;
        for (int w = 0; w < WRITERS; ++w) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(go[1]);
                char byte;
                // All of them start merging when the pipe is closed.
                if (read(go[0], &byte, 1) != 0) std::_Exit(3);
                int null = open("/dev/null", O_WRONLY);
                dup2(null, STDERR_FILENO);
                for (uint32_t i = 0; i < PER_WRITER; ++i) record_miss(0x10000 + (i * WRITERS + w) * 2);
                bool through_link = list_exists && w % 2;
                std::_Exit(dump_misses((through_link ? link : path).c_str()) == 0 ? 0 : 1);
            }
            writers.push_back(pid);
        }
        close(go[0]);
        close(go[1]);
        for (pid_t pid : writers) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        std::string expected = list_exists ? "# shared list\n" : "";
        for (uint32_t i = 0; i < PER_WRITER * WRITERS; ++i) {
            char line[16];
            std::snprintf(line, sizeof line, "%06X\n", 0x10000 + i * 2);
            expected += line;
        }
        if (list_exists) expected += "0F0000\n";
        EXPECT_EQ(read_file(), expected);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(files_in_dir(), 2u) << "no temporary file left behind";
    }
}

// A file that is no miss list (a ROM, a script, a list in another form) is left as it was.
TEST_F(MissList, RefusesAFileThatIsNoList) {
    struct Case {
        const char* name;
        std::string old_file;
        int line;
    } cases[] = {
        {"other words", "00A000\nzz\n009A72\n", 2},
        {"a word after the address", "00A000 zz\n", 1},
        {"a prefix with no digits", "0x\n", 1},
        {"a sign with no digits", "00A000\n+\n", 2},
        {"a prefix twice", "0x0x12\n", 1},
        {"other prefixes", "$00B000\n", 1},
        {"above 24 bits", "1000000\n", 1},
        {"above 24 bits after a prefix", "0x1000000\n", 1},
        {"a negative address", "-9A72\n", 1},
        {"above 32 bits", "100000000009A72\n", 1},
        {"binary", std::string("\x4E\x75\x00\x00", 4), 1},
        {"NUL in a comment", std::string("# a\0b\n", 6), 1},
        {"part of a byte order mark", "\xEF\xBB" "009A72\n", 1},
        {"part of a byte order mark alone", "\xEF\xBB", 1},
        {"a byte order mark after the start", "009A72\n\xEF\xBB\xBF" "00A000\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        write_file(c.old_file);
        record_miss(0x1000);
        auto [result, out] = dump();
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out, "error: " + path + " is not a miss list (line " + std::to_string(c.line) +
                           " is no address, comment or blank line); it was left as it was\n");
        EXPECT_EQ(read_file(), c.old_file);
    }
}

TEST_F(MissList, KeepsThePermissionsOfTheOldFile) {
    write_file("001000\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    record_miss(0x2000);
    EXPECT_EQ(dump().first, 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(MissList, UnwritableListIsReported) {
    record_miss(0x1000);
    path = (dir / "no such folder" / "misses.txt").string();
    EXPECT_EQ(dump(), std::make_pair(-1, "error: cannot write " + path + ": no such folder\n"));
}

// The immutable flag on a file or folder while this lives (setting it needs root: set tells).
struct Immutable {
    std::string path;
    bool set = false;
    explicit Immutable(const std::string& at) : path(at) { set = flag(FS_IMMUTABLE_FL); }
    ~Immutable() {
        if (set) flag(0);
    }
    bool flag(int flags) const {
        int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        bool done = fd >= 0 && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0) close(fd);
        return done;
    }
};

// Where no list can be made, or an existing one cannot be written, the check before the run
// says why, as the merge after it does: a folder that takes no new files (as /proc), a
// read-only mount, an immutable folder or list, a file system with no free inode. An existing
// list that is writable in a folder that takes no new file could be written neither by a rename
// nor in place with its new text kept beside it: the check refuses it, and the merge leaves it.
TEST_F(MissList, TheCheckBeforeTheRunSaysWhyNoListCanBeWritten) {
    struct Case {
        const char* name;
        const char* reason;
        const char* merge_reason = nullptr;  // when the merge's differs
    } cases[] = {
        {"/proc", "its folder takes no new files"},
        {"read-only mount, new list", "Read-only file system"},
        {"read-only mount, existing list", "Read-only file system"},
        {"immutable folder", "permission denied"},
        {"immutable folder, existing list", "its folder takes no new files",
         "Operation not permitted; it was left as it was"},
        {"immutable list", "permission denied"},
        {"no free inode", "No space left on device"},
    };
    std::string skipped;  // the cases this system cannot give the test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string name = c.name;
        SmallTmpfs tmpfs((dir / "fs").string());
        std::string folder = name == "/proc" ? "/proc" : tmpfs.path;
        path = folder + "/misses.txt";
        bool existing = name.find("existing") != std::string::npos || name == "immutable list";
        if (existing) write_file("00A000\n");
        if (name.rfind("read-only", 0) == 0 &&
            (!tmpfs.mounted || !mount_in_own_namespace("tmpfs", folder, "tmpfs", MS_REMOUNT | MS_RDONLY))) {
            skipped += std::string("; ") + c.name + ": no read-only tmpfs can be mounted here";
            continue;
        }
        if (name == "no free inode") {
            if (!tmpfs.mounted) {
                skipped += std::string("; ") + c.name + ": no tmpfs can be mounted here";
                continue;
            }
            tmpfs.fill();
        }
        Immutable immutable(name.rfind("immutable folder", 0) == 0 ? folder : path);
        if (name.rfind("immutable", 0) == 0 && !immutable.set) {
            skipped += std::string("; ") + c.name + ": no immutable flag can be set here";
            continue;
        }
        std::string expected = "error: cannot write " + path + ": " + c.reason + "\n";
        testing::internal::CaptureStderr();
        EXPECT_EQ(check_miss_list_target(path.c_str()), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
        record_miss(0x1000);
        if (c.merge_reason) expected = "error: cannot write " + path + ": " + c.merge_reason + "\n";
        EXPECT_EQ(dump(), std::make_pair(-1, expected));
        if (existing) {
            EXPECT_EQ(read_file(), "00A000\n");
        } else {
            EXPECT_FALSE(fs::exists(path));
        }
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().rfind(".misses.", 0), std::string::npos) << "temporary file left";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

TEST_F(MissList, FailedWriteLeavesTheOldListAlone) {
    const std::string old_list = "00A000\n00B000\n00C000\n";
    write_file(old_list);
    for (uint32_t a = 0; a < 0x400; a += 2) record_miss(a);
    // Files may not grow past 16 bytes: the new list cannot be written in full.
    // (The limit cuts the captured message short as well.)
    EXPECT_EXIT(dump_with_file_size_limit(path.c_str(), 16), testing::ExitedWithCode(0),
                "^error: ");
    EXPECT_EQ(read_file(), old_list);
    EXPECT_EQ(files_in_dir(), 1u);
}

// A list rewritten in place (it has another hard link, or its folder takes no new file) on a disk
// that fills as the new list crosses a block boundary the old one did not: the list is left
// whole, as it was, and the error line gives the reason.
TEST_F(MissList, FullDiskLeavesAListRewrittenInPlaceWhole) {
    struct Case {
        const char* name;
        bool hard_link;
        bool full_tmpfs;  // else a file size limit at the block boundary
        const char* reason;
    } cases[] = {
        {"hard link, file size limit", true, false, "File too large"},
        {"hard link, full tmpfs", true, true, "No space left on device"},
        {"folder that takes no new file, full tmpfs", false, true, "No space left on device"},
    };
    // The old list ends inside its second 4 KB block, the new one in the third.
    std::string old_list = "# misses of the title screen\n";
    char line[16];
    for (uint32_t a = 0x10000; old_list.size() < 8040; a += 4) {
        std::snprintf(line, sizeof line, "%06X\n", a);
        old_list += line;
    }
    old_list += "# end\n";
    ASSERT_LT(old_list.size(), 8192u);
    std::string skipped;  // the cases this system cannot give the test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SmallTmpfs tmpfs((dir / "fs").string());
        if (c.full_tmpfs && !tmpfs.mounted) {
            skipped += std::string("; ") + c.name + ": no tmpfs can be mounted here";
            continue;
        }
        std::string folder = c.full_tmpfs ? tmpfs.path : dir.string();
        path = folder + "/misses.txt";
        write_file(old_list);
        std::string name = path;
        if (c.hard_link) {
            name = folder + "/hard.txt";
            fs::create_hard_link(path, name);
        }
        if (c.full_tmpfs) tmpfs.fill();
        for (uint32_t a = 0x10002; a < 0x10002 + 4 * 60; a += 4) record_miss(a);
        ChildRun child = run_in_child((dir / "err.txt").string(), [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{8192, 8192};
            if (!c.full_tmpfs) setrlimit(RLIMIT_FSIZE, &limit);
            return dump_misses(name.c_str()) == -1 ? 0 : 1;
        });
        ASSERT_NE(child.status, -1);
        int status = child.status;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(child.err, "error: cannot write " + name + ": " + c.reason + "; it was left as it was\n");
        EXPECT_TRUE(read_file() == old_list) << read_file().size() << " bytes";
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, c.hard_link ? 2u : 1u);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().rfind(".misses.", 0), std::string::npos) << "temporary file left";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// A list with another hard link on an ext4 disk with room for the new list's copy but not for the
// list to grow to it: the reservation of that room fails part way, and the blocks it took past
// the list's end are given back, the list left as it was.
TEST_F(MissList, AReservationThatFailsPartWayGivesItsRoomBack) {
    Ext4Image ext4(dir.string(), 8 << 20);
    if (!ext4.unavailable.empty()) GTEST_SKIP() << ext4.unavailable;
    path = ext4.path + "/misses.txt";
    const std::string old_list = "00A000\n";
    write_file(old_list);
    fs::create_hard_link(path, ext4.path + "/other.txt");
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const size_t added = 20000;  // 140,000 bytes of new list
    for (uint32_t i = 0; i < added; ++i) record_miss(0x20000 + 2 * i);
    // All the room but one and a half new lists' worth: the copy fits, the list's growth not.
    std::string filler = ext4.path + "/filler";
    {
        std::ofstream out(filler, std::ios::binary);
        std::string block(1 << 16, 'x');
        while (out.write(block.data(), block.size())) {
        }
    }
    off_t free_bytes = static_cast<off_t>(added * 7 * 3 / 2);
    ASSERT_EQ(truncate(filler.c_str(), static_cast<off_t>(fs::file_size(filler)) / 4096 * 4096 - free_bytes), 0);
    sync();

    auto [result, out] = dump();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(out, "error: cannot write " + path + ": No space left on device; it was left as it was\n");
    EXPECT_EQ(read_file(), old_list);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_blocks, before.st_blocks) << "the blocks taken past the list's end are given back";
    EXPECT_EQ(hidden_files(ext4.path), std::vector<std::string>{}) << "no copy or temporary file left";
}

// Whatever the name stands for is what gets the new list: the file behind a symlink, every
// hard link of the file, with its owner and mode; a name of any length the system allows.
TEST_F(MissList, UpdatesTheFileTheNameStandsFor) {
    struct Case {
        const char* name;
        std::string list_name;  // the name given to dump_misses
        std::string file_name;  // the regular file that must end up with the list
    };
    const Case cases[] = {
        {"symlink", "link.txt", "misses.txt"},
        {"hard link", "hard.txt", "misses.txt"},
        {"owner and mode", "misses.txt", "misses.txt"},
        {"250-character name", std::string(246, 'n') + ".txt", std::string(246, 'n') + ".txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string file = (dir / c.file_name).string();
        std::ofstream(file) << "00A000\n";
        ASSERT_EQ(chmod(file.c_str(), 0604), 0);
        if (c.list_name == "link.txt") fs::create_symlink("misses.txt", dir / "link.txt");
        if (c.list_name == "hard.txt") fs::create_hard_link(file, dir / "hard.txt");
        bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(chown(file.c_str(), 12345, 23456), 0);
        }
        path = (dir / c.list_name).string();
        record_miss(0x1000);
        auto [result, out] = dump();
        EXPECT_EQ(result, 0) << out;
        path = file;
        EXPECT_EQ(read_file(), "001000\n00A000\n");
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        if (root) {
            EXPECT_EQ(std::make_pair(st.st_uid, st.st_gid), std::make_pair(12345u, 23456u));
        }
        if (c.list_name == "link.txt") {
            EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
        }
        if (c.list_name == "hard.txt") {
            EXPECT_EQ(st.st_nlink, 2u);
        }
        size_t names = c.list_name == c.file_name ? 1 : 2;
        EXPECT_EQ(files_in_dir(), names) << "no temporary file left behind";
    }
}

// A name that is no regular file is refused, and left as it was, without reading from it: a
// device or a FIFO would give an endless list or none at all.
TEST_F(MissList, RefusesWhatIsNoRegularFile) {
    struct Case {
        const char* name;
        const char* message;  // after "error: <path>"
    };
    const Case cases[] = {
        {"folder", " is not a regular file; the miss list was not written\n"},
        {"fifo", " is not a regular file; the miss list was not written\n"},
        {"zero device", " is not a regular file; the miss list was not written\n"},
        {"dangling symlink", " leads to no regular file; the miss list was not written\n"},
        {"symlink to a folder", " is not a regular file; the miss list was not written\n"},
    };
    std::string skipped;  // the cases this system cannot give the test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        path = (dir / "target").string();
        std::string name = c.name;
        if (name == "folder") fs::create_directory(path);
        if (name == "fifo") {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        }
        if (name == "zero device" && mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
            skipped += std::string("; ") + c.name + ": no device nodes here";
            continue;
        }
        if (name == "dangling symlink") fs::create_symlink("absent", path);
        if (name == "symlink to a folder") fs::create_symlink(dir, path);
        struct stat before;
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        record_miss(0x1000);
        alarm(10);  // a read that never ends fails the test instead of hanging it
        auto [result, out] = dump();
        alarm(0);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out, "error: " + path + c.message);
        struct stat after;
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

TEST_F(MissList, RefusesAFileLongerThanAnyList) {
    // The longest list is every 24-bit address once, eight bytes a line with CR LF line ends.
    const off_t longest = off_t{0x1000000} * 8;
    for (off_t size : {longest, longest + 1}) {
        SCOPED_TRACE(size);
        SetUp();
        write_file("");
        ASSERT_EQ(truncate(path.c_str(), size), 0);  // sparse: no disk space taken
        auto [result, out] = dump();
        if (size == longest) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(out, "error: " + path +
                               " is not a miss list (line 1 is no address, comment or blank line); it was "
                               "left as it was\n")
                << "its zero bytes are no list";
            continue;
        }
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out, "error: " + path + " is longer than a miss list can be; it was left as it was\n");
        EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(size));
    }
}

}  // namespace

namespace {

// How a child's rewrite in place is stopped (before_rewrite_step).
enum class Stop { exits, killed_by_size_limit, cut_by_size_limit };
int stop_step = 0;
Stop stop_how = Stop::exits;
rlim_t size_limit = 0;

void stop_rewrite(int step) {
    if (step != stop_step) return;
    if (stop_how == Stop::exits) std::_Exit(0);  // as a kill: nothing of the rewrite after this
    // The next write meets the limit part way: killed by SIGXFSZ there, or cut short.
    if (stop_how == Stop::cut_by_size_limit) std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{size_limit, size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

// A list with a second link is rewritten in place, its new list shorter than the mark (a few
// addresses) or longer (1,000); the run doing it stops at each point between its writes, or a
// write of it is cut part way. The next run's check passes, and its merge (through the other
// link) finishes the list from the copy, which holds the stopped run's new list whole (a list
// already whole only has its copy removed): never a line cut into another, never an address no
// run wrote, never a blank line left where the mark was, and no copy left.
TEST_F(MissList, InterruptedRewriteInPlaceIsFinishedByTheNextRun) {
    // What the stop leaves at the list's name.
    enum class Left { old_list, marked, new_list, new_list_and_blank_line };
    struct Case {
        const char* name;
        int step;
        Stop how;
        Left shorter, longer;  // the new list shorter than the mark, longer
    } cases[] = {
        {"stopped before the list is marked", 1, Stop::exits, Left::old_list, Left::old_list},
        {"stopped with the list marked", 2, Stop::exits, Left::marked, Left::marked},
        {"killed part way through the new bytes", 2, Stop::killed_by_size_limit, Left::marked, Left::marked},
        {"new bytes cut short (a full disk)", 2, Stop::cut_by_size_limit, Left::marked, Left::marked},
        {"stopped before the first bytes go over the mark", 3, Stop::exits, Left::marked, Left::marked},
        {"stopped before the list is cut to its size", 4, Stop::exits, Left::new_list_and_blank_line, Left::new_list},
        {"stopped before the copy goes", 5, Stop::exits, Left::new_list, Left::new_list},
    };
    const std::vector<uint32_t> second_run{0x0F0000};
    for (bool longer : {false, true}) {
        std::vector<uint32_t> old_addresses, first_run;
        if (longer) {
            for (uint32_t i = 0; i < 1000; ++i) old_addresses.push_back(0x010000 + 8 * i);
            // Every one a line somewhere in the middle: each line after it moves.
            for (uint32_t i = 0; i < 1000; i += 7) first_run.push_back(0x010004 + 8 * i);
        } else {
            old_addresses = {0x010000, 0x010008};
            first_run = {0x010004};
        }
        const std::string old_list = list_of(old_addresses);
        std::vector<uint32_t> new_addresses = old_addresses;
        new_addresses.insert(new_addresses.end(), first_run.begin(), first_run.end());
        const std::string new_list = list_of(new_addresses);
        for (const Case& c : cases) {
            Left left = longer ? c.longer : c.shorter;
            // A list shorter than the size limit is written whole below it.
            if (!longer && c.how != Stop::exits) continue;
            SCOPED_TRACE(std::string(c.name) + (longer ? ", the new list longer than the mark" : ", shorter"));
            SetUp();
            write_file(old_list);
            std::string other = (dir / "other.txt").string();
            fs::create_hard_link(path, other);
            miss_log_reset();
            for (uint32_t a : first_run) record_miss(a);
            ChildRun child = run_in_child((dir / "err.txt").string(), [&] {
                stop_step = c.step;
                stop_how = c.how;
                size_limit = old_list.size() + 500;
                before_rewrite_step = stop_rewrite;
                return dump_misses(other.c_str()) == 0 ? 10 : 11;
            });
            ASSERT_NE(child.status, -1);
            int status = child.status;
            struct stat st;
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            std::string copy = rewrite_copy_path(other, st.st_ino);
            switch (c.how) {
            case Stop::exits: EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status; break;
            case Stop::killed_by_size_limit:
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
                break;
            case Stop::cut_by_size_limit:
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 11) << status;
                EXPECT_EQ(child.err, "error: cannot write " + other + ": File too large; its new list is whole in " +
                                              copy + ", which the next run finishes it from\n");
                break;
            }
            const std::string stopped = read_file();
            switch (left) {
            case Left::old_list: EXPECT_TRUE(stopped == old_list) << stopped.substr(0, 200); break;
            case Left::marked: EXPECT_TRUE(begins_unfinished_rewrite(stopped)) << stopped.substr(0, 200); break;
            case Left::new_list: EXPECT_TRUE(stopped == new_list) << stopped.substr(0, 200); break;
            case Left::new_list_and_blank_line: {
                std::string blank_line = stopped.substr(std::min(stopped.size(), new_list.size()));
                EXPECT_EQ(stopped.substr(0, new_list.size()), new_list);
                EXPECT_GT(blank_line.size(), 1u);
                EXPECT_EQ(blank_line, std::string(blank_line.size() - 1, ' ') + "\n");
                break;
            }
            }
            EXPECT_TRUE(fs::exists(copy) && text_of(copy) == new_list) << "the copy holds the new list whole";

            miss_log_reset();
            for (uint32_t a : second_run) record_miss(a);
            testing::internal::CaptureStderr();
            EXPECT_EQ(check_miss_list_target(path.c_str()), 0);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            auto [result, out] = dump();
            EXPECT_EQ(result, 0) << out;
            // A list that is whole already needs nothing of its copy.
            const std::string finishing =
                left == Left::new_list ? ""
                                       : "warning: a rewrite of " + path + " was cut short; it is finished from " + copy +
                                             "\n";
            EXPECT_EQ(out.substr(0, out.find("[exec]")), finishing);
            std::vector<uint32_t> expected = new_addresses;
            expected.insert(expected.end(), second_run.begin(), second_run.end());
            EXPECT_TRUE(read_file() == list_of(expected)) << read_file().substr(0, 200);
            ASSERT_EQ(stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_nlink, 2u);
            EXPECT_EQ(hidden_files(dir), std::vector<std::string>{}) << "no copy or temporary file left";
        }
    }
}

// A list marked as an unfinished rewrite is taken from the copy its mark names; where that copy
// is gone, is no list (too long for one, random bytes) or is no copy at all, the list is refused,
// in one line that says why, by the check before the run and by the merge alike, and left as it
// was: its own bytes (here an address no run wrote) are never taken.
TEST_F(MissList, MarkedListIsTakenFromItsCopyOrRefused) {
    struct Case {
        const char* name;
        const char* copy_text;  // null: no copy
        bool names_a_copy;      // else the mark names /etc/passwd
        const char* error;      // null: taken from the copy
        off_t sparse_size = 0;  // the copy made this long, a hole past its text
    } cases[] = {
        {"copy whole", "00A000\n00B000\n", true, nullptr},
        {"copy gone", nullptr, true,
         "error: LIST holds an unfinished rewrite; its new list, in COPY, cannot be read: No such file or "
         "directory; it was left as it was\n"},
        {"copy no list", "00A000\nnot a list\n", true,
         "error: LIST holds an unfinished rewrite; its new list, in COPY, is not a miss list (line 2 is no address, "
         "comment or blank line); it was left as it was\n"},
        {"copy of random bytes", "\x9c\x03\xe7Z\xf1\x8b\n\x17\xc4", true,
         "error: LIST holds an unfinished rewrite; its new list, in COPY, is not a miss list (line 1 is no address, "
         "comment or blank line); it was left as it was\n"},
        {"copy of 200 GiB, sparse", "00A000\n", true,
         "error: LIST holds an unfinished rewrite; its new list, in COPY, is longer than a miss list can be; it was "
         "left as it was\n",
         off_t{200} << 30},
        {"mark names no copy", "00A000\n", false,
         "error: LIST holds an unfinished rewrite, and its first line names no copy of its new list; it was left as "
         "it was\n"},
    };
    auto replaced = [](std::string text, const std::string& what, const std::string& by) {
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
            text.replace(at, what.size(), by);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        write_file("");
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        std::string copy = rewrite_copy_path(path, st.st_ino);
        std::string marked = std::string(UNFINISHED_REWRITE_MARK) + (c.names_a_copy ? copy : "/etc/passwd") +
                             std::string(UNFINISHED_REWRITE_MARK_END) + "00000C\n00B000\n";
        write_file(marked);
        if (c.copy_text) std::ofstream(copy, std::ios::binary) << std::string_view(c.copy_text);
        if (c.sparse_size) {
            ASSERT_EQ(truncate(copy.c_str(), c.sparse_size), 0) << std::strerror(errno);
        }
        record_miss(0x1000);
        testing::internal::CaptureStderr();
        int checked = check_miss_list_target(path.c_str());
        std::string check_out = testing::internal::GetCapturedStderr();
        auto [result, out] = dump();
        if (!c.error) {
            EXPECT_EQ(checked, 0) << check_out;
            EXPECT_EQ(result, 0) << out;
            EXPECT_EQ(read_file(), "001000\n00A000\n00B000\n");
            EXPECT_FALSE(fs::exists(copy));
            continue;
        }
        std::string expected = replaced(replaced(c.error, "LIST", path), "COPY", copy);
        EXPECT_EQ(checked, -1);
        EXPECT_EQ(check_out, expected);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out, expected);
        EXPECT_EQ(read_file(), marked);
    }
}

namespace {

// Locks a range of the file at path with an open-file-description lock; the descriptor, or -1.
int lock_range(const std::string& path, short type, off_t start, off_t length) {
    int fd = open(path.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool wait_ends_at_once() { return true; }

}  // namespace

// Where flock() is a lock on the file's bytes (NFS, SMB), the turn is the lock on the byte past
// the holds: the run's own hold on the list and another run's are no obstacle to it, while a
// process that has the turn keeps the merge waiting.
TEST_F(MissList, TurnsByByteLockPassTheHolds) {
    struct ByteRangeFlock {
        ByteRangeFlock() { treat_flock_as_byte_range_lock(true); }
        ~ByteRangeFlock() { treat_flock_as_byte_range_lock(false); }
    } byte_range_flock;
    write_file("00A000\n");
    int own_hold = lock_range(path, F_RDLCK, 0, MISS_LIST_TURN_BYTE);
    int other_hold = lock_range(path, F_RDLCK, 0, MISS_LIST_TURN_BYTE);
    ASSERT_GE(own_hold, 0);
    ASSERT_GE(other_hold, 0);
    record_miss(0x1000);
    EXPECT_EQ(dump().first, 0);
    EXPECT_EQ(read_file(), "001000\n00A000\n");

    int turn = lock_range(path, F_WRLCK, MISS_LIST_TURN_BYTE, 1);
    ASSERT_GE(turn, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str(), wait_ends_at_once), MISS_LIST_WAIT_ENDED);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.rfind("[exec] waiting for the lock on " + path, 0), 0u) << out;
    for (int fd : {own_hold, other_hold, turn}) close(fd);
}

// A list with other links, to be finished from its copy (marked, or its new list followed by the
// blank line a rewrite stopped before its last cut leaves), on a disk with room for the new copy
// but not for the list to grow: the new copy (the old one's list and this run's addresses) stays
// for the next run, which finishes the list once there is room.
TEST_F(MissList, ListToBeFinishedOnAFullDiskKeepsItsCopy) {
    SmallTmpfs tmpfs((dir / "fs").string());
    if (!tmpfs.mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    for (bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "the copy's text and a blank line");
        for (const auto& entry : fs::directory_iterator(tmpfs.path)) fs::remove_all(entry.path());
        miss_log_reset();
        path = tmpfs.path + "/misses.txt";
        std::string other = tmpfs.path + "/other.txt";
        struct stat st;
        write_file("");
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        std::string copy = rewrite_copy_path(path, st.st_ino);
        write_file(marked ? std::string(UNFINISHED_REWRITE_MARK) + copy + std::string(UNFINISHED_REWRITE_MARK_END) +
                                "00000C\n"
                          : "00A000\n" + std::string(60, ' ') + "\n");
        std::ofstream(copy) << "00A000\n";
        fs::create_hard_link(path, other);
        std::vector<uint32_t> addresses{0x00A000};
        for (uint32_t a = 0x20000; a < 0x20000 + 2 * 2000; a += 2) {
            record_miss(a);
            addresses.push_back(a);
        }
        const std::string merged = list_of(addresses);  // 4 pages: the new copy fits, the list's growth not
        std::string filler = tmpfs.path + "/filler";
        {
            std::ofstream out(filler, std::ios::binary);
            std::string block(4096, 'x');
            while (out.write(block.data(), block.size())) {
            }
        }
        ASSERT_EQ(truncate(filler.c_str(), static_cast<off_t>(fs::file_size(filler) / 4096 * 4096 - 4 * 4096)), 0);

        const std::string left = read_file();
        auto [result, out] = dump();
        EXPECT_EQ(result, -1);
        EXPECT_EQ(out.substr(out.find("error: ")), "error: cannot write " + path +
                                                       ": No space left on device; its new list is whole in " + copy +
                                                       ", which the next run finishes it from\n");
        EXPECT_EQ(read_file(), left);
        EXPECT_TRUE(text_of(copy) == merged) << text_of(copy).substr(0, 100);

        fs::remove(filler);
        miss_log_reset();
        auto [again, again_out] = dump();
        EXPECT_EQ(again, 0) << again_out;
        EXPECT_TRUE(read_file() == merged);
        EXPECT_FALSE(fs::exists(copy));
    }
}
