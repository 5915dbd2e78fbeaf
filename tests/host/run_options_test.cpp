// Whole runs of the driver on the synthetic ROM set for what the command line and the
// environment ask: outputs that would overwrite the run's own files, the usage text, --mute,
// CV_RTC and the trace switches.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

class RunOptions : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    RunResult driver(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        args.insert(args.begin(), {"--rom-path", roms.path, "--headless", "--frames", "3"});
        return run_program(MG_TEST_DRIVER, args, out.path, env);
    }
    // An encoder in place of ffmpeg that copies what it gets, should a run get so far.
    std::string fake_encoder() {
        return stub_encoder(out, "cat > \"$out\"");
    }
    ScratchDir roms;
    ScratchDir out;
};

}  // namespace

// An output over a ROM, the script, the miss list or another output would destroy one of them
// (or lose one output while the run reports both): refused in one line before anything is read.
TEST_F(RunOptions, OutputsOverTheRunsOwnFilesAreRefused) {
    std::string r = roms.path;
    ASSERT_EQ(symlink((r + "/sound.rom").c_str(), out.file("link.rom").c_str()), 0);
    ASSERT_EQ(link((r + "/pcm2.rom").c_str(), out.file("hard.rom").c_str()), 0);
    write_text(out.file("s.txt"), "0 coin\n");
    write_text(out.file("comments.txt"), "# presses nothing yet\n");  // also reads as a miss list
    write_text(out.file("old.wav"), "an earlier file");
    struct Case {
        std::vector<std::string> args;
        std::string line;
        std::string kept;  // a file that must be left as it was
    } cases[] = {
        {{"--wav", r + "/prog1.rom"},
         "--wav " + r + "/prog1.rom is the same file as the ROM file " + r + "/prog1.rom", r + "/prog1.rom"},
        {{"--record", "link.rom"}, "--record link.rom is the same file as the ROM file " + r + "/sound.rom",
         r + "/sound.rom"},
        {{"--screenshot", "1:hard.rom"},
         "--screenshot 1:hard.rom is the same file as the ROM file " + r + "/pcm2.rom", r + "/pcm2.rom"},
        {{"--dump-misses", r + "/text.rom"},
         "--dump-misses " + r + "/text.rom is the same file as the ROM file " + r + "/text.rom", r + "/text.rom"},
        {{"--input", "s.txt", "--wav", "s.txt"}, "--wav s.txt is the same file as --input s.txt", "s.txt"},
        {{"--input", "s.txt", "--record", "./s.txt"}, "--record ./s.txt is the same file as --input s.txt", "s.txt"},
        {{"--screenshot", "2:" + out.file("s.txt"), "--input", "s.txt"},
         "--screenshot 2:" + out.file("s.txt") + " is the same file as --input s.txt", "s.txt"},
        {{"--input", "comments.txt", "--dump-misses", "comments.txt"},
         "--dump-misses comments.txt is the same file as --input comments.txt", "comments.txt"},
        {{"--dump-misses", "comments.txt", "--wav", "comments.txt"},
         "--wav comments.txt is the same file as --dump-misses comments.txt", "comments.txt"},
        {{"--wav", "old.wav", "--record", "old.wav"}, "--wav old.wav is the same file as --record old.wav",
         "old.wav"},
        // Names that do not exist yet are the same file where they resolve to one path.
        {{"--record", "x", "--wav", "x"}, "--wav x is the same file as --record x", ""},
        {{"--screenshot", "5:x", "--wav", "x"}, "--screenshot 5:x is the same file as --wav x", ""},
        {{"--screenshot", "5:x", "--record", "x"}, "--screenshot 5:x is the same file as --record x", ""},
        {{"--dump-misses", "x", "--wav", "../" + std::filesystem::path(out.path).filename().string() + "/x"},
         "--wav ../" + std::filesystem::path(out.path).filename().string() +
             "/x is the same file as --dump-misses x",
         ""},
    };
    std::string path_entry = fake_encoder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string kept_path = c.kept.empty() || c.kept[0] == '/' ? c.kept : out.file(c.kept);
        std::vector<uint8_t> before = kept_path.empty() ? std::vector<uint8_t>{} : read_file(kept_path);
        RunResult run = driver(c.args, {path_entry});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + c.line + "\n");
        if (!kept_path.empty()) {
            EXPECT_EQ(read_file(kept_path), before);
        }
        EXPECT_EQ(file_size(out.file("x")), -1);
    }

    // One picture asked for twice is written twice, over nothing else.
    RunResult run = driver({"--screenshot", "2:same.png", "--screenshot", "2:./same.png", "--wav", "w.wav"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("frame 2 -> same.png\n[marrowgate] frame 2 -> ./same.png\n"), std::string::npos);
}

// Screenshots of one name at other frames are written in turn, the later picture standing (the
// test program's picture changes every frame). Any other output over a screenshot's name stays
// refused (the cases above).
TEST_F(RunOptions, ScreenshotsOfOneNameAreWrittenInTurn) {
    RunResult run = driver({"--frames", "4", "--screenshot", "3:x.png", "--screenshot", "1:./x.png", "--screenshot",
                            "1:frame1.png", "--screenshot", "3:frame3.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("frame 1 -> ./x.png\n[marrowgate] frame 1 -> frame1.png\n[marrowgate] frame 3 -> "
                           "x.png\n[marrowgate] frame 3 -> frame3.png\n"),
              std::string::npos)
        << run.err;
    ASSERT_NE(read_file(out.file("frame1.png")), read_file(out.file("frame3.png")));
    EXPECT_EQ(read_file(out.file("x.png")), read_file(out.file("frame3.png")));

    // A request the run never reached does not call the file unwritten when another wrote it.
    run = driver({"--frames", "3", "--screenshot", "1:y.png", "--screenshot", "10:y.png", "--screenshot", "12:z.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("warning: the run never reached frame 10; y.png holds frame 1\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("warning: the run never reached frame 12; z.png was not written\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(read_file(out.file("y.png")), read_file(out.file("frame1.png")));
}

// A folder reached two ways that a resolved path cannot tell apart (a bind mount): a new name
// in it is one file. Run in a mount namespace of its own, so that the mount is gone with it; as
// an unprivileged user in a user namespace where root's cannot be had.
TEST_F(RunOptions, NewNamesThroughABindMountAreOneFile) {
    std::string d = out.file("d"), b = out.file("b");
    ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(b.c_str(), 0755), 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--screenshot", "0:b/new.png", "--wav", "d/new.png"}, 2,
         "error: --screenshot 0:b/new.png is the same file as --wav d/new.png\n"},
        {{"--dump-misses", "d/x", "--wav", out.file("b/x")}, 2,
         "error: --wav " + out.file("b/x") + " is the same file as --dump-misses d/x\n"},
        {{"--screenshot", "0:b/one.png", "--wav", "d/two.wav"}, 0, ""},
    };
    std::string result_path = out.file("result");
    pid_t pid = fork();
    if (pid == 0) {
        uid_t uid = geteuid();
        gid_t gid = getegid();
        bool own = unshare(CLONE_NEWNS) == 0;
        if (!own && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            write_text("/proc/self/setgroups", "deny");
            write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
            own = true;
        }
        if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(d.c_str(), b.c_str(), nullptr, MS_BIND, nullptr) != 0)
            _exit(77);
        std::string results;
        for (const Case& c : cases) {
            RunResult run = driver(c.args);
            results += std::to_string(run.status) + "\n" + (run.status ? run.err : "") + "--\n";
        }
        write_text(result_path, results);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no bind mount can be made here, not even in a user namespace";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::string expected;
    for (const Case& c : cases) expected += std::to_string(c.status) + "\n" + c.err + "--\n";
    std::vector<uint8_t> results = read_file(result_path);
    EXPECT_EQ(std::string(results.begin(), results.end()), expected);
    // Outside the namespace the mount is gone, and with it what the run wrote through it.
    EXPECT_EQ(file_size(b + "/one.png"), -1);
    EXPECT_GT(file_size(d + "/one.png"), 0);
}

// Every file the loader reads is one of the run's own, in the folders the options name.
TEST_F(RunOptions, EveryRomFileIsProtected) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(roms.path)) files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 17u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::vector<uint8_t> before = read_file(file);
        RunResult run = driver({"--wav", file});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: --wav " + file + " is the same file as the ROM file " + file + "\n");
        EXPECT_EQ(read_file(file), before);
    }

    // The system ROM set from its own folder, the system ROM by an absolute name.
    ScratchDir system;
    ASSERT_TRUE(make_rom_set(system.path));
    std::string own_bios = out.file("own.rom");
    write_file(own_bios, read_file(system.file("sysmain.rom")));
    struct Case {
        std::vector<std::string> args;
        std::string file;
    } cases[] = {
        {{"--bios-path", system.path}, system.file("syszoom.rom")},
        {{"--bios-path", system.path, "--bios", "sysmain.rom"}, system.file("sysmain.rom")},
        {{"--bios", own_bios}, own_bios},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--wav", c.file});
        RunResult run = driver(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: --wav " + c.file + " is the same file as the ROM file " + c.file + "\n");
    }
    // The game folder's system ROM set is no file of a run that takes it from elsewhere.
    RunResult run = driver({"--bios-path", system.path, "--wav", roms.path + "/syszoom.rom"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// A muted run opens the audio device as any windowed run does (here a driver that does not exist,
// so the warning shows the device was tried) and feeds it nothing; the WAV file is still written.
TEST_F(RunOptions, MutedRunFeedsTheAudioDeviceNothing) {
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=no-such-driver"};
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "not muted");
        std::vector<std::string> args{"--rom-path", roms.path, "--frames", "2", "--wav", "m.wav"};
        if (mute) args.push_back("--mute");
        RunResult run = run_program(MG_TEST_DRIVER, args, out.path, env);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("warning: no sound: "), std::string::npos) << run.err;
        EXPECT_GT(file_size(out.file("m.wav")), 44);
    }
}

// --help and -h give the usage text on standard error, as a usage error does, and nothing on
// standard output; status 0.
TEST_F(RunOptions, HelpGoesToStandardError) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "-h", "bogus"}}) {
        SCOPED_TRACE(args[0]);
        RunResult run = run_program(MG_TEST_DRIVER, args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err.rfind(std::string("usage: ") + MG_TEST_DRIVER + " [options]\n", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 16) << run.err;
        // Standard output swapped onto the captured stream, standard error dropped.
        args.insert(args.begin(), MG_TEST_DRIVER);
        args.insert(args.begin(), "exec 3>&2; \"$0\" \"$@\" 2>/dev/null >&3");
        args.insert(args.begin(), "-c");
        run = run_program("/bin/sh", args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
}

namespace {

// The exit status of the driver run with args, its standard output and error a pipe whose reader
// has gone before it starts (128 + the signal that ended it). It starts with SIGPIPE's default
// action, as from a shell.
int status_into_pipe_without_reader(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    close(fds[0]);
    std::vector<std::string> words{MG_TEST_DRIVER};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid;
    int rc = posix_spawn(&pid, MG_TEST_DRIVER, &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[1]);
    if (rc != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// A usage text that does not arrive (a full disk, a pipe whose reader has gone, a standard error
// closed at start) makes --help an error, not a success; a usage error stays one, status 2. A
// write into the pipe fails without ending the program, from its first message on.
TEST_F(RunOptions, UsageTextThatCannotBeWritten) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--help"}, 1},
        {{"-h"}, 1},
        {{"bogus"}, 2},
        {{"--frames"}, 2},
        {{"--rom-path", roms.path, "--headless", "--frames", "3"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(status_into_pipe_without_reader(c.args), c.status);
        if (c.status == 0) continue;
        std::vector<std::string> args{"-c", "\"$0\" \"$@\" 2>/dev/full", MG_TEST_DRIVER};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(run_program("/bin/sh", args).status, c.status);
    }
    // The text goes to standard error alone; that stream closed at start is the /dev/null put in
    // its place, where the text reaches no one.
    struct Redirected {
        const char* words;
        int status;
    } redirected[] = {
        {"--help >/dev/full", 0}, {"--help >&-", 0}, {"--help <&-", 0},
        {"--help 2>&-", 1},       {"-h 2>&- >&-", 1}, {"bogus 2>&-", 2},
    };
    for (const Redirected& r : redirected) {
        RunResult run = run_program("/bin/sh", {"-c", std::string("\"$0\" ") + r.words, MG_TEST_DRIVER});
        EXPECT_EQ(run.status, r.status) << r.words << "\n" << run.err;
    }
}

// A calendar time the program cannot use is named, not dropped in silence.
TEST_F(RunOptions, UnusableCalendarTimeIsNamed) {
    struct Case {
        const char* value;
        bool warned;
    } cases[] = {{"garbage", true}, {"2026-13-01", true}, {"2026-12-16 10:30:05", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RunResult run = driver({}, {std::string("CV_RTC=") + c.value});
        ASSERT_EQ(run.status, 0) << run.err;
        std::string warning = std::string("warning: CV_RTC='") + c.value +
                              "' is not a time of the form YYYY-MM-DD hh:mm:ss (month 1-12, day 1-31; the "
                              "time may be left out); the calendar runs on the host's clock\n";
        EXPECT_EQ(run.err.rfind(warning, 0) == 0, c.warned) << run.err;
        EXPECT_EQ(run.err.find("CV_RTC") == std::string::npos, !c.warned) << run.err;
    }
}

// A trace switch is on whenever it is set, whatever its value, also empty, with no warning.
TEST_F(RunOptions, TraceSwitchesAreOnWhenSet) {
    struct Case {
        const char* variable;
        const char* value;  // null: unset
        const char* trace;  // a line the switch turns on
        bool on;
    } cases[] = {
        {"CV_PROFILE", nullptr, "[profile] ", false},
        {"CV_PROFILE", "0", "[profile] ", true},
        {"CV_PROFILE", "", "[profile] ", true},
        {"CV_PROFILE", "1", "[profile] ", true},
        {"CV_PROFILE", "yes", "[profile] ", true},
        {"CV_AUDIO_TRACE", nullptr, "[audio] cmd ", false},
        {"CV_AUDIO_TRACE", "0", "[audio] cmd ", true},
        {"CV_AUDIO_TRACE", "", "[audio] cmd ", true},
        {"CV_AUDIO_TRACE", "on", "[audio] cmd ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + (c.value ? "='" + std::string(c.value) + "'" : " unset"));
        std::vector<std::string> environment;
        if (c.value) environment.push_back(std::string(c.variable) + "=" + c.value);
        RunResult run = driver({}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find(c.trace) != std::string::npos, c.on) << run.err;
        EXPECT_EQ(run.err.find("warning:"), std::string::npos) << run.err;
    }
}
