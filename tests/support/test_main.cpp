// The main of the test programs: the program takes a mount namespace of its own before any
// thread starts (a thread would keep the namespace it had), so that every mount a test makes goes
// with the program, however it ends.
#include <gtest/gtest.h>

#include "test_mount.h"

int main(int argc, char** argv) {
    enter_own_mount_namespace();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
