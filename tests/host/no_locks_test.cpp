// Runs on a file system that keeps no locks (every lock call failing with ENOLCK, as on a network
// mount whose lock service is gone; tests/host/no_locks_shim.cpp stands for it): nothing holds a
// name against another run, and each output says so once; the outputs are written as anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

size_t count_of(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

TEST(NoLocks, EachOutputNotHeldIsNamedOnceAndWritten) {
    ScratchDir roms, out;
    ASSERT_TRUE(make_rom_set(roms.path));
    write_text(out.file("w.wav"), "an earlier file");
    write_text(out.file("m.txt"), "00A000\n");
    std::vector<std::string> env = preload_environment(MG_NO_LOCKS_SHIM);
    RunResult r = run_program(MG_TEST_DRIVER,
                              {"--rom-path", roms.path, "--headless", "--frames", "3", "--wav", "w.wav",
                               "--screenshot", "1:s.png", "--screenshot", "2:s.png", "--dump-misses", "m.txt"},
                              out.path, env);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"w.wav", "s.png", "m.txt"}) {
        std::string line = std::string("warning: ") + name +
                           " is not held against other runs: its file system keeps no locks\n";
        EXPECT_EQ(count_of(r.err, line), 1u) << r.err;
    }
    // The list is merged all the same, without the turns that runs merging it take elsewhere.
    EXPECT_EQ(count_of(r.err, "warning: m.txt is merged without taking turns with other runs: its file system "
                              "keeps no locks\n"),
              1u)
        << r.err;
    EXPECT_EQ(count_of(r.err, "warning:"), 4u) << r.err;
    EXPECT_NE(r.err.find("m.txt now lists 1\n"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(out.file("m.txt")), std::vector<uint8_t>({'0', '0', 'A', '0', '0', '0', '\n'}));
    std::vector<uint8_t> wav = read_file(out.file("w.wav"));
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav_data_length(wav), long(wav.size()) - 44);
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(decode_png(read_file(out.file("s.png")), &width, &height, &pixels));
    EXPECT_EQ(names_in(out.path), (std::vector<std::string>{"m.txt", "s.png", "w.wav"}));
}

}  // namespace
