// Runs under a low limit on open files (ulimit -n): each output the run holds keeps a descriptor
// open for the whole run, so 30 screenshots take 30 of 40. The soft limit is raised to the hard
// one; where the hard limit is that low, the line that ends the run says what took them.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The test driver under `ulimit <limits>`, with `shots` screenshots of frame 0 (s00.png ...).
RunResult run_with_limit(const std::string& limits, int shots, const ScratchDir& roms, const ScratchDir& out) {
    std::vector<std::string> args{"-c", "ulimit " + limits + " && exec \"$0\" \"$@\"", MG_TEST_DRIVER,
                                  "--rom-path", roms.path, "--headless", "--frames", "1"};
    for (int i = 0; i < shots; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "0:s%02d.png", i);
        args.push_back("--screenshot");
        args.push_back(name);
    }
    return run_program("/bin/sh", args, out.path);
}

TEST(DescriptorLimit, HeldOutputsAreNamedWhenTheyTakeTheDescriptors) {
    ScratchDir roms;
    ASSERT_TRUE(make_rom_set(roms.path));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max >= 100) {
        // Soft 40, hard higher: raised, the run has room for its outputs and its ROM files.
        ScratchDir out;
        RunResult r = run_with_limit("-S -n 40", 30, roms, out);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(names_in(out.path).size(), 30u);
    }
    {
        // Hard 40: the ROM set's files find too few left, and the line says the holds took them.
        ScratchDir out;
        RunResult r = run_with_limit("-n 40", 30, roms, out);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.ends_with("error: the ROM set was not loaded: too many open files (this process may "
                                    "have 40 open at once, ulimit -n, and the output files this run holds "
                                    "keep 30 of them open; the set's files are opened together)\n"))
            << r.err;
        EXPECT_EQ(names_in(out.path), std::vector<std::string>{});
    }
    {
        // Hard 40 and 64 screenshots: an output's own check runs out, and says so the same way.
        ScratchDir out;
        RunResult r = run_with_limit("-n 40", 64, roms, out);
        EXPECT_EQ(r.status, 1);
        // One line; which screenshot and how many holds depend on the descriptors the run began with.
        const std::string reason = ".png: too many open files (this process may have 40 open at once, ulimit -n, and the output files this run holds keep ";
        size_t numbers = r.err.find(reason);
        EXPECT_TRUE(r.err.starts_with("error: cannot write s") && numbers != std::string::npos &&
                    r.err.ends_with(" of them open)\n") &&
                    r.err.find('\n') == r.err.size() - 1)
            << r.err;
        EXPECT_EQ(names_in(out.path), std::vector<std::string>{});
    }
}

}  // namespace
