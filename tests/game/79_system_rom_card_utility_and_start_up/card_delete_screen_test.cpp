// The delete item of the card utility menu: the wait for a card, the list with its cursor and
// pages (the same code as the copy item's list, run here for both), the question and the delete.
#include <gtest/gtest.h>

#include "card_utility_items_fixture.h"

namespace {

using namespace card_items;

// Plays scripted key presses into the delete and copy screens through a Fixture, then checks what
// the run recorded: texts, headings, pages drawn, card commands and the final cursor. The card
// state, entries, keys and command answer must be set before run, because the expectations read
// only what is left afterwards. Each table row gets a fresh Fixture, so no cursor or recorded call
// carries over from the row before.
constexpr uint32_t DELETE_HEADING = 0xC15F5C, DELETE_QUESTION = 0xC15F98, COPY_HEADING = 0xC15E00;

TEST(CardDeleteScreen, WithoutACardOnlyBLeaves) {
    Fixture f;
    f.keys = {KEY_A, KEY_DOWN};
    ASSERT_TRUE(f.run(DELETE_SCREEN));
    EXPECT_EQ(f.texts(), std::vector<uint32_t>{TEXT_NO_CARD});
    EXPECT_EQ(f.directory_reads(), 0);
    // One frame more than the two scripted keys: neither A nor down ended the wait.
    EXPECT_EQ(f.frames, 3u);
}

TEST(CardDeleteScreen, ACardInsertedWhileWaitingIsListed) {
    Fixture f;
    f.entries = 2;
    f.card_from_frame = 1;
    f.keys = {0};  // a frame without a key; the card arrives after it
    ASSERT_TRUE(f.run(DELETE_SCREEN));
    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.directory_reads(), 1);
    EXPECT_EQ(f.headings(), std::vector<uint32_t>{DELETE_HEADING});
}

struct CursorCase {
    const char* name;
    uint16_t entries;
    std::vector<uint32_t> keys;
    // The first entry of each page, in drawing order. A page holds six entries, so {0, 6, 0} is
    // page 1, page 2 and page 1 again; a move within a page adds nothing.
    std::vector<uint32_t> pages;
    // An index into the whole list, not a row: twelve downs and one up end at 11, the last row of
    // the page that starts at 6.
    uint16_t cursor;
};

TEST(CardListScreens, MoveTheCursorAndTurnPages) {
    const std::vector<CursorCase> cases = {
        {"down within the page", 8, {KEY_DOWN, KEY_DOWN}, {0}, 2},
        {"down from row 5 starts the next page", 8,
         {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN}, {0, 6}, 6},
        {"up from row 0 of page 2 draws page 1", 8,
         {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP}, {0, 6, 0}, 5},
        {"up from page 3 to page 2", 14,
         {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN,
          KEY_DOWN, KEY_DOWN, KEY_UP},
         {0, 6, 12, 6}, 11},
        {"up at entry 0 stays", 8, {KEY_UP}, {0}, 0},
        {"down at the last entry stays", 2, {KEY_DOWN, KEY_DOWN, KEY_DOWN}, {0}, 1},
        {"up and down together move down", 8, {KEY_UP | KEY_DOWN}, {0}, 1},
        {"a press without repeat does not move", 8, {PRESS_DOWN}, {0}, 0},
        // Only up and down count: a left would otherwise move up, as up alone does.
        {"left and right with repeat do not move", 8,
         {KEY_DOWN, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_LEFT | KEY_RIGHT, KEY_LEFT | KEY_DOWN}, {0}, 3},
    };
    for (uint32_t item : {DELETE_SCREEN, COPY_SCREEN}) {
        for (const CursorCase& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(item == DELETE_SCREEN ? "delete" : "copy");
            Fixture f;
            f.card_from_frame = 0;
            f.entries = c.entries;
            f.keys = c.keys;
            ASSERT_TRUE(f.run(item));
            EXPECT_EQ(f.pages(), c.pages);
            EXPECT_EQ(f.m.read16(LIST_CURSOR), c.cursor);
            EXPECT_EQ(f.headings().front(), item == DELETE_SCREEN ? DELETE_HEADING : COPY_HEADING);
            // Moving through the list must not send the card anything.
            EXPECT_TRUE(f.commands().empty());
        }
    }
}

struct DeleteCase {
    const char* name;
    int card_out_from_frame;
    std::vector<uint32_t> keys;
    // What the card answers to the delete. The "card gone at the command" row uses 0x80 here
    // instead of pulling the card at a frame.
    uint8_t answer;
    // Counts commands sent, not files removed, so a refused delete still counts as 1.
    size_t deletes;
    int contents_entered;
    std::vector<uint32_t> messages;
};

TEST(CardDeleteScreen, AsksThenDeletesTheChosenFile) {
    const std::vector<DeleteCase> cases = {
        {"deleted: the contents follow", -1, {KEY_DOWN, KEY_A, KEY_A}, 0x00, 1, 1, {}},
        {"B at the question", -1, {KEY_DOWN, KEY_A, KEY_B}, 0x00, 0, 0, {}},
        {"A at the question without a card waits", 3, {KEY_DOWN, KEY_A, KEY_A, 0}, 0x00, 0, 0, {}},
        {"card gone at the command: no text", -1, {KEY_DOWN, KEY_A, KEY_A}, 0x80, 1, 0, {}},
        {"refused delete shows the answer's text", -1, {KEY_DOWN, KEY_A, KEY_A}, 0x83, 1, 0,
         {Fixture::error_text(0x83)}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.put_error_texts();
        f.card_from_frame = 0;
        f.card_out_from_frame = c.card_out_from_frame;
        f.entries = 3;
        // Game id and file number differ in every record, so a command built from the wrong entry
        // shows up.
        for (uint16_t i = 0; i < 3; ++i) f.put_record(i, static_cast<uint16_t>(0x0100 + i), static_cast<uint8_t>(7 + i));
        f.keys = c.keys;
        f.answer = [&c](Fixture&, const Command&) { return c.answer; };
        ASSERT_TRUE(f.run(DELETE_SCREEN));
        EXPECT_EQ(f.texts(), std::vector<uint32_t>{DELETE_QUESTION});
        // One down selects entry 1, whose record starts 24 bytes into the directory.
        EXPECT_EQ(f.names(), std::vector<uint32_t>{CARD_DIRECTORY + 24});
        ASSERT_EQ(f.commands().size(), c.deletes);
        if (c.deletes) {
            EXPECT_EQ(f.commands()[0].code, 4);
            EXPECT_EQ(f.commands()[0].game_id, 0x0101);
            // The file number is the high byte of the word: 7 + 1 = 8 for entry 1.
            EXPECT_EQ(f.commands()[0].file_word >> 8, 8);
        }
        EXPECT_EQ(f.contents_entered(), c.contents_entered);
        EXPECT_EQ(f.messages(), c.messages);
    }
}

}  // namespace
