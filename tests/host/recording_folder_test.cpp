// The recording goes into the file the run found (or made) at the start, whatever becomes of its
// name or folder during the run: the encoder is handed that file, never its name. Each case
// changes the name or its folder while a headless run records, then ends the run and looks at
// every file involved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

constexpr long FRAME_BYTES = 320L * 224 * 4;
// Stub encoders: one that keeps the frames it is given, one that does so and then fails.
constexpr const char* KEEPS = "cat > \"$out\"";
constexpr const char* FAILS = "cat > \"$out\"; exit 1";
// The frames a run sends after the change, before it is ended.
constexpr long FRAMES_AFTER = 32;

// The run's "error: " lines.
std::string error_lines(const std::string& err) {
    std::string lines;
    size_t at = 0;
    while (at < err.size()) {
        size_t end = err.find('\n', at);
        if (end == std::string::npos) end = err.size();
        if (err.compare(at, 7, "error: ") == 0) lines += err.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return lines;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void make_link(const std::string& to, const std::string& at) {
    ASSERT_EQ(symlink(to.c_str(), at.c_str()), 0) << at;
}

// A link moved onto a name, as `ln -s to tl; mv -T tl at` does.
void move_link_onto(const std::string& to, const std::string& at) {
    std::string link = at + ".new-link";
    make_link(to, link);
    ASSERT_EQ(std::rename(link.c_str(), at.c_str()), 0) << at;
}

enum class Change {
    link_onto_name,  // a link to the user's notes.txt moved onto a.mp4
    link_repointed,  // a.mp4 -> x1.mp4 re-pointed to x2.mp4
    folder_replaced,  // mv d d.old; ln -s elsewhere d
    folder_removed,   // rm -rf d; mkdir d
};

struct Case {
    const char* name;
    Change change;
    bool earlier;        // an earlier recording is at the name (else none)
    const char* stub;    // the body of a stub encoder (KEEPS, FAILS), or null for ffmpeg itself
    const char* record;  // the --record name
    const char* written;  // the file the encoder writes, from the folder the run is in (PID: the run's)
    int status;
    const char* line;  // the run's error lines, "" for none; ABS: the folder the run is in, as the kernel names it
    const char* recording;  // where the whole recording is at the end ("": nowhere)
    bool early = false;     // the change comes once the written file is there, before it holds bytes: the
                            // encoder (a stub) waits at a gate until the change is made
};

const Case CASES[] = {
    {"a link moved onto a new name", Change::link_onto_name, false, KEEPS, "a.mp4", "a.mp4", 1,
     "error: cannot write a.mp4: another file took its name during the run; the recording was left in "
     ".a.mp4.partPID-0\n",
     ".a.mp4.partPID-0"},
    {"a link moved onto an earlier file", Change::link_onto_name, true, KEEPS, "a.mp4", ".a.partPID-0.mp4", 1,
     "error: cannot write a.mp4: another file took its name during the run; the recording was left in "
     ".a.partPID-0.mp4\n",
     ".a.partPID-0.mp4"},
    {"a link at the name re-pointed, over an earlier file", Change::link_repointed, true, KEEPS, "a.mp4",
     ".x1.partPID-0.mp4", 0, "", "x1.mp4"},
    {"a link at the name re-pointed, over an empty file", Change::link_repointed, false, KEEPS, "a.mp4", "x1.mp4", 0,
     "", "x1.mp4"},
    {"the folder replaced by a link, a new name", Change::folder_replaced, false, nullptr, "d/a.mp4", "d/a.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved during the run; the recording is in ABS/d.old/a.mp4\n",
     "d.old/a.mp4"},
    {"the folder replaced by a link, over an earlier file", Change::folder_replaced, true, nullptr, "d/a.mp4",
     "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved during the run; the recording is in ABS/d.old/a.mp4\n",
     "d.old/a.mp4"},
    {"the folder replaced by a link, over an earlier file, stub encoder", Change::folder_replaced, true, KEEPS,
     "d/a.mp4", "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved during the run; the recording is in ABS/d.old/a.mp4\n",
     "d.old/a.mp4"},
    {"the folder replaced by a link before the encoder opens its file", Change::folder_replaced, true, KEEPS,
     "d/a.mp4", "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved during the run; the recording is in ABS/d.old/a.mp4\n",
     "d.old/a.mp4", true},
    {"the folder replaced by a link, a new name, the encoder failing", Change::folder_replaced, false, FAILS,
     "d/a.mp4", "d/a.mp4", 1,
     "error: the video encoder failed; d/a.mp4 was not written; its folder was moved during the run; the incomplete "
     "recording is in ABS/d.old/a.mp4\n",
     "d.old/a.mp4"},
    {"the folder replaced by a link, over an earlier file, the encoder failing", Change::folder_replaced, true,
     FAILS, "d/a.mp4", "d/.a.partPID-0.mp4", 1, "error: the video encoder failed; d/a.mp4 was not written\n", ""},
    {"the folder removed and made again, a new name", Change::folder_removed, false, KEEPS, "d/a.mp4", "d/a.mp4", 1,
     "error: cannot write d/a.mp4: its folder was removed during the run, and the recording with it\n", ""},
    {"the folder removed and made again, the encoder failing", Change::folder_removed, false, FAILS, "d/a.mp4",
     "d/a.mp4", 1, "error: the video encoder failed; d/a.mp4 was not written; its folder was removed during the run\n",
     ""},
    {"the folder removed and made again, over an earlier file", Change::folder_removed, true, KEEPS, "d/a.mp4",
     "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was removed during the run, and the recording with it\n", ""},
};

const std::string EARLIER = "an earlier recording";
const std::string NOTES = "notes of mine";
const std::string OTHER = "another project's file";

class RecordingFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    ScratchDir roms;
};

// Runs each case whose change is one of changes; the test is skipped, after the others have run,
// where a case needs ffmpeg and it is not installed.
void run_cases(std::initializer_list<Change> changes, const std::string& roms) {
    const bool have_ffmpeg = have_program("ffmpeg") && have_program("ffprobe");
    std::string skipped;
    for (const Case& c : CASES) {
        if (std::find(changes.begin(), changes.end(), c.change) == changes.end()) continue;
        SCOPED_TRACE(c.name);
        if (!c.stub && !have_ffmpeg) {
            skipped += std::string("; ") + c.name;
            continue;
        }
        ScratchDir work;
        ScratchDir tools;
        const std::string abs = std::filesystem::canonical(work.path).string();
        std::vector<std::string> env;
        const std::string gate = tools.file("go");
        if (c.stub) env.push_back(c.early ? gated_stub_encoder(tools, c.stub) : stub_encoder(tools, c.stub));
        env.push_back("GATE=" + gate);
        switch (c.change) {
        case Change::link_onto_name:
            write_text(work.file("notes.txt"), NOTES);
            if (c.earlier) write_text(work.file("a.mp4"), EARLIER);
            break;
        case Change::link_repointed:
            write_text(work.file("x1.mp4"), c.earlier ? EARLIER : "");
            write_text(work.file("x2.mp4"), OTHER);
            make_link("x1.mp4", work.file("a.mp4"));
            break;
        case Change::folder_replaced:
            ASSERT_EQ(mkdir(work.file("d").c_str(), 0755), 0);
            ASSERT_EQ(mkdir(work.file("elsewhere").c_str(), 0755), 0);
            write_text(work.file("elsewhere/a.mp4"), OTHER);
            if (c.earlier) write_text(work.file("d/a.mp4"), EARLIER);
            break;
        case Change::folder_removed:
            ASSERT_EQ(mkdir(work.file("d").c_str(), 0755), 0);
            if (c.earlier) write_text(work.file("d/a.mp4"), EARLIER);
            break;
        }
        std::string err = tools.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms, "--headless", "--frames", "-1", "--record", c.record}, err,
                                  work.path, env);
        ASSERT_GT(pid, 0);
        const std::string id = std::to_string(pid);
        // Once the encoder writes (or, early, once the run has made its file), the change; then
        // more frames, written after it.
        bool writing = wait_for_size(work.file(replaced(c.written, "PID", id)), c.early ? 0 : 1, 20000);
        EXPECT_TRUE(writing) << text_of(err);
        if (writing) {
            const long sent = bytes_written_by(pid);
            switch (c.change) {
            case Change::link_onto_name: move_link_onto("notes.txt", work.file("a.mp4")); break;
            case Change::link_repointed: move_link_onto("x2.mp4", work.file("a.mp4")); break;
            case Change::folder_replaced:
                ASSERT_EQ(std::rename(work.file("d").c_str(), work.file("d.old").c_str()), 0);
                make_link("elsewhere", work.file("d"));
                break;
            case Change::folder_removed:
                std::filesystem::remove_all(work.file("d"));
                ASSERT_EQ(mkdir(work.file("d").c_str(), 0755), 0);
                break;
            }
            write_text(gate, "");
            EXPECT_TRUE(wait_for_written(pid, sent + FRAMES_AFTER * FRAME_BYTES)) << text_of(err);
        }
        write_text(gate, "");
        kill(pid, SIGINT);
        RunResult r = wait_program(pid, err, 30000);
        EXPECT_EQ(r.status, c.status) << r.err;
        // One line, naming where the recording is: never a name it no longer has.
        EXPECT_EQ(error_lines(r.err), replaced(replaced(c.line, "PID", id), "ABS", abs)) << r.err;

        if (*c.recording) {
            std::string recording = work.file(replaced(c.recording, "PID", id));
            if (!c.stub) {
                EXPECT_GT(frames_in(recording), 30) << recording;
            } else {
                long size = file_size(recording);
                EXPECT_GT(size, 30 * FRAME_BYTES) << recording;
                EXPECT_EQ(size % FRAME_BYTES, 0) << recording;
            }
        }
        // The files the run did not find are as they were, and nothing is left anywhere else.
        switch (c.change) {
        case Change::link_onto_name:
            EXPECT_EQ(text_of(work.file("notes.txt")), NOTES);
            EXPECT_EQ(std::filesystem::read_symlink(work.file("a.mp4")).string(), "notes.txt");
            EXPECT_EQ(names_in(work.path), (std::vector<std::string>{replaced(c.recording, "PID", id), "a.mp4",
                                                                     "notes.txt"}));
            break;
        case Change::link_repointed:
            EXPECT_EQ(text_of(work.file("x2.mp4")), OTHER);
            EXPECT_EQ(std::filesystem::read_symlink(work.file("a.mp4")).string(), "x2.mp4");
            EXPECT_EQ(names_in(work.path), (std::vector<std::string>{"a.mp4", "x1.mp4", "x2.mp4"}));
            break;
        case Change::folder_replaced: {
            EXPECT_EQ(text_of(work.file("elsewhere/a.mp4")), OTHER);
            EXPECT_EQ(names_in(work.file("elsewhere")), std::vector<std::string>{"a.mp4"});
            // The recording took its name in the folder found, over the earlier file found there
            // (which a failed one leaves as it was).
            EXPECT_EQ(names_in(work.file("d.old")), std::vector<std::string>{"a.mp4"});
            if (!*c.recording) {
                EXPECT_EQ(text_of(work.file("d.old/a.mp4")), EARLIER);
            }
            break;
        }
        case Change::folder_removed:
            EXPECT_EQ(names_in(work.file("d")), std::vector<std::string>{});
            break;
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "ffmpeg or ffprobe is not installed: not run" << skipped;
}

TEST_F(RecordingFolder, LinkAtTheNameChanged) { run_cases({Change::link_onto_name, Change::link_repointed}, roms.path); }

TEST_F(RecordingFolder, FolderReplacedByALink) { run_cases({Change::folder_replaced}, roms.path); }

TEST_F(RecordingFolder, FolderRemoved) { run_cases({Change::folder_removed}, roms.path); }

// With no earlier file to keep, the recording takes its name while it is written, but never
// while it is still empty: a name that shows an empty file would look like a recording lost.
TEST_F(RecordingFolder, NameTakenOnceTheFileHoldsBytes) {
    ScratchDir work;
    ScratchDir tools;
    // An encoder that writes nothing into its file until the gate is there.
    std::string path_entry = gated_stub_encoder(tools);
    std::string err = tools.file("err.txt"), gate = tools.file("go");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", "--record", "a.mp4"},
                              err, work.path, {path_entry, "GATE=" + gate});
    ASSERT_GT(pid, 0);
    // The run tries the name after each frame it sends, and while it waits for the pipe to take
    // more: two frames sent, or the line that it waits, and it has tried with the file empty.
    const std::string waits = "[exec] waiting for the video encoder to take frames";
    bool tried = wait_until([&] {
        return bytes_written_by(pid) >= 2 * FRAME_BYTES || text_of(err).find(waits) != std::string::npos;
    });
    EXPECT_TRUE(tried) << text_of(err);
    EXPECT_NE(file_size(work.file("a.mp4")), 0) << "the name shows an empty file";
    write_text(gate, "");
    EXPECT_TRUE(wait_for_size(work.file("a.mp4"), 30 * FRAME_BYTES, 20000)) << text_of(err);
    kill(pid, SIGINT);
    RunResult r = wait_program(pid, err, 30000);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(file_size(work.file("a.mp4")) % FRAME_BYTES, 0);
    EXPECT_EQ(names_in(work.path), std::vector<std::string>{"a.mp4"});
}

}  // namespace
