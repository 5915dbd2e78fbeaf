// Start-up states 8 and 9, the memory-card RAM test: arming in state 8, the empty slot that only
// waits for start 1, and the test itself on cards made of test memory (one that keeps its low
// bytes, one that keeps nothing, one that loses a byte between the passes), with the card latches
// and the result record looked at. sys_wait_frame is a stand-in; the text-layer clear runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "page_override.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "wired_card.h"

namespace {

constexpr uint32_t CARD_TEST_INIT = 0xC178FE;
constexpr uint32_t CARD_TEST_STEP = 0xC17926;
constexpr uint32_t VERIFY_COPY = 0xC17980;
constexpr uint32_t APPEND_COPY = 0xC17A20;
constexpr uint32_t ADDRESS_VERIFY_HEAD = 0xC179E6;
constexpr uint32_t WAIT_FRAME = 0xC1870C;

constexpr uint32_t SCREEN_RECORD = 0xC17A46;
constexpr uint32_t PASSED_RECORD = 0xC17A7A;
constexpr uint32_t FAILED_RECORD = 0xC17A96;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t CARD_TEST_DONE = 0x10FCDA;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t CARD_WINDOW = 0x800000;
constexpr uint32_t CARD_WORDS = 0x800;

// Card latch offsets in page $3A.
constexpr uint32_t CARD_UNLOCK_1 = 0x05;
constexpr uint32_t CARD_LOCK_2 = 0x07;
constexpr uint32_t CARD_LOCK_1 = 0x15;
constexpr uint32_t CARD_UNLOCK_2 = 0x17;
constexpr uint32_t SYSTEM_LATCH_4_CLEAR = 0x19;
constexpr uint8_t UNWRITTEN = 0xEE;

// A card in the window: page $80 reads from `reads` and writes to `writes` (the same buffer for
// a card that keeps what it is given), and the status page reads 0 (card-detect bits clear).
// Writes to the latch page land in a buffer preset to UNWRITTEN, so every latch write shows.
struct CardInSlot {
    std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000, 0);
    std::vector<uint8_t> dropped = std::vector<uint8_t>(0x10000, 0);
    std::vector<uint8_t> status = std::vector<uint8_t>(0x10000, 0);
    std::vector<uint8_t> latches = std::vector<uint8_t>(0x10000, UNWRITTEN);
    PageOverride window;
    PageOverride status_page{0x38, status.data(), status.data()};
    PageOverride latch_page{0x3A, nullptr, latches.data()};

    explicit CardInSlot(bool keeps_writes)
        : window(0x80, memory.data(), keeps_writes ? memory.data() : dropped.data()) {}
};

struct StartupCardTest {
    GameMachine m;

    StartupCardTest() {
        m.a(5) = SYS_A5;
        m.stand_in(WAIT_FRAME);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(STARTUP_SCREEN_STATE, 9);
    }

    std::vector<uint32_t> queued() {
        std::vector<uint32_t> records;
        for (uint32_t at = MESSAGE_LIST; at < m.read32(MESSAGE_LIST_END); at += 4) records.push_back(m.read32(at));
        return records;
    }
};

TEST(SysStartupCardTest, StateEightClearsTheScreenQueuesItsTextAndArmsTheTest) {
    StartupCardTest t;
    t.m.write16(STARTUP_SCREEN_STATE, 8);
    t.m.write16(CARD_TEST_DONE, 1);  // left over from an earlier visit of state 9
    t.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);  // records the clear drops
    ASSERT_TRUE(t.m.call(CARD_TEST_INIT));
    EXPECT_EQ(t.m.read16(STARTUP_SCREEN_STATE), 9);
    EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 0);
    EXPECT_EQ(t.queued(), std::vector<uint32_t>{SCREEN_RECORD});
    EXPECT_EQ(t.m.read8(MESSAGE_LIST_LOCK), 0);
}

// Without a card (the device's own status port) or after the test has run, only start 1 counts.
TEST(SysStartupCardTest, WithoutACardOrOnceDoneOnlyStartOneMovesOn) {
    struct Case {
        bool card;
        uint16_t done;
        uint8_t pressed;
        uint16_t next_state;
    };
    const Case cases[] = {
        {false, 0, 0x01, 10}, {false, 0, 0xFE, 9}, {false, 0, 0x00, 9},
        {true, 1, 0x01, 10},  {true, 1, 0x04, 9},
    };
    for (const Case& c : cases) {
        StartupCardTest t;
        std::vector<uint8_t> latches(0x10000, UNWRITTEN);
        PageOverride latch_page{0x3A, nullptr, latches.data()};
        std::vector<uint8_t> status(0x10000, 0);
        std::vector<uint8_t> card(0x10000, 0);
        std::unique_ptr<PageOverride> status_page, window;
        if (c.card) {
            status_page = std::make_unique<PageOverride>(0x38, status.data(), status.data());
            window = std::make_unique<PageOverride>(0x80, card.data(), card.data());
        }
        t.m.write16(CARD_TEST_DONE, c.done);
        t.m.write8(START_SELECT_PRESSED, c.pressed);
        ASSERT_TRUE(t.m.call(CARD_TEST_STEP));
        SCOPED_TRACE(testing::Message() << "card " << c.card << " done " << c.done << " pressed " << int(c.pressed));
        EXPECT_EQ(t.m.read16(STARTUP_SCREEN_STATE), c.next_state);
        EXPECT_EQ(t.m.read16(CARD_TEST_DONE), c.done);
        EXPECT_TRUE(t.queued().empty());
        for (uint32_t latch : {CARD_UNLOCK_1, CARD_LOCK_2, CARD_LOCK_1, CARD_UNLOCK_2, SYSTEM_LATCH_4_CLEAR})
            EXPECT_EQ(latches[latch], UNWRITTEN) << latch;
        for (uint8_t byte : card) ASSERT_EQ(byte, 0);
    }
}

TEST(SysStartupCardTest, AWorkingCardPassesAndEndsWithTheAddressPattern) {
    StartupCardTest t;
    CardInSlot slot(true);
    t.m.write8(START_SELECT_PRESSED, 0x01);  // not looked at in the call that runs the test
    ASSERT_TRUE(t.m.call(CARD_TEST_STEP));
    EXPECT_EQ(t.m.read16(STARTUP_SCREEN_STATE), 9);
    EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 1);
    EXPECT_EQ(t.queued(), std::vector<uint32_t>{PASSED_RECORD});
    EXPECT_EQ(t.m.read8(MESSAGE_LIST_LOCK), 0);
    for (uint32_t latch : {CARD_UNLOCK_1, CARD_LOCK_2, CARD_LOCK_1, CARD_UNLOCK_2, SYSTEM_LATCH_4_CLEAR})
        EXPECT_NE(slot.latches[latch], UNWRITTEN) << latch;
    // Each pair at a holds bits 8-15 of a, then the low word of a; nothing past the 2,048 words.
    for (uint32_t word = 0; word < CARD_WORDS; word += 2) {
        const uint32_t a = CARD_WINDOW + 2 * word;
        ASSERT_EQ(t.m.read16(a), (a & 0xFFFF) >> 8) << std::hex << a;
        ASSERT_EQ(t.m.read16(a + 2), a & 0xFFFF) << std::hex << a;
    }
    EXPECT_EQ(t.m.read16(CARD_WINDOW + 2 * CARD_WORDS), 0);
    EXPECT_EQ(t.m.a(1), PASSED_RECORD);
    EXPECT_EQ(t.m.d(7) & 0xFFFF, 0xFFFF);
}

TEST(SysStartupCardTest, ACardThatKeepsNothingFailsAtTheFirstWordAndIsLockedAgain) {
    StartupCardTest t;
    CardInSlot slot(false);
    std::fill(slot.memory.begin(), slot.memory.end(), 0xFF);
    ASSERT_TRUE(t.m.call(CARD_TEST_STEP));
    EXPECT_EQ(t.queued(), std::vector<uint32_t>{FAILED_RECORD});
    EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 1);
    EXPECT_EQ(t.m.read16(STARTUP_SCREEN_STATE), 9);
    EXPECT_NE(slot.latches[CARD_LOCK_1], UNWRITTEN);
    EXPECT_NE(slot.latches[CARD_LOCK_2], UNWRITTEN);
    EXPECT_EQ(t.m.d(7) & 0xFFFF, 0x07FF);  // left at the first verify word
}

// The test yields at its loop heads and resumes there; a byte lost while it is in the address
// pass (after $55 and $AA passed) fails it there, and the remaining words are not looked at.
TEST(SysStartupCardTest, ALossInTheAddressPassFailsAfterResuming) {
    StartupCardTest t;
    CardInSlot slot(true);
    t.m.write32(t.m.a(7) -= 4, GameMachine::RETURN_SENTINEL);
    t.m.pc() = CARD_TEST_STEP;
    int blocks = 0;
    while (!(t.m.pc() == ADDRESS_VERIFY_HEAD && (t.m.d(7) & 0xFFFF) <= 0x03FF - 100)) {
        if (t.m.pc() == WAIT_FRAME) {  // the frame wait returns at once
            t.m.pc() = t.m.read32(t.m.a(7));
            t.m.a(7) += 4;
        } else {
            t.m.run_block(t.m.pc(), cpu.cycles + 200);
        }
        ASSERT_LT(++blocks, 100000);
    }
    const uint32_t remaining = t.m.d(7) & 0xFFFF;  // the count of the pair at A0
    slot.memory[(t.m.a(0) + 8 + 3) & 0xFFFF] ^= 0x01;  // the low byte of the odd word two pairs on
    ASSERT_TRUE(t.m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(t.queued(), std::vector<uint32_t>{FAILED_RECORD});
    EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 1);
    EXPECT_EQ(t.m.d(7) & 0xFFFF, remaining - 2);  // stopped at that pair
}

// A bit stuck at 1 that only one pattern shows fails the test in that pattern's verify, which
// reads every word, kicking the watchdog once per word written or read up to the failing one:
// bit 3 in the last word (set in $AA and in that word's address byte $FC) only $55 shows; bit 0
// in word $80 (set in $55 and in that pair's address byte $01) only $AA shows.
TEST(SysStartupCardTest, EachVerifyShowsTheFaultOnlyItsPatternSees) {
    struct Case {
        const char* what;
        CardFault fault;
        uint16_t count_left;  // D7 at the failing word
        size_t kicks;
        uint8_t first_byte;   // the pattern the card holds
    };
    const Case cases[] = {
        {"$55, last word", {2 * (CARD_WORDS - 1), 0x0008, 0}, 0, 2 * CARD_WORDS, 0x55},
        {"$AA, word $80", {0x100, 0x0001, 0}, 0x7FF - 0x80, 3 * CARD_WORDS + 0x81, 0xAA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartupCardTest t;
        std::vector<uint8_t> status(0x10000, 0);
        std::vector<uint8_t> latches(0x10000, UNWRITTEN);
        PageOverride status_page{0x38, status.data(), status.data()};
        PageOverride latch_page{0x3A, nullptr, latches.data()};
        WiredCard card(CardWiring::WholeWords, 0x10000, true, 0xFF, c.fault);
        SlowPathHook hook(MEMORY_CARD_WINDOW, CARD_WINDOW_LAST, card);
        access_log_begin();
        const bool returned = t.m.call(CARD_TEST_STEP);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);
        size_t kicks = 0;  // from the card's unlock on (the text-layer clear kicks too)
        bool unlocked = false;
        for (size_t i = 0; i < count; ++i) {
            unlocked |= log[i].is_write && log[i].addr == 0x3A0000 + CARD_UNLOCK_1;
            kicks += unlocked && log[i].is_write && log[i].size == 1 && log[i].addr == 0x300001;
        }
        EXPECT_EQ(t.queued(), std::vector<uint32_t>{FAILED_RECORD});
        EXPECT_EQ(t.m.d(7) & 0xFFFF, c.count_left);
        EXPECT_EQ(kicks, c.kicks);
        EXPECT_EQ(card.read16(CARD_WINDOW) & 0xFF, c.first_byte);
    }
}

// The resume copies: the test from the reload before the first verify, and the result append.
TEST(SysStartupCardTest, TheSecondCopiesRunOnLikeTheRoutine) {
    {
        StartupCardTest t;
        CardInSlot slot(true);
        for (uint32_t i = 0; i < 2 * CARD_WORDS; i += 2) slot.memory[i + 1] = 0x55;
        t.m.a(1) = CARD_WINDOW;
        t.m.d(0) = 0x0055;
        ASSERT_TRUE(t.m.call(VERIFY_COPY));
        EXPECT_EQ(t.queued(), std::vector<uint32_t>{PASSED_RECORD});
        EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 1);
        EXPECT_EQ(slot.latches[CARD_UNLOCK_1], UNWRITTEN);  // the unlock lies before the copy
    }
    {
        StartupCardTest t;
        t.m.write8(MESSAGE_LIST_LOCK, 1);  // taken before the copy's first instruction
        t.m.a(1) = 0x00ABCDEF;
        ASSERT_TRUE(t.m.call(APPEND_COPY));
        EXPECT_EQ(t.queued(), std::vector<uint32_t>{0x00ABCDEF});
        EXPECT_EQ(t.m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(t.m.read16(CARD_TEST_DONE), 1);
    }
}

}  // namespace
