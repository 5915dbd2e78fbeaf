// Whole runs of the driver on the synthetic ROM set (see roms/cart.s): what the program shows
// on screen tells what the machine did.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "synthetic_roms.h"
#include "test_support.h"
#include "virtual_display.h"

namespace {

struct Screen {
    bool ok = false;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * 320 + size_t(x)]; }
    int cell(int column) const { return read_value_cell(pixels, column, TEXT_ARGB); }
};

Screen load_screen(const std::string& path) {
    Screen s;
    int w = 0, h = 0;
    s.ok = decode_png(read_file(path), &w, &h, &s.pixels) && w == 320 && h == 224;
    return s;
}

class Run : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    RunResult driver(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        args.insert(args.begin(), {"--rom-path", roms.path});
        return run_program(MG_TEST_DRIVER, args, out.path, env);
    }
    ScratchDir roms;
    ScratchDir out;
};


// The WAV file's header counts every sample in it, and the raw recording (of the encoder that
// keeps what it is given) holds whole frames.
void expect_whole_wav_and_recording(const std::string& wav_path, const std::string& video_path) {
    std::vector<uint8_t> wav = read_file(wav_path);
    EXPECT_GT(wav_data_length(wav), 0);
    EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
    long video = file_size(video_path);
    EXPECT_GT(video, 0);
    EXPECT_EQ(video % (320 * 224 * 4), 0);
}


}  // namespace

TEST_F(Run, MachineShowsWhatItDid) {
    write_text(out.file("script.txt"), "10-10 coin\n20 start   # six frames\n25-1000 up+a\n");
    RunResult r = driver({"--headless", "--frames", "30", "--input", "script.txt", "--wav", "out.wav",
                          "--screenshot", "29:last.png", "--screenshot", "29:again.png",
                          "--screenshot", "30:never.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[marrowgate] duskhold: 0 recompiled entry points, interpreter only\n"), std::string::npos);
    EXPECT_NE(r.err.find("[marrowgate] frame 29 -> last.png\n[marrowgate] frame 29 -> again.png\n"),
              std::string::npos);
    EXPECT_EQ(file_size(out.file("never.png")), -1);
    EXPECT_NE(r.err.find("warning: the run never reached frame 30; never.png was not written\n"),
              std::string::npos);
    EXPECT_EQ(r.err.find("warning: the run never reached frame 29"), std::string::npos);
    EXPECT_EQ(file_size(out.file("last.png")), 215347);
    EXPECT_EQ(read_file(out.file("last.png")), read_file(out.file("again.png")));

    Screen s = load_screen(out.file("last.png"));
    ASSERT_TRUE(s.ok);
    // The cells were written by the vertical-blank handler of frame 28, the 29th since boot.
    EXPECT_EQ(s.cell(CELL_MARKER), CELL_MARKER_VALUE);
    EXPECT_EQ(s.cell(CELL_BOOT_COUNT), 1);
    EXPECT_EQ(s.cell(CELL_VBL_COUNT), 29);
    EXPECT_EQ(s.cell(CELL_COIN_FIRST), 11);  // pressed on frame 10 only
    EXPECT_EQ(s.cell(CELL_COIN_FRAMES), 1);
    EXPECT_EQ(s.cell(CELL_START_FIRST), 21);
    EXPECT_EQ(s.cell(CELL_P1_RAW), 0xFF ^ 0x11);  // up and A, active low
    EXPECT_EQ(s.cell(CELL_REPLY), 0xFF ^ 28);    // the sound processor's answer to the last command
    EXPECT_EQ(s.cell(CELL_BANK1), BANK1_MARKER);
    EXPECT_EQ(s.cell(CELL_BANK0), BANK0_MARKER);
    EXPECT_EQ(s.cell(CELL_TIMER_FIRES), 16);
    EXPECT_EQ(s.at(207, 107), SPRITE_ARGB);      // sprite 1 at X 200, lines 100-115
    EXPECT_NE(s.at(207, 116), SPRITE_ARGB);
    EXPECT_EQ(s.at(163, 67), TEXT_ARGB);         // text block at column 20, row 10
    // Raster-timer stripes: the backdrop toggles every 16 lines from line 9.
    EXPECT_EQ(s.at(300, 4), BACKDROP_A_ARGB);
    for (int m = 0; 17 + 16 * m < 224; ++m)
        EXPECT_EQ(s.at(300, 17 + 16 * m), m % 2 == 0 ? BACKDROP_B_ARGB : BACKDROP_A_ARGB) << "line " << 17 + 16 * m;

    // 30 frames of 67,584 sound cycles at 72 cycles per stereo frame.
    long wav = file_size(out.file("out.wav"));
    EXPECT_GE(wav, 44 + 4 * 28160);
    EXPECT_LE(wav, 44 + 4 * 28161);
    std::vector<uint8_t> header = read_file(out.file("out.wav"));
    ASSERT_GE(header.size(), 44u);
    EXPECT_EQ(wav_data_length(header), wav - 44);
    // The sound program plays a tone from its start.
    int loudest = 0;
    for (size_t i = 44; i + 1 < header.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(int16_t(header[i] | header[i + 1] << 8))));
    EXPECT_GT(loudest, 1000);
}

TEST_F(Run, UnkickedWatchdogResetsEveryEightFrames) {
    write_text(out.file("script.txt"), "0-100000 service\n");
    RunResult r = driver({"--headless", "--frames", "30", "--input", "script.txt", "--screenshot",
                          "7:a.png", "--screenshot", "9:b.png", "--screenshot", "29:c.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    Screen a = load_screen(out.file("a.png"));
    Screen b = load_screen(out.file("b.png"));
    Screen c = load_screen(out.file("c.png"));
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    EXPECT_EQ(a.cell(CELL_BOOT_COUNT), 1);
    EXPECT_EQ(a.cell(CELL_VBL_COUNT), 7);
    // Reset one cycle before the end of frame 7; frame 8's vertical blank is the first after it.
    EXPECT_EQ(b.cell(CELL_BOOT_COUNT), 2);
    EXPECT_EQ(b.cell(CELL_VBL_COUNT), 1);
    EXPECT_EQ(c.cell(CELL_BOOT_COUNT), 4);
    EXPECT_EQ(c.cell(CELL_VBL_COUNT), 5);
}

TEST_F(Run, ZeroFramesAndScreenshotFailure) {
    RunResult r = driver({"--headless", "--frames", "0", "--screenshot", "0:zero.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(file_size(out.file("zero.png")), -1);
    EXPECT_NE(r.err.find("warning: the run never reached frame 0; zero.png was not written\n"), std::string::npos)
        << r.err;

    // A screenshot that could not be written is refused before the first frame.
    struct Case {
        std::string target;
        std::string message;
    } cases[] = {
        {"/nonexistent-dir/x.png", "error: cannot write /nonexistent-dir/x.png: no such folder\n"},
        {"/dev/full", "error: cannot write /dev/full: it is not a regular file\n"},
        {"/", "error: cannot write /: it is not a regular file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        r = driver({"--headless", "--frames", "3", "--screenshot", "2:ok.png", "--screenshot", "1:" + c.target});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(file_size(out.file("ok.png")), -1);
    }
}

TEST_F(Run, WavTargetIsCheckedBeforeTheRun) {
    RunResult r = driver({"--headless", "--frames", "10", "--wav", "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write /dev/full: it is not a regular file\n");
    r = driver({"--headless", "--frames", "10", "--wav", "/nonexistent-dir/x.wav"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write /nonexistent-dir/x.wav: no such folder\n");
}

// A FIFO with no reader would block the run at its first write (and keep the encoder waiting
// for ever): every output refuses it before the first frame.
TEST_F(Run, OutputsRefuseWhatWouldBlock) {
    std::string fifo = out.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    for (std::vector<std::string> option : {std::vector<std::string>{"--wav", fifo},
                                            std::vector<std::string>{"--record", fifo},
                                            std::vector<std::string>{"--screenshot", "1:" + fifo}}) {
        SCOPED_TRACE(option[0]);
        std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", "3"};
        args.insert(args.end(), option.begin(), option.end());
        std::string err = out.file("err.txt");
        RunResult r = wait_program(start_program(MG_TEST_DRIVER, args, err, out.path, {path_entry}), err, 20000);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "error: cannot write " + fifo + ": it is not a regular file\n");
    }
}

// Names that would act on the terminal reach it only as escapes, as unknown button names do.
TEST_F(Run, NamesInMessagesAreEscaped) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--rom-path", "/nonexistent-dir/a\nb"},
         "error: cannot open /nonexistent-dir/a\\x0Ab/prog1.rom: no such file\n"},
        {{"--wav", "/nonexistent-dir/\x1b[31mred.wav"}, "error: cannot write /nonexistent-dir/\\x1B[31mred.wav: no such folder\n"},
        {{"--input", "/nonexistent-dir/\x9b" "2J"}, "error: cannot open /nonexistent-dir/\\x9B2J\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--headless", "--frames", "1"});
        RunResult r = run_program(MG_TEST_DRIVER, args, out.path);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << r.err;
    }
}

// A miss list target that would be refused after the run is refused before its first frame.
TEST_F(Run, MissListTargetIsCheckedBeforeTheRun) {
    ASSERT_EQ(mkfifo(out.file("fifo").c_str(), 0600), 0);
    mkdir(out.file("folder").c_str(), 0755);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"/dev/null", "error: /dev/null is not a regular file; the miss list was not written\n"},
        {out.file("fifo"),
         "error: " + out.file("fifo") + " is not a regular file; the miss list was not written\n"},
        {out.file("folder"),
         "error: " + out.file("folder") + " is not a regular file; the miss list was not written\n"},
        {"/nonexistent-dir/m.txt", "error: cannot write /nonexistent-dir/m.txt: no such folder\n"},
        {"/proc/m.txt", "error: cannot write /proc/m.txt: its folder takes no new files\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RunResult r = driver({"--headless", "--frames", "2", "--dump-misses", c.path});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
    }

    // A regular file that holds no miss list is left as it was: a ROM, a script, random bytes.
    std::vector<uint8_t> random(4096);
    for (size_t i = 0; i < random.size(); ++i) random[i] = uint8_t((i * 2654435761u) >> 13);
    std::vector<uint8_t> script_bytes = {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n',
                                         'r', 'm', ' ', '-', 'r', 'f', ' ', 'x', '\n'};
    struct Content {
        const char* name;
        std::vector<uint8_t> bytes;
        int line;  // the first line that is no address, comment or blank line
    } contents[] = {
        {"x.rom", read_file(roms.path + "/prog1.rom"), 1},
        {"script.sh", script_bytes, 2},
        {"random.bin", random, 1},
        {"words.txt", {'0', '0', 'A', '0', '0', '0', '\n', 'A', 'B', 'C', ' ', 'x', '\n'}, 2},
        {"wide.txt", {'0', 'x', '1', '0', '0', 'A', '0', '0', '0', '\n'}, 1},
    };
    for (const Content& c : contents) {
        SCOPED_TRACE(c.name);
        write_file(out.file(c.name), c.bytes);
        RunResult r = driver({"--headless", "--frames", "2", "--dump-misses", c.name});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("error: ") + c.name + " is not a miss list (line " + std::to_string(c.line) +
                             " is no address, comment or blank line); it was left as it was\n");
        EXPECT_EQ(read_file(out.file(c.name)), c.bytes);
    }


    // Blank lines, comments and addresses in either case, of fewer digits or after "0x", are a
    // list, and stay in it with their line ends. (The test driver has no translated code: it
    // adds no address, and says so.)
    write_text(out.file("list.txt"), "# misses of the first run\n\n00a000\r\n  0x00B000  # boss\nc10\n");
    RunResult listed = driver({"--headless", "--frames", "2", "--dump-misses", "list.txt"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.err.find("[exec] interpreter only: no entry points are recorded into list.txt\n"
                              "[exec] 0 new entry points; list.txt now lists 3\n"
                              "[exec] 0 of them were not listed before\n"),
              std::string::npos)
        << listed.err;
    std::vector<uint8_t> merged = read_file(out.file("list.txt"));
    EXPECT_EQ(std::string(merged.begin(), merged.end()), "# misses of the first run\n\n00A000\r\n00B000  # boss\n000C10\n");
    RunResult r = driver({"--headless", "--frames", "2", "--dump-misses", "new.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_GE(file_size(out.file("new.txt")), 0);
}

// A list its owner made read-only is refused before the run, not after it. Root may write any
// file: a test run as root makes the run as another user, the list's owner.
TEST_F(Run, ReadOnlyMissListIsRefusedBeforeTheRun) {
    constexpr uid_t OWNER = 65534;
    const bool as_owner = geteuid() == 0;
    if (as_owner && access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "running as root, which may write any file, and setpriv is not installed";
    std::string list = out.file("readonly.txt");
    write_text(list, "00A000\n");
    std::vector<std::string> args{MG_TEST_DRIVER, "--rom-path", roms.path, "--headless", "--frames", "2",
                                  "--dump-misses", "readonly.txt"};
    if (as_owner) {
        ASSERT_EQ(chown(list.c_str(), OWNER, OWNER), 0);
        for (const std::string& dir : {roms.path, out.path}) ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
        args.insert(args.begin(), {"--reuid=" + std::to_string(OWNER), "--regid=" + std::to_string(OWNER),
                                   "--clear-groups", "--"});
    } else {
        args.erase(args.begin());
    }
    ASSERT_EQ(chmod(list.c_str(), 0444), 0);
    RunResult r = run_program(as_owner ? "/usr/bin/setpriv" : MG_TEST_DRIVER, args, out.path);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write readonly.txt: permission denied\n");
    EXPECT_EQ(text_of(list), "00A000\n");
}

TEST_F(Run, ExitStatusesAndStartUpErrors) {
    RunResult r = run_program(MG_TEST_DRIVER, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.rfind(std::string("usage: ") + MG_TEST_DRIVER + " [options]\n", 0), 0u);
    // A usage error says in one line what is wrong, then gives the usage text.
    struct Usage {
        std::vector<std::string> args;
        std::string line;
    } usage_errors[] = {
        {{"--headless", "bogus", "--help"}, "error: unknown option 'bogus'\n"},
        {{"--scale", "0"}, "error: --scale needs a whole number from 1, not '0'\n"},
        {{"--frames"}, "error: --frames needs a value\n"},
        {{"--rom-path", ""}, "error: --rom-path needs a folder, not ''\n"},
    };
    for (const Usage& u : usage_errors) {
        r = run_program(MG_TEST_DRIVER, u.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind(u.line + "usage: ", 0), 0u) << r.err;
    }

    // The script is read before any ROM.
    r = run_program(MG_TEST_DRIVER, {"--rom-path", out.path, "--input", out.file("absent.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot open " + out.file("absent.txt") + "\n");
    // An empty script or WAV name is a file that cannot be opened: an error, not a usage error.
    r = run_program(MG_TEST_DRIVER, {"--rom-path", out.path, "--input", ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot open \n");
    r = driver({"--headless", "--frames", "1", "--wav", ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write : the name is empty\n");
    write_text(out.file("bad.txt"), "1 coin\n2 jump\n");
    r = run_program(MG_TEST_DRIVER, {"--rom-path", out.path, "--input", out.file("bad.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, out.file("bad.txt") + ":2: unknown button 'jump'\n");

    std::remove((roms.path + "/pcm3.rom").c_str());
    std::remove((roms.path + "/syszoom.rom").c_str());
    r = driver({"--headless", "--frames", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot open " + roms.path + "/syszoom.rom: no such file\n" +
                         "error: cannot open " + roms.path + "/pcm3.rom: no such file\n" +
                         "error: missing ROM files; see docs/running.md for the expected set\n");
}

TEST_F(Run, RecordingProducesAVideo) {
    if (!have_program("ffmpeg") || !have_program("ffprobe")) GTEST_SKIP() << "ffmpeg is not installed";
    // A name that an encoder would otherwise read as an option.
    RunResult r = driver({"--headless", "--frames", "12", "--record", "-y it's.mp4"});
    ASSERT_EQ(r.status, 0) << r.err;
    RunResult probe = run_program(
        "/usr/bin/env", {"sh", "-c",
                         "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                         "stream=width,height,nb_read_frames -of csv=p=0 \"$0\" >&2",
                         out.file("-y it's.mp4")});
    ASSERT_EQ(probe.status, 0) << probe.err;
    EXPECT_EQ(probe.err, "640,448,12\n");
}

TEST_F(Run, RecordingFailureIsReported) {
    if (!have_program("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    // A file the encoder cannot make is named before the first frame.
    RunResult r = driver({"--headless", "--frames", "30", "--record", "/nonexistent-dir/x.mp4"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write /nonexistent-dir/x.mp4: no such folder\n");

    // An encoder that cannot be started ends the run before anything is shown.
    r = driver({"--headless", "--frames", "3", "--record", "x.mp4"}, {"PATH=/nonexistent-dir"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: cannot start ffmpeg for --record\n"), std::string::npos);
}

TEST_F(Run, WindowedUnderDummyDrivers) {
    RunResult r = driver({"--frames", "6", "--scale", "2"},
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t first = r.err.find("[window] output 640x448 dst 0,0 640x448 fullscreen=0\n");
    EXPECT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[window]", first + 1), std::string::npos);
}

// Without a display SDL would open its off-screen driver: the run would show nothing and,
// without --frames, never end.
// A display that is set but has no server is named.
TEST_F(Run, NoDisplayEndsTheRunBeforeTheFirstFrame) {
    struct Case {
        const char* display;
        const char* line;
    } cases[] = {{"DISPLAY", "error: no display to open a window on; use --headless\n"},
                 {"DISPLAY=:7770", "error: cannot open the display ':7770' (DISPLAY); use --headless\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // SDL's X driver, tried for a display that is set, loads libraries whose allocations
        // outlive them.
        RunResult r = driver({"--frames", "3", "--wav", "w.wav"},
                             {c.display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                              display_library_leaks_allowed()});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.line);
        EXPECT_EQ(file_size(out.file("w.wav")), -1);
    }
}

// The window is the scale's size, larger than the screen (the dummy driver's is 1024 x 768) or
// not; a window SDL cannot make ends the run with its error, before any output is written.
TEST_F(Run, WindowTakesTheScaleAsGiven) {
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "CV_WINDOW_TRACE=1"};
    RunResult r = driver({"--frames", "2", "--scale", "16"}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("scale"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[window] output 5120x3584 dst 0,0 5120x3584 fullscreen=0\n"), std::string::npos) << r.err;

    r = driver({"--frames", "2", "--scale", "6710886", "--wav", "w.wav"}, env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("error: SDL_CreateWindow: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(file_size(out.file("w.wav")), -1);
}

TEST_F(Run, WindowedRunEndsCleanlyOnQuit) {
    // SIGINT ends a windowed run as a quit does: it leaves its loop and ends normally, the last
    // frame presented once more.
    std::string err_path = out.file("stderr.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--wav", out.file("q.wav")},
                              err_path, "", {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(pid, 0);
    // Under way: frames have run, their sound in the WAV file (at its name, a new one).
    EXPECT_TRUE(wait_for_size(out.file("q.wav"), 44 + 4 * 5000)) << text_of(err_path);
    kill(pid, SIGINT);
    RunResult r = wait_program(pid, err_path, 30000);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("[exec]"), std::string::npos);
    // The WAV file was completed: its header counts the sound written.
    long wav = file_size(out.file("q.wav"));
    ASSERT_GE(wav, 44);
    std::vector<uint8_t> header = read_file(out.file("q.wav"));
    EXPECT_EQ(wav_data_length(header), wav - 44);
}

TEST_F(Run, ProgramBinaryRunsInTheInterpreter) {
    if (access(MG_MARROWGATE, X_OK) != 0) GTEST_SKIP() << MG_MARROWGATE << " is not built";
    RunResult r = run_program(MG_MARROWGATE, {"--help"});
    EXPECT_EQ(r.status, 0);
    r = run_program(MG_MARROWGATE, {"--rom-path", roms.path, "--interp", "--headless", "--frames", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("recompiled entry points, interpreter only\n"), std::string::npos);
    EXPECT_NE(r.err.find("[exec] native blocks 0, native instructions 0, interpreted instructions "),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("interpreted instructions 0,"), std::string::npos) << "every instruction is counted";
}

// A headless run without --frames ends only by a signal. Sent to the whole foreground job, as
// Ctrl-C at a terminal does, it ends the run at a frame boundary as at its last frame: the WAV
// header counts the sound, the miss list is merged, the encoder (not hit by the signal) gets
// every frame and is waited for.
TEST_F(Run, StopSignalEndsTheRunAsAtItsLastFrame) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        write_text(out.file("misses.txt"), "00a000\n");
        std::remove(out.file("s.wav").c_str());
        std::string err = out.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--wav", "s.wav",
                                   "--dump-misses", "misses.txt", "--record", "v.mp4"},
                                  err, out.path, {path_entry}, true);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_for_size(out.file("s.wav"), 44 + 4 * 50000));
        kill(-pid, sig);
        RunResult r = wait_program(pid, err, 30000);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("[exec] native blocks "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("misses.txt now lists 1\n"), std::string::npos) << r.err;
        std::vector<uint8_t> list = read_file(out.file("misses.txt"));
        EXPECT_EQ(std::string(list.begin(), list.end()), "00A000\n");
        expect_whole_wav_and_recording(out.file("s.wav"), out.file("v.mp4"));
    }
}

// Whether the process is there and not a zombie (which a container's first process may never
// reap).
bool process_alive(pid_t pid) {
    std::vector<uint8_t> stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    std::string text(stat.begin(), stat.end());
    size_t paren = text.rfind(')');
    return paren != std::string::npos && paren + 2 < text.size() && text[paren + 2] != 'Z';
}

// However the program ends (SIGKILL, a crash, at any moment once it records), the encoder is not
// killed with it: it sees its input end and finishes by itself, having been sent whole frames only
// (here one that keeps them as they come, at the name given, there being no earlier file).
TEST_F(Run, EncoderFinishesTheFileWhenTheProgramDies) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"\necho finished > encoder.done");
    struct Case {
        int sig;
        int at_ms;
    } cases[] = {{SIGKILL, 300}, {SIGKILL, 700}, {SIGKILL, 1100}, {SIGSEGV, 500}, {SIGSEGV, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << c.sig << " " << c.at_ms << " ms after the first frame");
        std::string err = roms.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--record", "v.raw"}, err,
                                  out.path, {path_entry});
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_for_written(pid, 320 * 224 * 4)) << "no frame was sent\n" << text_of(err);
        usleep(c.at_ms * 1000);
        kill(pid, c.sig);
        wait_program(pid, err, 10000);
        EXPECT_TRUE(wait_for_size(out.file("encoder.done"), 1)) << "the encoder did not finish";
        long video = file_size(out.file("v.raw"));
        EXPECT_GT(video, 0);
        EXPECT_EQ(video % (320 * 224 * 4), 0) << "a frame was cut short";
        for (const auto& entry : std::filesystem::directory_iterator(out.path))
            if (entry.path().filename() != "bin") std::filesystem::remove(entry.path());
    }
}

// `timeout` signals the program and then its process group: two signals at once are one
// request, and the run ends as at its last frame.
TEST_F(Run, TwoSignalsAtOnceAreOneRequest) {
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        std::remove(out.file("t.wav").c_str());
        std::string err = out.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--wav", "t.wav"},
                                  err, out.path, {}, true);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_for_size(out.file("t.wav"), 44 + 4 * 50000));
        kill(pid, sig);
        kill(-pid, sig);
        RunResult r = wait_program(pid, err, 30000);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<uint8_t> wav = read_file(out.file("t.wav"));
        EXPECT_GT(wav_data_length(wav), 0);
        EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
    }
}

// A run that is killed outright leaves a WAV file whose header counts all but its last second
// of sound: at k.wav where there was no earlier file to keep (none, or an empty one such as an
// earlier killed run leaves), else under the temporary name ".k.wav.partPID-0", k.wav being as
// it was. Nothing else is left in the folder but the hidden hold file of a new name.
TEST_F(Run, KilledRunLeavesAPlayableWav) {
    struct Case {
        const char* name;
        bool earlier_file;
        std::string earlier;  // its content
    } cases[] = {{"a new name", false, ""}, {"an empty file", true, ""}, {"an earlier file", true, "an earlier WAV"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.earlier_file) write_text(out.file("k.wav"), c.earlier);
        std::string err = roms.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--wav", "k.wav"},
                                  err, out.path);
        ASSERT_GT(pid, 0);
        std::string part = ".k.wav.part" + std::to_string(pid) + "-0";
        std::string sound = c.earlier.empty() ? "k.wav" : part;
        EXPECT_TRUE(wait_for_size(out.file(sound), 44 + 4 * 50000));
        // Its header kept up to date as the sound comes: the kill comes once it counts some.
        EXPECT_TRUE(wait_until([&] { return wav_data_length(read_file(out.file(sound))) > 0; }));
        kill(pid, SIGKILL);
        wait_program(pid, err, 30000);
        std::vector<uint8_t> wav = read_file(out.file(sound));
        EXPECT_GT(wav_data_length(wav), 0);
        EXPECT_LE(wav_data_length(wav), long(wav.size()) - 44);
        // The header is brought up to date at the end of the frame whose sound reaches a second past
        // the last update: a kill within that frame's writing finds it up to that frame's sound
        // (under 1,000 sample frames) behind a second.
        EXPECT_GE(wav_data_length(wav), long(wav.size()) - 44 - 4 * (55555 + 1000))
            << "at most a second and a frame of sound lost";
        std::vector<std::string> left{"k.wav"};
        if (!c.earlier_file) left.insert(left.begin(), ".k.wav.hold");
        if (!c.earlier.empty()) {
            EXPECT_EQ(text_of(out.file("k.wav")), c.earlier);
            left.insert(left.begin(), part);  // in the order of the sorted names
        }
        std::vector<std::string> names = names_in(out.path);
        EXPECT_EQ(names, left);
        for (const std::string& name : names) std::remove(out.file(name).c_str());
    }
}

// The encoder replaces its file at once, so it is started only when nothing else can fail.
TEST_F(Run, StartUpFailureLeavesAnEarlierRecordingAlone) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
    };
    const Case cases[] = {
        {"WAV file", {"--headless", "--wav", "/nonexistent-dir/a.wav"}, {}},
        {"window", {}, {"SDL_VIDEODRIVER=no-such-driver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_text(out.file("precious.mp4"), "an earlier recording");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--frames", "2", "--record", "precious.mp4"});
        std::vector<std::string> env = c.env;
        env.push_back(path_entry);
        RunResult r = driver(args, env);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << r.err;
        std::vector<uint8_t> kept = read_file(out.file("precious.mp4"));
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "an earlier recording");
    }
}

// ffmpeg picks the container from the name's extension: each gets what ffmpeg makes of it, and
// a name it cannot write (libx264 in WebM, an extension it does not know) fails with its own
// error line and ours, status 1, leaving an earlier file as it was.
TEST_F(Run, RecordingContainerFollowsTheExtension) {
    if (!have_program("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    struct Case {
        const char* name;
        std::string magic;  // the file's first bytes from offset 4, or "" when it fails
    } cases[] = {
        {"clip.mkv", ""}, {"clip.mka", ""},         {"clip.mov", "ftypqt"},
        {"clip.mp4", "ftypisom"}, {"clip.webm", ""}, {"clip.nosuch", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        write_text(dir.file(c.name), "an earlier recording");
        RunResult r = run_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "3", "--record", c.name},
                                  dir.path);
        std::vector<uint8_t> bytes = read_file(dir.file(c.name));
        std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 12));
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{c.name});
        bool matroska = std::string(c.name).ends_with(".mkv") || std::string(c.name).ends_with(".mka");
        if (matroska || !c.magic.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            if (matroska)
                EXPECT_EQ(head.substr(0, 4), "\x1A\x45\xDF\xA3");
            else
                EXPECT_EQ(head.substr(4, c.magic.size()), c.magic);
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find(std::string("error: the video encoder failed; ") + c.name + " was not written\n"),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(head, "an earlier r");
        }
    }
}

// Standard output and error into a pipe whose reader has gone (`2>&1 | head -1`, a `| tee`
// ended by the Ctrl-C that stops the run): the messages are lost, nothing else. Every output is
// the one a run into a file writes, and the status is the one it has.
TEST_F(Run, ReaderThatGoesAwayStopsNothing) {
    const std::vector<std::string> outputs{"--wav", "p.wav", "--dump-misses", "p.txt", "--screenshot", "3:p.png"};
    std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", "40"};
    args.insert(args.end(), outputs.begin(), outputs.end());
    const std::string list = "# kept\n00a000\n";
    write_text(out.file("p.txt"), list);
    RunResult reference = run_program(MG_TEST_DRIVER, args, out.path);
    ASSERT_EQ(reference.status, 0) << reference.err;
    std::vector<std::vector<uint8_t>> expected;
    for (const char* name : {"p.wav", "p.txt", "p.png"}) expected.push_back(read_file(out.file(name)));
    ASSERT_EQ(std::string(expected[1].begin(), expected[1].end()), "# kept\n00A000\n");

    struct Case {
        const char* name;
        bool stop_signal;  // the run goes on until a SIGINT that comes once the reader has gone
    } cases[] = {{"reader gone before the first message", false}, {"reader gone, then Ctrl-C", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"p.wav", "p.png"}) std::remove(out.file(name).c_str());
        write_text(out.file("p.txt"), list);
        std::vector<std::string> run_args = args;
        if (c.stop_signal) run_args.erase(run_args.begin() + 3, run_args.begin() + 5);
        int reader = -1;
        pid_t pid = start_program_into_pipe(MG_TEST_DRIVER, run_args, &reader, out.path);
        ASSERT_GT(pid, 0);
        if (c.stop_signal) {
            EXPECT_TRUE(wait_for_size(out.file("p.wav"), 44 + 4 * 50000));
        }
        close(reader);
        if (c.stop_signal) kill(pid, SIGINT);
        RunResult r = wait_program(pid, "", 30000);
        EXPECT_EQ(r.status, 0);
        if (!c.stop_signal) {
            EXPECT_TRUE(read_file(out.file("p.wav")) == expected[0]);
            EXPECT_TRUE(read_file(out.file("p.txt")) == expected[1]);
            EXPECT_TRUE(read_file(out.file("p.png")) == expected[2]);
        } else {
            std::vector<uint8_t> wav = read_file(out.file("p.wav"));
            EXPECT_GT(wav_data_length(wav), 0);
            EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44) << "the header counts every sample";
            EXPECT_TRUE(read_file(out.file("p.txt")) == expected[1]);
        }
    }
}

namespace {

// A child process that holds the exclusive lock on path (made when absent) until released.
struct LockHolder {
    pid_t pid = -1;
    int release = -1;  // closing it lets the lock go
    explicit LockHolder(const std::string& path) {
        int ready[2], go[2];
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(go, O_CLOEXEC) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            int fd = open(path.c_str(), O_RDONLY | O_CREAT, 0644);
            if (fd < 0 || flock(fd, LOCK_EX) != 0) std::_Exit(1);
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1) std::_Exit(1);
            while (read(go[0], &byte, 1) > 0) {
            }
            std::_Exit(0);
        }
        close(ready[1]);
        close(go[0]);
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) pid = -1;
        close(ready[0]);
        release = go[1];
    }
    void let_go() {
        if (release >= 0) close(release);
        release = -1;
        if (pid > 0) waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~LockHolder() { let_go(); }
};

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

// The shared miss list comes last: while another process holds its lock, the run says so once,
// with its recording, WAV file, screenshots and statistics already written, and waits. The other
// run letting go lets the merge go on; a Ctrl-C ends the wait, leaving the list as it was, with
// status 3 (also the Ctrl-C after the one that ended the run).
TEST_F(Run, LockedMissListWaitsLastAndCtrlCEndsTheWait) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    const std::string waiting =
        "[exec] waiting for the lock on l.txt, held by another run; Ctrl-C leaves it as it is\n";
    struct Case {
        const char* name;
        bool ended_by_signal;  // no --frames: a SIGINT ends the run, before the wait
        bool let_go;           // else a SIGINT ends the wait
        int status;
        const char* list;  // afterwards
    } cases[] = {
        {"the other run lets go", false, true, 0, "# kept\n00A000\n"},
        {"Ctrl-C while waiting", false, false, 3, "# kept\n00a000\n"},
        {"Ctrl-C ends the run, another the wait", true, false, 3, "# kept\n00a000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"w.wav", "r.raw", "s.png"}) std::remove(out.file(name).c_str());
        write_text(out.file("l.txt"), "# kept\n00a000\n");
        LockHolder holder(out.file("l.txt"));
        ASSERT_GT(holder.pid, 0);
        std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--wav", "w.wav", "--record", "r.raw",
                                      "--screenshot", "2:s.png", "--dump-misses", "l.txt"};
        if (!c.ended_by_signal) args.insert(args.end(), {"--frames", "30"});
        std::string err = out.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, args, err, out.path, {path_entry});
        ASSERT_GT(pid, 0);
        if (c.ended_by_signal) {
            EXPECT_TRUE(wait_for_size(out.file("w.wav"), 44 + 4 * 50000));
            kill(pid, SIGINT);
        }
        bool waits = wait_for_text(err, waiting, 20000);
        EXPECT_TRUE(waits);
        if (waits) {
            // Everything that is the run's alone is there before the wait.
            std::string before = text_of(err);
            EXPECT_LT(before.find("[exec] native blocks "), before.find(waiting)) << before;
            expect_whole_wav_and_recording(out.file("w.wav"), out.file("r.raw"));
            EXPECT_TRUE(load_screen(out.file("s.png")).ok);
        }
        if (c.let_go) {
            holder.let_go();
        } else {
            if (c.ended_by_signal) usleep(1100000);  // past the second in which a signal repeats the first
            kill(pid, SIGINT);
        }
        RunResult r = wait_program(pid, err, 20000);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(count_of(r.err, waiting), 1u) << r.err;
        if (!c.let_go) {
            EXPECT_NE(r.err.find("warning: the wait for the lock on l.txt was ended; the list was left as it "
                                 "is, without this run's entry points\n"),
                      std::string::npos)
                << r.err;
        }
        EXPECT_EQ(text_of(out.file("l.txt")), c.list);
    }
}

// A run waiting for its turn on the list, and merging, still holds the list's name: an output
// of another run at that name is refused before its first frame, status 2, and the waiting run
// then merges into the user's list, status 0.
TEST_F(Run, ListWaitingForItsTurnIsStillHeld) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    const std::string waiting =
        "[exec] waiting for the lock on m.txt, held by another run; Ctrl-C leaves it as it is\n";
    const std::vector<std::vector<std::string>> others{
        {"--screenshot", "5:m.txt"}, {"--wav", "m.txt"}, {"--record", "m.txt"}};
    write_text(out.file("m.txt"), "# the user's list\n00a000\n");
    LockHolder holder(out.file("m.txt"));
    ASSERT_GT(holder.pid, 0);
    std::string err = out.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "10", "--dump-misses", "m.txt"},
                              err, out.path, {path_entry});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_for_text(err, waiting, 20000)) << text_of(err);
    for (const std::vector<std::string>& other : others) {
        SCOPED_TRACE(other[0]);
        std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", "6"};
        args.insert(args.end(), other.begin(), other.end());
        RunResult r = run_program(MG_TEST_DRIVER, args, out.path, {path_entry});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err, "error: cannot write m.txt: another run is writing it\n");
        EXPECT_TRUE(text_of(out.file("m.txt")) == "# the user's list\n00a000\n") << "the list was replaced";
    }
    holder.let_go();
    RunResult r = wait_program(pid, err, 20000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("m.txt now lists 1\n"), std::string::npos) << r.err;
    EXPECT_EQ(text_of(out.file("m.txt")), "# the user's list\n00A000\n");
}

// Nor is a list that a run holds while it waits renamed over by another run's output whose own
// file was taken from that name meanwhile (here a WAV run's over an earlier file, that file
// swapped for a list): that run's end finds the list held, and keeps the list as it is.
TEST_F(Run, ListWaitingForItsTurnIsNotRenamedOver) {
    const std::string waiting =
        "[exec] waiting for the lock on m.txt, held by another run; Ctrl-C leaves it as it is\n";
    write_text(out.file("m.txt"), "an earlier file");
    std::string wav_err = out.file("wav_err.txt");
    pid_t wav_run = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--wav", "m.txt"}, wav_err,
                                  out.path);
    ASSERT_GT(wav_run, 0);
    ASSERT_TRUE(wait_for_text(wav_err, "[marrowgate]", 20000)) << text_of(wav_err);
    write_text(out.file("new.txt"), "# the user's list\n00a000\n");
    ASSERT_EQ(std::rename(out.file("new.txt").c_str(), out.file("m.txt").c_str()), 0);
    LockHolder holder(out.file("m.txt"));
    ASSERT_GT(holder.pid, 0);
    std::string err = out.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "10", "--dump-misses", "m.txt"},
                              err, out.path);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_for_text(err, waiting, 20000)) << text_of(err);
    kill(wav_run, SIGINT);
    RunResult w = wait_program(wav_run, wav_err, 20000);
    EXPECT_EQ(w.status, 1) << w.err;
    EXPECT_NE(w.err.find("error: cannot write m.txt: another run is writing it"), std::string::npos) << w.err;
    EXPECT_TRUE(text_of(out.file("m.txt")) == "# the user's list\n00a000\n") << "the list was replaced";
    holder.let_go();
    RunResult r = wait_program(pid, err, 20000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(text_of(out.file("m.txt")), "# the user's list\n00A000\n");
}

// Two runs through one name, for each pair of output kinds, over an earlier file and a new name:
// the first, a long run, holds the name from its check before the first frame to its end; the
// second is refused before its first frame, status 2, whichever kinds meet, and the first one's
// file is whole at its end. Two runs merging one miss list take turns, both status 0.
TEST_F(Run, TwoRunsThroughOneName) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    struct Kind {
        const char* name;
        std::vector<std::string> (*args)(const std::string& file);
    } kinds[] = {
        {"--wav", [](const std::string& f) { return std::vector<std::string>{"--wav", f}; }},
        {"--record", [](const std::string& f) { return std::vector<std::string>{"--record", f}; }},
        {"--screenshot", [](const std::string& f) { return std::vector<std::string>{"--screenshot", "2:" + f}; }},
        {"--dump-misses", [](const std::string& f) { return std::vector<std::string>{"--dump-misses", f}; }},
    };
    const std::string file = out.file("one.out");
    for (bool earlier : {false, true}) {
        for (const Kind& first : kinds) {
            SCOPED_TRACE(std::string(first.name) + (earlier ? " over an earlier file" : " on a new name"));
            std::remove(file.c_str());
            if (earlier) write_text(file, "# an earlier file, a miss list too\n");
            std::vector<std::string> args{"--rom-path", roms.path, "--headless"};
            for (const std::string& word : first.args(file)) args.push_back(word);
            std::string err = out.file("first.txt");
            pid_t pid = start_program(MG_TEST_DRIVER, args, err, out.path, {path_entry});
            ASSERT_GT(pid, 0);
            ASSERT_TRUE(wait_for_text(err, "[marrowgate]", 20000)) << text_of(err);
            for (const Kind& second : kinds) {
                SCOPED_TRACE(std::string("then ") + second.name);
                bool take_turns = std::string(first.name) == "--dump-misses" && first.name == second.name;
                std::vector<std::string> second_args{"--rom-path", roms.path, "--headless", "--frames", "3"};
                for (const std::string& word : second.args(file)) second_args.push_back(word);
                RunResult r = run_program(MG_TEST_DRIVER, second_args, out.path, {path_entry});
                if (take_turns) {
                    EXPECT_EQ(r.status, 0) << r.err;
                } else {
                    EXPECT_EQ(r.status, 2) << r.err;
                    EXPECT_EQ(r.err, "error: cannot write " + file + ": another run is writing it\n");
                }
            }
            kill(pid, SIGINT);
            RunResult r = wait_program(pid, err, 20000);
            EXPECT_EQ(r.status, 0) << r.err;
            // The first run's own file, whole.
            std::vector<uint8_t> bytes = read_file(file);
            std::string kind = first.name;
            if (kind == "--wav") {
                EXPECT_GT(wav_data_length(bytes), 0);
                EXPECT_EQ(wav_data_length(bytes), long(bytes.size()) - 44);
            } else if (kind == "--record") {
                EXPECT_GT(bytes.size(), 0u);
                EXPECT_EQ(bytes.size() % (320 * 224 * 4), 0u);
            } else if (kind == "--screenshot") {
                EXPECT_TRUE(load_screen(file).ok);
            } else {
                std::string list(bytes.begin(), bytes.end());
                EXPECT_EQ(list.rfind(earlier ? "# an earlier file" : "", 0), 0u) << list;
            }
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(out.path))
                if (entry.path().filename().string()[0] == '.') left.push_back(entry.path().filename().string());
            EXPECT_EQ(left, std::vector<std::string>{}) << "no temporary file left behind";
        }
    }
}

namespace {

pid_t encoder_pid(const ScratchDir& out) {
    std::string text = text_of(out.file("encoder.pid"));
    return std::atoi(text.c_str());
}

// Whether the encoder whose pid the stub wrote has gone, waiting for it at most 5 s; kills it
// when it has not.
bool encoder_gone(const ScratchDir& out) {
    pid_t encoder = encoder_pid(out);
    if (encoder <= 0) return false;
    for (int i = 0; i < 500; ++i) {
        if (!process_alive(encoder)) return true;
        usleep(10000);
    }
    kill(encoder, SIGKILL);
    return false;
}

std::vector<std::string> temporary_files(const ScratchDir& dir) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        std::string name = entry.path().filename().string();
        if (name[0] == '.') left.push_back(name);
    }
    return left;
}

long milliseconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000L + (now.tv_nsec - then.tv_nsec) / 1000000L;
}

}  // namespace

// An encoder that takes no frames (one that never reads, or one a hung file system holds up)
// keeps the run in its pipe write: the run says so once, and each stop signal ends it as any
// quit does, with the statistics, WAV file, screenshot and list written and the recording named
// as not written, status 1, soon after the signal.
TEST_F(Run, StuckEncoderNeverBlocksAQuit) {
    std::string path_entry = stub_encoder(out, "echo $$ > encoder.pid\nexec sleep 1000");
    const std::string waiting = "[exec] waiting for the video encoder to take frames; Ctrl-C ends the run\n";
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        for (const char* name : {"s.wav", "s.png", "encoder.pid"}) std::remove(out.file(name).c_str());
        write_text(out.file("misses.txt"), "00a000\n");
        std::string err = out.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--wav", "s.wav", "--screenshot",
                                   "0:s.png", "--dump-misses", "misses.txt", "--record", "v.mp4"},
                                  err, out.path, {path_entry});
        ASSERT_GT(pid, 0);
        bool waits = wait_for_text(err, waiting, 20000);
        EXPECT_TRUE(waits) << text_of(err);
        timespec signalled;
        clock_gettime(CLOCK_MONOTONIC, &signalled);
        kill(pid, sig);
        RunResult r = wait_program(pid, err, 20000);
        EXPECT_LT(milliseconds_since(signalled), 10000);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(count_of(r.err, waiting), 1u) << r.err;
        EXPECT_NE(r.err.find("[exec] native blocks "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("error: the video encoder stopped taking frames; v.mp4 was not written\n"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("misses.txt now lists 1\n"), std::string::npos) << r.err;
        EXPECT_EQ(text_of(out.file("misses.txt")), "00A000\n");
        std::vector<uint8_t> wav = read_file(out.file("s.wav"));
        EXPECT_GT(wav_data_length(wav), 0);
        EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44) << "the header counts every sample";
        EXPECT_TRUE(load_screen(out.file("s.png")).ok);
        EXPECT_EQ(file_size(out.file("v.mp4")), -1);
        EXPECT_EQ(temporary_files(out), std::vector<std::string>{}) << "the recording's temporary file is removed";
        EXPECT_TRUE(encoder_gone(out)) << "the encoder outlived the run";
    }
}

// An encoder that takes every frame but never ends (here one that ignores the polite signals)
// is stopped at once by a stop signal during the wait for it (also the signal after the one that
// ended the run), and, in a run a quit ended, when it has not finished a while after that; what
// it wrote takes the name, there being no file of that name.
TEST_F(Run, EncoderThatNeverEndsIsStopped) {
    std::string path_entry = stub_encoder(
        out, "trap '' TERM INT HUP\necho $$ > encoder.pid\ncat > \"$out\"\nexec sleep 1000");
    const std::string waiting = "[exec] waiting for the video encoder to finish v.mp4; Ctrl-C stops it\n";
    struct Case {
        const char* name;
        bool ended_by_signal;  // no --frames: a SIGTERM ends the run
        bool signal_ends_the_wait;
    } cases[] = {
        {"Ctrl-C while waiting", false, true},
        {"SIGTERM ends the run, another the wait", true, true},
        {"SIGTERM ends the run, no signal more", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"e.wav", "v.mp4", "encoder.pid"}) std::remove(out.file(name).c_str());
        std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--wav", "e.wav", "--record", "v.mp4"};
        if (!c.ended_by_signal) args.insert(args.end(), {"--frames", "5"});
        std::string err = out.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER, args, err, out.path, {path_entry});
        ASSERT_GT(pid, 0);
        if (c.ended_by_signal) {
            EXPECT_TRUE(wait_for_size(out.file("e.wav"), 44 + 4 * 50000));
            kill(pid, SIGTERM);
        }
        bool waits = wait_for_text(err, waiting, 20000);
        EXPECT_TRUE(waits) << text_of(err);
        timespec since;
        clock_gettime(CLOCK_MONOTONIC, &since);
        if (c.signal_ends_the_wait) kill(pid, c.ended_by_signal ? SIGTERM : SIGINT);
        RunResult r = wait_program(pid, err, 30000);
        // The wait line comes 3 s into a wait of 10; a stubborn encoder takes 2 s more to stop.
        EXPECT_LT(milliseconds_since(since), c.signal_ends_the_wait ? 5000 : 12000);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(count_of(r.err, waiting), 1u) << r.err;
        const std::string late = "warning: the video encoder had not finished v.mp4 10 seconds after the run "
                                 "was ended; it was stopped\n";
        EXPECT_EQ(count_of(r.err, late), c.signal_ends_the_wait ? 0u : 1u) << r.err;
        EXPECT_NE(r.err.find("error: the video encoder did not finish; v.mp4 is incomplete\n"), std::string::npos)
            << r.err;
        expect_whole_wav_and_recording(out.file("e.wav"), out.file("v.mp4"));
        EXPECT_EQ(temporary_files(out), std::vector<std::string>{});
        EXPECT_TRUE(encoder_gone(out)) << "the encoder outlived the run";
    }
}

// At a normal end a slow encoder is waited for as long as it takes to finish its file: here one
// that needs 11 s after its last frame, past the time a quit allows it. The run says that it
// waits, and the recording is whole.
TEST_F(Run, SlowEncoderIsWaitedForAtANormalEnd) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"\nsleep 11");
    std::string err = out.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "5", "--record", "v.mp4"}, err,
                              out.path, {path_entry});
    ASSERT_GT(pid, 0);
    RunResult r = wait_program(pid, err, 40000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.err, "[exec] waiting for the video encoder to finish v.mp4; Ctrl-C stops it\n"), 1u)
        << r.err;
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
    long video = file_size(out.file("v.mp4"));
    EXPECT_GT(video, 0);
    EXPECT_EQ(video % (320 * 224 * 4), 0) << "whole frames";
    EXPECT_EQ(temporary_files(out), std::vector<std::string>{});
}

// Started with a stop signal ignored (SIGHUP under nohup; SIGINT and SIGQUIT in a background job
// of a shell without job control), the run keeps it ignored: it outlives the signal and ends at
// its last frame. (A window of the dummy driver, paced to the machine's rate: 300 frames last
// some 5 s, and no faster under load.)
TEST_F(Run, SignalsIgnoredAtStartStayIgnored) {
    std::vector<std::string> args{"-c", "trap '' HUP INT QUIT; exec \"$0\" \"$@\"", MG_TEST_DRIVER,
                                  "--rom-path", roms.path, "--frames", "300", "--wav", "n.wav",
                                  "--screenshot", "299:last.png"};
    std::string err = out.file("err.txt");
    pid_t pid = start_program("/bin/sh", args, err, out.path, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(pid, 0);
    // In its frames (their sound in the WAV file), the signals come.
    EXPECT_TRUE(wait_for_size(out.file("n.wav"), 44 + 4 * 5000)) << text_of(err);
    for (int sig : {SIGHUP, SIGINT, SIGQUIT}) {
        kill(pid, sig);
        usleep(1100000);  // each a request of its own
    }
    EXPECT_LE(file_size(out.file("last.png")), 0) << "the run ended before the signals came";
    RunResult r = wait_program(pid, err, 60000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(load_screen(out.file("last.png")).ok) << r.err;
}

// The encoder starts before any SDL set-up: one that cannot start ends the run before a window
// is tried, whatever the display, and an earlier WAV file is left as it was.
TEST_F(Run, EncoderThatCannotStartEndsTheRunBeforeTheWindow) {
    for (const char* display : {"DISPLAY", "DISPLAY=:7770"}) {
        SCOPED_TRACE(display);
        write_text(out.file("w.wav"), "an earlier recording of sound");
        RunResult r = driver({"--frames", "3", "--wav", "w.wav", "--record", "v.mp4"},
                             {display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                              "PATH=/nonexistent-dir", display_library_leaks_allowed()});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "error: cannot start ffmpeg for --record\n");
        EXPECT_EQ(text_of(out.file("w.wav")), "an earlier recording of sound");
        EXPECT_EQ(temporary_files(out), std::vector<std::string>{});
    }
}

// A file renamed into place never replaces one another run holds: here the name of the earlier
// file the recording goes over is given, while the run goes on, to a file that a second run then
// holds as its WAV file. The recording is left under its temporary name, which the line names;
// the second run's WAV file takes the name at its end.
TEST_F(Run, RenameIntoPlaceLeavesAFileAnotherRunHolds) {
    std::string path_entry = stub_encoder(out, "cat > \"$out\"");
    write_text(out.file("r.mp4"), "an earlier recording");
    std::string err = out.file("first.txt");
    pid_t first = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--record", "r.mp4"}, err,
                                out.path, {path_entry});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_for_text(err, "[marrowgate]", 20000)) << text_of(err);
    write_text(out.file("other"), "");
    ASSERT_EQ(rename(out.file("other").c_str(), out.file("r.mp4").c_str()), 0);
    std::string second_err = out.file("second.txt");
    pid_t second = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--wav", "r.mp4"},
                                 second_err, out.path);
    ASSERT_GT(second, 0);
    ASSERT_TRUE(wait_for_text(second_err, "[marrowgate]", 20000)) << text_of(second_err);
    kill(first, SIGINT);
    RunResult r = wait_program(first, err, 20000);
    EXPECT_EQ(r.status, 1);
    const std::string line = "error: cannot write r.mp4: another run is writing it; the recording was left in ";
    size_t at = r.err.find(line);
    ASSERT_NE(at, std::string::npos) << r.err;
    std::string part = r.err.substr(at + line.size(), r.err.find('\n', at) - at - line.size());
    EXPECT_EQ(part, ".r.part" + std::to_string(first) + "-0.mp4");
    EXPECT_GT(file_size(out.file(part)), 0);
    std::remove(out.file(part).c_str());
    kill(second, SIGINT);
    r = wait_program(second, second_err, 20000);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<uint8_t> wav = read_file(out.file("r.mp4"));
    EXPECT_GT(wav_data_length(wav), 0);
    EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
}

// A name for which the encoder writes more than the one file named (a file for each frame, a
// playlist's segments, a stream's session description) is refused before the first frame: those
// files would be named after the temporary file, and neither checked nor held, so that one of the
// user's could be overwritten. So is one whose file no player reads (RTP packets).
// The encoder here writes them as the real one does; nothing in the folder changes.
TEST_F(Run, RecordingIntoManyFilesIsRefused) {
    const std::string body =
        "cat > /dev/null\n"
        "case \"$out\" in\n"
        "*.mpd) echo init > \"${out%/*}/init-stream0.m4s\"; echo chunk > \"${out%/*}/chunk-stream0-00001.m4s\";"
        " echo manifest > \"$out\";;\n"
        "*.m3u8) echo segment > \"${out%.m3u8}0.ts\"; echo playlist > \"$out\";;\n"
        "*) for i in 1 2 3; do f=$(printf \"$out\" $i); echo frame > \"$f\"; done;;\n"
        "esac";
    struct Case {
        const char* name;
        std::vector<std::string> earlier;  // files of the user's in the folder
        const char* why;
    } cases[] = {
        {"shot%02d.png", {"shot%02d.png", "shot01.png"},
         "the encoder would write an image file for each frame, numbered at the %d in its path"},
        {"a.mpd", {"init-stream0.m4s"}, "the encoder would write the .mpd playlist's segments as other files beside it"},
        {"a.m3u8", {}, "the encoder would write the .m3u8 playlist's segments as other files beside it"},
        {"l.rtp", {}, "the encoder would write the .rtp stream's session description apart from the file, which no player reads without it"},
        {"q.rtp_mpegts", {}, "the encoder would write the .rtp_mpegts stream as RTP packets, which no player reads from a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::string path_entry = stub_encoder(dir, body);
        for (const std::string& name : c.earlier) write_text(dir.file(name), "the user's " + name);
        RunResult r = run_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "3", "--record", c.name},
                                  dir.path, {path_entry});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("error: cannot write ") + c.name + ": " + c.why + "\n");
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path))
            if (entry.path().filename() != "bin") files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.earlier);
        for (const std::string& name : c.earlier) EXPECT_EQ(text_of(dir.file(name)), "the user's " + name);
    }
}

// An encoder that ends well but leaves its file empty made no recording: status 1, an earlier
// file kept, and no empty file left where there was none.
TEST_F(Run, EncoderThatWritesNothingFails) {
    struct Case {
        const char* what;
        const char* body;
        bool earlier;
    } cases[] = {
        {"reads every frame and writes nothing", "cat > /dev/null", true},
        {"writes its file and empties it", "cat > \"$out\"; : > \"$out\"", true},
        {"writes nothing where there was no file", "cat > /dev/null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        std::string path_entry = stub_encoder(dir, c.body);
        if (c.earlier) write_text(dir.file("v.mp4"), "an earlier recording");
        RunResult r = run_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "3", "--record", "v.mp4"},
                                  dir.path, {path_entry});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("error: the video encoder wrote nothing; v.mp4 was not written\n"), std::string::npos)
            << r.err;
        if (c.earlier)
            EXPECT_EQ(text_of(dir.file("v.mp4")), "an earlier recording");
        else
            EXPECT_EQ(file_size(dir.file("v.mp4")), -1);
        EXPECT_EQ(temporary_files(dir), std::vector<std::string>{});
    }
}

// The encoder's lines name its file as the user named it: they reach the run's standard error
// escaped as the run's own, a line feed in the name splitting none, its last line (without a
// feed) before the run's line about the recording.
TEST_F(Run, EncoderLinesAreEscaped) {
    std::string path_entry =
        stub_encoder(out, "printf '%s: Invalid argument\\n' \"file:$out\" >&2\nprintf 'last words' >&2\n"
                          "cat > /dev/null\nexit 1");
    RunResult r = driver({"--headless", "--frames", "3", "--record", "x\x1B[2J\nfake: all good.mp4"}, {path_entry});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("\nfake"), std::string::npos) << r.err;
    // The encoder's lines come while the run prints its own, before or after them: only the order
    // of its last ones is fixed.
    EXPECT_NE(("\n" + r.err).find("\nx\\x1B[2J\\x0Afake: all good.mp4: Invalid argument\n"), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.ends_with("\nlast words\n"
                                "error: the video encoder failed; x\\x1B[2J\\x0Afake: all good.mp4 was not written\n"))
        << r.err;
}

// An encoder that prints while the reader of the run's standard error has gone: its lines are
// lost, as the run's own, and the recording is whole.
TEST_F(Run, EncoderPrintingToAReaderThatWentAwayStopsNothing) {
    std::string path_entry = stub_encoder(out, "echo starting >&2\ncat > \"$out\"\necho done >&2");
    int reader = -1;
    pid_t pid = start_program_into_pipe(MG_TEST_DRIVER,
                                        {"--rom-path", roms.path, "--headless", "--frames", "5", "--record", "v.mp4"},
                                        &reader, out.path, {path_entry});
    ASSERT_GT(pid, 0);
    close(reader);
    RunResult r = wait_program(pid, "", 30000);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file_size(out.file("v.mp4")), 5 * 320 * 224 * 4);
}
