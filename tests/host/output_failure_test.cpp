// Whole runs whose outputs fail: a disk that fills (a file size limit), an encoder that fails,
// a standard stream closed at start, a sync or a removal that fails. A failed output is one error
// line and status 1, and leaves a whole file, a WAV file that plays what it holds, or nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "injected_fault.h"
#include "test_support.h"

namespace {

class OutputFailure : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    ScratchDir roms;
    ScratchDir out;
    ScratchDir tools;
};

std::vector<std::string> error_lines(const std::string& err) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < err.size()) {
        size_t end = err.find('\n', start);
        if (end == std::string::npos) end = err.size();
        std::string line = err.substr(start, end - start);
        if (line.rfind("error: ", 0) == 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

}  // namespace

TEST_F(OutputFailure, FullDiskAndFailingEncoder) {
    const long no_limit = 1L << 40;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        long limit;                     // bytes any file may grow to
        std::string encoder;            // the stub encoder's body, when not empty
        std::string earlier;            // the content of an earlier file of the output's name
        std::string error;              // the one error line
        std::vector<std::string> left;  // the files in the output folder afterwards
        bool earlier_empty = false;     // an empty earlier file, as a killed run leaves: none to keep
    } cases[] = {
        {"WAV on a disk that fills", {"--frames", "60", "--wav", "a.wav"}, 100000, "", "",
         "error: cannot write a.wav: File too large; it is incomplete, holding the first 0.4 "
         "seconds of sound",
         {"a.wav"}},
        // An earlier file is left as it was: the sound is written beside it and renamed over it
        // only when whole.
        {"WAV on a disk that fills over an earlier WAV", {"--frames", "60", "--wav", "a.wav"}, 100000, "",
         "an earlier WAV", "error: cannot write a.wav: File too large; it was left as it was", {"a.wav"}},
        // One byte short of the header (the limit holds for the captured messages too).
        {"WAV that cannot take its header", {"--frames", "60", "--wav", "a.wav"}, 43, "", "",
         "error: cannot write a.wav: File too large", {}},
        {"WAV that cannot take its header over an earlier WAV", {"--frames", "60", "--wav", "a.wav"}, 43, "",
         "an earlier WAV", "error: cannot write a.wav: File too large", {"a.wav"}},
        {"new screenshot", {"--frames", "3", "--screenshot", "1:s.png"}, 100000, "", "",
         "error: cannot write s.png: File too large", {}},
        {"screenshot over an earlier one", {"--frames", "3", "--screenshot", "1:s.png"}, 100000,
         "", "an earlier picture", "error: cannot write s.png: File too large", {"s.png"}},
        {"recording on a disk that fills", {"--frames", "30", "--record", "v.mp4"}, 100000,
         "cat > \"$out\"", "", "error: the video encoder failed; v.mp4 is incomplete", {"v.mp4"}},
        {"recording on a disk that fills over an earlier recording", {"--frames", "30", "--record", "v.mp4"},
         100000, "cat > \"$out\"", "an earlier recording",
         "error: the video encoder failed; v.mp4 was not written", {"v.mp4"}},
        {"encoder that fails as it ends the file", {"--frames", "5", "--record", "v.mp4"},
         no_limit, "cat > \"$out\"; exit 1", "",
         "error: the video encoder failed; v.mp4 is incomplete", {"v.mp4"}},
        {"encoder that fails at once over an earlier recording",
         {"--frames", "5", "--record", "v.mp4"}, no_limit, "exit 1", "an earlier recording",
         "error: the video encoder failed; v.mp4 was not written", {"v.mp4"}},
        {"encoder that stops at once over an earlier recording",
         {"--frames", "5", "--record", "v.mp4"}, no_limit, "exit 0", "an earlier recording",
         "error: the video encoder stopped taking frames; v.mp4 was not written", {"v.mp4"}},
        // What the run wrote stands in place of the empty file a killed run left.
        {"WAV on a disk that fills over a killed run's empty file", {"--frames", "60", "--wav", "a.wav"}, 100000, "",
         "", "error: cannot write a.wav: File too large; it is incomplete, holding the first 0.4 seconds of sound",
         {"a.wav"}, true},
        {"recording on a disk that fills over a killed run's empty file", {"--frames", "30", "--record", "v.mp4"},
         100000, "cat > \"$out\"", "", "error: the video encoder failed; v.mp4 is incomplete", {"v.mp4"}, true},
        {"encoder that leaves an empty file", {"--frames", "5", "--record", "v.mp4"}, no_limit,
         ": > \"$out\"; cat > /dev/null; exit 1", "",
         "error: the video encoder failed; v.mp4 was not written", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : names_in(out.path)) std::remove(out.file(name).c_str());
        std::string output = c.args.back().substr(c.args.back().find(':') + 1);
        if (!c.earlier.empty() || c.earlier_empty) write_text(out.file(output), c.earlier);
        std::vector<std::string> env;
        if (!c.encoder.empty()) env.push_back(stub_encoder(tools, c.encoder));
        std::vector<std::string> args{"--rom-path", roms.path, "--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = run_program_with_file_limit(c.limit, MG_TEST_DRIVER, args, out.path, env);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(error_lines(r.err), std::vector<std::string>{c.error}) << r.err;
        EXPECT_EQ(names_in(out.path), c.left);
        if (!c.earlier.empty()) {
            EXPECT_TRUE(text_of(out.file(output)) == c.earlier);
        }
        if (c.earlier_empty) {
            EXPECT_GT(file_size(out.file(output)), 0);
        }
        if (output == "a.wav" && !c.left.empty() && c.earlier.empty()) {
            // What reached the disk plays: the header counts the whole frames written.
            std::vector<uint8_t> wav = read_file(out.file("a.wav"));
            ASSERT_GE(wav.size(), 44u);
            EXPECT_LE(long(wav.size()), c.limit);
            EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
            EXPECT_EQ(le32(wav, 40), wav.size() - 44);
            EXPECT_EQ(le32(wav, 4), wav.size() - 8);
            EXPECT_EQ(le32(wav, 40) % 4, 0u);
            EXPECT_GT(le32(wav, 40), 0u);
        }
    }
}

// A recording that cannot start (no encoder on the search path, or one there that is no program)
// ends the run before the WAV file of the same run is opened: an earlier one is left as it was,
// and no new one is made.
TEST_F(OutputFailure, EncoderThatCannotStartLeavesTheWavAsItWas) {
    std::string bin = tools.file("bin");
    mkdir(bin.c_str(), 0755);
    write_text(bin + "/ffmpeg", "no program, though it may be run\n");
    chmod((bin + "/ffmpeg").c_str(), 0755);
    for (const std::string& search_path : {tools.path, bin}) {
        for (const std::string& earlier : {std::string("an earlier recording of sound"), std::string()}) {
            SCOPED_TRACE(search_path == bin ? "an encoder that is no program" : "no encoder");
            SCOPED_TRACE(earlier.empty() ? "no earlier file" : "an earlier file");
            for (const std::string& name : names_in(out.path)) std::remove(out.file(name).c_str());
            if (!earlier.empty()) write_text(out.file("a.wav"), earlier);
            RunResult r = run_program(MG_TEST_DRIVER,
                                      {"--rom-path", roms.path, "--headless", "--frames", "5", "--wav",
                                       "a.wav", "--record", "v.mp4"},
                                      out.path, {"PATH=" + search_path});
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(error_lines(r.err), std::vector<std::string>{"error: cannot start ffmpeg for --record"}) << r.err;
            if (earlier.empty()) {
                EXPECT_EQ(names_in(out.path), std::vector<std::string>{});
            } else {
                EXPECT_EQ(names_in(out.path), std::vector<std::string>{"a.wav"});
                EXPECT_TRUE(text_of(out.file("a.wav")) == earlier);
            }
        }
    }
}

// The encoder itself on a disk that fills: it reports the failure when it writes the end of
// the file, after every frame has been taken.
TEST_F(OutputFailure, EncoderOnAFullDisk) {
    if (!have_program("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
    for (const char* name : {"v.mp4", "v.mkv"}) {
        SCOPED_TRACE(name);
        std::remove(out.file(name).c_str());
        RunResult r = run_program_with_file_limit(
            1024, MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "12", "--record", name},
            out.path);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(error_lines(r.err),
                  std::vector<std::string>{std::string("error: the video encoder failed; ") + name +
                                           " is incomplete"})
            << r.err;
    }
}

// Started with a standard stream closed, the program writes its messages nowhere rather than
// into the first file it opens, and the WAV file is the one a normal run writes.
TEST_F(OutputFailure, ClosedStandardStream) {
    std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", "30"};
    std::vector<std::string> reference_args = args;
    reference_args.insert(reference_args.end(), {"--wav", "reference.wav"});
    ASSERT_EQ(run_program(MG_TEST_DRIVER, reference_args, out.path).status, 0);
    std::vector<uint8_t> reference = read_file(out.file("reference.wav"));
    ASSERT_GT(reference.size(), 44u);
    for (const char* closing : {"0<&-", "1>&-", "2>&-"}) {
        SCOPED_TRACE(closing);
        std::remove(out.file("a.wav").c_str());
        std::vector<std::string> shell{"-c", std::string("exec \"$0\" \"$@\" ") + closing, MG_TEST_DRIVER};
        shell.insert(shell.end(), args.begin(), args.end());
        shell.insert(shell.end(), {"--wav", "a.wav"});
        RunResult r = run_program("/bin/sh", shell, out.path);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(read_file(out.file("a.wav")) == reference);
    }
}

// The encoder gets no descriptor of the run's own files but the one it writes.
TEST_F(OutputFailure, EncoderInheritsNoOutputFile) {
    std::string path_entry = stub_encoder(tools, "ls -l /proc/$$/fd > fds.txt; exec cat > \"$out\"");
    RunResult r = run_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "3", "--wav",
                               "a.wav", "--record", "v.mp4"},
                              out.path, {path_entry});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string fds = text_of(out.file("fds.txt"));
    EXPECT_NE(fds.find("fds.txt"), std::string::npos) << fds;
    EXPECT_NE(fds.find("/.v.part"), std::string::npos) << fds;
    EXPECT_EQ(fds.find("a.wav"), std::string::npos) << fds;
}

namespace {

// An output copied over an earlier file in place (it has another hard link).
struct InPlaceKind {
    const char* what;
    const char* name;
    std::vector<std::string> args;
};

const InPlaceKind IN_PLACE_KINDS[] = {
    {"the picture", "x.png", {"--frames", "4", "--screenshot", "3:x.png"}},
    {"the WAV file", "x.wav", {"--frames", "4", "--wav", "x.wav"}},
    {"the recording", "x.raw", {"--frames", "4", "--record", "x.raw"}},
};

// A run of kind over an earlier file with another link, which its output is copied over in place:
// its arguments, and the set-up of the earlier file (again before each run).
struct InPlaceRun {
    std::vector<std::string> args;
    std::string name, other;
    std::vector<uint8_t> earlier = std::vector<uint8_t>(3000, 'o');

    InPlaceRun(const InPlaceKind& kind, const ScratchDir& roms, const ScratchDir& out)
        : args{"--rom-path", roms.path, "--headless"}, name(out.file(kind.name)), other(out.file("other-link")) {
        args.insert(args.end(), kind.args.begin(), kind.args.end());
    }
    bool set_up(const ScratchDir& out) const {
        empty_folder(out.path);
        write_file(name, earlier);
        return link(name.c_str(), other.c_str()) == 0;
    }
    // The calls of syscalls a run with no fault makes over the set-up file, and the output it leaves
    // there (*output); none where the run fails or its output is not there.
    std::vector<TracedCall> calls_of_whole_run(const std::string& syscalls, const ScratchDir& out,
                                               const std::vector<std::string>& env, std::vector<uint8_t>* output) const {
        RunResult whole;
        std::vector<TracedCall> calls;
        if (set_up(out)) calls = calls_of_run(syscalls, MG_TEST_DRIVER, args, out.path, env, &whole);
        *output = read_file(name);
        EXPECT_EQ(whole.status, 0) << whole.err;
        EXPECT_TRUE(*output != earlier) << "the output is not at its name";
        if (whole.status != 0 || *output == earlier) calls.clear();
        return calls;
    }
};

}  // namespace

// Each fsync of an output copied over an earlier file in place (its temporary, the copy of what
// the file held, their folder, the file) made to fail in turn (EIO), alone and with every later
// one (what is put back then fails to sync too): status 1 and one line for the output, and nothing
// lost: both links hold the earlier file or the whole output, and where not the output, the file
// the line says it was left in holds it; where neither, the file the line says holds what it held
// before holds that.
TEST_F(OutputFailure, EachFailedSyncOfACopyInPlaceIsSaidAndLosesNothing) {
    if (strace_program().empty()) GTEST_SKIP() << "strace is missing or cannot trace here: not run";
    std::vector<std::string> env = {stub_encoder(tools, "cat > \"$out\"")};
    for (const InPlaceKind& kind : IN_PLACE_KINDS) {
        SCOPED_TRACE(kind.what);
        const InPlaceRun run(kind, roms, out);
        std::vector<uint8_t> output;
        std::vector<TracedCall> syncs = run.calls_of_whole_run("fsync,fdatasync", out, env, &output);
        ASSERT_FALSE(syncs.empty());
        std::vector<std::pair<std::string, std::string>> faults;  // each with the call it begins at
        for (const TracedCall& call : syncs) {
            faults.emplace_back(fault_at(call, "EIO"), call.line);
            faults.emplace_back(fault_at(call, "EIO") + "+", call.line);
        }
        for (const auto& [fault, at] : faults) {
            SCOPED_TRACE(fault + " at " + at);
            ASSERT_TRUE(run.set_up(out));
            RunResult r = run_with_fault(fault, MG_TEST_DRIVER, run.args, out.path, env);
            EXPECT_EQ(r.status, 1) << r.err;
            std::vector<std::string> errors = error_lines(r.err);
            ASSERT_EQ(errors.size(), 1u) << r.err;
            std::string why = rest_of_line(errors[0], std::string("error: cannot write ") + kind.name + ": ");
            ASSERT_FALSE(why.empty()) << errors[0];
            std::vector<uint8_t> at_name = read_file(run.name);
            EXPECT_TRUE(read_file(run.other) == at_name) << "the file was replaced, not written in place";
            std::string left_in = rest_of_line(why, " was left in ");
            std::string held_in = rest_of_line(why, "what it held before is in ");
            held_in = held_in.substr(0, held_in.find(';'));
            if (at_name != output) {
                ASSERT_FALSE(left_in.empty()) << why;
                EXPECT_TRUE(read_file(out.file(left_in)) == output) << why;
            }
            if (at_name != output && at_name != run.earlier) {
                ASSERT_FALSE(held_in.empty()) << why;
                EXPECT_TRUE(read_file(out.file(held_in)) == run.earlier) << why;
            }
        }
    }
}

// Each removal of an output copied over an earlier file in place made to fail in turn (EIO): the
// output is whole at both links and the run ends with status 0; what it could not remove (its
// temporary, the copy of what the file held) is emptied and named in a warning, and the next run
// removes it without a word, never taking it for what a killed run left.
TEST_F(OutputFailure, EachFailedRemovalOfACopyInPlaceLeavesOnlyWhatTheNextRunRemoves) {
    if (strace_program().empty()) GTEST_SKIP() << "strace is missing or cannot trace here: not run";
    std::vector<std::string> env = {stub_encoder(tools, "cat > \"$out\"")};
    for (const InPlaceKind& kind : IN_PLACE_KINDS) {
        SCOPED_TRACE(kind.what);
        const InPlaceRun run(kind, roms, out);
        std::vector<uint8_t> output;
        std::vector<TracedCall> removals = run.calls_of_whole_run("unlinkat,unlink", out, env, &output);
        ASSERT_GE(removals.size(), 2u) << "the temporary and the copy of the earlier file";
        for (const TracedCall& call : removals) {
            SCOPED_TRACE(call.line);
            ASSERT_TRUE(run.set_up(out));
            RunResult r = run_with_fault(fault_at(call, "EIO"), MG_TEST_DRIVER, run.args, out.path, env);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(read_file(run.name) == output);
            EXPECT_TRUE(read_file(run.other) == output);
            for (const std::string& left : names_in(out.path)) {
                if (left == kind.name || left == "other-link") continue;
                EXPECT_EQ(file_size(out.file(left)), 0) << left << " holds what is left";
                EXPECT_NE(r.err.find(std::string("warning: ") + kind.name + " is whole, but " + left +
                                     " beside it cannot be removed: Input/output error; it was emptied, and a later "
                                     "run removes it\n"),
                          std::string::npos)
                    << r.err;
            }
            RunResult next = run_program(MG_TEST_DRIVER, run.args, out.path, env);
            EXPECT_EQ(next.status, 0) << next.err;
            EXPECT_EQ(next.err.find("warning: ."), std::string::npos) << next.err;
            EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"other-link", kind.name}));
        }
    }
}
