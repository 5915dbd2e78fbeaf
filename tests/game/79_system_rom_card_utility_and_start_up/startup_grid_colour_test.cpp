// States 0-3 of the start-up screen loop: the grid screen with its palette-1 border, the colour
// screen with its queued text record, and the two waits that move on only on a newly pressed
// start 1.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

// Runs the grid, colour and wait routines on an emulated machine and inspects video RAM, palette,
// message list and screen state afterwards. The tests fill the text layer with a marker first, so
// a cell that a screen fails to write stands out. Each drawing routine leaves the state number of
// the wait that follows it, and that wait adds one when start 1 is newly pressed. SetUp must run
// before a call, because the routines work with A5 and the list pointer.
constexpr uint32_t GRID_SCREEN = 0xC17198;
constexpr uint32_t WAIT_START_2 = 0xC1724C;
constexpr uint32_t COLOUR_SCREEN = 0xC1725C;
constexpr uint32_t WAIT_START_4 = 0xC172AE;
constexpr uint32_t COLOUR_TILE_WORD = 0xC17060;
constexpr uint32_t COLOUR_TEXT_RECORD = 0xC172BE;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t START_SELECT_HELD = 0x10FEDC;
constexpr uint32_t START_SELECT_PRESSED = 0x10FEDD;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

// Hands out a reference into the video state, so tests can preset or read a cell without
// disturbing the VRAM address and modulo they check later.
uint16_t& vram(uint16_t address) { return video_state.vram[vram_index(address)]; }
// Looks in the bank now selected. With 16 colours to a palette, index 17 is palette 1, colour 1.
uint16_t colour(int index) { return palette_state.palette_raw[palette_state.palette_bank][index]; }

class SysStartupScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = SYS_A5;
        m.write8(MESSAGE_LIST_LOCK, 2);  // the lock is left as the screens find it
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 8);  // two queued records
    }
    GameMachine m;
};

TEST_F(SysStartupScreensTest, GridScreenDrawsFourTilesAndAPalette1Border) {
    // 0x500 words are 40 columns of 32 rows; the two cells set next lie just outside and must keep
    // their values.
    for (uint16_t i = 0; i < 0x500; ++i) vram(0x7000 + i) = 0xF0F0;  // overwritten everywhere
    vram(0x6FFF) = 0x1111;
    vram(0x7500) = 0x2222;
    ASSERT_TRUE(m.call(GRID_SCREEN));

    for (uint16_t column = 0; column < 40; ++column)
        for (uint16_t row = 0; row < 32; ++row) {
            // The four tiles repeat in a two-by-two block: column 1, row 0 gives 2, and column 1,
            // row 1 gives 4. On the border the same tile gets 0x1000 added, so column 5, row 2
            // holds 0x1002.
            const uint16_t tile = static_cast<uint16_t>(1 + (column & 1) + 2 * (row & 1));
            const bool border = column <= 2 || column >= 37 || row == 2 || row == 29;
            ASSERT_EQ(vram(static_cast<uint16_t>(0x7000 + column * 32 + row)), tile | (border ? 0x1000 : 0))
                << "column " << column << " row " << row;
        }
    EXPECT_EQ(vram(0x6FFF), 0x1111);
    EXPECT_EQ(vram(0x7500), 0x2222);
    EXPECT_EQ(colour(1), 0x0EEE);
    EXPECT_EQ(colour(2), 0x0000);
    EXPECT_EQ(colour(17), 0x000E);
    EXPECT_EQ(colour(18), 0x0000);
    EXPECT_EQ(video_state.vram_modulo, 32);
    // 0x7000 + 40 * 32 + 29, one column past the end of row 29: the lower border row was drawn
    // last, left to right.
    EXPECT_EQ(video_state.vram_addr, 0x751D);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(m.d(n), static_cast<uint32_t>(n));
    // A dbra loop that has run out leaves its counter word at 0xFFFF.
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
}

TEST_F(SysStartupScreensTest, ColourScreenSetsFourColoursAndQueuesItsRecordOnABlankLayer) {
    // An arbitrary word, so finding it on screen proves that the tile is taken from ROM.
    m.patch_rom(COLOUR_TILE_WORD, {0x4321});
    for (uint16_t i = 0; i < 0x500; ++i) vram(0x7000 + i) = 0xF0F0;
    ASSERT_TRUE(m.call(COLOUR_SCREEN));

    // Colour 2 of palettes 1 to 4: red, green, blue, then all three together.
    EXPECT_EQ(colour(18), 0x0E00);
    EXPECT_EQ(colour(34), 0x00E0);
    EXPECT_EQ(colour(50), 0x000E);
    EXPECT_EQ(colour(66), 0x0EEE);
    for (uint16_t i = 0; i < 0x500; ++i) {
        const uint16_t address = static_cast<uint16_t>(0x7000 + i);
        // Address 0x7484 is column 36, row 4; the rest of the layer must hold the blank 0x0020.
        ASSERT_EQ(vram(address), address == 0x7484 ? 0x4321 : 0x0020) << std::hex << address;
    }
    // The queued records were dropped by the clear; only the screen's record is in the list.
    EXPECT_EQ(m.read32(MESSAGE_LIST), COLOUR_TEXT_RECORD);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 4);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 2);
    EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), 3);
}

TEST_F(SysStartupScreensTest, WaitsMoveOnOnlyOnANewlyPressedStart1) {
    struct Case {
        uint8_t held;
        uint8_t pressed;
        bool moves;
    };
    const Case cases[] = {
        {0x00, 0x00, false},
        {0x01, 0x00, false},  // start 1 held from before
        {0x02, 0x02, false},  // select 1
        {0x04, 0x04, false},  // start 2
        {0x08, 0x08, false},  // select 2
        {0xFE, 0xFE, false},
        {0x01, 0x01, true},
        {0x0F, 0x0F, true},
    };
    struct Wait {
        uint32_t entry;
        uint16_t state;
    };
    for (const Wait wait : {Wait{WAIT_START_2, 1}, Wait{WAIT_START_4, 3}})
        for (const Case c : cases) {
            // One machine serves all the cases, so the state has to be put back before each call.
            m.write16(STARTUP_SCREEN_STATE, wait.state);
            m.write8(START_SELECT_HELD, c.held);
            m.write8(START_SELECT_PRESSED, c.pressed);
            ASSERT_TRUE(m.call(wait.entry));
            EXPECT_EQ(m.read16(STARTUP_SCREEN_STATE), c.moves ? wait.state + 1 : wait.state)
                << std::hex << wait.entry << " pressed " << int(c.pressed);
        }
}

}  // namespace
