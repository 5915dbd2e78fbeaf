// The card entry chooser screen: counting the card's entries with command 5, drawing pages of six
// rows, moving the cursor across pages, deleting the chosen entry and retrying the interrupted
// request, and the ways out. The card, the key reader, the text-layer save and the message list
// drawing are stand-ins; each frame's queued records are taken off the list at the key wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t CHOOSE_ENTRY = 0xC1363E;
constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t SAVE_TEXT_LAYER = 0xC13986;
constexpr uint32_t WAIT_FRAME_READ_MENU_KEYS = 0xC13944;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_SAVED_COMMAND = 0x10FDC5;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_LAST_ANSWER = 0x10FDC7;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
constexpr uint32_t CARD_FILE_WORD = 0x10FDD0;
constexpr uint32_t ENTRY_BUFFER = 0x10FE9C;
constexpr uint32_t LIST_LAST = 0x10FEB0;
constexpr uint32_t LIST_TOP = 0x10FEB2;
constexpr uint32_t LIST_CURSOR = 0x10FEB6;
constexpr uint32_t SCREEN_TIMEOUT = 0x10FE90;

constexpr uint32_t HEADING = 0xC13876, LATER_PAGE_MARK = 0xC1390C, SIXTH_ROW_MARK = 0xC1392A;

// Key words as sys_wait_frame_read_menu_keys returns them: pressed in bits 0-7, repeat in 16-23.
constexpr uint32_t KEY_UP = 0x10000, KEY_DOWN = 0x20000, KEY_A = 0x10, KEY_B = 0x20;

struct Entry {
    uint16_t game_id;
    uint8_t file;
};

// What the card saw at one command.
struct Command {
    uint8_t code;
    uint16_t size, game_id, file_word;
    uint32_t buffer;
};

// One record queued on the message list: a ROM text address, or an inline record's words.
struct Record {
    uint32_t rom = 0;
    std::vector<uint16_t> words;
};

struct ChooserFixture {
    GameMachine m;
    std::vector<Entry> card;
    std::vector<Command> commands;
    std::vector<uint8_t> retry_answers;  // answers to the interrupted request, in turn
    std::vector<uint32_t> keys;          // one per frame; B once they run out
    size_t frames = 0;
    int text_layer_saves = 0;
    std::vector<std::vector<Record>> drawn;   // each call of sys_run_message_list
    std::vector<std::vector<Record>> queued;  // what each frame found on the list

    std::vector<Record> take_list() {
        std::vector<Record> out;
        const uint32_t end = m.read32(MESSAGE_LIST_END);
        for (uint32_t p = MESSAGE_LIST; p < end;) {
            const uint32_t l = m.read32(p);
            p += 4;
            if (l != 0) {
                out.push_back(Record{l, {}});
                continue;
            }
            Record r;
            // Inline: commands until the word 0 or the long $FF000000 that ends a text row.
            for (;;) {
                const uint16_t w = m.read16(p);
                if (w == 0) { p += 2; break; }
                if (m.read32(p) == 0xFF000000u) { r.words.push_back(0xFF00); p += 4; break; }
                r.words.push_back(w);
                p += 2;
                if (w == 3 && r.words.size() >= 1 && m.read16(p + 2) == 0x0109) {
                    r.words.push_back(m.read16(p)); r.words.push_back(m.read16(p + 2)); p += 4;
                    for (int i = 0; i < 10; ++i, p += 2) r.words.push_back(m.read16(p));
                } else if (w == 3) {
                    for (int i = 0; i < 3; ++i, p += 2) r.words.push_back(m.read16(p));
                }
            }
            out.push_back(r);
        }
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        return out;
    }

    explicit ChooserFixture(size_t entries) {
        for (size_t i = 0; i < entries; ++i) card.push_back(Entry{uint16_t(0x4000 + i), uint8_t(i % 16)});
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write8(MESSAGE_LIST_LOCK, 0);
        m.write8(ARCADE_MODE, 0);
        // The interrupted request: a save of 62 bytes that found the card full.
        m.write8(CARD_COMMAND_BYTE, 3);
        m.write8(CARD_ANSWER, 0x84);
        m.write8(CARD_LAST_ANSWER, 0x84);
        m.write32(CARD_BUFFER, 0x00104000);
        m.write16(CARD_SIZE, 62);
        m.write16(CARD_GAME_ID, 0x0123);
        m.write16(CARD_FILE_WORD, 0x0700);
        m.stand_in(CARD_COMMAND, [this](GameMachine& g) {
            const Command c{g.read8(CARD_COMMAND_BYTE), g.read16(CARD_SIZE), g.read16(CARD_GAME_ID),
                            g.read16(CARD_FILE_WORD), g.read32(CARD_BUFFER)};
            commands.push_back(c);
            uint8_t answer = 0;
            if (c.code == 5) {
                if (c.size < card.size()) {
                    const Entry& e = card[c.size];
                    g.write16(CARD_GAME_ID, e.game_id);
                    g.write8(CARD_FILE_WORD, e.file);
                    for (uint32_t i = 0; i < 20; ++i) g.write8(c.buffer + i, uint8_t('A' + c.size + i));
                    g.write16(CARD_SIZE, uint16_t(c.size + 1));
                } else {
                    answer = 0x82;
                }
            } else if (c.code == 4) {
                for (size_t i = 0; i < card.size(); ++i)
                    if (card[i].game_id == c.game_id && card[i].file == (c.file_word >> 8)) {
                        card.erase(card.begin() + long(i));
                        break;
                    }
            } else {
                answer = retry_answers.empty() ? 0x84 : retry_answers.front();
                if (!retry_answers.empty()) retry_answers.erase(retry_answers.begin());
            }
            g.write8(CARD_ANSWER, answer);
        });
        m.stand_in(SAVE_TEXT_LAYER, [this](GameMachine&) { ++text_layer_saves; });
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            if (g.read8(MESSAGE_LIST_LOCK) != 0) return;
            drawn.push_back(take_list());
        });
        m.stand_in(WAIT_FRAME_READ_MENU_KEYS, [this](GameMachine& g) {
            queued.push_back(take_list());
            g.d(0) = frames < keys.size() ? keys[frames] : KEY_B;
            ++frames;
        });
    }

    bool run() { return m.call(CHOOSE_ENTRY, 50'000'000); }

    // The text rows drawn, by the first letter of their text (the entry's index + 'A').
    std::string rows_drawn() const {
        std::string s;
        for (const auto& d : drawn)
            for (const Record& r : d)
                if (!r.words.empty() && r.words[0] == 3 && r.words.size() > 3 && r.words[2] == 0x0109)
                    s += char(r.words[3] >> 8);
        return s;
    }

    void expect_request_restored(uint8_t answer) {
        EXPECT_EQ(m.read8(CARD_COMMAND_BYTE), 3);
        EXPECT_EQ(m.read32(CARD_BUFFER), 0x00104000u);
        EXPECT_EQ(m.read16(CARD_SIZE), 62);
        EXPECT_EQ(m.read16(CARD_GAME_ID), 0x0123);
        EXPECT_EQ(m.read16(CARD_FILE_WORD), 0x0700);
        EXPECT_EQ(m.read8(CARD_ANSWER), answer);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }
};

// A cursor record: erase at the old row, draw at the new one.
std::vector<uint16_t> cursor_move(int old_row, int new_row) {
    return {3, uint16_t(0x712F + 2 * old_row), 0x1108, 0x20FF,
            3, uint16_t(0x712F + 2 * new_row), 0x1108, 0x11FF};
}

TEST(CardChooseEntry, EmptyCardGivesUpWithTheEarlierAnswer) {
    ChooserFixture f(0);
    ASSERT_TRUE(f.run());
    // Counting stops at once; the page's first row cannot be read either.
    ASSERT_EQ(f.commands.size(), 2u);
    for (const Command& c : f.commands) {
        EXPECT_EQ(c.code, 5);
        EXPECT_EQ(c.size, 0);
        EXPECT_EQ(c.buffer, ENTRY_BUFFER);
    }
    EXPECT_EQ(f.m.read16(LIST_LAST), 0xFFFF);
    EXPECT_EQ(f.frames, 0u);
    EXPECT_EQ(f.text_layer_saves, 1);
    EXPECT_EQ(f.rows_drawn(), "");
    f.expect_request_restored(0x84);
    EXPECT_EQ(f.m.read8(CARD_SAVED_COMMAND), 3);
}

// The first page after counting, left at once with B: six rows at most; the mark after the sixth
// row only when a seventh entry exists (the row count is looked at only while entries remain).
TEST(CardChooseEntry, FirstPageRowsAndMarks) {
    struct Case {
        size_t entries;
        std::string rows;
        bool sixth_row_mark;
    };
    for (const Case& c : {Case{1, "A", false}, Case{5, "ABCDE", false}, Case{6, "ABCDEF", false},
                          Case{7, "ABCDEF", true}, Case{13, "ABCDEF", true}}) {
        ChooserFixture f(c.entries);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.rows_drawn(), c.rows) << c.entries;
        EXPECT_EQ(f.m.read16(LIST_LAST), c.entries - 1);
        EXPECT_EQ(f.m.read16(SCREEN_TIMEOUT), 900);
        // Rows go to column 11 on every other text-layer row, each in its own draw.
        ASSERT_EQ(f.drawn.size(), c.rows.size());
        EXPECT_EQ(f.drawn[0][0].rom, HEADING) << "heading, without the later-page mark";
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const Record& row = f.drawn[r].back();
            ASSERT_EQ(row.words.size(), 14u);
            EXPECT_EQ(row.words[1], 0x716F + 2 * r);
            EXPECT_EQ(row.words.back(), 0xFF00);
        }
        ASSERT_EQ(f.queued.size(), 1u);
        std::vector<Record> q = f.queued[0];
        EXPECT_EQ(!q.empty() && q[0].rom == SIXTH_ROW_MARK, c.sixth_row_mark) << c.entries;
        EXPECT_EQ(q.back().words, cursor_move(0, 0));
        f.expect_request_restored(0x84);
    }
}

// Cursor moves within and across pages with 8 entries (pages 0-5 and 6-7), then B.
TEST(CardChooseEntry, CursorMoves) {
    struct Case {
        const char* name;
        std::vector<uint32_t> keys;
        uint16_t cursor, top;
        std::string rows;
    };
    const std::vector<Case> cases = {
        {"up at index 0", {KEY_UP}, 0, 6, "ABCDEF"},
        {"down", {KEY_DOWN, KEY_DOWN}, 2, 6, "ABCDEF"},
        {"up and down together go down", {KEY_UP | KEY_DOWN}, 1, 6, "ABCDEF"},
    };
    for (const Case& c : cases) {
        ChooserFixture f(8);
        f.keys = c.keys;
        ASSERT_TRUE(f.run()) << c.name;
        EXPECT_EQ(f.m.read16(LIST_CURSOR), c.cursor) << c.name;
        EXPECT_EQ(f.m.read16(LIST_TOP), c.top) << c.name;
        EXPECT_EQ(f.rows_drawn(), c.rows) << c.name;
    }

    // Down six times from the first page, past the last entry, then back up across the page.
    ChooserFixture f(8);
    f.keys = {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN,
              KEY_UP, KEY_UP};
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.rows_drawn(), "ABCDEF" "GH" "ABCDEF");
    EXPECT_EQ(f.text_layer_saves, 3);
    EXPECT_EQ(f.m.read16(LIST_CURSOR), 5);
    EXPECT_EQ(f.m.read16(LIST_TOP), 6) << "the entry after the sixth row drawn";
    // The second page's heading has the later-page mark, and no sixth-row mark follows its rows.
    const std::vector<Record>& second = f.drawn[6];
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0].rom, HEADING);
    EXPECT_EQ(second[1].rom, LATER_PAGE_MARK);
    // Frame by frame: the cursor moves on the page, then to row 0 of the new page (erasing at
    // the old index's row), down to the last entry, stays there, back to row 0, then up onto
    // row 5 of the first page.
    ASSERT_EQ(f.queued.size(), 11u);
    const std::vector<std::vector<uint16_t>> moves = {
        cursor_move(0, 0), cursor_move(0, 1), cursor_move(1, 2), cursor_move(2, 3),
        cursor_move(3, 4), cursor_move(4, 5), cursor_move(5, 0), cursor_move(0, 1),
        {}, cursor_move(1, 0), cursor_move(0, 5)};
    for (size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].empty()) {
            EXPECT_TRUE(f.queued[i].empty()) << "frame " << i << ": down at the last entry";
            continue;
        }
        ASSERT_FALSE(f.queued[i].empty()) << "frame " << i;
        EXPECT_EQ(f.queued[i].back().words, moves[i]) << "frame " << i;
    }
}

TEST(CardChooseEntry, ArcadeModeTimesOut) {
    ChooserFixture f(2);
    f.m.write8(ARCADE_MODE, 0x80);
    f.keys.assign(2000, 0);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.frames, 900u);
    EXPECT_EQ(f.m.read16(SCREEN_TIMEOUT), 0);
    f.expect_request_restored(0x84);

    // Outside arcade mode the screen keeps waiting.
    ChooserFixture g(2);
    g.keys.assign(1000, 0);
    ASSERT_TRUE(g.run());
    EXPECT_EQ(g.frames, 1001u);
    EXPECT_EQ(g.m.read16(SCREEN_TIMEOUT), 900);
}

// A on the third entry: read it, delete it, retry the interrupted request.
TEST(CardChooseEntry, DeleteChosenEntryAndRetry) {
    struct Case {
        std::vector<uint8_t> retry_answers;
        uint8_t answer;
        size_t list_builds;
    };
    for (const Case& c : {Case{{0}, 0, 1}, Case{{0x83}, 0x83, 1}, Case{{0x84, 0}, 0, 2}}) {
        ChooserFixture f(4);
        f.retry_answers = c.retry_answers;
        f.keys = {KEY_DOWN, KEY_DOWN, KEY_A, KEY_A};
        ASSERT_TRUE(f.run());
        std::vector<Command> deletes, retries;
        for (const Command& cmd : f.commands) {
            if (cmd.code == 4) deletes.push_back(cmd);
            if (cmd.code == 3) retries.push_back(cmd);
            if (cmd.code == 4 || cmd.code == 5) {
                EXPECT_EQ(cmd.buffer, 0x0010FE9Cu) << "card_entry_buffer";
            }
        }
        EXPECT_EQ(retries.size(), c.retry_answers.size());
        ASSERT_EQ(deletes.size(), c.retry_answers.size());
        // The delete names the entry that command 5 just read for the cursor's index.
        EXPECT_EQ(deletes[0].game_id, 0x4002);
        EXPECT_EQ(deletes[0].file_word >> 8, 2);
        for (const Command& r : retries) {
            EXPECT_EQ(r.buffer, 0x00104000u);
            EXPECT_EQ(r.size, 62);
            EXPECT_EQ(r.game_id, 0x0123);
            EXPECT_EQ(r.file_word, 0x0700);
        }
        EXPECT_EQ(f.m.read8(CARD_ANSWER), c.answer);
        EXPECT_EQ(f.m.read8(CARD_LAST_ANSWER), c.answer);
        EXPECT_EQ(f.text_layer_saves, int(c.list_builds));
        if (c.list_builds == 2) {
            // Rebuilt from scratch: counted again on the smaller card, cursor back at 0.
            EXPECT_EQ(f.m.read16(LIST_LAST), 2);
            EXPECT_EQ(deletes[1].game_id, 0x4000);
        }
    }
}

}  // namespace
