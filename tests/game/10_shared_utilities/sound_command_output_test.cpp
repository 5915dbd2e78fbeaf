// sound_command_output: the queued words go into the ring, high byte at the even index; each
// run sends at most one byte, skipping the empty high byte of a one-byte command; the ring full
// against the read index; the indexes wrapping; the end of every run; the order of its bus
// accesses.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "10_shared_utilities/sound_queue.h"
#include "access_recorder.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/sound_state.h"

namespace {

using namespace sound_queue;
using Bytes = std::vector<uint8_t>;

struct FrameCase {
    const char* what;
    uint16_t ring_read, ring_write;                // before the first frame
    std::vector<std::pair<uint8_t, uint8_t>> ring;  // ring bytes already waiting: index, byte
    std::vector<std::vector<uint16_t>> requests;    // requests of each frame, before its run
    std::vector<Bytes> sent;                        // what each frame's run writes to the port
};

const FrameCase FRAME_CASES[] = {
    {"a word requested twice in a frame is sent once", 0, 0, {}, {{0x0012, 0x0012, 0x0034}},
     {{0x12}, {0x34}, {}}},
    {"a high byte goes first, the low byte on the next run", 0, 0, {}, {{0x0180}}, {{0x01}, {0x80}, {}}},
    {"the low byte $00 of a two-byte command is sent", 0, 0, {}, {{0x0100}}, {{0x01}, {0x00}, {}}},
    {"the word $0000 is one $00", 0, 0, {}, {{0x0000}}, {{0x00}, {}}},
    {"later words follow the bytes already waiting", 0, 0, {}, {{0x0180, 0x0012}, {0x0034}},
     {{0x01}, {0x80}, {0x12}, {0x34}, {}}},
    {"a word that left the queue may be queued again at once", 0, 0, {}, {{0x0012}, {0x0012}},
     {{0x12}, {0x12}, {}}},
    {"the write index wraps from 256 to 0", 0xFE, 0xFE, {}, {{0x0012, 0x0034}}, {{0x12}, {0x34}, {}}},
    {"the read index wraps from 256 to 0", 0xFF, 0x02, {{0xFE, 0x12}, {0xFF, 0x34}, {0x00, 0x00}, {0x01, 0x56}},
     {}, {{0x34}, {0x56}, {}}},
};

TEST(SoundCommandOutput, SendsOneByteARun) {
    for (const FrameCase& c : FRAME_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(SOUND_RING_READ, c.ring_read);
        m.write16(SOUND_RING_WRITE, c.ring_write);
        for (const auto& [index, byte] : c.ring) m.write8(SOUND_RING + index, byte);
        uint8_t last_sent = 0;
        for (size_t frame = 0; frame < c.sent.size(); ++frame) {
            SCOPED_TRACE(frame);
            if (frame < c.requests.size())
                for (uint16_t word : c.requests[frame]) request(m, word);
            EXPECT_EQ(output_run(m), c.sent[frame]);
            if (!c.sent[frame].empty()) {
                last_sent = c.sent[frame].back();
                EXPECT_EQ(sound_cpu.sound_cmd, last_sent);  // the byte reached the command latch
            }
            EXPECT_EQ(m.read8(SOUND_LAST_BYTE), last_sent);
            EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
        }
    }
}

// A full queue of 128 words into an empty ring at index 0 fills all 256 bytes: the write index
// comes round to the read index, the ring looks empty and none of those words is sent; the next
// words copied overwrite them.
TEST(SoundCommandOutput, HundredAndTwentyEightWordsFillTheRingAndAreLost) {
    GameMachine m;
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 128; ++i) words.push_back(static_cast<uint16_t>(0x0100 + i));
    fill_queue(m, words);
    m.write8(SOUND_STATUS, QUEUE_FULL);

    EXPECT_EQ(output_run(m), Bytes{});
    EXPECT_EQ(m.read16(SOUND_RING_WRITE), 0);
    EXPECT_EQ(m.read16(SOUND_RING_READ), 0);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);
    for (uint32_t i = 0; i < 128; ++i) EXPECT_EQ(m.read16(SOUND_RING + 2 * i), words[i]) << i;
    EXPECT_EQ(output_run(m), Bytes{});

    request(m, 0x0042);
    EXPECT_EQ(output_run(m), Bytes{0x42});
    EXPECT_EQ(m.read16(SOUND_RING), 0x0042);
    EXPECT_EQ(m.read16(SOUND_RING + 2), 0x0101);
}

TEST(SoundCommandOutput, HundredAndTwentySevenWordsAreAllSentOneByteARun) {
    GameMachine m;
    std::vector<uint16_t> words;
    for (uint16_t i = 1; i <= 127; ++i) words.push_back(i);
    fill_queue(m, words);

    Bytes sent;
    for (int run = 0; run < 128; ++run) {
        const Bytes bytes = output_run(m);
        EXPECT_LE(bytes.size(), 1u);
        sent.insert(sent.end(), bytes.begin(), bytes.end());
    }
    Bytes expected;
    for (uint16_t word : words) expected.push_back(static_cast<uint8_t>(word));
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(m.read16(SOUND_RING_WRITE), 254);
    EXPECT_EQ(m.read16(SOUND_RING_READ), 254);
}

// With the read index odd (a high byte sent, its low byte waiting) the copy stops when the
// write index reaches the read index minus 1: the waiting low byte stays and goes out next;
// the words not copied are dropped with the rest of the queue.
TEST(SoundCommandOutput, TheCopyStopsBeforeAWaitingLowByte) {
    GameMachine m;
    m.write16(SOUND_RING + 4, 0x0180);
    m.write16(SOUND_RING_READ, 5);
    m.write16(SOUND_RING_WRITE, 6);
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 128; ++i) words.push_back(static_cast<uint16_t>(0x0200 + i));
    fill_queue(m, words);

    EXPECT_EQ(output_run(m), Bytes{0x80});
    EXPECT_EQ(m.read16(SOUND_RING_WRITE), 4);
    EXPECT_EQ(m.read16(SOUND_RING_READ), 6);
    EXPECT_EQ(m.read16(SOUND_RING + 4), 0x0180);
    // Indexes 6-255 and 0-3 took the first 127 words.
    EXPECT_EQ(m.read16(SOUND_RING + 6), 0x0200);
    EXPECT_EQ(m.read16(SOUND_RING + 254), 0x027C);
    EXPECT_EQ(m.read16(SOUND_RING + 2), 0x027E);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);

    EXPECT_EQ(output_run(m), Bytes{0x02});
    EXPECT_EQ(output_run(m), Bytes{0x00});
    EXPECT_EQ(output_run(m), Bytes{0x02});
    EXPECT_EQ(output_run(m), Bytes{0x01});
}

// Nothing queued and nothing in the ring: bits 1 and 5 of the status are cleared, the other
// bits, the indexes and the last byte stay, and the port is not written.
TEST(SoundCommandOutput, AnEmptyRunOnlyClearsTheStatusBits) {
    GameMachine m;
    m.write8(SOUND_STATUS, 0xFF);
    m.write16(SOUND_RING_READ, 0x0010);
    m.write16(SOUND_RING_WRITE, 0x0010);
    m.write8(SOUND_LAST_BYTE, 0x5A);
    m.write16(SOUND_RING + 0x10, 0x1234);  // stale bytes at the read index

    EXPECT_EQ(output_run(m), Bytes{});
    EXPECT_EQ(m.read8(SOUND_STATUS), 0xDD);
    EXPECT_EQ(m.read16(SOUND_RING_READ), 0x0010);
    EXPECT_EQ(m.read16(SOUND_RING_WRITE), 0x0010);
    EXPECT_EQ(m.read8(SOUND_LAST_BYTE), 0x5A);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
}

// One word $0180 queued, the ring empty at index 0: the accesses of the block and the port, in
// order.
TEST(SoundCommandOutput, BusOrderOfARun) {
    GameMachine m;
    fill_queue(m, {0x0180});
    m.write8(SOUND_STATUS, 0x22);

    access_log_begin();
    ASSERT_TRUE(m.call(SOUND_COMMAND_OUTPUT));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i)
        if ((log[i].addr >= SOUND_RING && log[i].addr < BLOCK_END) || is_sound_port(log[i].addr))
            seen.push_back({log[i].is_write != 0, log[i].size, log[i].addr, log[i].value});

    const std::vector<Access> expected = {
        {false, 1, SOUND_STATUS, 0x22},       {true, 1, SOUND_STATUS, 0x20},  // bit 1 cleared
        {false, 2, SOUND_QUEUE_COUNT, 2},                                     // anything queued?
        {false, 2, SOUND_RING_WRITE, 0},                                      // where the copy starts
        {false, 2, SOUND_QUEUE_COUNT, 2},     {false, 2, SOUND_QUEUE, 0x0180},
        {true, 2, SOUND_RING, 0x0180},        {true, 2, SOUND_RING_WRITE, 2},
        {false, 2, SOUND_RING_READ, 0},                                       // the ring full?
        {false, 2, SOUND_QUEUE_COUNT, 2},                                     // the copy ends
        {false, 2, SOUND_RING_READ, 0},                                       // the feed starts
        {false, 2, SOUND_RING_WRITE, 2},      {false, 1, SOUND_RING, 0x01},
        {true, 1, 0x320000, 0x01},            {true, 1, SOUND_LAST_BYTE, 0x01},
        {true, 2, SOUND_RING_READ, 1},
        {true, 2, SOUND_QUEUE_COUNT, 0},
        {false, 1, SOUND_STATUS, 0x20},       {true, 1, SOUND_STATUS, 0x00},  // bit 5 cleared
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
