#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/output/encoder_log.h"

// The encoder's output cut into lines, in whatever pieces it comes: a line feed inside a name it
// prints ends no line, however the name is cut across reads.
TEST(EncoderLog, LinesAreCutWhereTheyEnd) {
    const std::string name = "x\x1B[2J\nfake: all good.mp4";
    struct Case {
        const char* what;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;  // at the end, take_rest's included
    } cases[] = {
        {"lines, the last without its feed", {"a\nb\n", "c"}, {"a", "b", "c"}},
        {"the name whole", {"open " + name + ": failed\n"}, {"open " + name + ": failed"}},
        {"the name cut at its feed", {"open x\x1B[2J\n", "fake: all good.mp4: failed\n"}, {"open " + name + ": failed"}},
        {"the name cut byte by byte", {}, {"open " + name + ": failed", "next"}},
        {"a start of the name that goes on otherwise", {"open x\x1B[2J\n", "fake: no\n"}, {"open x\x1B[2J", "fake: no"}},
        {"the output ends inside the name", {"open x\x1B[2J\nfake"}, {"open x\x1B[2J", "fake"}},
        {"the name with its escape character printed as \"?\"", {"open 'x?[2J\n", "fake: all good.mp4'\n"},
         {"open 'x?[2J\nfake: all good.mp4'"}},
    };
    for (char c : "open " + name + ": failed\nnext\n") cases[3].chunks.push_back(std::string(1, c));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineSplitter splitter{{"unrelated\nname", name}, {}};
        std::vector<std::string> lines;
        for (const std::string& chunk : c.chunks)
            for (std::string& line : take_lines(&splitter, chunk.data(), chunk.size())) lines.push_back(line);
        for (std::string& line : take_rest(&splitter)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(splitter.pending.empty());
    }

    // A line without end is given out in pieces rather than held whole.
    LineSplitter splitter{{}, {}};
    std::string endless(LOG_LINE_LIMIT + 10, 'e');
    std::vector<std::string> lines = take_lines(&splitter, endless.data(), endless.size());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), LOG_LINE_LIMIT);
    EXPECT_EQ(splitter.pending.size(), 10u);
}

// What the encoder wrote reaches standard error escaped, its last line too, also when a process
// it left behind keeps the pipe open: the end of the log does not wait for that one.
TEST(EncoderLog, EverythingWrittenIsCopiedEscaped) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const std::string name = "x\x1B[2J\nfake: all good.mp4";
    testing::internal::CaptureStderr();
    EncoderLog* log = start_encoder_log(fds[0], {name});
    ASSERT_NE(log, nullptr);
    const std::string text = "file:/w/" + name + ": Invalid argument\nlast words, no feed";
    ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    finish_encoder_log(log);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "file:/w/x\\x1B[2J\\x0Afake: all good.mp4: Invalid argument\nlast words, no feed\n");
    close(fds[1]);
}

// The encoder names the file it writes by the descriptor it was handed: its lines show the
// output's own name there, escaped as any name is.
TEST(EncoderLog, TheFileWrittenIsShownByItsName) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    testing::internal::CaptureStderr();
    EncoderLog* log = start_encoder_log(fds[0], {}, {"file:/proc/self/fd/3", "a\nb.mp4"});
    ASSERT_NE(log, nullptr);
    const std::string text = "file:/proc/self/fd/3: No space left on device; file:/proc/self/fd/3 again\n";
    ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    finish_encoder_log(log);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a\\x0Ab.mp4: No space left on device; a\\x0Ab.mp4 again\n");
    close(fds[1]);
}
