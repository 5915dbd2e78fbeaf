// The ranking screens of both players: the first pass's layout, counts, streak and choice
// objects; the entry frame's seconds; the store when the entry ends; and the end check.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "ranking_fixture.h"

namespace {

using namespace ranking;

// Checks the name entry screens of the two players by recording, in call order, what they hand to
// the text and number writers, and by reading the task, owner and table memory afterwards. A
// screen's first pass queues the layout, creates the choice objects and installs the entry
// handler. That handler calls NAME_ENTRY_STEP in each pass, and the Z flag decides whether it
// shows the seconds or finishes. Finishing stores the entry if it still ranks and moves to the
// done handler in the same pass. Layout positions of player 2 are those of player 1 plus 0x240.
constexpr uint32_t SCREEN_1 = 0x02C2C8, SCREEN_2 = 0x02C574, HANDLER_1 = 0x02C4FE, HANDLER_2 = 0x02C7AA,
                   DONE_1 = 0x02C558, DONE_2 = 0x02C804;
constexpr uint32_t INIT_FIELDS = 0x02C820, NAME_ENTRY_STEP = 0x02C844, DRAW_NAME_LETTERS = 0x02C8A8;
constexpr uint32_t QUEUE_TEXT_FONT_A = 0x0016E4, QUEUE_HEX_NUMBER = 0x00187C;
// The owner sits at 0x100000, so its fields coincide with named addresses: OWNER + 41 is
// PENDING_BITS and OWNER + 34 is TIME_OVER_MARK. A test that writes one name changes the other.
constexpr uint32_t TASK = 0x100C00, OWNER = 0x100000, SCORE_1 = 0x10E008, SCORE_2 = 0x10E00C;
constexpr uint32_t STREAK_COUNT = 0x105676, STREAK_PLAYER = 0x105678, TIME_OVER_MARK = 0x100022;

// One writer call as its registers: D0, D1, D2, D3, A0 and the low byte of D7. Registers that the
// writer in question is not checked for are stored as zero, so expected entries must hold zero
// there too.
struct Text {
    uint32_t writer;
    uint16_t attr, d1, d2, at;
    uint32_t a0;
    uint8_t d7;
    bool operator==(const Text&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Text.
// Without it a mismatch would be printed as raw bytes.
void PrintTo(const Text& t, std::ostream* os) {
    *os << std::hex << "{$" << t.writer << " $" << t.attr << " " << t.d1 << "," << t.d2 << " at $" << t.at
        << " A0 $" << t.a0 << " D7 $" << int(t.d7) << "}";
}

constexpr uint32_t TEXT = services::QUEUE_TEXT, FONT_A = QUEUE_TEXT_FONT_A, FONT_B = services::QUEUE_TEXT_FONT_B,
                   NUMBER = services::DRAW_NUMBER, BLANK = services::QUEUE_FILL_BLANK, HEX = QUEUE_HEX_NUMBER;

struct Screen {
    GameMachine m;
    services::GameServices s{m};
    std::vector<Text> texts;
    bool entry_ended = false;
    Screen() {
        s.task_services().sound_services();
        for (uint32_t writer : {TEXT, FONT_A, FONT_B, NUMBER, BLANK, HEX})
            s.stand_in(writer, [this, writer](services::ServiceContext& g) {
                // A0 only where the writer takes a text; the number writers take D7.
                const bool number = writer == NUMBER || writer == HEX || writer == BLANK;
                // Leftover register contents are dropped here: D2 and A0 for the number writers
                // and the blank, and also D0 and D7 for the blank. Otherwise the comparison would
                // depend on values that the call does not use.
                texts.push_back({writer, static_cast<uint16_t>(number && writer == BLANK ? 0 : g.d(0)),
                                 static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(number ? 0 : g.d(2)),
                                 static_cast<uint16_t>(g.d(3)), number ? 0 : g.a(0),
                                 static_cast<uint8_t>(number && writer != BLANK ? g.d(7) : 0)});
            });
        // Because this routine is replaced, the task fields that the first-pass test checks must
        // be written by the screen's own code.
        s.stand_in(INIT_FIELDS);
        s.stand_in(DRAW_NAME_LETTERS);
        // Z set when the entry ended, as name_entry_step reports it.
        s.stand_in(NAME_ENTRY_STEP, [this](services::ServiceContext& g) { g.flag(FLAG_Z) = entry_ended ? 1 : 0; });
        patch_score_chars(m);
        // The words around the parent's, the same word of A5's block and a stale A3 all lead elsewhere,
        // so that only +10 leads to the owner.
        m.write16(TASK + 8, 0x0300);
        m.write16(TASK + 12, 0x0500);
        m.write16(0x108000 + 10, 0x0600);
        m.write16(TASK + 10, 0);
        // The row found when the screen was created, counted from 1. Row 3 selects the label at
        // 0x02C9E0 + 16 that first_pass_texts expects.
        m.write16(TASK + 144, 3);
        // The two scores differ, so a screen that reads the other player's score is caught when
        // the entry is stored.
        m.write32(SCORE_1, 0x00012300);
        m.write32(SCORE_2, 0x00045601);
        // Fills 0x10566C to 0x105672 with 0x11, 0x22 and so on up to 0x77. Player 1's screen shows
        // the first three bytes and player 2's the last three; 0x44 between them belongs to
        // neither, so an address that is off by one shows up.
        for (uint32_t i = 0; i < 7; ++i) m.write8(0x10566C + i, static_cast<uint8_t>(0x11 * (i + 1)));
    }
    // Installs the handler and runs it once. The recorded texts are cleared first, so they belong
    // to this pass, while the service call counts keep adding up over the life of the Screen.
    void pass(uint32_t handler) {
        m.write32(TASK, handler);
        m.a(3) = 0x00012340;
        texts.clear();
        run_pass(m, TASK);
    }
};

// The order of the entries is part of the expectation, as whole vectors are compared. For player 2
// the first position becomes 0x70A5 + 0x240 = 0x72E5, and the three numbers become 0x55, 0x66 and
// 0x77.
std::vector<Text> first_pass_texts(int player) {
    const uint16_t o = player ? 0x240 : 0;
    const uint8_t c0 = static_cast<uint8_t>(player ? 0x55 : 0x11);
    return {{FONT_B, 0xA000, 7, 1, static_cast<uint16_t>(0x70A5 + o), 0x02CA22, 0},
            {TEXT, 0xAC00, 1, 3, static_cast<uint16_t>(0x71C3 + o), 0x02C9E0 + 16, 0},
            {TEXT, 0x3300, 0, 4, static_cast<uint16_t>(0x7048 + o), 0x02CA08, 0},
            {TEXT, 0x3300, 0, 4, static_cast<uint16_t>(0x7268 + o), 0x02CA0D, 0},
            {FONT_A, 0x8000, 11, 1, static_cast<uint16_t>(0x70A8 + o), 0x02CA26, 0},
            {FONT_B, 0x7000, 15, 1, static_cast<uint16_t>(0x706B + o), SCORE_DIGIT_BUFFER, 0},
            {TEXT, 0x3300, 0, 7, static_cast<uint16_t>(0x704E + o), 0x02CA12, 0},
            {TEXT, 0x3300, 0, 7, static_cast<uint16_t>(0x726E + o), 0x02CA1A, 0},
            {FONT_A, 0xA000, 13, 1, static_cast<uint16_t>(0x708E + o), 0x02CA32, 0},
            {TEXT, 0x7C00, 14, 1, static_cast<uint16_t>(0x7091 + o), 0x02CA4C, 0},
            {NUMBER, 0x9000, 1, 0, static_cast<uint16_t>(0x7091 + o), 0, c0},
            {NUMBER, 0x9000, 1, 0, static_cast<uint16_t>(0x7131 + o), 0, static_cast<uint8_t>(c0 + 0x11)},
            {NUMBER, 0x9000, 1, 0, static_cast<uint16_t>(0x71D1 + o), 0, static_cast<uint8_t>(c0 + 0x22)}};
}

// Kept apart from the other texts because the two streak entries, when shown, are queued just
// before it.
Text last_text(int player) { return {FONT_A, 0x7000, 3, 1, static_cast<uint16_t>(0x7099 + (player ? 0x240 : 0)), 0x02CA48, 0}; }

TEST(RankingScreen, FirstPassQueuesTheLayoutStartsTheEntryAndCreatesTheChoiceObjects) {
    struct Case {
        int player;
        uint32_t handler, next;
        std::vector<uint32_t> objects;
        std::vector<uint16_t> priorities;
    };
    // The first screen gives its three tasks different D7 words, while the second gives all of its
    // tasks 0x8811, so neither list can be derived from the other.
    const Case cases[] = {{0, SCREEN_1, HANDLER_1, {0x02CA6A, 0x02CAAC, 0x02CAD8}, {0x8810, 0x8820, 0x8830}},
                          {1, SCREEN_2, HANDLER_2, {0x02CAFE, 0x02CB40, 0x02CB6C}, {0x8811, 0x8811, 0x8811}}};
    for (const Case& c : cases) {
        Screen q;
        // Neither player's number, so the 0 expected for player 1 has to be written by the pass
        // and cannot be memory that was zero anyway.
        q.m.write8(TASK + 133, 0x5A);  // the player byte as the creator left it
        q.pass(c.handler);
        std::vector<Text> want = first_pass_texts(c.player);
        want.push_back(last_text(c.player));
        EXPECT_EQ(q.texts, want) << c.player;
        EXPECT_EQ(q.s.count(INIT_FIELDS), 1);
        EXPECT_EQ(q.m.read16(TASK + 140), 0xB000);
        EXPECT_EQ(q.m.read16(TASK + 142), 0xA000);
        EXPECT_EQ(q.m.read8(TASK + 133), c.player);
        EXPECT_EQ(q.m.read8(TASK + 146), 0x30);
        EXPECT_EQ(q.m.read8(TASK + 147), 60);
        EXPECT_EQ(q.m.read32(TASK), c.next);
        EXPECT_EQ(q.s.registers(services::CREATE_TASK, REG_A0 + 6), c.objects);
        EXPECT_EQ(q.s.words(services::CREATE_TASK, REG_D0 + 7), c.priorities);
        // Each new task receives this screen's task block in D6, not the owner.
        EXPECT_EQ(q.s.registers(services::CREATE_TASK, REG_D0 + 6), std::vector<uint32_t>(3, TASK));
    }
}

TEST(RankingScreen, NoChoiceObjectsWhenTheOtherPlayerRanksToo) {
    for (auto [handler, other_bit] : {std::pair{SCREEN_1, 0x02}, std::pair{SCREEN_2, 0x01}}) {
        Screen q;
        // Bit 0 of this byte stands for player 1 and bit 1 for player 2. Each screen looks at the
        // other's bit: with 0x02 set the first screen creates no objects, and with 0x01 alone it
        // still creates three.
        q.m.write8(OWNER + 41, static_cast<uint8_t>(other_bit));
        q.pass(handler);
        EXPECT_EQ(q.s.count(services::CREATE_TASK), 0);
        Screen r;  // the screen's own bit alone changes nothing
        r.m.write8(OWNER + 41, static_cast<uint8_t>(other_bit ^ 0x03));
        r.pass(handler);
        EXPECT_EQ(r.s.count(services::CREATE_TASK), 3);
    }
}

TEST(RankingScreen, ThePlaceLabelFollowsTheRowFoundAtCreation) {
    for (uint16_t row : {1, 5}) {
        Screen q;
        q.m.write16(TASK + 144, row);
        q.pass(SCREEN_2);
        // Labels are 8 bytes apart and rows count from 1, so row 1 gives 0x02C9E0 and row 5 gives
        // 0x02CA00. Five labels end exactly at 0x02CA08, where the next text of the layout begins,
        // so a row outside 1 to 5 would point at something else.
        EXPECT_EQ(q.texts.at(1).a0, 0x02C9E0u + 8 * (row - 1u));
        EXPECT_EQ(q.texts.at(1).at, 0x7403);
    }
}

TEST(RankingScreen, TheStreakCountShowsOnlyOnItsPlayersScreenWhenNonZero) {
    struct Case {
        int player;
        uint8_t streak_player;
        uint16_t count;
        bool shown;
    };
    // The streak player is stored as 1 or 2, while the player index here is 0 or 1. The count
    // 0x0105 is a word, but the record keeps only the low byte of D7, so 0x05 is compared.
    const Case cases[] = {{0, 1, 0x0105, true}, {1, 2, 0x0007, true}, {1, 2, 0, false},
                          {0, 2, 0x0005, false}, {1, 1, 0x0005, false}};
    for (const Case& c : cases) {
        Screen q;
        q.m.write8(STREAK_PLAYER, c.streak_player);
        q.m.write16(STREAK_COUNT, c.count);
        q.pass(c.player ? SCREEN_2 : SCREEN_1);
        std::vector<Text> want = first_pass_texts(c.player);
        const uint16_t o = c.player ? 0x240 : 0;
        if (c.shown) {
            want.push_back({NUMBER, 0x8000, 1, 0, static_cast<uint16_t>(0x71B4 + o), 0, static_cast<uint8_t>(c.count)});
            want.push_back({FONT_A, static_cast<uint16_t>(c.player ? 0x8000 : 0x7000), 6, 1,
                            static_cast<uint16_t>(0x7094 + o), 0x02CA41, 0});
        }
        want.push_back(last_text(c.player));
        EXPECT_EQ(q.texts, want) << c.player << " " << int(c.streak_player) << " " << c.count;
    }
}

TEST(RankingScreen, TheScoreIsShownAsItsEightCharacters) {
    Screen q;
    std::string shown;
    q.s.stand_in(FONT_B, [&shown](services::ServiceContext& g) {
        if (g.a(0) == SCORE_DIGIT_BUFFER) shown = digit_buffer(g.m);
    });
    q.pass(SCREEN_1);
    // Only leading zeros of 0x00012300 are replaced; the two zeros at its end stay digits.
    EXPECT_EQ(shown, "---12300");
}

TEST(NameEntryHandler, WhileTheEntryGoesOnItShowsTheSeconds) {
    for (auto [handler, at] : {std::pair{HANDLER_1, 0x70BC}, std::pair{HANDLER_2, 0x72FC}}) {
        Screen q;
        q.m.write8(TASK + 146, 0x17);
        q.pass(handler);
        EXPECT_EQ(q.texts, (std::vector<Text>{{HEX, 0x6F00, 1, 0, static_cast<uint16_t>(at), 0, 0x17}}));
        EXPECT_EQ(q.m.read32(TASK), handler);
        // The pass starts with an unrelated value in A3, so the handler must have worked out the
        // owner from the task's word at + 10.
        EXPECT_EQ(q.s.calls_to(NAME_ENTRY_STEP).at(0).a(3), OWNER);
    }
}

TEST(NameEntryHandler, AtTheEndItBlanksTheSecondsStoresTheEntryAndMarksThePlayer) {
    struct Case {
        uint32_t handler, done, table, score;
        uint16_t at;
        uint8_t bit;
    };
    const Case cases[] = {{HANDLER_1, DONE_1, TABLE_1, SCORE_1, 0x70BC, 0x01},
                          {HANDLER_2, DONE_2, TABLE_2, SCORE_2, 0x72FC, 0x02}};
    for (const Case& c : cases) {
        Screen q;
        q.entry_ended = true;
        // The first two rows are above both players' scores and the third is below them:
        // 0x00012300 falls between 0x00400000 and 0x00000100. The new entry therefore takes row 3,
        // at table + 16, with its name at + 20.
        write_table(q.m, TABLE_1, {{{0x00500000, 0}, {0x00400000, 0}, {0x00000100, 0}, {0, 0}, {0, 0}}});
        write_table(q.m, TABLE_2, {{{0x00500001, 0}, {0x00400001, 0}, {0x00000101, 0}, {0, 0}, {0, 0}}});
        q.m.write32(TASK + 136, 0x4B4C4D00);
        // A bit already set in the owner's byte must survive, giving 0x81 for player 1 and 0x82
        // for player 2.
        q.m.write8(OWNER + 38, 0x80);
        q.pass(c.handler);
        ASSERT_FALSE(q.texts.empty());
        EXPECT_EQ(q.texts[0], (Text{BLANK, 0, 1, 0, c.at, 0, 0}));
        EXPECT_EQ(q.m.read32(c.table + 16), q.m.read32(c.score)) << "row 3 takes the score";
        EXPECT_EQ(q.m.read32(c.table + 20), 0x4B4C4D00u);
        EXPECT_EQ(q.m.read8(OWNER + 38), 0x80 | c.bit);
        EXPECT_EQ(q.m.read32(TASK), c.done);
        EXPECT_EQ(q.s.count(DRAW_NAME_LETTERS), 1) << "the done handler's first step in the same pass";
        EXPECT_EQ(q.s.calls_to(DRAW_NAME_LETTERS).at(0).a(2), TASK + 128);
    }
}

TEST(NameEntryHandler, AScoreThatNoLongerRanksIsNotStored) {
    for (auto [handler, done] : {std::pair{HANDLER_1, DONE_1}, std::pair{HANDLER_2, DONE_2}}) {
        Screen q;
        q.entry_ended = true;
        // The task still holds row 3 from its creation, yet nothing may be stored, so the place is
        // decided again from the table as it stands now. These scores have the top bit set: a
        // signed comparison would take them for negative and insert the new score. The different
        // names would reveal any shifted row.
        const Table high = {{{0x90000000, 1}, {0x90000000, 2}, {0x90000000, 3}, {0x90000000, 4}, {0x90000000, 5}}};
        const Table high_2 = {{{0x90000001, 1}, {0x90000001, 2}, {0x90000001, 3}, {0x90000001, 4}, {0x90000001, 5}}};
        write_table(q.m, TABLE_1, high);
        write_table(q.m, TABLE_2, high_2);
        q.m.write8(PENDING_BITS, 0x03);
        q.pass(handler);
        EXPECT_EQ(read_table(q.m, TABLE_1), high);
        EXPECT_EQ(read_table(q.m, TABLE_2), high_2);
        EXPECT_EQ(q.m.read8(OWNER + 38), 0);
        // The player's own pending bit is cleared even without a store, and the other player's is
        // left alone. The mark at OWNER + 38, in contrast, is not set.
        EXPECT_EQ(q.m.read8(PENDING_BITS), handler == HANDLER_1 ? 0x02 : 0x01);
        EXPECT_EQ(q.m.read32(TASK), done);
    }
}

TEST(NameEntryDone, RedrawsTheLettersAndEndsTheTaskOnTheTimeOverMark) {
    for (uint32_t done : {DONE_1, DONE_2}) {
        // 0xF7CD differs from the mark in its lowest bit, so the whole word has to match before
        // the task is removed. The letters are redrawn in all three cases.
        for (uint16_t mark : {0xF7CC, 0xF7CD, 0x0000}) {
            Screen q;
            q.m.write16(TIME_OVER_MARK, mark);
            q.pass(done);
            EXPECT_EQ(q.s.count(DRAW_NAME_LETTERS), 1);
            EXPECT_EQ(q.s.count(services::REMOVE_TASK), mark == 0xF7CC ? 1 : 0) << mark;
        }
    }
}

TEST(RankingScreen, EntriesInsideInstructionsRunAsTheInterpreterDoes) {
    // The entries lie in the first-pass code of both screens, in HANDLER_2 and in DONE_2. Since
    // execution starts in the middle, the address registers that earlier instructions would have
    // loaded are set by hand below.
    for (uint32_t entry : {0x02C302u, 0x02C340u, 0x02C420u, 0x02C440u, 0x02C7BAu, 0x02C806u, 0x02C606u}) {
        Screen q;
        q.m.a(0) = 0x108900;
        q.m.a(2) = 0x108910;
        q.m.a(4) = TASK;
        expect_verified_block(q.m, entry);
    }
}

}  // namespace
