// The result screens' waits: each counts down a word and acts on its borrow only, so a count of
// $8000 or more is not yet due, and its handler switch stores nothing else.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/result_screen_writers.h"

namespace {

using namespace stage_objects;
using namespace result_screens;

constexpr uint32_t OWN = 0x100700, PARENT = 0x100800;

// The waits count down a word and act on its borrow only: a count of $8000 or more is not yet due.
TEST(ResultScreenWaits, WaitsActOnTheBorrowOnly) {
    struct Case {
        uint32_t step;
        uint16_t signal;
    };
    const Case steps[] = {{0x01AA20, 0xFFF0}, {0x01AAAA, 0xFFF0}, {0x01AD1A, 0xFFF1}, {0x01B022, 0xFFF1}};
    for (const Case& c : steps) {
        for (uint16_t count : {uint16_t{0}, uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.step << " count " << count);
            GameMachine m;
            Services s;
            s.install(m);
            m.a(4) = OWN;
            m.write16(OWN + 10, static_cast<uint16_t>(PARENT));
            m.write16(OWN + COUNTDOWN, count);
            m.write32(OWN + HANDLER, c.step);
            m.write32(0x108000, 0x5A5A5A5A);
            ASSERT_TRUE(m.call(c.step));
            EXPECT_EQ(m.read16(OWN + COUNTDOWN), static_cast<uint16_t>(count - 1));
            EXPECT_EQ(m.read16(PARENT + 34), count == 0 ? c.signal : 0);
            const bool ends = count == 0 && c.step != 0x01AAAA;  // the centre presenter stays
            EXPECT_EQ(m.read32(OWN + HANDLER), ends ? REMOVE_TASK : c.step);
            EXPECT_EQ(m.read32(0x108000), 0x5A5A5A5Au);
        }
    }
}

}  // namespace
