// The format and contents items of the card utility menu: the prompts and card tests of the
// format screen, when it asks a second time and when it shows a text, and the contents screen's
// wait for a card and its page turning.
#include <gtest/gtest.h>

#include "card_utility_items_fixture.h"

namespace {

using namespace card_items;

constexpr uint32_t FORMAT_PROMPT = 0xC15D0A, HOLDS_FILES = 0xC15D5A, FORMAT_REFUSED = 0xC16172,
                   CONTENTS_HEADING = 0xC15DE6;

TEST(CardFormatScreen, WithoutACardOnlyBLeaves) {
    Fixture f;
    f.keys = {KEY_A, 0, KEY_A, KEY_A | KEY_UP};
    ASSERT_TRUE(f.run(FORMAT_SCREEN));
    EXPECT_EQ(f.frames, 5u);  // the three A presses each found the slot empty
    EXPECT_EQ(f.texts(), std::vector<uint32_t>{FORMAT_PROMPT});
    EXPECT_TRUE(f.commands().empty());
}

struct FormatCase {
    const char* name;
    uint8_t probe_answer;   // command 5 for entry 0
    uint8_t format_answer;  // command 0
    std::vector<uint32_t> keys;
    std::vector<uint8_t> codes;
    std::vector<uint32_t> texts;
    std::vector<uint32_t> messages;
};

TEST(CardFormatScreen, ProbesThenFormats) {
    const std::vector<FormatCase> cases = {
        {"empty card: formatted at once", 0x82, 0x00, {KEY_A}, {5, 0}, {FORMAT_PROMPT}, {}},
        {"unreadable card: formatted at once", 0x81, 0x00, {KEY_A}, {5, 0}, {FORMAT_PROMPT}, {}},
        {"card with files: second A", 0x00, 0x00, {KEY_A, 0, KEY_A}, {5, 0}, {FORMAT_PROMPT, HOLDS_FILES}, {}},
        {"card with files: B at the warning", 0x00, 0x00, {KEY_A, KEY_B}, {5}, {FORMAT_PROMPT, HOLDS_FILES}, {}},
        {"card with files: no key keeps asking", 0x00, 0x00, {KEY_A, 0, KEY_B}, {5}, {FORMAT_PROMPT, HOLDS_FILES}, {}},
        {"refused format shows its text", 0x82, 0x85, {KEY_A}, {5, 0}, {FORMAT_PROMPT}, {FORMAT_REFUSED}},
        {"other failures show nothing", 0x82, 0x83, {KEY_A}, {5, 0}, {FORMAT_PROMPT}, {}},
        {"no card at the format shows nothing", 0x82, 0x80, {KEY_A}, {5, 0}, {FORMAT_PROMPT}, {}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.card_from_frame = 0;
        f.keys = c.keys;
        f.answer = [&c](Fixture&, const Command& cmd) { return cmd.code == 5 ? c.probe_answer : c.format_answer; };
        ASSERT_TRUE(f.run(FORMAT_SCREEN));
        EXPECT_EQ(f.codes(), c.codes);
        EXPECT_EQ(f.texts(), c.texts);
        EXPECT_EQ(f.messages(), c.messages);
        EXPECT_EQ(f.clears(), c.texts.size() > 1 ? 1 : 0);
        // The probe reads entry 0 into card_entry_buffer; the format keeps that block.
        for (const Command& cmd : f.commands()) {
            EXPECT_EQ(cmd.buffer, 0x10FE9Cu);
            EXPECT_EQ(cmd.size, 0);
        }
    }
}

TEST(CardContentsScreen, WaitsForACardThenReadsTheDirectory) {
    Fixture f(false);
    f.entries = 3;
    f.card_from_frame = 2;
    f.keys = {KEY_A, 0, 0};
    ASSERT_TRUE(f.run(CONTENTS_SCREEN));
    EXPECT_EQ(f.texts(), std::vector<uint32_t>{TEXT_NO_CARD});
    EXPECT_EQ(f.clears(), 2);  // on entry, and when the card arrived
    EXPECT_EQ(f.directory_reads(), 1);
    EXPECT_EQ(f.pages(), std::vector<uint32_t>{0});
    EXPECT_EQ(f.frames, 4u);  // two frames without a card, the one it arrived, then B
}

TEST(CardContentsScreen, WithoutACardBLeaves) {
    Fixture f(false);
    f.keys = {KEY_A, KEY_DOWN | PRESS_DOWN};
    ASSERT_TRUE(f.run(CONTENTS_SCREEN));
    EXPECT_EQ(f.texts(), std::vector<uint32_t>{TEXT_NO_CARD});
    EXPECT_EQ(f.directory_reads(), 0);
    EXPECT_EQ(f.frames, 3u);
}

struct PageCase {
    const char* name;
    uint16_t entries;
    std::vector<uint32_t> keys;
    std::vector<uint32_t> pages;  // card_list_top at each page drawn
};

TEST(CardContentsScreen, TurnsPages) {
    const std::vector<PageCase> cases = {
        {"six entries: neither way", 6, {PRESS_DOWN, PRESS_UP}, {0}},
        {"seven entries: down and back", 7, {PRESS_DOWN, PRESS_DOWN, PRESS_UP}, {0, 6, 0}},
        {"thirteen: to the third page and up", 13, {PRESS_DOWN, PRESS_DOWN, PRESS_UP, PRESS_UP, PRESS_UP},
         {0, 6, 12, 6, 0}},
        {"up and down together count as down", 13, {PRESS_UP | PRESS_DOWN}, {0, 6}},
        {"repeat keys turn no page", 13, {KEY_DOWN, KEY_DOWN}, {0}},
        {"left and right turn no page", 13, {PRESS_DOWN, 0x04, 0x08}, {0, 6}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(false);
        f.card_from_frame = 0;
        f.entries = c.entries;
        f.keys = c.keys;
        ASSERT_TRUE(f.run(CONTENTS_SCREEN));
        EXPECT_EQ(f.pages(), c.pages);
        EXPECT_EQ(f.texts(), std::vector<uint32_t>{});
    }
}

}  // namespace
