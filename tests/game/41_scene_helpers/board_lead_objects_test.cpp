// The board scene's lead object: variant A falls 8.0 a frame until a signed compare finds its
// height at 168.0 or less, then signals its parent, creates its four companions without a
// parent and snaps to exactly 168.0; variant B creates the companions at once and rests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Follows the lead object through the handler address kept in its own block: each pass calls the
// stored handler, which may store the next one. LeadRun holds the machine and the recorded
// services for tests that span several passes. The entry tests build a fresh machine for each case
// instead and start at a given address, either for one block with its cost or through to the
// return. The parent is a second block, reached through the word at +10, and its signal word shows
// whether a landing has happened.
constexpr uint32_t LEAD_A = 0x021462, LEAD_A_FALL = 0x02148A, LEAD_A_REST = 0x02150E;
constexpr uint32_t LEAD_B = 0x02151C, LEAD_B_REST = 0x021584;
constexpr uint32_t RECORD_A = 0x0216EE, RECORD_B = 0x0216FC;
constexpr uint32_t PARENT = 0x100600, SIGNAL = 130;
constexpr uint32_t HEIGHT_168 = 0x00A80000;

// The two lists differ only in their second companion, 0x0215C0 for A and 0x02161A for B. They are
// compared as whole vectors, so the order of creation matters as well.
const std::vector<Created> companions_a = {
    {0x021592, 0x8110, 0}, {0x0215C0, 0x8120, 0}, {0x021648, 0x8130, 0}, {0x02168E, 0x8140, 0}};
const std::vector<Created> companions_b = {
    {0x021592, 0x8110, 0}, {0x02161A, 0x8120, 0}, {0x021648, 0x8130, 0}, {0x02168E, 0x8140, 0}};

struct LeadRun {
    GameMachine m;
    Services s;

    // The flags and the parent's signal start at 0, so a bit 6 found at SET_ACTION or an 0xFFFF in
    // the signal must come from the handler under test.
    explicit LeadRun(uint32_t first_handler) {
        object_machine(m, s);
        m.write32(TASK + HANDLER, first_handler);
        m.write16(TASK + 10, static_cast<uint16_t>(PARENT - 0x100000));
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.write16(PARENT + SIGNAL, 0);
    }
    // The handler is read from the block again on each pass, so a switch made in one pass takes
    // effect in the next. A failed ASSERT here leaves only this function; the calling test carries
    // on.
    void pass() {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    uint32_t height() { return m.read32(TASK + HEIGHT); }
};

// Five passes in all from 200.0: the first four leave the height at 192, 184, 176 and 168, and the
// fifth finds 168.0 and lands. Reaching the mark and landing are therefore one pass apart.
TEST(BoardLeadObject, VariantAFallsLandsAndRests) {
    LeadRun r(LEAD_A);
    r.m.write32(TASK + HEIGHT, 0x00C80000);  // 200.0, as a record may place it
    r.pass();
    EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{RECORD_A}));
    EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{0x5E}));
    EXPECT_FALSE(r.s.action_without_bit_6());
    EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), 0xFFF80000u);
    EXPECT_EQ(r.handler(), LEAD_A_FALL);
    EXPECT_EQ(r.height(), 0x00C00000u) << "the first fall step comes in the set-up frame";
    EXPECT_EQ(r.s.count(DISPLAY), 1);

    // 192, 184, 176 are above 168.0; the frame that finds 168.0 lands.
    for (int i = 0; i < 3; ++i) r.pass();
    EXPECT_EQ(r.height(), HEIGHT_168);
    EXPECT_EQ(r.handler(), LEAD_A_FALL);
    EXPECT_TRUE(r.s.created().empty());
    EXPECT_EQ(r.m.read16(PARENT + SIGNAL), 0);

    // Only the recorded routines are dropped, so that the next list holds the landing pass alone.
    // The record of created tasks is kept, which is why the count of four can still be checked at
    // the end.
    r.s.forget_routines();
    r.pass();
    EXPECT_EQ(r.m.read16(PARENT + SIGNAL), 0xFFFF);
    EXPECT_EQ(r.s.created(), companions_a);
    EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(r.height(), HEIGHT_168);
    EXPECT_EQ(r.handler(), LEAD_A_REST);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK, UPDATE,
                                                DISPLAY}));

    // Resting: drawn every frame, nothing created or signalled again.
    r.m.write16(PARENT + SIGNAL, 0x1234);
    r.s.forget_routines();
    r.pass();
    r.pass();
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY, UPDATE, DISPLAY}));
    EXPECT_EQ(r.m.read16(PARENT + SIGNAL), 0x1234);
    EXPECT_EQ(r.s.created().size(), 4u);
    EXPECT_EQ(r.handler(), LEAD_A_REST);
}

// The landing test is a signed compare of the whole 16.16 height, made before the frame's move;
// a landing corrects the height to exactly 168.0.
TEST(BoardLeadObject, VariantALandingTest) {
    struct Case {
        uint32_t height;  // where the record puts it
        // -1 marks a height from which the object does not land within the loop's eight frames.
        int falls;        // frames that move it before the landing frame
    };
    // 0x00B00001 is just above 176.0: one fall leaves it just above 168.0, so it falls again to
    // just above 160.0 and lands in the third frame, which lifts it back to 168.0. 0xFFF00000 is
    // -16.0 and lands at once, where an unsigned compare would see a great height. 0x7FFF0000 is
    // near the top of the signed range and keeps falling.
    for (const Case c : {Case{HEIGHT_168, 0}, Case{0x00A88000, 1}, Case{0x00A80001, 1}, Case{0x00A7FFFF, 0},
                         Case{0x00AA0000, 1}, Case{0x00B00000, 1}, Case{0x00B00001, 2}, Case{0, 0},
                         Case{0xFFF00000, 0}, Case{0x7FFF0000, -1}}) {
        SCOPED_TRACE(c.height);
        LeadRun r(LEAD_A);
        r.m.write32(TASK + HEIGHT, c.height);
        int frames = 0;
        // The creation of the companions marks the landing frame and ends the loop. The limit of
        // eight frames ends it for the case that does not land.
        while (r.s.created().empty() && frames < 8) {
            r.pass();
            ++frames;
        }
        if (c.falls < 0) {
            EXPECT_TRUE(r.s.created().empty()) << "far above 168.0 it is still falling";
            EXPECT_EQ(r.handler(), LEAD_A_FALL);
            continue;
        }
        // The extra frame is the landing itself. The set-up frame needs no allowance, because it
        // already makes the first compare: a start at 168.0 lands in frame 1. The landing frame
        // also updates and displays once, so both counts equal the number of frames.
        EXPECT_EQ(frames, c.falls + 1);
        EXPECT_EQ(r.s.created(), companions_a);
        EXPECT_EQ(r.m.read16(PARENT + SIGNAL), 0xFFFF);
        EXPECT_EQ(r.height(), HEIGHT_168);
        EXPECT_EQ(r.handler(), LEAD_A_REST);
        EXPECT_EQ(r.s.count(UPDATE), frames);
        EXPECT_EQ(r.s.count(DISPLAY), frames);
    }
}

TEST(BoardLeadObject, VariantBCreatesItsCompanionsAtOnceAndRests) {
    LeadRun r(LEAD_B);
    r.m.write32(TASK + HEIGHT, 0x00C80000);
    r.pass();
    EXPECT_EQ(r.s.created(), companions_b);
    EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{RECORD_B}));
    EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{0x5E}));
    EXPECT_FALSE(r.s.action_without_bit_6());
    // The companions are created before the lead object sets itself up, so CREATE_TASK comes four
    // times ahead of INIT_OBJECT. In variant A the set-up comes first and the creation waits for
    // the landing.
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{CREATE_TASK, CREATE_TASK, CREATE_TASK, CREATE_TASK, INIT_OBJECT,
                                                SET_ACTION, UPDATE, DISPLAY}));
    EXPECT_EQ(r.handler(), LEAD_B_REST);
    EXPECT_EQ(r.m.read16(PARENT + SIGNAL), 0) << "variant B sends no signal";
    EXPECT_EQ(r.height(), 0x00C80000u) << "and does not fall";

    r.s.forget_routines();
    r.pass();
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
    EXPECT_EQ(r.handler(), LEAD_B_REST);
}

// Each entry, one block from a fresh state: the cost it adds, where it goes and the return
// address it leaves for a call.
TEST(BoardLeadObject, EntryTotals) {
    struct Case {
        uint32_t entry;
        uint32_t height;
        int64_t cycles;
        uint64_t instructions;
        uint32_t next;
        uint32_t ret;  // 0: an RTS
    };
    // 176.0 takes the falling branch and 168.0 the landing branch. The height decides the path
    // only for 0x02147C and 0x02148A, which therefore appear with both.
    const uint32_t above = 0x00B00000, landed = HEIGHT_168;
    // The rows chain: the return address left by one call is the entry of a later row, as with
    // 0x0214C6, 0x0214D8, 0x0214EA and 0x0214FC across the four creations. 0x02147C costs 44
    // cycles and 2 instructions more than 0x02148A on either branch, since it stores the speed and
    // the handler and then runs into the fall step.
    for (const Case c : {Case{0x021462, above, 28, 2, INIT_OBJECT, 0x02146C},
                         Case{0x02146C, above, 48, 3, SET_ACTION, 0x02147C},
                         Case{0x02147C, above, 100, 5, UPDATE, 0x02149C},
                         Case{0x02147C, landed, 166, 12, CREATE_TASK, 0x0214C6},
                         Case{0x02148A, above, 56, 3, UPDATE, 0x02149C},
                         Case{0x02148A, landed, 122, 10, CREATE_TASK, 0x0214C6},
                         Case{0x02149C, above, 20, 1, DISPLAY, 0x0214A2},
                         Case{0x0214C6, above, 44, 5, CREATE_TASK, 0x0214D8},
                         Case{0x0214D8, above, 44, 5, CREATE_TASK, 0x0214EA},
                         Case{0x0214EA, above, 44, 5, CREATE_TASK, 0x0214FC},
                         Case{0x0214FC, above, 88, 4, UPDATE, 0x021514},
                         Case{0x021500, above, 64, 3, UPDATE, 0x021514},
                         Case{0x021504, above, 48, 3, UPDATE, 0x021514},
                         Case{0x021508, above, 40, 2, UPDATE, 0x021514},
                         Case{0x02150A, above, 28, 2, UPDATE, 0x021514},
                         Case{0x02150E, above, 20, 1, UPDATE, 0x021514},
                         Case{0x021514, above, 20, 1, DISPLAY, 0x02151A},
                         Case{0x021516, above, 24, 2, 0, 0},
                         Case{0x02151C, above, 44, 5, CREATE_TASK, 0x02152E},
                         Case{0x02152E, above, 44, 5, CREATE_TASK, 0x021540},
                         Case{0x021540, above, 44, 5, CREATE_TASK, 0x021552},
                         Case{0x021552, above, 44, 5, CREATE_TASK, 0x021564},
                         Case{0x021564, above, 28, 2, INIT_OBJECT, 0x02156E},
                         Case{0x02156E, above, 48, 3, SET_ACTION, 0x02157E},
                         Case{0x021574, above, 28, 2, SET_ACTION, 0x02157E},
                         Case{0x02157E, above, 40, 2, UPDATE, 0x02158A},
                         Case{0x021584, above, 20, 1, UPDATE, 0x02158A}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HEIGHT, c.height);
        m.write16(TASK + 10, static_cast<uint16_t>(PARENT - 0x100000));
        m.a(7) = 0x10F000;
        // An RTS pops this value, so the row without a call must end at 0x00ABCDEF. A call pushes
        // its return address below it, and A7 then points at that address.
        m.write32(0x10F000, 0x00ABCDEF);
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        if (c.ret == 0) {
            EXPECT_EQ(m.pc(), 0x00ABCDEFu);
        } else {
            EXPECT_EQ(m.pc(), c.next);
            EXPECT_EQ(m.read32(m.a(7)), c.ret);
        }
        // These two entries reach CREATE_TASK only by landing. The other creation rows start after
        // the parent has been looked up and signalled, so A3 and the signal say nothing there.
        if (c.next == CREATE_TASK && (c.entry == 0x02147C || c.entry == 0x02148A)) {
            EXPECT_EQ(m.a(3), PARENT) << "the parent's block, reached through +10";
            EXPECT_EQ(m.read16(PARENT + SIGNAL), 0xFFFF);
        }
    }
}

// The landing clears the whole long +60 and only it, whatever fraction the fall speed carries.
TEST(BoardLeadObject, LandingClearsTheWholeFallSpeedOnly) {
    LeadRun r(LEAD_A_FALL);
    // 160.0 is already below the mark, so the first pass lands without a fall.
    r.m.write32(TASK + HEIGHT, 0x00A00000);
    r.m.write32(TASK + VEL_Y, 0x00005678);
    // The low word is nonzero on purpose: clearing only the high word would leave 0x00001234. The
    // values in the other two speed fields would reveal a clear that reaches too far.
    r.m.write32(TASK + VEL_HEIGHT, 0xFFF81234);
    r.m.write32(TASK + SPEED_X, 0x12349ABC);
    r.pass();
    EXPECT_EQ(r.m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(r.m.read32(TASK + VEL_Y), 0x00005678u);
    EXPECT_EQ(r.m.read32(TASK + SPEED_X), 0x12349ABCu);
    EXPECT_EQ(r.height(), HEIGHT_168);
}

// The words inside instructions run as ORI.B on a data register and then rejoin the code.
TEST(BoardLeadObject, EntriesInsideInstructions) {
    struct Case {
        uint32_t entry;
        int reg;
        uint32_t before, after;
    };
    // ORI.B changes only the low byte, so the upper 24 bits must survive: 0x12345600 becomes
    // 0x12345628, and 0x80000000 becomes 0x8000007F.
    for (const Case c : {Case{0x021504, 0, 0x12345600, 0x12345628}, Case{0x02150A, 2, 0xAAAA0030, 0xAAAA003E},
                         Case{0x021516, 0, 0x00000001, 0x000000EF}, Case{0x021574, 6, 0x80000000, 0x8000007F}}) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        // 0x5E is the action number that both variants pass to SET_ACTION. The entry at 0x021574
        // changes D6 and goes straight to that call, so D0 must hold the number beforehand. Where
        // the case itself uses D0, the next line replaces it.
        m.d(0) = 0x5E;
        m.d(c.reg) = c.before;
        m.write32(TASK + HANDLER, 0);
        // A call that runs to its return shows that the odd entry rejoins the normal code, and the
        // register is checked after the services have run.
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.d(c.reg), c.after);
    }
}

}  // namespace
