// Mounts made by tests, only ever in a mount namespace of the test program's own (private
// propagation): a test, however it is killed, takes its mounts with it when its namespace goes,
// instead of leaving them on the system. The test programs' main enters that namespace before any
// thread starts; the programs it runs inherit it.
#pragma once

#include <sys/mount.h>

#include <string>
#include <vector>

// Enters the program's own mount namespace once (where it is root and single-threaded). Why it
// has none; empty where it has.
const std::string& enter_own_mount_namespace();

// mount(2) in the program's own mount namespace. False with errno set where it fails, or where the
// program has none (EPERM).
bool mount_in_own_namespace(const std::string& source, const std::string& point, const char* type,
                            unsigned long flags = 0, const std::string& options = "");

// Where MG_TEST_STOP_WHEN_MOUNTED is set, stops the program (SIGSTOP) once a mount is up, for the
// test that kills a test there.
void stop_if_told_when_mounted();

// The mounts of a test, unmounted (the last made first) when the record goes, also when a check
// fails.
struct TestMounts {
    std::vector<std::string> points;

    TestMounts() = default;
    ~TestMounts() { unmount_all(); }
    TestMounts(const TestMounts&) = delete;
    TestMounts& operator=(const TestMounts&) = delete;

    // A mount at point; false with errno set.
    bool mount(const std::string& source, const std::string& point, const char* type, unsigned long flags = 0,
               const std::string& options = "");
    // The file or folder from bound onto point; false with errno set.
    bool bind(const std::string& from, const std::string& point) { return mount(from, point, nullptr, MS_BIND); }
    // Unmounts (lazily: a run may still hold files there) the mount at point made here; false
    // with errno set.
    bool unmount(const std::string& point);
    void unmount_all();
};
