/*
 * Starts a program with this process's environment, blocks until it ends, and turns a failure to
 * start, to wait or to exit normally into -1.
 */
#include "run_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace tools {

int run_process(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null; the other pointers borrow argv's
    // strings.
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        std::fprintf(stderr, "error: cannot start %s: %s\n", args[0], std::strerror(rc));
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "error: waiting for %s: %s\n", args[0], std::strerror(errno));
            return -1;
        }
    }
    if (!WIFEXITED(status)) {
        std::fprintf(stderr, "error: %s did not exit normally\n", args[0]);
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace tools
