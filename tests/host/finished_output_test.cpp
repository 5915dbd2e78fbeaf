// The WAV file and the recording end through one last step: where one of them ends, so does the
// other. Over an earlier file with another hard link, each is written beside it to be copied over
// its content; should that name be removed during the run (the other link keeps the file), the
// name is free at the end, and each output takes it whole, the other link left as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct FinishedKind {
    const char* name;
    const char* option;
    const char* file;
    bool (*is_whole)(const std::string& path);
};

bool holds_frames(const std::string& path) { return file_size(path) > 1; }

const FinishedKind KINDS[] = {
    {"Wav", "--wav", "a.wav", is_whole_wav},
    {"Recording", "--record", "a.mkv", holds_frames},
};

void PrintTo(const FinishedKind& kind, std::ostream* os) { *os << kind.name; }

class EarlierFileRemovedDuringTheRun : public testing::TestWithParam<FinishedKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // Writes a byte, says it has started, waits for the gate, then keeps the frames.
        path_entry = gated_stub_encoder(tools, "cat >> \"$out\"", "printf x > \"$out\"");
    }
    ScratchDir roms, out, tools;
    std::string path_entry;
};

TEST_P(EarlierFileRemovedDuringTheRun, TheOutputTakesTheFreeName) {
    const FinishedKind& kind = GetParam();
    const std::string earlier = "an earlier file of the user's\n";
    write_text(out.file(kind.file), earlier);
    ASSERT_EQ(link(out.file(kind.file).c_str(), out.file("other link").c_str()), 0);
    GatedRun undo;
    undo.gate = tools.file("go");
    std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "10", kind.option, kind.file};
    if (std::string(kind.option) != "--record") words.insert(words.end(), {"--record", tools.file("v.raw")});
    std::string ready = tools.file("ready"), err = tools.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, words, err, out.path, {path_entry, "GATE=" + undo.gate, "READY=" + ready});
    ASSERT_GT(pid, 0);
    undo.running = pid;
    ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder\n" << text_of(err);

    ASSERT_EQ(std::remove(out.file(kind.file).c_str()), 0);
    write_text(undo.gate, "");
    RunResult r = wait_program(pid, err, 60000);
    undo.running = -1;

    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(kind.is_whole(out.file(kind.file))) << r.err;
    EXPECT_EQ(text_of(out.file("other link")), earlier);
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{kind.file, "other link"}));
}

INSTANTIATE_TEST_SUITE_P(EachKind, EarlierFileRemovedDuringTheRun, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<FinishedKind>& info) { return std::string(info.param.name); });

}  // namespace
