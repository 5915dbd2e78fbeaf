// The per-stage ground hooks: the terrain line hook with its terrain look-up (result byte,
// event signal, splashes, display bits) and the height-limit hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t TERRAIN_LINE_HOOK = 0x017A56, HEIGHT_LIMIT_HOOK = 0x017AD8, TERRAIN_LOOKUP = 0x017BD6;
constexpr uint32_t LINE_TABLE = 0x017A6C, DISPLAY_BITS = 0x017AB0, DEFAULT_CODES = 0x017BF0, RESULTS = 0x017C10,
                   MAPS = 0x017CBA;
constexpr uint32_t STAGE_NUMBER = 0x105626, EVENT_WORD = 0x108012, EVENT_FACING = 0x108016;
constexpr uint32_t MAP = 0x100800;  // a column map in work RAM
constexpr uint32_t SPLASH_A = 0x017FE8, SPLASH_B = 0x017F8C, HEIGHT_EVENT = 0x017AFC;

// Stage 2 has the map, stage 3 none and default code 4, stage 4 none and default code 3.
void set_tables(GameMachine& m) {
    m.patch_rom(LINE_TABLE, {0, 0, 120, 0, 0});
    m.patch_rom(DISPLAY_BITS, {0, 0, 0x0300, 0x0500, 0});
    m.patch_rom(DEFAULT_CODES, {0, 0, 0, 4, 3});
    m.patch_rom(RESULTS, {0x1011, 0x1213, 0x1415, 0x1617});  // code k gives $10 + k
    m.patch_rom(MAPS, {0, 0, 0, 0, 0x0010, 0x0800, 0, 0, 0, 0});
    for (uint32_t col = 0; col < 64; ++col) m.write8(MAP + col, static_cast<uint8_t>(col % 8));
}

// create_task as the task system leaves it: D7 = 0, A1 = the new block, D2 changed too here.
void clobbering_create_task(Services& s) {
    s.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        g.d(7) = 0;
        g.d(2) = 0xDEADBEEF;
        g.a(1) = 0x100900;
    });
}

struct LookupCase {
    const char* what;
    uint16_t stage;
    int16_t x;
    uint32_t vel_x;
    uint8_t result;              // low byte of D7
    uint16_t code;               // D2.w
    std::vector<Created> created;
    uint16_t event_word;         // $FFFF = left as it was
    uint8_t facing;
    uint16_t display_attr;       // +90 afterwards (starts at $2000)
};

TEST(TerrainLineHook, LooksUpTheColumnUnderTheActor) {
    const uint32_t a4 = TASK;
    const LookupCase cases[] = {
        {"code 0 ORs the stage's bits", 2, 0x0005, 0, 0x10, 0, {}, 0xFFFF, 0x11, 0x2300},
        {"code 5 ORs them too", 2, 5 * 16 + 3, 0, 0x15, 5, {}, 0xFFFF, 0x11, 0x2300},
        {"code 4: splash B", 2, 4 * 16, 0, 0x14, 4, {{SPLASH_B, 0x6800, a4}}, 0xFFFF, 0x11, 0x2000},
        {"code 3 moving right: event and splash A", 2, 3 * 16, 0, 0x13, 3, {{SPLASH_A, 0x6800, a4}}, 0x1589, 0x80,
         0x2000},
        {"code 3 moving left: event only", 2, 3 * 16, 0xFFFFFFFF, 0x13, 3, {}, 0x1589, 0x00, 0x2000},
        {"code 7: splash A", 2, 7 * 16 + 15, 0, 0x17, 7, {{SPLASH_A, 0x6800, a4}}, 0xFFFF, 0x11, 0x2000},
        {"X 1024 + x is column x", 2, 1024 + 4 * 16, 0, 0x14, 4, {{SPLASH_B, 0x6800, a4}}, 0xFFFF, 0x11, 0x2000},
        {"negative X: low ten bits", 2, -1024 + 2 * 16, 0, 0x12, 2, {{SPLASH_A, 0x6800, a4}}, 0xFFFF, 0x11, 0x2000},
        {"no map, default 4: no splash", 3, 0x40, 0, 0x14, 4, {}, 0xFFFF, 0x11, 0x2000},
        {"no map, default 3: no event", 4, 0x40, 0, 0x13, 3, {}, 0xFFFF, 0x11, 0x2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Services s;
        object_machine(m, s);
        clobbering_create_task(s);
        set_tables(m);
        m.write16(STAGE_NUMBER, c.stage);
        m.write16(TASK + POS_X, static_cast<uint16_t>(c.x));
        m.write16(TASK + POS_Y, 200);
        m.write32(TASK + VEL_X, c.vel_x);
        m.write16(TASK + DISPLAY_ATTR, 0x2000);
        m.write16(EVENT_WORD, 0xFFFF);
        m.write8(EVENT_FACING, 0x11);
        m.d(7) = 0xAAAAAA00;
        m.d(2) = 0x55550000;
        ASSERT_TRUE(m.call(TERRAIN_LINE_HOOK));
        EXPECT_EQ(m.d(7), 0xAAAAAA00u | c.result);  // only the low byte is the result
        // A map code is loaded into a cleared D2, a default code into its low word only; either
        // way it is kept across the creation.
        EXPECT_EQ(m.d(2), (c.stage == 2 ? 0u : 0x55550000u) | c.code);
        EXPECT_EQ(s.created(), c.created);
        EXPECT_EQ(m.read16(EVENT_WORD), c.event_word);
        EXPECT_EQ(m.read8(EVENT_FACING), c.facing);
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), c.display_attr);
        EXPECT_EQ(m.a(7), 0x10F000u);
    }
}

TEST(TerrainLineHook, ActorShortOfTheLineReportsNothing) {
    for (int16_t y : {int16_t{119}, int16_t{120}, int16_t{-5}}) {
        SCOPED_TRACE(y);
        GameMachine m;
        Services s;
        object_machine(m, s);
        set_tables(m);
        m.write16(STAGE_NUMBER, 2);
        m.write16(TASK + POS_Y, static_cast<uint16_t>(y));
        m.write16(TASK + POS_X, 0);  // code 0
        m.write16(TASK + DISPLAY_ATTR, 0x2000);
        m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(TERRAIN_LINE_HOOK));
        if (y < 120) {
            EXPECT_EQ(m.d(7), 0u);
            EXPECT_EQ(ccr() & 0x04, 0x04);
            EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x2000);
        } else {  // the line itself is looked up
            EXPECT_EQ(m.d(7), 0xFFFFFF10u);
            EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x2300);
        }
    }
}

// The flags the hook leaves: from the OR for codes 0 and 5, from the compare with 5 otherwise.
TEST(TerrainLineHook, FlagsOnReturn) {
    struct Case {
        int16_t x;
        uint16_t attr;
        uint8_t nzvc;
    } cases[] = {{0, 0x0000, 0x00}, {0, 0x8000, 0x08}, {6 * 16, 0x0000, 0x00}, {1 * 16, 0x0000, 0x09}};
    for (const auto& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        set_tables(m);
        m.write16(STAGE_NUMBER, 2);
        m.write16(TASK + POS_X, static_cast<uint16_t>(c.x));
        m.write16(TASK + POS_Y, 120);
        m.write16(TASK + DISPLAY_ATTR, c.attr);
        ASSERT_TRUE(m.call(TERRAIN_LINE_HOOK));
        EXPECT_EQ(ccr() & 0x0F, c.nzvc) << c.x;
    }
}

TEST(HeightLimitHook, StartsTheEventAt320) {
    for (int16_t height : {int16_t{319}, int16_t{320}, int16_t{900}, int16_t{-1}}) {
        SCOPED_TRACE(height);
        GameMachine m;
        Services s;
        object_machine(m, s);
        clobbering_create_task(s);
        m.write16(TASK + HEIGHT, static_cast<uint16_t>(height));
        m.d(6) = 0x12345678;
        ASSERT_TRUE(m.call(HEIGHT_LIMIT_HOOK));
        const bool reached = height >= 320;
        EXPECT_EQ(m.d(7), reached ? 1u : 0u);
        EXPECT_EQ((ccr() & 0x04) != 0, !reached);
        const std::vector<Created> expected = reached ? std::vector<Created>{{HEIGHT_EVENT, 0x7000, 0}} : std::vector<Created>{};
        EXPECT_EQ(s.created(), expected);
    }
}

}  // namespace
