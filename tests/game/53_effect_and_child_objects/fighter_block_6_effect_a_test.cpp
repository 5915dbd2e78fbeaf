// owner_action_effect_a's first handler and the entries inside the vertical velocity table
// before it and inside the start it shares with move_effect_35.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t FIRST_HANDLER = 0x04060A, BYTES = 0x100A00;

TEST(FighterBlock6EffectA, FirstHandlerAndTheTableWords) {
    {   // The record load, the NOP and the call.
        Effect e;
        run_one(e, FIRST_HANDLER);
        EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        EXPECT_EQ(pushed(e.m), 0x040616u);
    }
    // ORI.B #5 and NEGX.B of D0 (X in), then the flags of D5 and the first handler.
    struct Case { uint32_t entry; uint8_t x; uint32_t d0_after; };
    for (const Case& k : std::vector<Case>{{0x040600, 0, 0x123456FB}, {0x040600, 1, 0x123456FA},
                                          {0x040602, 1, 0x12345600}, {0x040606, 1, 0x12345600}, {0x040608, 1, 0x12345600}}) {
        Effect e;
        e.m.d(0) = 0x12345600;
        e.m.d(5) = 0x80;
        e.m.flag(FLAG_X) = k.x;
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " X " << int(k.x));
        EXPECT_EQ(e.m.d(0), k.d0_after);
        EXPECT_EQ(e.m.d(5), 0x80u);
        EXPECT_EQ(e.m.flag(FLAG_N), k.entry == 0x040608 ? 0 : 1);  // TST.B D0 or ORI.B #0,D5 last
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        EXPECT_EQ(pushed(e.m), 0x040616u);
    }
    {   // MOVE.L (A6),D6 on the load's displacement: the record is whatever A0 holds.
        Effect e;
        e.m.a(6) = BYTES;
        e.m.write32(BYTES, 0x80000001);
        e.m.a(0) = 0x4444;
        run_one(e, 0x04060C);
        EXPECT_EQ(e.m.d(6), 0x80000001u);
        EXPECT_EQ(e.m.a(0), 0x4444u);
        EXPECT_EQ(e.m.pc(), INIT_OBJECT_FROM_RECORD);
    }
    {   // The table entered at its start runs the ROM's words: stand-in longs that change no register.
        Effect e;
        e.m.patch_rom(0x0405EA, {0x0005, 0x1000, 0x0005, 0x2000, 0x0005, 0x3000, 0x0005, 0x1800, 0x0005, 0x2800, 0x0005});
        e.m.d(5) = 0x7F;
        run_one(e, 0x0405EA);
        EXPECT_EQ(e.m.d(5), 0x7Fu);
        EXPECT_EQ(e.m.flag(FLAG_N), 0);
        EXPECT_EQ(e.m.flag(FLAG_Z), 0);
        EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
        EXPECT_EQ(pushed(e.m), 0x040616u);
        Effect f;
        f.m.patch_rom(0x0405EA, {0x0005, 0x1000, 0x0005, 0x2000, 0x0005, 0x3000, 0x0005, 0x1800, 0x0005, 0x2800, 0x0005});
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, 0x0405EA);
    }
}

TEST(FighterBlock6EffectA, EntriesInsideTheSharedStart) {
    {   // BCHG D0,(A3), then the action start with D0 as found.
        Effect e;
        e.m.a(3) = OWNER;
        e.m.write8(OWNER, 0x01);
        e.m.d(0) = 0x0000000B;
        run_one(e, 0x040646);
        EXPECT_EQ(e.m.read8(OWNER), 0x09);
        EXPECT_EQ(e.m.d(0), 0x0Bu);
        EXPECT_EQ(e.m.read8(EFFECT + OBJECT_FLAGS) & 0x40, 0x40);
        EXPECT_EQ(e.m.pc(), SET_OBJECT_ACTION);
        EXPECT_EQ(pushed(e.m), 0x040654u);
    }
    {   // ORI #$AC,CCR and ORI.B into the byte at A0 + $44: the clears of +40 and +68 are skipped.
        Effect e;
        e.fill_motion();
        e.m.a(0) = BYTES;
        run_one(e, 0x040630);
        EXPECT_EQ(e.m.read8(BYTES + 0x44), 0xAC);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(e.m.pc(), COPY_PARENT_POSITION);
        EXPECT_EQ(pushed(e.m), 0x040644u);
    }
    {
        Effect e;
        e.fill_motion();
        run_one(e, 0x04063A);
        EXPECT_EQ(e.m.read32(EFFECT + VSPEED), 0x11111111u);
        EXPECT_EQ(e.m.read32(EFFECT + GRAVITY), 0u);
        EXPECT_EQ(pushed(e.m), 0x040644u);
    }
    {
        Effect e;
        e.m.a(0) = BYTES;
        run_one(e, 0x040610);
        EXPECT_EQ(e.m.a(0), BYTES);
        EXPECT_EQ(pushed(e.m), 0x040616u);
    }
}

}  // namespace
