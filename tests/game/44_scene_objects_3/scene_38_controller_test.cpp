// start_scene_sets_34_38 and scene 38's controller: the opening up to the choice of path, the
// general path, the special path and the last state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "44_scene_objects_3/scene_services.h"

namespace {

using namespace scene_objects_3;

// These tests run the scene's routines by address on an emulated machine and compare what each
// leaves behind: the stored handler address, the step word, the countdown and the recorded service
// calls. SceneServices carries that state; start() runs a handler once, pass() runs the stored one
// again, and take() hands over the calls recorded since the last take(). The controller is a chain
// of handlers in which each pass either stays or stores the next address. The opening leaves a
// message list pointer and a fighter type, the type chooses the general or the special path, and
// both paths finish in FINISHED.
constexpr uint32_t STARTER = 0x027A66, CONTROLLER_START = 0x027A8A, SETUP = 0x027A98, LATCH = 0x027B84,
                   START_SEQUENCES = 0x027B9E, OPENING_COUNTDOWN = 0x027C10, STEP_OPENING = 0x027C5A,
                   MESSAGE_PAUSE = 0x027C94, CHOOSE_PATH = 0x027CC2, VARIANT_CONTROLLER = 0x028270;
// The general path in the order a run takes it. With scene_variant 2 it goes from REVEAL_STEP
// straight to LAST_MESSAGE's work, so SECOND_MESSAGE to SECOND_PAUSE are tested on their own.
constexpr uint32_t SPAWN_5 = 0x027CE2, REVEAL_COUNTDOWN = 0x027D02, REVEAL_STEP = 0x027D14, SECOND_MESSAGE = 0x027D48,
                   STEP_SECOND = 0x027D88, SECOND_PAUSE = 0x027D9E, LAST_MESSAGE = 0x027DB0, STEP_LAST = 0x027DC6,
                   FADE_COUNTDOWN = 0x027DD8, FADE_STEP = 0x027DE4, CLEAR_COUNTDOWN = 0x027E7A;
// The special path, entered from CHOOSE_PATH. It joins the general path again only at FINISHED.
constexpr uint32_t SPECIAL_SETUP = 0x027E9C, SPECIAL_SPAWN = 0x027EF8, SPECIAL_SEQUENCES = 0x027F24,
                   SPECIAL_COUNTDOWN = 0x027F5A, STEP_SPECIAL = 0x027F88, SPECIAL_FADE = 0x027F9E,
                   SPECIAL_CLEAR = 0x027FEA, FINISHED = 0x02800C;
// LIST is an offset into the controller's task, not an address: the long at CONTROLLER + 192
// points to the next message byte.
constexpr uint32_t PALETTE_OFFSETS = 0x025862, MESSAGE_TABLE = 0x02803C, LIST = 192;
constexpr uint32_t RAM_LIST = 0x100900;  // a message list in work RAM for the paths

TEST(Scene38Starter, ChoosesTheSceneByVariant) {
    struct Case {
        uint8_t variant;
        uint16_t set;
        uint32_t controller;
    };
    // Only 2 selects the other controller. The neighbours 1 and 3 and the extreme $FF show a test
    // for equality, not for a range or a bit.
    for (const Case& c : {Case{2, 0x8022, VARIANT_CONTROLLER}, Case{0, 38, CONTROLLER_START}, Case{1, 38, CONTROLLER_START},
                          Case{3, 38, CONTROLLER_START}, Case{0xFF, 38, CONTROLLER_START}}) {
        SceneServices t;
        t.m.write8(SCENE_VARIANT, c.variant);
        t.m.a(4) = FLOW_TASK;
        // The upper word is filled beforehand so that a long move of $8000 into D7 would show up
        // as lost bits.
        t.m.d(7) = 0xABCD0000;
        ASSERT_TRUE(t.m.call(STARTER));
        EXPECT_EQ(t.m.read16(PALETTE_SET), c.set) << int(c.variant);
        EXPECT_EQ(t.take(), (std::vector<Event>{create(c.controller, 0x8000, FLOW_TASK)}));
        EXPECT_EQ(t.calls.registers(CREATE_TASK, REG_D0 + 7).at(0), 0xABCD8000u);  // MOVE.W: the upper word stays
        // The starter must leave the variant as it is, since the controller reads it again to
        // choose its messages.
        EXPECT_EQ(t.m.read8(SCENE_VARIANT), c.variant);
    }
}

TEST(Scene38Opening, ControllerStartAndSetUp) {
    struct Case {
        uint16_t sides;
        uint8_t flags;
    };
    // Only the whole word 1 takes the flags from FLAGS_INIT_1. $0101 has the same low byte but
    // gets FLAGS_INIT_2, so a byte compare would fail here.
    for (const Case& c : {Case{1, 0x10}, Case{0, 0x28}, Case{2, 0x28}, Case{0x0101, 0x28}}) {
        SceneServices t;
        t.m.write16(PALETTE_SET, 38);
        t.start(CONTROLLER_START);
        EXPECT_EQ(t.take(), (std::vector<Event>{palette_set(38)}));
        EXPECT_EQ(t.handler(), SETUP);
        t.m.write16(OPPONENT_TYPE, 4);
        t.m.write8(FLAGS_INIT_1, 0x10);
        t.m.write8(FLAGS_INIT_2, 0x28);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        // The offset for type 4 is made large enough for the sum to overflow a byte.
        patch_byte(t.m, PALETTE_OFFSETS + 4, 0xF8);
        // A value the setup would not write, so the 0 expected below proves that the step is
        // cleared.
        t.m.write16(CONTROLLER + STEP, 0x5555);
        t.pass();
        // The key is a byte sum kept in a word, with the carry dropped: $10 + $F8 = $108 gives
        // $08, and $28 + $F8 = $120 gives $20.
        const uint16_t key = (c.flags + 0xF8) & 0xFF;
        EXPECT_EQ(t.step_word(), 0);
        EXPECT_EQ(t.m.read16(FIGHTER_TYPE), 4);
        EXPECT_EQ(t.m.read8(FIGHTER_FLAGS), c.flags) << c.sides;
        EXPECT_EQ(t.m.read16(CONTROLLER + KEY), key);
        // The order counts as well as the content: the seven claims come before the four objects,
        // and the key is claimed first, under its own number.
        EXPECT_EQ(t.take(), (std::vector<Event>{claim(key, key), claim(0, 0x0B46), claim(196, 14), claim(197, 14),
                                                claim(198, 14), claim(122, 14), claim(123, 14),
                                                create(0x02805E, 0x8101, CONTROLLER), create(0x02808C, 0x8102, CONTROLLER),
                                                create(0x0280E6, 0x8103, CONTROLLER), create(0x028114, 0x8104, CONTROLLER)}));
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 0xFB);
        EXPECT_EQ(t.m.read8(SCREEN_STATE_REQUEST), 0xFF);
        EXPECT_EQ(t.handler(), LATCH);
    }
}

// The type $FFFF reads the byte in front of the offsets table.
TEST(Scene38Opening, PaletteOffsetIndexIsSigned) {
    SceneServices t;
    t.m.write16(OPPONENT_TYPE, 0xFFFF);
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    t.m.write8(FLAGS_INIT_1, 0x03);
    patch_byte(t.m, PALETTE_OFFSETS - 1, 0x40);
    t.start(SETUP);
    // $03 from the flags plus $40 from the patched byte. An index taken as unsigned would read
    // 65535 bytes past the table's start instead.
    EXPECT_EQ(t.m.read16(CONTROLLER + KEY), 0x43);
}

// The latch keeps bit 0; the sequences, 60 passes and the opening message by scene_variant.
TEST(Scene38Opening, LatchSequencesAndOpeningMessage) {
    struct Case {
        uint8_t variant;
        uint32_t number, list;
    };
    for (const Case& c : {Case{3, 20, MESSAGE_TABLE + 3 * 7}, Case{0, 21, MESSAGE_TABLE}, Case{2, 21, MESSAGE_TABLE}}) {
        SceneServices t;
        t.m.write8(DISPLAY_SLOT_MASK, 0x07);
        t.start(LATCH);
        EXPECT_EQ(t.m.read8(LATCHED), 0x01);
        // Bit 7 is added to the mask while the lower bits stay: $07 becomes $87.
        EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x87);
        EXPECT_EQ(t.handler(), START_SEQUENCES);
        t.pass();
        EXPECT_EQ(t.step_word(), 1);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(t.take(), (std::vector<Event>{sequence(196, 0x0CAD, 6), sequence(197, 0x0076, 6), sequence(198, 0x0B37, 6),
                                                sequence(122, 122, 6), sequence(123, 123, 6)}));
        EXPECT_EQ(t.handler(), OPENING_COUNTDOWN);
        // Written only after the sequences have started, so the choice has to use the value
        // present when the countdown ends.
        t.m.write8(SCENE_VARIANT, c.variant);
        // The type is 7 in every case, yet only variant 3 moves the list from the table's start,
        // by 3 * 7 = 21 bytes.
        t.m.write16(FIGHTER_TYPE, 7);
        // The pass that stores 60 also counts once and leaves 59. The next 59 passes reach 0, and
        // the 60th borrows and moves on.
        EXPECT_EQ(t.passes_until(STEP_OPENING), 60);
        EXPECT_EQ(t.take(), (std::vector<Event>{message(2, c.number)}));
        EXPECT_EQ(t.m.read32(CONTROLLER + LIST), c.list) << int(c.variant);
        EXPECT_EQ(t.step_word(), 0);  // the long write leaves 0 in the step and 2 in +130
        EXPECT_EQ(t.m.read16(CONTROLLER + SIGNAL), 2);
        // The borrow leaves $FFFF in this word, so 0 shows that it is written again before the
        // message is stepped.
        EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 0);
    }
}

// The typed message clicks on every second character; its end starts two sequences, 45 passes,
// step 3 with the box clear, and 30 passes later the path: special only for fighter type 5.
TEST(Scene38Opening, MessagePauseAndPath) {
    // $0105 shares its low byte with 5 but must take the general path, which shows that the whole
    // word is compared.
    for (uint16_t type : {5, 0, 4, 0xFFFF, 0x0105}) {
        SceneServices t;
        t.m.write16(FIGHTER_TYPE, type);
        t.m.write16(CONTROLLER + COUNTDOWN, 0);
        // Scripted results for the message step, used up one per pass. The first and third TYPED
        // click, the second is silent, WAITING makes no sound and TEXT_END leaves the handler.
        t.steps = {TYPED, TYPED, TYPED, WAITING, TEXT_END};
        t.start(STEP_OPENING);
        t.pass();
        t.pass();
        t.pass();
        EXPECT_EQ(t.take(), (std::vector<Event>{step(), sound(0x18CB), step(), step(), sound(0x18CB), step()}));
        EXPECT_EQ(t.handler(), STEP_OPENING);
        t.pass();
        EXPECT_EQ(t.take(), (std::vector<Event>{step(), sequence(0, 14, 5), sequence(196, 14, 5)}));
        EXPECT_EQ(t.handler(), MESSAGE_PAUSE);
        // 45 is stored and counted once in the pass that ends the text. From 44 it takes 44 passes
        // to reach 0 and one more to borrow, hence the 45 below.
        EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 44);
        EXPECT_EQ(t.passes_until(CHOOSE_PATH), 45);
        // Scene objects in the WAIT_3 handler watch this word and begin to shrink when it reads 3,
        // so the value is a signal to other tasks as well as a progress mark.
        EXPECT_EQ(t.step_word(), 3);
        EXPECT_EQ(t.take(), (std::vector<Event>{box_clear()}));
        EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 29);
        // These bring the count from 29 to 0 without leaving the handler. Only the borrow in the
        // following pass chooses the path.
        for (int n = 0; n < 29; ++n) t.pass();
        EXPECT_EQ(t.handler(), CHOOSE_PATH);
        t.pass();
        EXPECT_EQ(t.handler(), type == 5 ? SPECIAL_SETUP : SPAWN_5) << type;
    }
}

// Lets a test begin in the middle of a path. In a full run the opening stores the list pointer, so
// a test that skips it has to call list() before start() if its handlers read a message.
struct Scene38Path : SceneServices {
    // The message list at RAM_LIST with `bytes`, addressed by +192.
    void list(std::vector<uint8_t> bytes) {
        for (size_t n = 0; n < bytes.size(); ++n) m.write8(RAM_LIST + n, bytes[n]);
        m.write32(CONTROLLER + LIST, RAM_LIST);
    }
};

TEST(Scene38GeneralPath, OneListMessageForOtherVariants) {
    Scene38Path t;
    t.list({0x11, 0x12});
    t.m.write8(SCENE_VARIANT, 2);
    // Arcade mode is on although no clock read is expected: the clock belongs to the extra message
    // of variant 3, not to the last message.
    t.m.write8(ARCADE_MODE, 1);
    t.start(SPAWN_5);
    EXPECT_EQ(t.step_word(), 4);
    EXPECT_EQ(t.take(), (std::vector<Event>{create(0x028142, 0x8103, CONTROLLER)}));
    EXPECT_EQ(t.handler(), REVEAL_COUNTDOWN);
    t.pass();
    // Step 5 is what the objects in the WAIT_5 handler wait for before they grow, the fifth object
    // created above among them.
    EXPECT_EQ(t.step_word(), 5);
    EXPECT_EQ(t.handler(), REVEAL_STEP);
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 29);
    // 29 passes take the count to 0 in silence, and the next one borrows.
    for (int n = 0; n < 29; ++n) t.pass();
    EXPECT_TRUE(t.take().empty());
    t.pass();
    // The claim, the sequence, step 6 and the last message, all in the pass of the borrow.
    EXPECT_EQ(t.take(), (std::vector<Event>{claim(0, 0x0B46), sequence(196, 0x0CAD, 6), message(2, 0x11), step()}));
    EXPECT_EQ(t.step_word(), 6);
    // The last message reads its byte without moving the pointer.
    EXPECT_EQ(t.m.read32(CONTROLLER + LIST), RAM_LIST);
    EXPECT_EQ(t.handler(), STEP_LAST);
    EXPECT_EQ(t.m.read32(0x108000), 0u);  // every handler store went to the controller's +0
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 44);  // 45, less the step that goes on
    // PAGE_DONE must not be taken for the end of the text: the handler stays until TEXT_END.
    t.steps = {PAGE_DONE, TEXT_END};
    t.pass();
    EXPECT_EQ(t.handler(), STEP_LAST);
    t.pass();
    EXPECT_EQ(t.handler(), FADE_COUNTDOWN);
    t.take();
    // A key found nowhere else in the expected calls, so the first sequence below proves that the
    // number is read from the controller at this point.
    t.m.write16(CONTROLLER + KEY, 0x00E7);
    t.pass();
    EXPECT_EQ(t.handler(), FADE_STEP);
    // The pass that borrows starts the seven sequences and also stores and counts the next 60,
    // which is why the following wait is 60 passes too.
    EXPECT_EQ(t.passes_until(CLEAR_COUNTDOWN), 60);
    EXPECT_EQ(t.step_word(), 7);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0xE7, 14, 6), sequence(0, 14, 6), sequence(196, 14, 6), sequence(197, 14, 6),
                                            sequence(198, 14, 6), sequence(122, 14, 6), sequence(123, 14, 6)}));
    EXPECT_EQ(t.passes_until(FINISHED), 60);
    EXPECT_EQ(t.take(), (std::vector<Event>{box_clear()}));
}

// With scene_variant 3 two list messages: the first advances the pointer, the clock is read in
// arcade mode before the first step, 60 passes, then the next byte without advancing.
TEST(Scene38GeneralPath, TwoListMessagesForVariant3) {
    for (uint8_t arcade : {1, 0}) {
        Scene38Path t;
        // The third byte must never be shown. It would appear if the last message skipped a byte.
        t.list({0x21, 0x22, 0x23});
        t.m.write8(SCENE_VARIANT, 3);
        t.m.write8(ARCADE_MODE, arcade);
        // 45 - 1 does not borrow, so this handler goes on to its message in the same pass.
        t.m.write16(CONTROLLER + COUNTDOWN, 45);
        t.start(SECOND_MESSAGE);
        std::vector<Event> expected{message(2, 0x21)};
        if (arcade) expected.push_back(service(READ_CLOCK));
        expected.push_back(step());
        EXPECT_EQ(t.take(), expected);
        EXPECT_EQ(t.m.read32(CONTROLLER + LIST), RAM_LIST + 1);
        EXPECT_EQ(t.handler(), STEP_SECOND);
        t.steps = {TEXT_END};
        t.pass();
        EXPECT_EQ(t.handler(), SECOND_PAUSE);
        EXPECT_EQ(t.passes_until(LAST_MESSAGE), 60);
        t.take();
        t.pass();
        EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 0x22), step()}));
        // Still at the second byte, $22: only the first of the two messages advanced the pointer.
        EXPECT_EQ(t.m.read32(CONTROLLER + LIST), RAM_LIST + 1);
    }
}

// The one countdown that goes on when it does not borrow: 0 returns once and leaves $FFFF.
TEST(Scene38GeneralPath, SecondMessageCountdownSense) {
    Scene38Path t;
    t.list({0x31});
    t.m.write16(CONTROLLER + COUNTDOWN, 0);
    t.start(SECOND_MESSAGE);
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 0xFFFF);
    // $FFFF - 1 does not borrow, so this pass starts the message.
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 0x31), step()}));
}

TEST(Scene38SpecialPath, PiecesFigureAndEveryListMessage) {
    Scene38Path t;
    // The sign bit ends the list: $7F is the highest byte still shown as a message and $80 the
    // lowest end mark. The $09 behind it must not be reached.
    t.list({0x05, 0x7F, 0x80, 0x09});
    t.m.write8(DISPLAY_SLOT_MASK, 0x07);
    t.start(SPECIAL_SETUP);
    EXPECT_EQ(t.step_word(), 10);
    // The two pieces are created with 0 where the other objects get CONTROLLER.
    EXPECT_EQ(t.take(), (std::vector<Event>{create(PIECE_A, 0x9FF1, 0), create(PIECE_B, 0x9FF2, 0), claim(0, 0x0B46),
                                            claim(0xAC, 14), claim(0xAD, 14)}));
    EXPECT_EQ(t.handler(), SPECIAL_SPAWN);
    t.pass();
    // From the same mask $07 this path keeps bit 1, where the opening's latch keeps bit 0.
    EXPECT_EQ(t.m.read8(LATCHED), 0x02);
    EXPECT_EQ(t.m.read8(DISPLAY_SLOT_MASK), 0x87);
    EXPECT_EQ(t.take(), (std::vector<Event>{create(0x0281F4, 0x8103, CONTROLLER)}));
    EXPECT_EQ(t.handler(), SPECIAL_SEQUENCES);
    t.pass();
    EXPECT_EQ(t.step_word(), 11);
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0xAC, 0x0AA3, 6), sequence(0xAD, 0x0AA6, 6)}));
    EXPECT_EQ(t.handler(), SPECIAL_COUNTDOWN);
    EXPECT_EQ(t.passes_until(STEP_SPECIAL), 60);
    EXPECT_EQ(t.step_word(), 12);
    EXPECT_EQ(t.take(), (std::vector<Event>{message(2, 5), step()}));
    // Each end starts the next message in the same pass; the end mark the fade countdown.
    t.steps = {TEXT_END, TYPED, TEXT_END};
    // The first TEXT_END ends message 5, and the same pass starts $7F and steps it with TYPED. No
    // click is expected, unlike in the opening. The second TEXT_END, in the next pass, meets the
    // end mark.
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step(), message(2, 0x7F), step()}));
    t.pass();
    EXPECT_EQ(t.take(), (std::vector<Event>{step()}));
    EXPECT_EQ(t.handler(), SPECIAL_FADE);
    EXPECT_EQ(t.m.read32(CONTROLLER + LIST), RAM_LIST + 2);  // at the end mark
    // 60 was stored and counted once in the pass that found the end mark.
    EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), 59);
    EXPECT_EQ(t.passes_until(SPECIAL_CLEAR), 60);
    // Only the numbers claimed on this path are sequenced here, not the key or the opening's five.
    EXPECT_EQ(t.take(), (std::vector<Event>{sequence(0, 14, 6), sequence(0xAC, 14, 6), sequence(0xAD, 14, 6)}));
    EXPECT_EQ(t.passes_until(FINISHED), 60);
    EXPECT_EQ(t.take(), (std::vector<Event>{box_clear()}));
}

TEST(Scene38SpecialPath, EmptyList) {
    Scene38Path t;
    t.list({0xFF});
    // 0 borrows at once, so the end of the countdown and the look at the list fall into the first
    // pass.
    t.m.write16(CONTROLLER + COUNTDOWN, 0);
    t.start(SPECIAL_COUNTDOWN);
    // The step is set before the list is read, so it becomes 12 even when no message follows.
    EXPECT_EQ(t.step_word(), 12);
    EXPECT_TRUE(t.take().empty());
    EXPECT_EQ(t.handler(), SPECIAL_FADE);
    EXPECT_EQ(t.m.read32(CONTROLLER + LIST), RAM_LIST);
}

// A message loop cut by the cycle budget resumes at its head.
TEST(Scene38SpecialPath, LoopHeadResumes) {
    Scene38Path t;
    t.list({0x44, 0x80});
    // run_block enters in the middle of the handler without start(), so the registers the code
    // expects are set by hand.
    t.m.a(4) = CONTROLLER;
    t.m.a(5) = 0x108000;
    t.m.flag(FLAG_N) = 1;
    // With N set the block goes back for the next message, and with a budget of 0 it has to stop
    // there. The pc must then be the loop's head, not the handler's entry at $027F88.
    t.m.run_block(0x027F8C, 0);
    EXPECT_EQ(t.m.pc(), 0x027F64u);
}

TEST(Scene38Finished, RepeatsEveryPass) {
    SceneServices t;
    t.start(FINISHED);
    for (int n = 0; n < 2; ++n) {
        if (n) {
            // Both words are wiped before the second pass, so finding them set again proves that
            // the handler writes them every time and not just on entry.
            t.m.write16(CONTROLLER + STEP, 0);
            t.m.write16(FLOW_TASK + END_WORD, 0);
            t.pass();
        }
        EXPECT_EQ(t.step_word(), 15);
        // The end word goes into the flow task, the one the starter names when it creates the
        // controller, and not into the controller itself.
        EXPECT_EQ(t.m.read16(FLOW_TASK + END_WORD), 0xFFEB);
        EXPECT_EQ(t.take(), (std::vector<Event>{sound(0x47), claim(0, 0)}));
        EXPECT_EQ(t.handler(), FINISHED);
    }
}

// Inside the last sequence call and the countdown's store: $027C00 ORs $BE into D7 and stores
// 60; $027C06 skips the store and counts down what +22 holds.
TEST(Scene38Opening, EntriesIntoTheCountdownStore) {
    struct Case {
        uint32_t entry;
        uint16_t before, after;
        uint32_t d7;
    };
    // At $027C00 the old 1234 is replaced by 60 and counted to 59, and $00 OR $BE leaves $BE in
    // D7's low byte. At $027C06 the 5 is kept and counted to 4, with D7 unchanged.
    for (const Case& c : {Case{0x027C00, 1234, 59, 0x123456BE}, Case{0x027C06, 5, 4, 0x12345600}}) {
        SceneServices t;
        t.m.a(4) = CONTROLLER;
        t.m.a(5) = 0x108000;
        t.m.d(7) = 0x12345600;
        t.m.write16(CONTROLLER + COUNTDOWN, c.before);
        ASSERT_TRUE(t.m.call(c.entry));
        EXPECT_EQ(t.m.read16(CONTROLLER + COUNTDOWN), c.after) << std::hex << c.entry;
        EXPECT_EQ(t.handler(), OPENING_COUNTDOWN);
        EXPECT_EQ(t.m.d(7), c.d7);
        // Both entries lie past the point where the sequence is started, so no call may be
        // recorded.
        EXPECT_TRUE(t.take().empty());
    }
}

TEST(Scene38Controller, EntriesInsideInstructions) {
    SceneServices t;
    // $027C00 and $027C06 also have their effects checked one by one in
    // EntriesIntoTheCountdownStore. $027640 and $027A58 lie below the starter.
    expect_entries_verified(t, {0x027A58u, 0x027C00u, 0x027C06u, 0x027B7Cu, 0x027D06u, 0x027D20u, 0x027DB6u, 0x027E20u,
                                0x028002u, 0x02800Au, 0x028020u, 0x028028u, 0x02802Au, 0x02802Eu, 0x027640u});
}

}  // namespace
