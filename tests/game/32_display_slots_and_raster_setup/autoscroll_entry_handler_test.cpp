// The auto-scroll slot's entry handler picks the phase from the distance (signed compares) and
// runs it in the same pass; with the state other than 3 it hides the slot and waits. Also the
// later entries of the chain: decodes on displacement and constant words, the set-ups from their
// later stores, and the phase step reached from a set-up's return point.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t OWNER = 0x100A00, SLOT = 0x100B00;
constexpr uint32_t STATE = 0x108008, DISTANCE = 0x10800A, SCROLL = 0x10800E, MASK_LATCHED = 0x1051E3;
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8;

void autoscroll_slot(GameMachine& m, uint16_t state, uint16_t distance, uint16_t scroll) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    m.write16(SLOT + 92, 16);
    m.write16(SLOT + 94, 16);
    m.write32(SLOT, 0x0105B0);
    m.write32(SLOT + 32, 0x12345678);
    m.write16(STATE, state);
    m.write16(DISTANCE, distance);
    m.write32(SCROLL, static_cast<uint32_t>(scroll) << 16);
}

TEST(AutoscrollEntryHandler, PicksThePhaseFromTheDistance) {
    struct Case {
        const char* what;
        uint16_t state, distance;
        uint8_t mask_after;
        uint32_t handler;
        uint16_t distance_after;
        uint16_t loop_end;  // +130 written by a phase set-up, 0 when none ran
        uint32_t next_setup;
    };
    const Case cases[] = {
        {"state 2: hidden and waiting", 2, 0x0700, 0x00, 0x0105C0, 0x0700, 0, 0},
        {"start and first lead-in step", 3, 0x0700, 0x08, 0x01060A, 0x0708, 0, 0},
        {"lead-in reaching 1856: phase 1 from the next pass", 3, 0x0738, 0x08, 0x010628, 0x0740, 0, 0},
        {"a distance of $8000 counts as negative", 3, 0x8000, 0x08, 0x01060A, 0x8008, 0, 0},
        {"phase 1", 3, 0x0740, 0x00, 0, 0x0748, 0x0D80, 0x010650},
        {"phase 2 and one loop step, bit 3 not set", 3, 0x0D80, 0x00, 0, 0x0D88, 0x1780, 0x010678},
        {"phase 3", 3, 0x22BF, 0x00, 0, 0x22C7, 0x22C0, 0x0106A0},
        {"final run", 3, 0x22C0, 0x00, 0x0106A6, 0x22C8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        autoscroll_slot(m, c.state, c.distance, 0x0100);
        m.write8(MASK_LATCHED, 0x08 ^ (c.state == 3 ? 0x08 : 0x00));  // set while waiting, clear when running
        ASSERT_TRUE(m.call(0x0105B0));
        EXPECT_EQ(m.read8(MASK_LATCHED), c.mask_after);
        EXPECT_EQ(m.read16(DISTANCE), c.distance_after);
        if (c.handler) {
            EXPECT_EQ(m.read32(SLOT), c.handler);
        }
        if (c.state != 3) {
            EXPECT_EQ(m.read32(SLOT + 32), 0u);
            EXPECT_EQ(m.read16(SCROLL), 0x0100);
        } else {
            EXPECT_EQ(m.read16(SCROLL), 0x0108);
            EXPECT_EQ(m.read32(SLOT + 32), 0x01080000u);  // placed with this pass's scroll
        }
        EXPECT_EQ(m.read16(SLOT + 130), c.loop_end);
        if (c.next_setup) {
            EXPECT_EQ(m.read32(SLOT + 12), c.next_setup);
        }
    }
}

// The phase step from a set-up's return point: the scroll word walks to the loop's end and goes
// back to its start in the same pass, unless the distance has reached the phase's end, when the
// next set-up becomes the handler and the scroll word stays.
TEST(AutoscrollEntryHandler, PhaseStepFromASetUpsReturnPoint) {
    struct Case {
        uint32_t entry;
        uint16_t distance, scroll;
        uint16_t scroll_after;
        uint32_t handler_after;
    };
    const Case cases[] = {
        {0x010674, 0x0A00, 0x0870, 0x0878, 0x0106D2},
        {0x010674, 0x0A00, 0x0878, 0x0740, 0x0106D2},
        {0x01069C, 0x0D78, 0x0878, 0x0880, 0x010650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.distance << " " << c.scroll);
        GameMachine m;
        autoscroll_slot(m, 3, c.distance, c.scroll);
        m.write32(SLOT, 0x0106D2);
        m.write32(SLOT + 12, 0x010650);
        m.write16(SLOT + 130, 0x0D80);
        m.write16(SLOT + 132, 0x0740);
        m.write16(SLOT + 134, 0x0880);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(SCROLL), c.scroll_after);
        EXPECT_EQ(m.read32(SLOT), c.handler_after);
        EXPECT_EQ(m.read16(DISTANCE), c.distance + 8);
    }
}

TEST(AutoscrollEntryHandler, EntriesInsideInstructions) {
    {
        SCOPED_TRACE("$0105A8: BSET D0 at A4 + D6.w, ANDI.B #$75,(A0)+, then the entry handler");
        GameMachine m;
        autoscroll_slot(m, 2, 0, 0);
        m.d(0) = 0x0F;  // bit 7
        m.d(6) = 0xFFFE;
        m.a(0) = 0x104000;
        m.write8(0x104000, 0xFF);
        ASSERT_TRUE(m.call(0x0105A8));
        EXPECT_EQ(m.read8(SLOT - 2), 0x80);
        EXPECT_EQ(m.read8(0x104000), 0x75);
        EXPECT_EQ(m.a(0), 0x104001u);
        EXPECT_EQ(m.read32(SLOT), 0x0105C0u);
    }
    {
        SCOPED_TRACE("$0105B8: ORI.B #$BC,(A6)+ and ORI.B #$C0,D1, then the wait handler");
        GameMachine m;
        autoscroll_slot(m, 2, 0, 0);
        m.a(6) = 0x104000;
        m.write8(0x104000, 0x01);
        m.d(1) = 0x00000001;
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x0105B8));
        EXPECT_EQ(m.read8(0x104000), 0xBD);
        EXPECT_EQ(m.a(6), 0x104001u);
        EXPECT_EQ(m.d(1), 0xC1u);
        EXPECT_EQ(m.read32(SLOT), 0x0105B0u);  // the wait handler does not install itself
        EXPECT_EQ(m.read32(SLOT + 32), 0u);
        expect_added(before, 112, 7);
    }
    {
        SCOPED_TRACE("$010602: ADDA.L -(A3),A0, then the start from its handler store");
        GameMachine m;
        autoscroll_slot(m, 3, 0x0100, 0);
        m.a(3) = 0x104008;
        m.write32(0x104004, 0x00000010);
        m.a(0) = 0x00200000;
        m.write8(MASK_LATCHED, 0);
        m.run_block(0x010602);
        EXPECT_EQ(m.a(0), 0x00200010u);
        EXPECT_EQ(m.read8(MASK_LATCHED), 0);  // the OR lies before the entry
        EXPECT_EQ(m.read32(SLOT), 0x01060Au);
        EXPECT_EQ(m.read16(DISTANCE), 0x0108);
        EXPECT_EQ(m.pc(), 0x010704u);
        EXPECT_EQ(m.read32(m.a(7)), 0x010616u);
    }
}

// The set-ups from their later words stop at their call of set_task_handler.
TEST(AutoscrollEntryHandler, SetUpsFromLaterWords) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d1;
        uint16_t w130, w132, w134;
        uint32_t pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x010640, 0xAAAA, 0x010650, 0, 0, 0, 0x01064C, 32, 2},
        {0x01065C, 0x0106D2, 0x010678, 0, 0, 0x0D80, 0x010674, 60, 4},
        {0x010662, 0x0106D2, 0x010678, 0, 0, 0, 0x010674, 44, 3},
        {0x01066A, 0xAAAA, 0x1234567A, 0, 0, 0, 0x010674, 28, 2},  // ORI.B #$78,D1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        autoscroll_slot(m, 3, 0, 0);
        m.d(0) = 0xAAAA;
        m.d(1) = 0x12345602;
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), SET_TASK_HANDLER);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.read16(SLOT + 130), c.w130);
        EXPECT_EQ(m.read16(SLOT + 132), c.w132);
        EXPECT_EQ(m.read16(SLOT + 134), c.w134);
        expect_added(before, c.cycles, c.instructions);
    }
}

}  // namespace
