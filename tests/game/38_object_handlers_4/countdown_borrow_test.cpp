// The presenters' and controllers' countdowns end only on the borrow of their decrement: a word
// count of $8000 or more (a byte count of $80 or more) goes on exactly as a count of 1 does (the
// same handler, the same calls), and only 0 moves the object on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/continue_scene_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t OWN = 0x100400, PARENT = 0x100300;

struct Countdown {
    const char* name;
    uint32_t handler;
    uint32_t counter;  // offset in the task block
    bool byte;
};

struct Pass {
    uint32_t handler;
    std::vector<uint32_t> calls;
    bool operator==(const Pass&) const = default;
};

Pass run(const Countdown& row, uint16_t count, uint16_t* count_after) {
    GameMachine m;
    continue_scene::SceneServices s;
    s.install(m);
    m.a(4) = OWN;
    m.a(5) = 0x108000;
    m.write16(OWN + 10, static_cast<uint16_t>(PARENT - 0x100000));
    m.write32(OWN + HANDLER, row.handler);
    m.write16(OWN + 134, 0xFFFF);  // the continue digit steps only when a half has finished
    if (row.byte) {
        m.write8(OWN + row.counter, static_cast<uint8_t>(count));
    } else {
        m.write16(OWN + row.counter, count);
    }
    EXPECT_TRUE(m.call(row.handler));
    *count_after = row.byte ? m.read8(OWN + row.counter) : m.read16(OWN + row.counter);
    return {m.read32(OWN + HANDLER), s.routines()};
}

TEST(PresenterCountdowns, EndOnlyOnTheBorrow) {
    const Countdown rows[] = {
        {"continue lead-in", 0x01B5AA, 22, false},
        {"continue digit", 0x01B5E4, 128, false},
        {"converging leader wait", 0x01B290, 22, false},
        {"digit half hold", 0x01B82A, 22, false},
        {"leading presenter hold 1", 0x01A8D6, 22, false},
        {"leading presenter hold 2", 0x01A978, 22, false},
        {"parade pose hold", 0x01C5CE, 22, false},
        {"round end caption hold", 0x01A100, 22, false},
        {"side presenter slide 1", 0x01A4DA, 22, true},
        {"side presenter slide 2", 0x01A528, 22, true},
        {"tally caption hold", 0x01A814, 22, false},
    };
    for (const Countdown& row : rows) {
        SCOPED_TRACE(row.name);
        const uint16_t sign = row.byte ? 0x80 : 0x8000, top = row.byte ? 0xFF : 0xFFFF;
        uint16_t left = 0;
        const Pass one = run(row, 1, &left);
        EXPECT_EQ(one.handler, row.handler);
        EXPECT_EQ(left, 0u);
        for (uint16_t count : {sign, uint16_t(sign + 1), top}) {
            EXPECT_EQ(run(row, count, &left), one) << std::hex << count;
            EXPECT_EQ(left, uint16_t(count - 1));
        }
        EXPECT_NE(run(row, 0, &left), one) << "0 borrows and ends the state";
    }
}

// The split of a frame count into BCD seconds adds one second per whole quotient: a quotient of
// $8000 is counted, not taken for "no whole second".
TEST(PresenterCountdowns, SplitFramesCountsAQuotientOf8000) {
    for (uint32_t frames : {0u, 59u, 60u, 0x8000u * 60u}) {
        GameMachine m;
        continue_scene::SceneServices s;
        s.install(m);
        m.d(0) = frames;
        m.d(7) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(0x01B044, 50'000'000));
        EXPECT_EQ(m.d(7) == 0, frames < 60) << frames;
    }
}

}  // namespace
