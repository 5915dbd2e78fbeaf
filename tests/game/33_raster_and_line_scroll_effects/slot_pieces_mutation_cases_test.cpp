// The slot pieces' band tests are signed word comparisons, and the type-7 cut line counts the
// whole low nibble of byte +93: pieces far above the band, an odd row count, and a margin that
// wraps the lower bound are where a wrong test or mask shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100C00, PIECE = 0x100D00;
constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t UPDATE_OBJECT = 0x00E9F8, ADD_OBJECT_TO_DISPLAY_LIST = 0x0024EE,
                   REMOVE_TASK = 0x001326;
constexpr uint32_t EXPIRING = 0x011298, CULLED = 0x011374, MARGIN = 0x011430;

TEST(SlotPieceBands, EdgesOfTheSignedTestsAndTheRowMask) {
    enum Outcome { SKIPPED, DRAWN, REMOVED };
    struct Case {
        const char* what;
        uint32_t handler;
        int16_t y;  // the piece's new y: its start y, the slot standing at y 0 with height 0
        uint8_t byte93;
        uint16_t margin;
        Outcome outcome;
    };
    const Case cases[] = {
        {"expiring: -1 is past the cut line", EXPIRING, -1, 0x00, 0, REMOVED},
        {"expiring, $01 (16 lines): 25 drawn", EXPIRING, 25, 0x01, 0, DRAWN},
        {"expiring, $01: 24 removed", EXPIRING, 24, 0x01, 0, REMOVED},
        {"culled: -200 is above the band", CULLED, -200, 0, 0, SKIPPED},
        {"margin 16: -200 is above the band", MARGIN, -200, 0, 16, SKIPPED},
        // -32768 + $8100 wraps to 256, inside the lower bound; -32768 is below 256 as a signed word.
        {"margin $8100: -32768 drawn", MARGIN, -32768, 0, 0x8100, DRAWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<RecordedCall> drawn;
        for (uint32_t target : {UPDATE_OBJECT, ADD_OBJECT_TO_DISPLAY_LIST}) {
            m.stand_in(target, [&drawn, target](GameMachine& g) { drawn.push_back({target, g.read32(g.a(7))}); });
        }
        m.a(4) = PIECE;
        m.write32(PIECE, c.handler);
        m.write16(PIECE + 10, 0x0C00);
        m.write32(PIECE + 128, 0x00500000);
        m.write16(PIECE + 132, static_cast<uint16_t>(c.y));
        m.write8(PIECE + 93, c.byte93);
        m.write16(PIECE + 136, c.margin);
        ASSERT_TRUE(m.call(c.handler));
        EXPECT_EQ(m.read16(PIECE + 36), static_cast<uint16_t>(c.y));
        EXPECT_EQ(m.read32(PIECE), c.outcome == REMOVED ? REMOVE_TASK : c.handler);
        EXPECT_EQ(drawn.size(), c.outcome == DRAWN ? 2u : 0u);
    }
}

// Piece 3c's code is reached only through its entry inside the record load; from there it saves
// its start position, loads action $43 and sets bit 6 of +127 like the other pieces.
TEST(SlotPieceStarts, Piece3cSetsBit6OfItsFlagsByte) {
    GameMachine m;
    m.stand_in(INIT_OBJECT_FROM_RECORD);
    uint32_t action = 0;
    uint8_t flags_at_action = 0;
    m.stand_in(SET_OBJECT_ACTION, [&](GameMachine& g) {
        action = g.d(0) & 0xFFFF;
        flags_at_action = g.read8(PIECE + 127);
    });
    m.a(4) = PIECE;
    m.a(1) = 0x102000;
    m.write32(PIECE + 32, 0x01230456);
    m.write32(PIECE + 36, 0x07890ABC);
    m.write8(PIECE + 125, 0x00);
    m.write8(PIECE + 127, 0x01);
    ASSERT_TRUE(m.call(0x011340));
    EXPECT_EQ(action, 0x43u);
    EXPECT_EQ(flags_at_action, 0x41);
    EXPECT_EQ(m.read8(PIECE + 125), 0x00);
    EXPECT_EQ(m.read32(PIECE + 128), 0x01230456u);
    EXPECT_EQ(m.read32(PIECE + 132), 0x07890ABCu);
    EXPECT_EQ(m.read32(PIECE), CULLED);
}

}  // namespace
