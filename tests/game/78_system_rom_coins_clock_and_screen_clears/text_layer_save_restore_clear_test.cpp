// The text-layer routines: sys_vram_clear_run blanks the layer and drops queued messages;
// sys_save_text_layer and sys_restore_text_layer keep the layer and four colours across a card
// error screen, nesting only once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t SAVE_TEXT_LAYER = 0xC13986;
constexpr uint32_t RESTORE_TEXT_LAYER = 0xC139EC;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t TEXT_LAYER_COPY = 0x10F300;
constexpr uint32_t CARD_TYPE = 0x10FCF4;
constexpr uint32_t SAVED_COLOURS_0 = 0x10FD4E;
constexpr uint32_t SAVED_COLOURS_1 = 0x10FD52;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t TEXT_LAYER_SAVED = 0x10FEBA;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t COLOURS_1_2 = 0x400002;
constexpr uint32_t COLOURS_17_18 = 0x400022;

constexpr uint16_t TEXT_FIRST = 0x7000;
constexpr uint16_t TEXT_WORDS = 0x500;

uint16_t& vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

void fill_text_layer(uint16_t seed) {
    for (uint16_t i = 0; i < TEXT_WORDS; ++i) vram(TEXT_FIRST + i) = static_cast<uint16_t>(seed + i * 0x0101);
}

std::vector<uint16_t> text_layer() {
    std::vector<uint16_t> words(TEXT_WORDS);
    for (uint16_t i = 0; i < TEXT_WORDS; ++i) words[i] = vram(TEXT_FIRST + i);
    return words;
}

class SysTextLayerSaveRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = SYS_A5;
        vram(TEXT_FIRST - 1) = 0x1111;  // neighbours that no routine may touch
        vram(TEXT_FIRST + TEXT_WORDS) = 0x2222;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 12);  // three queued records
        m.write8(MESSAGE_LIST_LOCK, 2);                 // a caller already holds the lock
        m.write32(COLOURS_1_2, 0x01230456);
        m.write32(COLOURS_17_18, 0x07890ABC);
    }

    void expect_blank_layer() {
        for (uint16_t i = 0; i < TEXT_WORDS; ++i) ASSERT_EQ(vram(TEXT_FIRST + i), 0x0020) << i;
        EXPECT_EQ(vram(TEXT_FIRST - 1), 0x1111);
        EXPECT_EQ(vram(TEXT_FIRST + TEXT_WORDS), 0x2222);
        EXPECT_EQ(video_state.vram_addr, 0x7500);
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
    }

    GameMachine m;
};

TEST_F(SysTextLayerSaveRestoreTest, ClearFillsTheLayerWithBlanksAndDropsMessages) {
    fill_text_layer(0x4321);
    video_state.vram_modulo = 0x20;
    m.d(0) = 0xABCD1234;
    m.d(7) = 0x55550000;
    ASSERT_TRUE(m.call(VRAM_CLEAR_RUN));
    expect_blank_layer();
    EXPECT_EQ(m.d(0), 0xABCD0020u);
    EXPECT_EQ(m.d(7), 0x5555FFFFu);
    EXPECT_EQ(m.a(1), 0x3C0002u);
}

// Save, draw, restore: the layer and the colours come back bit for bit, also a word whose copy
// was changed while it was held (card_type, the high byte of the copy of $74FA).
TEST_F(SysTextLayerSaveRestoreTest, SaveAndRestoreHandTheScreenBack) {
    fill_text_layer(0x1357);
    const std::vector<uint16_t> before = text_layer();
    m.d(0) = 0x00000000;
    ASSERT_TRUE(m.call(SAVE_TEXT_LAYER));
    expect_blank_layer();
    EXPECT_EQ(m.read8(TEXT_LAYER_SAVED), 1);
    for (uint16_t i = 0; i < TEXT_WORDS; ++i) ASSERT_EQ(m.read16(TEXT_LAYER_COPY + 2 * i), before[i]) << i;
    EXPECT_EQ(m.read32(SAVED_COLOURS_0), 0x01230456u);
    EXPECT_EQ(m.read32(SAVED_COLOURS_1), 0x07890ABCu);
    EXPECT_EQ(m.read32(COLOURS_1_2), 0x0EEE0000u);
    EXPECT_EQ(m.read32(COLOURS_17_18), 0x0E000000u);

    // The error screen draws, queues a message and changes the colours.
    fill_text_layer(0x0F0F);
    m.write32(COLOURS_1_2, 0x0FFF0FFF);
    m.write32(COLOURS_17_18, 0x0FFF0FFF);
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 4);
    m.write8(CARD_TYPE, 0xFF);

    ASSERT_TRUE(m.call(RESTORE_TEXT_LAYER));
    std::vector<uint16_t> expected = before;
    expected[0x74FA - TEXT_FIRST] = static_cast<uint16_t>(0xFF00 | (before[0x74FA - TEXT_FIRST] & 0xFF));
    EXPECT_EQ(text_layer(), expected);
    EXPECT_EQ(vram(TEXT_FIRST - 1), 0x1111);
    EXPECT_EQ(vram(TEXT_FIRST + TEXT_WORDS), 0x2222);
    EXPECT_EQ(video_state.vram_addr, 0x7500);
    EXPECT_EQ(m.read32(COLOURS_1_2), 0x01230456u);
    EXPECT_EQ(m.read32(COLOURS_17_18), 0x07890ABCu);
    EXPECT_EQ(m.read8(TEXT_LAYER_SAVED), 0);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
}

// A second save while a copy is held only clears the screen; one restore brings the first back.
TEST_F(SysTextLayerSaveRestoreTest, SecondSaveKeepsTheFirstCopy) {
    fill_text_layer(0x2468);
    const std::vector<uint16_t> first = text_layer();
    ASSERT_TRUE(m.call(SAVE_TEXT_LAYER));
    fill_text_layer(0x0001);
    m.write32(COLOURS_1_2, 0x0AAA0BBB);
    ASSERT_TRUE(m.call(SAVE_TEXT_LAYER));
    expect_blank_layer();
    EXPECT_EQ(m.read32(COLOURS_1_2), 0x0AAA0BBBu);  // the second save leaves the colours
    EXPECT_EQ(m.read32(SAVED_COLOURS_0), 0x01230456u);
    ASSERT_TRUE(m.call(RESTORE_TEXT_LAYER));
    EXPECT_EQ(text_layer(), first);
    EXPECT_EQ(m.read32(COLOURS_1_2), 0x01230456u);
}

// Without a saved copy the restore returns at once: no memory, no register changes.
TEST_F(SysTextLayerSaveRestoreTest, RestoreWithoutACopyDoesNothing) {
    fill_text_layer(0x3579);
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 7;
    for (int n = 0; n < 8; ++n) {
        m.d(n) = 0x01010101u * static_cast<uint32_t>(n + 1);
        if (n != 5 && n != 7) m.a(n) = 0x00200000u + static_cast<uint32_t>(n);
    }
    std::vector<uint8_t> work(get_work_ram(), get_work_ram() + 0x10000);
    const std::vector<uint16_t> layer = text_layer();
    ASSERT_TRUE(m.call(RESTORE_TEXT_LAYER));
    EXPECT_EQ(text_layer(), layer);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    EXPECT_EQ(video_state.vram_modulo, 7);
    EXPECT_EQ(m.read32(COLOURS_1_2), 0x01230456u);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(m.d(n), 0x01010101u * static_cast<uint32_t>(n + 1));
        if (n != 5 && n != 7) {
            EXPECT_EQ(m.a(n), 0x00200000u + static_cast<uint32_t>(n));
        }
    }
    // Only the return address that call() pushed below the stack pointer differs.
    const uint32_t sp = m.a(7);
    for (uint32_t address = 0x100000; address < 0x110000; ++address) {
        if (address >= sp - 4 && address < sp) continue;
        ASSERT_EQ(get_work_ram()[address & 0xFFFF], work[address & 0xFFFF]) << std::hex << address;
    }
}

}  // namespace
