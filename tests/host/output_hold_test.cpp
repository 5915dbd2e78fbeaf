// How a run holds the names it writes: a new name by a hidden hold file beside it, never by a file
// at the name; only the file the run found or made is replaced at its end; an earlier WAV that a
// rename would not replace whole stays as it was until the new sound is whole.
#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/output/hold.h"
#include "test_mount.h"
#include "test_support.h"
#include "virtual_display.h"

namespace {

class OutputHold : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that holds the run at its first frame until the gate is
        // there, then copies what it gets.
        path_entry = gated_stub_encoder(tools);
    }
    std::vector<std::string> words(const std::vector<std::string>& args) const {
        std::vector<std::string> all{"--rom-path", roms.path, "--headless"};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
    std::string path_entry;
};

// Hold files beside names that share their first 64 bytes stay apart; a short name's is plain.
TEST(HoldFileName, TellsLongNamesApart) {
    std::string common(64, 'n');
    std::string a = hold_file_name("/d/" + common + "-first.wav");
    std::string b = hold_file_name("/d/" + common + "-second.wav");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("/d/." + common + "-", 0), 0u) << a;
    EXPECT_LE(a.size() - 3, 255u - 64) << "room left for the longest name";
    EXPECT_EQ(hold_file_name("/d/a.wav"), "/d/.a.wav.hold");
    EXPECT_EQ(hold_file_name("a.wav"), "./.a.wav.hold");
}

// An earlier WAV with a second hard link, which a rename would not replace whole: a write that
// meets a file size limit, or a SIGKILL once the header beside it counts sound, leaves it byte for
// byte as it was under both names (the new sound goes beside it until it is whole).
TEST_F(OutputHold, AnEarlierWavWrittenInPlaceIsKeptUntilTheSoundIsWhole) {
    const std::string earlier = "RIFF an earlier WAV of the user's, with its sound";
    struct Case {
        const char* name;
        bool killed;  // else a file size limit
    } cases[] = {{"a file size limit", false}, {"SIGKILL while the sound is written", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        write_text(dir.file("k.wav"), earlier);
        ASSERT_EQ(link(dir.file("k.wav").c_str(), dir.file("link.wav").c_str()), 0);
        if (c.killed) {
            std::string err = tools.file("err.txt");
            pid_t pid = start_program(MG_TEST_DRIVER, words({"--wav", "k.wav"}), err, dir.path);
            ASSERT_GT(pid, 0);
            std::string part = dir.file(".k.wav.part" + std::to_string(pid) + "-0");
            bool counted = wait_until([&] { return wav_data_length(read_file(part)) > 0; });
            kill(pid, SIGKILL);
            RunResult r = wait_program(pid, err, 30000);
            EXPECT_EQ(r.status, 128 + SIGKILL) << r.err;
            // The sound so far is beside it.
            EXPECT_TRUE(counted) << "no header beside it counted sound\n" << r.err;
        } else {
            RunResult r = run_program_with_file_limit(100000, MG_TEST_DRIVER, words({"--frames", "300", "--wav", "k.wav"}),
                                                      dir.path);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find("error: cannot write k.wav: File too large; it was left as it was\n"), std::string::npos)
                << r.err;
            EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"k.wav", "link.wav"}));
        }
        for (const char* name : {"k.wav", "link.wav"})
            EXPECT_TRUE(text_of(dir.file(name)) == earlier) << name << " is not the earlier file";
    }
}

// Another file moved onto an output's name during the run (`mv other NAME`) is kept byte for
// byte; the output is left beside it under its temporary name, which the line names, status 1.
// The encoder holds the run at its first frame until the file has been moved.
TEST_F(OutputHold, AFileMovedOntoTheNameDuringTheRunIsKept) {
    const std::string other = "the other file, moved onto the name";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* file;
        bool earlier;        // an earlier file at the name when the run starts
        bool linked;         // the earlier file and the other one have second links: written in place
        const char* wording; // of the output in the line
    } cases[] = {
        {"a WAV over an earlier file", {"--wav", "k.wav"}, "k.wav", true, false, "the sound"},
        {"a WAV at a new name", {"--wav", "k.wav"}, "k.wav", false, false, "the sound"},
        {"a WAV copied in place", {"--wav", "k.wav"}, "k.wav", true, true, "the sound"},
        {"a screenshot at a new name", {"--screenshot", "5:s.png"}, "s.png", false, false, "the picture"},
        {"a screenshot over an earlier file", {"--screenshot", "5:s.png"}, "s.png", true, false, "the picture"},
        {"a screenshot in place", {"--screenshot", "5:s.png"}, "s.png", true, true, "the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::string name = dir.file(c.file);
        if (c.earlier) write_text(name, "an earlier file");
        if (c.linked) { ASSERT_EQ(link(name.c_str(), dir.file("earlier-link").c_str()), 0); }
        std::string gate = tools.file("go");
        std::remove(gate.c_str());
        std::string err = tools.file("err.txt");
        std::vector<std::string> args = words({"--frames", "10", "--record", "v.raw"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        pid_t pid = start_program(MG_TEST_DRIVER, args, err, dir.path, {path_entry, "GATE=" + gate});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_for_text(err, "[marrowgate] duskhold", 20000)) << text_of(err);
        write_text(dir.file("other"), other);
        if (c.linked) { ASSERT_EQ(link(dir.file("other").c_str(), dir.file("other-link").c_str()), 0); }
        ASSERT_EQ(rename(dir.file("other").c_str(), name.c_str()), 0);
        write_text(gate, "");
        RunResult r = wait_program(pid, err, 30000);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(text_of(name) == other) << "the other file was replaced";
        if (c.linked) {
            EXPECT_TRUE(text_of(dir.file("other-link")) == other) << "the other file was written over";
            EXPECT_TRUE(text_of(dir.file("earlier-link")) == "an earlier file") << "the earlier file was written";
        }
        std::string left = rest_of_line(r.err, std::string("error: cannot write ") + c.file +
                                                   ": another file took its name during the run; " + c.wording +
                                                   " was left in ");
        ASSERT_FALSE(left.empty()) << r.err;
        EXPECT_EQ(left.rfind(std::string(".") + c.file + ".part" + std::to_string(pid) + "-", 0), 0u) << left;
        if (std::string(c.file) == "k.wav") {
            EXPECT_TRUE(is_whole_wav(read_file(dir.file(left))));
        } else {
            EXPECT_TRUE(is_picture(dir.file(left)));
        }
        for (const std::string& left_name : names_in(dir.path))
            EXPECT_EQ(left_name.find(".hold"), std::string::npos) << left_name << " was left";
    }
}

// A WAV cut short by a full disk whose name another file took during the run: one line says both,
// and names the temporary file that holds what was written.
TEST_F(OutputHold, AnIncompleteWavBesideATakenNameIsSaidInOneLine) {
    if (geteuid() != 0) GTEST_SKIP() << "the full disk is a tmpfs mounted by the test, which takes root";
    ScratchDir dir;
    TestMounts mounts;
    ASSERT_EQ(mkdir(dir.file("m").c_str(), 0755), 0);
    // Room for the earlier file, the other one and the first few KB of the sound.
    ASSERT_TRUE(mounts.mount("tmpfs", dir.file("m"), "tmpfs", 0, "size=16k")) << std::strerror(errno);
    write_text(dir.file("m/k.wav"), "an earlier file");
    write_text(dir.file("m/other"), "the other file");
    std::string gate = tools.file("go"), err = tools.file("err.txt");
    std::remove(gate.c_str());
    pid_t pid = start_program(MG_TEST_DRIVER, words({"--frames", "10", "--record", "v.raw", "--wav", "m/k.wav"}), err,
                              dir.path, {path_entry, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_for_text(err, "[marrowgate] duskhold", 20000)) << text_of(err);
    ASSERT_EQ(rename(dir.file("m/other").c_str(), dir.file("m/k.wav").c_str()), 0);
    write_text(gate, "");
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(text_of(dir.file("m/k.wav")), "the other file");
    std::string holding = rest_of_line(r.err, "error: cannot write m/k.wav: No space left on device; it is incomplete, "
                                              "holding the first ");
    std::string part = "m/.k.wav.part" + std::to_string(pid) + "-0";
    EXPECT_NE(holding.find(" of sound, and another file took its name during the run; the sound was left in " + part),
              std::string::npos) << r.err;
    size_t lines = 0;
    for (size_t at = r.err.find("error: cannot write m/k.wav"); at != std::string::npos;
         at = r.err.find("error: cannot write m/k.wav", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << r.err;
    EXPECT_GT(read_file(dir.file(part)).size(), 44u);
    unlink(dir.file(part).c_str());
    unlink(dir.file("m/k.wav").c_str());
}

// Whether the process has a file open whose path ends with name.
bool has_open(pid_t pid, const std::string& name) {
    std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = opendir(fds.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        std::string link = link_of(fds + "/" + entry->d_name);
        if (link.size() >= name.size() && link.compare(link.size() - name.size(), name.size(), name) == 0) found = true;
    }
    closedir(dir);
    return found;
}

// Runs killed by SIGKILL at random moments of their start-up and first frames leave no empty file
// at any output's name (a screenshot whose frame is never reached, the WAV file, the miss list):
// a name has its whole output or nothing, and what a killed run may leave is hidden beside it.
// Each moment is counted from a state the run reaches, so that a slow machine meets every state
// as a fast one does: its holds taken (before the WAV file is made), the WAV's header at its name,
// the first frame's sound in it. A run that then goes to its end takes over the hold files left
// and removes them.
TEST_F(OutputHold, KilledRunsLeaveNoEmptyFileAtAName) {
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    const std::vector<std::string> args =
        words({"--wav", "k.wav", "--screenshot", "1000000000:s.png", "--dump-misses", "l.txt"});
    const std::string wav = out.file("k.wav");
    const std::vector<std::pair<const char*, std::function<bool(pid_t)>>> states = {
        {"its holds taken", [](pid_t pid) { return has_open(pid, "/.k.wav.hold") || has_open(pid, "/.s.png.hold"); }},
        {"the WAV's header at its name", [&wav](pid_t) { return file_size(wav) >= 44; }},
        {"the first frame's sound", [&wav](pid_t) { return file_size(wav) > 44; }},
    };
    std::string err = tools.file("err.txt");
    for (int i = 0; i < 42; ++i) {
        const auto& [state, reached] = states[i % states.size()];
        SCOPED_TRACE(std::string("killed after ") + state + ", run " + std::to_string(i));
        pid_t pid = start_program(MG_TEST_DRIVER, args, err, out.path);
        ASSERT_GT(pid, 0);
        bool there = wait_until([&] { return reached(pid) || child_has_ended(pid); });
        usleep(delay_us(random));
        kill(pid, SIGKILL);
        RunResult r = wait_program(pid, err, 30000);
        ASSERT_TRUE(there && r.status == 128 + SIGKILL) << "the run did not reach that state\n" << r.err;
        for (const char* name : {"k.wav", "s.png", "l.txt"})
            EXPECT_NE(file_size(out.file(name)), 0) << "an empty " << name;
        long size = file_size(wav);
        EXPECT_TRUE(size == -1 || size >= 44) << "a WAV of " << size << " bytes, short of its header";
        for (const std::string& name : names_in(out.path))
            if (name[0] != '.') std::remove(out.file(name).c_str());
    }
    RunResult r = run_program(MG_TEST_DRIVER, words({"--frames", "3", "--wav", "k.wav", "--screenshot", "1:s.png",
                                                     "--dump-misses", "l.txt"}),
                              out.path);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& name : names_in(out.path))
        EXPECT_EQ(name.find(".hold"), std::string::npos) << name << " was left";
}

// A second run is refused, status 2, for a name the first run holds: one it has not written yet
// (a screenshot of a frame to come) and one whose file it made at the name (its WAV). The first
// run's output is whole at its end, and its hold file gone.
TEST_F(OutputHold, ASecondRunIsRefusedForANameTheFirstHolds) {
    struct Case {
        const char* name;
        std::vector<std::string> first;
        long at_name;  // bytes at the name while the second runs; -1: no file
    } cases[] = {
        {"a screenshot not taken yet", {"--screenshot", "1000000000:n.out"}, -1},
        {"a WAV written at its name", {"--wav", "n.out"}, 44},
    };
    const std::vector<std::vector<std::string>> seconds{
        {"--wav", "n.out"}, {"--screenshot", "1:n.out"}, {"--dump-misses", "n.out"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::string err = tools.file("first.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, words(c.first), err, dir.path);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_for_text(err, "[marrowgate] duskhold", 20000)) << text_of(err);
        if (c.at_name > 0) {
            ASSERT_TRUE(wait_for_size(dir.file("n.out"), c.at_name));
        } else {
            EXPECT_EQ(file_size(dir.file("n.out")), -1);
        }
        for (const std::vector<std::string>& second : seconds) {
            SCOPED_TRACE(second[0]);
            std::vector<std::string> args = words({"--frames", "3"});
            args.insert(args.end(), second.begin(), second.end());
            RunResult r = run_program(MG_TEST_DRIVER, args, dir.path);
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_EQ(r.err, "error: cannot write n.out: another run is writing it\n");
            if (c.at_name < 0) { EXPECT_EQ(file_size(dir.file("n.out")), -1); }
        }
        kill(pid, SIGINT);
        RunResult r = wait_program(pid, err, 20000);
        EXPECT_EQ(r.status, 0) << r.err;
        if (c.at_name > 0) { EXPECT_TRUE(is_whole_wav(read_file(dir.file("n.out")))); }
        EXPECT_EQ(file_size(dir.file(".n.out.hold")), -1) << "the hold file is gone";
    }
}

}  // namespace
