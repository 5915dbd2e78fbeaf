#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/output/table.h"
#include "host/output/target.h"
#include "test_support.h"

namespace {

// Runs check(path) in a child that cannot write past permissions: root would make new files in
// any folder, so there the child takes the unprivileged user's identity first. True when the
// check passed.
bool passes_without_privileges(int (*check)(const char*), const std::string& path) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(check(path.c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
    EXPECT_NE(WEXITSTATUS(status), 2) << "the child could not give up root";
    return WEXITSTATUS(status) == 0;
}

// The checks the output table gives a screenshot's and the recording's target.
int screenshot_target_check(const char* path) {
    return check_target(find_output_kind("--screenshot")->check, path);
}
int recording_target_check(const char* path) {
    return check_target(find_output_kind("--record")->check, path);
}
int wav_target_check(const char* path) { return check_target(find_output_kind("--wav")->check, path); }

}  // namespace

// A screenshot, the WAV file and the recording are written beside their file and renamed into
// place, or, where the folder takes no new names, into the file itself: a file that can be
// written passes there as their target too, and a new name in such a folder does not. Each check
// leaves nothing of its own behind.
TEST(OutputTarget, AFolderThatTakesNoNewFilesTakesAWritableFileInPlace) {
    ScratchDir dir;
    chmod(dir.path.c_str(), 0755);
    std::string locked = dir.file("locked");
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    std::string shot = locked + "/shot.png";
    write_text(shot, "an earlier picture");
    chmod(shot.c_str(), 0666);
    chmod(locked.c_str(), 0555);
    for (int (*check)(const char*) : {screenshot_target_check, recording_target_check, wav_target_check}) {
        EXPECT_TRUE(passes_without_privileges(check, shot));
        EXPECT_FALSE(passes_without_privileges(check, locked + "/new.png"));
    }
    EXPECT_EQ(names_in(locked), std::vector<std::string>{"shot.png"});

    // Where the folder takes new files, an earlier file and a new name pass.
    std::string open_folder = dir.file("open");
    ASSERT_EQ(mkdir(open_folder.c_str(), 0777), 0);
    chmod(open_folder.c_str(), 0777);
    std::string earlier = open_folder + "/shot.png";
    write_text(earlier, "an earlier picture");
    chmod(earlier.c_str(), 0666);
    EXPECT_TRUE(passes_without_privileges(check_renamed_target, earlier));
    EXPECT_TRUE(passes_without_privileges(check_renamed_target, open_folder + "/new.png"));
    EXPECT_EQ(names_in(open_folder), std::vector<std::string>{"shot.png"});
}

// /dev/stdout and /proc/self/fd/N are links whose text, for a pipe or a socket, is no path
// ("pipe:[1234]"): what they stand for is named, not a link to nothing. An open file that was
// removed has no name to write to.
TEST(OutputTarget, LinksOfProcNameWhatTheyStandFor) {
    ScratchDir dir;
    int pipe_ends[2], sockets[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    std::string removed_file = dir.file("removed");
    write_text(removed_file, "");
    int removed = open(removed_file.c_str(), O_RDONLY);
    ASSERT_GE(removed, 0);
    ASSERT_EQ(unlink(removed_file.c_str()), 0);
    ASSERT_EQ(symlink(dir.file("absent").c_str(), dir.file("dangling").c_str()), 0);
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {"/proc/self/fd/" + std::to_string(pipe_ends[1]), "it is a pipe"},
        {"/proc/self/fd/" + std::to_string(sockets[0]), "it is a socket"},
        {"/proc/self/fd/" + std::to_string(removed), "it is a symbolic link to a file that does not exist"},
        {dir.file("dangling"), "it is a symbolic link to a file that does not exist"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int result = check_output_name(c.path.c_str());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, -1) << c.path;
        EXPECT_EQ(said, "error: cannot write " + c.path + ": " + c.reason + "\n");
    }
    for (int fd : {pipe_ends[0], pipe_ends[1], sockets[0], sockets[1], removed}) close(fd);
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"dangling"});
}
