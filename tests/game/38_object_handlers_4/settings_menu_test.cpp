// Settings menu: the starter and the menu task's first passes, the cursor and value changes
// with their wraps and sounds, the whole redraw on every pass, button A and the start buttons,
// the three hold stages, and the two entries beside the handler's own code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

// The stage and body addresses are values of the task's handler long, which is how the menu
// changes state. SELECTOR_END and MARKER_B_LOW_BYTE are entered directly, with registers or flags
// prepared by the test.
constexpr uint32_t START = 0x01BC32, SPAWN_PARADE = 0x01BC58, OPEN = 0x01BC6A, INIT = 0x01BC94,
                   STAGE_1 = 0x01BCC8, STAGE_2 = 0x01BCE6, STAGE_3 = 0x01BD0E, HANDLER_BODY = 0x01BD32,
                   SELECTOR_END = 0x01BE04, DRAW = 0x01BE2A, MARKER_B_LOW_BYTE = 0x01C00E;
constexpr uint32_t PARADE_CONTROLLER = 0x01C4CA, BUTTON_LAYOUT_OPEN = 0x01C132, SOUND_TABLE = 0x01C0FC;
// The selector is a byte at an odd address and its companion word starts at the very next byte, so
// a write to the selector that is too wide would damage the word.
constexpr uint32_t SETTING_A = 0x10E057, SETTING_B = 0x10E056, SELECTOR = 0x10E04F, SELECTOR_WORD = 0x10E050;
constexpr uint32_t BLINK = 0x104195;
constexpr uint32_t FLOW = 0x100600;
constexpr uint16_t EXIT_CODE = 0xFFE8;
// The direction bits, the button bit and the start bits belong to different words of an input
// read. START_1 and START_2 share their numbers with UP and LEFT, so a value only has meaning
// together with the field it is put in.
constexpr uint16_t UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8, BUTTON_A = 0x10, START_1 = 1, START_2 = 4;

// Fixture for a menu task whose handler is already the normal body, so a test that needs the setup
// passes or a hold stage must overwrite the handler first. The task words start as the machine
// leaves them, and each test writes the cursor at TASK + 128 itself.
struct Menu {
    GameMachine m;
    SceneServices s;

    Menu() {
        s.install(m);
        // The link to the flow task is a 16-bit word, so only the offset 0x0600 is stored; the
        // exit code is later expected at FLOW + 34.
        m.write16(TASK + 10, FLOW - 0x100000);
        m.write16(FLOW + 34, 0);
        m.write8(BLINK, 0);
        m.write32(TASK + HANDLER, HANDLER_BODY);
    }
    // One pass with the given reads: the first for cursor and values, the second for the starts.
    void pass(Input first = {}, Input second = {}) {
        // The script restarts on every pass, while the recorded calls, sounds and texts keep
        // accumulating over the life of the fixture.
        s.inputs = {first, second};
        s.next_input = 0;
        m.a(4) = TASK;
        // The handler is fetched from memory each time, so a state change made by one pass decides
        // what the next one runs. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    // Read as signed because -1 is a cursor value the hold stages use.
    int16_t cursor() { return static_cast<int16_t>(m.read16(TASK + 128)); }
};

TEST(SettingsMenu, StarterAndFirstPassesSetUpTheMenu) {
    Menu t;
    t.m.write8(SCREEN_STATE, 0);
    // The starter runs in the flow task's context, which is why the task it creates has FLOW as
    // its parent.
    t.m.a(4) = FLOW;
    ASSERT_TRUE(t.m.call(START));
    EXPECT_EQ(t.s.palette_sets, (std::vector<uint16_t>{11}));
    EXPECT_EQ(t.m.read8(BYTE_104198), 0xF0);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 0);  // the starter leaves the screen state alone
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{SPAWN_PARADE, 0x9000, FLOW}}));

    // The creation was only checked as a record, so the test gives TASK the new task's first
    // handler by hand.
    t.m.write32(TASK + HANDLER, SPAWN_PARADE);
    t.pass();
    EXPECT_EQ(t.s.created().back(), (Created{PARADE_CONTROLLER, 0x9800, TASK}));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.s.texts, (std::vector<TextCall>{{QUEUE_TEXT_FONT_B, 0xA000, 25, 1, 0x70E4, 0x01CAAA}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), INIT);
    // The opening pass ends without reading input; the body first runs on the next pass.
    EXPECT_EQ(t.s.count(READ_INPUT), 0);

    // Junk in the four words makes sure that the zeros and the 10 below are really written by the
    // init pass.
    for (uint32_t offset : {128u, 130u, 132u, 134u}) t.m.write16(TASK + offset, 0x7777);
    t.m.write8(SLOT_MASK, 0x21);
    t.pass();
    EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x21);
    // The latched copy holds 0x21, the mask before bit 7 was set, so the copy must be taken before
    // the mask becomes 0xA1.
    EXPECT_EQ(t.m.read8(SLOT_MASK), 0xA1);
    EXPECT_EQ(t.m.read16(TASK + 128), 0);
    EXPECT_EQ(t.m.read16(TASK + 130), 0);
    EXPECT_EQ(t.m.read16(TASK + 132), 0);
    EXPECT_EQ(t.m.read16(TASK + 134), 10);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), HANDLER_BODY);
    EXPECT_EQ(t.s.count(READ_INPUT), 2);  // the handler body ran in the same pass
    // One full redraw makes 14 calls, two of them blank fills, which leaves 12 for QUEUE_TEXT.
    EXPECT_EQ(t.s.count(QUEUE_TEXT), 12);
}

TEST(SettingsMenu, CursorMovesAndWrapsOverTheFiveLines) {
    struct Case {
        int16_t from;
        uint16_t repeat;
        int16_t to;
    };
    for (const Case& c : {Case{0, UP, 4}, Case{4, DOWN, 0}, Case{2, UP | DOWN, 1}, Case{1, DOWN, 2},
                          Case{3, UP, 2}, Case{3, 0, 3}, Case{3, LEFT | RIGHT, 3}}) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.repeat);
        Menu t;
        t.m.write16(TASK + 128, static_cast<uint16_t>(c.from));
        t.pass({0, c.repeat, 0});
        EXPECT_EQ(t.cursor(), c.to);
        // A move makes one sound, whether it wraps, and also when both directions are set.
        EXPECT_EQ(t.s.sounds(), (c.repeat & 3) ? std::vector<uint16_t>{0x60} : std::vector<uint16_t>{});
    }
}

TEST(SettingsMenu, LeftAndRightChangeTheValuesOfTheFirstThreeLinesWithWraps) {
    struct Case {
        int16_t line;
        uint16_t repeat;
        uint8_t before;
        uint8_t after;
    };
    const uint32_t setting[3] = {SETTING_A, SETTING_B, SELECTOR};
    for (const Case& c : {Case{0, RIGHT, 7, 0}, Case{0, LEFT, 0, 7}, Case{0, LEFT | RIGHT, 3, 4},
                          Case{0, RIGHT, 2, 3}, Case{1, RIGHT, 3, 0}, Case{1, LEFT, 0, 3}, Case{1, LEFT, 2, 1},
                          Case{2, RIGHT, 2, 0}, Case{2, LEFT, 0, 2}, Case{2, RIGHT, 0, 1}, Case{2, LEFT, 1, 0},
                          Case{2, LEFT | RIGHT, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.repeat << " " << int(c.before));
        Menu t;
        for (uint32_t a : setting) t.m.write8(a, 1);
        t.m.write16(SELECTOR_WORD, 0x1234);
        // This must follow the loop that sets all three values to 1, or the starting value of the
        // tested line would be lost.
        t.m.write8(setting[c.line], c.before);
        t.m.write16(TASK + 128, static_cast<uint16_t>(c.line));
        t.pass({0, c.repeat, 0});
        EXPECT_EQ(t.m.read8(setting[c.line]), c.after);
        for (int other = 0; other < 3; ++other) {
            if (other != c.line) {
                EXPECT_EQ(t.m.read8(setting[other]), 1);
            }
        }
        EXPECT_EQ(t.m.read16(SELECTOR_WORD), c.line != 2 ? 0x1234 : c.after == 0 ? 47 : 95);
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x60}));
    }
}

TEST(SettingsMenu, LinesThreeAndFourHaveNoValueToChange) {
    for (int16_t line : {3, 4}) {
        Menu t;
        for (uint32_t a : {SETTING_A, SETTING_B, SELECTOR}) t.m.write8(a, 1);
        t.m.write16(TASK + 128, static_cast<uint16_t>(line));
        t.pass({0, RIGHT, 0});
        t.pass({0, LEFT, 0});
        for (uint32_t a : {SETTING_A, SETTING_B, SELECTOR}) EXPECT_EQ(t.m.read8(a), 1);
        // Since a value change makes a sound, the empty list also covers a change by RIGHT that
        // the LEFT pass would have undone.
        EXPECT_TRUE(t.s.sounds().empty());
    }
}

// Every line below 3 takes the value step's sound, also the cursor value -1 that only the hold
// stages look for and that has no value of its own; a cursor move in the same pass sounds too.
TEST(SettingsMenu, LinesBelowThreeSoundForLeftAndRightEvenWithoutAValue) {
    struct Case {
        int16_t line;
        uint16_t repeat;
        int16_t cursor_after;
        std::vector<uint16_t> sounds;
    };
    const std::vector<Case> cases{
        {-1, LEFT, -1, {0x60}},
        {-1, RIGHT, -1, {0x60}},
        {-1, 0, -1, {}},
        {0, DOWN | RIGHT, 1, {0x60, 0x60}},
        {2, UP | LEFT, 1, {0x60, 0x60}},
        {3, UP | RIGHT, 2, {0x60, 0x60}},
        {0, UP | LEFT, 4, {0x60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.repeat);
        Menu t;
        for (uint32_t a : {SETTING_A, SETTING_B, SELECTOR}) t.m.write8(a, 1);
        t.m.write16(SELECTOR_WORD, 0x1234);
        t.m.write16(TASK + 128, static_cast<uint16_t>(c.line));
        t.pass({0, c.repeat, 0});
        EXPECT_EQ(t.cursor(), c.cursor_after);
        EXPECT_EQ(t.s.sounds(), c.sounds);
        if (c.line == -1) {
            for (uint32_t a : {SETTING_A, SETTING_B, SELECTOR}) EXPECT_EQ(t.m.read8(a), 1);
            EXPECT_EQ(t.m.read16(SELECTOR_WORD), 0x1234);
        }
    }
}

TEST(SettingsMenu, ButtonAAndTheStartButtonsActByLine) {
    enum Outcome { NOTHING, EXIT, LAYOUT, SOUND };
    struct Case {
        int16_t line;
        uint16_t pressed;  // D6 of the first read
        uint16_t starts;   // D4 of the second read
        Outcome outcome;
    };
    // Button A is tested before the starts: on line -1 with both given, only the sound is made and
    // no exit is written. Of the start word just bits 0 and 2 count, so 0x02 | 0x08 does nothing,
    // and the neighbouring bit 0x20 is not taken for button A.
    for (const Case& c : {Case{4, BUTTON_A, 0, EXIT}, Case{3, BUTTON_A, 0, LAYOUT}, Case{0, BUTTON_A, 0, NOTHING},
                          Case{2, BUTTON_A, 0, NOTHING}, Case{0, 0, START_1, EXIT}, Case{1, 0, START_2, EXIT},
                          Case{3, 0, START_2, EXIT}, Case{2, 0, 0x02 | 0x08, NOTHING},
                          Case{4, 0x20, 0, NOTHING}, Case{-1, BUTTON_A, START_1, SOUND},
                          Case{-1, 0, START_1, EXIT}}) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.pressed << " " << c.starts);
        Menu t;
        // Four distinct words replace the start of the sound table, so the sound played reveals
        // the index used: 2 at TASK + 132 picks the third word, 0x0103.
        t.m.patch_rom(SOUND_TABLE, {0x0101, 0x0102, 0x0103, 0x0104});
        t.m.write16(TASK + 132, 2);
        t.m.write16(TASK + 128, static_cast<uint16_t>(c.line));
        t.pass({0, 0, c.pressed}, {c.starts, 0, 0});
        EXPECT_EQ(t.m.read16(FLOW + 34), c.outcome == EXIT ? EXIT_CODE : 0);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.outcome == LAYOUT ? BUTTON_LAYOUT_OPEN : HANDLER_BODY);
        EXPECT_EQ(t.s.sounds(), c.outcome == SOUND ? std::vector<uint16_t>{0x0103} : std::vector<uint16_t>{});
        // The start test reads the inputs a second time unless button A decided the pass.
        const bool decided = c.outcome == SOUND || c.outcome == LAYOUT || (c.outcome == EXIT && c.pressed);
        EXPECT_EQ(t.s.count(READ_INPUT), decided ? 1 : 2);
    }
}

TEST(SettingsMenu, ExitIsWrittenAgainOnLaterPasses) {
    Menu t;
    t.m.write16(TASK + 128, 4);
    t.pass({0, 0, BUTTON_A});
    EXPECT_EQ(t.m.read16(FLOW + 34), EXIT_CODE);
    // Clearing the code by hand shows that the exit is not latched: a pass without input leaves it
    // 0, and a start button writes it again.
    t.m.write16(FLOW + 34, 0);
    t.pass();
    EXPECT_EQ(t.m.read16(FLOW + 34), 0);
    t.pass({0, 0, 0}, {START_1, 0, 0});
    EXPECT_EQ(t.m.read16(FLOW + 34), EXIT_CODE);
}

// The whole redraw of one pass, in order.
std::vector<TextCall> expected_draw(int16_t cursor, bool blink, uint8_t a, uint8_t b, uint8_t selector) {
    // While the blink bit is set the cursor's label has the same attribute as the others, so the
    // highlight disappears for that part of the blink.
    const uint16_t cursor_attr = blink ? 0x6F00 : 0x5F00;
    auto label = [&](int16_t value, uint16_t vram, uint16_t columns, uint32_t text) {
        return TextCall{QUEUE_TEXT, cursor == value ? cursor_attr : uint16_t{0x6F00}, columns, 0, vram, text};
    };
    // Unlike the labels, a value keeps its chosen attribute for as long as the cursor is on its
    // line, whatever the blink bit says.
    auto value = [&](int16_t line, uint16_t normal, uint16_t chosen, uint16_t columns, uint16_t rows,
                     uint16_t vram, uint32_t text) {
        return TextCall{QUEUE_TEXT, cursor == line ? chosen : normal, columns, rows, vram, text};
    };
    // The list is compared as a whole, so the order of the calls matters as much as their
    // arguments. The settings move both the marker and its text: a = 7 puts the marker at 0x7287 +
    // 64 * 7 = 0x7447 with the text at 0x01CADD, and b = 3 puts the other at 0x728C + 96 * 3 =
    // 0x73AC.
    return {label(0, 0x70C8, 4, 0x01CAB7),
            label(1, 0x70CD, 8, 0x01CB5F),
            label(3, 0x70D3, 16, 0x01CD6D),
            label(-1, 0x70C0, 9, 0x01CBA3),
            label(4, 0x70D6, 3, 0x01CD7E),
            label(2, 0x70D0, 7, 0x01CB83),
            value(0, 0xEC00, 0x9C00, 14, 0, 0x7288, 0x01CABC),
            TextCall{QUEUE_FILL_BLANK, 0, 14, 0, 0x7287, 0},
            value(1, 0xEC00, 0x9C00, 10, 0, 0x728D, 0x01CB68),
            TextCall{QUEUE_FILL_BLANK, 0, 10, 0, 0x728C, 0},
            value(0, 0xFC00, 0xAC00, 0, 1, static_cast<uint16_t>(0x7287 + 64 * a), 0x01CACFu + 2 * a),
            value(0, 0xEF00, 0xCF00, 15, 0, 0x728A, 0x01CADFu + 16 * a),
            value(1, 0xFC00, 0xAC00, 1, 1, static_cast<uint16_t>(0x728C + 96 * b), 0x01CB73u + 4 * b),
            value(2, 0xEF00, 0xCF00, 7, 0, 0x7290, 0x01CB8Bu + 8 * selector)};
}

TEST(SettingsMenu, EveryPassRedrawsTheWholeMenu) {
    struct Case {
        int16_t cursor;
        bool blink;
        uint8_t a, b, selector;
    };
    for (const Case& c : {Case{0, false, 7, 3, 2}, Case{1, false, 0, 0, 0}, Case{2, true, 4, 1, 1}, Case{2, false, 5, 0, 2},
                          Case{3, false, 1, 2, 0}, Case{4, true, 6, 3, 2}, Case{-1, false, 2, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.cursor << " " << c.blink);
        Menu t;
        t.m.write8(BLINK, c.blink ? 0xFF : 0xFB);  // only bit 2 counts
        t.m.write8(SETTING_A, c.a);
        t.m.write8(SETTING_B, c.b);
        t.m.write8(SELECTOR, c.selector);
        t.m.write16(TASK + 128, static_cast<uint16_t>(c.cursor));
        // Junk in D2 and in the upper halves of the registers the drawing loads bytes into.
        t.m.d(1) = t.m.d(3) = 0xABCD0000;
        t.m.d(2) = 0xABCD1234;
        t.pass();
        EXPECT_EQ(t.s.texts, expected_draw(c.cursor, c.blink, c.a, c.b, c.selector));
    }
}

TEST(SettingsMenu, HoldStagesCountOnlyOnMatchingPassesAndAdvance) {
    // Stage 1: four passes on line 4 from a count of 3; a pass on another line is not counted.
    Menu t;
    t.m.write32(TASK + HANDLER, STAGE_1);
    // A count of 3 takes four matching passes: three bring it to 0 and the fourth borrows, which
    // ends the stage.
    t.m.write16(TASK + 136, 3);
    t.m.write16(TASK + 128, 4);
    t.pass();
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 136), 1);
    t.m.write16(TASK + 128, 3);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 136), 1);
    t.m.write16(TASK + 128, 4);
    t.pass();
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 136), 300);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE_2);
    EXPECT_EQ(t.s.count(READ_INPUT), 10);  // every stage pass runs the handler body

    // Stage 2 needs line 0 with setting A at 7; its switch pass runs stage 3's test at once.
    t.m.write16(TASK + 136, 0);
    t.m.write16(TASK + 128, 0);
    // The count is already 0, so the next matching pass ends the stage. With setting A at 6 the
    // pass does not match and the count must stay 0.
    t.m.write8(SETTING_A, 6);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 136), 0);
    t.m.write8(SETTING_A, 7);
    t.pass();
    // The new count is still 60 although stage 3's test has already run in this pass, because the
    // cursor is at 0 and not at -1.
    EXPECT_EQ(t.m.read16(TASK + 136), 60);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), STAGE_3);

    // Stage 3 counts only with the cursor at -1.
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 136), 60);
    t.m.write16(TASK + 136, 0);
    t.m.write16(TASK + 128, 0xFFFF);
    // These are the values the init pass leaves in the two words, so the end of stage 3 is seen to
    // turn 0 into 11 and 10 into 13.
    t.m.write16(TASK + 132, 0);
    t.m.write16(TASK + 134, 10);
    t.pass();
    EXPECT_EQ(t.m.read16(TASK + 134), 13);
    EXPECT_EQ(t.m.read16(TASK + 132), 11);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), HANDLER_BODY);
}

TEST(SettingsMenu, HoldStageCountersBorrowOnlyFromZero) {
    // Counters of $8000 and more count down like any other (an unsigned borrow ends a stage).
    struct Case {
        uint32_t stage;
        int16_t line;
        uint32_t next;
    };
    // Each stage is paired with the line on which it counts; otherwise the counter would stay put
    // and the check of the decrement would fail.
    for (const Case& c : {Case{STAGE_1, 4, STAGE_2}, Case{STAGE_2, 0, STAGE_3}, Case{STAGE_3, -1, HANDLER_BODY}}) {
        for (uint16_t counter : {uint16_t{0x8000}, uint16_t{0xFFFF}, uint16_t{1}}) {
            SCOPED_TRACE(testing::Message() << c.stage << " " << counter);
            Menu t;
            // Stage 2 counts only with setting A at 7.
            t.m.write8(SETTING_A, 7);
            t.m.write32(TASK + HANDLER, c.stage);
            t.m.write16(TASK + 136, counter);
            t.m.write16(TASK + 128, static_cast<uint16_t>(c.line));
            t.pass();
            // None of the counters is 0, so the subtraction cannot wrap: 0x8000 becomes 0x7FFF and
            // the stage goes on.
            EXPECT_EQ(t.m.read16(TASK + 136), counter - 1);
            EXPECT_EQ(t.m.read32(TASK + HANDLER), c.stage);
        }
    }
}

TEST(SettingsMenu, SelectorTailTakesItsConditionFromTheFlags) {
    struct Case {
        uint8_t ccr;  // X N Z V C
        bool cleared;
    };
    // BLE: taken when Z, or when N and V differ.
    for (const Case& c : {Case{0x00, true}, Case{0x04, false}, Case{0x08, false}, Case{0x0A, true},
                          Case{0x02, false}}) {
        SCOPED_TRACE(int(c.ccr));
        Menu t;
        t.m.write8(SELECTOR, 2);
        t.m.a(4) = TASK;
        // The flags are this entry's real input, so they are set last before the call.
        set_ccr(t.m, c.ccr);
        ASSERT_TRUE(t.m.call(SELECTOR_END));
        EXPECT_EQ(t.m.read8(SELECTOR), c.cleared ? 0 : 2);
        EXPECT_EQ(t.m.read16(SELECTOR_WORD), c.cleared ? 47 : 95);
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x60}));
    }
}

TEST(SettingsMenu, MarkerEntryKeepsTheUpperBitsOfD1ForTheStringOnly) {
    Menu t;
    t.m.write8(SETTING_B, 2);
    t.m.write8(SELECTOR, 0);
    t.m.write16(TASK + 128, 1);
    t.m.a(4) = TASK;
    t.m.d(1) = 0x00000100;  // bit 8 survives the byte load
    t.s.inputs = {Input{}, Input{}};
    // The return address is pushed by hand, giving the entry the stack it would have inside a
    // normal call.
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), GameMachine::RETURN_SENTINEL);
    t.m.run_block(MARKER_B_LOW_BYTE);
    // The run is checked at the address of the text service, so its arguments are read straight
    // from the registers.
    ASSERT_EQ(t.m.pc(), QUEUE_TEXT);
    // The byte load puts 2 under the surviving bit 8, so the string index is 0x102 and A0 is
    // 0x01CB73 + 0x408 = 0x01CF7B. The screen address uses the plain 2: 0x728C + 192 = 0x734C.
    EXPECT_EQ(t.m.a(0), 0x01CB73u + 4 * 0x102);
    EXPECT_EQ(t.m.d(3) & 0xFFFF, 0x728Cu + 96 * 2);
    EXPECT_EQ(t.m.d(0) & 0xFFFF, 0xAC00u);
    EXPECT_EQ(t.m.d(1) & 0xFFFF, 1u);
    EXPECT_EQ(t.m.d(2) & 0xFFFF, 1u);
}

}  // namespace
