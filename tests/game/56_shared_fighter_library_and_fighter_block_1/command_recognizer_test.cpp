// The command-input recognizer, frame by frame: the hold and release of element 0, the windows
// of later elements, the completion codes, the three step kinds, the mirrored patterns and the
// list choice; and the entries inside its tables and instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/command_scripts.h"

namespace {

using namespace library;

constexpr uint8_t NONE = 0x1F;  // an input that matches no pattern used here
constexpr uint16_t TYPE_2 = 2;

struct Recognizer : Commands {
    // Element 0 = pattern 1 held for 2 frames, release time 5, element 1 = pattern 2 (last):
    // request 31 with parameter $77.
    uint32_t hold_and_release() { return script({0, 1, 0xFF, 1, 2, 5, 0xFF, 2, 0xFF, 31, 0x77}); }
};

TEST(CommandRecognizer, HoldReleaseAndNextElementCompleteARequest) {
    Recognizer r;
    r.command_list(TYPE_2, {r.hold_and_release()});
    struct Frame {
        uint8_t input;
        uint16_t progress;
        uint8_t timer;
    };
    const Frame frames[] = {
        {1, 1, 2},     // element 0 seen: its time
        {1, 1, 1},     // held
        {1, 1, 0},
        {1, 1, 0},     // the hold is done: still held
        {NONE, 2, 5},  // released: the release time, element 1 not tested yet
    };
    for (const Frame& f : frames) {
        r.frame(f.input);
        EXPECT_EQ(r.progress(RECORDS_P0), f.progress);
        EXPECT_EQ(r.timer(RECORDS_P0), f.timer);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), 0);
    }
    r.frame(2);
    EXPECT_EQ(r.m.read32(RECORDS_P0), 0u);
    EXPECT_EQ(r.m.read8(P1 + REQUEST), 31);
    EXPECT_EQ(r.m.read8(P1 + REQUEST_LIFE), 0x77);
}

TEST(CommandRecognizer, HeldTimerCountsDownWithoutBorrowFromAnyNonZeroValue) {
    Recognizer r;
    r.command_list(TYPE_2, {r.hold_and_release()});
    r.m.write32(RECORDS_P0, 0x00019000);  // progress 1, timer $90
    r.frame(1);
    EXPECT_EQ(r.progress(RECORDS_P0), 1);
    EXPECT_EQ(r.timer(RECORDS_P0), 0x8F);
}

TEST(CommandRecognizer, ReleasedBeforeTheHoldTimeClearsTheRecord) {
    Recognizer r;
    r.command_list(TYPE_2, {r.hold_and_release()});
    r.frame(1);
    r.frame(1);
    r.frame(NONE);
    EXPECT_EQ(r.m.read32(RECORDS_P0), 0u);
}

TEST(CommandRecognizer, LaterElementWaitsItsTimeThenClears) {
    // Element 0 with no hold time, release time 2, element 1 = pattern 3 with time $80 (a timer,
    // not the end), element 2 = pattern 4 (last).
    Recognizer r;
    r.command_list(TYPE_2, {r.script({0, 1, 0xFF, 1, 0, 2, 0xFF, 3, 0x80, 0xFF, 4, 0xFF, 40, 0})});
    r.frame(1);
    r.frame(NONE);  // released: timer 2
    r.frame(NONE);
    r.frame(NONE);
    EXPECT_EQ(r.progress(RECORDS_P0), 2);
    EXPECT_EQ(r.timer(RECORDS_P0), 0);
    r.frame(3);  // element 1 passed: its time $80 is a timer
    EXPECT_EQ(r.progress(RECORDS_P0), 3);
    EXPECT_EQ(r.timer(RECORDS_P0), 0x80);
    r.frame(4);
    EXPECT_EQ(r.m.read8(P1 + CODE_214), 40);
    EXPECT_EQ(r.m.read8(P1 + LIFE_215), 6);
    // Two waiting frames, then the third without a match clears.
    r.m.write16(RECORDS_P0, 2);
    r.m.write8(RECORDS_P0 + 2, 2);
    r.frame(NONE);
    r.frame(NONE);
    EXPECT_EQ(r.progress(RECORDS_P0), 2);
    r.frame(NONE);
    EXPECT_EQ(r.m.read32(RECORDS_P0), 0u);
}

TEST(CommandRecognizer, ResultCodesGoToTheRequestOrToByte214) {
    struct Case {
        uint8_t code;
        uint8_t request, life;   // +161, +162
        uint8_t code_214, life_215;
    };
    const Case cases[] = {
        {31, 31, 0x66, 0, 0},
        {32, 0, 0, 32, 6},
        {127, 0, 0, 127, 6},
        {0x80, 0x80, 0x66, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        Recognizer r;
        // Element 0 with time $80: complete on the first matching frame.
        const uint32_t s = r.script({0, 1, 0xFF, 1, 0x80, c.code, 0x66});
        r.command_list(TYPE_2, {s});
        r.m.write32(RECORDS_P0, 0x0000FF00);
        r.frame(1);
        EXPECT_EQ(r.m.a(6), s + 7);  // past the code and the byte after it, whichever way it went
        EXPECT_EQ(r.m.read32(RECORDS_P0), 0u);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), c.request);
        EXPECT_EQ(r.m.read8(P1 + REQUEST_LIFE), c.life);
        EXPECT_EQ(r.m.read8(P1 + CODE_214), c.code_214);
        EXPECT_EQ(r.m.read8(P1 + LIFE_215), c.life_215);
    }
}

TEST(CommandRecognizer, StepKindsMatchTheirOwnInputByte) {
    // Pattern 3 completes at once; each input set gives 3 to one step kind only.
    struct Inputs {
        uint8_t byte0, byte1, byte2;
    };
    const Inputs for_kind[] = {
        {0x00, 0x01, 0xF2},  // kind 0: low four bits of byte 2 with byte 1
        {0x00, 0x10, 0x03},  // kind 1: byte 2 itself
        {0x52, 0x01, 0xF0},  // kind 2: low four bits of byte 0 with byte 1
    };
    for (uint8_t kind = 0; kind < 3; ++kind) {
        for (uint8_t set = 0; set < 3; ++set) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", inputs " << int(set));
            Recognizer r;
            r.command_list(TYPE_2, {r.script({0, kind, 0xFF, 3, 0x80, 9, 0})});
            r.inputs(for_kind[set].byte0, for_kind[set].byte1, for_kind[set].byte2);
            ASSERT_TRUE(r.m.call(SCAN));
            EXPECT_EQ(r.m.read8(P1 + REQUEST), kind == set ? 9 : 0);
        }
    }
}

TEST(CommandRecognizer, NonZeroFacingValueUsesTheMirroredPatterns) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        Recognizer r;
        r.m.write8(P1 + FACING_VALUE, facing);
        r.command_list(TYPE_2, {r.script({0, 1, 0xFF, 1, 0, 2, 0xFF, 2, 0xFF, 7, 0})});
        const uint8_t first = facing ? mirrored(1) : 1, second = facing ? mirrored(2) : 2;
        r.frame(facing ? 1 : mirrored(1));  // the other table's pattern: no match
        EXPECT_EQ(r.progress(RECORDS_P0), 0);
        r.frame(first);
        r.frame(NONE);                      // released: element 1 awaited
        r.frame(facing ? 2 : mirrored(2));
        EXPECT_EQ(r.progress(RECORDS_P0), 2);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), 0);
        r.frame(second);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), 7);
    }
}

TEST(CommandRecognizer, PendingRequestStopsTheScan) {
    Recognizer r;
    r.command_list(TYPE_2, {r.hold_and_release()});
    r.m.write32(RECORDS_P0, 0x00010300);
    r.m.write8(P1 + REQUEST, 4);
    r.frame(NONE);
    EXPECT_EQ(r.m.read32(RECORDS_P0), 0x00010300u);
}

TEST(CommandRecognizer, EachCommandHasItsRecordAndLaterCompletionsWin) {
    for (uint8_t player : {0, 1}) {
        SCOPED_TRACE(int(player));
        Recognizer r;
        r.m.write8(P1 + PLAYER, player);
        const uint32_t records = player ? RECORDS_P1 : RECORDS_P0;
        r.command_list(TYPE_2, {r.script({0, 1, 0xFF, 5, 0x80, 11, 1}), r.hold_and_release(),
                                r.script({0, 1, 0xFF, 5, 0x80, 12, 2})});
        r.m.write32(records + 8, 0x00010300);  // the third: held, released this frame
        r.frame(1);
        EXPECT_EQ(r.progress(records + 4), 1);  // the second command's record
        EXPECT_EQ(r.m.read32(records + 8), 0u);
        r.m.write8(P1 + REQUEST, 0);
        r.frame(5);  // the first and third complete; the second is released before its hold time
        EXPECT_EQ(r.m.read8(P1 + REQUEST), 12);
        EXPECT_EQ(r.m.read8(P1 + REQUEST_LIFE), 2);
        EXPECT_EQ(r.progress(records + 4), 0);  // released before its hold time
    }
}

TEST(CommandRecognizer, SecondListsWhileBitZeroOfGameFlagsIsSet) {
    for (uint8_t flags : {0x00, 0x01}) {
        SCOPED_TRACE(int(flags));
        Recognizer r;
        r.command_list(TYPE_2, {r.script({0, 1, 0xFF, 1, 0x80, 5, 0})}, COMMAND_LISTS);
        r.command_list(TYPE_2, {r.script({0, 1, 0xFF, 1, 0x80, 6, 0})}, COMMAND_LISTS_2);
        r.m.write8(GAME_FLAGS_1, flags);
        r.frame(1);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), flags ? 6 : 5);
    }
}

TEST(CommandRecognizerDecodes, TableAndOperandEntries) {
    {
        SCOPED_TRACE("$044646: ORI.B #$40,(A3), then the scan from the second doubling");
        Recognizer r;
        r.command_list(TYPE_2, {r.hold_and_release()});
        r.inputs(0, 0, 1);
        r.m.a(3) = 0x10C000;
        r.m.write8(0x10C000, 0x01);
        r.m.d(0) = 2 * COMMAND_SLOT;  // one doubling done
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
        r.m.pc() = 0x044646;
        ASSERT_TRUE(r.m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(r.m.read8(0x10C000), 0x41);
        EXPECT_EQ(r.progress(RECORDS_P0), 1);
    }
    {
        SCOPED_TRACE("$0446A4: two ORI.B on (A0), then the runner");
        Recognizer r;
        r.m.a(0) = 0x10C000;
        r.m.write8(0x10C000, 0x01);
        r.m.a(6) = r.script({0, 2});
        r.m.run_block(0x0446A4);
        EXPECT_EQ(r.m.read8(0x10C000), 0xAB);
        EXPECT_EQ(r.m.pc(), 0x0446F0u);  // step kind 2
    }
    {
        SCOPED_TRACE("$0446C0: three ORI.B on D4, then step kind 0");
        Recognizer r;
        r.m.d(4) = 0x12345601;
        r.m.d(6) = 0x0000FFF3;
        r.m.a(2) = SLOT_TABLE;
        r.m.write8(SLOT_TABLE + 1, 0x00);
        r.m.a(1) = RECORDS_P0;
        r.m.a(6) = r.script({0xFF, 3, 0x80, 9, 0});
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
        r.m.pc() = 0x0446C0;
        ASSERT_TRUE(r.m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(r.m.d(4), 0x123456FDu);
        EXPECT_EQ(r.m.read8(P1 + REQUEST), 9);
    }
    {
        SCOPED_TRACE("$044706: ORI.B #$FA,D6 and ORI.B #0,-(A6), then the pattern read");
        Recognizer r;
        r.m.d(6) = 0x00000001;
        r.m.d(1) = 0xFFFF0000;
        r.m.a(0) = PATTERNS;
        const uint32_t s = r.script({0x99, 0xFB});
        r.m.a(6) = s + 1;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x00ABCDEE);
        r.m.run_block(0x044706);
        EXPECT_EQ(r.m.a(6), s + 1);  // back one for the OR, on past the index byte
        EXPECT_EQ(r.m.d(6) & 0xFF, 0xFBu);
        EXPECT_EQ(r.m.d(1), 0xFFFF0000u | r.m.read8(PATTERNS + 0x99));
        EXPECT_EQ(r.m.pc(), 0x00ABCDEEu);
    }
    {
        SCOPED_TRACE("$0446E2: the branch's displacement word is illegal");
        Recognizer r;
        r.catch_vector(4);
        const uint32_t sp = r.m.a(7);
        r.m.run_block(0x0446E2);
        EXPECT_EQ(r.m.pc(), EXCEPTION_HANDLER);
        EXPECT_EQ(r.m.read32(sp - 4), 0x0446E2u);
    }
}

}  // namespace
