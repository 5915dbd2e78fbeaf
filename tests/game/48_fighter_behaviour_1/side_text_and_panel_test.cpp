// Side value text, its timed blanking, the right side's text and the fighter field panel: what
// each queues through the transfer queue writers (stood in and recorded with their registers).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t SHOW = 0x031914, SHOW_LEFT_HEX = 0x031926, SHOW_LEFT_NOP = 0x031940, EXPIRE = 0x03197C;
constexpr uint32_t RIGHT_TEXT = 0x031C14, RIGHT_TEXT_ORI = 0x031C16, RIGHT_TEXT_MOVEQ = 0x031C1A,
                   RIGHT_TEXT_MOVE_B = 0x031C26, CALL_BYTES = 0x031C00, CALL_BYTES_JSR = 0x031C04,
                   CALL_BYTES_MOVE_B = 0x031C08;
constexpr uint32_t PANEL = 0x031A04, PANEL_ORI = 0x031A08, PANEL_LAST = 0x031B12;
constexpr uint32_t HEX = 0x00187C, TEXT = 0x001686, BLANK = 0x001A00;
// Both are pairs of bytes indexed by side: 0x108A98 and 0x108A99 for the timers, 0x108A9A and
// 0x108A9B for the flags.
constexpr uint32_t TIMER = 0x108A98, SHOWN = 0x108A9A;

struct Queued {
    uint32_t writer;
    uint16_t d0, d1, d2, d3;
    uint32_t d7_or_a0;  // the value (hex) or the text (text)
    uint32_t a4;
    bool operator==(const Queued&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the namespace of Queued.
void PrintTo(const Queued& q, std::ostream* os) {
    *os << std::hex << "{$" << q.writer << " d0 " << q.d0 << " d1 " << q.d1 << " d2 " << q.d2 << " d3 " << q.d3
        << " " << q.d7_or_a0 << "}";
}

struct TextQueue : Fighters {
    std::vector<Queued> queued;
    TextQueue() {
        // The address is captured by value because the callbacks run long after this loop has
        // ended.
        for (uint32_t at : {HEX, TEXT, BLANK})
            m.stand_in(at, [this, at](GameMachine& g) {
                // Registers that a writer's record does not use are logged as 0: D2 for HEX, and
                // the value or text for BLANK. Otherwise leftovers in them could fail a
                // comparison.
                queued.push_back({at, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                  static_cast<uint16_t>(at == HEX ? 0 : g.d(2)), static_cast<uint16_t>(g.d(3)),
                                  at == HEX ? g.d(7) : at == TEXT ? g.a(0) : 0, 0});
            });
    }
};

TEST(SideValueText, ShowWritesTheValueAndTheLabelAtTheSidesPosition) {
    // Any non-zero side byte means the right side, so 0x80 behaves like 1. The upper word 0x1234
    // in D0 must have no influence.
    for (uint8_t side : {0, 1, 0x80}) {
        TextQueue t;
        t.m.d(0) = 0x12340000u | side;
        t.m.d(7) = 0x1A5;
        ASSERT_TRUE(t.m.call(SHOW));
        // The right side lies 0x2C0 beyond the left, and the label 0x60 beyond the value on both
        // sides.
        const uint16_t value = side ? 0x7328 : 0x7068, label = side ? 0x7388 : 0x70C8;
        const std::vector<Queued> want = {{HEX, 0x5F00, 1, 0, value, 0x1A5, 0},
                                          {TEXT, 0x6F00, 8, 0, label, 0x0319D2, 0}};
        EXPECT_EQ(t.queued, want);
    }
}

TEST(SideValueText, EntriesInsideTheLeftSide) {
    TextQueue t;
    t.m.d(0) = 0x77;
    t.m.d(3) = 0x1111;
    t.m.d(7) = 5;
    // This entry skips the register loads for the number, so 0x77 and 0x1111 reach the writer, but
    // the label after it still loads its own position.
    ASSERT_TRUE(t.m.call(SHOW_LEFT_HEX));  // the JSR with the caller's registers, then the label
    ASSERT_EQ(t.queued.size(), 2u);
    EXPECT_EQ(t.queued[0].d0, 0x77);
    EXPECT_EQ(t.queued[0].d3, 0x1111);
    EXPECT_EQ(t.queued[1].d3, 0x70C8);

    TextQueue u;
    u.m.a(0) = 0x102000;
    u.m.d(3) = 0x2222;
    // Here the label's loads are skipped too: one text call remains, with the caller's A0 and D3.
    ASSERT_TRUE(u.m.call(SHOW_LEFT_NOP));
    ASSERT_EQ(u.queued.size(), 1u);
    EXPECT_EQ(u.queued[0].d7_or_a0, 0x102000u);
    EXPECT_EQ(u.queued[0].d3, 0x2222);
}

TEST(SideValueText, ExpireCountsDownThenBlanksOnce) {
    struct Case {
        uint8_t side, timer, shown;
        uint8_t timer_after, shown_after;
        bool blank;
    };
    // A timer of 1 drops to 0 without blanking; the next run finds 0 and blanks if the flag is
    // non-zero, then clears the flag so that later runs do nothing. A timer of 0xFF simply counts
    // down to 0xFE.
    const Case cases[] = {{0, 3, 1, 2, 1, false}, {1, 1, 1, 0, 1, false}, {0, 0, 0, 0, 0, false},
                          {0, 0, 1, 0, 0, true},  {1, 0, 0xFF, 0, 0, true}, {1, 0xFF, 1, 0xFE, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.side) << " " << int(c.timer) << " " << int(c.shown));
        TextQueue t;
        t.m.write8(P1 + 136, c.side);
        // The high byte of D0 must be zero here, since it takes part in the index.
        t.m.d(0) = 0;
        t.m.write8(TIMER + c.side, c.timer);
        t.m.write8(SHOWN + c.side, c.shown);
        // The 9s on the other side show that a run touches one side's bytes only.
        t.m.write8(TIMER + (c.side ^ 1), 9);
        t.m.write8(SHOWN + (c.side ^ 1), 9);
        ASSERT_TRUE(t.m.call(EXPIRE));
        EXPECT_EQ(t.m.read8(TIMER + c.side), c.timer_after);
        EXPECT_EQ(t.m.read8(SHOWN + c.side), c.shown_after);
        EXPECT_EQ(t.m.read8(TIMER + (c.side ^ 1)), 9);
        EXPECT_EQ(t.m.read8(SHOWN + (c.side ^ 1)), 9);
        std::vector<Queued> want;
        if (c.blank) want.push_back({BLANK, c.side, 14, 0, static_cast<uint16_t>(c.side ? 0x72C8 : 0x7068), 0, 0});
        EXPECT_EQ(t.queued, want);
    }
}

// Bits 8-15 of D0 are part of the index: a caller's $01 there reads 256 bytes further on.
TEST(SideValueText, ExpireIndexKeepsTheCallersHighByte) {
    TextQueue t;
    t.m.write8(P1 + 136, 0);
    t.m.d(0) = 0x0100;
    t.m.write8(TIMER + 0x100, 2);
    t.m.write8(TIMER, 5);
    ASSERT_TRUE(t.m.call(EXPIRE));
    EXPECT_EQ(t.m.read8(TIMER + 0x100), 1);
    EXPECT_EQ(t.m.read8(TIMER), 5);
}

TEST(SideValueText, RightSideTextAndItsInnerEntries) {
    TextQueue t;
    t.m.d(0) = 0x4F00;
    t.m.d(1) = 11;
    t.m.d(2) = 7;
    // The full entry clears D2 and loads position 0x72C8 and the text address, while D0 and D1
    // come from the caller.
    ASSERT_TRUE(t.m.call(RIGHT_TEXT));
    EXPECT_EQ(t.queued, (std::vector<Queued>{{TEXT, 0x4F00, 11, 0, 0x72C8, 0x031C2A, 0}}));

    TextQueue u;  // ORI.B #$3C,D0 and MOVEQ #-56,D1, then the LEA and the call
    u.m.d(0) = 0x4F01;
    u.m.d(2) = 7;
    u.m.d(3) = 0x1234;
    ASSERT_TRUE(u.m.call(RIGHT_TEXT_ORI));
    // The low byte gives $01 | $3C = $3D. The MOVEQ is the position word 0x72C8 run as an
    // instruction, so D1 becomes -56 and D3 keeps the caller's 0x1234.
    EXPECT_EQ(u.queued, (std::vector<Queued>{{TEXT, 0x4F3D, 0xFFC8, 7, 0x1234, 0x031C2A, 0}}));
    EXPECT_EQ(u.m.d(1), 0xFFFFFFC8u);

    TextQueue v;
    v.m.d(0) = 0x4F01;
    ASSERT_TRUE(v.m.call(RIGHT_TEXT_MOVEQ));
    ASSERT_EQ(v.queued.size(), 1u);
    EXPECT_EQ(v.queued[0].d0, 0x4F01);

    // Both addresses fall on the last word of a JSR to TEXT, whose value 0x1686 is itself the
    // instruction MOVE.B D6,(A3).
    for (uint32_t entry : {RIGHT_TEXT_MOVE_B, CALL_BYTES_MOVE_B}) {
        TextQueue w;  // MOVE.B D6,(A3), then RTS
        w.m.d(6) = 0x80;
        w.m.a(3) = 0x102000;
        ASSERT_TRUE(w.m.call(entry));
        EXPECT_EQ(w.m.read8(0x102000), 0x80);
        EXPECT_TRUE(w.queued.empty());
        // Moving 0x80 sets N and clears Z, V and C. The mask leaves out X, which MOVE does not
        // change.
        EXPECT_EQ(ccr() & 0x0F, 0x08);
    }
}

TEST(SideValueText, CallBytesBeforeTheRightSideText) {
    TextQueue t;  // ORI.B #$71 into the byte at A2 + $4EB9, ORI.B #$86 into D0, RTS
    // The displacement $4EB9 is the opcode word of the JSR that follows, and its address words
    // then run as the ORI into D0.
    t.m.a(2) = 0x100000;
    t.m.write8(0x104EB9, 0x02);
    t.m.d(0) = 0x01;
    ASSERT_TRUE(t.m.call(CALL_BYTES));
    EXPECT_EQ(t.m.read8(0x104EB9), 0x73);
    EXPECT_EQ(t.m.d(0), 0x87u);
    EXPECT_TRUE(t.queued.empty());

    TextQueue u;  // the text call with the caller's registers
    u.m.a(0) = 0x102000;
    u.m.d(3) = 0x7000;
    ASSERT_TRUE(u.m.call(CALL_BYTES_JSR));
    ASSERT_EQ(u.queued.size(), 1u);
    EXPECT_EQ(u.queued[0].d7_or_a0, 0x102000u);
}

TEST(FieldPanel, BothColumnsAndTheLabels) {
    TextQueue t;
    t.m.a(4) = P1;
    t.m.write8(P1 + 161, 0xFF);
    t.m.write8(P1 + 144, 0x12);
    t.m.write16(P1 + 146, 0x3456);
    t.m.write16(P1 + 164, 0xFEDC);
    t.m.write8(P2 + 161, 0x01);
    t.m.write8(P2 + 144, 0x02);
    t.m.write16(P2 + 146, 0x0003);
    t.m.write16(P2 + 164, 0x8004);
    // Set bits throughout D7 show that the panel clears the upper part before it loads a byte or a
    // word.
    t.m.d(7) = 0xFFFFFFFF;
    ASSERT_TRUE(t.run_with_pushed_long(PANEL, 0x103000));  // the A4 pushed before the first entry
    // Bytes +161 and +144 are queued with D1 = 1, words +146 and +164 with D1 = 3. The right
    // column sits 0x2E0 beyond the left, and the three labels accompany the left column alone.
    const std::vector<Queued> want = {
        {HEX, 0x5F00, 1, 0, 0x714A, 0xFF, 0},       {TEXT, 0x6F00, 6, 0, 0x706B, 0x031B27, 0},
        {HEX, 0x5F00, 1, 0, 0x714B, 0x12, 0},       {TEXT, 0x6F00, 6, 0, 0x706C, 0x031B2E, 0},
        {HEX, 0x5F00, 3, 0, 0x714C, 0x3456, 0},     {TEXT, 0x6F00, 6, 0, 0x706D, 0x031B3C, 0},
        {HEX, 0x5F00, 3, 0, 0x714D, 0xFEDC, 0},     {HEX, 0x5F00, 1, 0, 0x742A, 0x01, 0},
        {HEX, 0x5F00, 1, 0, 0x742B, 0x02, 0},       {HEX, 0x5F00, 3, 0, 0x742C, 0x0003, 0},
        {HEX, 0x5F00, 3, 0, 0x742D, 0x8004, 0},
    };
    EXPECT_EQ(t.queued, want);
    // The panel ends by taking A4 back from the stack, so a caller has to push it before entering.
    EXPECT_EQ(t.m.a(4), 0x103000u);
}

TEST(FieldPanel, EntriesInsideTheFirstAndLastRows) {
    TextQueue t;  // ORI.L #$323C0001 into -(A1), then the first number without D1
    // The predecrement lowers A1 by 4 before the access, so the long changed is at 0x102000.
    t.m.a(1) = 0x102004;
    t.m.write32(0x102000, 0x00000010);
    t.m.d(1) = 9;
    t.m.d(7) = 0x42;
    t.m.write16(P2 + 146, 0);
    ASSERT_TRUE(t.run_with_pushed_long(PANEL_ORI, 0x103000));
    // The immediate is the MOVE.W #1,D1 that the normal path would run. Consuming it as data
    // leaves D1 at the caller's 9 in the first number.
    EXPECT_EQ(t.m.read32(0x102000), 0x323C0011u);
    EXPECT_EQ(t.m.a(1), 0x102000u);
    ASSERT_FALSE(t.queued.empty());
    EXPECT_EQ(t.queued[0], (Queued{HEX, 0x5F00, 9, 0, 0x714A, 0x42, 0}));
    EXPECT_EQ(t.m.a(4), 0x103000u);

    TextQueue u;
    u.m.d(1) = 2;
    u.m.d(3) = 0x1234;
    u.m.d(7) = 0x99;
    // Entering at the last row queues one number with the caller's D1, D3 and D7, and still
    // restores A4.
    ASSERT_TRUE(u.run_with_pushed_long(PANEL_LAST, 0x103000));
    EXPECT_EQ(u.queued, (std::vector<Queued>{{HEX, 0x5F00, 2, 0, 0x1234, 0x99, 0}}));
    EXPECT_EQ(u.m.a(4), 0x103000u);
}

}  // namespace
