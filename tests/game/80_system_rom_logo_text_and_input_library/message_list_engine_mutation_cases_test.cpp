// Cases of the message-list engine that follow from its stated results but that the main tests
// leave open: an inline string after a string at an address, and a mapped two-row text of more
// than one character followed by another command.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "message_list_fixture.h"

namespace {

using namespace message_list;

// The string-at command leaves its flag in D3; the inline string that follows must still move
// the read position past its own text.
TEST_F(MessageListEngineTest, InlineStringAfterAStringAtAnAddressStillRealigns) {
    put(0x100100, Bytes().text("Z").b(0));
    run_message(Bytes().head(0, STRING_FORMAT).w(0x0300).head(0, ADDRESS).w(0x7400)
                    .head(0, STRING_AT).l(0x100100)
                    .head(0, INLINE_STRING).text("QR").b(0).align()
                    .head(0, ADDRESS).w(0x7410).head(1, FILL).w(0x9999).head(0, END));
    EXPECT_EQ(words(0x7400, 4), (std::vector<uint16_t>{0x035A, 0x0351, 0x0352, 0}));
    EXPECT_EQ(vram(0x7410), 0x9999);
}

// The mapped text goes along the row, one column ($20 words) per character, and the command
// after its $FF is carried out (read from the text itself, its second byte would end the walk).
TEST_F(MessageListEngineTest, MappedTallTextGoesAlongTheRowAndTheNextCommandRuns) {
    run_message(Bytes().head(0, ADDRESS).w(0x7085).head(0x02, TALL_TEXT_MAPPED).b(0x01).text("AB")
                    .b(0xFF).head(1, FILL).w(0x4242).head(0, END));
    EXPECT_EQ(video_state.vram_modulo, 0x20);
    EXPECT_EQ(words(0x7085, 4, 0x20), (std::vector<uint16_t>{0x00C1, 0x0241, 0x0242, 0}));
    EXPECT_EQ(words(0x7086, 4, 0x20), (std::vector<uint16_t>{0x0081, 0x0341, 0x0342, 0x4242}));
}

}  // namespace
