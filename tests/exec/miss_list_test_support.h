// Helpers of the miss list tests: child processes that run a step of a test, and lists as the
// program writes them.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What a child process that ran a step of a test left: its wait status (-1 when it could not be
// started) and what it wrote to standard error.
struct ChildRun {
    int status;
    std::string err;
};

// Runs body (returning the child's exit status) in a child process whose standard error goes to
// err_path, which is read and removed once the child has ended.
template <typename Body>
ChildRun run_in_child(const std::string& err_path, Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDERR_FILENO);
        std::_Exit(body());
    }
    ChildRun run{-1, ""};
    if (pid < 0) return run;
    while (waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream in(err_path);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    std::filesystem::remove(err_path);
    return run;
}

// The list as the program writes it: the addresses sorted, six digits a line.
inline std::string list_of(std::vector<uint32_t> addresses) {
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    std::string text;
    char line[16];
    for (uint32_t a : addresses) {
        std::snprintf(line, sizeof line, "%06X\n", a);
        text += line;
    }
    return text;
}

// The names in dir that begin with '.', sorted.
inline std::vector<std::string> hidden_files(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The whole text of the file at path; empty where it cannot be read.
inline std::string text_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A new, empty folder of the running test in the temporary folder, named by prefix, the process
// and the test (the caller removes it).
inline std::filesystem::path fresh_test_folder(const std::string& prefix) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                (prefix + std::to_string(getpid()) + "_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
