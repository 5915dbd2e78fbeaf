// The rare burst with a create_task that returns D7 = 0 on success, as the real one does: every
// runner still gets priority $6351, because each spawn loads its own priority.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t HEIGHT_EVENT = 0x017AFC, RARE_BURST = 0x017B22;

TEST(HeightEventTaskBurst, EachRunnerLoadsItsPriorityAfterCreateTaskClearedD7) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.stand_in(CREATE_TASK, [&s](GameMachine& g) {
        s.calls.push_back(CREATE_TASK);
        s.created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
        g.d(7) = 0;  // a free block was found
    });
    s.random = {0x58, 0xF8};
    ASSERT_TRUE(m.call(HEIGHT_EVENT));
    ASSERT_TRUE(m.call(RARE_BURST));
    ASSERT_EQ(s.created.size(), 9u);
    for (const Created& c : s.created) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        EXPECT_EQ(c.priority, 0x6351);
        EXPECT_EQ(c.parent, TASK);
    }
}

}  // namespace
