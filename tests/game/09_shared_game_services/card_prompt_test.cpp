// The card prompt: up and down moving card_choice between $FF (confirm) and 1 (decline) with
// sound $0060, both choices redrawn with the selected one in attribute $A000, the time-out
// counted down on every frame, and the end on button A (card present) or at the time-out with
// sound $0061 and the choice in D0.b. The sound queue and the big-font text writer are stood in
// to record their calls; the input reader runs as built.
//
// The emulated slot is always empty, so a frame with a card present is entered at $00E558, the
// call of card_prompt_up right after the card check, with D6 as the input reader leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t RUN_CARD_PROMPT = 0x00E544, CARD_PRESENT_FRAME = 0x00E558;
constexpr uint32_t DRAW_CARD_PROMPT = 0x00E5FE;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302, QUEUE_TEXT_FONT_C = 0x0017D2;
constexpr uint32_t CARD_TIMEOUT = 0x107FC4, CARD_CHOICE = 0x108002;
constexpr uint32_t ACTIVE_PLAYER_BITS = 0x100027, PLAYER_1_NEWLY_PRESSED = 0x10419F;
constexpr uint32_t UPPER_TEXT = 0x00E6BB, LOWER_TEXT = 0x00E6BE;
constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10;

// One call of queue_text_font_c: attribute, width - 1, rows - 1, VRAM address, text, return.
struct TextCall {
    uint16_t attribute, width, rows, vram;
    uint32_t text, return_address;
    bool operator==(const TextCall&) const = default;
};

void PrintTo(const TextCall& c, std::ostream* os) {
    *os << std::hex << "{attr $" << c.attribute << " w " << c.width << " h " << c.rows << " vram $" << c.vram
        << " text $" << c.text << " ret $" << c.return_address << "}";
}

const TextCall UPPER_SELECTED[] = {{0xA000, 5, 2, 0x7229, UPPER_TEXT, 0xE624}, {0xB000, 3, 2, 0x724D, LOWER_TEXT, 0xE640}};
const TextCall LOWER_SELECTED[] = {{0xB000, 5, 2, 0x7229, UPPER_TEXT, 0xE65E}, {0xA000, 3, 2, 0x724D, LOWER_TEXT, 0xE67A}};

std::vector<TextCall> drawing(const TextCall (&calls)[2]) { return {calls[0], calls[1]}; }

// A machine with the two services recorded. The text writer ORs $0D00 into D0 as the real one
// does, which is what the no-card branch's button test then sees.
struct PromptMachine {
    GameMachine m;
    std::vector<uint16_t> sounds;
    std::vector<TextCall> texts;

    PromptMachine(uint8_t choice, uint16_t timeout) {
        m.write8(CARD_CHOICE, choice);
        m.write16(CARD_TIMEOUT, timeout);
        m.write8(ACTIVE_PLAYER_BITS, 0x01);
        m.stand_in(QUEUE_SOUND_COMMAND, [this](GameMachine& g) { sounds.push_back(static_cast<uint16_t>(g.d(0))); });
        m.stand_in(QUEUE_TEXT_FONT_C, [this](GameMachine& g) {
            texts.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                             static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0),
                             g.read32(g.a(7))});
            g.d(0) |= 0x0D00;
        });
    }
};

void expect_open() {
    EXPECT_EQ(ccr() & 0x0F, 0x04) << "Z = 1, N = V = C = 0: still open";
}

void expect_ended_with(uint8_t choice) {
    EXPECT_EQ(cpu.m68k_regs[REG_D0] & 0xFFFF, choice) << "D0.w = $00xx";
    EXPECT_EQ(cpu.m68k_flags[FLAG_Z], choice == 0 ? 1 : 0);
    EXPECT_EQ(cpu.m68k_flags[FLAG_N], choice >> 7);
    EXPECT_EQ(cpu.m68k_flags[FLAG_V] | cpu.m68k_flags[FLAG_C], 0);
}

// One frame with a card in the slot: the moves, the redraw, the time-out and button A.
TEST(RunCardPrompt, CardPresentFrame) {
    struct Case {
        const char* what;
        uint8_t choice;
        uint8_t pressed;
        uint16_t timeout;
        uint8_t choice_after;
        std::vector<uint16_t> sounds;
        bool ends;
    };
    const Case cases[] = {
        {"up from decline", 0x01, UP, 10, 0xFF, {0x0060}, false},
        {"down from confirm", 0xFF, DOWN, 10, 0x01, {0x0060}, false},
        {"up and down together from decline", 0x01, UP | DOWN, 10, 0x01, {0x0060, 0x0060}, false},
        {"up and down together from confirm", 0xFF, UP | DOWN, 10, 0x01, {0x0060}, false},
        {"up at confirm", 0xFF, UP, 10, 0xFF, {}, false},
        {"down at decline", 0x01, DOWN, 10, 0x01, {}, false},
        {"up from 2-127", 0x7F, UP, 10, 0xFF, {0x0060}, false},
        {"down from $80-$FE", 0x80, DOWN, 10, 0x01, {0x0060}, false},
        {"up from $80-$FF does nothing", 0x80, UP, 10, 0x80, {}, false},
        {"down from 0-127 does nothing", 0x7F, DOWN, 10, 0x7F, {}, false},
        {"0 moves neither way", 0x00, UP | DOWN, 10, 0x00, {}, false},
        {"other buttons do nothing", 0xFF, 0xEC, 10, 0xFF, {}, false},
        {"last frame before the time-out", 0x01, 0, 0, 0x01, {}, false},
        {"button A confirms", 0xFF, BUTTON_A, 10, 0xFF, {0x0061}, true},
        {"button A declines", 0x01, BUTTON_A, 10, 0x01, {0x0061}, true},
        {"move first, then button A", 0x01, UP | BUTTON_A, 10, 0xFF, {0x0060, 0x0061}, true},
        {"time-out", 0xFF, 0, 0xFFFF, 0xFF, {0x0061}, true},
        {"button A with 0 reads as open", 0x00, BUTTON_A, 10, 0x00, {0x0061}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table's time-out is the value after the decrement; the frame starts one above.
        PromptMachine p(c.choice, static_cast<uint16_t>(c.timeout + 1));
        p.m.d(0) = 0x55550000;
        p.m.d(6) = 0xAAAA0000u | c.pressed;
        ASSERT_TRUE(p.m.call(CARD_PRESENT_FRAME));
        EXPECT_EQ(p.m.read8(CARD_CHOICE), c.choice_after);
        EXPECT_EQ(p.sounds, c.sounds);
        EXPECT_EQ(p.texts, drawing(c.choice_after == 1 ? LOWER_SELECTED : UPPER_SELECTED));
        EXPECT_EQ(p.m.read16(CARD_TIMEOUT), c.timeout);
        if (c.ends) {
            expect_ended_with(c.choice_after);
            EXPECT_EQ(p.m.d(0) >> 16, 0x5555u) << "only D0.w is loaded";
        } else {
            expect_open();
            EXPECT_EQ(p.m.d(6), 0xAAAA0000u) << "D6.w ANDed with $0010";
        }
    }
}

// An empty slot (the machine's own status port): the lower choice is forced and drawn on every
// frame, the inputs move nothing, and button A is not looked at.
TEST(RunCardPrompt, EmptySlotEndsOnlyAtTheTimeOut) {
    struct Case {
        const char* what;
        uint8_t choice;
        uint8_t pressed;
        uint16_t timeout;
        bool ends;
    };
    const Case cases[] = {
        {"button A", 0xFF, BUTTON_A, 10, false},
        {"up", 0x01, UP, 10, false},
        {"down", 0xFF, DOWN | BUTTON_A, 10, false},
        {"time-out", 0xFF, BUTTON_A, 0xFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PromptMachine p(c.choice, static_cast<uint16_t>(c.timeout + 1));
        p.m.write8(PLAYER_1_NEWLY_PRESSED, c.pressed);
        p.m.d(0) = 0x55550000;
        ASSERT_TRUE(p.m.call(RUN_CARD_PROMPT));
        EXPECT_EQ(p.m.read8(CARD_CHOICE), 0x01);
        EXPECT_EQ(p.texts, drawing(LOWER_SELECTED));
        EXPECT_EQ(p.m.read16(CARD_TIMEOUT), c.timeout);
        EXPECT_EQ(p.m.d(6) & 0xFF, c.pressed) << "D6 as the input reader left it";
        if (c.ends) {
            EXPECT_EQ(p.sounds, std::vector<uint16_t>{0x0061});
            expect_ended_with(0x01);
        } else {
            EXPECT_TRUE(p.sounds.empty());
            expect_open();
            EXPECT_EQ(p.m.d(0), 0x55550000u) << "D0.w (the attribute $AD00) ANDed with $0010";
        }
    }
}

// card_timeout from 600 (as read_card_detect_bits arms it): the 601st call ends the prompt with
// the choice as it stands, with or without a card.
TEST(RunCardPrompt, The601stCallEndsThePrompt) {
    for (const bool card : {true, false}) {
        SCOPED_TRACE(card ? "card present" : "empty slot");
        PromptMachine p(0xFF, 600);
        p.m.write8(PLAYER_1_NEWLY_PRESSED, BUTTON_A);  // ignored without a card
        const uint8_t expected = card ? 0xFF : 0x01;
        for (int frame = 1; frame <= 600; ++frame) {
            p.m.d(6) = 0;
            ASSERT_TRUE(p.m.call(card ? CARD_PRESENT_FRAME : RUN_CARD_PROMPT));
            ASSERT_EQ(p.m.flag(FLAG_Z), 1) << "frame " << frame;
        }
        EXPECT_TRUE(p.sounds.empty());
        p.m.d(6) = 0;
        ASSERT_TRUE(p.m.call(card ? CARD_PRESENT_FRAME : RUN_CARD_PROMPT));
        expect_ended_with(expected);
        EXPECT_EQ(p.sounds, std::vector<uint16_t>{0x0061});
        EXPECT_EQ(p.m.read16(CARD_TIMEOUT), 0xFFFF);
    }
}

// The drawing alone: only 1 selects the lower choice; the high words of D1-D3 are kept.
TEST(DrawCardPrompt, DrawsTheSelectedChoiceInAttributeA000) {
    for (const uint8_t choice : {0x01, 0xFF, 0x00, 0x02, 0x80}) {
        SCOPED_TRACE(choice);
        PromptMachine p(choice, 10);
        p.m.d(1) = 0x11110000;
        p.m.d(2) = 0x22220000;
        p.m.d(3) = 0x33330000;
        ASSERT_TRUE(p.m.call(DRAW_CARD_PROMPT));
        EXPECT_EQ(p.texts, drawing(choice == 1 ? LOWER_SELECTED : UPPER_SELECTED));
        EXPECT_EQ(p.m.d(1), 0x11110003u);
        EXPECT_EQ(p.m.d(2), 0x22220002u);
        EXPECT_EQ(p.m.d(3), 0x3333724Du);
        EXPECT_EQ(p.m.a(0), LOWER_TEXT);
        EXPECT_EQ(p.m.read8(CARD_CHOICE), choice);
    }
}

// The entries that begin inside an instruction, or skip a test, run the decodes the game's code
// gives those words.
TEST(CardPromptEntries, DecodesInsideInstructions) {
    {
        SCOPED_TRACE("$00E5A4: ORI.W #$4EB9,-(A1), ORI.B #$02,D7, then the choice");
        PromptMachine p(0x80, 10);
        p.m.a(1) = 0x104002;
        p.m.write16(0x104000, 0x0102);
        p.m.d(7) = 0x12345670;
        ASSERT_TRUE(p.m.call(0x00E5A4));
        EXPECT_EQ(p.m.a(1), 0x104000u);
        EXPECT_EQ(p.m.read16(0x104000), 0x4FBBu);
        EXPECT_EQ(p.m.d(7), 0x12345672u);
        EXPECT_EQ(p.m.d(0) & 0xFF, 0x80u);
        EXPECT_EQ(p.m.flag(FLAG_N), 1);
        EXPECT_TRUE(p.sounds.empty());
    }
    {
        SCOPED_TRACE("$00E5F8: ORI.B #$02,D1, RTS");
        PromptMachine p(0xFF, 10);
        p.m.d(1) = 0xABCDEF00;
        ASSERT_TRUE(p.m.call(0x00E5F8));
        EXPECT_EQ(p.m.d(1), 0xABCDEF02u);
        EXPECT_EQ(p.m.read8(CARD_CHOICE), 0xFF);
    }
    {
        SCOPED_TRACE("$00E600: ORI.B #$02,D1 clears Z, so 1 is drawn as the upper choice");
        PromptMachine p(0x01, 10);
        ASSERT_TRUE(p.m.call(0x00E600));
        EXPECT_EQ(p.texts, drawing(UPPER_SELECTED));
    }
    {
        SCOPED_TRACE("$00E616: MOVEQ #$29,D1, then the upper text with D0, D2, D3 as found");
        PromptMachine p(0x01, 10);
        p.m.d(0) = 0x0000C000;
        p.m.d(1) = 0xFFFFFFFF;
        p.m.d(2) = 0x00000007;
        p.m.d(3) = 0x00001234;
        ASSERT_TRUE(p.m.call(0x00E616));
        const std::vector<TextCall> expected = {{0xC000, 0x0029, 7, 0x1234, UPPER_TEXT, 0xE624}, UPPER_SELECTED[1]};
        EXPECT_EQ(p.texts, expected);
    }
    {
        SCOPED_TRACE("$00E626: CMP D0,D0, then the lower text with D0 as found");
        PromptMachine p(0x01, 10);
        p.m.d(0) = 0x0000C000;
        ASSERT_TRUE(p.m.call(0x00E626));
        const std::vector<TextCall> expected = {{0xC000, 3, 2, 0x724D, LOWER_TEXT, 0xE640}};
        EXPECT_EQ(p.texts, expected);
    }
    {
        SCOPED_TRACE("$00E5BA: the NOP, then up without the test of card_choice");
        PromptMachine p(0x00, 10);
        p.m.d(6) = UP;
        ASSERT_TRUE(p.m.call(0x00E5BA));
        EXPECT_EQ(p.m.read8(CARD_CHOICE), 0xFF);
        EXPECT_EQ(p.sounds, std::vector<uint16_t>{0x0060});
    }
    {
        SCOPED_TRACE("$00E57A: the end sound with D0 as found, then the choice");
        PromptMachine p(0x01, 10);
        p.m.d(0) = 0x00001234;
        ASSERT_TRUE(p.m.call(0x00E57A));
        EXPECT_EQ(p.sounds, std::vector<uint16_t>{0x1234});
        EXPECT_EQ(p.m.d(0), 0x00001201u);
    }
}

}  // namespace
