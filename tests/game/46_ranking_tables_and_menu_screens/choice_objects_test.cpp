// The choice objects of the ranking screens: their records, actions and facing, the first
// objects' side flags, choice and extra object, the extra object's copy from its owner or its
// removal, and the common step.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// OBJECT is the block of the task under test. OWNER is a second block that the extra object reads
// through the link in its word +10.
constexpr uint32_t OBJECT = 0x100C00, OWNER = 0x100D00, STEP = 0x02CC0A, EXTRA = 0x02CB92;
constexpr uint32_t CHOICE_1 = 0x10561C, CHOICE_2 = 0x10561E, FLAGS_1 = 0x105624, FLAGS_2 = 0x105625;

struct Objects {
    GameMachine m;
    services::GameServices s{m};
    Objects() {
        s.object_services().task_services().display_services();
        // The two sides get different choices and flags, so an object that reads the wrong side's
        // value fails its case.
        m.write16(CHOICE_1, 3);
        m.write16(CHOICE_2, 9);
        m.write8(FLAGS_1, 0x41);
        m.write8(FLAGS_2, 0x82);
    }
    void pass(uint32_t handler) {
        // The handler is written before every pass, so what an earlier pass stored there does not
        // carry over to the next.
        m.write32(OBJECT, handler);
        run_pass(m, OBJECT);
    }
};

TEST(ChoiceObjects, EachTakesItsRecordActionAndFacingAndThenTheCommonStep) {
    struct Case {
        uint32_t handler, record;
        uint16_t action;
        uint8_t facing, side_flags;
        bool creates;
    };
    // The action is the side's choice plus 27, 42 or 56: choice 3 gives 30, 45 and 59, choice 9
    // gives 36, 51 and 65. The middle object of each side has facing $80. Only the first object of
    // each side takes the side flags and creates the extra object.
    const Case cases[] = {
        {0x02CA6A, 0x02CC18, 3 + 27, 0x00, 0x41, true},  {0x02CAAC, 0x02CC18, 3 + 42, 0x80, 0x00, false},
        {0x02CAD8, 0x02CC18, 3 + 56, 0x00, 0x00, false}, {0x02CAFE, 0x02CC26, 9 + 27, 0x00, 0x82, true},
        {0x02CB40, 0x02CC26, 9 + 42, 0x80, 0x00, false}, {0x02CB6C, 0x02CC26, 9 + 56, 0x00, 0x00, false},
    };
    for (const Case& c : cases) {
        Objects o;
        o.pass(c.handler);
        EXPECT_EQ(o.s.registers(services::INIT_OBJECT_FROM_RECORD, REG_A0), std::vector<uint32_t>{c.record});
        EXPECT_EQ(o.s.words(services::SET_OBJECT_ACTION, REG_D0), std::vector<uint16_t>{c.action}) << std::hex << c.handler;
        EXPECT_TRUE(services::every_action_flagged(o.s));
        EXPECT_EQ(o.m.read8(OBJECT + 88), c.facing);
        EXPECT_EQ(o.m.read8(OBJECT + 112), c.side_flags);
        // The start handler only leaves the common step as the next handler and does not run on
        // into it.
        EXPECT_EQ(o.m.read32(OBJECT), STEP);
        EXPECT_EQ(o.s.count(services::ADD_TO_DISPLAY_LIST), 0) << "first drawn on its next pass";
        if (c.creates) {
            // The first object keeps the plain choice in its word +128, without the 27. The extra
            // object reads it there, so the two must agree on this word.
            EXPECT_EQ(o.m.read16(OBJECT + 128), c.action - 27);
            ASSERT_EQ(o.s.count(services::CREATE_TASK), 1);
            const services::ServiceCall call = o.s.calls_to(services::CREATE_TASK)[0];
            EXPECT_EQ(call.a(6), EXTRA);
            EXPECT_EQ(call.word(REG_D0 + 7), 0x8811);
            // D6 carries the creating object's address along with the new task's handler in A6.
            EXPECT_EQ(call.d(6), OBJECT);
        } else {
            EXPECT_EQ(o.s.count(services::CREATE_TASK), 0);
        }
    }
}

TEST(ChoiceObjectExtra, CopiesItsOwnerAndTakesTheActionOfTheChoice) {
    Objects o;
    // The table holds one action word for each choice. Choice 2 finds $0123, and a word of 0
    // stands for no extra action.
    o.m.patch_rom(0x02CBEE, {0x0101, 0x0000, 0x0123});
    // The link is only the low word of the owner's address, here $0D00.
    o.m.write16(OBJECT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    for (uint32_t f : {32u, 36u, 40u}) o.m.write16(OWNER + f, static_cast<uint16_t>(0x100 + f));
    o.m.write8(OWNER + 88, 0x80);
    o.m.write8(OWNER + 112, 0x05);
    o.m.write16(OWNER + 128, 2);
    // The record's own values, which the copy replaces.
    o.s.stand_in(services::INIT_OBJECT_FROM_RECORD, [](services::ServiceContext& g) {
        // These writes make the order visible: if the owner's fields were copied before the record
        // is applied, $7777 and $11 would be left in the object.
        g.write16(g.a(4) + 32, 0x7777);
        g.write8(g.a(4) + 88, 0x11);
    }, 16, true);
    o.pass(EXTRA);
    EXPECT_EQ(o.s.registers(services::INIT_OBJECT_FROM_RECORD, REG_A0), std::vector<uint32_t>{0x02CC26});
    for (uint32_t f : {32u, 36u, 40u}) EXPECT_EQ(o.m.read16(OBJECT + f), 0x100 + f);
    EXPECT_EQ(o.m.read8(OBJECT + 88), 0x80);
    EXPECT_EQ(o.m.read8(OBJECT + 112), 0x05);
    EXPECT_EQ(o.s.words(services::SET_OBJECT_ACTION, REG_D0), std::vector<uint16_t>{0x0123});
    EXPECT_TRUE(services::every_action_flagged(o.s));
    EXPECT_EQ(o.m.read32(OBJECT), STEP);
}

TEST(ChoiceObjectExtra, AChoiceWithoutAnExtraActionRemovesTheObject) {
    Objects o;
    o.m.patch_rom(0x02CBEE, {0x0101, 0x0000, 0x0123});
    o.m.write16(OBJECT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    // Choice 1 picks the table's zero word.
    o.m.write16(OWNER + 128, 1);
    o.pass(EXTRA);
    EXPECT_EQ(o.s.count(services::SET_OBJECT_ACTION), 0);
    // The object is not removed within this pass: the removal routine becomes its handler, and no
    // action is set before that.
    EXPECT_EQ(o.m.read32(OBJECT), services::REMOVE_TASK);
}

TEST(ChoiceObjectStep, UpdatesAndShowsTheObjectEveryPass) {
    Objects o;
    for (int pass = 0; pass < 3; ++pass) o.pass(STEP);
    // The update comes before the listing in each pass, so what is listed is the object's state of
    // that same pass.
    EXPECT_EQ(o.s.routines(), (std::vector<uint32_t>{services::UPDATE_OBJECT, services::ADD_TO_DISPLAY_LIST,
                                                      services::UPDATE_OBJECT, services::ADD_TO_DISPLAY_LIST,
                                                      services::UPDATE_OBJECT, services::ADD_TO_DISPLAY_LIST}));
}

TEST(ChoiceObjects, EntriesInsideInstructionsRunAsTheInterpreterDoes) {
    for (uint32_t entry : {0x02CAF8u, 0x02CB04u, 0x02CB10u, 0x02CBEAu}) {
        Objects o;
        // These entries start in the middle of instructions, so the address registers are pointed
        // at RAM before the code runs.
        o.m.a(4) = OBJECT;
        o.m.a(6) = 0x108900;
        o.m.a(1) = 0x108920;
        o.m.a(7) = 0x10F000;
        expect_verified_block(o.m, entry);
    }
    Objects o;  // from inside the choice load: D0 as found is stored and takes the action
    o.m.a(4) = OBJECT;
    o.m.a(6) = 0x108900;
    o.m.d(0) = 5;
    o.m.write32(OBJECT, 0x02CB10);
    run_pass(o.m, OBJECT);
    EXPECT_EQ(o.m.read16(OBJECT + 128), 5);
    // The 27 is still added after the entry, so 5 becomes action 32, while +128 keeps the 5.
    EXPECT_EQ(o.s.words(services::SET_OBJECT_ACTION, REG_D0), std::vector<uint16_t>{32});
}

}  // namespace
