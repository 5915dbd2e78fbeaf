// A run that is killed (SIGKILL, a crash) leaves a recording that plays: the encoder is not
// killed with the program but sees its input end and finishes the file with the whole frames it
// was sent. These runs use the real encoder, and ffprobe to count the frames of what it wrote.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "host/output/recording.h"
#include "test_support.h"
#include "virtual_display.h"

namespace {

// The status a run that sig ends has: 128 + sig, but for a crash under the address sanitizer,
// whose runtime takes SIGSEGV, reports it and exits with status 1.
int ended_by(int sig) {
#if defined(__SANITIZE_ADDRESS__)
    if (sig == SIGSEGV) return 1;
#endif
    return 128 + sig;
}

class KilledRecording : public testing::Test {
protected:
    void SetUp() override {
        if (!have_program("ffmpeg") || !have_program("ffprobe")) GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
        ASSERT_TRUE(make_rom_set(roms.path));
    }
    // Starts a headless run without end recording into name in out, kills it with sig delay_ms
    // after it has sent the encoder its first frame, and waits for the encoder it leaves. The
    // run's pid.
    pid_t record_and_kill(const std::string& name, int sig, int delay_ms) {
        std::string err = roms.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", "--record", name},
                                  err, out.path);
        if (pid <= 0) return pid;
        EXPECT_TRUE(wait_for_written(pid, 320L * 224 * 4)) << "no frame was sent\n" << text_of(err);
        usleep(static_cast<useconds_t>(delay_ms) * 1000);
        kill(pid, sig);
        RunResult r = wait_program(pid, err, 20000);
        EXPECT_EQ(r.status, ended_by(sig)) << r.err;
        EXPECT_TRUE(wait_for_encoder_in(out.path)) << "the encoder did not finish the file";
        return pid;
    }
    ScratchDir roms;
    ScratchDir out;
};

// The seed of the random moments: MG_TEST_SEED where it is set, so that a failing test can be run
// again with the moments it had (its failure names the seed); else a fresh one each time.
unsigned moment_seed() {
    static const unsigned seed = [] {
        const char* given = std::getenv("MG_TEST_SEED");
        return given && *given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    }();
    return seed;
}

// The line a failure carries, for the test to be run again with the same moments.
std::string seed_note() { return "MG_TEST_SEED=" + std::to_string(moment_seed()); }

// Moments into the run (from its first frame sent on), with a random part so that a kill lands
// anywhere in a frame's write. Each test draws them from the seed afresh, so that it has the same
// moments when run alone.
struct RandomMoments {
    std::mt19937 random{moment_seed()};
    int moment_ms(int base_ms) { return base_ms + static_cast<int>(random() % 200); }
};

// With no earlier file to keep (none, or an empty one such as a killed run leaves), the killed
// run's recording is at the name given, and plays.
TEST_F(KilledRecording, PlaysAtItsName) {
    RandomMoments moments;
    SCOPED_TRACE(seed_note());
    struct Case {
        int sig;
        int at_ms;
        bool empty_file_there;
    } cases[] = {
        {SIGKILL, 1000, false}, {SIGKILL, 2500, false}, {SIGKILL, 4000, true},
        {SIGSEGV, 1000, true},  {SIGSEGV, 2500, false},
    };
    for (const Case& c : cases) {
        int at = moments.moment_ms(c.at_ms);
        SCOPED_TRACE(testing::Message() << "signal " << c.sig << " at " << at << " ms after the first frame"
                                        << (c.empty_file_there ? ", over an empty file" : ""));
        if (c.empty_file_there) write_text(out.file("x.mp4"), "");
        ASSERT_GT(record_and_kill("x.mp4", c.sig, at), 0);
        EXPECT_GT(frames_in(out.file("x.mp4")), 0);
        for (const std::string& name : names_in(out.path))
            EXPECT_EQ(name.find(".part"), std::string::npos) << name << " was left beside the recording";
        empty_folder(out.path);
    }
}

// Over an earlier file the killed run's recording stays under its temporary name, and plays; the
// earlier file is as it was.
TEST_F(KilledRecording, OverAnEarlierFileStaysBesideIt) {
    RandomMoments moments;
    SCOPED_TRACE(seed_note());
    for (int sig : {SIGKILL, SIGSEGV}) {
        int at = moments.moment_ms(1500);
        SCOPED_TRACE(testing::Message() << "signal " << sig << " at " << at << " ms after the first frame");
        const std::vector<uint8_t> earlier{'a', 'n', ' ', 'e', 'a', 'r', 'l', 'i', 'e', 'r', 0, 0xFF, '\n'};
        write_file(out.file("x.mp4"), earlier);
        pid_t pid = record_and_kill("x.mp4", sig, at);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(read_file(out.file("x.mp4")), earlier);
        std::string part = ".x.part" + std::to_string(pid) + "-0.mp4";
        EXPECT_GT(frames_in(out.file(part)), 0);
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{part, "x.mp4"}));
        empty_folder(out.path);
    }
}

// A file the user puts at a new name before the encoder has made its recording keeps the name:
// the recording, once made, stays beside it, and the end says where (an encoder here that makes
// its file late and keeps what it is given).
TEST(RecordingAtItsName, FileThatTookTheNameFirstIsKept) {
    ScratchDir dir;
    std::string encoder = dir.file("late-encoder");
    write_text(encoder, "#!/bin/sh\nfor out; do :; done\nsleep 0.3\ncat > \"${out#file:}\"\n");
    chmod(encoder.c_str(), 0755);
    std::string path = dir.file("x.mp4");
    RecordPipe pipe;
    ASSERT_EQ(record_open(&pipe, path.c_str(), encoder.c_str()), 0);
    write_text(path, "the user's file");
    std::vector<uint32_t> frame(320 * 224, 0xFF102030);
    for (int i = 0; i < 8; ++i) record_frame(&pipe, frame.data(), frame.size());
    testing::internal::CaptureStderr();
    EXPECT_EQ(record_close(&pipe), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: cannot write " + path + ": another file took its name during the run; the recording was left in " +
                  pipe.part + "\n");
    EXPECT_EQ(text_of(path), "the user's file");
    EXPECT_EQ(file_size(pipe.part), 8L * 320 * 224 * 4);
}

}  // namespace
