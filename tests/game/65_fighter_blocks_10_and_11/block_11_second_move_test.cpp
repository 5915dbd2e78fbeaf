// Block 11's second move: the first move's plan with its own constants (attack data $00004000,
// hit codes 98, 99 and 100, actions $CE, $CF, $D0, $D1 and $C5, the request 1), and the hold's
// first pass, which hands the fighter to the code from $055584.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_fixture.h"
#include "game_checks.h"

namespace {

using namespace blocks;

// Runs block 11's second move one pass at a time on the emulated machine: a test plants fighter
// fields, enters a state by its address, then compares the ordered calls, their return addresses
// and the handler left for the next pass. The handlers form a chain from $055366 through $05539C,
// $0553F2, $055486 and $0554F8 to the hold at $055584, and the tests follow it in that order. A
// pass that starts a new action also steps it, so its expected calls end in the new action's
// stepping tail.
constexpr uint32_t HOLD_TEST = 0x055584;  // the code that goes on with the hold

TEST(Block11SecondMove, StartAndTheEndOfTheOpening) {
    {
        Block b;
        b.m.write8(P1 + B168, 1);
        b.m.write8(P1 + B169, 1);
        ASSERT_TRUE(b.pass(0x055366));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{RESET, 0x05536C}, {ATTACK_DATA, 0x055378}, {SET_ACTION, 0x055396}} +
                            stepped(0x0553AC, 0x0553B2)));
        EXPECT_EQ(b.m.read32(P1 + ATTACK_DATA_F), 0x00004000u);
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), 98);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xCE}));
        EXPECT_EQ(b.handler(), 0x05539Cu);
    }
    {
        Block b;
        b.m.write8(P1 + ANIM, 0x80);
        ASSERT_TRUE(b.pass(0x05539C));
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SOUND, 0x0553CA}, {SET_ACTION, 0x0553DA}, {CREATE_TASK, 0x0553EC}} +
                            stepped(0x055432, 0x055438)));
        EXPECT_EQ(b.sounds, (std::vector<uint16_t>{0x1A21}));
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{0xCF}));
        ASSERT_EQ(b.tasks.size(), 1u);
        EXPECT_EQ(b.tasks[0].handler, 0x0410CEu);
        EXPECT_EQ(b.handler(), 0x0553F2u);
    }
}

TEST(Block11SecondMove, SecondAndThirdActionsByTheirMarks) {
    const std::vector<RecordedCall> cf_steps = stepped(0x055432, 0x055438), d0_steps = stepped(0x0554C6, 0x0554CC);
    const std::vector<RecordedCall> to_d0 =
        std::vector<RecordedCall>{{SOUND, 0x055450}, {SET_ACTION, 0x05546E}, {CREATE_TASK, 0x055480}} + d0_steps;
    const std::vector<RecordedCall> to_d1 = std::vector<RecordedCall>{{SET_ACTION, 0x0554F2}} + stepped(0x05554C, 0x055552);
    // Marks in the animation byte: $20 goes on, $10 closes the way on, $80 ends the move. With $30
    // two are set and the handler becomes $055486, not $05540A, so $20 has to win. A 99 in the
    // hit-code place also makes the helper check that +168 and +169 went from $5A to 0; the $D1
    // rows leave it at 0, so the hit code is not looked at there.
    const StatePass cases[] = {
        {"$CF go on", 0x0553F2, 0x00, 0x20, to_d0, {0x1A21}, {0xD0}, 0x055486, 99},
        {"$CF go on wins over closed", 0x0553F2, 0x00, 0x30, to_d0, {0x1A21}, {0xD0}, 0x055486, 99},
        {"$CF closed", 0x0553F2, 0x00, 0x10, cf_steps, {}, {}, 0x05540A},
        {"$CF voice", 0x0553F2, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x05541E}} + cf_steps, {0x1C79}, {}, 0x0553F2,
         0, 0x00},
        {"$CF ended", 0x0553F2, 0x00, 0x80, {{END_MOVE, END}}, {}, {}, 0x0553F2},
        {"$CF after the close", 0x05540A, 0x00, 0x20, cf_steps, {}, {}, 0x05540A},
        {"$D0 go on", 0x055486, 0x00, 0x20, to_d1, {}, {0xD1}, 0x0554F8},
        {"$D0 go on wins over closed", 0x055486, 0x00, 0x30, to_d1, {}, {0xD1}, 0x0554F8},
        {"$D0 closed", 0x055486, 0x00, 0x10, d0_steps, {}, {}, 0x05549E},
        {"$D0 voice", 0x055486, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x0554B2}} + d0_steps, {0x1C78}, {}, 0x055486,
         0, 0x00},
        {"$D0 ended", 0x055486, 0x00, 0x80, {{END_MOVE, END}}, {}, {}, 0x055486},
        {"$D0 after the close", 0x05549E, 0x00, 0x20, d0_steps, {}, {}, 0x05549E},
        {"$D1 voice, then ended", 0x055524, 0x02, 0x80, {{SOUND, 0x055538}, {END_MOVE, END}}, {0x1AD9}, {}, 0x055524},
        // Entered at the voice's sound step: queued without the test, so the event bit stays.
        {"at the $1C79 step", 0x055414, 0x02, 0x00, std::vector<RecordedCall>{{SOUND, 0x05541E}} + cf_steps, {0x1C79}, {},
         0x055414, 0, 0x02},
    };
    for (const StatePass& c : cases) expect_state_pass(c);
}

TEST(Block11SecondMove, GoingOnFromTheThirdActionClearsTheLatchAndTheRequest) {
    Block b;
    b.m.write8(P1 + ANIM, 0x20);
    // A latch left at 1 would let a marker start the follow-up with no new request.
    b.m.write8(P1 + LATCH, 1);
    b.m.write8(P1 + REQUEST, 1);  // cleared before the fourth action looks at it
    ASSERT_TRUE(b.pass(0x055486));
    EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, 0x0554F2}} + stepped(0x05554C, 0x055552)));
    EXPECT_EQ(b.m.read8(P1 + LATCH), 0);
    EXPECT_EQ(b.m.read8(P1 + REQUEST), 0);
    // $0554F8 proves the order: a request still at 1 would have latched in this same pass and
    // stored $05550E.
    EXPECT_EQ(b.handler(), 0x0554F8u);
}

TEST(Block11SecondMove, FourthActionFollowUpWindow) {
    const uint32_t entries[] = {0x0554F8, 0x05550E, 0x055524};
    for (Window c : WINDOW_CASES) {
        if (c.request == 0x04) c.request = 7;  // the first move's request
        // The table gives a state number, so 2 becomes $055524; the helper needs the address both
        // to enter and to expect an unchanged handler.
        c.entry = entries[c.entry];
        // The hold's first pass stores $055584 and goes on there; that code is stood in here.
        expect_window(c, 1, 0x05550E, 0x055524, 0x05557E, 100, 0xC5, stepped(0x05554C, 0x055552),
                      {{HOLD_TEST, END}}, HOLD_TEST);
    }
}

TEST(Block11SecondMove, HoldPassStoresItsHandlerAndGoesOnAt055584) {
    for (uint8_t anim : {0x00, 0x80}) {
        Block b;
        b.m.write8(P1 + ANIM, anim);
        b.m.write32(P2 + PENDING, 0x00001111);
        // A known stack pointer, unchanged afterwards, shows that the block leaves by a jump and
        // leaves no return address behind.
        b.m.a(7) = 0x10F000;
        b.m.run_block(0x05557E);
        EXPECT_EQ(b.m.pc(), HOLD_TEST);
        EXPECT_EQ(b.handler(), HOLD_TEST);
        EXPECT_EQ(b.m.read32(P2 + PENDING), 0x00001111u);
        EXPECT_EQ(b.m.a(7), 0x10F000u);
    }
}

}  // namespace
