// The miss list: recording and merging into the list file.
#include "core/miss_list.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/exec.h"
#include "exec_fixture.h"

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

class MissList : public testing::Test {
protected:
    void SetUp() override {
        reset_test_machine();
        init_exec({});
        dir = fs::temp_directory_path() /
              ("mg_misses_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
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
        size_t lines;
    };
    const std::string long_line = std::string(63, '0') + "ABC\n";
    const Case cases[] = {
        {"merge", "00A000\nzz\n009A72\n", {0x009A72, 0x00B000}, "009A72\n00A000\n00B000\n", 3},
        {"no file yet", nullptr, {0x00B000, 0x001000}, "001000\n00B000\n", 2},
        {"lower case and prefixes", "0x00b000\n  abc\n\n+12\n", {}, "000012\n000ABC\n00B000\n", 3},
        {"above 24 bits dropped", "1000000\nFFFFFF\n-1\nFFFFFFFFFFFFFFFFFFFF\n", {}, "FFFFFF\n", 1},
        {"long line in chunks", long_line.c_str(), {}, "000000\n000ABC\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.old_file) write_file(c.old_file);
        for (uint32_t a : c.misses) record_miss(a);
        auto [result, out] = dump();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(read_file(), c.expected);
        EXPECT_EQ(out, "[exec] " + std::to_string(c.misses.size()) + " new entry points; " + path +
                           " now lists " + std::to_string(c.lines) + "\n");
        EXPECT_EQ(files_in_dir(), 1u) << "no temporary file left behind";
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

TEST_F(MissList, UnwritableListIsSkippedSilently) {
    record_miss(0x1000);
    path = (dir / "no such folder" / "misses.txt").string();
    EXPECT_EQ(dump(), std::make_pair(-1, std::string()));

    path = dir.string();  // a folder cannot be read as a list
    EXPECT_EQ(dump(), std::make_pair(-1, std::string()));
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(MissList, FailedWriteLeavesTheOldListAlone) {
    const std::string old_list = "00A000\n00B000\n00C000\n";
    write_file(old_list);
    for (uint32_t a = 0; a < 0x400; a += 2) record_miss(a);
    // Files may not grow past 16 bytes: the new list cannot be written in full.
    EXPECT_EXIT(dump_with_file_size_limit(path.c_str(), 16), testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(read_file(), old_list);
    EXPECT_EQ(files_in_dir(), 1u);
}

}  // namespace
