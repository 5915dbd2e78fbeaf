// ADPCM-B's traffic to sample memory.
#include <gtest/gtest.h>

#include <map>

#include "machine/ym2610/adpcm_b.h"
#include "machine/ym2610/sample_memory.h"

namespace {

struct counting_memory final : ym2610_host {
    std::map<uint32_t, int> reads;
    uint8_t read_sample_memory(ym_memory_kind, uint32_t address) override {
        ++reads[address];
        return static_cast<uint8_t>(address * 37);
    }
};

// Both nibbles of a byte come from one read, on every pass of a repeating block.
TEST(AdpcmB, EachSampleByteIsReadOncePerPass) {
    counting_memory memory;
    adpcm_b_engine b;
    adpcm_b_reset(b);
    const uint8_t setup[][2] = {{0x2, 0x01}, {0x3, 0x00}, {0x4, 0x01}, {0x5, 0x00},  // block $100-$1FF
                                {0x9, 0xff}, {0xa, 0xff}, {0x0, 0x90}};              // fastest rate, repeat
    for (const auto& w : setup) adpcm_b_write(b, w[0], w[1]);
    // Delta-N $FFFF fetches a nibble almost every frame: 999 nibbles are the whole block
    // (512) and most of a second pass.
    for (int frame = 0; frame < 1000; ++frame) adpcm_b_clock(b, memory);
    EXPECT_EQ(memory.reads[0x100], 2);
    EXPECT_EQ(memory.reads[0x1ff], 1);
    for (const auto& [address, count] : memory.reads) {
        EXPECT_GE(address, 0x100u);
        EXPECT_LE(address, 0x1ffu);
        EXPECT_LE(count, 2) << "address " << address;
    }
}

}  // namespace
