// Whole runs whose output's name has another file swapped onto it again and again while the run
// ends, and runs over an empty earlier WAV that a rename would not replace whole: only the file
// the run holds is replaced or written, and every other file is kept, named where it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace {

// The user a run takes where root would be let through, and the other user whose file it writes.
constexpr uid_t RUN_USER = 65533;
constexpr uid_t OTHER_USER = 65534;

constexpr const char* EARLIER = "the earlier file\n";
constexpr const char* OTHER = "the other file\n";

class OutputSwap : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        path_entry = stub_encoder(tools, "cat > \"$out\"");
        for (const std::string& dir : {roms.path, out.path, tools.path}) chmod(dir.c_str(), 0755);
    }
    std::vector<std::string> run_words(const std::string& frames, const std::vector<std::string>& args) const {
        std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", frames};
        words.insert(words.end(), args.begin(), args.end());
        return words;
    }
    // What a run of frames writes at a new name in folder.
    std::vector<uint8_t> reference(const std::string& frames, const char* option, const std::string& name) {
        std::string folder = tools.file("reference");
        std::filesystem::remove_all(folder);
        mkdir(folder.c_str(), 0755);
        RunResult r = run_program(MG_TEST_DRIVER, run_words(frames, {option, name}), folder, {path_entry});
        EXPECT_EQ(r.status, 0) << r.err;
        return read_file(folder + "/" + name);
    }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
    std::string path_entry;
};

// The names in folder whose files hold content.
std::vector<std::string> holding(const std::string& folder, const std::vector<uint8_t>& content) {
    std::vector<std::string> names;
    for (const std::string& name : names_in(folder))
        if (read_file(folder + "/" + name) == content) names.push_back(name);
    return names;
}

std::vector<uint8_t> bytes_of(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

// Exchanges the names a and b again and again, from its start until stop is set.
class Swapper {
public:
    Swapper(const std::string& a, const std::string& b)
        : thread_([this, a, b] {
              unsigned swaps = 0;
              while (!stop_) {
                  renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
                  usleep(swaps++ % 5 * 5);  // a mix of moments against the run's steps
              }
          }) {}
    ~Swapper() {
        stop_ = true;
        thread_.join();
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

// The WAV file and the recording over an earlier file (alone, or with a second hard link, which
// the output is copied into), the earlier file's name swapped with another file's from the
// moment the run has opened its output until it has gone. Whatever moment the swap takes, the
// other file is never lost nor written, and no run is said to write it: either the earlier file
// was the one replaced (status 0, every link of a file copied into holding the output), or the
// output is kept whole beside the name, named in the line, and the earlier file is kept too
// (status 1).
TEST_F(OutputSwap, AFileSwappedOntoTheNameAtTheEndIsNeverLost) {
    struct Case {
        const char* option;
        const char* name;
        const char* what;  // in the line
        bool second_link;
        const char* part_stem;  // the temporary file's name, the process id and "-0" between the two
        const char* part_extension;
    } cases[] = {
        {"--wav", "e.wav", "sound", false, ".e.wav.part", ""},
        {"--wav", "e.wav", "sound", true, ".e.wav.part", ""},
        {"--record", "e.mp4", "recording", false, ".e.part", ".mp4"},
        {"--record", "e.mp4", "recording", true, ".e.part", ".mp4"},
    };
    const std::string frames = "40";
    const int rounds = 8;
    for (const Case& c : cases) {
        std::vector<uint8_t> output = reference(frames, c.option, c.name);
        ASSERT_FALSE(output.empty());
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(std::string(c.option) + (c.second_link ? " with a second link" : " alone") + ", round " +
                         std::to_string(round));
            std::string folder = out.file("swap");
            std::filesystem::remove_all(folder);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            std::string target = folder + "/" + c.name, other = folder + "/other";
            write_text(target, EARLIER);
            write_text(other, OTHER);
            if (c.second_link) {
                ASSERT_EQ(link(target.c_str(), (folder + "/link").c_str()), 0);
            }
            std::string err = tools.file("err.txt");
            pid_t pid = start_program(MG_TEST_DRIVER, run_words(frames, {c.option, c.name}), err, folder, {path_entry});
            ASSERT_GT(pid, 0);
            std::string part = std::string(c.part_stem) + std::to_string(pid) + "-0" + c.part_extension;
            // Swapped only once the run holds the earlier file and has opened its output beside it
            // (a run that has already ended, its output at the name, leaves the round nothing to swap).
            if (!wait_until([&] { return file_size(folder + "/" + part) >= 0 || child_has_ended(pid); })) {
                kill(pid, SIGKILL);
                FAIL() << "no " << part << "\n" << text_of(err);
            }
            RunResult r;
            {
                Swapper swapper(target, other);
                r = wait_program(pid, err, 60000);
            }
            EXPECT_EQ(r.err.find("another run is writing it"), std::string::npos) << r.err;
            EXPECT_EQ(holding(folder, bytes_of(OTHER)).size(), 1u) << "the other file is lost or written";
            std::vector<std::string> earlier = holding(folder, bytes_of(EARLIER));
            if (r.status == 0) {
                EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
                EXPECT_FALSE(holding(folder, output).empty());
                EXPECT_TRUE(earlier.empty());
                if (c.second_link) {
                    EXPECT_TRUE(read_file(folder + "/link") == output);
                }
                EXPECT_EQ(file_size(folder + "/" + part), -1);
            } else {
                EXPECT_EQ(r.status, 1) << r.err;
                EXPECT_NE(r.err.find("error: cannot write " + std::string(c.name) +
                                     ": another file took its name during the run; the " + c.what + " was left in " +
                                     part + "\n"),
                          std::string::npos)
                    << r.err;
                EXPECT_TRUE(read_file(folder + "/" + part) == output);
                EXPECT_EQ(earlier.size(), c.second_link ? 2u : 1u) << "the earlier file is lost";
            }
        }
    }
}

// An empty earlier WAV that a rename would not replace whole (another user's, of mode 0666, in a
// sticky folder; one with a second hard link) is written as a full one is: the sound is copied
// over it at the end, status 0, each of its names holding it, its owner kept, nothing left beside it.
TEST_F(OutputSwap, AnEmptyEarlierWavARenameWouldNotReplaceHoldsTheSound) {
    const char* no_other_users = geteuid() != 0                             ? "files of other users take root"
                                 : access("/usr/bin/setpriv", X_OK) != 0 ? "setpriv is not installed"
                                                                          : nullptr;
    std::vector<uint8_t> sound = reference("3", "--wav", "x.wav");
    ASSERT_GT(sound.size(), 44u);
    struct Case {
        const char* name;
        bool as_run_user;
        bool sticky;
        const char* second_link;
    } cases[] = {
        {"another user's empty file in a sticky folder", true, true, nullptr},
        {"an empty file with a second hard link", false, false, "y.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.as_run_user && no_other_users) continue;
        std::string folder = out.file("shared");
        std::filesystem::remove_all(folder);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        std::string target = folder + "/x.wav";
        write_text(target, "");
        if (c.sticky) {
            ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
            ASSERT_EQ(chown(target.c_str(), OTHER_USER, OTHER_USER), 0);
            ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        }
        if (c.second_link) {
            ASSERT_EQ(link(target.c_str(), (folder + "/" + c.second_link).c_str()), 0);
        }
        std::vector<std::string> before = names_in(folder);
        struct stat earlier;
        ASSERT_EQ(stat(target.c_str(), &earlier), 0);
        std::vector<std::string> words = run_words("3", {"--wav", "x.wav"});
        RunResult r;
        if (c.as_run_user) {
            std::vector<std::string> as_user{"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER),
                                             "--clear-groups", "--", MG_TEST_DRIVER};
            as_user.insert(as_user.end(), words.begin(), words.end());
            r = run_program("/usr/bin/setpriv", as_user, folder, {path_entry});
        } else {
            r = run_program(MG_TEST_DRIVER, words, folder, {path_entry});
        }
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
        EXPECT_TRUE(read_file(target) == sound);
        if (c.second_link) {
            EXPECT_TRUE(read_file(folder + "/" + c.second_link) == sound);
        }
        struct stat now;
        ASSERT_EQ(stat(target.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, earlier.st_ino);
        EXPECT_EQ(now.st_uid, earlier.st_uid);
        EXPECT_EQ(names_in(folder), before);
    }
    if (no_other_users) GTEST_SKIP() << "another user's empty file not tried: " << no_other_users;
}

// A WAV over an empty file with a second link whose writing fails (a disk that fills): the
// empty file had nothing to keep, and takes what reached the disk, under both names, playable.
TEST_F(OutputSwap, AFailedWavOverAnEmptyLinkedFileHoldsWhatWasWritten) {
    write_text(out.file("x.wav"), "");
    ASSERT_EQ(link(out.file("x.wav").c_str(), out.file("y.wav").c_str()), 0);
    RunResult r = run_program_with_file_limit(100000, MG_TEST_DRIVER, run_words("60", {"--wav", "x.wav"}), out.path);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: cannot write x.wav: File too large; it is incomplete, holding the first "),
              std::string::npos)
        << r.err;
    std::vector<uint8_t> wav = read_file(out.file("x.wav"));
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(uint32_t(wav[40] | wav[41] << 8 | wav[42] << 16 | uint32_t(wav[43]) << 24), wav.size() - 44);
    EXPECT_TRUE(read_file(out.file("y.wav")) == wav);
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"x.wav", "y.wav"}));
}
