// The auto-scroll display slot: the wait for the stage object's start signal, the start and the
// lead-in, the three looping phases and the final run that hands autoscroll_state back as -1.
// follow_parent_x_scrolled is stood in and records the scroll word each placement used.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Drives the auto-scroll slot's handlers at $0105B0 to $0106DE on an emulated machine. Each step
// adds 8 to the shared distance and scroll words, calls the placement routine and then tests
// whether to install another handler in the slot's first long. The usual path is wait, lead-in,
// three phases that each have a set-up and a looping step, and a final run that goes back to the
// entry handler. Tests built on Slot run whole passes with placement stood in, while run_block
// tests stop at the first call or return to check cost and exit.
constexpr uint32_t SLOT = 0x100D00;
constexpr uint32_t AUTOSCROLL_STATE = 0x108008, AUTOSCROLL_DISTANCE = 0x10800A, SLOT_SCROLL_X = 0x10800E;
constexpr uint32_t MASK_LATCHED = 0x1051E3;
constexpr uint32_t FOLLOW_PARENT_X_SCROLLED = 0x010704, SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t ENTRY_HANDLER = 0x0105B0, WAIT_HANDLER = 0x0105C0, LEAD_IN_HANDLER = 0x01060A;
constexpr uint32_t PHASE_1_SETUP = 0x010628, PHASE_2_SETUP = 0x010650, PHASE_3_SETUP = 0x010678;
constexpr uint32_t FINAL_SETUP = 0x0106A0, FINAL_HANDLER = 0x0106A6, PHASE_HANDLER = 0x0106D2;

struct Slot {
    GameMachine m;
    std::vector<uint16_t> placed_with;  // the scroll word at each placement

    explicit Slot(uint32_t handler) {
        m.a(4) = SLOT;
        m.write32(SLOT, handler);
        m.write32(SLOT + 32, 0x12345678);
        m.stand_in(FOLLOW_PARENT_X_SCROLLED, [this](GameMachine& g) {
            // The long on top of the stack is the caller's return address. Masking off its low
            // byte accepts $010616, $0106B2 and $0106DE alike, the return points of the lead-in,
            // the final step and the phase step.
            EXPECT_EQ(g.read32(g.a(7)) & 0xFFFF00, 0x010600u);  // called from the handlers only
            placed_with.push_back(g.read16(SLOT_SCROLL_X));
        });
    }
    // Writes just the high words of the distance and scroll longs. The words two bytes further on
    // are left for a test to set itself.
    void counters_at(uint16_t state, uint16_t distance, uint16_t scroll) {
        m.write16(AUTOSCROLL_STATE, state);
        m.write16(AUTOSCROLL_DISTANCE, distance);
        m.write16(SLOT_SCROLL_X, scroll);
    }
    // The order is that of the slot's words at +130, +132 and +134: the distance that ends the
    // phase, then the scroll value to return to, then the one that triggers the return.
    void phase_words(uint16_t end_distance, uint16_t loop_start, uint16_t loop_end) {
        m.write16(SLOT + 130, end_distance);
        m.write16(SLOT + 132, loop_start);
        m.write16(SLOT + 134, loop_end);
    }
    // One pass of the task system over this slot: its handler called as a subroutine.
    void pass() { ASSERT_TRUE(m.call(m.read32(SLOT))); }
    uint16_t distance() { return m.read16(AUTOSCROLL_DISTANCE); }
    uint16_t scroll() { return m.read16(SLOT_SCROLL_X); }
    uint32_t handler() { return m.read32(SLOT); }
};

TEST(AutoscrollWaitHandler, WaitsHiddenUntilTheStateIs3) {
    // $0103 has 3 in its low byte and must still wait, so the compare takes the whole word.
    for (uint16_t state : {0, 1, 2, 0xFFFF, 0x0103}) {
        SCOPED_TRACE(state);
        Slot s(WAIT_HANDLER);
        s.counters_at(state, 0x0100, 0x0200);
        s.m.write8(MASK_LATCHED, 0xFF);
        // Two passes show that waiting is stable: the second finds bit 3 already clear and the
        // slot already hidden, and changes nothing.
        for (int pass = 0; pass < 2; ++pass) s.pass();
        EXPECT_EQ(s.m.read8(MASK_LATCHED), 0xF7);
        EXPECT_EQ(s.m.read32(SLOT + 32), 0u);
        EXPECT_EQ(s.distance(), 0x0100);
        EXPECT_EQ(s.scroll(), 0x0200);
        EXPECT_EQ(s.handler(), WAIT_HANDLER);
        EXPECT_TRUE(s.placed_with.empty());
    }
}

// State 3: the start shows the slot, installs the lead-in and runs its first step at once,
// whatever the distance already is; the lead-in then hands over to phase 1 at 1856.
TEST(AutoscrollWaitHandler, StartAndLeadInSteps) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t distance, scroll;
        uint32_t handler_after;
    };
    // The test comes after the step: 1848 + 8 = 1856 hands over, 1832 + 8 = 1840 does not. $7FF8 +
    // 8 = $8000 is negative as a signed word, so it counts as below 1856 and the lead-in stays.
    const Case cases[] = {
        {"wait, both at 0", WAIT_HANDLER, 0, 0, LEAD_IN_HANDLER},
        {"wait, distance already past 1856: still the start", WAIT_HANDLER, 0x1000, 0x0400, PHASE_1_SETUP},
        {"start", 0x0105FE, 0x0700, 0x0010, LEAD_IN_HANDLER},
        {"lead-in, 1840: not yet", LEAD_IN_HANDLER, 1832, 0, LEAD_IN_HANDLER},
        {"lead-in, reaches 1856", LEAD_IN_HANDLER, 1848, 0x0040, PHASE_1_SETUP},
        {"lead-in, distance turns negative at $8000", LEAD_IN_HANDLER, 0x7FF8, 0, LEAD_IN_HANDLER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot s(c.entry);
        s.counters_at(3, c.distance, c.scroll);
        s.m.write16(AUTOSCROLL_DISTANCE + 2, 0xFFFC);  // the fraction words are never touched
        s.m.write16(SLOT_SCROLL_X + 2, 0x8001);
        // The start turns $41 into $49 by setting bit 3. The lead-in entered directly has to leave
        // the zero mask alone, since setting that bit belongs to the start.
        s.m.write8(MASK_LATCHED, c.entry == LEAD_IN_HANDLER ? 0x00 : 0x41);
        s.pass();
        EXPECT_EQ(s.distance(), static_cast<uint16_t>(c.distance + 8));
        EXPECT_EQ(s.scroll(), static_cast<uint16_t>(c.scroll + 8));
        EXPECT_EQ(s.m.read16(AUTOSCROLL_DISTANCE + 2), 0xFFFC);
        EXPECT_EQ(s.m.read16(SLOT_SCROLL_X + 2), 0x8001);
        // Placement sees the scroll word after the addition, so the slot is placed with this
        // pass's value, not the previous one.
        EXPECT_EQ(s.placed_with, (std::vector<uint16_t>{static_cast<uint16_t>(c.scroll + 8)}));
        EXPECT_EQ(s.handler(), c.handler_after);
        EXPECT_EQ(s.m.read8(MASK_LATCHED), c.entry == LEAD_IN_HANDLER ? 0x00 : 0x49);
        EXPECT_EQ(s.m.read32(SLOT + 32), 0x12345678u);  // placing is the stand-in's work
    }
}

// The entry handler resumes at the step the distance calls for while the state is 3, and
// otherwise waits; only the start sets bit 3 of the latched mask.
TEST(AutoscrollEntryHandler, DispatchByDistance) {
    struct Case {
        const char* what;
        uint16_t state, distance;
        uint32_t handler_after;
        uint16_t end_distance;  // +130 as the set-up reached leaves it, 0 for none
        uint8_t mask_after;
    };
    // Pairs on both sides of 1856, 3456, 6016 and 8896 pin each limit as belonging to the later
    // step. The step reached runs in the same pass, so 1848 takes the start and already ends with
    // the phase 1 set-up installed, and 9872 goes through the final run back to the entry handler.
    const Case cases[] = {
        {"state 2: waits", 2, 0x3000, WAIT_HANDLER, 0, 0x40},
        {"state $0103: waits", 0x0103, 0x3000, WAIT_HANDLER, 0, 0x40},
        {"1848: start", 3, 1848, PHASE_1_SETUP, 0, 0x48},
        {"1840: start", 3, 1840, LEAD_IN_HANDLER, 0, 0x48},
        {"1856: phase 1", 3, 1856, PHASE_HANDLER, 3456, 0x40},
        {"3455: phase 1", 3, 3455, PHASE_HANDLER, 3456, 0x40},
        {"3456: phase 2", 3, 3456, PHASE_HANDLER, 6016, 0x40},
        {"6015: phase 2", 3, 6015, PHASE_HANDLER, 6016, 0x40},
        {"6016: phase 3", 3, 6016, PHASE_HANDLER, 8896, 0x40},
        {"8895: phase 3", 3, 8895, PHASE_HANDLER, 8896, 0x40},
        {"8896: final", 3, 8896, FINAL_HANDLER, 0, 0x40},
        {"9872: final, ends at once", 3, 9872, ENTRY_HANDLER, 0, 0x40},
        {"$8000 is negative: start", 3, 0x8000, LEAD_IN_HANDLER, 0, 0x48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot s(ENTRY_HANDLER);
        s.counters_at(c.state, c.distance, 0x0100);
        const bool waits = c.state != 3;
        // The mask begins with bit 3 opposite to what waiting or starting should leave, so both
        // the clear and the set are visible.
        s.m.write8(MASK_LATCHED, waits ? 0x48 : 0x40);
        s.pass();
        EXPECT_EQ(s.handler(), c.handler_after);
        EXPECT_EQ(s.m.read8(MASK_LATCHED), c.mask_after);
        EXPECT_EQ(s.m.read16(SLOT + 130), c.end_distance);
        EXPECT_EQ(s.distance(), waits ? c.distance : static_cast<uint16_t>(c.distance + 8));
        EXPECT_EQ(s.m.read32(SLOT + 32), waits ? 0u : 0x12345678u);
    }
}

// The lead-in and the handlers after it never read the state.
TEST(AutoscrollHandlers, StateIsNotReadOnceTheLeadInRuns) {
    for (uint32_t handler : {LEAD_IN_HANDLER, PHASE_HANDLER, FINAL_HANDLER}) {
        SCOPED_TRACE(handler);
        Slot s(handler);
        s.phase_words(0x0D80, 0x0740, 0x0880);
        // The values let one expectation fit three handlers: scroll $0808 is below the loop end
        // $0880, so the phase does not wrap, and distance $0808 is far below 9872, so the final
        // run does not end and write the state.
        s.counters_at(0, 0x0800, 0x0800);
        s.pass();
        EXPECT_EQ(s.distance(), 0x0808);
        EXPECT_EQ(s.scroll(), 0x0808);
        EXPECT_EQ(s.m.read16(AUTOSCROLL_STATE), 0);
    }
}

TEST(AutoscrollPhaseHandler, ScrollWindowAndPhaseEnd) {
    struct Case {
        const char* what;
        uint16_t distance, scroll;
        uint16_t scroll_after;
        bool phase_over;
    };
    // Phase 1's words: end distance 3456, window 1856-2176.
    const Case cases[] = {
        {"inside the window", 3000, 2160, 2168, false},
        {"reaches the loop end: back to exactly the loop start", 3000, 2168, 1856, false},
        {"passes the loop end: the excess is not carried", 3000, 2172, 1856, false},
        {"distance past the end alone does not end the phase", 5000, 1900, 1908, false},
        {"loop end with the distance at the end: next set-up", 3448, 2168, 2176, true},
        {"loop end with the distance far past the end", 0x7000, 0x0900, 0x0908, true},
        {"scroll word $8004 counts as negative", 5000, 0x7FFC, 0x8004, false},
        {"distance word $8000 counts as negative", 0x7FF8, 2168, 1856, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot s(PHASE_HANDLER);
        s.phase_words(0x0D80, 0x0740, 0x0880);
        s.m.write32(SLOT + 12, 0xC0010650);  // copied whole, top bits and all
        s.counters_at(3, c.distance, c.scroll);
        s.pass();
        EXPECT_EQ(s.distance(), static_cast<uint16_t>(c.distance + 8));
        EXPECT_EQ(s.scroll(), c.scroll_after);
        // Placement comes before the wrap, so a pass that resets scroll to 1856 has still placed
        // the slot with the value past the loop end.
        EXPECT_EQ(s.placed_with, (std::vector<uint16_t>{static_cast<uint16_t>(c.scroll + 8)}));
        EXPECT_EQ(s.handler(), c.phase_over ? 0xC0010650u : PHASE_HANDLER);
    }
}

TEST(AutoscrollPhaseSetups, StoreTheirWordsAndRunTheFirstStep) {
    struct Case {
        uint32_t setup;
        uint16_t end_distance, loop_start, loop_end;
        uint32_t next;
    };
    // Each window is 320 wide, which is 40 steps of 8. The next set-up goes to the slot's long at
    // +12, from where the phase step copies it into the handler long when the phase is over.
    const Case cases[] = {
        {PHASE_1_SETUP, 3456, 1856, 2176, PHASE_2_SETUP},
        {PHASE_2_SETUP, 6016, 3136, 3456, PHASE_3_SETUP},
        {PHASE_3_SETUP, 8896, 4416, 4736, FINAL_SETUP},
    };
    for (const Case& c : cases) {
        for (bool switch_pending : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.setup << (switch_pending ? " with a switch pending" : ""));
            Slot s(c.setup);
            // The two values differ in bit 31 alone. With it set, the handler long and the long at
            // +12 keep their contents, although the three phase words are still stored.
            const uint32_t pending = switch_pending ? 0x80012345 : 0x00012345;
            s.m.write32(SLOT + 12, pending);
            // Both values stay short of their limits after one step, so neither a wrap nor a phase
            // end can hide what the set-up itself did.
            s.counters_at(3, c.end_distance - 40, c.loop_end - 16);
            s.pass();
            EXPECT_EQ(s.m.read16(SLOT + 130), c.end_distance);
            EXPECT_EQ(s.m.read16(SLOT + 132), c.loop_start);
            EXPECT_EQ(s.m.read16(SLOT + 134), c.loop_end);
            EXPECT_EQ(s.m.read32(SLOT + 12), switch_pending ? pending : c.next);
            EXPECT_EQ(s.handler(), switch_pending ? c.setup : PHASE_HANDLER);
            // The step runs either way.
            EXPECT_EQ(s.distance(), c.end_distance - 32);
            EXPECT_EQ(s.scroll(), c.loop_end - 8);
            EXPECT_EQ(s.placed_with.size(), 1u);
        }
    }
}

TEST(AutoscrollFinalHandler, EndsAt9872) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t distance;
        bool ends;
    };
    // The end test also follows the addition, so 9864 ends and 9856 does not. The set-up falls
    // into the first step, which is why 9900 ends in the same pass, and $9000 is negative and so
    // below 9872.
    const Case cases[] = {
        {"final set-up, below the end", FINAL_SETUP, 8896, false},
        {"final set-up, already at the end: ends in the same pass", FINAL_SETUP, 9900, true},
        {"final step reaching 9872", FINAL_HANDLER, 9864, true},
        {"final step reaching 9864", FINAL_HANDLER, 9856, false},
        {"final step, distance negative", FINAL_HANDLER, 0x9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot s(c.entry);
        // State 1 is neither the running value 3 nor the -1 written at the end, so it shows
        // whether the end wrote the state and that the final run does not depend on it.
        s.counters_at(1, c.distance, 0x1300);
        s.m.write8(MASK_LATCHED, 0x5E);
        s.pass();
        EXPECT_EQ(s.distance(), static_cast<uint16_t>(c.distance + 8));
        EXPECT_EQ(s.scroll(), 0x1308);
        EXPECT_EQ(s.placed_with, (std::vector<uint16_t>{0x1308}));
        EXPECT_EQ(s.handler(), c.ends ? ENTRY_HANDLER : FINAL_HANDLER);
        EXPECT_EQ(s.m.read16(AUTOSCROLL_STATE), c.ends ? 0xFFFF : 1);
        EXPECT_EQ(s.m.read8(MASK_LATCHED), c.ends ? 0x56 : 0x5E);
    }
}

// The whole sequence from the wait handler with both longs at 0: lead-in to pass 232, phase 1 to
// 432, phase 2 to 752, phase 3 to 1112, and the end on pass 1234.
TEST(AutoscrollHandlers, WholeSequenceTimeline) {
    Slot s(WAIT_HANDLER);
    s.counters_at(3, 0, 0);
    std::vector<std::pair<int, uint32_t>> changes;
    int pass = 0;
    // The state leaves 3 at the end of the final run. The limit of 2000 passes stops the loop if
    // that never happens.
    while (s.m.read16(AUTOSCROLL_STATE) == 3 && pass < 2000) {
        const uint32_t before = s.handler();
        s.pass();
        ++pass;
        // Compares the handler before and after the pass, so a set-up is recorded twice: at pass
        // 232 when it is installed, and at 233 when it runs and installs the phase step.
        if (s.handler() != before) changes.push_back({pass, s.handler()});
    }
    EXPECT_EQ(pass, 1234);
    EXPECT_EQ(s.distance(), 9872);
    // Scroll is less than the distance because of the wraps. It enters the final run at 4736, and
    // the remaining 122 passes add 976, which gives 5712.
    EXPECT_EQ(s.scroll(), 5712);
    const std::vector<std::pair<int, uint32_t>> expected = {
        {1, LEAD_IN_HANDLER},   {232, PHASE_1_SETUP}, {233, PHASE_HANDLER}, {432, PHASE_2_SETUP},
        {433, PHASE_HANDLER},   {752, PHASE_3_SETUP}, {753, PHASE_HANDLER}, {1112, FINAL_SETUP},
        {1113, FINAL_HANDLER},  {1234, ENTRY_HANDLER},
    };
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(s.m.read16(AUTOSCROLL_STATE), 0xFFFF);
    EXPECT_EQ(s.m.read8(MASK_LATCHED) & 0x08, 0);
    // Phase 1 placed the slot with the loop end each time before the wrap: 2176 five times.
    int at_loop_end = 0;
    // Index 232 is pass 233, the first of phase 1. The loop end is reached at passes 272, 312,
    // 352, 392 and 432, and at the last of these the distance is 3456, so the phase ends there.
    for (size_t i = 232; i < 432; ++i) at_loop_end += s.placed_with[i] == 2176;
    EXPECT_EQ(at_loop_end, 5);
    EXPECT_EQ(s.placed_with.size(), 1234u);
}

// The cost of each entry up to its exit, and where it leaves.
TEST(AutoscrollHandlers, EntriesLeaveAtTheirExits) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t state, distance, scroll;
        uint32_t exit_pc, pushed;  // pushed 0: the RTS
        int64_t cycles;
        uint64_t instructions;
    };
    // Neighbouring rows show what a later entry skips: the lead-in entered at its scroll addition
    // saves one instruction and 16 cycles, 50 against 34. The final set-up costs 20 more than the
    // final step, for its one handler store.
    const Case cases[] = {
        {"wait, state 2", 0x0105C0, 2, 0, 0, GameMachine::RETURN_SENTINEL, 0, 88, 5},
        {"wait, state 3", 0x0105C0, 3, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x010616, 116, 7},
        {"start", 0x0105FE, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x010616, 90, 5},
        {"lead-in", 0x01060A, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x010616, 50, 3},
        {"lead-in, scroll only", 0x01060E, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x010616, 34, 2},
        {"phase 1 set-up", 0x010628, 0, 0, 0, SET_TASK_HANDLER, 0x01064C, 92, 6},
        {"phase 1 set-up, second word", 0x01062E, 0, 0, 0, SET_TASK_HANDLER, 0x01064C, 76, 5},
        {"phase 1 resume", 0x01064C, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x0106DE, 60, 4},
        {"phase 2 set-up", 0x010650, 0, 0, 0, SET_TASK_HANDLER, 0x010674, 92, 6},
        {"phase 3 set-up", 0x010678, 0, 0, 0, SET_TASK_HANDLER, 0x01069C, 92, 6},
        {"final set-up", 0x0106A0, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x0106B2, 70, 4},
        {"final step", 0x0106A6, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x0106B2, 50, 3},
        {"final step, scroll only", 0x0106AA, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x0106B2, 34, 2},
        {"final end test, not yet", 0x0106B2, 0, 9864, 0, GameMachine::RETURN_SENTINEL, 0, 40, 3},
        {"final end test, the end", 0x0106B2, 0, 9872, 0, GameMachine::RETURN_SENTINEL, 0, 98, 6},
        {"phase step", 0x0106D2, 0, 0, 0, FOLLOW_PARENT_X_SCROLLED, 0x0106DE, 50, 3},
        {"phase test, inside the window", 0x0106DE, 0, 0, 0x0100, GameMachine::RETURN_SENTINEL, 0, 50, 4},
        {"phase test, wrap", 0x0106DE, 0, 0x0100, 0x0880, GameMachine::RETURN_SENTINEL, 0, 108, 8},
        {"phase test, phase over", 0x0106DE, 0, 0x0D80, 0x0880, GameMachine::RETURN_SENTINEL, 0, 110, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = SLOT;
        // Phase 1's words, needed by the rows that enter at $0106DE: scroll $0880 meets the loop
        // end, then distance $0100 gives the wrap and $0D80 the phase end.
        m.write16(SLOT + 130, 0x0D80);
        m.write16(SLOT + 132, 0x0740);
        m.write16(SLOT + 134, 0x0880);
        m.write16(AUTOSCROLL_STATE, c.state);
        m.write16(AUTOSCROLL_DISTANCE, c.distance);
        m.write16(SLOT_SCROLL_X, c.scroll);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.exit_pc);
        expect_added(before, c.cycles, c.instructions);
        if (c.pushed != 0) {
            // A call leaves the sentinel in place and pushes its own return address below it,
            // while an RTS pops the sentinel, so the stack pointer tells the two exits apart.
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
    }
}

// From the second word of the phase-1 set-up the end distance stays as it was; from inside the
// phase-3 set-up the loop start word becomes a byte store through A0.
TEST(AutoscrollPhaseSetups, LaterEntries) {
    {
        SCOPED_TRACE("$01062E");
        GameMachine m;
        m.a(4) = SLOT;
        m.write16(SLOT + 130, 0x1111);
        m.run_block(0x01062E);
        EXPECT_EQ(m.read16(SLOT + 130), 0x1111);
        EXPECT_EQ(m.read16(SLOT + 132), 0x0740);
        EXPECT_EQ(m.read16(SLOT + 134), 0x0880);
        // D0 and D1 are the values ready for set_task_handler when the run stops at that call: the
        // phase step to install and the set-up that follows it.
        EXPECT_EQ(m.d(0), 0x000106D2u);
        EXPECT_EQ(m.d(1), PHASE_2_SETUP);
    }
    {
        // The loop start 4416 is $1140, which is also the opcode of move.b D0 to a displacement
        // from A0, and the word after it supplies the 132. The slot's own +130 and +132 therefore
        // keep their old values.
        SCOPED_TRACE("$010680: move.b D0,132(A0), then the loop end");
        GameMachine m;
        m.a(4) = SLOT;
        m.a(0) = 0x106000;
        m.d(0) = 0x123456A7;
        m.write16(SLOT + 130, 0x1111);
        m.write16(SLOT + 132, 0x2222);
        m.write16(0x106000 + 132, 0x3333);
        const Counters before = counters();
        m.run_block(0x010680);
        // A byte store to an even address changes the high half of the big-endian word, so $A7
        // replaces the upper $33 and the lower one stays.
        EXPECT_EQ(m.read16(0x106000 + 132), 0xA733);
        EXPECT_EQ(m.read16(SLOT + 130), 0x1111);
        EXPECT_EQ(m.read16(SLOT + 132), 0x2222);
        EXPECT_EQ(m.read16(SLOT + 134), 4736);
        EXPECT_EQ(m.d(0), 0x000106D2u);
        EXPECT_EQ(m.d(1), FINAL_SETUP);
        EXPECT_EQ(m.pc(), SET_TASK_HANDLER);
        EXPECT_EQ(m.read32(m.a(7)), 0x01069Cu);
        expect_added(before, 72, 5);
    }
}

// The end of the auto-scroll sequence clears bit 3 of the latched slot mask and no other bit:
// a mask with its high bit set keeps it.

TEST(AutoscrollEnd, ClearsBitThreeOfTheLatchedMaskOnly) {
    struct Case { uint8_t mask, after; };
    // $80 already has bit 3 clear and must come out unchanged, which a toggle would fail; $88 to
    // $80 shows the high bit surviving a real clear.
    for (const Case& c : {Case{0xFF, 0xF7}, Case{0x88, 0x80}, Case{0x80, 0x80}, Case{0x08, 0x00}}) {
        SCOPED_TRACE(int(c.mask));
        GameMachine m;
        m.a(4) = SLOT;
        m.write32(SLOT, FINAL_HANDLER);
        m.stand_in(FOLLOW_PARENT_X_SCROLLED);
        m.write16(AUTOSCROLL_STATE, 1);
        m.write16(AUTOSCROLL_DISTANCE, 9864);  // this step reaches 9872: the end
        m.write8(MASK_LATCHED, c.mask);
        ASSERT_TRUE(m.call(FINAL_HANDLER));
        EXPECT_EQ(m.read32(SLOT), ENTRY_HANDLER);
        EXPECT_EQ(m.read8(MASK_LATCHED), c.after);
    }
}

}  // namespace
