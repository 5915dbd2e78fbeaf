// The card error message screens, the format-and-retry screen and their key reader. The frame
// wait, the text-layer save and the card command are stand-ins, so each "frame" is one call of
// the key reader or of the frame wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t TEXT_1 = 0xC1346A;
constexpr uint32_t TEXT_2 = 0xC13472;
constexpr uint32_t TEXT_3 = 0xC1347A;
constexpr uint32_t SHOW_MESSAGE = 0xC13500;
constexpr uint32_t FORMAT_AND_RETRY = 0xC1353E;
constexpr uint32_t READ_MENU_KEYS = 0xC13944;
constexpr uint32_t SAVE_TEXT_LAYER = 0xC13986;
constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t TIMEOUT = 0x10FE90;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_SAVED_COMMAND = 0x10FDC5;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;

constexpr uint8_t KEY_A = 0x10, KEY_B = 0x20, KEY_C = 0x40, KEY_D = 0x80;

// A screen with stand-ins: `keys(n)` gives D0 for the n-th frame (from 0), `answers` the card
// answers in call order.
struct ScreenFixture {
    GameMachine m;
    std::function<uint32_t(int)> keys = [](int) { return 0u; };
    std::vector<uint8_t> answers;
    std::vector<uint8_t> commands;  // card_command at each card call
    int frames = 0, saves = 0;

    explicit ScreenFixture(uint8_t arcade) {
        m.a(5) = SYS_A5;
        m.write8(ARCADE_MODE, arcade);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.stand_in(READ_MENU_KEYS, [this](GameMachine& g) { g.d(0) = keys(frames++); });
        m.stand_in(SAVE_TEXT_LAYER, [this](GameMachine&) { ++saves; });
        m.stand_in(CARD_COMMAND, [this](GameMachine& g) {
            commands.push_back(g.read8(CARD_COMMAND_BYTE));
            g.write8(CARD_ANSWER, commands.size() <= answers.size() ? answers[commands.size() - 1]
                                                                     : 0x80);
        });
    }

    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> out;
        for (uint32_t p = MESSAGE_LIST; p < m.read32(MESSAGE_LIST_END); p += 4)
            out.push_back(m.read32(p));
        return out;
    }
};

// Each message screen queues its text and the common record, then waits for a button.
TEST(CardMessageScreen, QueuesItsTextAndEndsOnAButton) {
    struct Case {
        uint32_t entry, text;
    };
    for (Case c : {Case{TEXT_1, 0xC13482}, Case{TEXT_2, 0xC134A2}, Case{TEXT_3, 0xC134C0}}) {
        ScreenFixture f(0);
        f.keys = [](int n) { return n == 3 ? uint32_t(KEY_C) : 0x0F0F; };  // arrows do nothing
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(f.queued(), (std::vector<uint32_t>{c.text, 0xC134E6}));
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(f.m.a(4), c.text);
        EXPECT_EQ(f.frames, 4);
    }
}

// The time-out counts only in arcade mode; the key test comes before it.
TEST(CardMessageScreen, ArcadeModeGivesUpAfter900Frames) {
    struct Case {
        uint8_t arcade;
        int key_frame;  // -1: never
        int frames;
        uint16_t timeout_after;
    };
    for (Case c : {Case{1, -1, 900, 0}, Case{1, 0, 1, 900}, Case{1, 899, 900, 1},
                   Case{0xFF, 10, 11, 890}, Case{0, 5000, 5001, 900}}) {
        ScreenFixture f(c.arcade);
        const int key_frame = c.key_frame;
        f.keys = [key_frame](int n) { return n == key_frame ? uint32_t(KEY_D) : 0u; };
        ASSERT_TRUE(f.m.call(SHOW_MESSAGE, 20'000'000));
        EXPECT_EQ(f.frames, c.frames) << int(c.arcade) << " " << c.key_frame;
        EXPECT_EQ(f.m.read16(TIMEOUT), c.timeout_after) << int(c.arcade) << " " << c.key_frame;
    }
}

// Not in arcade mode the retry screen asks; only A and B act there.
TEST(CardRetryScreen, AsksAndActsOnlyOnAOrB) {
    struct Case {
        std::vector<uint32_t> keys;  // one per frame
        bool formats;
    };
    for (const Case& c : {Case{{KEY_B}, false}, Case{{KEY_C, KEY_D, 0x0F, KEY_B | KEY_A}, false},
                          Case{{KEY_C, KEY_D, KEY_A}, true}}) {
        ScreenFixture f(0);
        std::vector<uint32_t> keys = c.keys;
        f.keys = [keys](int n) { return keys.at(size_t(n)); };
        f.answers = {0x00, 0x00};
        f.m.write8(CARD_COMMAND_BYTE, 3);
        f.m.write8(CARD_ANSWER, 0x83);
        ASSERT_TRUE(f.m.call(FORMAT_AND_RETRY));
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(f.queued(), std::vector<uint32_t>{0xC1359C});
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0) << "the lock is held only while appending";
        EXPECT_EQ(f.frames, int(c.keys.size()));
        if (c.formats) {
            EXPECT_EQ(f.commands, (std::vector<uint8_t>{0, 3}));
        } else {
            EXPECT_TRUE(f.commands.empty());
            EXPECT_EQ(f.m.read8(CARD_ANSWER), 0x83) << "the caller sees the old answer";
        }
    }
}

// Arcade mode formats at once; a failed format shows its message and leaves command 0.
TEST(CardRetryScreen, FormatThenRetryOrFailureMessage) {
    struct Case {
        uint8_t format_answer, retry_answer;
    };
    for (Case c : {Case{0x00, 0x00}, Case{0x00, 0x84}, Case{0x82, 0x00}}) {
        ScreenFixture f(1);
        f.answers = {c.format_answer, c.retry_answer};
        f.keys = [](int n) { return n == 2 ? uint32_t(KEY_A) : 0u; };
        f.m.write8(CARD_COMMAND_BYTE, 2);
        ASSERT_TRUE(f.m.call(FORMAT_AND_RETRY));
        EXPECT_EQ(f.m.read8(CARD_SAVED_COMMAND), 2);
        if (c.format_answer == 0) {
            EXPECT_EQ(f.commands, (std::vector<uint8_t>{0, 2}));
            EXPECT_EQ(f.m.read8(CARD_ANSWER), c.retry_answer);
            EXPECT_EQ(f.m.read8(CARD_COMMAND_BYTE), 2);
            EXPECT_EQ(f.saves, 0);
            EXPECT_TRUE(f.queued().empty());
            EXPECT_EQ(f.frames, 0);
        } else {
            EXPECT_EQ(f.commands, std::vector<uint8_t>{0});
            EXPECT_EQ(f.m.read8(CARD_COMMAND_BYTE), 0);
            EXPECT_EQ(f.m.read8(CARD_ANSWER), c.format_answer);
            EXPECT_EQ(f.saves, 1);
            EXPECT_EQ(f.queued(), (std::vector<uint32_t>{0xC13608, 0xC134E6}));
            EXPECT_EQ(f.frames, 3);
        }
    }
}

// The key reader: newly pressed keys of both players in bits 0-7, their repeat keys in bits
// 16-23; controller kind 3 gives its own byte, nibbles exchanged, in both.
TEST(CardMenuKeys, KeysOfBothPlayersAndControllerKind3) {
    struct Case {
        uint8_t kind, p1_pressed, p2_pressed, p1_repeat, p2_repeat, kind3_keys, kind3_bit;
        uint32_t d0;
    };
    for (Case c : {Case{0, 0x10, 0x01, 0x02, 0x40, 0xEE, 0x01, 0xBB42AA11},
                   Case{2, 0x00, 0x00, 0x00, 0x00, 0xEE, 0x01, 0xBB00AA00},
                   Case{3, 0x10, 0x20, 0x01, 0x02, 0x8C, 0x00, 0xAAC0BBC0},
                   Case{3, 0x10, 0x20, 0x01, 0x02, 0x0C, 0x03, 0xAAC8BBC8}}) {
        GameMachine m;
        m.write8(0x10FD94, c.kind);
        m.write8(0x10FD97, c.p1_pressed);
        m.write8(0x10FD9D, c.p2_pressed);
        m.write8(0x10FD98, c.p1_repeat);
        m.write8(0x10FD9E, c.p2_repeat);
        m.write8(0x10FDA1, c.kind3_keys);
        m.write8(0x10FDA2, c.kind3_bit);
        int waits = 0;
        m.stand_in(WAIT_FRAME, [&](GameMachine&) { ++waits; });
        m.d(0) = 0xAA55BB66;
        m.d(1) = 0x12345678;
        m.a(5) = 0;
        ASSERT_TRUE(m.call(READ_MENU_KEYS));
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(m.a(5), SYS_A5);
        EXPECT_EQ(m.d(0), c.d0) << int(c.kind) << " " << std::hex << int(c.kind3_keys);
        EXPECT_EQ(m.d(1) & 0xFFFFFF00u, 0x12345600u);
    }
}

}  // namespace
