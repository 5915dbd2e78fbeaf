// The height-limit event task: the release of the dropping scenery, and the rare burst of nine
// runners on its second pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t HEIGHT_EVENT = 0x017AFC, RARE_BURST = 0x017B22, EVENT_DECODE = 0x017B04, EVENT_RETURN = 0x017B20;
constexpr uint32_t COUNTER = 0x100A44, EVENT_WORD = 0x108012;

TEST(HeightEventTask, CommonPassReleasesTheScenery) {
    for (uint8_t random : {uint8_t{0x00}, uint8_t{0x57}, uint8_t{0x59}, uint8_t{0xD8}}) {
        SCOPED_TRACE(random);
        GameMachine m;
        Services s;
        object_machine(m, s);
        s.random = {random};
        m.write16(COUNTER, 0x8001);
        m.write16(EVENT_WORD, 0x1234);
        ASSERT_TRUE(m.call(HEIGHT_EVENT));
        EXPECT_EQ(m.read16(COUNTER), 12);
        EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x18D7});
        EXPECT_EQ(m.read16(EVENT_WORD), 0x4156);
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        EXPECT_TRUE(s.created().empty());
    }
}

TEST(HeightEventTask, RareByteSendsNineRunnersOnTheNextPass) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    s.random = {0x58, 0xF8};
    m.write16(EVENT_WORD, 0x1234);
    ASSERT_TRUE(m.call(HEIGHT_EVENT));
    EXPECT_EQ(m.read32(TASK + HANDLER), RARE_BURST);
    EXPECT_EQ(m.read16(EVENT_WORD), 0x1234);
    EXPECT_EQ(m.read16(COUNTER), 12);
    ASSERT_TRUE(m.call(RARE_BURST));
    const std::vector<Created> runners = {
        {0x016312, 0x6351, TASK}, {0x016322, 0x6351, TASK}, {0x016332, 0x6351, TASK},
        {0x016342, 0x6351, TASK}, {0x016352, 0x6351, TASK}, {0x016362, 0x6351, TASK},
        {0x016372, 0x6351, TASK}, {0x016382, 0x6351, TASK}, {0x016420, 0x6351, TASK},
    };
    EXPECT_EQ(s.created(), runners);
    EXPECT_EQ(m.read16(EVENT_WORD), 0x1234);  // the scenery stays
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
}

TEST(HeightEventTask, RareByteThenNonZeroLowBitsReleasesOnePassLater) {
    for (uint8_t second : {uint8_t{0x01}, uint8_t{0x07}, uint8_t{0x5C}}) {
        SCOPED_TRACE(second);
        GameMachine m;
        Services s;
        object_machine(m, s);
        s.random = {0x58, second};
        ASSERT_TRUE(m.call(HEIGHT_EVENT));
        EXPECT_EQ(m.read16(EVENT_WORD), 0);
        ASSERT_TRUE(m.call(RARE_BURST));
        EXPECT_EQ(m.read16(EVENT_WORD), 0x4156);
        EXPECT_TRUE(s.created().empty());
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    }
}

// $017B04, inside the sound load: MOVE.B (A7),(A4)+, then the sound call with D0 as found.
TEST(HeightEventTask, EntryInsideTheSoundLoad) {
    GameMachine m;
    m.a(4) = TASK;
    m.a(7) = 0x10EF00;
    m.write8(0x10EF00, 0x9C);
    m.write8(TASK, 0x77);
    m.d(0) = 0x00001111;
    m.run_block(EVENT_DECODE);
    EXPECT_EQ(m.read8(TASK), 0x9C);
    EXPECT_EQ(m.a(4), TASK + 1);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from the byte moved
    EXPECT_EQ(pending_call(m), (RecordedCall{QUEUE_SOUND, 0x017B0C}));
    EXPECT_EQ(m.d(0), 0x00001111u);
    EXPECT_EQ(m.read16(COUNTER), 0);  // the counter store lies before the entry
}

TEST(HeightEventTask, ReturnEntryOnlyReturns) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x017AFC);
    ASSERT_TRUE(m.call(EVENT_RETURN));
    EXPECT_TRUE(s.routines().empty());
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x017AFCu);
}

// The rare burst with a create_task that returns D7 = 0 on success, as the real one does: every
// runner still gets priority $6351, because each spawn loads its own priority.

TEST(HeightEventTaskBurst, EachRunnerLoadsItsPriorityAfterCreateTaskClearedD7) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    s.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        g.d(7) = 0;  // a free block was found
    });
    s.random = {0x58, 0xF8};
    ASSERT_TRUE(m.call(HEIGHT_EVENT));
    ASSERT_TRUE(m.call(RARE_BURST));
    ASSERT_EQ(s.created().size(), 9u);
    for (const Created& c : s.created()) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        EXPECT_EQ(c.priority, 0x6351);
        EXPECT_EQ(c.parent, TASK);
    }
}

}  // namespace
