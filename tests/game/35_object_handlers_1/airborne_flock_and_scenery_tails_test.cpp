// Tails and inner entries beside other object routines: the airborne step's display tail, the
// last stores of a flock member's constructor, the flock member's last phase, the action call
// inside a scenery constructor, and the scroll-edge records run as instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t STACK = 0x10F000, RETURN_ADDRESS = 0x00ABCDE0;
constexpr uint32_t PENDING_HANDLER = 12, FLAGS_117 = 117;
constexpr uint32_t FLOCK_EXIT = 0x015958, FLOCK_EXIT_BRANCH = 0x01595C;

void push_return(GameMachine& m) {
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
}

TEST(AirborneStepDisplayTail, InnerEntryOrsA0ByteThenTakesThePendingHandlerAndDraws) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    constexpr uint32_t BYTES = 0x10C000;
    m.a(0) = BYTES;
    m.write8(BYTES + 60, 0x11);
    m.write32(TASK + HEIGHT, 0x00050000);  // the inner entry skips the clears
    m.write32(TASK + PENDING_HANDLER, 0x80015144);
    set_ccr(m, 0x1F);
    m.run_block(0x015456);
    EXPECT_EQ(m.read8(BYTES + 60), 0xBD);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x80015144u);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00050000u);
    EXPECT_EQ(ccr(), 0x18) << "N from the copied long, X kept";
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x015466}));
    m.run_block(0x015466);
    EXPECT_EQ(pending_call(m), (RecordedCall{DISPLAY, 0x01546C}));
}

TEST(FlockSetupTail, OrsD0AndMakesTheLastStoresOfTheConstructor) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    push_return(m);
    m.d(0) = 0x12345601;
    m.write32(TASK + POS_Y, 0x00070000);
    m.run_block(0x01589A);
    EXPECT_EQ(m.d(0), 0x12345625u);
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x00070000u) << "the pos_y store is skipped";
    EXPECT_EQ(m.read32(TASK + GRAVITY), 0xFFFFEC00u);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFE4000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0158DEu);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    EXPECT_EQ(m.a(7), STACK);
}

// One pass from either entry; `carry` is the flag on entry at the branch.
TEST(FlockExit, CountdownBorrowRemovesUndrawnOtherwiseDriftsAndDraws) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t countdown;
        bool carry;
        bool removed;
        uint16_t countdown_after;
    };
    const Case cases[] = {
        {"countdown 0 borrows", FLOCK_EXIT, 0, false, true, 0xFFFF},
        {"countdown 1", FLOCK_EXIT, 1, false, false, 0},
        {"countdown 30", FLOCK_EXIT, 30, false, false, 29},
        {"branch, carry set", FLOCK_EXIT_BRANCH, 5, true, true, 5},
        {"branch, carry clear", FLOCK_EXIT_BRANCH, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, FLOCK_EXIT);
        m.write16(TASK + COUNTDOWN, c.countdown);
        m.write32(TASK + VEL_X, 0xFFFFF000);
        set_ccr(m, c.carry ? 0x01 : 0x00);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), c.countdown_after);
        if (c.removed) {
            EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
            EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFFF000u);
            EXPECT_TRUE(s.routines().empty());
        } else {
            EXPECT_EQ(m.read32(TASK + HANDLER), FLOCK_EXIT);
            EXPECT_EQ(m.read32(TASK + VEL_X), 0u) << "32-bit add carries into the integer word";
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        }
    }
}

TEST(FlockExit, LastPhaseDrawsThirtyPassesAndRemovesOnTheThirtyFirst) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, FLOCK_EXIT);
    m.write16(TASK + COUNTDOWN, 30);
    m.write32(TASK + VEL_X, 0xFFFE4000);
    int passes = 0;
    while (m.read32(TASK + HANDLER) == FLOCK_EXIT && passes < 40) {
        ASSERT_TRUE(m.call(FLOCK_EXIT));
        ++passes;
    }
    EXPECT_EQ(passes, 31);
    EXPECT_EQ(s.count(DISPLAY), 30);
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFE4000u + 30 * 0x1000u);
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
}

TEST(SceneryActionCall, SetsBit6AndCallsSetObjectActionWithD0) {
    for (uint8_t flags : {0x00, 0x40, 0xBF}) {
        SCOPED_TRACE(flags);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.d(0) = 0xABCD0077;
        m.write8(TASK + OBJECT_FLAGS, flags);
        m.run_block(0x015F30);
        EXPECT_EQ(m.read8(TASK + OBJECT_FLAGS), flags | 0x40);
        EXPECT_EQ(m.d(0), 0xABCD0077u);
        EXPECT_EQ((ccr() & 0x04) != 0, (flags & 0x40) == 0) << "Z: the bit's old value inverted";
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x015F3C}));
    }
}

// The record words are ROM data: the test image gets words that fit what is known of them
// (13 instructions and 182 cycles with the call), and the constructor at $015E74 whose
// flow_selector tests they run into.
void patch_record_words(GameMachine& m) {
    m.patch_rom(0x015E58, {0x0000, 0x0000,            // ORI.B #0,D0 (three times)        8 each
                           0x0000, 0x0000,
                           0x0000, 0x0000,
                           0x0010, 0x0000,            // ORI.B #0,(A0)                    16
                           0x0000, 0x0040,            // ORI.B #$40,D0                    8
                           0x2080,                    // MOVE.L D0,(A0)                   12
                           0x0010, 0x0000,            // ORI.B #0,(A0)                    16
                           0x0080});                  // ORI.L #$0C6D0002,D0              16
    // From $015E74 the constructor's own words, as placed: its tests run as
    //   ADD.B $6700(A4),D3 at $015E78                                                  12
    //   ORI.B #$6D,$3(A4) at $015E7C                                                   20
    //   ADD.B again at $015E82                                                         12
    //   ORI.L #$41FA0650,(A6) at $015E86                                               28
    //   JSR init_object_from_record                                                    18
}

TEST(ScrollEdgeRecordWords, RunAsInstructionsIntoTheInitCall) {
    GameMachine m;
    patch_record_words(m);
    constexpr uint32_t BYTES = 0x10C000, LONG = 0x10D000;
    m.a(0) = BYTES;
    m.a(4) = TASK;
    m.a(6) = LONG;
    m.d(0) = 0x80000001;
    m.d(3) = 0x11223344;
    m.write32(BYTES, 0xDEADBEEF);
    m.write8(TASK + 0x6700, 0x10);
    m.write8(TASK + 3, 0x02);
    m.write32(LONG, 0x00000001);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    m.run_block(0x015E58);
    expect_added(start, 182, 13);
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x015E90}));
    EXPECT_EQ(m.a(7), STACK - 4);
    EXPECT_EQ(m.read32(BYTES), 0x80000041u);
    EXPECT_EQ(m.d(0), 0x80000041u | m.read32(0x015E74));  // ORed with the constructor's first long
    EXPECT_EQ(m.d(3), 0x11223364u);
    EXPECT_EQ(m.read8(TASK + 3), 0x6F);
    EXPECT_EQ(m.read32(LONG), 0x41FA0651u);
    expect_registers_kept(before, {0, 3});
}

TEST(ScrollEdgeRecordWords, ShowNoDifferenceUnderVerification) {
    GameMachine m;
    patch_record_words(m);
    m.a(0) = 0x10C000;
    m.a(4) = TASK;
    m.a(6) = 0x10D000;
    expect_verified_block(m, 0x015E58);
}

}  // namespace
