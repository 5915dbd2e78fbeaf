// The input bit display loop: the inline record appended to the message list every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game_machine.h"
#include "game_services.h"

namespace {

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t P1_HELD = 0x10FD96;
constexpr uint32_t P2_HELD = 0x10FD9C;
constexpr uint32_t START_BUTTONS_HELD = 0x10FDAC;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t INPUT_BITS_START = 0xC14ED2;
constexpr uint32_t AFTER_WAIT = 0xC14EE4;
constexpr uint32_t LOOP_HEAD = 0xC14EE0;

struct Screen {
    GameMachine m;
    // Built from m, so it must stay declared after it: members are initialised in declaration
    // order.
    services::GameServices record{m};

    Screen() {
        m.a(5) = SYS_A5;
        record.stand_in_watching(WAIT_FRAME, MESSAGE_LIST_LOCK, 1);  // the wait sees the list's lock
    }
    int frames() const { return record.count(WAIT_FRAME); }
    // The lock at the last frame wait ($EE without one).
    uint8_t lock_seen() const { return frames() ? record.watched8(WAIT_FRAME, MESSAGE_LIST_LOCK).back() : 0xEE; }
    // Runs one pass of the loop from the return of the frame wait to the next wait.
    void frame() {
        // Entering past the wait means this pass adds nothing to frames(); the wait at the loop
        // head is still to come when it stops.
        m.pc() = AFTER_WAIT;
        ASSERT_TRUE(m.run_until(LOOP_HEAD));
    }
    std::string digits(uint32_t at) const {
        std::string out;
        for (int i = 0; i < 10; ++i) out += char(m.read8(at + i));
        return out;
    }
};

TEST(InputBits, StartAppendsTheTextRecordAndWaits) {
    Screen s;
    // Raised first, so the 0 seen at the wait shows that the routine lowered it.
    s.m.write8(MESSAGE_LIST_LOCK, 1);
    s.m.a(0) = 0x10FF04;
    s.m.pc() = INPUT_BITS_START;
    ASSERT_TRUE(s.m.run_until(AFTER_WAIT));
    EXPECT_EQ(s.m.read32(0x10FF04), 0x00C14F4Cu);
    EXPECT_EQ(s.m.read32(MESSAGE_LIST_END), 0x10FF08u);
    EXPECT_EQ(s.frames(), 1);
    EXPECT_EQ(s.lock_seen(), 0) << "lowered before the wait";
}

TEST(InputBits, RecordLayout) {
    Screen s;
    s.m.write32(MESSAGE_LIST_END, 0x10FF10);
    s.frame();
    const uint32_t r = 0x10FF10;
    EXPECT_EQ(s.m.read32(r), 0u);
    EXPECT_EQ(s.m.read32(r + 4), 0x0101000Au);
    EXPECT_EQ(s.m.read16(r + 8), 0x0102);
    EXPECT_EQ(s.m.read16(r + 10), 0x0003);
    EXPECT_EQ(s.m.read16(r + 12), 0x722A);
    // Ten digits follow each $0007, at bytes 16 to 25 and 32 to 41; the digit test checks those.
    EXPECT_EQ(s.m.read16(r + 14), 0x0007);
    EXPECT_EQ(s.m.read16(r + 26), 0x0003);
    EXPECT_EQ(s.m.read16(r + 28), 0x72CA);
    EXPECT_EQ(s.m.read16(r + 30), 0x0007);
    EXPECT_EQ(s.m.read16(r + 42), 0x0000);
    EXPECT_EQ(s.m.read32(MESSAGE_LIST_END), r + 44);
    EXPECT_EQ(s.m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST(InputBits, DigitsShowTheHeldControls) {
    struct Case {
        const char* what;
        uint8_t p1, p2, start;
        const char* column1;
        const char* column2;
    };
    // Digits run from bit 0 upward: $11 has bits 0 and 4, giving 1000100000. The last two come
    // from the shared start byte, bits 0 and 1 for column 1, bits 2 and 3 for column 2, so $0A
    // sets the final digit of both.
    for (Case c : {Case{"released", 0x00, 0x00, 0x00, "0000000000", "0000000000"},
                   Case{"p1 up and A", 0x11, 0x00, 0x00, "1000100000", "0000000000"},
                   Case{"p2 right and D", 0x00, 0x88, 0x00, "0000000000", "0001000100"},
                   Case{"start 2", 0x00, 0x00, 0x04, "0000000000", "0000000010"},
                   Case{"start 1", 0x00, 0x00, 0x01, "0000000010", "0000000000"},
                   Case{"select 1 and 2", 0x00, 0x00, 0x0A, "0000000001", "0000000001"},
                   Case{"all", 0xFF, 0xFF, 0xFF, "1111111111", "1111111111"},
                   Case{"start bits above 3", 0x00, 0x00, 0xF0, "0000000000", "0000000000"}}) {
        Screen s;
        s.m.write32(MESSAGE_LIST_END, 0x10FF00);
        s.m.write8(P1_HELD, c.p1);
        s.m.write8(P2_HELD, c.p2);
        s.m.write8(START_BUTTONS_HELD, c.start);
        s.frame();
        EXPECT_EQ(s.digits(0x10FF10), c.column1) << c.what;
        EXPECT_EQ(s.digits(0x10FF20), c.column2) << c.what;
    }
}

TEST(InputBits, EachFrameAppendsAnotherRecord) {
    Screen s;
    s.m.write32(MESSAGE_LIST_END, 0x10FF00);
    s.m.write8(P1_HELD, 0x01);
    s.frame();
    s.m.write8(P1_HELD, 0x02);
    // Resumes at the loop head and passes through the wait, counted here for the first time.
    ASSERT_TRUE(s.m.run_until(AFTER_WAIT));
    EXPECT_EQ(s.frames(), 1);
    EXPECT_EQ(s.lock_seen(), 0);
    ASSERT_TRUE(s.m.run_until(LOOP_HEAD));
    EXPECT_EQ(s.m.read32(MESSAGE_LIST_END), 0x10FF00u + 88);
    EXPECT_EQ(s.digits(0x10FF10), "1000000000");
    EXPECT_EQ(s.digits(0x10FF10 + 44), "0100000000");
}

}  // namespace
