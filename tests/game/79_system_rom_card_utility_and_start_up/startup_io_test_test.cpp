// States 4 and 5 of the start-up screen loop: the input and output test. The board ports, the
// output latches and backup RAM are served by test pages; the pulse and delay services are
// stand-ins that record what the latches hold when they are called.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "page_override.h"
#include "game_machine.h"

namespace {

constexpr uint32_t IO_TEST_INIT = 0xC17390;
constexpr uint32_t IO_TEST_STEP = 0xC173F6;
constexpr uint32_t NEXT_SLOT = 0xC17460;
constexpr uint32_t NEXT_VALUE = 0xC17482;
constexpr uint32_t SHOW_VALUE = 0xC17590;
constexpr uint32_t SHOW_MIRROR = 0xC175A0;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t PULSE_COIN_OUTPUT = 0xC1268A;
constexpr uint32_t SHORT_DELAY = 0xC184F0;
constexpr uint32_t FIXED_TEXTS = 0xC17618;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t IO_TEST_SLOT = 0x10FCDA;
constexpr uint32_t IO_TEST_SLOT_COUNT = 0x10FCDB;
constexpr uint32_t IO_TEST_VALUE = 0x10FCDE;
constexpr uint32_t P1_INPUT_HELD = 0x10FD96;
constexpr uint32_t P2_INPUT_HELD = 0x10FD9C;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t FRAME_COUNTER_LOW = 0x10FE8B;
constexpr uint32_t COIN_OUTPUTS_HELD = 0x10FEBB;
constexpr uint32_t START_SELECT_HELD = 0x10FEDC;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

// Offsets in their 64 KB pages.
constexpr uint32_t DIP_SWITCHES = 0x01, TEST_BUTTON_PORT = 0x81;  // page $30
constexpr uint32_t COIN_CALENDAR_STATUS = 0x01;                   // page $32
constexpr uint32_t COIN_OUTPUT_1 = 0x31, COIN_OUTPUT_2 = 0x41;    // page $38
constexpr uint32_t BACKUP_BITS = 0x21;                            // page $D0

struct IoTestFixture {
    GameMachine m;
    std::vector<uint8_t> ports = std::vector<uint8_t>(0x10000, 0xFF);
    std::vector<uint8_t> status = std::vector<uint8_t>(0x10000, 0x00);
    std::vector<uint8_t> outputs = std::vector<uint8_t>(0x10000, 0xAA);
    std::vector<uint8_t> backup = std::vector<uint8_t>(0x10000, 0x00);
    PageOverride port_page{0x30, ports.data(), nullptr};
    PageOverride status_page{0x32, status.data(), nullptr};
    PageOverride output_page{0x38, nullptr, outputs.data()};
    PageOverride backup_page{0xD0, backup.data(), backup.data()};
    std::vector<uint8_t> pulsed;           // D5 at each slot pulse (the service inverts it)
    std::vector<uint8_t> strobe_at_delay;  // COIN_OUTPUT_1 when each delay starts
    int clears = 0;

    IoTestFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.stand_in(VRAM_CLEAR_RUN, [this](GameMachine&) { ++clears; });
        m.stand_in(PULSE_COIN_OUTPUT, [this](GameMachine& g) { pulsed.push_back(uint8_t(g.d(5))); });
        m.stand_in(SHORT_DELAY, [this](GameMachine&) { strobe_at_delay.push_back(outputs[COIN_OUTPUT_1]); });
    }
    uint32_t list_used() const { return m.read32(MESSAGE_LIST_END) - MESSAGE_LIST; }
    std::string chars(uint32_t at, int n) const {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(m.read8(at + i));
        return s;
    }
};

// The slot count comes from bit 6 of the test-button port and bit 5 of the calendar status.
TEST(SysStartupIoTest, InitPicksTheSlotCountTakesTheOutputsAndQueuesTheScreen) {
    struct Case {
        uint8_t port, status, count;
    };
    for (const Case c : {Case{0xBF, 0x20, 2}, Case{0x40, 0x00, 4}, Case{0xFF, 0xDF, 4}, Case{0x40, 0x20, 6}}) {
        IoTestFixture f;
        f.ports[TEST_BUTTON_PORT] = c.port;
        f.status[COIN_CALENDAR_STATUS] = c.status;
        f.m.write8(IO_TEST_VALUE, 0x55);
        f.m.write8(IO_TEST_SLOT, 3);
        f.m.write16(STARTUP_SCREEN_STATE, 4);
        ASSERT_TRUE(f.m.call(IO_TEST_INIT));
        SCOPED_TRACE(int(c.port) * 256 + c.status);
        EXPECT_EQ(f.m.read8(IO_TEST_SLOT_COUNT), c.count);
        EXPECT_EQ(f.clears, 1);
        EXPECT_EQ(f.m.read8(COIN_OUTPUTS_HELD), 1);
        EXPECT_EQ(f.m.read8(IO_TEST_SLOT), 0);
        EXPECT_EQ(f.m.read8(IO_TEST_VALUE), 0);
        EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 5);
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST), FIXED_TEXTS);
        // Then the slot record, the first number and its mirror, all showing zero.
        EXPECT_EQ(f.m.read32(MESSAGE_LIST + 4), 0u);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST + 8), 0x03010001u);
        EXPECT_EQ(f.m.read32(MESSAGE_LIST + 12), 0x000372B4u);
        EXPECT_EQ(f.m.read16(MESSAGE_LIST + 18), 0x0031) << "slot 0 shows \"1\"";
        EXPECT_EQ(f.m.read16(MESSAGE_LIST + 20), 0);
        EXPECT_EQ(f.pulsed, std::vector<uint8_t>{0}) << "slot 0 to the pulse service";
        EXPECT_EQ(f.strobe_at_delay, (std::vector<uint8_t>{0xFF, 0xFF}));
        EXPECT_EQ(f.list_used(), 4u + 18 + 2 * 20);
    }
}

// The two number records: first number at $7314 strobed on bit 4, its mirror at $73B4 on bit 5.
TEST(SysStartupIoTest, NumbersOnScreenAndOnTheOutputs) {
    struct Case {
        uint8_t value;
        const char *first, *mirror;
        uint8_t mirror_bcd;
    };
    for (const Case c : {Case{0x00, " 0", " 0", 0x00}, Case{0x11, "11", "99", 0x99}, Case{0x55, "55", "55", 0x55},
                         Case{0x99, "99", "11", 0x11}}) {
        IoTestFixture f;
        f.m.write8(IO_TEST_VALUE, c.value);
        ASSERT_TRUE(f.m.call(SHOW_VALUE));
        ASSERT_TRUE(f.m.call(SHOW_MIRROR));
        SCOPED_TRACE(int(c.value));
        const uint32_t first = MESSAGE_LIST, mirror = MESSAGE_LIST + 20;
        EXPECT_EQ(f.m.read32(first), 0u);
        EXPECT_EQ(f.m.read32(first + 4), 0x01010002u);
        EXPECT_EQ(f.m.read16(first + 8), 0x2002);
        EXPECT_EQ(f.m.read16(first + 10), 0x0003);
        EXPECT_EQ(f.m.read16(first + 12), 0x7314);
        EXPECT_EQ(f.m.read16(first + 14), 0x0007);
        EXPECT_EQ(f.chars(first + 16, 2), c.first);
        EXPECT_EQ(f.m.read16(first + 18), 0);
        EXPECT_EQ(f.m.read16(mirror + 12), 0x73B4);
        EXPECT_EQ(f.chars(mirror + 16, 2), c.mirror);
        EXPECT_EQ(f.m.read16(mirror + 18), 0);
        EXPECT_EQ(f.list_used(), 40u);
        EXPECT_EQ(f.outputs[COIN_OUTPUT_2], uint8_t(~c.mirror_bcd)) << "the last number sent, active low";
        EXPECT_EQ(f.outputs[COIN_OUTPUT_1], 0xDF) << "latched by bit 5";
        EXPECT_EQ(f.strobe_at_delay, (std::vector<uint8_t>{0xFF, 0xFF}));
    }
}

// The numbers advance only when the low six bits of the frame counter are 0; 99 wraps to 00 and
// the slot wraps at its count.
TEST(SysStartupIoTest, AdvanceEverySixtyFourFrames) {
    IoTestFixture f;
    f.m.write8(IO_TEST_SLOT_COUNT, 2);
    f.m.write8(IO_TEST_VALUE, 0x88);
    std::vector<uint8_t> slots, values;
    for (uint8_t frame : {0x3F, 0x40, 0x41, 0x7F, 0x80, 0xC0, 0x01}) {
        f.m.write8(FRAME_COUNTER_LOW, frame);
        ASSERT_TRUE(f.m.call(NEXT_SLOT));
        ASSERT_TRUE(f.m.call(NEXT_VALUE));
        slots.push_back(f.m.read8(IO_TEST_SLOT));
        values.push_back(f.m.read8(IO_TEST_VALUE));
    }
    EXPECT_EQ(slots, (std::vector<uint8_t>{0, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(values, (std::vector<uint8_t>{0x88, 0x99, 0x99, 0x99, 0x00, 0x11, 0x11}));
    EXPECT_EQ(f.pulsed, (std::vector<uint8_t>{1, 0, 1})) << "the slot to the pulse service on each advance";
    // Each advance appends the slot record (18 bytes) and the two number records (20 each); the
    // third slot record shows "2" (slot 1).
    EXPECT_EQ(f.m.read16(MESSAGE_LIST + 2 * 58 + 14), 0x0032);
}

TEST(SysStartupIoTest, SlotWrapsAtEachCount) {
    for (uint8_t count : {2, 4, 6}) {
        IoTestFixture f;
        f.m.write8(FRAME_COUNTER_LOW, 0);
        f.m.write8(IO_TEST_SLOT_COUNT, count);
        f.m.write8(IO_TEST_SLOT, uint8_t(count - 1));
        ASSERT_TRUE(f.m.call(NEXT_SLOT));
        EXPECT_EQ(f.m.read8(IO_TEST_SLOT), 0) << int(count);
        f.m.write8(IO_TEST_SLOT, uint8_t(count - 2));
        ASSERT_TRUE(f.m.call(NEXT_SLOT));
        EXPECT_EQ(f.m.read8(IO_TEST_SLOT), count - 1) << int(count);
    }
}

// One frame of state 5: one inline record of four groups, every input shown bit 0 first.
TEST(SysStartupIoTest, StepDrawsEveryInput) {
    IoTestFixture f;
    f.m.write16(STARTUP_SCREEN_STATE, 5);
    f.m.write8(FRAME_COUNTER_LOW, 0x01);   // no advance
    f.m.write8(P1_INPUT_HELD, 0x81);       // up, D
    f.m.write8(P2_INPUT_HELD, 0x42);       // down, C
    f.m.write8(START_SELECT_HELD, 0x06);   // select 1, start 2
    f.ports[DIP_SWITCHES] = 0xFC;          // switches 1 and 2 on
    f.ports[TEST_BUTTON_PORT] = 0x7F;      // test button held
    f.backup[BACKUP_BITS] = 0xFA;          // bits 0 and 2 clear, bit 1 set
    ASSERT_TRUE(f.m.call(IO_TEST_STEP));
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 5);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    uint32_t p = MESSAGE_LIST;
    EXPECT_EQ(f.m.read32(p), 0u);
    p += 4;
    struct Group {
        uint32_t head;
        uint16_t modulo, address;
        const char* text;
    };
    for (const Group g : {Group{0x0101000A, 0x0102, 0x71A9, "1000000101"}, Group{0x0101000A, 0x0102, 0x7209, "0100001010"},
                          Group{0x01010008, 0x2002, 0x7328, "11000000"}, Group{0x01010004, 0x0102, 0x73AB, "1010"}}) {
        SCOPED_TRACE(g.address);
        EXPECT_EQ(f.m.read32(p), g.head);
        EXPECT_EQ(f.m.read16(p + 4), g.modulo);
        EXPECT_EQ(f.m.read16(p + 6), 0x0003);
        EXPECT_EQ(f.m.read16(p + 8), g.address);
        EXPECT_EQ(f.m.read16(p + 10), 0x0007);
        const int n = int(std::string(g.text).size());
        EXPECT_EQ(f.chars(p + 12, n), g.text);
        p += 12 + n;
    }
    EXPECT_EQ(f.m.read16(p), 0) << "end of the record";
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), p + 2);
    EXPECT_TRUE(f.pulsed.empty());
    EXPECT_EQ(f.outputs[COIN_OUTPUT_1], 0xAA) << "no output written off an advance frame";
}

// Start 1 newly pressed: the outputs go back to the coin handling, nothing drawn or sent.
TEST(SysStartupIoTest, StartOneEndsTheScreen) {
    IoTestFixture f;
    f.m.write16(STARTUP_SCREEN_STATE, 5);
    f.m.write8(COIN_OUTPUTS_HELD, 1);
    f.m.write8(FRAME_COUNTER_LOW, 0);  // an advance frame, not reached
    f.m.write8(START_SELECT_PRESSED, 0x01);
    ASSERT_TRUE(f.m.call(IO_TEST_STEP));
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 6);
    EXPECT_EQ(f.m.read8(COIN_OUTPUTS_HELD), 0);
    EXPECT_EQ(f.list_used(), 0u);
    EXPECT_TRUE(f.pulsed.empty());
    EXPECT_EQ(f.outputs[COIN_OUTPUT_1], 0xAA);
    // Start 2 or select 1 newly pressed does not end it.
    f.m.write8(START_SELECT_PRESSED, 0x0E);
    f.m.write16(STARTUP_SCREEN_STATE, 5);
    f.m.write8(COIN_OUTPUTS_HELD, 1);
    ASSERT_TRUE(f.m.call(IO_TEST_STEP));
    EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 5);
    EXPECT_EQ(f.m.read8(COIN_OUTPUTS_HELD), 1);
}

}  // namespace
