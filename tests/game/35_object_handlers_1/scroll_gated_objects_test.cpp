// Scroll-gated objects: variant f's constructor and wait (352 and 448 on the third layer's scroll
// word, both strict), variant c's constructor, and the entries inside variant d's and e's
// instructions, which do their odd work before joining the handlers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SCROLL_X_WORD = 0x100A20, LAYER_2_WORD = 0x100A54, SCRATCH = 0x100F00;
constexpr uint32_t F_CREATE = 0x01457A, F_WAIT = 0x014588, F_LOW = 0x0145C0, F_HIGH = 0x014608;
constexpr uint32_t KEEP_X = 0x7777AAAA;

struct Pass {
    uint32_t handler, pos_x;
    uint8_t facing;
    std::vector<uint16_t> actions;
    int updates, displays;
    bool flag_set;
    std::vector<uint32_t> records;
    uint32_t a3;
};

Pass run(GameMachine& m, uint32_t entry, uint32_t scroll_word, int16_t scroll) {
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write16(scroll_word, static_cast<uint16_t>(scroll));
    EXPECT_TRUE(m.call(entry));
    return {m.read32(BLOCK), m.read32(BLOCK + 32), m.read8(BLOCK + 88), log.actions(), log.updates(),
            log.displays(), log.action_flag_set(), log.records(), m.a(3)};
}

TEST(ScrollGatedObjects, VariantFConstructorAndWaitSetUpAZoneOnlyBeyondTheirLimits) {
    struct Case {
        uint32_t entry;
        int16_t scroll;
        uint32_t handler, pos_x;
        uint8_t facing;
        std::vector<uint16_t> actions;
        int displays;
    };
    // Facing $5A stands for the record's byte: the low set-up keeps it, the high one writes $80.
    const Case cases[] = {
        {F_WAIT, 351, F_LOW, 0x01400000, 0x5A, {0x9E}, 1},
        {F_WAIT, 352, F_WAIT, KEEP_X, 0x5A, {}, 0},
        {F_WAIT, 448, F_WAIT, KEEP_X, 0x5A, {}, 0},
        {F_WAIT, 449, F_HIGH, 0x03200000, 0x80, {0x9F}, 1},
        {F_WAIT, -16, F_LOW, 0x01400000, 0x5A, {0x9E}, 1},
        {F_WAIT, -32768, F_LOW, 0x01400000, 0x5A, {0x9E}, 1},  // signed: the word less 352 overflows
        {F_WAIT, 32767, F_HIGH, 0x03200000, 0x80, {0x9F}, 1},
        {F_CREATE, 400, F_WAIT, KEEP_X, 0x5A, {}, 0},
        {F_CREATE, 100, F_LOW, 0x01400000, 0x5A, {0x9E}, 1},
        {F_CREATE, 500, F_HIGH, 0x03200000, 0x80, {0x9F}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << std::dec << " " << c.scroll);
        GameMachine m;
        m.write32(BLOCK, c.entry);
        m.write32(BLOCK + 32, KEEP_X);
        m.write8(BLOCK + 88, 0x5A);
        Pass p = run(m, c.entry, LAYER_2_WORD, c.scroll);
        EXPECT_EQ(p.handler, c.handler);
        EXPECT_EQ(p.pos_x, c.pos_x);
        EXPECT_EQ(p.facing, c.facing);
        EXPECT_EQ(p.actions, c.actions);
        if (!c.actions.empty()) {
            EXPECT_TRUE(p.flag_set);
        }
        EXPECT_EQ(p.updates, c.displays);  // drawn in the set-up's own pass
        EXPECT_EQ(p.displays, c.displays);
        EXPECT_EQ(p.a3, 0x100A00u);
        EXPECT_EQ(p.records, c.entry == F_CREATE ? std::vector<uint32_t>{0x014656} : std::vector<uint32_t>{});
    }
}

// Pass by pass: out to the right, back through the middle, out to the left. The left set-up
// keeps the facing byte that the right one wrote, and a jump across the middle hides the
// object for one pass.
TEST(ScrollGatedObjects, VariantFRunsThroughBothZones) {
    struct Step {
        int16_t scroll;
        uint32_t handler_after;
        int displays;
    };
    const Step steps[] = {{400, F_WAIT, 0}, {449, F_HIGH, 1}, {500, F_HIGH, 1}, {448, F_WAIT, 0},
                          {300, F_LOW, 1},  {351, F_LOW, 1},  {600, F_WAIT, 0}, {600, F_HIGH, 1}};
    GameMachine m;
    m.write8(BLOCK + 88, 0x00);
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write16(LAYER_2_WORD, 400);
    ASSERT_TRUE(m.call(F_CREATE));
    int displays = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scroll);
        m.write16(LAYER_2_WORD, static_cast<uint16_t>(s.scroll));
        ASSERT_TRUE(m.call(m.read32(BLOCK)));
        EXPECT_EQ(m.read32(BLOCK), s.handler_after);
        EXPECT_EQ(log.displays() - displays, s.displays);
        displays = log.displays();
    }
    EXPECT_EQ(m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(m.read32(BLOCK + 32), 0x03200000u);
    EXPECT_EQ(log.actions(), (std::vector<uint16_t>{0x9F, 0x9E, 0x9F}));
}

TEST(ScrollGatedObjects, VariantCConstructorRunsTheWaitAtOnce) {
    struct Case {
        int16_t scroll;
        uint32_t handler, pos_x;
        std::vector<uint16_t> actions;
    };
    const Case cases[] = {{79, 0x01438C, 0x00000000, {0x9B}},
                          {80, 0x014352, KEEP_X, {}},
                          {240, 0x014352, KEEP_X, {}},
                          {241, 0x0143D0, 0x02800000, {0x9A}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        GameMachine m;
        m.write32(BLOCK + 32, KEEP_X);
        m.write8(BLOCK + 88, 0x5A);
        Pass p = run(m, 0x014344, SCROLL_X_WORD, c.scroll);
        EXPECT_EQ(p.records, std::vector<uint32_t>{0x01462C});
        EXPECT_EQ(p.handler, c.handler);
        EXPECT_EQ(p.pos_x, c.pos_x);
        EXPECT_EQ(p.facing, 0x5A);
        EXPECT_EQ(p.actions, c.actions);
        EXPECT_EQ(p.displays, 0);  // the zone handlers draw from the next pass
    }
}

// $014412: ANDI.W #$20,D0, then the wait's high branch on the result.
TEST(ScrollGatedObjects, EntryInsideVariantDsWaitTestsBit5OfD0) {
    for (uint32_t d0 : {0xFFFF00DFu, 0x00000020u, 0x12340021u}) {
        SCOPED_TRACE(testing::Message() << std::hex << d0);
        GameMachine m;
        m.write32(BLOCK, 0x014402);
        m.write32(BLOCK + 32, KEEP_X);
        m.d(0) = d0;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(0x014412));
        const bool set = d0 & 0x20;
        EXPECT_EQ(m.read32(BLOCK), set ? 0x014480u : 0x014402u);
        EXPECT_EQ(m.read32(BLOCK + 32), set ? 0x03C00000u : KEEP_X);
        EXPECT_EQ(log.actions(), set ? std::vector<uint16_t>{0x9C} : std::vector<uint16_t>{});
        if (!set) {
            EXPECT_EQ(m.d(0), d0 & 0xFFFF0000u);
        }
    }
}

// $014486: BSET D0,-(A0) and OR.B -(A0),D5, then the right handler's BLE.W on the OR's flags:
// a zero or negative byte sends the object back to waiting, a positive one draws it.
TEST(ScrollGatedObjects, EntryInsideVariantDsRightTestDecidesOnTheOr) {
    struct Case {
        uint8_t d5, below;
        bool drawn;
    };
    const Case cases[] = {{0x00, 0x00, false}, {0x01, 0x00, true}, {0x00, 0x40, true}, {0x80, 0x00, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.d5) << " " << int(c.below));
        GameMachine m;
        m.write32(BLOCK, 0x014480);
        m.a(0) = SCRATCH + 2;
        m.d(0) = 3;
        m.d(5) = 0xABCDEF00u | c.d5;
        m.write8(SCRATCH + 1, 0x00);
        m.write8(SCRATCH, c.below);
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(0x014486));
        EXPECT_EQ(m.a(0), SCRATCH);
        EXPECT_EQ(m.read8(SCRATCH + 1), 0x08);
        EXPECT_EQ(m.read8(SCRATCH), c.below);
        EXPECT_EQ(m.d(5), 0xABCDEF00u | c.d5 | c.below);
        EXPECT_EQ(m.read32(BLOCK), c.drawn ? 0x014480u : 0x014402u);
        EXPECT_EQ(log.updates(), c.drawn ? 1 : 0);
        EXPECT_EQ(log.displays(), c.drawn ? 1 : 0);
    }
}

// $014506 sets bits of D0 and returns; $01450A and $01449A are the display calls' returns.
TEST(ScrollGatedObjects, TailEntriesOnlyReturn) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.d(0) = 0x12345601;
    ASSERT_TRUE(m.call(0x014506));
    EXPECT_EQ(m.d(0), 0x123456EFu);
    for (uint32_t entry : {0x01450Au, 0x01449Au}) {
        m.d(0) = 7;
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(m.d(0), 7u);
    }
    EXPECT_EQ(log.displays(), 0);
    ASSERT_TRUE(m.call(0x014494));
    EXPECT_EQ(log.displays(), 1);
    EXPECT_EQ(log.updates(), 0);
}

}  // namespace
