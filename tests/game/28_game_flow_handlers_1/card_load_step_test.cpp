// The start settings and the memory-card attempt: the setting values from the ROM tables, the
// clears of card_load_step, each card failure leading to game_start_step, the card texts and the
// answers of the card dialogue.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t read_card_detect_bits = 0x00E41E;
constexpr uint32_t card_service_call_c = 0x00164A;
constexpr uint32_t card_service_call_b = 0x0015EC;
constexpr uint32_t queue_text_font_c = 0x0017D2;
constexpr uint32_t card_access_with_prompt = 0x00E4DC;

constexpr uint32_t SET_START_SETTINGS = 0x00B614;
constexpr uint32_t CARD_LOAD_STEP = 0x00B810;
constexpr uint32_t CARD_PROMPT_HANDLER = 0x00B8CE;
constexpr uint32_t GAME_START_STEP = 0x00BB8E;
constexpr uint32_t RECORD_CHOICE_SCREEN = 0x00B92A;
constexpr uint32_t PICK_STAGE = 0x00BAD0;
constexpr uint32_t CARD_NOTICE_WAIT = 0x00BB5C;
constexpr uint32_t add_play_to_player_counters = 0x00E3DE;
constexpr uint32_t queue_fill_blank = 0x001A00;

constexpr uint32_t run_started = 0x10567D;
constexpr uint32_t route_code = 0x1056AB;
constexpr uint32_t resume_flag = 0x1056AC;
constexpr uint32_t record_mark = 0x1056AD;
constexpr uint32_t notice_shown = 0x1056B2;
constexpr uint32_t byte_104198 = 0x104198;
constexpr uint32_t record_choice = 0x108002;
constexpr uint32_t flow_progress = 0x10562A;

// The card services with the outcomes a test asks for: the Z flag of each, D0 of the record read.
struct CardMachine : FlowMachine {
    // By default there is no card. A test that sets card_present alone gets success at each later
    // step, since a read_result of 0 is not the failure word $FFFF.
    bool card_present = false, file_present = true, dialogue_done = true;
    uint32_t read_result = 0, answer = 1;
    CardMachine()
        : FlowMachine({queue_text_font_c, queue_notice_text, reset_raster_effects, request_task_removal_by_priority}) {
        m.stand_in(read_card_detect_bits, [this](GameMachine& g) { g.flag(FLAG_Z) = card_present ? 1 : 0; });
        m.stand_in(card_service_call_c, [this](GameMachine& g) { g.flag(FLAG_Z) = file_present ? 0 : 1; });
        m.stand_in(card_service_call_b, [this](GameMachine& g) { g.d(0) = read_result; });
        m.stand_in(card_access_with_prompt, [this](GameMachine& g) {
            g.flag(FLAG_Z) = dialogue_done ? 0 : 1;
            g.d(0) = answer;
        });
    }
};

TEST(StartSettings, ValuesFromTheTwoTables) {
    FlowMachine f({});
    GameMachine& m = f.m;
    m.write8(0x10E057, 3);
    m.write8(0x10E056, 5);
    m.d(0) = 0xFFFFFFFF;
    m.write32(flow_handler, SET_START_SETTINGS);
    f.run_pass();
    // The first table holds words, so setting 3 reads at offset 3 × 2 = 6; the second holds bytes,
    // so setting 5 reads at offset 5. The expected values are read from the tables themselves, so
    // the test checks the indexing and not the contents.
    EXPECT_EQ(m.read16(0x10E04C), m.read16(0x00B636 + 6));
    EXPECT_EQ(m.read8(0x10E04E), m.read8(0x00B646 + 5));
    // D0 started as all ones, so a plain 5 shows that the index was extended with zeros to the
    // full long.
    EXPECT_EQ(m.d(0), 5u);
    EXPECT_EQ(m.read32(flow_handler), CARD_LOAD_STEP);
}

void fill_record_bytes(GameMachine& m) {
    // A nonzero fill makes each clear visible; bytes that were already 0 would pass without being
    // written.
    for (uint32_t a : {run_started, route_code, resume_flag, record_mark, notice_shown})
        m.write8(a, 0x5A);
    m.write16(0x107FB8, 0x1234);
    m.write8(0x107FC1, 0x77);
}

TEST(CardLoadStep, EachFailureGoesOnToTheGameStart) {
    struct Case { bool card, file; uint32_t read; };
    // Each case fails one step later than the one before: no card, then a card without the file,
    // then a file whose read returns $FFFF. The steps ahead of the failure succeed, so it is the
    // one that decides.
    const Case cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 0x0000FFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << c.file << std::hex << c.read);
        CardMachine f;
        f.card_present = c.card;
        f.file_present = c.file;
        f.read_result = c.read;
        GameMachine& m = f.m;
        fill_record_bytes(m);
        m.write32(flow_handler, CARD_LOAD_STEP);
        f.run_pass();
        EXPECT_EQ(m.read32(flow_handler), GAME_START_STEP);
        EXPECT_EQ(m.read16(game_mode), 5);
        for (uint32_t a : {run_started, route_code, resume_flag, record_mark, notice_shown}) EXPECT_EQ(m.read8(a), 0);
        EXPECT_EQ(m.read16(0x107FB8), 0);
        EXPECT_EQ(m.read8(0x107FC1), 0);
        EXPECT_EQ(m.read8(byte_104198), 0xF0);
        // No card text may be queued on a failure, since the texts belong to the successful read
        // alone.
        EXPECT_EQ(f.count(queue_text_font_c), 0u);
    }
}

TEST(CardLoadStep, RecordReadShowsTheTextsAndRunsTheFirstDialogueFrame) {
    CardMachine f;
    f.card_present = true;
    f.read_result = 0x0000FFFE;  // only $FFFF fails
    // The prompt handler already runs once in the pass that stores it. With the dialogue finished,
    // that same pass would act on the answer and the handler checked below would have moved on.
    f.dialogue_done = false;
    GameMachine& m = f.m;
    m.write32(flow_handler, CARD_LOAD_STEP);
    f.run_pass();
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{queue_text_font_c, queue_text_font_c, queue_text_font_c,
                                                  queue_notice_text}));
    const uint32_t texts[] = {0x00E6A4, 0x00E6A8, 0x00E6B5};
    // The places lie $140 apart: $70E4, $7224, $7364.
    const uint16_t places[] = {0x70E4, 0x7224, 0x7364};
    const uint16_t widths[] = {7, 7, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.calls[i].a0, texts[i]);
        EXPECT_EQ(f.calls[i].d3 & 0xFFFF, places[i]);
        EXPECT_EQ(f.calls[i].d1 & 0xFFFF, widths[i]);
        EXPECT_EQ(f.calls[i].d0 & 0xFFFF, 0x7000u);
        EXPECT_EQ(f.calls[i].d2 & 0xFFFF, 2u);
    }
    EXPECT_EQ(m.read8(screen_state), 7);
    EXPECT_EQ(m.read8(record_choice), 0xFF);
    EXPECT_EQ(m.read32(flow_handler), CARD_PROMPT_HANDLER);
    EXPECT_EQ(m.a(4), flow_block);  // saved across the card calls
}

struct AnswerCase {
    // answer, resume and route are the inputs; next and started are the handler and the
    // run_started byte expected after one pass.
    uint8_t answer, resume, route;
    uint32_t next;
    uint8_t started;
};

TEST(CardPromptHandler, TheAnswerChoosesTheWay) {
    const AnswerCase cases[] = {
        {1, 1, 1, GAME_START_STEP, 0},           // a new game
        {0xFF, 1, 2, RECORD_CHOICE_SCREEN, 0xFF},  // the record question
        {0xFF, 1, 0xFF, PICK_STAGE, 0xFF},       // route $FF: progress 12
        {0xFF, 0, 2, CARD_NOTICE_WAIT, 0xFF},    // resume_flag 0: the stage pick runs in this pass
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.answer) << " " << int(c.resume) << " " << int(c.route));
        CardMachine f;
        // The answer is an unsigned byte, so $FF reaches D0 as $000000FF and not as a long of all
        // ones.
        f.answer = c.answer;
        GameMachine& m = f.m;
        // The case with resume_flag 0 goes on into the stage pick within the same pass and calls
        // these two. f.stand_in records them, which the count below relies on.
        f.stand_in(add_play_to_player_counters);
        f.stand_in(queue_fill_blank);
        m.write8(resume_flag, c.resume);
        m.write8(route_code, c.route);
        // Progress 3 and the 9 below differ from the 12 and 0 expected for route $FF, so a missing
        // write would show.
        m.write16(flow_progress, 3);
        m.write8(0x10564D, 9);
        m.write32(flow_handler, CARD_PROMPT_HANDLER);
        f.run_pass();
        EXPECT_EQ(m.read8(run_started), c.started);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        EXPECT_EQ(f.count(add_play_to_player_counters), c.next == CARD_NOTICE_WAIT ? 1u : 0u);
        if (c.next == PICK_STAGE) {
            EXPECT_EQ(m.read16(flow_progress), 12);
            EXPECT_EQ(m.read8(route_code), 0);
            EXPECT_EQ(m.read8(0x10564D), 0);
        }
        // An answer other than 1 uses the resume flag up: it must be 0 afterwards, whichever route
        // was taken. For answer 1 the flag is not checked.
        if (c.answer != 1 && c.resume) {
            EXPECT_EQ(m.read8(resume_flag), 0);
        }
    }
}

TEST(CardPromptHandler, UnfinishedDialogueKeepsTheHandler) {
    CardMachine f;
    // Z set from the dialogue makes the handler return without reading the answer, so it stays in
    // place for the next pass. The texts were queued by card_load_step and must not be queued
    // again while waiting.
    f.dialogue_done = false;
    f.m.write32(flow_handler, CARD_PROMPT_HANDLER);
    f.run_pass();
    EXPECT_EQ(f.m.read32(flow_handler), CARD_PROMPT_HANDLER);
    EXPECT_EQ(f.count(queue_text_font_c), 0u);
}

}  // namespace
