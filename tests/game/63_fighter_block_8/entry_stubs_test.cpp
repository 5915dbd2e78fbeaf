// The three record stubs at the head of the block and the words behind their records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

TEST(Block8RecordStubs, EachLoadsItsRecordAndJumpsToTheLibrary) {
    const uint32_t stubs[][2] = {{0x0518E0, 0x0518FE}, {0x0518EA, 0x051902}, {0x0518F4, 0x051906}};
    for (const auto& stub : stubs) {
        SCOPED_TRACE(testing::Message() << std::hex << stub[0]);
        Block8 b;
        for (int i = 0; i < 8; ++i) b.m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
        b.m.a(0) = 0x00ABCDEF;
        ASSERT_TRUE(b.m.call(stub[0]));
        ASSERT_EQ(b.routines(), (std::vector<uint32_t>{START_FROM_RECORD}));
        const services::ServiceCall c = b.s.calls_to(START_FROM_RECORD).at(0);
        EXPECT_EQ(c.a(0), stub[1]);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(c.d(i), 0x11111111u * static_cast<uint32_t>(i + 1));
        EXPECT_EQ(c.a(4), P1);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0u);  // the library's to store
    }
}

// The ROM's words behind the records, as stand-ins that fit what they do: thirteen ORI.B and a
// TST.B on D4 and D5, ending with N set, then move 170's first call.
TEST(Block8RecordStubs, WordsBehindTheRecordsRunIntoMove170) {
    Block8 b;
    std::vector<uint16_t> words;
    for (int i = 0; i < 11; ++i) words.insert(words.end(), {0x0005, 0x0000});  // ORI.B #0,D5
    words.insert(words.end(), {0x0005, 0x00FE, 0x4A05, 0x0004, 0x00A6});      // ORI.B #$FE,D5; TST.B D5; ORI.B #$A6,D4
    b.m.patch_rom(0x05190A, words);
    b.m.d(4) = 0x12345601;
    b.m.d(5) = 0xABCDEF01;
    b.m.pc() = 0x05190A;
    b.m.run_block(0x05190A);
    EXPECT_EQ(b.m.d(4), 0x123456A7u);
    EXPECT_EQ(b.m.d(5), 0xABCDEFFFu);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set, Z, V and C clear
    EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
    expect_verified_block(b.m, 0x05190A);
}

}  // namespace
