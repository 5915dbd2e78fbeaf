// The COM TOOL task: the gates of its poll, the entries into the card-format screen and the
// menu (the palette child, the paused bands, the display bytes, the bank-1 wait), the exit over
// two passes, the palette copies, the menu screen and the palette child's phases.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "slow_path_device.h"

namespace {

constexpr uint32_t TASK = 0x100300, CHILD = 0x100A00;
constexpr uint32_t COM_TOOL_TASK = 0x06C070, COM_TOOL_POLL = 0x06C086, COM_TOOL_CHECK_CARD = 0x06C0FA,
                   COM_TOOL_LEAVE = 0x06C2EC, COM_TOOL_RESTORE = 0x06C304, COPY_16_PALETTES = 0x06C050,
                   MENU_START = 0x06C18A, MENU_PASS = 0x06C1FC, PALETTE_TASK = 0x06BF6E, ROM_BANK_ERROR_HALT = 0x00AACE,
                   QUEUE_ENCODED_STRING = 0x001A2C;
constexpr uint32_t TOOL_ACTIVE = 0x104192, SELECT_TOGGLE = 0x1041D2, GAME_FLAGS = 0x10E000, START_PRESSED = 0x10FDAD,
                   P2_HELD = 0x10FD9C, P2_PRESSED = 0x10FD9D, PAUSED_BANDS = 0x10418A, SCREEN_STATE = 0x1041D9,
                   DISPLAY_SAVE = 0x10909F, TOOL_CHOICE = TASK + 158;
// The first four are consecutive, the fifth lies elsewhere. Entering the menu saves them side by
// side at DISPLAY_SAVE and clears them; COM_TOOL_RESTORE puts them back.
constexpr uint32_t DISPLAY_BYTES[5] = {0x1051E2, 0x1051E3, 0x1051E4, 0x1051E5, 0x104198};

// The start/select status (no card unless told), the card window and palette RAM.
struct Device : SlowPathDevice {
    // Bits 4 and 5 are set at rest, which stands for no card; triggered() clears both with $40.
    uint8_t status = 0x30;
    std::map<uint32_t, uint16_t> card;
    std::vector<uint32_t> reads;
    std::map<uint32_t, uint16_t> palette;
    // The status byte fills both halves, so a byte read at either address gets the same value.
    // Card addresses without an entry read $FFFF. The status read is logged in reads too.
    uint16_t read16(uint32_t address) override {
        reads.push_back(address);
        if (address == 0x380000) return static_cast<uint16_t>(status << 8 | status);
        const auto it = card.find(address);
        return it == card.end() ? 0xFFFF : it->second;
    }
    // The map is keyed by address, so palette.size() counts distinct words, not writes.
    void write16(uint32_t address, uint16_t value) override {
        if (address >= 0x400000 && address < 0x800000) palette[address] = value;
    }
    void write8(uint32_t, uint8_t) override {}
    void comp() { card[0x800100] = 0x434F; card[0x800102] = 0x4D50; }
};

struct ToolMachine {
    GameMachine m;
    services::GameServices s{m};
    Device dev;
    SlowPathHook hook{0x380000, 0xBFFFFF, dev};
    ToolMachine() {
        s.text_services().palette_services().task_services().stand_in(QUEUE_ENCODED_STRING);
        s.stand_in(services::CREATE_TASK, [](services::ServiceContext& c) { c.a(1) = CHILD; c.d(7) = 0; });
        // The bank number sits at offset 2 of a bank, so the selected bank shows its number at
        // $200002. The bank wait compares it there, and the tests read it to see which bank is in.
        m.patch_rom(0x100002, {0x0000});  // bank 0's identification word
        m.patch_rom(0x200002, {0x0001});  // bank 1's
        m.a(4) = TASK;
        m.write16(TASK + 8, 0xE000);
    }
    // Every gate of the poll open: game_flags bit 3, select 2, a card.
    void triggered() {
        m.write8(GAME_FLAGS, 0x08);
        m.write8(START_PRESSED, 0x08);
        dev.status = 0x40;
    }
    void display_bytes(uint8_t first) {
        for (int i = 0; i < 5; ++i) m.write8(DISPLAY_BYTES[i], static_cast<uint8_t>(first + i));
    }
    // The child's entry goes in A6 and the parent's block in D6. The $E100 in the low word of D7
    // is the $E000 planted at TASK + 8 plus $100.
    void expect_child(const services::ServiceCall& c) const {
        EXPECT_EQ(c.a(6), static_cast<uint32_t>(PALETTE_TASK));
        EXPECT_EQ(c.word(REG_D0 + 7), 0xE100u);
        EXPECT_EQ(c.d(6), TASK);
    }
};

// The tag is COM TOOL in ASCII, split over two longwords. The poll clears TOOL_ACTIVE, so finding
// 0 in place of the planted $FF shows that the first pass runs on into the poll instead of ending
// after the setup.
TEST(ComToolTask, WritesItsTagAndPollsInTheSamePass) {
    ToolMachine t;
    t.m.write8(TOOL_ACTIVE, 0xFF);
    ASSERT_TRUE(t.m.call(COM_TOOL_TASK));
    EXPECT_EQ(t.m.read32(TASK + 24), 0x434F4D20u);
    EXPECT_EQ(t.m.read32(TASK + 28), 0x544F4F4Cu);
    EXPECT_EQ(t.m.read32(TASK), COM_TOOL_POLL);
    EXPECT_EQ(t.m.read8(TOOL_ACTIVE), 0u);
}

TEST(ComToolPoll, EachGateEndsThePassAfterClearingToolActive) {
    struct Case {
        uint8_t toggle, flags, start, status;
        // True when the pass reads anything on the device, the status included. The toggle, game
        // flag and select 2 gates come before that read, so their rows expect none.
        bool card_read;
    };
    const Case cases[] = {{1, 0x08, 0x08, 0x40, false}, {0, 0xF7, 0x08, 0x40, false},
                          {0, 0x08, 0x04, 0x40, false}, {0, 0x08, 0x10, 0x40, false},
                          {0, 0x08, 0x01, 0x40, false}, {0, 0x08, 0xF7, 0x40, false},  // only select 2 opens it
                          {0, 0x08, 0x08, 0x70, true},
                          {0, 0x08, 0x08, 0x50, true},  {0, 0x08, 0x08, 0x40, true}};  // a card without "COMP"
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write32(TASK, COM_TOOL_POLL);
        t.m.write8(TOOL_ACTIVE, 0xFF);
        t.m.write8(SELECT_TOGGLE, c.toggle);
        t.m.write8(GAME_FLAGS, c.flags);
        t.m.write8(START_PRESSED, c.start);
        t.dev.status = c.status;
        // One bit away from the $F2 that opens the card-format screen: the held byte has to match
        // as a whole.
        t.m.write8(P2_HELD, 0xF3);
        ASSERT_TRUE(t.m.call(COM_TOOL_POLL));
        EXPECT_EQ(t.m.read8(TOOL_ACTIVE), 0u);
        EXPECT_EQ(t.m.read32(TASK), COM_TOOL_POLL);
        EXPECT_TRUE(t.s.routines().empty());
        EXPECT_EQ(!t.dev.reads.empty(), c.card_read);
    }
}

// The $F2 test comes after the card status but before the header, so a card that already has its
// header can be formatted again: COMP is present here and the one read is $380000.
TEST(ComToolPoll, PlayerTwoHoldingF2StartsTheCardFormatScreenWithoutReadingTheCard) {
    ToolMachine t;
    t.triggered();
    t.dev.comp();
    t.m.write8(P2_HELD, 0xF2);
    t.m.write16(PAUSED_BANDS, 0x1234);
    t.display_bytes(0x11);
    ASSERT_TRUE(t.m.call(COM_TOOL_POLL));
    ASSERT_EQ(t.s.routines(), std::vector<uint32_t>{services::CREATE_TASK});
    t.expect_child(t.s.calls()[0]);
    EXPECT_EQ(t.m.read8(TOOL_ACTIVE), 0xFFu);
    EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x83FFu);
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
    EXPECT_EQ(t.m.read32(TASK), 0x06D314u) << "card_format_enter";
    EXPECT_EQ(t.dev.reads, std::vector<uint32_t>{0x380000});
    // FORMAT_ENTER saves these bytes itself. If the poll had saved and cleared them first, that
    // second save would store zeros and the real values would be lost.
    EXPECT_EQ(t.m.read8(DISPLAY_BYTES[0]), 0x11u) << "the display bytes are left to the card-format screen";
}

TEST(ComToolPoll, ACardReadingCompEntersTheMenuInBankOne) {
    ToolMachine t;
    t.triggered();
    t.dev.comp();
    t.m.write8(P2_HELD, 0x00);
    t.display_bytes(0x21);
    ASSERT_TRUE(t.m.call(COM_TOOL_POLL));
    ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::CREATE_TASK, 0x06C11A}}));
    t.expect_child(t.s.calls()[0]);
    EXPECT_EQ(t.m.read8(TOOL_ACTIVE), 0xFFu);
    EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0x83FFu);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.m.read8(DISPLAY_SAVE + i), 0x21u + i);
        EXPECT_EQ(t.m.read8(DISPLAY_BYTES[i]), 0u);
    }
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
    EXPECT_EQ(t.m.read16(0x200002), 1u) << "bank 1 selected";
    EXPECT_EQ(t.m.read32(TASK), 0x06C18Au) << "com_tool_menu_start";
}

// The select press, game flag and card status are not set up, so reaching the menu shows that the
// header alone decides. While COMP is missing the handler stays and no child is created, so
// waiting passes do not pile up children.
TEST(ComToolCheckCard, WaitsForTheHeaderWithoutThePollsTests) {
    ToolMachine t;
    t.m.write32(TASK, COM_TOOL_CHECK_CARD);
    ASSERT_TRUE(t.m.call(COM_TOOL_CHECK_CARD));
    EXPECT_EQ(t.m.read32(TASK), COM_TOOL_CHECK_CARD);
    EXPECT_TRUE(t.s.routines().empty());
    t.dev.comp();
    t.display_bytes(0x31);
    ASSERT_TRUE(t.m.call(COM_TOOL_CHECK_CARD));
    EXPECT_EQ(t.s.count(services::CREATE_TASK), 1);
    EXPECT_EQ(t.m.read8(DISPLAY_SAVE + 4), 0x35u);
    EXPECT_EQ(t.m.read32(TASK), 0x06C18Au);
}

// Bank 1 answers 7, so the wait for 1 runs out: a count from $2060 gives $2061 tries before D0
// borrows to $FFFF. The halt is stood in so that the call can return. The handler is changed after
// the wait, so here it stays.
TEST(ComToolCheckCard, ABankThatNeverAnswersEndsInTheErrorHalt) {
    ToolMachine t;
    t.m.patch_rom(0x200002, {0x0007});
    t.s.stand_in(ROM_BANK_ERROR_HALT);
    t.m.write32(TASK, COM_TOOL_CHECK_CARD);
    t.dev.comp();
    ASSERT_TRUE(t.m.call(COM_TOOL_CHECK_CARD, 20'000'000));
    EXPECT_EQ(t.s.count(ROM_BANK_ERROR_HALT), 1);
    EXPECT_EQ(t.m.d(0) & 0xFFFF, 0xFFFFu) << "$2061 writes, then the borrow";
    EXPECT_EQ(t.m.read32(TASK), COM_TOOL_CHECK_CARD) << "the handler is not changed";
}

// Leaving takes two passes. The first copies the palettes and hands over to COM_TOOL_RESTORE; the
// second releases the bands, restores the display bytes and selects bank 0 before going back to
// the poll.
TEST(ComToolLeave, RestoresThePalettesThenNextPassTheBandsDisplayBytesAndBankZero) {
    ToolMachine t;
    t.m.write32(TASK, COM_TOOL_LEAVE);
    ASSERT_TRUE(t.m.call(COM_TOOL_LEAVE));
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
    EXPECT_EQ(t.dev.palette.size(), 256u) << "palettes 0-15";
    EXPECT_EQ(t.m.read32(TASK), 0x06C304u);
    t.m.write16(PAUSED_BANDS, 0x83FF);
    for (int i = 0; i < 5; ++i) t.m.write8(DISPLAY_SAVE + i, static_cast<uint8_t>(0x41 + i));
    // $81 has bit 6 clear and bits 0 and 7 set, so the same value afterwards shows that the other
    // bits are left alone. Bit 6 here is what makes the palette child end itself.
    t.m.write8(TASK + 21, 0x81);
    t.m.write16(0x2FFFF0, 1);  // bank 1 selected
    ASSERT_TRUE(t.m.call(COM_TOOL_RESTORE));
    EXPECT_EQ(t.m.read16(PAUSED_BANDS), 0u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.m.read8(DISPLAY_BYTES[i]), 0x41u + i);
    EXPECT_EQ(t.m.read8(TASK + 21), 0x81u) << "bit 6 set and cleared again in the same call";
    EXPECT_EQ(t.m.read16(0x200002), 0u) << "bank 0";
    EXPECT_EQ(t.m.read32(TASK), COM_TOOL_POLL);
}

// 256 words are $200 bytes, which takes A0 from $10E100 to $10E300 and A1 from $400000 to $400200.
// The low word of D5 is the loop count and ends at $FFFF, so a caller cannot keep a value in it.
TEST(Copy16Palettes, CopiesFiveHundredAndTwelveBytesToPaletteRam) {
    ToolMachine t;
    for (int i = 0; i < 256; ++i) t.m.write16(0x10E100 + 2 * i, static_cast<uint16_t>(0x8000 + i));
    t.m.a(0) = 0x10E100;
    ASSERT_TRUE(t.m.call(COPY_16_PALETTES));
    ASSERT_EQ(t.dev.palette.size(), 256u);
    EXPECT_EQ(t.dev.palette[0x400000], 0x8000u);
    EXPECT_EQ(t.dev.palette[0x4001FE], 0x80FFu);
    EXPECT_EQ(t.m.a(0), 0x10E300u);
    EXPECT_EQ(t.m.a(1), 0x400200u);
    EXPECT_EQ(t.m.d(5) & 0xFFFF, 0xFFFFu);
}

TEST(ComToolMenuStart, ResetsTheEditorWordsAndDrawsTheMenuWithLineZeroHighlighted) {
    ToolMachine t;
    t.m.write16(0x2FFFF0, 1);
    for (uint32_t a : {0x108E8C, 0x108E90, 0x108E92, 0x108E94, 0x108E96}) t.m.write16(a, 0x5555);
    t.m.write16(TOOL_CHOICE, 3);
    t.m.write16(0x10E050, 47);
    ASSERT_TRUE(t.m.call(MENU_START));
    EXPECT_EQ(t.dev.palette.size(), 256u);
    EXPECT_EQ(t.m.read16(0x108E8C), 0u);
    EXPECT_EQ(t.m.read16(0x108E90), 0u);
    EXPECT_EQ(t.m.read16(0x108E94), 0u);
    EXPECT_EQ(t.m.read16(0x108E96), 0u);
    EXPECT_EQ(t.m.read16(0x108E92), 0xFFFFu);
    EXPECT_EQ(t.m.read16(TOOL_CHOICE), 0u);
    ASSERT_EQ(t.s.routines(), (std::vector<uint32_t>{QUEUE_ENCODED_STRING, services::QUEUE_TEXT, services::QUEUE_TEXT}));
    const auto& title = t.s.calls()[0];
    EXPECT_EQ(title.a(0), 0x06D49Cu);
    EXPECT_EQ(title.word(REG_D0 + 3), 0x71C6u);
    EXPECT_EQ(title.word(REG_D0 + 1), 47u);
    const auto& lines = t.s.calls()[1];
    EXPECT_EQ(lines.word(REG_D0), 0u);
    EXPECT_EQ(lines.word(REG_D0 + 1), 11u);
    EXPECT_EQ(lines.word(REG_D0 + 2), 4u);
    EXPECT_EQ(lines.word(REG_D0 + 3), 0x71D0u);
    EXPECT_EQ(lines.a(0), 0x06D5C8u);
    const auto& high = t.s.calls()[2];
    EXPECT_EQ(high.word(REG_D0), 0xE000u);
    EXPECT_EQ(high.word(REG_D0 + 2), 0u);
    EXPECT_EQ(high.a(0), 0x06D5C8u);
    EXPECT_EQ(t.m.read32(TASK), 0x06C1FCu);
}

TEST(ComToolMenuPass, MovesTheHighlightWithinTheFiveLinesAndRedrawsThem) {
    struct Case {
        uint16_t choice;
        uint8_t pressed;
        uint16_t result;
    };
    // The choice stops at both ends instead of wrapping, and both directions together leave it
    // alone. The limits apply after the step, to a signed number: 9 - 1 = 8 gives 4, while $FFF0 +
    // 1 = $FFF1 is negative and gives 0.
    const Case cases[] = {{0, 0x01, 0}, {4, 0x02, 4}, {2, 0x03, 2}, {2, 0x01, 1}, {3, 0x02, 4}, {9, 0x01, 4}, {0xFFF0, 0x02, 0}};
    for (const Case& c : cases) {
        ToolMachine t;
        t.m.write16(TOOL_CHOICE, c.choice);
        t.m.write8(P2_PRESSED, c.pressed);
        ASSERT_TRUE(t.m.call(MENU_PASS));
        EXPECT_EQ(t.m.read16(TOOL_CHOICE), c.result) << c.choice << " " << int(c.pressed);
        ASSERT_EQ(t.s.count(services::QUEUE_TEXT), 2);
        const auto& plain = t.s.calls()[0];  // the five lines unhighlighted
        EXPECT_EQ(plain.word(REG_D0), 0u);
        EXPECT_EQ(plain.word(REG_D0 + 1), 11u);
        EXPECT_EQ(plain.word(REG_D0 + 2), 4u);
        EXPECT_EQ(plain.word(REG_D0 + 3), 0x71D0u);
        EXPECT_EQ(plain.a(0), 0x06D5C8u);
        const auto& high = t.s.calls()[1];
        EXPECT_EQ(high.word(REG_D0 + 1), 11u);
        EXPECT_EQ(high.word(REG_D0 + 2), 0u);
        EXPECT_EQ(high.word(REG_D0 + 3), 0x71D0u + c.result);
        // A line's text is 12 bytes long: choice 1 reads from $06D5D4 and is drawn at $71D1.
        EXPECT_EQ(high.a(0), 0x06D5C8u + 12 * c.result);
        EXPECT_EQ(high.d(0), 0xE000u) << "the product's low word replaced";
        EXPECT_EQ(t.m.read32(TASK), 0u) << "no tool opened";
    }
}

TEST(ComToolMenuPass, SelectTwoLeavesBeforeTheControlsAndStartTwoOpensTheChosenTool) {
    {
        ToolMachine t;
        // $0C sets select 2 and start 2 together. Select 2 wins over both start and the down
        // press, which would have made the choice 1, and the handler is already the restore pass
        // because the leave step runs without waiting.
        t.m.write8(START_PRESSED, 0x0C);
        t.m.write8(P2_PRESSED, 0x02);
        ASSERT_TRUE(t.m.call(MENU_PASS));
        EXPECT_EQ(t.m.read16(TOOL_CHOICE), 0u);
        EXPECT_EQ(t.m.read32(TASK), 0x06C304u) << "com_tool_leave ran in this pass";
    }
    const uint32_t handlers[] = {0x06C35E, 0x06EAC0, 0x06DAC2, 0x06E362, 0x06F084};
    for (uint16_t choice = 0; choice < 5; ++choice) {
        ToolMachine t;
        // Choice 4 is reached from 3 by pressing down together with start 2, so the move is made
        // before the tool is opened. That row alone queues the two texts, since the redraw follows
        // a direction press.
        t.m.write16(TOOL_CHOICE, choice == 4 ? 3 : choice);
        t.m.write8(START_PRESSED, 0x04);
        t.m.write8(P2_PRESSED, choice == 4 ? 0x02 : 0x00);
        ASSERT_TRUE(t.m.call(MENU_PASS));
        EXPECT_EQ(t.m.read32(TASK), handlers[choice]);
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7u);
        EXPECT_EQ(t.s.count(services::QUEUE_TEXT), choice == 4 ? 2 : 0);
    }
}

TEST(ComToolPaletteTask, ClaimsTheSlotsThenAlternatesTwoPhasesOfThirtyOnePasses) {
    ToolMachine t;
    t.m.a(4) = CHILD;
    t.m.write16(CHILD + 10, static_cast<uint16_t>(TASK));
    t.m.write32(CHILD, PALETTE_TASK);
    ASSERT_TRUE(t.m.call(PALETTE_TASK));
    EXPECT_EQ(t.s.words(services::CLAIM_SLOT, REG_D0 + 1), (std::vector<uint16_t>{0x0F, 0x0E}));
    EXPECT_EQ(t.s.words(services::CLAIM_SLOT, REG_D0 + 2), (std::vector<uint16_t>{0x0BFF, 0x0BFE}));
    ASSERT_EQ(t.s.count(services::TASK_WAIT_FRAMES), 1);
    EXPECT_EQ(t.s.calls_to(services::TASK_WAIT_FRAMES)[0].word(REG_D0), 1u);
    EXPECT_EQ(t.s.calls_to(services::TASK_WAIT_FRAMES)[0].a(0), 0x06BFA0u);
    t.s.clear();
    // The one-frame wait was given $06BFA0 as the address to go on at; the test sets it by hand,
    // with the setup's calls cleared from the record.
    t.m.write32(CHILD, 0x06BFA0);
    // 64 passes are 31 of phase A, 31 of phase B and 2 of the next phase A. Three phase starts on
    // two slots give the six START_SEQUENCE calls below.
    std::vector<uint32_t> handlers;
    for (int pass = 0; pass < 64; ++pass) {
        ASSERT_TRUE(t.m.call(t.m.read32(CHILD)));
        handlers.push_back(t.m.read32(CHILD));
    }
    EXPECT_EQ(handlers[29], 0x06BFD0u);
    EXPECT_EQ(handlers[30], 0x06BFE6u) << "the 31st pass of phase A";
    EXPECT_EQ(handlers[31], 0x06C016u);
    EXPECT_EQ(handlers[61], 0x06BFA0u);
    EXPECT_EQ(t.s.words(services::START_SEQUENCE, REG_D0 + 2),
              (std::vector<uint16_t>{0x0BFD, 0x0BFD, 0x0BFF, 0x0BFE, 0x0BFD, 0x0BFD}));
    EXPECT_EQ(t.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{0xF, 0xE, 0xF, 0xE, 0xF, 0xE}));
    EXPECT_EQ(t.s.words(services::START_SEQUENCE, REG_D0 + 1), (std::vector<uint16_t>{5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(t.s.count(services::REMOVE_TASK), 0);
}

// The phase ends on the borrow from 0 to $FF, not on a zero or negative result: 1 - 1 = 0 goes on,
// and so does $81 - 1 = $80.
TEST(ComToolPaletteTask, APhaseEndsOnlyWhenItsCountBorrows) {
    struct Case {
        uint32_t handler, next;
    };
    for (const Case& c : {Case{0x06BFD0, 0x06BFE6}, Case{0x06C016, 0x06BFA0}}) {
        for (const uint8_t count : {uint8_t(0), uint8_t(1), uint8_t(0x80), uint8_t(0x81)}) {
            ToolMachine t;
            t.m.a(4) = CHILD;
            t.m.write16(CHILD + 10, static_cast<uint16_t>(TASK));
            t.m.write32(CHILD, c.handler);
            t.m.write8(CHILD + 128, count);
            ASSERT_TRUE(t.m.call(c.handler));
            EXPECT_EQ(t.m.read8(CHILD + 128), uint8_t(count - 1));
            EXPECT_EQ(t.m.read32(CHILD), count == 0 ? c.next : c.handler) << std::hex << c.handler << " " << int(count);
        }
    }
}

// The five addresses are the handlers the child passes through, so it is removed whichever phase
// it is in. The count of 10 keeps a phase from ending in the same pass.
TEST(ComToolPaletteTask, EndsItselfInAnyPassWhileItsParentsBitSixIsSet) {
    for (uint32_t handler : {0x06BF6E, 0x06BFA0, 0x06BFD0, 0x06BFE6, 0x06C016}) {
        ToolMachine t;
        t.m.a(4) = CHILD;
        t.m.write16(CHILD + 10, static_cast<uint16_t>(TASK));
        t.m.write8(TASK + 21, 0x40);
        t.m.write8(CHILD + 128, 10);
        ASSERT_TRUE(t.m.call(handler));
        EXPECT_EQ(t.s.count(services::REMOVE_TASK), 1) << std::hex << handler;
    }
}

// Sign extension turns $8300 into $FFFF8300, which added to $100000 gives $0F8300. Bit 6 set in
// the RAM block at $108300 is a decoy and does not end the child; the low byte of the ROM word at
// $0F8314 does. TASK's link, $0300, is positive and reaches $100300, so a parent block has to lie
// below $108000 to be found.
TEST(ComToolPaletteTask, FindsItsParentThroughTheSignExtendedLink) {
    // A link of $8300 names the block at $0F8300, not $108300.
    ToolMachine t;
    t.m.a(4) = CHILD;
    t.m.write16(CHILD + 10, 0x8300);
    t.m.write8(0x108315, 0x40);
    t.m.patch_rom(0x0F8314, {0x0000});
    ASSERT_TRUE(t.m.call(0x06C02C));
    EXPECT_EQ(t.s.count(services::REMOVE_TASK), 0);
    t.m.patch_rom(0x0F8314, {0x0040});
    ASSERT_TRUE(t.m.call(0x06C02C));
    EXPECT_EQ(t.s.count(services::REMOVE_TASK), 1);
}

}  // namespace
