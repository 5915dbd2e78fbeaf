// actor_react_state_handler and its frame handler: the shake of pos_x by one to alternating
// sides, the +183 marking from actor_react_flag_table, the end by the count or at once for a
// type-2 object at A3 with bit 5 of +199; actor_enter_react_state before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t ENTER = 0x06050C, REACT = 0x060522, SHAKE_FRAME = 0x060542, SET_183 = 0x060586;
constexpr uint32_t SET_FLAG_139 = 0x0628E0, FLAG_TABLE = 0x0605AC;
constexpr uint32_t RESUME = 0x0ABCDE;

struct ShakeRun {
    GameMachine m;
    ActorServices s{m, {ADD_TO_DISPLAY_LIST, SET_FLAG_139, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}};
    uint8_t count = 3;

    ShakeRun() {
        // actor_react_flag_table: index 0 and 2 zero, the others not
        m.patch_rom(FLAG_TABLE, {0x0001, 0x0001, 0x0101, 0x0101});
        s.effects[SET_FLAG_139] = [this](GameMachine& g) { g.write8(g.a(4) + 139, count); };
        m.a(4) = ACTOR;
        m.write32(ACTOR + RELATED, OTHER);
        m.write8(OTHER + 231, 1);  // a non-zero table byte: no marking
        m.write32(ACTOR + PENDING, RESUME);
        m.write16(ACTOR + 32, 0x0100);
        m.write16(ACTOR + 34, 0x8000);
        m.write32(ACTOR + HANDLER, REACT);
    }

    void frame() { s.frame(); }
};

TEST(ReactStateWithShake, ShakesToAlternatingSidesUntilTheCountRunsOut) {
    for (uint8_t facing : {0x00, 0x80}) {
        SCOPED_TRACE(int(facing));
        ShakeRun r;
        r.m.write8(ACTOR + FACING, facing);
        const int first = facing ? +1 : -1;
        std::vector<uint16_t> positions;
        for (int f = 0; f < 3; ++f) {
            r.frame();
            positions.push_back(r.m.read16(ACTOR + 32));
            EXPECT_EQ(r.s.targets().back(), ADD_TO_DISPLAY_LIST);
        }
        const std::vector<uint16_t> expected = {static_cast<uint16_t>(0x0100 + first), 0x0100,
                                                static_cast<uint16_t>(0x0100 + first)};
        EXPECT_EQ(positions, expected);
        EXPECT_EQ(r.m.read16(ACTOR + 34), 0x8000);  // the fraction is not touched
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RESUME);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 236), 0x10);  // left inverted
    }
}

TEST(ReactStateWithShake, TheCountOfOneEndsInTheFirstFrame) {
    ShakeRun r;
    r.count = 1;
    r.frame();
    EXPECT_EQ(r.m.read16(ACTOR + 32), 0x00FF);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RESUME);
}

// The count is decreased and compared as a signed byte: one found with its sign bit set ends the
// shake in that frame like 0 and 1.
TEST(ReactStateWithShake, TheDecreasedCountEndsTheShakeWhenNotAboveZero) {
    for (const CountCase& c : SIGNED_COUNTS) {
        SCOPED_TRACE(int(c.count));
        ShakeRun r;
        r.m.write32(ACTOR + HANDLER, SHAKE_FRAME);
        r.m.write8(ACTOR + 139, c.count);
        r.m.a(3) = OTHER;  // not of type 2
        r.frame();
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? RESUME : SHAKE_FRAME);
        EXPECT_EQ(r.m.read8(ACTOR + 139), c.ends ? 0 : static_cast<uint8_t>(c.count - 1));
    }
}

TEST(ReactStateWithShake, AType2ObjectWithBit5Of199EndsAtOnce) {
    ShakeRun r;
    r.count = 5;
    r.m.write16(OTHER + TYPE, 2);
    r.m.write8(OTHER + 199, 0x20);
    r.frame();
    EXPECT_EQ(r.m.read8(ACTOR + 139), 0);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RESUME);
    // In later frames A3 is what the task before left: the related object plays no part.
    ShakeRun later;
    later.m.write8(ACTOR + 139, 5);
    later.m.write32(ACTOR + HANDLER, SHAKE_FRAME);
    later.m.write16(OTHER + TYPE, 2);
    later.m.write8(OTHER + 199, 0x20);
    later.m.a(3) = THIRD;
    later.frame();
    EXPECT_EQ(later.m.read8(ACTOR + 139), 4);
    later.m.write16(THIRD + TYPE, 2);
    later.m.write8(THIRD + 199, 0x20);
    later.m.a(3) = THIRD;
    later.frame();
    EXPECT_EQ(later.m.read8(ACTOR + 139), 0);
    EXPECT_EQ(later.m.read32(ACTOR + HANDLER), RESUME);
}

TEST(ReactStateWithShake, ThePauseLengthIsAskedForFromTheActorsBytes) {
    ShakeRun r;
    r.m.write8(ACTOR + 140, 0x12);
    r.m.write8(ACTOR + 226, 0x34);
    r.m.write8(ACTOR + 230, 0x56);
    r.m.write8(OTHER + 231, 0x03);
    r.m.d(0) = 0xAAAA0000;
    r.m.d(1) = 0xBBBBBB00;
    r.m.d(2) = 0xCCCCCC00;
    r.frame();
    const services::ServiceCall set = r.s.recorder.calls_to(SET_FLAG_139).at(0);
    EXPECT_EQ(set.d(0), 0xAAAA1234u);
    EXPECT_EQ(set.d(1), 0xBBBBBB56u);
    EXPECT_EQ(set.d(2), 0xCCCCCC03u);
}

struct MarkCase {
    uint8_t index_231;
    uint8_t byte_175;
    uint8_t byte_183;
};

TEST(ReactStateWithShake, MarksOnlyForAZeroTableByteAndAZero175) {
    const MarkCase cases[] = {{0, 0, 1}, {2, 0, 1}, {1, 0, 0x55}, {3, 0, 0x55}, {0, 0xFF, 0x55}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.index_231) << " " << int(c.byte_175));
        GameMachine m;
        m.patch_rom(FLAG_TABLE, {0x0001, 0x0001});
        m.a(4) = ACTOR;
        m.a(3) = THIRD;
        m.write32(ACTOR + RELATED, OTHER);
        m.write8(OTHER + 231, c.index_231);
        m.write8(ACTOR + 175, c.byte_175);
        m.write8(ACTOR + 183, 0x55);
        ASSERT_TRUE(m.call(SET_183));
        EXPECT_EQ(m.read8(ACTOR + 183), c.byte_183);
        EXPECT_EQ(m.a(3), THIRD);
        EXPECT_EQ(m.d(0), c.index_231 & 1u);
    }
}

TEST(ReactStateWithShake, EnterReactStateRunsOneOrdinaryFrame) {
    ShakeRun r;
    r.m.write32(ACTOR + HANDLER, ENTER);
    r.frame();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT);
    EXPECT_EQ(r.m.read32(ACTOR + PENDING), RESUME);
    // $060514: ORI.B #$20,D3 in place of the hit-list call, the handler still set
    r.m.write32(ACTOR + HANDLER, 0);
    r.m.d(3) = 0x01;
    r.s.clear();
    ASSERT_TRUE(r.m.call(0x060514));
    EXPECT_TRUE(r.s.calls().empty());
    EXPECT_EQ(r.m.d(3), 0x21u);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT);
}

TEST(ReactStateWithShake, DecodedEntries) {
    {   // $060566: ORI.B #$10,D2 and the type test skipped: the count is decreased
        ShakeRun r;
        r.m.write8(ACTOR + 139, 3);
        r.m.d(2) = 0x01;
        ASSERT_TRUE(r.m.call(0x060566));
        EXPECT_EQ(r.m.d(2), 0x11u);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 2);
    }
    {   // $060524: ORI.L into the handler, and the pause length asked for four bytes on
        ShakeRun r;
        r.m.write32(ACTOR + HANDLER, 0x00000001);
        r.m.write8(ACTOR + 4 + 230, 0x66);
        r.m.a(3) = OTHER;
        r.m.d(0) = 0x12;
        ASSERT_TRUE(r.m.call(0x060524));
        EXPECT_EQ(r.m.read32(ACTOR), 0x102C008Du);
        EXPECT_EQ(r.s.first(SET_FLAG_139).d1 & 0xFF, 0x66u);
        EXPECT_EQ(r.s.first(SET_FLAG_139).d0 & 0xFFFF, 0x1200u);
        EXPECT_EQ(r.m.a(4), ACTOR + 4);
    }
    {   // $060590: A3 comes back as the long on top of the stack
        GameMachine m;
        m.patch_rom(FLAG_TABLE, {0x0001});
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        m.write8(OTHER + 231, 1);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.a(7) -= 4;
        m.write32(m.a(7), 0x100ABC);
        m.pc() = 0x060590;
        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(m.a(3), 0x100ABCu);
    }
}

}  // namespace
