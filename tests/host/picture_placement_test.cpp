// Where an output goes when its last step fails or is cut short: something that is no file moved
// onto a screenshot's name during the run leaves the picture whole beside the name, named in the
// line; an output copied over an earlier file in place (the picture, the sound, the recording) is
// whole beside it until the copy is, and what the file held before is kept whole beside it while
// it is written, so that a run killed at any call loses neither.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/output/leftovers.h"
#include "injected_fault.h"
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
// making of its temporary on): after every kill the file holds the new output whole at both its
// links, or else what it held before is whole in it or in the copy kept beside it, which the next
// run's line names; the whole new output may be beside it in its temporary, which the next run's
// leftovers line names. Every other file beside the name is such a leftover, and each copy of the
// earlier file beside it is whole and no more open than it. Run to its end, the output is at both
// links and nothing is beside it.
TEST_P(CopyInPlace, AKillAtAnyCallLeavesTheOutputWhole) {
    const CopiedKind& kind = GetParam();
    ScratchDir roms, tools, dir;
    ASSERT_TRUE(make_rom_set(roms.path));
    std::string path_entry = stub_encoder(tools, "cat > \"$out\"");
    std::vector<std::string> args = {"--rom-path", roms.path, "--headless", "--frames", "4", kind.option, kind.value};
    std::string name = dir.file(kind.name), link_name = dir.file("other-link"), err = tools.file("err.txt");
    const std::vector<uint8_t> earlier(kind.earlier_bytes, 'o');
    const mode_t earlier_mode = 0640;
    auto set_up = [&] {
        for (const std::string& left : names_in(dir.path)) std::remove(dir.file(left).c_str());
        write_file(name, earlier);
        return chmod(name.c_str(), earlier_mode) == 0 && link(name.c_str(), link_name.c_str()) == 0;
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

    int kills_leaving_the_earlier_content_beside = 0;
    for (int kill_at = 1; kill_at <= whole.calls; ++kill_at) {
        SCOPED_TRACE("killed at call " + std::to_string(kill_at) + " of " + std::to_string(whole.calls));
        ASSERT_TRUE(set_up());
        TracedRun killed = run_killed_at_call(MG_TEST_DRIVER, args, dir.path, {path_entry}, err, kind.first_call, kill_at);
        ASSERT_TRUE(killed.killed) << "the run ended before its call " << kill_at << ": " << text_of(err);
        std::vector<uint8_t> at_name = read_file(name);
        EXPECT_TRUE(read_file(link_name) == at_name) << "the file was replaced, not written in place";
        std::vector<std::string> left = leftovers_beside(name, extension);
        std::vector<std::string> kept = earlier_copies_beside(name);
        EXPECT_EQ(names_in(dir.path).size(), 2 + left.size() + kept.size()) << "a file beside the name is no leftover";
        for (const std::string& copy : kept) {
            EXPECT_TRUE(read_file(copy) == earlier) << copy << " is not the earlier file whole";
            struct stat st;
            ASSERT_EQ(stat(copy.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777 & ~earlier_mode, 0u) << copy << " is more open than the earlier file";
        }
        if (at_name == output && left.empty() && kept.empty()) break;  // the copy is done: the calls after it are the run's end
        if (at_name == earlier || at_name == output) continue;
        ASSERT_EQ(kept.size(), 1u) << "the file holds neither its earlier content nor the new output, and that "
                                      "content is not beside it";
        ++kills_leaving_the_earlier_content_beside;
        RunResult next = run_program(MG_TEST_DRIVER, args, dir.path, {path_entry});
        std::string copy_name = kept[0].substr(kept[0].rfind('/') + 1);
        std::string file_name = kind.name;
        EXPECT_NE(next.err.find("warning: " + copy_name + " beside " + file_name + " holds what " + file_name +
                                " held before a run that was killed or crashed began to copy its output over it"),
                  std::string::npos)
            << next.err;
        for (const std::string& part : left) {
            std::string part_name = part.substr(part.rfind('/') + 1);
            EXPECT_NE(next.err.find("warning: " + part_name + " beside " + file_name + " was left by a run that was killed"),
                      std::string::npos)
                << next.err;
        }
    }
    EXPECT_GT(kills_leaving_the_earlier_content_beside, 0) << "no kill came while the file held neither";
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, CopyInPlace,
    testing::Values(
        CopiedKind{"a screenshot", "t.png", "--screenshot", "3:t.png", {".t.png.part", O_RDWR, true}, 100},
        CopiedKind{"a screenshot", "t.png", "--screenshot", "3:t.png", {".t.png.part", O_RDWR, true}, 400000},
        CopiedKind{"the WAV file", "t.wav", "--wav", "t.wav", {".t.wav.part", O_RDONLY, false}, 100},
        CopiedKind{"the recording", "t.raw", "--record", "t.raw", {".t.part", O_RDONLY, false}, 100}));

}  // namespace

namespace {

// Two screenshots at one name over an earlier file with another hard link, the first one's copy in
// place failing (its writes to the file fail): where that copy could not be undone, the file is
// incomplete and what it held before is kept beside it, and the picture beside it too; where it
// was undone, only the picture is. The later picture, written whole, ends both: the copy of the
// earlier content (which, put back as its line says, would go over the later picture) and the
// first picture's temporary are removed, its line names them and the picture it replaced, and
// the run still ends with status 1 for the first picture, whose line stays.
TEST(PicturePlacement, ALaterPictureWrittenWholeEndsWhatAnEarlierFailureLeft) {
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path));
    struct Case {
        const char* what;
        const char* failing;  // MG_FAILING_WRITES: the copy's first write, or the put back's too
        bool incomplete;
        const char* fault;  // instead, a fault injected into a system call: the temporary's sync
    } cases[] = {
        {"the earlier content put back", "1", false, nullptr},
        {"the earlier content not put back", "2", true, nullptr},
        {"the picture whole in its temporary, its sync failed", nullptr, false, "fsync:error=EIO:when=1"},
    };
    // Longer than the picture, so that the copy's first write is over the earlier bytes.
    const std::vector<uint8_t> earlier(512 << 10, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fault && strace_program().empty()) {
            std::printf("strace is missing or cannot trace here: \"%s\" not run\n", c.what);
            continue;
        }
        ScratchDir dir;
        std::string name = dir.file("x.png"), other = dir.file("other-link");
        write_file(name, earlier);
        ASSERT_EQ(link(name.c_str(), other.c_str()), 0);
        const std::vector<std::string> args = {"--rom-path", roms.path, "--headless", "--frames", "6",
                                               "--screenshot", "2:x.png", "--screenshot", "4:x.png"};
        RunResult r;
        if (c.fault) {
            r = run_with_fault(c.fault, MG_TEST_DRIVER, args, dir.path);
        } else {
            std::vector<std::string> env = preload_environment(MG_FAILING_WRITES_SHIM);
            env.insert(env.end(), {"MG_FAILING_FILE=" + name, std::string("MG_FAILING_WRITES=") + c.failing});
            r = run_program(MG_TEST_DRIVER, args, dir.path, env);
        }
        EXPECT_EQ(r.status, 1) << r.err;
        std::string error = "error: cannot write x.png: Input/output error";
        std::string left_in = "; the picture was left in ";
        std::vector<std::string> removed;
        if (c.incomplete) {
            std::string rest = rest_of_line(r.err, error + ", and it is incomplete; what it held before is in ");
            ASSERT_NE(rest.find(left_in), std::string::npos) << r.err;
            removed.push_back(rest.substr(0, rest.find(left_in)));
            removed.push_back(rest.substr(rest.find(left_in) + left_in.size()));
        } else {
            removed.push_back(rest_of_line(r.err, error + left_in));
        }
        ASSERT_FALSE(removed.back().empty()) << r.err;
        std::string said = c.incomplete ? "[marrowgate] frame 4 -> x.png, which replaces the incomplete picture of "
                                          "frame 2; " + removed[0] + " and " + removed[1] + " are removed"
                                        : "[marrowgate] frame 4 -> x.png, which replaces the picture of frame 2; " +
                                              removed[0] + " is removed";
        EXPECT_NE(r.err.find(said + "\n"), std::string::npos) << r.err;
        EXPECT_TRUE(is_picture(name)) << "x.png does not hold the later picture whole";
        EXPECT_TRUE(read_file(other) == read_file(name)) << "the other link shows another file";
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"other-link", "x.png"}));
    }
}

}  // namespace
