// The encoder gets its frames, its standard error, the file it writes and /dev/null as its
// standard output, and no other descriptor of the run's: not the run's standard output (which may
// be a file of the user's), nor one the run was started with.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

extern char** environ;

namespace {

// Writes into $FDS each descriptor it has, one line a descriptor: "N WHERE", as readlink shows
// /proc/PID/fd/N. It lists them from a shell of its own, which reads no script, run where the
// encoder is: it has what the encoder has. The descriptor the listing itself opens is gone by the
// time it is looked at, and so left out.
const char* LISTING_ENCODER =
    "sh -c 'list=; for fd in /proc/$$/fd/*; do [ -L \"$fd\" ] && list=\"$list${fd##*/} $(readlink \"$fd\")\n\"; done; "
    "printf %s \"$list\" > \"$FDS\"'\n"
    "cat > \"$out\"";

// The driver, its standard output into stdout_path and with extra open on extra_path as
// descriptor 7, which it is started with and not told of (no close-on-exec). The process id.
pid_t start_with_descriptors(const std::vector<std::string>& args, const std::vector<std::string>& env,
                             const std::string& cwd, const std::string& stdout_path, const std::string& extra_path,
                             const std::string& err_path) {
    std::vector<std::string> words{MG_TEST_DRIVER};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_words(env);
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("PATH=", 0) != 0) env_words.push_back(*e);
    std::vector<char*> envp;
    for (std::string& w : env_words) envp.push_back(w.data());
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int in = open("/dev/null", O_RDONLY);
        int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int extra = open(extra_path.c_str(), O_RDWR | O_CREAT, 0644);
        if (in < 0 || out < 0 || err < 0 || extra < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            dup2(extra, 7) < 0 || chdir(cwd.c_str()) != 0)
            _exit(126);
        for (int fd : {in, out, err, extra})
            if (fd > 7) close(fd);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// The lines of the listing, by descriptor.
std::map<int, std::string> descriptors_listed(const std::string& text) {
    std::map<int, std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        size_t space = line.find(' ');
        if (space != std::string::npos) found[std::stoi(line.substr(0, space))] = line.substr(space + 1);
        start = end + 1;
    }
    return found;
}

}  // namespace

TEST(EncoderDescriptors, OnlyItsOwn) {
    ScratchDir roms, out, elsewhere;
    ASSERT_TRUE(make_rom_set(roms.path));
    std::string listing = elsewhere.file("fds"), err = elsewhere.file("err");
    std::string path_entry = stub_encoder(roms, LISTING_ENCODER);
    pid_t pid = start_with_descriptors({"--rom-path", roms.path, "--headless", "--frames", "3", "--record", "x.mp4"},
                                       {path_entry, "FDS=" + listing}, out.path, elsewhere.file("so.txt"),
                                       elsewhere.file("extra"), err);
    ASSERT_GT(pid, 0);
    RunResult run = wait_program(pid, err, 60000);
    EXPECT_EQ(run.status, 0) << run.err;
    std::map<int, std::string> fds = descriptors_listed(text_of(listing));
    std::string folder = std::filesystem::canonical(out.path).string();
    EXPECT_EQ(fds.size(), 4u) << text_of(listing);
    EXPECT_EQ(fds[0].rfind("pipe:", 0), 0u) << "its frames: " << fds[0];
    EXPECT_EQ(fds[1], "/dev/null");
    EXPECT_EQ(fds[2].rfind("pipe:", 0), 0u) << "its standard error, which the run copies: " << fds[2];
    EXPECT_EQ(fds[3], folder + "/.x.part" + std::to_string(pid) + "-0.mp4");
    EXPECT_EQ(text_of(elsewhere.file("so.txt")), "");
    EXPECT_EQ(file_size(out.file("x.mp4")), 3L * 320 * 224 * 4);
}
