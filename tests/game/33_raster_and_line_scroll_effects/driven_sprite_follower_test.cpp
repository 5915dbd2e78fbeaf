// The driven sprite's follower: it copies the driven sprite's integer position words each pass
// and removes itself once the driven sprite's release word is negative.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driven_sprite_fixture.h"
#include "game_machine.h"

namespace {

using namespace driven_sprite;

constexpr uint32_t FOLLOWER_BLOCK = 0x100D00;

// The two blocks get different integer and fraction words, so the checks can tell a word copy from
// a long copy: X 0x0050 over the follower's own fraction must read 0x0050AAAA.
void place_follower(GameMachine& m, uint32_t handler) {
    m.write32(FOLLOWER_BLOCK, handler);
    m.write16(FOLLOWER_BLOCK + 10, 0x0C00);  // the driven sprite
    m.write32(SPRITE + 32, 0x00501111);
    m.write32(SPRITE + 36, 0xFFE02222);
    m.write32(SPRITE + 40, 0x00783333);
    m.write32(FOLLOWER_BLOCK + 32, 0x0001AAAA);
    m.write32(FOLLOWER_BLOCK + 36, 0x0002BBBB);
    m.write32(FOLLOWER_BLOCK + 40, 0x0003CCCC);
}

TEST(DrivenSpriteFollower, StartLoadsTheRecordStartsItsActionAndFollowsAtOnce) {
    GameMachine m;
    Trace t;
    stand_in_services(m, t);
    place_follower(m, FOLLOWER_START);
    turn(m, FOLLOWER_BLOCK);
    EXPECT_EQ(t.records, (std::vector<uint32_t>{RECORD}));
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x4D}));
    EXPECT_EQ(t.flags_at_action, (std::vector<uint8_t>{0x40}));
    EXPECT_EQ(m.read32(FOLLOWER_BLOCK), FOLLOWER);
    // The position is copied on the start turn itself, so the first draw is already at the driven
    // sprite's place.
    EXPECT_EQ(m.read32(FOLLOWER_BLOCK + 32), 0x0050AAAAu);
    EXPECT_EQ(t.draws, 1);
}

TEST(DrivenSpriteFollower, ReleaseWordSignDecidesBetweenFollowingAndRemoval) {
    struct Case {
        uint16_t release;
        bool removed;
    };
    // The driven sprite writes 0 to this word when it creates the follower and 0xFFFF when it
    // departs; 0x7FFF and 0x8000 show that the sign bit alone decides.
    const Case cases[] = {{0x0000, false}, {0x7FFF, false}, {0x8000, true}, {0xFFFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        GameMachine m;
        Trace t;
        stand_in_services(m, t);
        place_follower(m, FOLLOWER);
        m.write16(SPRITE + 146, c.release);
        turn(m, FOLLOWER_BLOCK);
        EXPECT_EQ(m.a(3), SPRITE);
        if (c.removed) {
            // Release only swaps the handler on this turn; the old position stays and both the
            // object step and the draw are skipped, so the follower is not drawn again while it
            // waits for removal.
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK), REMOVE_TASK);  // runs on the next turn
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK + 32), 0x0001AAAAu);
            EXPECT_EQ(t.draws, 0);
            EXPECT_EQ(t.updates, 0);
        } else {
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK), FOLLOWER);
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK + 32), 0x0050AAAAu);
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK + 36), 0xFFE0BBBBu);
            EXPECT_EQ(m.read32(FOLLOWER_BLOCK + 40), 0x0078CCCCu + 0);  // vel_height 0
            EXPECT_EQ(t.draws, 1);
        }
    }
}

}  // namespace
