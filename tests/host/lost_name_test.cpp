// A WAV file or a recording written at its name whose name another file takes during the run
// (the user moves a file onto it), or that is removed: the output is not lost with the file that
// had the name, nor does it replace the other file. It is copied beside the name, which the line
// names, status 1; where the name was only removed, it goes back to the name. The recordings are
// the real encoder's, and ffprobe counts the frames of what it wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace {

struct LostNameKind {
    const char* name;
    const char* option;
    const char* file;
    const char* left_words;  // how the line calls what was left
    bool needs_ffmpeg;
    long grown_to;  // the bytes the output holds before its name is taken
    int grow_ms;    // how long it may take to grow to them
    long then_bytes;  // what the run writes more (frames to the encoder) before the name is taken
    // The checks of a whole output at path.
    void (*expect_whole)(const std::string& path);
};

void expect_whole_wav(const std::string& path) {
    std::vector<uint8_t> wav = read_file(path);
    EXPECT_GE(wav_data_length(wav), 4 * 50000);
    EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
}

void expect_playing_recording(const std::string& path) { EXPECT_GT(frames_in(path), 0); }

const LostNameKind KINDS[] = {
    {"Wav", "--wav", "w.wav", "the sound", false, 44 + 4 * 50000, 30000, 0, expect_whole_wav},
    {"Recording", "--record", "x.mp4", "the recording", true, 1, 20000, 10L * 320 * 224 * 4, expect_playing_recording},
};

struct LostNameFate {
    const char* name;
    bool other_file;  // else the name is removed
};

const LostNameFate FATES[] = {{"AnotherFileMovedOntoIt", true}, {"ItsNameRemoved", false}};

using LostNameCase = std::tuple<LostNameKind, LostNameFate>;

void PrintTo(const LostNameKind& kind, std::ostream* os) { *os << kind.name; }
void PrintTo(const LostNameFate& fate, std::ostream* os) { *os << fate.name; }

class OutputWhoseNameIsTakenDuringTheRun : public testing::TestWithParam<LostNameCase> {
protected:
    void SetUp() override {
        if (std::get<0>(GetParam()).needs_ffmpeg && (!have_program("ffmpeg") || !have_program("ffprobe")))
            GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
        ASSERT_TRUE(make_rom_set(roms.path));
    }
    ScratchDir roms;
    ScratchDir out;
};

TEST_P(OutputWhoseNameIsTakenDuringTheRun, IsKept) {
    const auto& [kind, fate] = GetParam();
    std::string err = roms.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", kind.option,
                                               kind.file},
                              err, out.path);
    ASSERT_GT(pid, 0);
    bool grown = wait_for_size(out.file(kind.file), kind.grown_to, kind.grow_ms);
    if (!grown) kill(pid, SIGKILL);
    ASSERT_TRUE(grown) << text_of(err);
    EXPECT_TRUE(wait_for_written(pid, bytes_written_by(pid) + kind.then_bytes)) << text_of(err);
    if (fate.other_file) {
        write_text(out.file("other"), "the user's file");
        ASSERT_EQ(std::rename(out.file("other").c_str(), out.file(kind.file).c_str()), 0);
    } else {
        ASSERT_EQ(std::remove(out.file(kind.file).c_str()), 0);
    }
    kill(pid, SIGINT);
    RunResult r = wait_program(pid, err, 30000);
    std::string copy = std::string(".") + kind.file + ".part" + std::to_string(pid) + "-0";
    if (fate.other_file) {
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(std::string("error: cannot write ") + kind.file +
                             ": another file took its name during the run; " + kind.left_words + " was left in " +
                             copy + "\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(text_of(out.file(kind.file)), "the user's file");
        kind.expect_whole(out.file(copy));
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{copy, kind.file}));
    } else {
        EXPECT_EQ(r.status, 0) << r.err;
        kind.expect_whole(out.file(kind.file));
        EXPECT_EQ(names_in(out.path), std::vector<std::string>{kind.file});
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, OutputWhoseNameIsTakenDuringTheRun,
                         testing::Combine(testing::ValuesIn(KINDS), testing::ValuesIn(FATES)),
                         [](const testing::TestParamInfo<LostNameCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
