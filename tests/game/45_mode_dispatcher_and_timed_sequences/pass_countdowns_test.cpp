// The countdowns that a handler of the timed sequences decrements itself each pass (the slide
// screen's fade wait, the ending hold, the fade objects' expiry, the drifting objects' movement,
// the held object's hold, the skip watcher's delay): each runs out on the borrow of its
// subtraction, so a count with the sign bit set is just counted down like any other.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

struct Handler {
    const char* name;
    uint32_t entry, ran_out;  // the handler after a pass that finds the count at 0
    bool byte_count;          // the skip watcher counts the high byte of its word only
};

constexpr Handler HANDLERS[] = {
    {"slide screen's fade wait", 0x028EB2, 0x028EC4, false},
    {"ending hold", 0x028C9E, TASK_WAIT_HANDLER, false},
    {"$EE fade object's expiry", 0x02A16A, REMOVE_TASK, false},
    {"$F0 fade object's expiry", 0x02A216, REMOVE_TASK, false},
    {"drifting object's movement", 0x02A7EE, 0x02A804, false},
    {"held object's hold", 0x02B3C4, 0x02B3E2, false},
    {"skip watcher's delay", 0x028B2E, 0x028B44, true},
};

TEST(PassCountdowns, RunOutOnTheBorrowNotOnTheSign) {
    for (const Handler& h : HANDLERS) {
        for (const uint16_t count : {0x0000, 0x0001, 0x7FFF, 0x8000, 0x8001, 0xFFFF}) {
            GameMachine m;
            SequenceServices s;
            s.install(m);
            s.object_services();
            m.write32(SEQUENCE_TASK, h.entry);
            m.write32(SEQUENCE_TASK + 12, 0);
            m.write16(SEQUENCE_TASK + COUNTDOWN, count);
            run_pass(m, SEQUENCE_TASK);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const uint16_t counted = h.byte_count ? static_cast<uint16_t>(count >> 8) : count;
            const bool ran_out = counted == 0;
            const uint32_t handler = m.read32(SEQUENCE_TASK);
            EXPECT_EQ(handler, ran_out ? h.ran_out : h.entry) << h.name << " at $" << std::hex << count;
            if (!ran_out) {
                const uint16_t left = h.byte_count ? static_cast<uint16_t>((count - 0x100) & 0xFFFF) : static_cast<uint16_t>(count - 1);
                EXPECT_EQ(m.read16(SEQUENCE_TASK + COUNTDOWN), left) << h.name << " at $" << std::hex << count;
            }
        }
    }
}

}  // namespace
