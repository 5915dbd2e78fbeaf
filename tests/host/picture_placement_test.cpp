// Where a screenshot goes when its last step fails or is cut short: something that is no file
// moved onto its name during the run leaves the picture whole beside the name, named in the line;
// a picture copied over an earlier file in place is whole beside it until the copy is, so that a
// run killed at any call leaves the earlier picture or the new one whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/output/leftovers.h"
#include "host/output/whole_file.h"
#include "test_support.h"
#include "virtual_display.h"

namespace {

bool is_picture(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    return decode_png(read_file(path), &w, &h, &pixels) && w == 320 && h == 224;
}

// What follows `prefix` up to the end of its line in text; empty where prefix is not there.
std::string rest_of_line(const std::string& text, const std::string& prefix) {
    size_t at = text.find(prefix);
    if (at == std::string::npos) return {};
    at += prefix.size();
    return text.substr(at, text.find('\n', at) - at);
}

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
    std::string path_entry =
        stub_encoder(tools, "while [ ! -e \"$GATE\" ]; do sleep 0.02; done\ncat > \"$out\"");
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
    for (const Case& c : cases) {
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
}

// The result of a write of a picture in a child traced call by call.
struct Traced {
    int calls = 0;        // system calls the child began
    bool killed = false;  // killed at the start of call kill_at (else it ran to its end)
    int status = -1;      // the child's exit status where it ran to its end
};

// Forks a child that writes data as the file at path (write_whole_file, the picture's placement)
// under ptrace, and kills it with SIGKILL as it enters its system call number kill_at (counted
// from 1 after the child's start; 0: never), so that every call before that one is done and none
// after it.
Traced write_killed_at(const std::string& path, const std::vector<uint8_t>& data, int kill_at) {
    Traced traced;
    pid_t pid = fork();
    if (pid < 0) return traced;
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        std::string left_in, why;
        _exit(write_whole_file(path.c_str(), data.data(), data.size(), &left_in, &why) == 0 ? 0 : 1);
    }
    int status;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return traced;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    bool in_call = false;
    int signal_to_pass = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(long(signal_to_pass))) != 0) break;
        signal_to_pass = 0;
        if (waitpid(pid, &status, 0) != pid) break;
        if (WIFEXITED(status)) {
            traced.status = WEXITSTATUS(status);
            return traced;
        }
        if (WIFSIGNALED(status)) return traced;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal_to_pass = WSTOPSIG(status);
            continue;
        }
        in_call = !in_call;
        if (!in_call) continue;
        if (++traced.calls == kill_at) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            traced.killed = true;
            return traced;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return traced;
}

// A picture copied over an earlier one that has another hard link (which a rename would not
// replace whole), the writer killed at each of its system calls in turn, for an earlier file
// shorter and longer than the picture: after every kill the file holds the earlier picture or the
// new one whole, and where it holds neither the new one is whole in a temporary beside it, which
// the next run's leftovers name. Run to its end, the new picture is in the file at both links and
// nothing is left beside it.
TEST(PicturePlacement, AKillAtAnyCallOfTheCopyInPlaceLeavesAWholePicture) {
    std::vector<uint8_t> picture(150000);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(i * 7 + i / 251);
    for (size_t earlier_size : {size_t(1000), size_t(400000)}) {
        SCOPED_TRACE("an earlier file of " + std::to_string(earlier_size) + " bytes");
        const std::vector<uint8_t> earlier(earlier_size, 'o');
        ScratchDir dir;
        std::string name = dir.file("t.png");
        auto set_up = [&] {
            for (const std::string& left : names_in(dir.path)) std::remove(dir.file(left).c_str());
            write_file(name, earlier);
            return link(name.c_str(), dir.file("t-link").c_str()) == 0;
        };
        ASSERT_TRUE(set_up());
        Traced whole = write_killed_at(name, picture, 0);
        ASSERT_FALSE(whole.killed);
        ASSERT_EQ(whole.status, 0);
        ASSERT_GT(whole.calls, 3) << "the child was not traced";
        EXPECT_TRUE(read_file(name) == picture);
        EXPECT_TRUE(read_file(dir.file("t-link")) == picture) << "the other link shows the earlier file";
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"t-link", "t.png"}));
        // The number of calls varies a little from one child to the next (its heap is the test's
        // at the fork): each call is killed in turn until a child runs to its end.
        int kills_leaving_a_temporary = 0;
        for (int kill_at = 1;; ++kill_at) {
            SCOPED_TRACE("killed at call " + std::to_string(kill_at));
            ASSERT_LT(kill_at, whole.calls * 2) << "the child never ran to its end";
            ASSERT_TRUE(set_up());
            Traced killed = write_killed_at(name, picture, kill_at);
            if (!killed.killed) {
                EXPECT_EQ(killed.status, 0);
                EXPECT_TRUE(read_file(name) == picture);
                break;
            }
            std::vector<uint8_t> at_name = read_file(name);
            EXPECT_TRUE(read_file(dir.file("t-link")) == at_name) << "the file was replaced, not written in place";
            std::vector<std::string> left = leftovers_beside(name, "png");
            bool whole_beside = false;
            for (const std::string& part : left) whole_beside = whole_beside || read_file(part) == picture;
            if (at_name != earlier && at_name != picture) {
                EXPECT_TRUE(whole_beside) << "neither picture is whole in the folder";
            }
            // Every other file beside the name is a leftover that the next run names.
            EXPECT_EQ(names_in(dir.path).size(), 2 + left.size());
            kills_leaving_a_temporary += whole_beside;
        }
        EXPECT_GT(kills_leaving_a_temporary, 0);
    }
}

}  // namespace
