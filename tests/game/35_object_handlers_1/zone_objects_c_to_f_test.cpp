// Scroll-zone objects c to f: the waits enter a zone only beyond their entry limits (strict),
// the zone handlers keep the object drawn while the scroll word stays beyond their stay
// limits, and the entries inside instructions do their odd work before joining the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SCROLL_X_WORD = 0x100A20, LAYER_2_WORD = 0x100A54, SCRATCH = 0x100F00;
constexpr uint32_t KEEP_X = 0x7777AAAA;

struct Variant {
    const char* name;
    uint32_t scroll_word, wait, low_handler, high_handler;
    int16_t low_entry, low_stay, high_entry, high_stay;
    uint32_t low_x, high_x;
    int low_facing, high_facing;  // -1: left as it was
    uint16_t low_action, high_action;
    bool draws_at_set_up;
};

const Variant C = {"c", SCROLL_X_WORD, 0x014352, 0x01438C, 0x0143D0, 80, 80, 240, 240,
                   0x00000000, 0x02800000, -1, -1, 0x9B, 0x9A, false};
const Variant D = {"d", SCROLL_X_WORD, 0x014402, 0x01443C, 0x014480, 384, 400, 576, 480,
                   0x01400000, 0x03C00000, -1, -1, 0x9A, 0x9C, false};
const Variant E = {"e", LAYER_2_WORD, 0x0144B2, 0x0144F0, 0x014536, 192, 192, 288, 288,
                   0x00A00000, 0x02800000, 0x80, 0x00, 0x9D, 0x9E, true};
// Of f only the zone handlers are placed here: the low one from its compare at $0145C4.
const Variant F = {"f", LAYER_2_WORD, 0x014588, 0x0145C4, 0x014608, 352, 352, 448, 448,
                   0x01400000, 0x03200000, -1, 0x80, 0x9E, 0x9F, true};

struct Pass {
    uint32_t handler, pos_x;
    uint8_t facing;
    int updates, displays;
    std::vector<uint16_t> actions;
    bool flag_set;
    uint32_t a3;
};

Pass run_pass(GameMachine& m, const Variant& v, uint32_t entry, int16_t scroll) {
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write16(v.scroll_word, static_cast<uint16_t>(scroll));
    EXPECT_TRUE(m.call(entry));
    EXPECT_EQ(log.updates(), log.displays());
    return {m.read32(BLOCK), m.read32(BLOCK + 32), m.read8(BLOCK + 88), log.updates(), log.displays(),
            log.actions(), log.action_flag_set(), m.a(3)};
}

Pass fresh_pass(const Variant& v, uint32_t entry, int16_t scroll) {
    GameMachine m;
    m.write32(BLOCK, entry);
    m.write32(BLOCK + 32, KEEP_X);
    m.write8(BLOCK + 88, 0x5A);
    m.a(3) = 0x00DEAD00;
    return run_pass(m, v, entry, scroll);
}

TEST(ZoneObjectsCToF, WaitsEnterAZoneOnlyBeyondTheirEntryLimits) {
    for (const Variant* v : {&C, &D, &E}) {
        SCOPED_TRACE(v->name);
        struct Case {
            int16_t scroll;
            int zone;  // -1 low, 0 none, 1 high
        };
        const Case cases[] = {{static_cast<int16_t>(v->low_entry - 1), -1},
                              {v->low_entry, 0},
                              {v->high_entry, 0},
                              {static_cast<int16_t>(v->high_entry + 1), 1},
                              {-16, -1},
                              {-32768, -1},
                              {32767, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.scroll);
            Pass p = fresh_pass(*v, v->wait, c.scroll);
            EXPECT_EQ(p.a3, 0x100A00u);
            if (c.zone == 0) {
                EXPECT_EQ(p.handler, v->wait);
                EXPECT_EQ(p.pos_x, KEEP_X);
                EXPECT_EQ(p.facing, 0x5A);
                EXPECT_TRUE(p.actions.empty());
                EXPECT_EQ(p.displays, 0);
                continue;
            }
            const bool low = c.zone < 0;
            EXPECT_EQ(p.handler, low ? v->low_handler : v->high_handler);
            EXPECT_EQ(p.pos_x, low ? v->low_x : v->high_x);
            const int facing = low ? v->low_facing : v->high_facing;
            EXPECT_EQ(p.facing, facing < 0 ? 0x5A : facing);
            EXPECT_EQ(p.actions, std::vector<uint16_t>{low ? v->low_action : v->high_action});
            EXPECT_TRUE(p.flag_set);
            // c and d first draw in the next pass; e draws at once (entry limit = stay limit).
            EXPECT_EQ(p.displays, v->draws_at_set_up ? 1 : 0);
        }
    }
}

TEST(ZoneObjectsCToF, ZoneHandlersGoBackToWaitingAtTheirStayLimits) {
    for (const Variant* v : {&C, &D, &E, &F}) {
        SCOPED_TRACE(v->name);
        struct Case {
            uint32_t handler;
            int16_t scroll;
            bool stays;
        };
        const Case cases[] = {
            {v->low_handler, static_cast<int16_t>(v->low_stay - 1), true},
            {v->low_handler, v->low_stay, false},
            {v->low_handler, static_cast<int16_t>(v->high_entry + 1), false},  // hidden for a pass
            {v->low_handler, -1, true},
            {v->high_handler, static_cast<int16_t>(v->high_stay + 1), true},
            {v->high_handler, v->high_stay, false},
            {v->high_handler, -5, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << c.handler << std::dec << " " << c.scroll);
            Pass p = fresh_pass(*v, c.handler, c.scroll);
            EXPECT_EQ(p.handler, c.stays ? c.handler : v->wait);
            EXPECT_EQ(p.displays, c.stays ? 1 : 0);
            EXPECT_EQ(p.pos_x, KEEP_X);
            EXPECT_TRUE(p.actions.empty());
            // Every handler loads the scroll block; f's low test is entered after its load.
            EXPECT_EQ(p.a3, c.handler == 0x0145C4 ? 0x00DEAD00u : 0x100A00u);
        }
    }
}

// Variant d's stay limits are wider than its entry limits: a pass-by-pass run through both.
TEST(ZoneObjectsCToF, VariantDHoldsItsZonesBetweenEntryAndStayLimits) {
    struct Step {
        int16_t scroll;
        uint32_t handler_after;
        int displays;
    };
    const Step steps[] = {
        {390, D.wait, 0},         {383, D.low_handler, 0},  {399, D.low_handler, 1},
        {390, D.low_handler, 1},  {400, D.wait, 0},         {400, D.wait, 0},
        {577, D.high_handler, 0}, {481, D.high_handler, 1}, {480, D.wait, 0},
        {500, D.wait, 0},         {576, D.wait, 0},         {577, D.high_handler, 0},
    };
    GameMachine m;
    m.write32(BLOCK, D.wait);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scroll);
        Pass p = run_pass(m, D, m.read32(BLOCK), s.scroll);
        EXPECT_EQ(p.handler, s.handler_after);
        EXPECT_EQ(p.displays, s.displays);
    }
}

// The constructors of d and e read their records and run the waiting test in the same pass.
TEST(ZoneObjectsCToF, ConstructorsRunTheWaitingTestAtOnce) {
    struct Case {
        const Variant* v;
        uint32_t create, record;
        int16_t scroll;
        uint32_t handler;
        int displays;
    };
    const Case cases[] = {
        {&D, 0x0143F4, 0x01462C, 500, D.wait, 0},        {&D, 0x0143F4, 0x01462C, 100, D.low_handler, 0},
        {&E, 0x0144A4, 0x01463A, 250, E.wait, 0},        {&E, 0x0144A4, 0x01463A, 100, E.low_handler, 1},
        {&E, 0x0144A4, 0x01463A, 300, E.high_handler, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v->name << " " << c.scroll);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write16(c.v->scroll_word, static_cast<uint16_t>(c.scroll));
        ASSERT_TRUE(m.call(c.create));
        EXPECT_EQ(log.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        EXPECT_EQ(log.displays(), c.displays);
    }
}

// $0144C6 is the wait's high-limit branch, entered with the flags as found.
TEST(ZoneObjectsCToF, VariantEHighBranchFollowsTheFlagsAsFound) {
    struct Case {
        uint8_t ccr;  // X N Z V C
        bool high;
    };
    const Case cases[] = {{0x00, true}, {0x0A, true}, {0x04, false}, {0x08, false}, {0x02, false}, {0x0E, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ccr));
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.a(3) = 0x100A00;
        m.write32(BLOCK, E.wait);
        m.write32(BLOCK + 32, KEEP_X);
        m.write8(BLOCK + 88, 0x80);
        m.write16(LAYER_2_WORD, 300);
        set_ccr(m, c.ccr);
        ASSERT_TRUE(m.call(0x0144C6));
        EXPECT_EQ(m.read32(BLOCK), c.high ? E.high_handler : E.wait);
        EXPECT_EQ(m.read32(BLOCK + 32), c.high ? E.high_x : KEEP_X);
        EXPECT_EQ(m.read8(BLOCK + 88), c.high ? 0x00 : 0x80);
        EXPECT_EQ(log.actions(), c.high ? std::vector<uint16_t>{0x9E} : std::vector<uint16_t>{});
    }
}

// Entries inside instructions and mid-way starts: what each does before joining the code.
TEST(ZoneObjectsCToF, InnerEntriesDoTheirOwnWorkThenJoin) {
    {   // $014400: NEG.B D2, then variant d's waiting test.
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.d(2) = 0x12345601;
        m.write16(SCROLL_X_WORD, 600);
        ASSERT_TRUE(m.call(0x014400));
        EXPECT_EQ(m.d(2), 0x123456FFu);
        EXPECT_EQ(m.read32(BLOCK + 32), D.high_x);
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x9C});
    }
    {   // $014500: ORI.B #$F8,D0, then the display call and the RTS at $01450A.
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.d(0) = 0xAAAA0003;
        uint32_t d0_at_display = 0;
        m.stand_in(ADD_TO_DISPLAY_LIST, [&d0_at_display](GameMachine& g) { d0_at_display = g.d(0); });
        ASSERT_TRUE(m.call(0x014500));
        EXPECT_EQ(d0_at_display, 0xAAAA00FBu);
        EXPECT_EQ(log.updates(), 0);
    }
    {   // $014518: variant e's high set-up without its facing store.
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write8(BLOCK + 88, 0x80);
        m.write16(LAYER_2_WORD, 300);
        ASSERT_TRUE(m.call(0x014518));
        EXPECT_EQ(m.read8(BLOCK + 88), 0x80);
        EXPECT_EQ(m.read32(BLOCK + 32), E.high_x);
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x9E});
        EXPECT_EQ(m.read32(BLOCK), E.high_handler);
        EXPECT_EQ(log.displays(), 1);
    }
    {   // $014600: ORI.B #$BC,-(A0) and ORI.B #$08,D1, then variant f's high test.
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.a(0) = SCRATCH + 1;
        m.write8(SCRATCH, 0x01);
        m.d(1) = 0x00000070;
        m.write16(LAYER_2_WORD, 448);
        ASSERT_TRUE(m.call(0x014600));
        EXPECT_EQ(m.a(0), SCRATCH);
        EXPECT_EQ(m.read8(SCRATCH), 0xBDu);
        EXPECT_EQ(m.d(1), 0x00000078u);
        EXPECT_EQ(m.read32(BLOCK), F.wait);  // 448 is not above the stay limit
        EXPECT_EQ(log.displays(), 0);
    }
    {   // $014602: variant f's high handler stored and its test run at once.
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.write16(LAYER_2_WORD, 449);
        ASSERT_TRUE(m.call(0x014602));
        EXPECT_EQ(m.read32(BLOCK), F.high_handler);
        EXPECT_EQ(log.displays(), 1);
        EXPECT_EQ(m.a(3), 0x100A00u);
    }
}

}  // namespace
