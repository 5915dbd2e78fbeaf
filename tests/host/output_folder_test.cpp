// An output's name is looked up once, when the run takes its hold, and its folder kept open from
// then on: whatever the name or its folder turns into during the run (a symbolic link moved onto
// it, a link re-pointed, the folder moved and replaced by a link), only the file found at the start
// is written, and no file the run did not find. The stub encoder of a recording in another folder
// holds the run at its first frame until the change is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

bool is_whole_wav(const std::vector<uint8_t>& wav) {
    if (wav.size() <= 44) return false;
    uint32_t data = wav[40] | wav[41] << 8 | wav[42] << 16 | uint32_t(wav[43]) << 24;
    return data == wav.size() - 44;
}

bool is_picture(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    return decode_png(read_file(path), &w, &h, &pixels) && w == 320 && h == 224;
}

std::string link_of(const std::string& path) {
    char to[4096];
    ssize_t n = readlink(path.c_str(), to, sizeof to);
    return n < 0 ? std::string() : std::string(to, static_cast<size_t>(n));
}

// What follows `prefix` up to the end of its line in text; empty where prefix is not there.
std::string rest_of_line(const std::string& text, const std::string& prefix) {
    size_t at = text.find(prefix);
    if (at == std::string::npos) return {};
    at += prefix.size();
    return text.substr(at, text.find('\n', at) - at);
}

struct Kind {
    const char* name;
    const char* option;
    const char* prefix;   // of the option's value, before the name
    const char* wording;  // of the output in a line
    bool (*holds_output)(const std::string& path);
};

const Kind KINDS[] = {
    {"the WAV file", "--wav", "", "the sound", [](const std::string& p) { return is_whole_wav(read_file(p)); }},
    {"a screenshot", "--screenshot", "5:", "the picture", is_picture},
};

class OutputFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // Started once the run has taken its holds; it says so, and waits for the gate.
        path_entry = stub_encoder(tools, ": > \"$GATE.started\"\nwhile [ ! -e \"$GATE\" ]; do sleep 0.02; done\n"
                                         "cat > \"$out\"");
    }
    // A run of kind at name in out, change made once the run has taken its holds and stands at
    // its first frame (the WAV file open, the screenshot's frame to come).
    RunResult run_changing(const Kind& kind, const std::string& name, const std::function<void()>& change) {
        std::string gate = tools.file("go"), err = tools.file("err.txt");
        std::remove(gate.c_str());
        std::remove((gate + ".started").c_str());
        pid_t pid = start_program(MG_TEST_DRIVER,
                                  {"--rom-path", roms.path, "--headless", "--frames", "10", "--record",
                                   tools.file("v.raw"), kind.option, std::string(kind.prefix) + name},
                                  err, out.path, {path_entry, "GATE=" + gate});
        if (pid <= 0) return {-1, "not started"};
        for (int i = 0; i < 2000 && file_size(gate + ".started") < 0; ++i) usleep(10000);
        if (file_size(gate + ".started") < 0) ADD_FAILURE() << "the encoder was not started\n" << text_of(err);
        change();
        write_text(gate, "");
        return wait_program(pid, err, 30000);
    }
    ScratchDir roms, out, tools;
    std::string path_entry;
};

}  // namespace

TEST_F(OutputFolder, OnlyTheFileFoundAtTheStartIsWritten) {
    const std::string notes = "notes of mine\n";
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const std::string file = kind.option == std::string("--wav") ? "a.wav" : "a.png";

        {
            SCOPED_TRACE("a symbolic link moved onto the name");
            write_text(out.file("notes.txt"), notes);
            RunResult r = run_changing(kind, file, [&] {
                ASSERT_EQ(symlink("notes.txt", out.file("tl").c_str()), 0);
                ASSERT_EQ(rename(out.file("tl").c_str(), out.file(file).c_str()), 0);
            });
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(text_of(out.file("notes.txt")), notes) << "written through the link";
            if (kind.option == std::string("--wav")) {
                EXPECT_EQ(link_of(out.file(file)), "notes.txt") << "the link was not kept";
                std::string left = rest_of_line(r.err, "error: cannot write " + file +
                                                           ": another file took its name during the run; " +
                                                           kind.wording + " was left in ");
                ASSERT_FALSE(left.empty()) << r.err;
                EXPECT_TRUE(kind.holds_output(out.file(left))) << left;
                unlink(out.file(left).c_str());
            }
            for (const std::string& name : names_in(out.path)) unlink(out.file(name).c_str());
        }
        {
            SCOPED_TRACE("a link at the name re-pointed");
            write_text(out.file("x1"), "the first file\n");
            write_text(out.file("x2"), "the second file\n");
            ASSERT_EQ(symlink("x1", out.file(file).c_str()), 0);
            RunResult r = run_changing(kind, file, [&] {
                ASSERT_EQ(symlink("x2", out.file("tl").c_str()), 0);
                ASSERT_EQ(rename(out.file("tl").c_str(), out.file(file).c_str()), 0);
            });
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(kind.holds_output(out.file("x1"))) << "the file found was not written\n" << r.err;
            EXPECT_EQ(text_of(out.file("x2")), "the second file\n") << "written through the new link";
            EXPECT_EQ(link_of(out.file(file)), "x2");
            EXPECT_EQ(names_in(out.path), (std::vector<std::string>{file, "x1", "x2"}));
            for (const std::string& name : names_in(out.path)) unlink(out.file(name).c_str());
        }
        {
            SCOPED_TRACE("the folder moved and replaced by a link");
            ASSERT_EQ(mkdir(out.file("d").c_str(), 0755), 0);
            ASSERT_EQ(mkdir(out.file("elsewhere").c_str(), 0755), 0);
            RunResult r = run_changing(kind, "d/" + file, [&] {
                ASSERT_EQ(rename(out.file("d").c_str(), out.file("d.old").c_str()), 0);
                ASSERT_EQ(symlink("elsewhere", out.file("d").c_str()), 0);
            });
            EXPECT_EQ(names_in(out.file("elsewhere")), std::vector<std::string>{}) << "written in another folder";
            EXPECT_EQ(names_in(out.file("d.old")), std::vector<std::string>{file}) << r.err;
            EXPECT_TRUE(kind.holds_output(out.file("d.old/" + file))) << r.err;
            for (const char* dir : {"d.old", "elsewhere"}) {
                for (const std::string& name : names_in(out.file(dir))) unlink(out.file(std::string(dir) + "/" + name).c_str());
                rmdir(out.file(dir).c_str());
            }
            unlink(out.file("d").c_str());
        }
    }
}
