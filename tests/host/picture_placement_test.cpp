// Where an output goes when its last step fails or is cut short: something that is no file moved
// onto a screenshot's name during the run leaves the picture whole beside the name, named in the
// line; an output copied over an earlier file in place (the picture, the sound, the recording) is
// whole beside it until the copy is, so that a run killed at any call leaves the earlier file or
// the new output whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/output/leftovers.h"
#include "test_support.h"
#include "traced_run.h"
#include "virtual_display.h"

namespace {

mode_t type_at(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A pipe, a link to a device, a link to a folder or another user's link in a sticky folder moved
// onto a screenshot's name before its frame (with and without an earlier picture there): what is
// there is left alone, the picture is whole in its temporary beside the name, which the line
// names with what is in the way, and the run ends with status 1.
TEST(PicturePlacement, SomethingNotAFileMovedOntoTheNameKeepsThePictureBeside) {
    ScratchDir roms, tools;
    ASSERT_TRUE(make_rom_set(roms.path));
    // An encoder in place of ffmpeg that holds the run at its first frame until the gate is there.
    std::string path_entry = gated_stub_encoder(tools);
    struct Case {
        const char* name;
        bool sticky;  // the folder is sticky and world-writable, the link another user's
        mode_t type;  // of what is put at the name
        const char* reason;
        bool (*make)(const std::string& at, const std::string& dir);
    } cases[] = {
        {"a pipe", false, S_IFIFO, "it is a pipe",
         [](const std::string& at, const std::string&) { return mkfifo(at.c_str(), 0644) == 0; }},
        {"a link to /dev/null", false, S_IFLNK, "it is a symbolic link",
         [](const std::string& at, const std::string&) { return symlink("/dev/null", at.c_str()) == 0; }},
        {"a link to a folder", false, S_IFLNK, "it is a symbolic link",
         [](const std::string& at, const std::string& dir) {
             return mkdir((dir + "/sub").c_str(), 0755) == 0 && symlink("sub", at.c_str()) == 0;
         }},
        {"another user's link in a sticky folder", true, S_IFLNK, "it is a symbolic link",
         [](const std::string& at, const std::string& dir) {
             write_text(dir + "/theirs", "their own file");
             return symlink("theirs", at.c_str()) == 0 && lchown(at.c_str(), 65534, 65534) == 0;
         }},
    };
    std::string skipped;
    for (const Case& c : cases) {
        if (c.sticky && geteuid() != 0) {
            skipped += std::string("; ") + c.name;
            continue;
        }
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (earlier ? ", over an earlier picture" : ", at a new name"));
            ScratchDir dir;
            if (c.sticky) { ASSERT_EQ(chmod(dir.path.c_str(), 01777), 0); }
            std::string name = dir.file("a.png");
            if (earlier) write_text(name, "an earlier picture");
            std::string gate = tools.file("go");
            std::remove(gate.c_str());
            std::string err = tools.file("err.txt");
            pid_t pid = start_program(MG_TEST_DRIVER,
                                      {"--rom-path", roms.path, "--headless", "--frames", "10", "--record", "v.raw",
                                       "--screenshot", "5:a.png"},
                                      err, dir.path, {path_entry, "GATE=" + gate});
            ASSERT_GT(pid, 0);
            ASSERT_TRUE(wait_for_text(err, "[marrowgate] duskhold", 20000)) << text_of(err);
            ASSERT_TRUE(c.make(dir.file("in-the-way"), dir.path));
            ASSERT_EQ(rename(dir.file("in-the-way").c_str(), name.c_str()), 0);
            write_text(gate, "");
            RunResult r = wait_program(pid, err, 30000);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(type_at(name), c.type) << "what was moved onto the name was replaced";
            std::string left = rest_of_line(r.err, std::string("error: cannot write a.png: ") + c.reason +
                                                       "; the picture was left in ");
            ASSERT_FALSE(left.empty()) << r.err;
            EXPECT_EQ(left.rfind(".a.png.part" + std::to_string(pid) + "-", 0), 0u) << left;
            EXPECT_TRUE(is_picture(dir.file(left))) << left;
            if (c.sticky) { EXPECT_EQ(text_of(dir.file("theirs")), "their own file"); }
            for (const std::string& left_name : names_in(dir.path))
                EXPECT_EQ(left_name.find(".hold"), std::string::npos) << left_name << " was left";
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "making a link owned by another user takes root: not run" << skipped;
}

// An output over an earlier file that has another hard link (which a rename would not replace
// whole), so that it is written beside the file and copied over it in place.
struct CopiedKind {
    const char* what;
    const char* name;         // the output's name in the folder
    const char* option;       // and the run's option that writes it
    const char* value;
    CallTrigger first_call;   // the first call of its last step: every call from it on is killed in turn
    size_t earlier_bytes;     // of the earlier file, shorter or longer than the output
};

std::ostream& operator<<(std::ostream& out, const CopiedKind& kind) {
    return out << kind.what << " over " << kind.earlier_bytes << " bytes";
}

class CopyInPlace : public testing::TestWithParam<CopiedKind> {};

// The run killed at each system call of its output's copy in place in turn (the picture from the
// making of its temporary on): after every kill the file holds the earlier content or the new
// output whole, at both its links; where it holds neither, the whole new output is in the
// temporary beside it, which the next run's leftovers line names. Every other file beside the
// name is such a leftover. Run to its end, the output is at both links and nothing is beside it.
TEST_P(CopyInPlace, AKillAtAnyCallLeavesTheOutputWhole) {
    const CopiedKind& kind = GetParam();
    ScratchDir roms, tools, dir;
    ASSERT_TRUE(make_rom_set(roms.path));
    std::string path_entry = stub_encoder(tools, "cat > \"$out\"");
    std::vector<std::string> args = {"--rom-path", roms.path, "--headless", "--frames", "4", kind.option, kind.value};
    std::string name = dir.file(kind.name), link_name = dir.file("other-link"), err = tools.file("err.txt");
    const std::vector<uint8_t> earlier(kind.earlier_bytes, 'o');
    auto set_up = [&] {
        for (const std::string& left : names_in(dir.path)) std::remove(dir.file(left).c_str());
        write_file(name, earlier);
        return link(name.c_str(), link_name.c_str()) == 0;
    };
    std::string extension = std::string(kind.name).substr(std::string(kind.name).rfind('.') + 1);

    ASSERT_TRUE(set_up());
    TracedRun whole = run_killed_at_call(MG_TEST_DRIVER, args, dir.path, {path_entry}, err, kind.first_call, 0);
    if (!whole.traced) GTEST_SKIP() << "the run cannot be traced here (ptrace refused)";
    ASSERT_TRUE(whole.triggered) << "the copy never began: " << text_of(err);
    ASSERT_EQ(whole.status, 0) << text_of(err);
    const std::vector<uint8_t> output = read_file(name);
    ASSERT_GT(output.size(), 1000u);
    ASSERT_TRUE(output != earlier) << "the output was not written";
    EXPECT_TRUE(read_file(link_name) == output) << "the other link shows the earlier file";
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"other-link", kind.name}));

    int kills_leaving_the_output_beside = 0;
    for (int kill_at = 1; kill_at <= whole.calls; ++kill_at) {
        SCOPED_TRACE("killed at call " + std::to_string(kill_at) + " of " + std::to_string(whole.calls));
        ASSERT_TRUE(set_up());
        TracedRun killed = run_killed_at_call(MG_TEST_DRIVER, args, dir.path, {path_entry}, err, kind.first_call, kill_at);
        ASSERT_TRUE(killed.killed) << "the run ended before its call " << kill_at << ": " << text_of(err);
        std::vector<uint8_t> at_name = read_file(name);
        EXPECT_TRUE(read_file(link_name) == at_name) << "the file was replaced, not written in place";
        std::vector<std::string> left = leftovers_beside(name, extension);
        EXPECT_EQ(names_in(dir.path).size(), 2 + left.size()) << "a file beside the name is no leftover";
        std::string whole_beside;
        for (const std::string& part : left)
            if (read_file(part) == output) whole_beside = part;
        if (at_name == output && left.empty()) break;  // the copy is done: the calls after it are the run's end
        if (at_name == earlier || at_name == output) continue;
        ASSERT_FALSE(whole_beside.empty()) << "neither the earlier file nor the new output is whole";
        ++kills_leaving_the_output_beside;
        RunResult next = run_program(MG_TEST_DRIVER, args, dir.path, {path_entry});
        std::string part_name = whole_beside.substr(whole_beside.rfind('/') + 1);
        EXPECT_NE(next.err.find("warning: " + part_name + " beside " + kind.name + " was left by a run that was killed"),
                  std::string::npos)
            << next.err;
    }
    EXPECT_GT(kills_leaving_the_output_beside, 0) << "no kill came while the file held neither";
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, CopyInPlace,
    testing::Values(
        CopiedKind{"a screenshot", "t.png", "--screenshot", "3:t.png", {".t.png.part", O_WRONLY, true}, 100},
        CopiedKind{"a screenshot", "t.png", "--screenshot", "3:t.png", {".t.png.part", O_WRONLY, true}, 400000},
        CopiedKind{"the WAV file", "t.wav", "--wav", "t.wav", {".t.wav.part", O_RDONLY, false}, 100},
        CopiedKind{"the recording", "t.raw", "--record", "t.raw", {".t.part", O_RDONLY, false}, 100}));

}  // namespace
