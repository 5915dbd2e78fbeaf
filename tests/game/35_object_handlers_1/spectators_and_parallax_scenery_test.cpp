// The six static background constructors: their records, tags, actions, the parallax fields
// and the drawing handlers they hand over to.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Calls each constructor once on a fresh machine and checks what it leaves in the task block and
// which services it reached. Spectators get a two-long tag at +24 and +28 and hand over to
// $017900; the parallax pair save their position at +128 and +132 and hand over to $017952. The
// last test enters one spectator constructor part-way and stops at its action call.
TEST(SpectatorObjects, ConstructorsLoadTagStartAndHandOver) {
    struct Case {
        uint32_t entry;
        uint32_t record;
        uint32_t tag_end;
        uint16_t action;
    };
    const Case cases[] = {{0x015C02, 0x015D32, 0x43542031, 0x001B},
                          {0x015C32, 0x015D40, 0x43542032, 0x001C},
                          {0x015C62, 0x015D4E, 0x43542033, 0x001D},
                          {0x015C92, 0x015D5C, 0x43542037, 0x0019}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        uint32_t tag_at_action = 0;
        s.stand_in(SET_ACTION, [&](services::ServiceContext& g) {
            tag_at_action = g.read32(g.a(4) + 28);
        }, 16, true);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{c.record}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(tag_at_action, c.tag_end);  // written before the action starts
        EXPECT_EQ(m.read32(TASK + 24), 0x20535045u);
        EXPECT_EQ(m.read32(TASK + 28), c.tag_end);
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x017900u);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));  // nothing drawn
    }
}

TEST(ParallaxScenery, ConstructorsSaveTheRecordsPositionAfterTheActionAndHandOver) {
    struct Case {
        uint32_t entry;
        uint32_t record;
        uint16_t action;
    };
    const Case cases[] = {{0x015CC2, 0x015D6A, 0x001E}, {0x015CFA, 0x015D78, 0x001F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // The record sets the position; the fields are copied after set_object_action.
        s.stand_in(INIT_OBJECT, [](services::ServiceContext& g) {
            // Both values carry a fraction (291.25 and 86.5), so a constructor that saved just the
            // whole-pixel words would fail the long compares at +128 and +132.
            g.write32(g.a(4) + POS_X, 0x01234000);
            g.write32(g.a(4) + HEIGHT, 0x00568000);
        }, 16, true);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{c.record}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read32(TASK + 128), 0x01234000u);
        EXPECT_EQ(m.read32(TASK + 132), 0x00568000u);
        EXPECT_EQ(m.read16(TASK + 136), 18);
        EXPECT_EQ(m.read16(TASK + 138), 16);
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x017952u);
    }
}

// $015C4E lies inside the constructor that starts at $015C32, so no record is loaded here and D0
// is whatever the caller left. $33 is none of the constructors' own actions, which shows that the
// block passes D0 through unchanged.
TEST(SpectatorObjects, ActionCallEntrySetsBit6AndStartsTheActionInD0) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.d(0) = 0x00000033;
    m.run_block(0x015C4E);
    EXPECT_TRUE(m.read8(TASK + OBJECT_FLAGS) & 0x40);
    // run_block stops with the call pending: the PC is at the service and the return address is on
    // top of the stack.
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x015C5A}));
    EXPECT_EQ(m.d(0), 0x33u);
}

}  // namespace
