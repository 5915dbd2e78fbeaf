// The card save screen: no card (or the save skipped) leaves for the system at once; otherwise the
// prompt, save attempts until the card code decides, a result screen for 120 passes, then the
// way out through leave_card_screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"
#include "game_checks.h"

namespace {

using namespace attract_flow;

constexpr uint32_t LEAVE_TO_CARD_OR_SYSTEM = 0x00DAEA;
constexpr uint32_t CARD_SAVE_PROMPT = 0x00DAFC, CARD_SAVE_ATTEMPT = 0x00DB6A;
constexpr uint32_t AFTER_SAVE_CALL = 0x00DB72;
constexpr uint32_t CARD_SAVE_DONE_SCREEN = 0x00DB9C, CARD_SAVE_FAILED_SCREEN = 0x00DC04;
constexpr uint32_t CARD_MESSAGE_WAIT = 0x00DC6C;
constexpr uint32_t read_card_detect_bits = 0x00E41E, save_record_to_card = 0x00E432;
constexpr uint32_t queue_text_font_c = 0x0017D2;
constexpr uint32_t flow_sides = 0x100024;
constexpr uint32_t result_rank = 0x1056AB, save_under_way = 0x108002, card_timeout = 0x107FC4;
constexpr uint32_t arcade_mode = 0x10FD82, setting_word = 0x10E04C, setting_byte = 0x10E057;
constexpr uint8_t Z = 0x04;

// A flow machine whose card code answers as told: the detect bits (Z set = a card) and the save's
// decision (Z set = none yet, else D0.b). The save clobbers A4, which the attempt restores; the
// text writer clobbers its argument registers, so each text step must load all of them.
struct CardMachine {
    FlowMachine f{{sys_return_to_system}};
    bool card = false;
    bool decided = true;
    uint8_t answer = 0xFF;
    int saves = 0;

    CardMachine() {
        f.m.stand_in(queue_text_font_c, [this](GameMachine& g) {
            f.calls.push_back({queue_text_font_c, g.read32(g.a(7)), g.d(0), g.d(1), g.d(2), g.d(3), g.a(0)});
            for (int r = 0; r < 4; ++r) g.d(r) = 0xDEAD0F0Fu;
            g.a(0) = 0xDEADBEEF;
        });
        f.m.stand_in(read_card_detect_bits, [this](GameMachine& g) {
            g.d(0) = (g.d(0) & 0xFFFFFF00u) | (card ? 0 : 0x30);
            set_ccr(g, card ? Z : 0);
        });
        f.m.stand_in(save_record_to_card, [this](GameMachine& g) {
            ++saves;
            g.a(4) = 0x100500;
            g.d(0) = (g.d(0) & 0xFFFFFF00u) | answer;
            set_ccr(g, decided ? 0 : Z);
        });
        f.m.write8(flow_sides, 3);
    }

    GameMachine& m() { return f.m; }
    std::vector<ServiceCall> texts() const {
        std::vector<ServiceCall> t;
        for (const ServiceCall& c : f.calls)
            if (c.target == queue_text_font_c) t.push_back(c);
        return t;
    }
    bool left() const { return f.count(sys_return_to_system) == 1; }
};

TEST(CardSavePrompt, WithoutACardOrWithTheSaveSkippedLeavesForTheSystem) {
    const struct {
        const char* what;
        bool card;
        uint8_t rank, arcade;
        uint16_t setting;
        int64_t cycles;
        uint64_t instructions;
        uint16_t setting_after;
        uint8_t byte_after;
    } cases[] = {
        {"no card, setting 8 becomes 2", false, 0, 0, 8, 10 + 128, 1 + 9, 2, 2},
        {"no card, setting 5 kept", false, 0, 0, 5, 10 + 94, 1 + 7, 5, 0x11},
        {"no card, coin-operated", false, 0, 1, 8, 10 + 66, 1 + 5, 8, 0x11},
        {"card, result_rank $FE", true, 0xFE, 0, 8, 38 + 128, 3 + 9, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardMachine k;
        GameMachine& m = k.m();
        m.write8(result_rank, c.rank);
        m.write8(arcade_mode, c.arcade);
        m.write16(setting_word, c.setting);
        m.write8(setting_byte, 0x11);
        set_ccr(m, c.card ? Z : 0);
        const Counters start = counters();
        k.f.run_one_block(CARD_SAVE_PROMPT);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), sys_return_to_system);
        EXPECT_EQ(m.read8(screen_state), 7);
        EXPECT_EQ(m.read8(flow_sides), 0);
        EXPECT_EQ(m.read16(setting_word), c.setting_after);
        EXPECT_EQ(m.read8(setting_byte), c.byte_after);
    }
}

// With a card: the three prompt texts, the save started in the same pass and tried again on every
// pass until the card code decides.
TEST(CardSavePrompt, ShowsThePromptAndTriesTheSaveEachPass) {
    CardMachine k;
    GameMachine& m = k.m();
    k.card = true;
    k.decided = false;
    m.write8(result_rank, 3);
    m.write16(0x10E052, 0);  // skip_records_flag
    m.write32(flow_handler, LEAVE_TO_CARD_OR_SYSTEM);
    m.d(1) = 0xAAAA0000;  // the first text keeps its upper word; the writer changes it after
    k.f.run_pass();
    const std::vector<ServiceCall> expected = {
        {queue_text_font_c, 0x00DB26, 0x7000, 0xAAAA0007, 2, 0x70E4, 0x00E6A4},
        {queue_text_font_c, 0x00DB42, 0xDEAD7000, 0xDEAD0007, 0xDEAD0002, 0xDEAD7224, 0x00E6AC},
        {queue_text_font_c, 0x00DB5E, 0xDEAD7000, 0xDEAD0005, 0xDEAD0002, 0xDEAD7364, 0x00E6B5},
    };
    EXPECT_EQ(k.texts(), expected);
    EXPECT_EQ(m.read8(save_under_way), 1);
    EXPECT_EQ(k.saves, 1);
    EXPECT_EQ(m.read32(flow_handler), CARD_SAVE_ATTEMPT);
    EXPECT_EQ(m.a(4), flow_block);
    k.f.run_pass();
    EXPECT_EQ(k.saves, 2);
    EXPECT_EQ(m.read32(flow_handler), CARD_SAVE_ATTEMPT);
    EXPECT_FALSE(k.left());
}

TEST(CardSaveAttempt, FollowsTheCardCodesAnswer) {
    const struct {
        const char* what;
        bool decided;
        uint8_t answer;
        uint32_t handler_after;
        bool left;
    } cases[] = {
        {"no decision yet", false, 0x01, CARD_SAVE_ATTEMPT, false},
        {"1: leave without a message", true, 0x01, CARD_SAVE_ATTEMPT, true},
        {"$FF: written", true, 0xFF, CARD_SAVE_DONE_SCREEN, false},
        {"0: failed", true, 0x00, CARD_SAVE_FAILED_SCREEN, false},
        {"$80: failed", true, 0x80, CARD_SAVE_FAILED_SCREEN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardMachine k;
        k.decided = c.decided;
        k.answer = c.answer;
        k.m().write32(flow_handler, CARD_SAVE_ATTEMPT);
        k.f.run_pass();
        EXPECT_EQ(k.m().read32(flow_handler), c.handler_after);
        EXPECT_EQ(k.left(), c.left);
        EXPECT_EQ(k.m().read8(flow_sides), c.left ? 0 : 3);
        EXPECT_EQ(k.m().a(4), flow_block);  // restored after the card code
    }
}

// The stated costs around the save call: 34 up to it, 44 back to a waiting return.
TEST(CardSaveAttempt, CostsAroundTheSaveCall) {
    CardMachine k;
    GameMachine& m = k.m();
    const uint32_t stack = m.a(7);
    Counters start = counters();
    k.f.run_one_block(CARD_SAVE_ATTEMPT);
    expect_added(start, 34, 2);
    EXPECT_EQ(m.pc(), save_record_to_card);
    EXPECT_EQ(m.read32(m.a(7)), AFTER_SAVE_CALL);
    EXPECT_EQ(m.read32(m.a(7) + 4), flow_block);  // the saved A4
    m.a(7) += 4;
    m.a(4) = 0;
    set_ccr(m, Z);
    start = counters();
    m.run_block(AFTER_SAVE_CALL);
    expect_added(start, 44, 3);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(4), flow_block);
    EXPECT_EQ(m.a(7), stack);
}

TEST(CardSaveResultScreens, ShowTheirTextsAndStartTheMessageWait) {
    const struct {
        const char* what;
        uint32_t handler;
        std::vector<ServiceCall> texts;
    } cases[] = {
        {"done", CARD_SAVE_DONE_SCREEN,
         {{queue_text_font_c, 0x00DBBE, 0x7000, 7, 2, 0x70EB, 0x00E6A4},
          {queue_text_font_c, 0x00DBDA, 0xDEAD7000, 0xDEAD0007, 0xDEAD0002, 0xDEAD722B, 0x00E6AC},
          {queue_text_font_c, 0x00DBF6, 0xDEAD7000, 0xDEAD0005, 0xDEAD0002, 0xDEAD736B, 0x00E6B8}}},
        {"failed", CARD_SAVE_FAILED_SCREEN,
         {{queue_text_font_c, 0x00DC26, 0x7000, 7, 2, 0x70CB, 0x00E6A4},
          {queue_text_font_c, 0x00DC42, 0xDEAD7000, 0xDEAD0007, 0xDEAD0002, 0xDEAD71EB, 0x00E6AC},
          {queue_text_font_c, 0x00DC5E, 0xDEAD7000, 0xDEAD0009, 0xDEAD0002, 0xDEAD730B, 0x00E6B0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardMachine k;
        GameMachine& m = k.m();
        m.write32(flow_handler, c.handler);
        k.f.run_pass();
        EXPECT_EQ(k.texts(), c.texts);
        EXPECT_EQ(m.read8(screen_state), 7);
        EXPECT_EQ(m.read16(card_timeout), 120);
        EXPECT_EQ(m.read32(flow_handler), CARD_MESSAGE_WAIT);
    }
}

TEST(CardMessageWait, LeavesInThePassThatCountsToZero) {
    for (uint16_t timeout : {uint16_t(120), uint16_t(1)}) {
        SCOPED_TRACE(timeout);
        CardMachine k;
        GameMachine& m = k.m();
        m.write16(card_timeout, timeout);
        m.write32(flow_handler, CARD_MESSAGE_WAIT);
        int passes = 0;
        while (!k.left() && passes < 200) {
            k.f.run_pass();
            ++passes;
        }
        EXPECT_EQ(passes, timeout);
        EXPECT_EQ(m.read16(card_timeout), 0);
        EXPECT_EQ(m.read8(flow_sides), 0);
    }
}

// Entries inside instructions: what the words there do before they join the real code.
TEST(CardSaveScreenOddEntries, RunTheirWordsThenTheCode) {
    // $00DB04: ADD.L $6700(A3),D3; BCHG D0,$303C(A6); MOVEQ #0,D0, then the first text step.
    {
        CardMachine k;
        GameMachine& m = k.m();
        m.a(3) = 0x104000;
        m.write32(0x104000 + 0x6700, 0x00010002);
        m.d(3) = 0x10000000;
        m.a(6) = 0x101000;
        m.write8(0x101000 + 0x303C, 0x0F);
        m.d(0) = 0x0000000A;  // bit 2 of the byte
        const Counters start = counters();
        k.f.run_one_block(0x00DB04);
        expect_added(start, 94, 9);
        EXPECT_EQ(m.read8(0x101000 + 0x303C), 0x0B);
        EXPECT_EQ(m.pc(), queue_text_font_c);
        EXPECT_EQ(m.d(0), 0u);
        EXPECT_EQ(m.d(3) & 0xFFFF, 0x70E4u);
        EXPECT_EQ(m.d(3) >> 16, 0x1001u);  // the sum's upper word stays
    }
    // $00DBB0: MOVEQ #-21,D0 from the D3 load's immediate, then the LEA and the call.
    {
        CardMachine k;
        GameMachine& m = k.m();
        const Counters start = counters();
        k.f.run_one_block(0x00DBB0);
        expect_added(start, 36, 4);
        EXPECT_EQ(m.d(0), 0xFFFFFFEBu);
        EXPECT_EQ(m.a(0), 0x00E6A4u);
        EXPECT_EQ(m.read32(m.a(7)), 0x00DBBEu);
    }
    // $00DBF8 and $00DC60: ORI.W into program ROM (dropped) and ORI.B #$6C,D0, then the RTS.
    for (uint32_t entry : {0x00DBF8u, 0x00DC60u}) {
        SCOPED_TRACE(entry);
        CardMachine k;
        GameMachine& m = k.m();
        m.d(0) = 0x12345681;
        const uint16_t rom_word = m.read16(0x0028BC);
        const Counters start = counters();
        k.f.run_one_block(entry);
        expect_added(start, 44, 3);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(m.d(0), 0x123456EDu);
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N from the byte OR, Z, V and C clear
        EXPECT_EQ(m.read16(0x0028BC), rom_word);
    }
    // $00DC00: ADD.W $4E75(A4),D6, then the failed screen.
    {
        CardMachine k;
        GameMachine& m = k.m();
        m.write16(flow_block + 0x4E75 - 1, 0x0003);  // the word read at the even address
        m.d(6) = 0x5555FFFF;
        const Counters start = counters();
        k.f.run_one_block(0x00DC00);
        expect_added(start, 92, 9);
        EXPECT_EQ(m.d(6), 0x55550002u);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        EXPECT_EQ(m.read8(screen_state), 7);
        EXPECT_EQ(m.pc(), queue_text_font_c);
    }
}

}  // namespace
