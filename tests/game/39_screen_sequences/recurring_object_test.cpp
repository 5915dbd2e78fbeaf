// The recurring object of the mode-1 sequence: its three appearances at the sequence phases
// $0105, $0201 and $0203, the holds and fades between them (which passes it is drawn in, which
// palette sequences it starts and when), equality-only phase tests, and the entry inside the
// last wait's subtract.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/mode1_seq_end_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;
using namespace mode1_end;

constexpr uint32_t START = 0x01D9D2, WAIT_0105 = 0x01D9FA, WAIT_0106 = 0x01DA38, HOLD_1 = 0x01DA58,
                   WAIT_0201 = 0x01DA78, HOLD_2 = 0x01DACC, FADE_2 = 0x01DAF2, WAIT_0203 = 0x01DB0E,
                   HOLD_3 = 0x01DB54, FADE_3 = 0x01DB7A, TAIL_ENTRY = 0x01DB7C;
constexpr uint32_t SEQUENCE_TASK = 0x100800, RECORD = 0x01DB98;

struct Recurring : TaskRun {
    Recurring() : TaskRun(SEQUENCE_TASK) {}
    void phase(uint16_t p) { m.write16(SEQUENCE_TASK + SEQ_PHASE, p); }
    // One pass; whether the object was updated and drawn in it.
    bool drawn_pass() {
        const size_t updates = static_cast<size_t>(s.count(UPDATE)), shown = static_cast<size_t>(s.count(DISPLAY));
        m.d(0) = m.d(1) = m.d(2) = 0x5555AAAA;  // nothing carries over between passes
        pass();
        const bool updated = static_cast<size_t>(s.count(UPDATE)) == updates + 1;
        const bool displayed = static_cast<size_t>(s.count(DISPLAY)) == shown + 1;
        EXPECT_EQ(updated, displayed);
        return displayed;
    }
    std::vector<PaletteCall> sequences() const { return s.of(START_SEQUENCE); }
};

PaletteCall sequence(uint16_t palette) { return {START_SEQUENCE, 0xC8, 5, palette}; }

TEST(RecurringObject, ThreeAppearancesWithTheirHoldsAndFades) {
    Recurring t;
    t.phase(0x0101);
    t.start(START);
    EXPECT_FALSE(t.drawn_pass());
    ASSERT_EQ(t.s.palette.size(), 1u);
    EXPECT_EQ(t.s.palette[0].service, CLAIM_PALETTE);
    EXPECT_EQ(t.s.palette[0].d1, 0xC8);
    EXPECT_EQ(t.s.palette[0].d2, 0x0E);
    EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{RECORD}));
    EXPECT_EQ(t.m.read16(TASK + 128), 0x0186);
    EXPECT_EQ(t.handler(), WAIT_0105);

    // Hidden while waiting for $0105; the wrong phases do not count.
    for (uint16_t p : {0x0101, 0x0104, 0x0106}) {
        t.phase(p);
        EXPECT_FALSE(t.drawn_pass());
    }
    EXPECT_EQ(t.m.a(3), SEQUENCE_TASK);
    EXPECT_TRUE(t.s.actions().empty());
    t.phase(0x0105);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0186}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.sequences(), (std::vector<PaletteCall>{sequence(0x00C8)}));
    EXPECT_EQ(t.handler(), WAIT_0106);
    t.phase(0x0107);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.handler(), WAIT_0106);

    // First hold: 60 passes counted from the pass that sees $0106.
    t.phase(0x0106);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 59);
    for (int pass = 1; pass < 60; ++pass) ASSERT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.sequences().size(), 1u);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.sequences().back(), sequence(0x000E));
    EXPECT_EQ(t.handler(), WAIT_0201);

    // Second appearance: not drawn in its own pass, then 180 + 1 passes and a fade of 30.
    // Each appearance sets bit 6 again before its action, whatever cleared it meanwhile.
    t.m.write8(TASK + OBJECT_FLAGS, 0);
    t.m.a(3) = 0;
    t.phase(0x0201);
    EXPECT_FALSE(t.drawn_pass());
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.a(3), SEQUENCE_TASK);
    EXPECT_EQ(t.s.actions().back(), 0x0187);
    EXPECT_EQ(t.sequences().back(), sequence(0x00C8));
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 180);
    EXPECT_EQ(t.handler(), HOLD_2);
    for (int pass = 1; pass <= 180; ++pass) ASSERT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.sequences().size(), 3u);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.sequences().back(), sequence(0x000E));
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 29);
    EXPECT_EQ(t.handler(), FADE_2);
    for (int pass = 1; pass < 30; ++pass) ASSERT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.handler(), FADE_2);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.handler(), WAIT_0203);

    // Third appearance: hidden until $0203, then 140 passes and 30 more, the last not drawn.
    EXPECT_FALSE(t.drawn_pass());
    t.m.write8(TASK + OBJECT_FLAGS, 0);
    t.phase(0x0203);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x0186, 0x0187, 0x0188}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.sequences().back(), sequence(0x00C8));
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 139);
    for (int pass = 1; pass < 140; ++pass) ASSERT_TRUE(t.drawn_pass());
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.sequences().back(), sequence(0x000E));
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 29);
    EXPECT_EQ(t.handler(), FADE_3);
    for (int pass = 1; pass < 30; ++pass) ASSERT_TRUE(t.drawn_pass());
    EXPECT_FALSE(t.drawn_pass());
    EXPECT_EQ(t.handler(), REMOVE_TASK);
    EXPECT_EQ(t.sequences().size(), 6u);
}

TEST(RecurringObject, PhasesAlreadyReachedRunTheFollowingStepsInTheSamePass) {
    // $0105 at the first test: action, sequence and the $0106 test in one pass (drawn).
    Recurring t;
    t.phase(0x0105);
    t.start(WAIT_0105);
    EXPECT_TRUE(t.drawn_pass());
    EXPECT_EQ(t.handler(), WAIT_0106);

    // $0106 already there at the return from the first sequence: the 60-pass count starts and
    // takes its first step in that call.
    Recurring u;
    u.phase(0x0106);
    u.m.a(4) = TASK;
    ASSERT_TRUE(u.m.call(0x01DA32));
    EXPECT_EQ(u.s.count(DISPLAY), 1);
    EXPECT_EQ(u.handler(), HOLD_1);
    EXPECT_EQ(u.m.read16(TASK + COUNTDOWN), 59);

    // $0203 already there when the fade ends: the third appearance waits for the next pass.
    Recurring v;
    v.phase(0x0203);
    v.m.write16(TASK + COUNTDOWN, 0);
    v.start(FADE_2);
    EXPECT_TRUE(v.drawn_pass());
    EXPECT_EQ(v.handler(), WAIT_0203);
    EXPECT_TRUE(v.drawn_pass());
    EXPECT_EQ(v.handler(), HOLD_3);
}

TEST(RecurringObject, HoldsAndFadesEndOnlyOnTheBorrow) {
    // A count of $8000 steps to $7FFF (a signed overflow, no borrow): every wait goes on, drawn.
    for (uint32_t handler : {HOLD_1, HOLD_2, FADE_2, HOLD_3, FADE_3}) {
        SCOPED_TRACE(handler);
        Recurring t;
        t.m.write16(TASK + COUNTDOWN, 0x8000);
        t.start(handler);
        EXPECT_TRUE(t.drawn_pass());
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 0x7FFF);
        EXPECT_EQ(t.handler(), handler);
        EXPECT_TRUE(t.s.palette.empty());
    }
}

TEST(RecurringObject, EntryInsideTheLastSubtractOrsThreeBytesAndOnlyDisplays) {
    GameMachine m;
    m.a(4) = TASK;
    m.a(6) = 0x100900;
    m.a(0) = 0x100901;  // odd: the byte at $100901 itself
    m.write8(0x100900, 0x5A);
    m.write8(0x100901, 0x04);
    m.d(0) = 0xAAAA0001;
    m.run_block(TAIL_ENTRY);
    EXPECT_EQ(m.read8(0x100900), 0x5A);
    EXPECT_EQ(m.read8(0x100901), 0xBD);
    EXPECT_EQ(m.d(0), 0xAAAA00F9u);
    EXPECT_EQ(pending_call(m), (RecordedCall{DISPLAY, 0x01DB8E}));
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0);
}

}  // namespace
