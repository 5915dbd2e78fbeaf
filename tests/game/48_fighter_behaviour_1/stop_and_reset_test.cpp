// Stop and reset a fighter: motion cleared, attack state cleared, input forgotten, the standing
// state's entry handler installed, one update and the hit-list entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Fills the fighter's first 240 bytes with $11, runs the reset from one of two entries and
// compares the record field by field. With that fill a cleared field reads 0 and an untouched one
// still reads $11. The recorded calls carry their return addresses, so both their order and their
// call sites are checked.
constexpr uint32_t STOP = 0x032046, STOP_ORI = 0x032042;
constexpr uint32_t CLEAR_ATTACK_STATE = 0x03116A, UPDATE = 0x00EA14, HIT_LIST = 0x031120;

// Byte 131 lies between the cleared bytes 130 and 133 and must keep its $11: a word-wide clear at
// 130 would wipe it.
void expect_reset(Fighters& f) {
    for (uint32_t at : {52u, 56u, 60u, 76u, 80u, 216u, 220u, 202u}) EXPECT_EQ(f.m.read32(P1 + at), 0u) << at;
    for (uint32_t at : {40u, 68u, 72u}) EXPECT_EQ(f.m.read32(P1 + at), 0x11111111u) << at;
    for (uint32_t at : {206u, 129u, 130u, 173u, 169u, 168u, 188u, 133u}) EXPECT_EQ(f.m.read8(P1 + at), 0) << at;
    EXPECT_EQ(f.m.read8(P1 + 128), 0xFF);
    EXPECT_EQ(f.m.read8(P1 + 131), 0x11);
    EXPECT_EQ(f.m.read32(P1), 0x031D1Au);
    EXPECT_EQ(f.calls, (std::vector<RecordedCall>{{CLEAR_ATTACK_STATE, 0x03206C}, {UPDATE, 0x0320A0},
                                                  {HIT_LIST, 0x0320A6}}));
}

TEST(StopAndReset, EverythingStopsAndTheStandingStateIsInstalled) {
    Fighters f;
    f.record({CLEAR_ATTACK_STATE, UPDATE, HIT_LIST});
    for (uint32_t at = 0; at < 240; at += 4) f.m.write32(P1 + at, 0x11111111);
    ASSERT_TRUE(f.m.call(STOP));
    expect_reset(f);
}

TEST(StopAndReset, EntryBeforeTheStartOrsD3First) {
    Fighters f;
    f.record({CLEAR_ATTACK_STATE, UPDATE, HIT_LIST});
    for (uint32_t at = 0; at < 240; at += 4) f.m.write32(P1 + at, 0x11111111);
    f.m.d(3) = 0x01;
    // This entry lies 4 bytes ahead of STOP and runs on into it.
    ASSERT_TRUE(f.m.call(STOP_ORI));
    EXPECT_EQ(f.m.d(3), 0xBBu);
    expect_reset(f);
}

}  // namespace
