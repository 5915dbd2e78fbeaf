// The sound device: a call that fails while the sound plays is said once, and the run goes on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/sdl_audio.h"

namespace {

// The dummy driver's device is taken away behind the sound code's back (the audio subsystem is
// shut down), so that every queueing of its audio fails.
TEST(SdlAudio, AFailingQueueIsReportedOnceAndTheRunGoesOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    sdl_audio_open();
    ASSERT_EQ(testing::internal::GetCapturedStderr(), "");  // opened, with nothing to report
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // however often it was started

    const std::vector<int16_t> frames(2 * 4096, 0x0100);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) sdl_queue_audio(frames.data(), frames.size() / 2);
    const std::string said = testing::internal::GetCapturedStderr();
    sdl_audio_close();
    // One line, with SDL's own reason in it.
    EXPECT_EQ(said.rfind("warning: sound: SDL_QueueAudio failed: ", 0), 0u) << said;
    EXPECT_TRUE(said.ends_with(" (not repeated)\n")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
