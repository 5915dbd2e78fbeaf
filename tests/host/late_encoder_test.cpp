// A run killed in the first moments of its recording leaves its temporary file to the encoder,
// which outlives it and may make the file only later: a later run at the same name keeps that file
// and says nothing of it while the encoder has it, and treats it as any leftover once the encoder
// has gone. The encoder here is a stub whose steps wait on gate files the test makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Touches $READY once started, waits for $GATE, writes its first bytes into its file, touches
// $WROTE, waits for $GATE2 and copies the frames it was sent after them. Empty when $NOTHING is
// set: it ends at once without a byte.
const char* LATE_ENCODER =
    ": > \"$READY\"\n"
    "[ -z \"$NOTHING\" ] || exit 0\n"
    "while [ ! -e \"$GATE\" ]; do sleep 0.02; done\n"
    "{ printf 'first bytes'; : > \"$WROTE\"; while [ ! -e \"$GATE2\" ]; do sleep 0.02; done; cat; } > \"$out\"";

class LateEncoder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        path_entry = stub_encoder(roms, LATE_ENCODER);
    }
    void TearDown() override {
        // Whatever failed, the killed run's encoder is let go and ends before the folders go.
        write_text(gate, "");
        write_text(gate2, "");
        wait_for_encoder_in(out.path);
    }
    // A recording run that is killed (SIGKILL) once its encoder has started; the encoder goes on,
    // waiting on the gates. Its temporary file's name.
    std::string killed_once_encoder_started(const std::vector<std::string>& extra_env = {}) {
        std::string err = roms.file("killed-err.txt"), ready = roms.file("ready");
        std::vector<std::string> env{path_entry, "READY=" + ready, "GATE=" + gate, "GATE2=" + gate2,
                                     "WROTE=" + wrote};
        env.insert(env.end(), extra_env.begin(), extra_env.end());
        pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", "--record", "x.mp4"},
                                  err, out.path, env);
        EXPECT_GT(pid, 0);
        if (pid <= 0) return {};
        EXPECT_TRUE(wait_for_size(ready, 0)) << "the encoder never started";
        kill(pid, SIGKILL);
        EXPECT_EQ(wait_program(pid, err, 20000).status, 128 + SIGKILL);
        return ".x.part" + std::to_string(pid) + "-0.mp4";
    }
    // A run at the same name whose encoder goes through at once.
    RunResult later_run() {
        return run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "1", "--record", "x.mp4"},
                           out.path, {path_entry, "READY=/dev/null", "GATE=/", "GATE2=/", "WROTE=/dev/null"});
    }
    ScratchDir roms;
    ScratchDir out;
    std::string path_entry;
    std::string gate = roms.file("gate"), gate2 = roms.file("gate2"), wrote = roms.file("wrote");
};

std::string leftover_line(const std::string& part) {
    return "warning: " + part +
           " beside x.mp4 was left by a run that was killed or crashed, or whose last step failed; it may hold that "
           "run's output: keep it under another name, or remove it\n";
}

}  // namespace

TEST_F(LateEncoder, LaterRunLeavesTheFileItsEncoderStillWrites) {
    std::string part = killed_once_encoder_started();
    ASSERT_FALSE(part.empty());
    ASSERT_EQ(file_size(out.file(part)), 0) << "the encoder made its file before its gate";

    // Empty, its run gone, but its encoder still to write it.
    RunResult run = later_run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("warning:"), std::string::npos) << run.err;
    EXPECT_EQ(file_size(out.file(part)), 0) << "removed while its encoder had it";

    // Written in part, its encoder still going.
    write_text(gate, "");
    ASSERT_TRUE(wait_for_size(wrote, 0));
    run = later_run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("warning:"), std::string::npos) << run.err;
    EXPECT_EQ(text_of(out.file(part)).substr(0, 11), "first bytes");

    // Its encoder gone: what it wrote is a leftover like any other, named and kept.
    write_text(gate2, "");
    ASSERT_TRUE(wait_for_encoder_in(out.path));
    run = later_run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(leftover_line(part)), std::string::npos) << run.err;
    EXPECT_EQ(text_of(out.file(part)).substr(0, 11), "first bytes");
}

// Once both the run and its encoder are gone, an empty temporary file holds nothing and goes
// without a word.
TEST_F(LateEncoder, EmptyFileOfAGoneEncoderGoes) {
    std::string part = killed_once_encoder_started({"NOTHING=1"});
    ASSERT_FALSE(part.empty());
    ASSERT_TRUE(wait_for_encoder_in(out.path));
    ASSERT_EQ(file_size(out.file(part)), 0);
    RunResult run = later_run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("warning:"), std::string::npos) << run.err;
    EXPECT_EQ(file_size(out.file(part)), -1) << "an empty leftover is kept";
}
