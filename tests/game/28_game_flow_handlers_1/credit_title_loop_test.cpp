// The credit title loop: each pass the credit byte as two hexadecimal digits, the label and the
// title line; on the signal $40 game mode 5, the removal request for $8000-$9FFF and the next
// handler chosen from the players' state bytes and start_choice; and the ABCD entry inside the
// label's attribute load.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t CREDIT_TITLE_LOOP = 0x00B33A;
constexpr uint32_t CARD_LOAD_STEP = 0x00B810;
constexpr uint32_t START_CHOICE_MENU_INIT = 0x00B6D2;

constexpr uint32_t credit_byte = 0x10FDDA;
constexpr uint32_t player1_state = 0x10FDB6;
constexpr uint32_t player2_state = 0x10FDB7;
constexpr uint32_t start_choice = 0x10E052;

FlowMachine credit_machine() {
    return FlowMachine({queue_hex_number, queue_text, draw_title_text, request_task_removal_by_priority});
}

TEST(CreditTitleLoop, PassShowsTheCreditByteTheLabelAndTheTitle) {
    FlowMachine f = credit_machine();
    GameMachine& m = f.m;
    m.write32(flow_handler, CREDIT_TITLE_LOOP);
    m.write8(credit_byte, 0x27);
    m.d(7) = 0x11223300;
    m.write16(game_mode, 4);
    f.run_pass();
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{queue_hex_number, queue_text, draw_title_text}));
    EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 0xCF00u);
    EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 1u);
    EXPECT_EQ(f.calls[0].d3 & 0xFFFF, 0x7277u);
    EXPECT_EQ(m.d(7), 0x11223327u);  // the byte, the rest of D7 kept
    const ServiceCall& label = f.calls[1];
    EXPECT_EQ(label.d0 & 0xFFFF, 0xCF00u);
    EXPECT_EQ(label.d1 & 0xFFFF, 3u);
    EXPECT_EQ(label.d2 & 0xFFFF, 0u);
    EXPECT_EQ(label.d3 & 0xFFFF, 0x7256u);
    EXPECT_EQ(label.a0, 0x00B3B4u);
    EXPECT_EQ(m.read32(flow_handler), CREDIT_TITLE_LOOP);
    EXPECT_EQ(m.read16(game_mode), 4);
}

struct ExitCase {
    uint8_t player1, player2;
    uint16_t choice;
    uint32_t next;
};

TEST(CreditTitleLoop, SignalChoosesTheNextHandler) {
    const ExitCase cases[] = {
        {1, 1, 0x0000, CARD_LOAD_STEP},         {1, 1, 0x0001, CARD_LOAD_STEP},
        {1, 0, 0x0000, CARD_LOAD_STEP},         {1, 0, 0x0001, START_CHOICE_MENU_INIT},
        {0, 1, 0x8000, START_CHOICE_MENU_INIT}, {0, 0, 0x0000, CARD_LOAD_STEP},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.player1) << " " << int(c.player2) << " " << c.choice);
        FlowMachine f = credit_machine();
        GameMachine& m = f.m;
        m.write32(flow_handler, CREDIT_TITLE_LOOP);
        m.write16(flow_signal, 0x40);
        m.write8(player1_state, c.player1);
        m.write8(player2_state, c.player2);
        m.write16(start_choice, c.choice);
        f.run_pass();
        ASSERT_EQ(f.targets(), std::vector<uint32_t>{request_task_removal_by_priority});
        EXPECT_EQ(f.calls[0].d0 & 0xFFFF, 0x8000u);
        EXPECT_EQ(f.calls[0].d1 & 0xFFFF, 0x9FFFu);
        EXPECT_EQ(m.read16(game_mode), 5);
        EXPECT_EQ(m.read16(flow_signal), 0x40);  // left for the following handlers
        EXPECT_EQ(m.read32(flow_handler), c.next);
    }
}

// The label's attribute word taken as ABCD D0,D7: packed-decimal sum with X; D0 keeps its
// value for queue_text.
TEST(CreditTitleLoop, AbcdEntryAddsDecimallyAndQueuesTheLabel) {
    struct Case {
        uint8_t d7, d0, x;
        uint8_t sum, carry;
    };
    const Case cases[] = {
        {0x19, 0x01, 0, 0x20, 0}, {0x45, 0x54, 1, 0x00, 1}, {0x99, 0x01, 0, 0x00, 1}, {0x12, 0x34, 1, 0x47, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.d7) << "+" << int(c.d0) << "+" << int(c.x));
        FlowMachine f = credit_machine();
        GameMachine& m = f.m;
        m.d(7) = 0xAABBCC00 | c.d7;
        m.d(0) = 0x12345600 | c.d0;
        m.flag(FLAG_X) = c.x;
        f.run_one_block(0x00B35E);
        EXPECT_EQ(m.d(7), 0xAABBCC00u | c.sum);
        EXPECT_EQ(m.d(0), 0x12345600u | c.d0);
        EXPECT_EQ(m.flag(FLAG_X), c.carry);
        EXPECT_EQ(m.flag(FLAG_C), 0);  // the loads after it clear C
        EXPECT_EQ(m.pc(), queue_text);
        EXPECT_EQ(m.read32(m.a(7)), 0x00B378u);
        EXPECT_EQ(cpu.cycles, 62);
    }
}

}  // namespace
