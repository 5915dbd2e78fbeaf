// follow_parent_x_stepped's limit clear covers the whole offset long at +60: a fraction word left
// at +62 by something else is cleared with the integer word, and the word in front (+58) is kept.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100B00, OWNER = 0x100A00;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C, RECORD_SLOT_POSITION = 0x0107C4;
constexpr uint32_t LIMIT_TEST = 0x01077C;

TEST(FollowParentXSteppedLimitClear, ClearsTheFractionWordAndNothingBeforeTheOffset) {
    struct Case { uint16_t offset, fraction; uint32_t offset_after, slot_x; };
    const Case cases[] = {
        {4800, 0x8000, 0x00000000, 0x00000123},                 // at the limit: the whole long goes
        {0x7FFF, 0x0001, 0x00000000, 0x00000123},
        {4000, 0x8000, (4000u << 16) | 0x8000, (4000u << 16) + 0x8123},  // below: kept with its fraction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        GameMachine m;
        m.a(4) = SLOT;
        m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
        m.stand_in(FOLLOW_PARENT_Y);
        m.stand_in(RECORD_SLOT_POSITION);
        m.write16(SLOT + 58, 0x5A5A);
        m.write16(SLOT + 60, c.offset);
        m.write16(SLOT + 62, c.fraction);
        m.d(1) = 0x123;
        m.run_block(LIMIT_TEST);
        EXPECT_EQ(m.read32(SLOT + 60), c.offset_after);
        EXPECT_EQ(m.read16(SLOT + 58), 0x5A5A);
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
    }
}

}  // namespace
