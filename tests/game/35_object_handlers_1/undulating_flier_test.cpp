// The undulating flier: its constructor and the entries inside two sibling constructors, the two
// set-ups, the drift, swoop and sink loop of 32 passes each, and the removal at X 288 or less.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t GRAVITY_STEP = 0x00EFCE;

// gravity_step as the object core has it: vel_height := vspeed; vspeed -= gravity.
void stand_in_gravity_step(GameMachine& m, int& steps) {
    m.stand_in(GRAVITY_STEP, [&steps](GameMachine& g) {
        ++steps;
        const uint32_t vspeed = g.read32(BLOCK + 68);
        g.write32(BLOCK + 60, vspeed);
        g.write32(BLOCK + 68, vspeed - g.read32(BLOCK + 72));
        g.d(0) = vspeed;
    });
}

TEST(UndulatingFlier, ConstructorStartsAction70AndStoresTheDriftSetUp) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x014DB6));
    EXPECT_EQ(log.records(), std::vector<uint32_t>{0x015B68});
    EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x70});
    EXPECT_TRUE(log.action_flag_set());
    EXPECT_EQ(m.read32(BLOCK), 0x014E36u);
    EXPECT_EQ(log.updates() + log.displays(), 0);
}

TEST(UndulatingFlier, SiblingConstructorsStartAction70WithTheirRecordAndSetUp) {
    const uint32_t cases[][3] = {{0x014DF6, 0x015B84, 0x014E4E}, {0x014E16, 0x015B92, 0x014E36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(c[0]));
        EXPECT_EQ(log.records(), std::vector<uint32_t>{c[1]});
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{0x70});
        EXPECT_TRUE(log.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK), c[2]);
    }
}

TEST(UndulatingFlier, EntriesInsideTheSiblingConstructors) {
    struct Case {
        uint32_t entry;
        bool inits;
        uint32_t d6_after, handler;
    };
    const Case cases[] = {
        {0x014DFA, true, 0x12345600, 0x014E4E},   // init with A0 as found, then action $70
        {0x014E04, false, 0x1234567F, 0x014E4E},  // ORI.B #$7F,D6, then the action with D0 as found
        {0x014E28, false, 0x12345600, 0x014E36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        m.a(0) = 0x0155AA;
        m.d(0) = 0x00000123;
        m.d(6) = 0x12345600;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(log.records(), c.inits ? std::vector<uint32_t>{0x0155AA} : std::vector<uint32_t>{});
        EXPECT_EQ(log.actions(), std::vector<uint16_t>{static_cast<uint16_t>(c.inits ? 0x70 : 0x123)});
        EXPECT_EQ(m.d(6), c.d6_after);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
    }
}

TEST(UndulatingFlier, SetUpsGiveVelocityGravityAndTheirPhase) {
    for (const auto& [setup, phase] : {std::pair{0x014E36u, 0x014E66u}, std::pair{0x014E4Eu, 0x014E92u}}) {
        SCOPED_TRACE(setup);
        GameMachine m;
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(setup));
        EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD2000u);
        EXPECT_EQ(m.read32(BLOCK + 72), 0xFFFFF800u);
        EXPECT_EQ(m.read32(BLOCK), phase);
    }
}

// Runs the object pass by pass from the drift set-up and follows the three phases.
TEST(UndulatingFlier, LoopsThroughDriftSwoopAndSinkOf32PassesEach) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    int gravity_steps = 0;
    stand_in_gravity_step(m, gravity_steps);
    m.a(4) = BLOCK;
    m.write16(BLOCK + 32, 1000);
    ASSERT_TRUE(m.call(0x014E36));
    std::vector<uint32_t> handler_after;  // per drawn pass
    for (int pass = 2; pass <= 98; ++pass) {
        ASSERT_TRUE(m.call(m.read32(BLOCK)));
        handler_after.push_back(m.read32(BLOCK));
        if (pass == 33) {  // the last drift pass: the first drift kept vel_height 0
            EXPECT_EQ(m.read32(BLOCK + 60), 0u);
            EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD2000u);
            EXPECT_EQ(m.read16(BLOCK + 22), 0);
        }
        if (pass == 65) {  // the last swoop pass
            EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFB2000u);  // -4.875
            EXPECT_EQ(m.read32(BLOCK + 60), 31u * 0x800);
            EXPECT_EQ(m.read32(BLOCK + 68), 32u * 0x800);
            EXPECT_EQ(gravity_steps, 32);
        }
        if (pass == 97) {  // the last sink pass
            EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD2000u);
            EXPECT_EQ(m.read32(BLOCK + 60), 0xFFFFA000u);
            EXPECT_EQ(m.read32(BLOCK + 128), 0x00001000u);
            EXPECT_EQ(gravity_steps, 32);
        }
    }
    for (size_t i = 0; i < handler_after.size(); ++i) {
        const int pass = static_cast<int>(i) + 2;
        const uint32_t expected = pass <= 33 ? 0x014E72 : pass <= 65 ? 0x014EAE : pass <= 97 ? 0x014EF8 : 0x014E72;
        EXPECT_EQ(handler_after[i], expected) << "pass " << pass;
    }
    EXPECT_EQ(log.updates(), 97);
    EXPECT_EQ(log.displays(), 97);
    EXPECT_EQ(m.read16(BLOCK + 22), 31);               // the second drift has begun
    EXPECT_EQ(m.read32(BLOCK + 60), 0xFFFFA000u);      // and keeps sinking
}

// Each step tests X before its countdown: at 288 or less nothing else happens in that pass.
TEST(UndulatingFlier, RemovedAtXWord288OrLessBeforeTheCountdown) {
    struct Case {
        uint32_t entry;
        uint16_t x;
        bool removed;
    };
    const Case cases[] = {
        {0x014E66, 288, true}, {0x014E66, 289, false}, {0x014E66, 0xFFF0, true},
        {0x014E92, 288, true}, {0x014E92, 289, false},
        {0x014EF8, 288, true}, {0x014EF8, 289, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " x " << std::dec << c.x);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        int gravity_steps = 0;
        stand_in_gravity_step(m, gravity_steps);
        m.a(4) = BLOCK;
        m.write16(BLOCK + 32, c.x);
        m.write16(BLOCK + 22, 5);
        m.write32(BLOCK + 60, 0x11112222);
        m.write32(BLOCK + 68, 0x33334444);
        ASSERT_TRUE(m.call(c.entry));
        if (c.entry == 0x014E92 && c.removed) {  // the swoop set-up cleared both speeds first
            EXPECT_EQ(m.read32(BLOCK + 60), 0u);
            EXPECT_EQ(m.read32(BLOCK + 68), 0u);
        }
        const uint16_t set_up_count = c.entry == 0x014EF8 ? 5 : 32;
        if (c.removed) {
            EXPECT_EQ(m.read32(BLOCK), REMOVE_TASK);
            EXPECT_EQ(m.read16(BLOCK + 22), set_up_count);
        } else {
            EXPECT_NE(m.read32(BLOCK), REMOVE_TASK);
            EXPECT_EQ(m.read16(BLOCK + 22), set_up_count - 1);
        }
        EXPECT_EQ(log.updates(), c.removed ? 0 : 1);
        EXPECT_EQ(log.displays(), c.removed ? 0 : 1);
        EXPECT_EQ(gravity_steps, !c.removed && c.entry == 0x014E92 ? 1 : 0);
    }
}

// The sink phase's end branches back to the drift set-up: a new drift phase in the same pass.
TEST(UndulatingFlier, SinkEndStartsTheDriftPhaseInTheSamePass) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    m.a(4) = BLOCK;
    m.write16(BLOCK + 32, 500);
    m.write16(BLOCK + 22, 0);
    m.write32(BLOCK + 52, 0xFFFD2000);
    m.write32(BLOCK + 128, 0x1000);
    ASSERT_TRUE(m.call(0x014EF8));
    EXPECT_EQ(m.read32(BLOCK), 0x014E72u);
    EXPECT_EQ(m.read16(BLOCK + 22), 31);
    EXPECT_EQ(m.read32(BLOCK + 52), 0xFFFD2000u);  // the drift step adds nothing
    EXPECT_EQ(log.updates(), 1);
}

TEST(UndulatingFlier, EntryInsideTheSwoopDecrementOrsThroughA6) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    int gravity_steps = 0;
    stand_in_gravity_step(m, gravity_steps);
    m.a(4) = BLOCK;
    m.a(6) = 0x100010;
    m.write8(0x100010, 0x05);
    m.write8(0x100011, 0x40);
    m.d(0) = 0x00000001;
    ASSERT_TRUE(m.call(0x014EBA));
    EXPECT_EQ(m.read8(0x100010), 0x2D);
    EXPECT_EQ(m.read8(0x100011), 0x40);
    EXPECT_EQ(m.a(6), 0x100011u);
    EXPECT_EQ(gravity_steps, 1);
    EXPECT_EQ(log.updates(), 1);
    EXPECT_EQ(log.displays(), 1);
}

}  // namespace
