/*
 * Mounts go through one gate: the first call that needs the namespace tries to enter it, and its
 * result, success or reason for refusal, holds for the rest of the run. TestMounts passes that
 * gate too and lists its successful mounts in order, which its unmounting relies on.
 */
#include "test_mount.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

int threads_of_this_process() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    // Without a readable count the 0 fails the caller's test for exactly 1, so the namespace is
    // refused.
    return 0;
}

std::string enter() {
    if (geteuid() != 0) return "mounts take root";
    // A thread of its own would stay in the namespace the program had.
    if (threads_of_this_process() != 1)
        return "the program had started a thread before it took a mount namespace of its own";
    if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace of its own: ") + std::strerror(errno);
    // Else a mount could still reach the namespace the program came from, through shared propagation.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the program's mount namespace cannot be made private: ") + std::strerror(errno);
    return {};
}

}  // namespace

const std::string& enter_own_mount_namespace() {
    // The static runs enter() once; a later call, even with threads running by then, gets the
    // first answer.
    static const std::string why = enter();
    return why;
}

bool mount_in_own_namespace(const std::string& source, const std::string& point, const char* type, unsigned long flags,
                            const std::string& options) {
    if (!enter_own_mount_namespace().empty()) {
        errno = EPERM;
        return false;
    }
    return mount(source.c_str(), point.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) == 0;
}

void stop_if_told_when_mounted() {
    if (std::getenv("MG_TEST_STOP_WHEN_MOUNTED")) raise(SIGSTOP);
}

bool TestMounts::mount(const std::string& source, const std::string& point, const char* type, unsigned long flags,
                       const std::string& options) {
    if (!mount_in_own_namespace(source, point, type, flags, options)) return false;
    points.push_back(point);
    stop_if_told_when_mounted();
    return true;
}

bool TestMounts::unmount(const std::string& point) {
    // Searched from the back, since with two mounts on one point the unmount takes the upper,
    // later one.
    auto at = std::find(points.rbegin(), points.rend(), point);
    if (at == points.rend()) {
        errno = EINVAL;
        return false;
    }
    if (umount2(point.c_str(), MNT_DETACH) != 0) return false;
    // Turns the reverse iterator into a forward one to the same element: in {a, b, a} a match at
    // index 2 has base() 3, and next(at).base() 2.
    points.erase(std::next(at).base());
    return true;
}

void TestMounts::unmount_all() {
    for (auto at = points.rbegin(); at != points.rend(); ++at) umount2(at->c_str(), MNT_DETACH);
    points.clear();
}
