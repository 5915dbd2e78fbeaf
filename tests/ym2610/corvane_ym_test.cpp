// The sound-chip wrapper: output mix, sample-region addressing and behaviour without a chip.
#include <gtest/gtest.h>

#include <vector>

#include "machine/corvane_ym.h"

namespace {

TEST(CorvaneYm, WithoutChipEverythingIsSilent) {
    ym_destroy();  // whichever test made one before
    // Filled with nonzero values so that the zeros checked below prove `ym_generate` overwrites
    // the frames even with no chip.
    YmFrame frames[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    ym_write(0, 0x07);
    ym_generate(frames, 4);
    for (const YmFrame& f : frames) {
        EXPECT_EQ(f.left, 0);
        EXPECT_EQ(f.right, 0);
    }
    EXPECT_EQ(ym_read(2), 0);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0), 0);
}

TEST(CorvaneYm, MixWeighsAndClamps) {
    struct mix_case {
        int32_t fm, ssg;
        int16_t out;
    };
    // The rows pin one rule: FM x 0.98 plus SSG x 0.84, cut toward zero once, then clamped to 16
    // bits. -32768 and 32764 give -32112.64 + 27521.76 = -4590.88, so -4590; cutting each part
    // first would give -4591.
    const mix_case cases[] = {
        {10000, 0, 9800},     {-10000, 0, -9800}, {0, 1000, 840},       {32767, 32767, 32767},
        {-40000, 0, -32768},  {-1, 0, 0},         {1, 0, 0},            {-3, 1, -2},
        {-32768, 0, -32112},  {0, 32764, 27521},  {-32768, 32764, -4590},
    };
    for (const mix_case& c : cases) EXPECT_EQ(ym_mix(c.fm, c.ssg), c.out) << c.fm << " " << c.ssg;
}

// Nine regions over three buffers: region i uses buffer i % 3. A buffer's first, last and filler
// bytes all differ from the other buffers', so one read tells which buffer and which edge was hit.
// The pointers lead into this object's own vectors, so a copy would still point at the original's.
struct regions {
    std::vector<uint8_t> data[3];
    const uint8_t* ptr[9];
    size_t size[9];
    explicit regions(size_t each) {
        for (int i = 0; i < 3; ++i) {
            data[i].assign(each, static_cast<uint8_t>(0x10 * (i + 1)));
            data[i][0] = static_cast<uint8_t>(0xa0 + i);
            data[i][each - 1] = static_cast<uint8_t>(0xb0 + i);
        }
        for (int i = 0; i < 9; ++i) {
            ptr[i] = data[i % 3].data();
            size[i] = each;
        }
    }
};

TEST(CorvaneYm, RegionsFormOneSampleSpace) {
    const size_t four_mb = 0x400000;
    regions r(four_mb);
    ym_create(r.ptr, r.size, 3);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0), 0xa0);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0x3fffff), 0xb0);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0x400000), 0xa1);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_b, 0x400001), 0x20);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_b, 0xbfffff), 0xb2);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0xc00000), 0);
    EXPECT_EQ(ym_external_read(ym_memory_kind::io, 0x400000), 0);
}

TEST(CorvaneYm, AtMostEightRegionsAreKept) {
    regions r(16);
    ym_create(r.ptr, r.size, 9);
    // Region 7 is buffer 1, hence $A1. Region 8 would give buffer 2's $A2 if it were kept.
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 7 * 16), 0xa1);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 8 * 16), 0);
    ym_create(r.ptr, r.size, 0);
    EXPECT_EQ(ym_external_read(ym_memory_kind::adpcm_a, 0), 0);
}

// An ADPCM-A voice plays from the regions: its samples reach both sides of the mix.
TEST(CorvaneYm, AdpcmAPlaysFromTheRegions) {
    regions r(0x1000);
    ym_create(r.ptr, r.size, 3);
    const uint8_t writes[][2] = {{0x10, 0x00}, {0x18, 0x00}, {0x20, 0x0f}, {0x28, 0x00},
                                 {0x08, 0xdf}, {0x01, 0x3f}, {0x00, 0x01}};
    // Offset 2 selects the register that offset 3 then fills. Register 0, the key-on, comes last,
    // once the addresses and levels are set.
    for (const auto& w : writes) {
        ym_write(2, w[0]);
        ym_write(3, w[1]);
    }
    YmFrame frames[64];
    ym_generate(frames, 64);
    // Single samples may be zero, so only more than half of the frames must sound.
    int loud = 0;
    for (const YmFrame& f : frames) {
        EXPECT_EQ(f.left, f.right);
        loud += f.left != 0;
    }
    EXPECT_GT(loud, 32);
}

}  // namespace
