// The record choice screen and what follows from the record: the line choice with its sound on
// every direction, the confirmation, the progress forced by the route code, the bonus word of a
// new game, the stage pick from the progress and the card notice wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t queue_fill_blank = 0x001A00;
constexpr uint32_t queue_text_font_c = 0x0017D2;
constexpr uint32_t read_active_players_input = 0x00A458;
constexpr uint32_t random_byte = 0x072E80;
constexpr uint32_t add_play_to_player_counters = 0x00E3DE;

constexpr uint32_t RECORD_CHOICE_SCREEN = 0x00B92A;
constexpr uint32_t RECORD_CHOICE_HANDLER = 0x00B946;
constexpr uint32_t RECORD_CHOICE_FIRST = 0x00BA0C;
constexpr uint32_t RECORD_CHOICE_SECOND = 0x00BA8C;
constexpr uint32_t PICK_STAGE = 0x00BAD0;
constexpr uint32_t CARD_NOTICE_WAIT = 0x00BB5C;
constexpr uint32_t GAME_START_STEP = 0x00BB8E;

constexpr uint32_t record_choice = 0x108002;
constexpr uint32_t route_code = 0x1056AB;
constexpr uint32_t resume_flag = 0x1056AC;
constexpr uint32_t record_mark = 0x1056AD;
constexpr uint32_t run_started = 0x10567D;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t late_stage_number = 0x107FBC;
constexpr uint32_t bonus_word = 0x107FBE;
constexpr uint32_t opponent_order = 0x105632;
constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t previous_stage_number = 0x105628;
constexpr uint32_t card_timeout = 0x107FC4;
constexpr uint32_t notice_shown = 0x1056B2;

struct RecordMachine : FlowMachine {
    uint16_t d6 = 0;
    uint8_t random = 0;
    RecordMachine()
        : FlowMachine({queue_fill_blank, queue_text_font_c, queue_sound_command, add_play_to_player_counters}) {
        m.stand_in(read_active_players_input, [this](GameMachine& g) { g.d(6) = (g.d(6) & 0xFFFF0000) | d6; });
        m.stand_in(random_byte, [this](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFFFF00) | random; });
    }
};

// In d6, bit 0 is up, bit 1 is down and bit 4 is the button. before and after are the
// record_choice byte, and next is the handler expected after one pass.
struct ChoiceCase {
    uint8_t before;
    uint16_t d6;
    uint8_t after;
    bool cursor_sound;
    uint32_t next;
};

TEST(RecordChoiceScreen, LinesChoiceAndConfirmation) {
    const ChoiceCase cases[] = {
        {0, 0x02, 1, true, RECORD_CHOICE_HANDLER},
        {1, 0x03, 0, true, RECORD_CHOICE_HANDLER},   // up and down: line 0
        {0, 0x01, 0, true, RECORD_CHOICE_HANDLER},   // the sound also without a change
        {1, 0x00, 1, false, RECORD_CHOICE_HANDLER},
        {0, 0x12, 1, true, RECORD_CHOICE_SECOND},    // down and the button in one frame
        {1, 0x10, 1, false, RECORD_CHOICE_SECOND},
        {1, 0x11, 0, true, RECORD_CHOICE_FIRST},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << " d6 " << c.d6);
        RecordMachine f;
        GameMachine& m = f.m;
        // Starting at the handler rather than the screen keeps the chosen line, since the set-up
        // would write 0 over it.
        m.write32(flow_handler, RECORD_CHOICE_HANDLER);
        m.write8(record_choice, c.before);
        f.d6 = c.d6;
        // A pattern in the high word shows that the pass gives D6 back: input 0x12 has to leave
        // 0x55550010.
        m.d(6) = 0x55550000;
        f.run_pass();
        EXPECT_EQ(m.read8(record_choice), c.after);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        std::vector<uint32_t> sounds;
        for (const ServiceCall& s : f.calls)
            if (s.target == queue_sound_command) sounds.push_back(s.d0 & 0xFFFF);
        std::vector<uint32_t> expected;
        // The cursor sound comes before the confirmation sound, so input 0x12 gives 0x60 and then
        // 0x61.
        if (c.cursor_sound) expected.push_back(0x60);
        if (c.d6 & 0x10) expected.push_back(0x61);
        EXPECT_EQ(sounds, expected);
        // This has to be an ASSERT, because the index below relies on the three texts being in the
        // list.
        ASSERT_EQ(f.count(queue_text_font_c), 3u);
        // The highlight is the last text queued. With the button down, the confirmation sound
        // follows it, so it is then the second call from the end.
        const ServiceCall& highlight = f.calls[f.calls.size() - 1 - (c.d6 & 0x10 ? 1 : 0)];
        EXPECT_EQ(highlight.a0, 0x00BB74u + 13 * c.after);
        EXPECT_EQ(highlight.d3 & 0xFFFF, 0x70ECu + 5 * c.after);
        EXPECT_EQ(highlight.d0 & 0xFFFF, 0xA000u);
        EXPECT_EQ(m.d(6), 0x55550000u | (c.d6 & 0x10));  // restored, then only the button kept
    }
}

TEST(RecordChoiceScreen, SetUpClearsTheAreaAndConfirmsLineZeroAtOnce) {
    RecordMachine f;
    GameMachine& m = f.m;
    m.write32(flow_handler, RECORD_CHOICE_SCREEN);
    m.write8(record_choice, 0xFF);
    f.d6 = 0x10;
    f.run_pass();
    EXPECT_EQ(f.calls[0].target, queue_fill_blank);
    EXPECT_EQ(f.calls[0].d3 & 0xFFFF, 0x70A0u);
    EXPECT_EQ(m.read8(record_choice), 0);
    EXPECT_EQ(m.read32(flow_handler), RECORD_CHOICE_FIRST);
}

struct RouteCase {
    uint8_t route;
    uint16_t progress;
    bool random;
};

// Codes 0 and 0xFF leave the progress at 5, and the other codes tried force it to 13. Of those, 1
// and 2 keep the late stage number, while 3 and 0xFE draw a new one from a table.
TEST(RecordChoiceFirst, ProgressByRouteCode) {
    const RouteCase cases[] = {
        {1, 13, false}, {2, 13, false}, {3, 13, true}, {0xFE, 13, true}, {0, 5, false}, {0xFF, 5, false},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(int(c.route));
        RecordMachine f;
        GameMachine& m = f.m;
        f.random = 0xF6;  // AND 3 = 2
        m.write8(route_code, c.route);
        m.write8(resume_flag, 1);
        m.write16(flow_progress, 5);
        m.write16(late_stage_number, 0x4444);
        // The two bytes at 0x10564E must be cleared. The byte just below them is set as well, so a
        // clear that begins too early is caught.
        m.write8(0x10564E, 1);
        m.write8(0x10564F, 1);
        m.write8(0x10564D, 1);
        m.write32(flow_handler, RECORD_CHOICE_FIRST);
        f.run_pass();
        EXPECT_EQ(m.read16(flow_progress), c.progress);
        // The table at 0x00BA84 holds words, so random index 2 is byte offset 4. The expected
        // value is read from the program itself instead of being repeated here.
        EXPECT_EQ(m.read16(late_stage_number), c.random ? m.read16(0x00BA84 + 4) : 0x4444);
        EXPECT_EQ(m.read8(resume_flag), 0);
        EXPECT_EQ(m.read8(0x10564E), 0);
        EXPECT_EQ(m.read8(0x10564F), 0);
        EXPECT_EQ(m.read8(0x10564D), 1);
        EXPECT_EQ(m.read32(flow_handler), PICK_STAGE);
    }
}

TEST(RecordChoiceSecond, BonusWordAndMarkByRouteCode) {
    struct Case { uint8_t route; uint16_t bonus; uint8_t mark; };
    const Case cases[] = {{1, 50, 0}, {2, 80, 0}, {5, 0, 0x84}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.route));
        RecordMachine f;
        GameMachine& m = f.m;
        m.write8(route_code, c.route);
        m.write8(resume_flag, 1);
        // A mark other than 0 beforehand shows that routes 1 and 2 write 0 to it rather than leave
        // it alone. The same pass also clears route_code, so the bonus has to be chosen before
        // that.
        m.write8(record_mark, 0x33);
        m.write32(flow_handler, RECORD_CHOICE_SECOND);
        f.run_pass();
        EXPECT_EQ(m.read16(bonus_word), c.bonus);
        EXPECT_EQ(m.read8(record_mark), c.mark);
        EXPECT_EQ(m.read8(route_code), 0);
        EXPECT_EQ(m.read8(resume_flag), 0);
        EXPECT_EQ(m.read8(run_started), 1);
        EXPECT_EQ(m.read32(flow_handler), GAME_START_STEP);
    }
}

TEST(PickStageFromProgress, OpponentAsStageThenTheNoticeFor91Passes) {
    RecordMachine f;
    GameMachine& m = f.m;
    m.write16(flow_progress, 4);
    // The progress indexes a byte table: progress 4 picks the byte at opponent_order + 4, and 0x0B
    // is then stored as a full word in both stage numbers.
    m.write8(opponent_order + 4, 0x0B);
    m.write32(flow_handler, PICK_STAGE);
    f.run_pass();
    EXPECT_EQ(m.read16(stage_number), 0x0B);
    EXPECT_EQ(m.read16(previous_stage_number), 0x0B);
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{add_play_to_player_counters, queue_fill_blank, queue_text_font_c,
                                                  queue_text_font_c, queue_text_font_c}));
    // The three notice lines: text, text-layer address and width, attribute $70, height 2.
    const struct { uint32_t a0, d3, d1; } lines[] = {
        {0x00E6A4, 0x70EC, 7}, {0x00E6A8, 0x722C, 7}, {0x00E6B8, 0x736C, 5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[2 + i].a0, lines[i].a0);
        EXPECT_EQ(f.calls[2 + i].d3 & 0xFFFF, lines[i].d3);
        EXPECT_EQ(f.calls[2 + i].d1 & 0xFFFF, lines[i].d1);
        EXPECT_EQ(f.calls[2 + i].d0 & 0xFFFF, 0x7000u);
        EXPECT_EQ(f.calls[2 + i].d2 & 0xFFFF, 2u);
    }
    // The value after pass n is 90 - n, so the set-up pass leaves 89. Pass 90 reaches 0, and the
    // wait ends on pass 91, when the count drops below 0.
    EXPECT_EQ(m.read16(card_timeout), 89);
    EXPECT_EQ(m.read32(flow_handler), CARD_NOTICE_WAIT);
    int passes = 1;
    // The limit of 200 ends the loop if the handler never changes. The count starts at 1 because
    // the set-up pass is included.
    while (m.read32(flow_handler) == CARD_NOTICE_WAIT && passes < 200) {
        f.run_pass();
        ++passes;
    }
    EXPECT_EQ(passes, 91);
    EXPECT_EQ(m.read8(notice_shown), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), GAME_START_STEP);
}

}  // namespace
