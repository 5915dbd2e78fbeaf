// actor_call_06334e_entry (the palette flash count from the hit's class) and
// actor_call_with_both_players (the byte-244 dispatch for each player object), which the
// flash table's words run into as code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t FLASH_ENTRY = 0x0601F8, LOOKUP_233_254 = 0x06334E, FLASH_COUNT = 0x1056B8;
constexpr uint32_t BOTH_PLAYERS = 0x06020C, DISPATCH_244 = 0x062F90, PRINT_TEXT = 0x064340;
constexpr uint32_t PLAYER_1 = 0x100400, PLAYER_2 = 0x100500;

struct ClassCase {
    uint8_t class_code;
    uint8_t count;  // flash_count_table holds 0, 0, 1, 3
};

TEST(PaletteFlashCount, TheLowBitsOfTheClassPickTheCount) {
    const ClassCase cases[] = {{0, 0}, {4, 0}, {8, 0}, {5, 0}, {2, 1}, {6, 1}, {3, 3}, {0xFF, 3}};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(int(c.class_code));
        GameMachine m;
        uint8_t class_code = c.class_code;
        m.stand_in(LOOKUP_233_254, [class_code](GameMachine& g) { g.d(0) = class_code; });
        m.a(4) = ACTOR;
        m.write8(FLASH_COUNT, 0x7E);
        ASSERT_TRUE(m.call(FLASH_ENTRY));
        EXPECT_EQ(m.read8(FLASH_COUNT), c.count);
        EXPECT_EQ(m.d(0), c.class_code & 3u);
    }
    GameMachine m;  // from the table read, D0.W as the index
    m.d(0) = 2;
    ASSERT_TRUE(m.call(0x060200));
    EXPECT_EQ(m.read8(FLASH_COUNT), 1);
    EXPECT_EQ(m.d(0), 2u);
}

TEST(PaletteFlashCount, EntriesInsideTheWordsLeaveTheCountAlone) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.a(0) = 0x100300;
    m.write16(ACTOR, 0xBEEF);
    m.write8(FLASH_COUNT, 0x7E);
    m.d(3) = 0x00;
    m.d(6) = 0x01;
    ASSERT_TRUE(m.call(0x0601FA));
    EXPECT_EQ(m.read16(0x100300 + 0x240), 0xBEEF);
    EXPECT_EQ(m.d(3), 0x7Bu);
    EXPECT_EQ(m.d(6), 0xB9u);
    m.d(6) = 0;
    ASSERT_TRUE(m.call(0x060202));
    EXPECT_EQ(m.d(6), 0xB8u);
    EXPECT_EQ(m.read8(FLASH_COUNT), 0x7E);
}

struct DispatchRun {
    GameMachine m;
    std::vector<std::pair<uint32_t, uint32_t>> dispatches;  // A4, A3
    int prints = 0;

    DispatchRun() {
        m.stand_in(DISPATCH_244, [this](GameMachine& g) {
            dispatches.push_back({g.a(4), g.a(3)});
            g.a(4) = 0x0DEAD0;  // the callee may change A4
        });
        m.stand_in(PRINT_TEXT, [this](GameMachine& g) {
            ++prints;
            g.a(4) = 0x0BEEF0;
        });
        m.a(4) = ACTOR + 0x1000;
    }

    // Runs from a later entry with the caller's A4 saved on the stack above the return address.
    bool run_with_saved_a4(uint32_t entry, uint32_t saved_a4) {
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.a(7) -= 4;
        m.write32(m.a(7), saved_a4);
        m.pc() = entry;
        return m.run_until(GameMachine::RETURN_SENTINEL);
    }
};

TEST(BothPlayerDispatch, EachPlayerObjectIsDispatchedAndTheCallersA4Kept) {
    DispatchRun r;
    ASSERT_TRUE(r.m.call(BOTH_PLAYERS));
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{PLAYER_1, PLAYER_2}, {PLAYER_2, PLAYER_1}};
    EXPECT_EQ(r.dispatches, expected);
    EXPECT_EQ(r.prints, 1);
    EXPECT_EQ(r.m.a(4), ACTOR + 0x1000);
}

TEST(BothPlayerDispatch, LaterEntriesRunTheRest) {
    DispatchRun r;
    ASSERT_TRUE(r.run_with_saved_a4(0x06021C, 0x100ABC));
    const std::vector<std::pair<uint32_t, uint32_t>> second = {{PLAYER_2, PLAYER_1}};
    EXPECT_EQ(r.dispatches, second);
    EXPECT_EQ(r.m.a(4), 0x100ABCu);
}

TEST(BothPlayerDispatch, TheFlashTableRunsIntoTheDispatch) {
    {   // $060208: ORI.B #$03,D0, then the whole routine
        DispatchRun r;
        r.m.d(0) = 0x10;
        ASSERT_TRUE(r.m.call(0x060208));
        EXPECT_EQ(r.m.d(0), 0x13u);
        EXPECT_EQ(r.dispatches.size(), 2u);
        EXPECT_EQ(r.m.a(4), ACTOR + 0x1000);
    }
    {   // $060216: SBCD D0,D2 ($42 - $15 = $27), then the first dispatch with A4 and A3 as found
        DispatchRun r;
        r.m.d(0) = 0x15;
        r.m.d(2) = 0x42;
        r.m.a(3) = THIRD;
        set_ccr(r.m, 0x04);
        r.m.a(4) = ACTOR;
        r.m.stand_in(DISPATCH_244, [&r](GameMachine& g) {
            r.dispatches.push_back({g.a(4), g.a(3)});
            if (r.dispatches.size() == 1) {
                EXPECT_EQ(ccr() & 0x11, 0);  // X and C clear
            }
        });
        ASSERT_TRUE(r.run_with_saved_a4(0x060216, 0x100ABC));
        EXPECT_EQ(r.m.d(2) & 0xFF, 0x27u);
        ASSERT_EQ(r.dispatches.size(), 2u);
        EXPECT_EQ(r.dispatches[0], std::make_pair(ACTOR, THIRD));
    }
}

}  // namespace
