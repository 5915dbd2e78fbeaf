#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "host/output/png.h"
#include "host/output/wav.h"
#include "test_support.h"

TEST(Png, FrameBufferRoundTrip) {
    ScratchDir dir;
    std::vector<uint32_t> frame(320 * 224);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint32_t(i * 2654435761u) | 0x7F000000;
    std::string a = dir.file("a.png"), b = dir.file("b.png");
    ASSERT_EQ(png_write(a.c_str(), frame.data(), 320, 224), 0);
    ASSERT_EQ(png_write(b.c_str(), frame.data(), 320, 224), 0);
    EXPECT_EQ(file_size(a), 215347);
    EXPECT_EQ(png_file_size(320, 224), 215347u);
    std::vector<uint8_t> bytes = read_file(a);
    EXPECT_EQ(bytes, read_file(b));
    int w, h;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(decode_png(bytes, &w, &h, &pixels));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 224);
    for (size_t i = 0; i < frame.size(); ++i)
        ASSERT_EQ(pixels[i], frame[i] | 0xFF000000) << i;
}

TEST(Png, StoredBlockBoundaries) {
    ScratchDir dir;
    struct Case {
        int width, height;
        int blocks;
    } cases[] = {{28, 771, 1}, {1, 16384, 2}, {1, 1, 1}};  // raw 65,535; 65,536; 4 bytes
    for (const Case& c : cases) {
        std::vector<uint32_t> picture(size_t(c.width) * c.height, 0xFF102030);
        std::string path = dir.file("p.png");
        ASSERT_EQ(png_write(path.c_str(), picture.data(), c.width, c.height), 0);
        std::vector<uint8_t> bytes = read_file(path);
        uint64_t raw = (3ull * c.width + 1) * c.height;
        EXPECT_EQ(bytes.size(), 8 + 25 + 12 + 2 + raw + 5ull * c.blocks + 4 + 12) << c.height;
        int w, h;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(decode_png(bytes, &w, &h, &pixels)) << c.height;
        EXPECT_EQ(pixels.back(), 0xFF102030u);
        // The first block's header byte: the final bit only when it is the only block.
        const size_t first_block = 8 + 25 + 8 + 2;
        EXPECT_EQ(bytes[first_block], c.blocks == 1 ? 1 : 0);
        if (c.blocks == 2) {
            const size_t second = first_block + 5 + 65535;
            EXPECT_EQ(bytes[second], 1);
            EXPECT_EQ(bytes[second + 1] | bytes[second + 2] << 8, 1);
        }
    }
}

TEST(Png, ChecksumsMatchKnownValues) {
    const uint8_t text[] = "123456789";
    EXPECT_EQ(png_crc32(0, text, 9), 0xCBF43926u);
    EXPECT_EQ(adler32_update(1, text, 9), 0x091E01DEu);
    std::vector<uint8_t> big(100000, 0xFF);
    uint32_t a = 1;
    for (uint8_t v : big) a = adler32_update(a, &v, 1);
    EXPECT_EQ(adler32_update(1, big.data(), big.size()), a);
}

TEST(Png, FailuresAreReported) {
    std::vector<uint32_t> frame(320 * 224);
    EXPECT_EQ(png_write("/nonexistent-dir/x.png", frame.data(), 320, 224), -1);
    EXPECT_EQ(errno, ENOENT);
    // Never renamed over a device or a folder.
    EXPECT_EQ(png_write("/dev/full", frame.data(), 320, 224), -1);
    ScratchDir dir;
    EXPECT_EQ(png_write(dir.path.c_str(), frame.data(), 320, 224), -1);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// The picture takes the name only when whole: a symlink stays and leads to the new picture,
// an earlier file's mode is kept, and nothing else is left in the folder.
TEST(Png, ReplacesAnEarlierFileWhole) {
    ScratchDir dir;
    std::vector<uint32_t> frame(320 * 224, 0xFF336699);
    std::string shot = dir.file("shot.png"), link = dir.file("link.png");
    write_text(shot, "an earlier picture");
    chmod(shot.c_str(), 0640);
    ASSERT_EQ(symlink("shot.png", link.c_str()), 0);
    ASSERT_EQ(png_write(link.c_str(), frame.data(), 320, 224), 0);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(shot.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(file_size(shot), 215347);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.png", "shot.png"}));
    // The longest name a folder takes.
    std::string longest = dir.file(std::string(251, 'n') + ".png");
    EXPECT_EQ(png_write(longest.c_str(), frame.data(), 320, 224), 0);
    EXPECT_EQ(file_size(longest), 215347);
}

TEST(Wav, HeaderAndSamples) {
    ScratchDir dir;
    std::string path = dir.file("out.wav");
    WavWriter wav;
    ASSERT_EQ(wav_open(&wav, path.c_str()), 0);
    const int16_t frames[] = {1, -1, 0x1234, -32768};
    wav_append(&wav, frames, 2);
    wav_append(&wav, frames, 1);
    ASSERT_EQ(wav_close(&wav), 0);
    std::vector<uint8_t> bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    uint8_t header[44];
    wav_header(header, 12);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 44), std::vector<uint8_t>(header, header + 44));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(bytes[4], 48);
    EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 55555);
    EXPECT_EQ(bytes[28] | bytes[29] << 8 | bytes[30] << 16, 222220);
    const uint8_t samples[] = {1, 0, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x80, 1, 0, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 44, bytes.end()), std::vector<uint8_t>(samples, samples + 12));
}

// While the run goes on, the header counts what is on disk at least once a second, so that a
// killed run leaves a file that plays up to its last second.
TEST(Wav, HeaderIsBroughtUpToDateWhileWriting) {
    ScratchDir dir;
    std::string path = dir.file("live.wav");
    WavWriter wav;
    ASSERT_EQ(wav_open(&wav, path.c_str()), 0);
    std::vector<int16_t> block(2 * 100, 3);
    wav_append(&wav, block.data(), 100);
    wav.header_due_ms = 0;  // a second has gone by
    wav_append(&wav, block.data(), 100);
    // With no earlier file, the sound goes to the name itself.
    std::vector<uint8_t> bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 44u + 800u);
    uint8_t header[44];
    wav_header(header, 800);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 44), std::vector<uint8_t>(header, header + 44));
    EXPECT_GT(wav.header_due_ms, 0);  // and the next one a second later

    // A second of sound written brings it up to date too, however fast it came.
    std::vector<int16_t> second(2 * AUDIO_FRAMES_PER_SECOND, 5);
    wav_append(&wav, second.data(), AUDIO_FRAMES_PER_SECOND);
    bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 44u + 800u + 4u * AUDIO_FRAMES_PER_SECOND);
    wav_header(header, 800 + 4 * AUDIO_FRAMES_PER_SECOND);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 44), std::vector<uint8_t>(header, header + 44));
    EXPECT_EQ(wav_close(&wav), 0);
    EXPECT_EQ(read_file(path), bytes);
}

TEST(Wav, WriteFailureAndSizeLimit) {
    WavWriter wav;
    testing::internal::CaptureStderr();
    EXPECT_EQ(wav_open(&wav, "/nonexistent-dir/x.wav"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot write /nonexistent-dir/x.wav\n");

    // A device is never renamed over (and stays).
    testing::internal::CaptureStderr();
    EXPECT_EQ(wav_open(&wav, "/dev/full"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot write /dev/full: it is not a regular file\n");
    EXPECT_EQ(access("/dev/full", F_OK), 0);

    // The limit of the header's size fields: one error line when it is reached, the file
    // completed up to it, and the run told that the file is incomplete.
    std::vector<int16_t> block(2 * 4096, 7);
    ScratchDir dir;
    std::string path = dir.file("limit.wav");
    ASSERT_EQ(wav_open(&wav, path.c_str()), 0);
    wav.limit = 40;  // ten frames
    testing::internal::CaptureStderr();
    wav_append(&wav, block.data(), 8);
    wav_append(&wav, block.data(), 8);
    wav_append(&wav, block.data(), 8);
    EXPECT_EQ(wav_close(&wav), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "error: " + path +
                       " has reached the WAV size limit of 4 GiB (5 hours 22 minutes of sound); "
                       "the rest of the sound is not written\n");
    std::vector<uint8_t> bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 44u + 40u);
    uint8_t header[44];
    wav_header(header, 40);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 44), std::vector<uint8_t>(header, header + 44));
}
