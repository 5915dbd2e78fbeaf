// The test-mode entry and the main test menu: the machine taken over for the system (work RAM and
// both palette banks cleared, the system variables set, interrupts enabled again), the menu screen
// with its date line and marker, the marker's moves between items 0 and 6, and button A, which
// runs the item's handler with the menu's rebuild address as its return address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "machine/machine.h"
#include "machine/palette.h"
#include "machine/video.h"
#include "page_override.h"

namespace {

constexpr uint32_t TEST_MODE_ENTRY = 0xC18F74;
constexpr uint32_t AFTER_SECOND_SR_WRITE = 0xC1906C;
constexpr uint32_t MENU_REDRAW = 0xC19072;
constexpr uint32_t MENU_FRAME_LOOP = 0xC190DE;
constexpr uint32_t MISALIGNED_ENTRY = 0xC19000;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t READ_CALENDAR = 0xC12C78;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t MENU_RECORD = 0xC1918E;
constexpr uint32_t HANDLER_TABLE = 0xC19290;
constexpr uint32_t WEEKDAY_TABLE = 0xC19262;
constexpr uint32_t TILE_WORD = 0xC17060;
constexpr uint32_t SYS_ROM_REGION = 0xC00401;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t TEST_MENU_CURSOR = 0x10FCD8;
constexpr uint32_t TEST_MENU_NEW_CURSOR = 0x10FCDA;
constexpr uint32_t SYS_MODE = 0x10FD80;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t CALENDAR_TIME = 0x10FDD2;
constexpr uint32_t COIN_SOUND_BY_SYSTEM = 0x10FE8D;
constexpr uint32_t BYTE_10FEBC = 0x10FEBC;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10;
constexpr int MASK = 7;

// The item handlers of the test table: stand-ins at addresses of their own.
uint32_t handler(int item) { return 0xC1A100u + 0x10u * item; }

// Weekday n's four characters in the test table: "Dn" and two marks.
uint32_t weekday_text(int n) { return 0x4400'2D2Du | static_cast<uint32_t>(0x30 + n) << 16; }

struct Date {
    uint8_t year, month, day, weekday;
};

struct MenuFixture {
    MenuFixture() {
        std::vector<uint16_t> table;
        for (int item = 0; item < 7; ++item)
            table.insert(table.end(), {static_cast<uint16_t>(handler(item) >> 16), static_cast<uint16_t>(handler(item))});
        m.patch_rom(HANDLER_TABLE, table);
        std::vector<uint16_t> weekdays;
        for (int n = 0; n < 7; ++n)
            weekdays.insert(weekdays.end(), {static_cast<uint16_t>(weekday_text(n) >> 16), static_cast<uint16_t>(weekday_text(n))});
        m.patch_rom(WEEKDAY_TABLE, weekdays);
        m.patch_rom(TILE_WORD, {0x5A3C});

        record.stand_in_watching(SOUND_INIT_WAIT, SYS_MODE, 2);  // it sees sys_mode
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) {
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);  // the clear drops every pending record
        });
        record.stand_in(READ_CALENDAR, [this](services::ServiceContext& g) {
            g.write8(CALENDAR_TIME + 0, date.year);
            g.write8(CALENDAR_TIME + 1, date.month);
            g.write8(CALENDAR_TIME + 2, date.day);
            g.write8(CALENDAR_TIME + 3, date.weekday);
        });
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            uint8_t pressed = BUTTON_A;  // when the script runs out, the item under the marker
            if (!script.empty()) {
                pressed = script.front();
                script.pop_front();
            }
            g.write8(P1_INPUT_PRESSED, pressed);
        });
        for (int item = 0; item < 7; ++item) record.stand_in(handler(item));
    }

    // The menu as it stands at its frame loop, with the list empty.
    void menu_at(int cursor) {
        m.a(5) = SYS_A5;
        m.write16(TEST_MENU_CURSOR, static_cast<uint16_t>(cursor));
        m.write16(TEST_MENU_NEW_CURSOR, static_cast<uint16_t>(cursor));
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.pc() = MENU_FRAME_LOOP;
    }

    // Runs the menu until an item's handler has returned to the menu.
    void run_to_item() { ASSERT_TRUE(m.run_until(MENU_REDRAW, 5'000'000)); }

    std::vector<uint16_t> queued_words() const { return services::message_list(m); }

    int sound_inits() const { return record.count(SOUND_INIT_WAIT); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    int calendar_reads() const { return record.count(READ_CALENDAR); }
    int frames() const { return record.count(WAIT_FRAME); }
    // The interrupt mask and sys_mode at the last sound wait (-1 without one).
    int mask_at_sound_init() const { return sound_inits() ? record.calls_to(SOUND_INIT_WAIT).back().flags[MASK] : -1; }
    int sys_mode_at_sound_init() const {
        return sound_inits() ? record.calls_to(SOUND_INIT_WAIT).back().watched16(SYS_MODE) : -1;
    }
    // The items whose handlers ran, and where each was to return.
    std::vector<int> chosen() const {
        std::vector<int> found;
        for (const services::ServiceCall& c : record.calls()) {
            for (int item = 0; item < 7; ++item)
                if (c.routine == handler(item)) found.push_back(item);
        }
        return found;
    }
    std::vector<uint32_t> return_addresses() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : record.calls()) {
            for (int item = 0; item < 7; ++item)
                if (c.routine == handler(item)) found.push_back(c.return_address);
        }
        return found;
    }

    GameMachine m;
    services::GameServices record{m};
    Date date{0x26, 0x12, 0x05, 3};
    std::deque<uint8_t> script;
};

// The marker record: a blank at the old item, the marker at the new one.
std::vector<uint16_t> marker_record(int old_item, int new_item) {
    return {0x0000, 0x0000, 0x0003, static_cast<uint16_t>(0x70E5 + 3 * old_item), 0x1108, 0x20FF,
            0x0003, static_cast<uint16_t>(0x70E5 + 3 * new_item), 0x1108, 0x11FF, 0x0000};
}

TEST(SysTestModeEntry, EntryClearsWorkRamAndBothPaletteBanksAndSetsTheSystemVariables) {
    MenuFixture f;
    for (uint32_t at = 0x100000; at < 0x110000; at += 4) f.m.write32(at, 0xA5C3'5A3C);
    for (int bank = 0; bank < 2; ++bank)
        for (auto& colour : palette_state.palette_raw[bank]) colour = 0x7BCD;
    f.m.patch_placed_rom(SYS_ROM_REGION & ~1u, {0x0002});  // a system ROM of another type or region: read as data
    f.m.patch_rom(0xC00000, {0x0010, 0xF300});  // the system's first vector, unlike the cartridge's
    ASSERT_NE(f.m.read32(0), f.m.read32(0xC00000)) << "the cartridge's vectors are selected before";
    for (int n = 0; n < 4; ++n) f.m.d(n) = 0x1111'1111u * (n + 1);  // the clears use D0-D3 zeroed
    f.m.a(7) = 0x10F000;
    f.m.pc() = TEST_MODE_ENTRY;
    {
        // The palette clears stay inside the palette: 128 blocks of 64 bytes down from $402000.
        std::vector<uint8_t> below(0x10000, 0xEE);
        PageOverride below_palette(0x3F, nullptr, below.data());
        ASSERT_TRUE(f.m.run_until(AFTER_SECOND_SR_WRITE, 5'000'000));
        EXPECT_EQ(std::count(below.begin(), below.end(), 0xEE), 0x10000);
    }
    EXPECT_EQ(ccr(), 0) << "SR := $2000";
    // The last kick comes after the bank-1 clear (about 22,000 cycles before the end), not only
    // from the work-RAM loop before it.
    EXPECT_GT(watchdog_deadline, cpu.cycles + WATCHDOG_PERIOD - 33'000);

    EXPECT_EQ(f.sound_inits(), 1);
    EXPECT_EQ(f.mask_at_sound_init(), 7) << "interrupts masked";
    EXPECT_EQ(f.sys_mode_at_sound_init(), 0);
    EXPECT_EQ(f.m.a(5), SYS_A5);
    EXPECT_EQ(f.m.flag(MASK), 0) << "interrupts enabled again";
    EXPECT_EQ(f.m.read32(0), f.m.read32(0xC00000)) << "the system's vector table";
    EXPECT_EQ(palette_state.palette_bank, 0);

    // Every byte of work RAM is 0 but the variables the entry sets.
    const std::vector<std::pair<uint32_t, uint8_t>> set{
        {COIN_SOUND_BY_SYSTEM, 0xFF}, {BYTE_10FEBC, 0x01}, {REGION_CODE, 0x02}, {ARCADE_MODE, 0x80},
        {MESSAGE_LIST_END + 1, 0x10}, {MESSAGE_LIST_END + 2, 0xFF}};
    int unexpected = 0;
    for (uint32_t at = 0x100000; at < 0x110000; ++at) {
        uint8_t expected = 0;
        for (const auto& [address, value] : set)
            if (address == at) expected = value;
        if (f.m.read8(at) != expected && ++unexpected <= 5) ADD_FAILURE() << std::hex << "work RAM $" << at;
    }
    EXPECT_EQ(unexpected, 0);

    // Both banks are 0 but colours 1 and 2 of palettes 0 and 1 in bank 0, which stays selected.
    for (int bank = 0; bank < 2; ++bank)
        for (int colour = 0; colour < PALETTE_COLOURS; ++colour) {
            uint16_t expected = 0;
            if (bank == 0 && colour == 1) expected = 0x0EEE;
            if (bank == 0 && colour == 17) expected = 0x0E00;
            EXPECT_EQ(palette_state.palette_raw[bank][colour], expected) << "bank " << bank << " colour " << colour;
        }
}

TEST(SysTestModeEntry, MenuScreenShowsTheDateLineTheTileAndTheMarkerOnItemZero) {
    MenuFixture f;
    f.m.a(7) = 0x10F000;
    f.m.pc() = TEST_MODE_ENTRY;
    f.date = {0x26, 0x07, 0x15, 6};
    ASSERT_TRUE(f.m.run_until(WAIT_FRAME, 5'000'000));

    EXPECT_EQ(f.clears(), 1);
    EXPECT_EQ(f.calendar_reads(), 1);
    EXPECT_EQ(f.m.read16(TEST_MENU_CURSOR), 0);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(video_state.vram[vram_index(0x7484)], 0x5A3C) << "written directly, not through the list";
    std::vector<uint16_t> expected{static_cast<uint16_t>(MENU_RECORD >> 16), static_cast<uint16_t>(MENU_RECORD), 0, 0,
                                   // year at column 20, month at 14, day at 17, all on row 26
                                   0x0003, 0x729A, 0x0108, 0x3236, 0xFF00,
                                   0x0003, 0x71DA, 0x0108, 0x2037, 0xFF00,
                                   0x0003, 0x723A, 0x0108, 0x3135, 0xFF00,
                                   // the weekday's name at column 24
                                   0x0003, 0x731A, 0x0108, static_cast<uint16_t>(weekday_text(6) >> 16),
                                   static_cast<uint16_t>(weekday_text(6)), 0x0000};
    const auto marker = marker_record(0, 0);
    expected.insert(expected.end(), marker.begin(), marker.end());
    EXPECT_EQ(f.queued_words(), expected);
}

TEST(SysTestModeEntry, MarkerStopsAtTheEndsAndDownWinsOverUp) {
    struct Case {
        int from;
        std::vector<uint8_t> frames;
        int to;
    };
    const Case cases[] = {
        {0, {UP}, 0},                       // stops at the first item
        {6, {DOWN}, 6},                     // and at the last
        {3, {UP | DOWN}, 4},                // both together move down
        {2, {UP}, 1},
        {0, {DOWN, 0, DOWN, DOWN}, 3},      // frames without a key leave it
        {5, {DOWN, DOWN, DOWN, UP}, 5},     // held at item 6, then one up
        {1, {0x0C}, 1},                     // left and right are no moves
    };
    for (const auto& c : cases) {
        MenuFixture f;
        f.script.assign(c.frames.begin(), c.frames.end());
        f.menu_at(c.from);
        f.run_to_item();
        EXPECT_EQ(f.m.read16(TEST_MENU_CURSOR), c.to) << "from " << c.from;
        EXPECT_EQ(f.chosen(), std::vector<int>{c.to}) << "from " << c.from;
    }
}

TEST(SysTestModeEntry, EachMoveErasesTheOldMarkerAndDrawsTheNewOneAndARefusedMoveQueuesNothing) {
    MenuFixture f;
    f.script = {UP, DOWN, DOWN};
    f.menu_at(0);
    f.run_to_item();
    std::vector<uint16_t> expected = marker_record(0, 1);
    const auto second = marker_record(1, 2);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(f.queued_words(), expected) << "the refused move up from item 0 appends no record";
    EXPECT_EQ(f.m.read16(TEST_MENU_NEW_CURSOR), 2);
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST(SysTestModeEntry, ButtonARunsTheItemUnderTheMarkerWithTheRebuildAsItsReturn) {
    for (int item = 0; item < 7; ++item) {
        MenuFixture f;
        f.script = {static_cast<uint8_t>(BUTTON_A | DOWN | UP)};  // A wins over the moves
        f.menu_at(item);
        f.m.write16(TEST_MENU_NEW_CURSOR, static_cast<uint16_t>((item + 3) % 7));  // the table follows the cursor
        const uint32_t stack = f.m.a(7);
        f.run_to_item();
        EXPECT_EQ(f.chosen(), std::vector<int>{item});
        EXPECT_EQ(f.return_addresses(), std::vector<uint32_t>{MENU_REDRAW});
        EXPECT_EQ(f.m.read16(TEST_MENU_CURSOR), item) << "A leaves the marker";
        EXPECT_EQ(f.m.a(7), stack) << "the handler's return used the pushed address";
        EXPECT_EQ(f.frames(), 1);
    }
}

TEST(SysTestModeEntry, AfterAnItemTheMenuIsRebuiltWithTheMarkerOnThatItemAndAFreshDate) {
    MenuFixture f;
    f.script = {DOWN, DOWN, DOWN, DOWN, BUTTON_A};
    f.menu_at(0);
    f.run_to_item();
    ASSERT_EQ(f.chosen(), std::vector<int>{4});

    // The item changed the calendar; the menu reads it again and keeps the item under the marker.
    f.date = {0x27, 0x01, 0x31, 0};
    f.m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 0x40);  // records the item left behind
    f.m.write16(TEST_MENU_NEW_CURSOR, 1);                 // the item's own use of the scratch area
    const int clears_before = f.clears(), reads_before = f.calendar_reads();
    f.m.run_block(MENU_REDRAW);
    ASSERT_TRUE(f.m.run_until(WAIT_FRAME, 5'000'000));
    EXPECT_EQ(f.clears(), clears_before + 1);
    EXPECT_EQ(f.calendar_reads(), reads_before + 1);
    EXPECT_EQ(f.m.read16(TEST_MENU_CURSOR), 4);
    const auto words = f.queued_words();
    ASSERT_EQ(words.size(), 25u + 11u);
    EXPECT_EQ(words[4 + 3], 0x3237) << "year 27";
    EXPECT_EQ(words[9 + 3], 0x2031) << "month 1";
    EXPECT_EQ(words[14 + 3], 0x3331) << "day 31";
    EXPECT_EQ(words[19 + 3], static_cast<uint16_t>(weekday_text(0) >> 16));
    const auto marker = marker_record(4, 4);
    EXPECT_EQ(std::vector<uint16_t>(words.begin() + 25, words.end()), marker) << "erase and draw on the same row";

    // The menu goes on from the same item.
    f.script = {UP};
    f.run_to_item();
    EXPECT_EQ(f.chosen(), (std::vector<int>{4, 3}));
}

TEST(SysTestModeEntry, MisalignedEntryClearsFromA0WithD0AsOriLeavesIt) {
    MenuFixture f;
    f.m.a(0) = 0x402000;
    f.m.d(0) = 0x1234'0005;
    f.m.d(1) = 0x1111'2222;
    f.m.d(2) = 0x3333'4444;
    f.m.d(3) = 0x5555'6666;
    f.m.patch_placed_rom(SYS_ROM_REGION & ~1u, {0x0001});  // a system ROM of another type or region: read as data
    f.m.run_block(MISALIGNED_ENTRY);
    EXPECT_EQ(f.m.pc(), AFTER_SECOND_SR_WRITE);
    EXPECT_EQ(f.m.d(0), 0x1234'2005u);
    EXPECT_EQ(f.m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(f.m.a(0), 0x400000u);
    // Each 64-byte block holds D0-D3 four times; colours 1, 2, 17 and 18 then get their values.
    const uint16_t block[8] = {0x1234, 0x2005, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};
    for (int colour : {0, 3, 8, 0x0FFF}) EXPECT_EQ(palette_state.palette_raw[0][colour], block[colour % 8]) << colour;
    EXPECT_EQ(palette_state.palette_raw[0][1], 0x0EEE);
    EXPECT_EQ(palette_state.palette_raw[0][2], 0x0000);
    EXPECT_EQ(palette_state.palette_raw[0][17], 0x0E00);
    EXPECT_EQ(f.m.read8(REGION_CODE), 0x01);
    EXPECT_EQ(f.m.read8(ARCADE_MODE), 0x80);
    EXPECT_EQ(f.m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(f.m.flag(MASK), 0);
}

}  // namespace
