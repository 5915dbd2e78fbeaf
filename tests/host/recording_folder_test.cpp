// The recording goes into the file the run found (or made) at the start, whatever becomes of its
// name or folder during the run: the encoder is handed that file, never its name. Each case
// changes the name or its folder while a headless run records, then ends the run and looks at
// every file involved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

constexpr long FRAME_BYTES = 320L * 224 * 4;

bool have_program(const char* name) {
    return run_program("/usr/bin/env", {"sh", "-c", std::string("command -v ") + name}).status == 0;
}

// The frames ffprobe reads in the video at path, or -1 when it does not play.
long frames_in(const std::string& path) {
    RunResult probe = run_program("/usr/bin/env", {"sh", "-c",
                                                   "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                                   "stream=nb_read_frames -of csv=p=0 \"$0\" >&2",
                                                   path});
    return probe.status == 0 ? std::atol(probe.err.c_str()) : -1;
}

// Waits (at most 20 s) until the file at path holds bytes.
bool wait_for_bytes(const std::string& path) {
    for (int i = 0; i < 2000; ++i) {
        if (file_size(path) > 0) return true;
        usleep(10000);
    }
    return false;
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
};

struct Case {
    const char* name;
    Change change;
    bool earlier;        // an earlier recording is at the name (else none)
    bool real_encoder;   // ffmpeg itself, else a stub that keeps the frames it is given
    const char* record;  // the --record name
    const char* written;  // the file the encoder writes, from the folder the run is in (PID: the run's)
    int status;
    const char* line;  // a line of the run's, "" for none; ABS: the folder the run is in, as the kernel names it
    const char* recording;  // where the whole recording is at the end
};

const Case CASES[] = {
    {"a link moved onto a new name", Change::link_onto_name, false, false, "a.mp4", "a.mp4", 1,
     "error: cannot write a.mp4: another file took its name during the run; the recording was left in "
     ".a.mp4.partPID-0\n",
     ".a.mp4.partPID-0"},
    {"a link moved onto an earlier file", Change::link_onto_name, true, false, "a.mp4", ".a.partPID-0.mp4", 1,
     "error: cannot write a.mp4: another file took its name during the run; the recording was left in "
     ".a.partPID-0.mp4\n",
     ".a.partPID-0.mp4"},
    {"a link at the name re-pointed, over an earlier file", Change::link_repointed, true, false, "a.mp4",
     ".x1.partPID-0.mp4", 0, "", "x1.mp4"},
    {"a link at the name re-pointed, over an empty file", Change::link_repointed, false, false, "a.mp4", "x1.mp4", 0,
     "", "x1.mp4"},
    {"the folder replaced by a link, a new name", Change::folder_replaced, false, true, "d/a.mp4", "d/a.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved or removed during the run; the recording was left in "
     "ABS/d.old/a.mp4\n",
     "d.old/a.mp4"},
    {"the folder replaced by a link, over an earlier file", Change::folder_replaced, true, true, "d/a.mp4",
     "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved or removed during the run; the recording was left in "
     "ABS/d.old/.a.partPID-0.mp4\n",
     "d.old/.a.partPID-0.mp4"},
    {"the folder replaced by a link, over an earlier file, stub encoder", Change::folder_replaced, true, false,
     "d/a.mp4", "d/.a.partPID-0.mp4", 1,
     "error: cannot write d/a.mp4: its folder was moved or removed during the run; the recording was left in "
     "ABS/d.old/.a.partPID-0.mp4\n",
     "d.old/.a.partPID-0.mp4"},
};

const std::string EARLIER = "an earlier recording";
const std::string NOTES = "notes of mine";
const std::string OTHER = "another project's file";

class RecordingFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(make_rom_set(roms.path)); }
    ScratchDir roms;
};

TEST_F(RecordingFolder, OnlyTheFileFoundAtTheStartIsWritten) {
    const bool have_ffmpeg = have_program("ffmpeg") && have_program("ffprobe");
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        if (c.real_encoder && !have_ffmpeg) {
            std::printf("skipped without ffmpeg: %s\n", c.name);
            continue;
        }
        ScratchDir work;
        ScratchDir tools;
        const std::string abs = std::filesystem::canonical(work.path).string();
        std::vector<std::string> env;
        if (!c.real_encoder) env.push_back(stub_encoder(tools, "cat > \"$out\""));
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
        }
        std::string err = tools.file("err.txt");
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "-1", "--record", c.record}, err,
                                  work.path, env);
        ASSERT_GT(pid, 0);
        const std::string id = std::to_string(pid);
        // Once the encoder writes, the change; then more frames, written after it.
        bool writing = wait_for_bytes(work.file(replaced(c.written, "PID", id)));
        EXPECT_TRUE(writing) << text_of(err);
        if (writing) {
            switch (c.change) {
            case Change::link_onto_name: move_link_onto("notes.txt", work.file("a.mp4")); break;
            case Change::link_repointed: move_link_onto("x2.mp4", work.file("a.mp4")); break;
            case Change::folder_replaced:
                ASSERT_EQ(std::rename(work.file("d").c_str(), work.file("d.old").c_str()), 0);
                make_link("elsewhere", work.file("d"));
                break;
            }
            usleep(500000);
        }
        kill(pid, SIGINT);
        RunResult r = wait_program(pid, err, 30000);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (*c.line)
            EXPECT_NE(r.err.find(replaced(replaced(c.line, "PID", id), "ABS", abs)), std::string::npos) << r.err;
        else
            EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;

        std::string recording = work.file(replaced(c.recording, "PID", id));
        if (c.real_encoder) {
            EXPECT_GT(frames_in(recording), 30) << recording;
        } else {
            long size = file_size(recording);
            EXPECT_GT(size, 30 * FRAME_BYTES) << recording;
            EXPECT_EQ(size % FRAME_BYTES, 0) << recording;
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
            std::vector<std::string> in_old = {"a.mp4"};
            if (c.earlier) {
                EXPECT_EQ(text_of(work.file("d.old/a.mp4")), EARLIER);
                in_old.insert(in_old.begin(), ".a.part" + id + "-0.mp4");
            }
            EXPECT_EQ(names_in(work.file("d.old")), in_old);
            break;
        }
        }
    }
}

}  // namespace
