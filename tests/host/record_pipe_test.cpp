#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/output/name.h"
#include "host/output/recording.h"
#include "test_support.h"

TEST(RecordPipe, CommandLineAndOutputPath) {
    std::vector<std::string> words = record_command("mp4");
    // The machine's frame rate to six places (its 12 MHz clock over the 202752 cycles of a frame); no
    // name of the user's on it: the encoder writes the file it is handed.
    const std::vector<std::string> expect = {
        "ffmpeg", "-loglevel", "error", "-xerror", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", "320x224",
        "-r", "59.185606", "-i", "-", "-vf", "scale=640:448:flags=neighbor", "-c:v", "libx264",
        "-pix_fmt", "yuv420p", "-crf", "18", "-f", "mp4", "file:/proc/self/fd/3"};
    EXPECT_EQ(words, expect);
}

// The container the encoder would pick from the name's extension, named on its command line.
TEST(RecordPipe, MuxerFollowsTheExtension) {
    struct Case {
        const char* extension;
        const char* muxer;
    } cases[] = {
        {"mp4", "mp4"},   {"MKV", "matroska"}, {"m4v", "ipod"},     {"mpg", "mpeg"},   {"ts", "mpegts"},
        {"wmv", "asf"},   {"vob", "svcd"},     {"y4m", "yuv4mpegpipe"}, {"webm", "webm"},
        {"mka", "matroska"}, {"aac", "adts"}, {"nosuch", "nosuch"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(encoder_muxer(c.extension), c.muxer) << c.extension;
}

// The temporary file the run makes keeps the extension of the name given.
TEST(RecordPipe, TemporaryNameKeepsTheExtension) {
    ScratchDir dir;
    struct Case {
        std::string path;
        std::string part_start, part_end;
    } cases[] = {
        {dir.file("x.webm"), dir.file(".x.part"), ".webm"},
        {dir.file("clip.MKV"), dir.file(".clip.part"), ".MKV"},
        {dir.file("a.b.mov"), dir.file(".a.b.part"), ".mov"},
        {dir.file("plain"), dir.file(".plain.part"), "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RecordPipe pipe;
        ASSERT_EQ(record_open(&pipe, c.path.c_str(), "true"), 0);
        EXPECT_EQ(pipe.part.rfind(c.part_start, 0), 0u) << pipe.part;
        EXPECT_TRUE(pipe.part.ends_with(c.part_end)) << pipe.part;
        record_discard(&pipe);
        EXPECT_EQ(file_size(pipe.part), -1);
    }
}

TEST(RecordPipe, EncoderFailuresAreReported) {
    std::vector<uint32_t> frame(320 * 224, 0xFF000000);
    RecordPipe pipe;

    testing::internal::CaptureStderr();
    EXPECT_EQ(record_open(&pipe, "x.mp4", "/nonexistent-dir/encoder"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot start ffmpeg for --record\n");

    // An encoder that goes away at once: the writes fail without ending the process.
    ASSERT_EQ(record_open(&pipe, "x.mp4", "true"), 0);
    for (int i = 0; i < 8; ++i) record_frame(&pipe, frame.data(), frame.size());
    EXPECT_TRUE(pipe.encoder.write_failed);
    testing::internal::CaptureStderr();
    EXPECT_EQ(record_close(&pipe), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("error: ", 0), 0u);

    // An encoder that ends with a failure status, having taken no frame and written nothing:
    // nothing was written, rather than something incomplete.
    std::remove("x.mp4");
    ASSERT_EQ(record_open(&pipe, "x.mp4", "false"), 0);
    for (int i = 0; i < 8; ++i) record_frame(&pipe, frame.data(), frame.size());
    testing::internal::CaptureStderr();
    EXPECT_EQ(record_close(&pipe), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: the video encoder failed; x.mp4 was not written\n");

    // A file the encoder could not make is refused before it starts, and nothing is left behind.
    ScratchDir dir;
    for (std::string path : {std::string("/nonexistent-dir/x.mp4"), std::string("/proc/x.mp4"),
                             dir.path}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(record_open(&pipe, path.c_str(), "true"), -1);
        std::string why = path == dir.path         ? ": it is not a regular file"
                          : path == "/proc/x.mp4" ? ": its folder takes no new files"
                                                   : ": no such folder";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot write " + path + why + "\n");
    }
    std::string fresh = dir.file("fresh.mp4");
    ASSERT_EQ(record_open(&pipe, fresh.c_str(), "true"), 0);
    EXPECT_EQ(file_size(fresh), -1);
    record_close(&pipe);
}

// Names for which the encoder writes anything but the one file it is given, and names alike that
// it writes as one file.
TEST(RecordPipe, NamesThatWriteOtherFiles) {
    const std::string images = "the encoder would write an image file for each frame, numbered at the %d in its path";
    auto rtp = [](const std::string& extension) {
        return "the encoder would write the ." + extension +
               " stream's session description apart from the file, which no player reads without it";
    };
    struct Case {
        const char* written;
        std::string why;
    } cases[] = {
        {"/w/shot%02d.png", images},
        {"/w/.shot%d.part7-0.PNG", images},
        {"/w/f%5d.jpg", images},
        {"/w/100%done/x.webp", images},  // a frame number in a folder's name is expanded too
        {"/w/a%%d.png", ""},             // "%%" is a "%" of the name
        {"/w/clip%02d.mp4", ""},         // a video container takes the name as it is
        {"/w/x.png", ""},
        {"/w/a.mpd", "the encoder would write the .mpd playlist's segments as other files beside it"},
        {"/w/A.M3U8", "the encoder would write the .M3U8 playlist's segments as other files beside it"},
        {"/w/a.mpd.mp4", ""},
        {"/w/list.m3u8/x.mkv", ""},
        {"/w/a.hls", "the encoder would write the .hls playlist's segments as other files beside it"},  // by its muxer's name
        {"/w/a.smoothstreaming", "the encoder would write the .smoothstreaming playlist's segments as other files beside it"},
        {"/w/l.rtp", rtp("rtp")},
        {"/w/L.Rtp", rtp("Rtp")},
        {"/w/a.sap", "the encoder would send the .sap stream over the network, not into the file"},
        {"/w/a.rtsp", "the encoder would send the .rtsp stream over the network, not into the file"},
        {"/w/a.rtp_mpegts", "the encoder would write the .rtp_mpegts stream as RTP packets, which no player reads from a file"},
        {"/w/A.RTP_MPEGTS", "the encoder would write the .RTP_MPEGTS stream as RTP packets, which no player reads from a file"},
        {"/w/rtp", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(other_files_written(c.written, name_extension(c.written)), c.why) << c.written;
}

// The container named on the encoder's command line comes from the extension of the name given,
// never from the tail of the temporary file's name it writes: a name without one (a plain name,
// "-", "pipe:1", one that ends in a dot) names the empty container, which the encoder refuses as
// it refuses an extension it does not know.
TEST(RecordPipe, TheContainerComesFromTheNamesOwnExtension) {
    ScratchDir dir, tools;
    std::string args = tools.file("args.txt"), encoder = tools.file("encoder");
    // Its words, written whole before the file takes its name.
    write_text(encoder, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args + ".new' && mv '" + args + ".new' '" + args +
                            "'\n");
    ASSERT_EQ(chmod(encoder.c_str(), 0755), 0);
    struct Case {
        const char* name;
        const char* muxer;
    } cases[] = {
        {"x.mkv", "matroska"}, {"a.b.MOV", "mov"}, {"noext", ""}, {"-", ""}, {"pipe:1", ""}, {"x.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        std::remove(args.c_str());
        RecordPipe pipe;
        ASSERT_EQ(record_open(&pipe, path.c_str(), encoder.c_str()), 0);
        ASSERT_TRUE(wait_for_size(args, 1)) << "the encoder did not start";
        std::string words = text_of(args);
        // The last "-f" names the output's container, just before the file it writes.
        std::string container = "\n-f\n" + std::string(c.muxer) + "\nfile:/proc/self/fd/3\n";
        EXPECT_TRUE(words.ends_with(container)) << words;
        EXPECT_EQ(words.find("part"), std::string::npos) << words;
        record_discard(&pipe);
        EXPECT_EQ(names_in(dir.path), std::vector<std::string>{}) << "the recording's file was left";
    }
}
