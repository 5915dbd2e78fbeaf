// The ranking display task: its handlers in order, the palette calls with their keys, the
// display object and its drift, the 901 and 301 passes of its two countdowns, the parent's
// signal, and the entries inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Runs the ranking display task pass by pass and checks the services it calls, the registers they
// receive and the memory it leaves behind. The first long of the block holds the current handler,
// and a handler moves on by writing its successor there, so a test can start in any state by
// storing that address. The chain runs from DISPLAY_TASK through LATCH_SLOTS, DISPLAY_START and
// DISPLAY_WAIT to DISPLAY_CLOSE. The last three share the countdown word at block + 22. The chain
// ends with 0xFFFD at PARENT + 34.
constexpr uint32_t START_SCENE_SET_4 = 0x02BDD6, DISPLAY_TASK = 0x02BDF0, LATCH_SLOTS = 0x02BE7A,
                   DISPLAY_START = 0x02BE8E, DISPLAY_WAIT = 0x02BF56, DISPLAY_CLOSE = 0x02BFC4,
                   DRAW_RANKING_TABLE = 0x02BFF6;
constexpr uint32_t BLOCK = 0x100C00, PARENT = 0x100300;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, SCREEN_STATE = 0x1041D9, SCREEN_STATE_REQUEST = 0x1041D8,
                   SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3;

// The machine has to be declared before the services, since members are built in order of
// declaration and the services are constructed from the machine.
struct Display {
    GameMachine m;
    services::GameServices s{m};
    Display() {
        s.object_services().display_services().palette_services().task_services();
        s.stand_in(DRAW_RANKING_TABLE);
        // The palette services leave D1 and D2 changed, so that each call must load its own.
        for (uint32_t service : {services::CLAIM_SLOT, services::START_SEQUENCE})
            s.stand_in(service, [](services::ServiceContext& g) {
                // A key or a 14 that merely survived from the previous call would be recorded as
                // 0xDEAD or 0xBEEF, and the register lists expected below would not match.
                g.d(1) = 0xDEAD;
                g.d(2) = 0xBEEF;
            });
        // The block names its parent by the low word of the address alone: 0x100300 - 0x100000 =
        // 0x0300. The closing signal is expected at PARENT + 34, so it depends on this word.
        m.write16(BLOCK + 10, static_cast<uint16_t>(PARENT - 0x100000));
    }
    void pass() { run_pass(m, BLOCK); }
};

TEST(StartSceneSet4, LoadsPaletteSetFourAndCreatesTheDisplayTaskUnderTheCaller) {
    Display d;
    d.m.a(4) = PARENT;
    ASSERT_TRUE(d.m.call(START_SCENE_SET_4));
    EXPECT_EQ(d.m.read16(PALETTE_SET_NUMBER), 4);
    ASSERT_EQ(d.s.count(services::CREATE_TASK), 1);
    const services::ServiceCall c = d.s.calls_to(services::CREATE_TASK)[0];
    EXPECT_EQ(c.a(6), DISPLAY_TASK);
    // REG_D0 + 7 is D7, as the data registers are numbered in sequence. D6 in the next check
    // carries the caller's A4.
    EXPECT_EQ(c.word(REG_D0 + 7), 0x8000);
    EXPECT_EQ(c.d(6), PARENT);
    EXPECT_EQ(c.return_address, 0x02BDEEu);
}

TEST(RankingDisplayTask, FirstPassLoadsTheSetClaimsEightKeysAndRequestsStateFB) {
    Display d;
    d.m.write32(BLOCK, DISPLAY_TASK);
    d.pass();
    EXPECT_EQ(d.s.routines().front(), services::LOAD_PALETTE_SET);
    EXPECT_EQ(d.s.words(services::CLAIM_SLOT, REG_D0 + 1), (std::vector<uint16_t>{5, 11, 12, 192, 201, 203, 207, 224}));
    // Parentheses matter here: this is eight elements of value 14, one for each key, where braces
    // would make the two-element list 8, 14.
    EXPECT_EQ(d.s.words(services::CLAIM_SLOT, REG_D0 + 2), std::vector<uint16_t>(8, 14));
    EXPECT_EQ(d.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(d.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(d.m.read32(BLOCK), LATCH_SLOTS);
}

// The latched copy must be taken before bit 7 is set in the mask. With 0x05 the copy is 0x05 and
// the mask becomes 0x85; the reverse order would latch 0x85. For 0xFF the two bytes end up equal.
TEST(RankingDisplayTask, SecondPassLatchesTheWholeSlotMask) {
    for (uint8_t mask : {0x00, 0x05, 0x7F, 0xFF}) {
        Display d;
        d.m.write32(BLOCK, LATCH_SLOTS);
        d.m.write8(SLOT_MASK, mask);
        d.pass();
        EXPECT_EQ(d.m.read8(SLOT_MASK_LATCHED), mask);
        EXPECT_EQ(d.m.read8(SLOT_MASK), mask | 0x80);
        EXPECT_EQ(d.m.read32(BLOCK), DISPLAY_START);
    }
}

TEST(RankingDisplayTask, ThirdPassDrawsTheTableStartsSequencesAndSetsUpTheDriftingObject) {
    Display d;
    d.m.write32(BLOCK, DISPLAY_START);
    d.s.stand_in(DRAW_RANKING_TABLE, [](services::ServiceContext& g) {
        EXPECT_EQ(g.read8(SCREEN_STATE), 7) << "state 7 before the table is queued";
    });
    d.pass();
    const std::vector<uint32_t> want = {DRAW_RANKING_TABLE, services::START_SEQUENCE, services::START_SEQUENCE,
                                        services::START_SEQUENCE, services::START_SEQUENCE, services::START_SEQUENCE,
                                        services::START_SEQUENCE, services::START_SEQUENCE, services::START_SEQUENCE,
                                        services::INIT_OBJECT_FROM_RECORD, services::SET_OBJECT_ACTION,
                                        services::UPDATE_OBJECT, services::ADD_TO_DISPLAY_LIST};
    EXPECT_EQ(d.s.routines(), want);
    const std::vector<uint16_t> keys = {5, 11, 12, 192, 201, 203, 207, 224};
    // D0 and D2 both carry the key in these calls, unlike the five calls at the end of the wait,
    // where D2 is 14 for every key. D1 is 5 for the first three keys and 7 for the rest.
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0), keys);
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0 + 2), keys);
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0 + 1), (std::vector<uint16_t>{5, 5, 5, 7, 7, 7, 7, 7}));
    EXPECT_EQ(d.s.registers(services::INIT_OBJECT_FROM_RECORD, REG_A0), (std::vector<uint32_t>{0x02C1C0}));
    EXPECT_EQ(d.s.words(services::SET_OBJECT_ACTION, REG_D0), (std::vector<uint16_t>{0x016D}));
    EXPECT_TRUE(services::every_action_flagged(d.s));
    // Read as a signed long this is -0x3000, so the value is negative.
    EXPECT_EQ(d.m.read32(BLOCK + 52), 0xFFFFD000u);
    EXPECT_EQ(d.m.read16(BLOCK + 22), 899) << "the wait's first step runs in the same pass";
    EXPECT_EQ(d.m.read32(BLOCK), DISPLAY_WAIT);
}

TEST(RankingDisplayTask, TheWaitLasts901PassesThenClosesAndSignalsAfter301More) {
    Display d;
    d.m.write32(BLOCK, DISPLAY_WAIT);
    d.m.write16(BLOCK + 22, 900);
    d.m.write32(PARENT + 34, 0);
    int pass = 0;
    // The limit of 2000 passes makes a handler that never moves on fail the count below instead of
    // hanging the test.
    while (d.m.read32(BLOCK) == DISPLAY_WAIT && pass < 2000) {
        // Clearing before each pass leaves the records of the last pass alone after the loop,
        // which the START_SEQUENCE checks below rely on. It also makes the display count a count
        // per pass: still one in the last pass, although two handlers run in it.
        d.s.clear();
        d.pass();
        ++pass;
        EXPECT_EQ(d.s.count(services::ADD_TO_DISPLAY_LIST), 1) << "shown every pass, " << pass;
    }
    // The countdown goes from 900 to 0 in 900 passes, and the next one borrows to 0xFFFF, which
    // ends the wait.
    EXPECT_EQ(pass, 901);
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{192, 201, 203, 207, 224}));
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0 + 2), std::vector<uint16_t>(5, 14));
    EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0 + 1), std::vector<uint16_t>(5, 7));
    EXPECT_EQ(d.m.read32(BLOCK), DISPLAY_CLOSE);
    EXPECT_EQ(d.m.read16(BLOCK + 22), 299) << "the close handler's first step runs in that pass";
    // Both bytes are moved away from their final values, so that 0xFB and 0xFF at the end can come
    // from the close handler alone.
    d.m.write8(SCREEN_STATE, 7);
    d.m.write8(SCREEN_STATE_REQUEST, 0);
    // The count starts at 1 because the close handler has already taken its first step, from 300
    // to 299. The 300th step reaches 0 and the 301st borrows and signals.
    int more = 1;
    while (d.m.read16(PARENT + 34) == 0 && more < 2000) {
        d.pass();
        ++more;
    }
    EXPECT_EQ(more, 301);
    EXPECT_EQ(d.m.read16(PARENT + 34), 0xFFFD);
    EXPECT_EQ(d.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(d.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    EXPECT_EQ(d.m.read32(BLOCK), DISPLAY_CLOSE) << "the handler stays installed";
    EXPECT_EQ(d.m.read16(BLOCK + 22), 0xFFFF);
}

TEST(RankingDisplayClose, SignalsOnTheBorrowAndShowsTheObjectEveryPass) {
    struct Case {
        uint16_t countdown;
        int signal_pass;
    };
    // The signal comes one pass after the countdown has reached 0, so a start of 2 gives 1, 0,
    // borrow: three passes. The start of 0x8000 shows that the word is unsigned, as a signed test
    // below zero would signal at once instead of after 0x8001 passes.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{0x8000, 0x8001}}) {
        Display d;
        d.m.write32(BLOCK, DISPLAY_CLOSE);
        d.m.write16(BLOCK + 22, c.countdown);
        int pass = 0;
        while (d.m.read16(PARENT + 34) != 0xFFFD && pass < 0x9000) {
            d.pass();
            ++pass;
        }
        EXPECT_EQ(pass, c.signal_pass) << c.countdown;
        EXPECT_EQ(d.s.count(services::UPDATE_OBJECT), pass);
        EXPECT_EQ(d.s.count(services::ADD_TO_DISPLAY_LIST), pass);
    }
}

TEST(RankingDisplayTask, EntriesInsideInstructionsRunAsTheInterpreterDoes) {
    for (uint32_t entry : {0x02BE9Eu, 0x02BFC2u}) {
        Display d;
        d.m.a(4) = BLOCK;
        d.m.d(5) = 0x12345600;
        d.m.d(7) = 0x0000FF01;
        d.m.write16(BLOCK + 22, 0);
        expect_verified_block(d.m, entry);
    }
    {
        Display d;  // the ORI.B run-in, then the sequence calls from key 11 on
        d.m.write32(BLOCK, 0x02BE9E);
        d.m.d(5) = 0x00000001;
        d.pass();
        // The three values combine to 0xBD. Key 5 is absent from the calls checked next, because
        // its setup and call are not executed as such from this entry.
        EXPECT_EQ(d.m.d(5) & 0xFF, 0x01 | 0x3C | 0xB9);
        EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{11, 12, 192, 201, 203, 207, 224}));
    }
    {
        Display d;  // the last call but one at its JSR: the registers as found
        d.m.a(4) = BLOCK;
        d.m.d(0) = 0x33;
        d.m.d(1) = 0x44;
        d.m.d(2) = 0x55;
        // A 5 that stayed in place would count down to 4. The 299 expected below shows that the
        // countdown is loaded afresh with 300 and then stepped once by the close handler.
        d.m.write16(BLOCK + 22, 5);
        ASSERT_TRUE(d.m.call(0x02BFA0));
        EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{0x33, 224}));
        EXPECT_EQ(d.s.words(services::START_SEQUENCE, REG_D0 + 1), (std::vector<uint16_t>{0x44, 7}));
        EXPECT_EQ(d.m.read16(BLOCK + 22), 299);
        EXPECT_EQ(d.m.read32(BLOCK), DISPLAY_CLOSE);
    }
}

}  // namespace
