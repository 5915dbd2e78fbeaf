// The card label editor: the wait for a card, the label read, character entry with the position
// marker, the left and right keys, the two page keys, the save key and the highlight painted
// straight into the text layer. The card, the detect test, the frame wait, the list drawing and
// the text-layer clear are stand-ins; the grid tables are test data patched into the system ROM.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/video.h"

namespace {

constexpr uint32_t LABEL_SCREEN = 0xC15578;

constexpr uint32_t READ_CARD_DETECT = 0xC1597A;
constexpr uint32_t CARD_COMMAND = 0xC1334C;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;

constexpr uint32_t KEY_HANDLERS = 0xC15642;
constexpr uint32_t DIRECTION_CODES = 0xC156C8;
constexpr uint32_t CELL_VRAM = 0xC159EE;
constexpr uint32_t CELL_NEIGHBOURS = 0xC15A98;
constexpr uint32_t CHARACTERS = 0xC15BEC;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_DATA_BUFFER = 0x100000;
constexpr uint32_t LABEL_POSITION = 0x10FEB0;
constexpr uint32_t LABEL_NEW_POSITION = 0x10FEB2;
constexpr uint32_t LABEL_CELL = 0x10FEB4;
constexpr uint32_t LABEL_NEW_CELL = 0x10FEB6;
constexpr uint32_t LABEL_PAGE = 0x10FEB8;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t P1_REPEAT = 0x10FD98;

constexpr uint32_t NO_CARD_TEXT = 0xC160E2, GRID_TEXT = 0xC15FD8, SCREEN_COMMON_TEXT = 0xC15CE0;
constexpr uint32_t MESSAGE_COMMON_TEXT = 0xC134E6;

constexpr int FLAG_Z = 2;
constexpr int CELLS = 8;

// One frame's keys: newly pressed, and the directions with auto-repeat.
struct Keys {
    uint8_t pressed, repeat;
};
constexpr Keys A{0x10, 0}, B{0x20, 0}, NONE{0, 0}, UP{0, 0x01}, DOWN{0, 0x02}, LEFT{0, 0x04}, RIGHT{0, 0x08};

// The test grid. Cells 0-4 are the keys save, left, right, page and page 2. From cell 5 the
// four directions lead to the key cells 1-4; from any other cell up leads to 5, down to 6,
// left to the save key 0 and right to 7.
uint8_t neighbour(int cell, int column) {
    if (cell == 5) return uint8_t(1 + column);
    const uint8_t others[4] = {5, 6, 0, 7};
    return others[column];
}
uint8_t character(int cell) { return uint8_t('0' + cell); }
uint16_t cell_vram(int cell) { return uint16_t(0x7000 + 0x80 * cell + 0x10); }  // column 4 x cell, row 16

uint16_t& vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

struct LabelEditorFixture {
    GameMachine m;
    services::GameServices record{m};
    bool card_present = true;
    bool has_label = false;
    std::string label = "ABCDEFGHIJKLMNOP";
    uint8_t save_answer = 0;
    std::deque<Keys> keys;  // one per frame; B once they run out
    std::string saved;      // the label the save command found in its buffer

    int frames() const { return record.count(WAIT_FRAME); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    std::vector<uint8_t> commands() const { return record.watched8(CARD_COMMAND, CARD_COMMAND_BYTE); }
    std::vector<uint32_t> command_buffers() const { return record.watched32(CARD_COMMAND, CARD_BUFFER); }
    // The ROM text records queued, in order: the non-zero longs of each list taken.
    std::vector<uint32_t> texts() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : record.calls()) {
            for (size_t i = 0; i + 1 < c.list.size(); i += 2) {
                const uint32_t l = static_cast<uint32_t>(c.list[i]) << 16 | c.list[i + 1];
                if (l != 0) found.push_back(l);
            }
        }
        return found;
    }
    std::vector<std::vector<uint16_t>> drawn() const { return record.lists(RUN_MESSAGE_LIST); }  // at each immediate draw
    std::vector<uint16_t> pages_drawn() const { return record.watched16(RUN_MESSAGE_LIST, LABEL_PAGE); }  // label_page there
    std::vector<uint16_t> cells_seen() const { return record.watched16(WAIT_FRAME, LABEL_CELL); }  // at each frame
    std::vector<uint16_t> positions_seen() const { return record.watched16(WAIT_FRAME, LABEL_POSITION); }

    LabelEditorFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_rom(KEY_HANDLERS, {0x00C1, 0x5656, 0x00C1, 0x5672, 0x00C1, 0x567A, 0x00C1, 0x5690, 0x00C1, 0x56B0});
        std::vector<uint16_t> codes(8, 0);
        const uint8_t column[16] = {0, 0, 1, 0, 2, 3, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 16; i += 2) codes[i / 2] = uint16_t(column[i] << 8 | column[i + 1]);
        m.patch_rom(DIRECTION_CODES, codes);
        std::vector<uint16_t> places, neighbours, characters;
        for (int c = 0; c < CELLS; ++c) {
            places.push_back(cell_vram(c));
            neighbours.push_back(uint16_t(neighbour(c, 0) << 8 | neighbour(c, 1)));
            neighbours.push_back(uint16_t(neighbour(c, 2) << 8 | neighbour(c, 3)));
        }
        for (int c = 5; c < 5 + 2 * CELLS; c += 2) characters.push_back(uint16_t(character(c) << 8 | character(c + 1)));
        m.patch_rom(CELL_VRAM, places);
        m.patch_rom(CELL_NEIGHBOURS, neighbours);
        m.patch_rom(CHARACTERS, characters);
        // Each cell's label: two columns of two tiles in palette 3, then a blank.
        for (int c = 0; c < CELLS; ++c) {
            const uint16_t at = cell_vram(c);
            for (uint16_t col = 0; col < 2; ++col) {
                vram(uint16_t(at + 32 * col)) = uint16_t(0x3000 | (0x41 + c));
                vram(uint16_t(at + 32 * col + 1)) = uint16_t(0x3000 | (0x61 + c));
            }
            vram(uint16_t(at + 64)) = 0x0020;
            vram(uint16_t(at + 65)) = 0x3077;  // below the blank: never painted
        }

        record.stand_in(READ_CARD_DETECT, [this](services::ServiceContext& g) {
            g.d(0) = (g.d(0) & ~0xFFu) | (card_present ? 0x00 : 0x30);
            g.flag(FLAG_Z) = card_present ? 1 : 0;
        });
        // The frame wait and the immediate draw see the label's position, cell and page.
        record.stand_in_taking_list_watching(WAIT_FRAME, LABEL_POSITION, LABEL_PAGE + 2 - LABEL_POSITION,
                                             [this](services::ServiceContext& g) {
            Keys k = B;
            if (!keys.empty()) {
                k = keys.front();
                keys.pop_front();
            }
            g.write8(P1_PRESSED, k.pressed);
            g.write8(P1_REPEAT, k.repeat);
        });
        record.stand_in_taking_list_watching(RUN_MESSAGE_LIST, LABEL_POSITION, LABEL_PAGE + 2 - LABEL_POSITION,
                                             [](services::ServiceContext& g) {
                                                 EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
                                             });
        record.stand_in(VRAM_CLEAR_RUN);
        // The card sees its command and buffer (CARD_COMMAND_BYTE to CARD_BUFFER).
        record.stand_in_watching(CARD_COMMAND, CARD_COMMAND_BYTE, CARD_BUFFER + 4 - CARD_COMMAND_BYTE,
                                 [this](services::ServiceContext& g) {
            const uint8_t code = g.read8(CARD_COMMAND_BYTE);
            const uint32_t buffer = g.read32(CARD_BUFFER);
            uint8_t answer = 0;
            if (code == 7) {
                if (has_label)
                    for (uint32_t i = 0; i < 16; ++i) g.write8(buffer + i, uint8_t(label[i]));
                else
                    answer = 0x82;
            } else if (code == 6) {
                saved.clear();
                for (uint32_t i = 0; i < 16; ++i) saved.push_back(char(g.read8(buffer + i)));
                answer = save_answer;
            }
            g.write8(CARD_ANSWER, answer);
        });
    }

    std::string buffer() {
        std::string s;
        for (uint32_t i = 0; i < 16; ++i) s.push_back(char(m.read8(CARD_DATA_BUFFER + i)));
        return s;
    }

    void run() { ASSERT_TRUE(m.call(LABEL_SCREEN, 20'000'000)); }
};

TEST(SysCardLabelEditor, EmptySlotShowsItsTextUntilB) {
    LabelEditorFixture f;
    f.card_present = false;
    f.keys = {NONE, A, DOWN};
    f.run();
    EXPECT_EQ(f.frames(), 4);
    EXPECT_EQ(f.texts(), (std::vector<uint32_t>{NO_CARD_TEXT, SCREEN_COMMON_TEXT}));
    EXPECT_TRUE(f.commands().empty());
    EXPECT_EQ(f.clears(), 0);
}

TEST(SysCardLabelEditor, CardInsertedWhileWaitingIsRead) {
    LabelEditorFixture f;
    f.has_label = true;
    f.keys = {NONE, NONE};
    int detects = 0;
    f.record.stand_in(READ_CARD_DETECT, [&detects](services::ServiceContext& g) {
        const bool present = ++detects >= 3;  // the card arrives for the second frame's test
        g.d(0) = (g.d(0) & ~0xFFu) | (present ? 0x00 : 0x30);
        g.flag(FLAG_Z) = present ? 1 : 0;
    });
    f.run();
    EXPECT_EQ(f.frames(), 3);
    EXPECT_EQ(f.commands(), (std::vector<uint8_t>{7}));
    EXPECT_EQ(f.buffer(), f.label);
    EXPECT_EQ(f.clears(), 2);  // the screen's own clear, then the redraw's
}

TEST(SysCardLabelEditor, StartWithAndWithoutALabel) {
    for (bool has_label : {false, true}) {
        LabelEditorFixture f;
        f.has_label = has_label;
        f.m.write32(LABEL_POSITION, 0x00070009);
        f.m.write32(LABEL_CELL, 0x00020003);
        f.m.write16(LABEL_PAGE, 2);
        f.m.write8(CARD_DATA_BUFFER + 16, 0x5A);
        f.run();
        EXPECT_EQ(f.commands(), (std::vector<uint8_t>{7}));
        EXPECT_EQ(f.command_buffers()[0], CARD_DATA_BUFFER);
        const std::string label = has_label ? f.label : std::string(16, ' ');
        EXPECT_EQ(f.buffer(), label);
        EXPECT_EQ(f.m.read8(CARD_DATA_BUFFER + 16), 0x5A) << "the blanks stop at the label's 16 bytes";
        EXPECT_EQ(f.m.read32(LABEL_POSITION), 0u);
        EXPECT_EQ(f.m.read32(LABEL_CELL), 0x00050005u);
        EXPECT_EQ(f.m.read16(LABEL_PAGE), 0);
        EXPECT_EQ(f.frames(), 1);
        // The redraw's records, drawn at once: the grid, the label, the marker moved to 0.
        ASSERT_EQ(f.drawn().size(), 1u);
        std::vector<uint16_t> expected = {0x00C1, 0x5FD8, 0x00C1, 0x5CE0, 0, 0, 0x0003, 0x71A6, 0x0108};
        for (int i = 0; i < 16; i += 2) expected.push_back(uint16_t(uint8_t(label[i]) << 8 | uint8_t(label[i + 1])));
        expected.insert(expected.end(), {0xFF00, 0x0000, 0, 0, 3, 0x71A8, 0x1108, 0x20FF, 3, 0x71A8, 0x1108, 0x12FF, 0});
        EXPECT_EQ(f.drawn()[0], expected);
    }
}

TEST(SysCardLabelEditor, CharactersGoToThePositionWhichWrapsAfterFifteen) {
    LabelEditorFixture f;
    for (int i = 0; i < 15; ++i) f.keys.push_back(A);  // cell 5's character at positions 0-14
    f.keys.push_back(DOWN);  // 5 -> 2
    f.keys.push_back(DOWN);  // 2 -> 6
    f.keys.push_back(A);     // position 15, which wraps to 0
    f.keys.push_back(A);     // position 0 again
    f.run();
    std::string expected(16, char(character(5)));
    expected[0] = expected[15] = char(character(6));
    EXPECT_EQ(f.buffer(), expected);
    EXPECT_EQ(f.m.read16(LABEL_POSITION), 1);
    EXPECT_EQ(f.m.read16(LABEL_NEW_POSITION), 1);
    EXPECT_TRUE(f.saved.empty());
    EXPECT_EQ(f.drawn().size(), 1u);  // entering characters never redraws the screen
}

TEST(SysCardLabelEditor, MarkerRecordsFollowTheNewPosition) {
    LabelEditorFixture f;
    f.has_label = true;
    std::vector<uint16_t> seen;
    f.record.stand_in_taking_list(WAIT_FRAME, [&f, &seen](services::ServiceContext& g) {
        if (f.frames() == 2) seen = g.call.list;
        g.write8(P1_PRESSED, f.frames() == 1 ? 0x10 : 0x20);  // A on cell 5, then B
        g.write8(P1_REPEAT, 0);
    });
    f.run();
    std::string label = f.label;
    label[0] = char(character(5));
    EXPECT_EQ(f.buffer(), label);
    std::vector<uint16_t> expected = {0, 0, 0x0003, 0x71A6, 0x0108};
    for (int i = 0; i < 16; i += 2) expected.push_back(uint16_t(uint8_t(label[i]) << 8 | uint8_t(label[i + 1])));
    expected.insert(expected.end(), {0xFF00, 0x0000, 0, 0, 3, 0x71A8, 0x1108, 0x20FF, 3, 0x71C8, 0x1108, 0x12FF, 0});
    EXPECT_EQ(seen, expected);
}

TEST(SysCardLabelEditor, LeftAndRightMoveThePositionModuloSixteen) {
    LabelEditorFixture f;
    f.keys = {UP, A, A,         // cell 1 (left): 0 -> 15 -> 14
              UP, DOWN, A, A,   // cell 2 (right): 14 -> 15 -> 0
              A};               // 0 -> 1
    f.run();
    EXPECT_EQ(f.m.read16(LABEL_POSITION), 1);
    EXPECT_EQ(f.buffer(), std::string(16, ' '));  // the label itself is unchanged
    EXPECT_EQ(f.drawn().size(), 1u);                 // no redraw
    EXPECT_EQ(f.cells_seen(), (std::vector<uint16_t>{5, 1, 1, 1, 5, 2, 2, 2, 2}));
    EXPECT_EQ(f.positions_seen(), (std::vector<uint16_t>{0, 0, 15, 14, 14, 14, 15, 0, 1}));
}

TEST(SysCardLabelEditor, PageKeysSwitchPagesAndRestartOnCellFive) {
    LabelEditorFixture f;
    f.keys = {LEFT, A,    // cell 3: 0 -> 1
              LEFT, A,    // 1 -> 0
              RIGHT, A,   // cell 4: 0 -> 2
              RIGHT, A,   // 2 -> 1
              RIGHT, A,   // 1 -> 2
              LEFT, A,    // 2 -> 0
              LEFT, A};   // 0 -> 1
    f.run();
    EXPECT_EQ(f.pages_drawn(), (std::vector<uint16_t>{0, 1, 0, 2, 1, 2, 0, 1}));
    // Every redraw puts the highlight back on cell 5.
    for (size_t i = 0; i + 1 < f.cells_seen().size(); i += 2) EXPECT_EQ(f.cells_seen()[i], 5) << i;
    EXPECT_EQ(f.clears(), 8);
    EXPECT_EQ(f.commands(), (std::vector<uint8_t>{7}));
}

TEST(SysCardLabelEditor, SaveWritesTheLabelAndReturns) {
    struct Case {
        uint8_t answer;
        bool text;
    };
    for (const Case& c : {Case{0x00, false}, Case{0x80, false}, Case{0x83, true}, Case{0x85, true}}) {
        LabelEditorFixture f;
        f.save_answer = c.answer;
        f.keys = {A, DOWN, LEFT, A};  // 'enter 5', cell 2, cell 0 (save), save
        f.run();
        EXPECT_EQ(f.commands(), (std::vector<uint8_t>{7, 6})) << int(c.answer);
        EXPECT_EQ(f.command_buffers()[1], CARD_DATA_BUFFER);
        std::string label(16, ' ');
        label[0] = char(character(5));
        EXPECT_EQ(f.saved, label);
        const bool shown = !f.texts().empty() && f.texts().back() == MESSAGE_COMMON_TEXT;
        EXPECT_EQ(shown, c.text) << int(c.answer);
        EXPECT_EQ(f.frames(), c.text ? 5 : 4) << int(c.answer);  // the text waits for a button
    }
}

// Only the four direction bits of the auto-repeat keys move the highlight: A held down (its
// repeat bit) neither moves it alone nor changes the direction it comes with.
TEST(SysCardLabelEditor, HeldAIsNoDirection) {
    LabelEditorFixture f;
    f.keys = {Keys{0, 0x10}, Keys{0, 0x10 | UP.repeat}};
    f.run();
    EXPECT_EQ(f.cells_seen(), (std::vector<uint16_t>{5, 5, 1}));
    EXPECT_EQ(f.buffer(), std::string(16, ' '));
}

// The save key points the card at the label buffer itself: entered with card_buffer left
// elsewhere (the directory screens leave it at $10FE9C), it still writes the label from $100000.
TEST(SysCardLabelEditor, SaveSetsItsOwnBuffer) {
    LabelEditorFixture f;
    for (uint32_t i = 0; i < 16; ++i) f.m.write8(CARD_DATA_BUFFER + i, uint8_t('a' + i));
    f.m.write32(CARD_BUFFER, 0x10FE9C);
    f.m.a(4) = 0x10F000;
    ASSERT_TRUE(f.m.call(0xC15656));
    EXPECT_EQ(f.commands(), (std::vector<uint8_t>{6}));
    EXPECT_EQ(f.command_buffers(), (std::vector<uint32_t>{CARD_DATA_BUFFER}));
    EXPECT_EQ(f.saved, "abcdefghijklmnop");
}

TEST(SysCardLabelEditor, HighlightRepaintsTheOldAndTheNewCell) {
    LabelEditorFixture f;
    f.keys = {UP};  // 5 -> 1
    f.run();
    auto palettes = [](int cell) {
        std::vector<uint16_t> tiles;
        const uint16_t at = cell_vram(cell);
        for (uint16_t i : {0, 1, 32, 33, 64, 65}) tiles.push_back(vram(uint16_t(at + i)));
        return tiles;
    };
    EXPECT_EQ(palettes(5), (std::vector<uint16_t>{0x0046, 0x0066, 0x0046, 0x0066, 0x0020, 0x3077}));
    EXPECT_EQ(palettes(1), (std::vector<uint16_t>{0x1042, 0x1062, 0x1042, 0x1062, 0x0020, 0x3077}));
    EXPECT_EQ(palettes(6), (std::vector<uint16_t>{0x3047, 0x3067, 0x3047, 0x3067, 0x0020, 0x3077}));
    EXPECT_EQ(f.m.read16(LABEL_CELL), 1);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

}  // namespace
