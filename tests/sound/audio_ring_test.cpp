// The audio ring: draining, wrapping and the newest-kept overflow.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "machine/audio_ring.h"

namespace {

// Frames numbered in the order they are made.
int next_frame = 0;
// The numbering runs on from call to call, so the expected values hold however a produce splits
// its requests. The right channel is the negative of the left, which shows up swapped channels.
void counting_source(YmFrame* out, size_t count) {
    for (size_t i = 0; i < count; ++i, ++next_frame)
        out[i] = YmFrame{static_cast<int16_t>(next_frame), static_cast<int16_t>(-next_frame)};
}

class AudioRingTest : public ::testing::Test {
protected:
    std::unique_ptr<AudioRing> ring = std::make_unique<AudioRing>();
    std::vector<YmFrame> out = std::vector<YmFrame>(AUDIO_RING_FRAMES);

    // next_frame outlives the fixture, while each test gets a new ring, so the numbering has to
    // start again from 0.
    void SetUp() override { next_frame = 0; }

    // The frames taken are numbered first, first + 1, ...
    void expect_frames(size_t count, int first) {
        for (size_t i = 0; i < count; ++i) {
            // A failed ASSERT leaves this helper only, so one bad frame ends the loop but not the
            // calling test.
            ASSERT_EQ(out[i].left, static_cast<int16_t>(first + static_cast<int>(i))) << i;
            ASSERT_EQ(out[i].right, static_cast<int16_t>(-(first + static_cast<int>(i)))) << i;
        }
    }
};

TEST_F(AudioRingTest, DrainTakesTheOldestUpToTheLimit) {
    audio_ring_produce(*ring, 5000, counting_source);
    EXPECT_EQ(audio_ring_take(*ring, out.data(), 4096), 4096u);
    expect_frames(4096, 0);
    EXPECT_EQ(ring->fill, 904u);
    EXPECT_EQ(audio_ring_take(*ring, out.data(), 4096), 904u);
    expect_frames(904, 4096);
    EXPECT_EQ(audio_ring_take(*ring, out.data(), 4096), 0u);
}

TEST_F(AudioRingTest, WrapsAroundTheEndOfStorage) {
    audio_ring_produce(*ring, 16000, counting_source);
    // Leaves the ring empty with its read position at 16000, so the next batch must cross the end.
    audio_ring_take(*ring, out.data(), 16000);
    audio_ring_produce(*ring, 1000, counting_source);  // 384 frames at the end, 616 at the start
    EXPECT_EQ(audio_ring_take(*ring, out.data(), 4096), 1000u);
    expect_frames(1000, 16000);
    EXPECT_EQ(ring->read, (16000u + 1000u) % AUDIO_RING_FRAMES);
}

TEST_F(AudioRingTest, OverflowKeepsTheNewest) {
    audio_ring_produce(*ring, 3000, counting_source);
    audio_ring_produce(*ring, 17000, counting_source);
    EXPECT_EQ(ring->fill, AUDIO_RING_FRAMES);
    EXPECT_EQ(audio_ring_take(*ring, out.data(), AUDIO_RING_FRAMES), AUDIO_RING_FRAMES);
    // 20000 frames were made and 16384 fit, so the oldest 3616 are lost and frames 3616 to 19999
    // remain. The second batch alone is larger than the ring.
    expect_frames(AUDIO_RING_FRAMES, 20000 - static_cast<int>(AUDIO_RING_FRAMES));
    // Whatever overflowed, it goes on from the newest.
    audio_ring_produce(*ring, 10, counting_source);
    EXPECT_EQ(audio_ring_take(*ring, out.data(), 100), 10u);
    expect_frames(10, 20000);
}

}  // namespace
