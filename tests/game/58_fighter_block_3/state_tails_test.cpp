// The update-mark step that ends every full state tail of the block: +183 := 1 only while +175
// is zero, entered at the return point of each tail's hit-list call.
#include <gtest/gtest.h>

#include <cstdint>

#include "block_3_fixture.h"

namespace {

using namespace block3;

TEST(Block3StateTails, MarkOnlyWhileTheBlockByteIsClear) {
    const uint32_t mark_steps[] = {
        0x048826, 0x0488D0, 0x048962, 0x0489B8, 0x048A0A,  // leap and dive
        0x048AB2, 0x048B54, 0x048BDA, 0x048C32, 0x048CDE,  // hop and jump attacks
        0x048ED2, 0x0490BC, 0x049166,                      // rising jump and high leap
        0x04923A, 0x049292, 0x049300, 0x0493A8, 0x049400, 0x04946E,  // partner launches
        0x049516, 0x04956C, 0x0495A2, 0x04960A, 0x049696,            // partner hold
        0x0497CE, 0x049826, 0x049860, 0x0498D8, 0x04993A,            // partner dash
    };
    for (uint32_t entry : mark_steps) {
        for (uint8_t check : {0x00, 0x01, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << int(check));
            Block3 b;
            b.m.a(4) = P1;
            b.m.write8(P1 + CLOSING_CHECK, check);
            ASSERT_TRUE(b.m.call(entry));
            EXPECT_TRUE(b.routines().empty());
            EXPECT_EQ(b.m.read8(P1 + CLOSING_MARK), check ? 0x55 : 1);
        }
    }
}

}  // namespace
