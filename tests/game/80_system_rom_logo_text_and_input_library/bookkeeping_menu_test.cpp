// The bookkeeping screen: the list of the two fixed rows and the used slots, the cursor that
// stops at both ends, leaving with C, opening a row with A (the detail copy from backup RAM, the
// title, the pages turned with A) and the return to the rebuilt list with the cursor kept.
// The message-list engine, the frame wait, the screen clear and the page routines are stand-ins
// on the shared record (game_services.h), which keeps what the menu hands them.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t MENU = 0xC1A74A;
constexpr uint32_t RESTART = 0xC1A74E;
constexpr uint32_t COPY_DAYS = 0xC1AE50;
constexpr uint32_t COPY_MONTHS = 0xC1AE78;
constexpr uint32_t CURSOR_RECORD = 0xC1A87E;
constexpr uint32_t DECODE_C1A920 = 0xC1A920;

constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t DAY_PAGE = 0xC1A96E;
constexpr uint32_t MONTH_PAGE = 0xC1A9BC;
constexpr uint32_t DAY_TIME_PAGE = 0xC1AA96;
constexpr uint32_t MONTH_TIME_PAGE = 0xC1AB22;
constexpr uint32_t MONTH_TOTAL_PAGE = 0xC1AAE4;
constexpr uint32_t PAGES[] = {DAY_PAGE, MONTH_PAGE, DAY_TIME_PAGE, MONTH_TIME_PAGE, MONTH_TOTAL_PAGE};

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t ROWS = 0x10F300;
constexpr uint32_t DETAIL = 0x10F500;
constexpr uint32_t CURSOR = 0x10FCDE;
constexpr uint32_t NEW_CURSOR = 0x10FCE0;
constexpr uint32_t PAGE = 0x10FCE2;
constexpr uint32_t USED_COUNT = 0x10FCE6;
constexpr uint32_t ROW_COUNT = 0x10FCE7;
constexpr uint32_t TITLE = 0x10FCE8;
constexpr uint32_t MENU_ACTIVE = 0x10FEBF;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint32_t FIXED_RECORDS = 0xC1A896;
constexpr uint32_t DETAIL_RECORDS = 0xC1AF24;

constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10, BUTTON_C = 0x40;

uint8_t* backup(uint32_t address) { return get_backup_ram() + (address - 0xD00000); }

// A name of 16 bytes that tells its block apart.
std::string block_name(int block) { return "GAME BLOCK " + std::to_string(block) + "...."; }

void use_slot(int slot, int block) {
    backup(0xD00124 + 4 * slot)[0] = 0x12;
    backup(0xD00124 + 4 * slot)[1] = 0x34;
    backup(0xD00124 + 4 * slot)[3] = uint8_t(block);
    std::string name = block_name(block);
    for (int i = 0; i < 16; ++i) backup(0xD002A0 + 16 * block)[i] = uint8_t(name[i]);
}

// Fills `count` records of 16 bytes at `address` with words that name the area and the record.
void mark_records(uint32_t address, int count, uint8_t area) {
    for (int r = 0; r < count; ++r) {
        uint8_t* at = backup(address + 16 * r);
        for (int i = 0; i < 16; ++i) at[i] = uint8_t(i == 0 ? r : i == 1 ? (r >> 8) ^ area : area + i + 3 * r);
    }
}

struct PageCall {
    uint32_t routine;
    uint32_t a2;
    uint8_t d7;
};

// A fixed row's pages: day, month, month, day; only the month pages take a line count in D7.
void expect_fixed_row_pages(const std::vector<PageCall>& pages,
                            const std::vector<PageCall>& expected) {
    ASSERT_EQ(pages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pages[i].routine, expected[i].routine) << i;
        EXPECT_EQ(pages[i].a2, expected[i].a2) << i;
        if (i == 1 || i == 2) {
            EXPECT_EQ(pages[i].d7, expected[i].d7) << i;
        }
    }
}

class BookkeepingMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // The clear leaves D0.w = $0020, D7.w = $FFFF and A1 = $3C0002; the engine saves no
        // registers; the frame wait changes none. Every list is complete and unlocked when it runs.
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) {
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
            g.d(0) = (g.d(0) & 0xFFFF0000u) | 0x0020;
            g.d(7) |= 0xFFFF;
            g.a(1) = 0x3C0002;
        });
        record.stand_in_taking_list(RUN_MESSAGE_LIST, [](services::ServiceContext& g) {
            EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
            clobber(g.m);
        });
        record.stand_in_taking_list(WAIT_FRAME, [this](services::ServiceContext& g) {
            EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
            uint8_t pressed = BUTTON_C;  // once the script is done, C leaves every screen
            if (!inputs.empty()) {
                pressed = inputs.front();
                inputs.pop_front();
            }
            g.write8(P1_PRESSED, pressed);
        });
        // Each page sees the detail copy.
        for (uint32_t page : PAGES) {
            record.stand_in_watching(page, DETAIL, 320, [](services::ServiceContext& g) { clobber(g.m); });
        }
    }

    // The lists the engine and the frame waits took, the screen clears and the page calls.
    std::vector<std::vector<uint16_t>> runs() const { return record.lists(RUN_MESSAGE_LIST); }
    std::vector<std::vector<uint16_t>> frames() const { return record.lists(WAIT_FRAME); }
    int screen_clears() const { return record.count(VRAM_CLEAR_RUN); }
    std::vector<PageCall> pages() const {
        std::vector<PageCall> found;
        for (const services::ServiceCall& c : record.calls())
            if (is_page(c.routine)) found.push_back({c.routine, c.a(2), c.byte(REG_D0 + 7)});
        return found;
    }
    // The detail copy as the last page found it.
    std::vector<uint8_t> detail_at_page() const {
        for (auto c = record.calls().rbegin(); c != record.calls().rend(); ++c)
            if (is_page(c->routine)) return c->memory;
        return {};
    }
    static bool is_page(uint32_t routine) {
        for (uint32_t page : PAGES)
            if (routine == page) return true;
        return false;
    }

    // What a called routine that keeps no registers may leave: A5 alone is kept.
    static void clobber(GameMachine& g) {
        for (int n = 0; n < 8; ++n) g.d(n) = 0xC10B0000u + 0x1111u * n;
        for (int n = 0; n < 5; ++n) g.a(n) = 0x00ABC000u + 0x100u * n;
    }

    void run_menu(std::initializer_list<uint8_t> script, uint32_t entry = MENU) {
        inputs.assign(script.begin(), script.end());
        ASSERT_TRUE(m.call(entry, 20'000'000));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(m.read8(MENU_ACTIVE), 0);
    }

    // The list record: the fixed records, then one line per used slot.
    static std::vector<uint16_t> list_words(const std::vector<std::pair<int, int>>& slots_and_blocks) {
        std::vector<uint16_t> words{uint16_t(FIXED_RECORDS >> 16), uint16_t(FIXED_RECORDS), 0, 0};
        for (auto [slot, block] : slots_and_blocks) {
            std::string name = block_name(block);
            words.insert(words.end(), {0x0005, 0x0001, 0x0108, 0x534C, 0x4F54, uint16_t(0x3120 + (slot << 8))});
            for (int i = 0; i < 16; i += 2) words.push_back(uint16_t(uint8_t(name[i]) << 8 | uint8_t(name[i + 1])));
            words.push_back(0xFF00);
        }
        words.push_back(0x0000);
        return words;
    }

    static std::vector<uint16_t> cursor_words(int from, int to) {
        return {0, 0, 0x0003, uint16_t(0x7085 + 2 * from), 0x1108, 0x20FF,
                0x0003, uint16_t(0x7085 + 2 * to), 0x1108, 0x11FF, 0x0000};
    }

    static std::vector<uint16_t> detail_title(uint32_t title) {
        return {uint16_t(DETAIL_RECORDS >> 16), uint16_t(DETAIL_RECORDS), uint16_t(title >> 16), uint16_t(title)};
    }

    std::vector<uint8_t> detail_bytes(uint32_t offset, uint32_t count) const {
        const std::vector<uint8_t> detail = detail_at_page();
        return {detail.begin() + offset, detail.begin() + offset + count};
    }

    static std::vector<uint8_t> backup_bytes(uint32_t address, uint32_t count) {
        return {backup(address), backup(address) + count};
    }

    GameMachine m;
    services::GameServices record{m};
    std::deque<uint8_t> inputs;
};

TEST_F(BookkeepingMenuTest, ListHasTheFixedRowsAndOneLinePerUsedSlotInSlotOrder) {
    use_slot(1, 3);
    use_slot(4, 0);
    use_slot(6, 7);
    for (uint32_t i = 0; i < 0xA0; i += 4) m.write32(ROWS + i, 0xA5A5A5A5);  // cleared before the scan
    m.d(0) = 0x5A5A5A5A;
    m.write16(CURSOR, 2);
    run_menu({BUTTON_C});

    EXPECT_EQ(screen_clears(), 1);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0], list_words({{1, 3}, {4, 0}, {6, 7}}));
    EXPECT_EQ(m.read8(USED_COUNT), 3);
    EXPECT_EQ(m.read8(ROW_COUNT), 5);
    const int slots[3] = {1, 4, 6}, blocks[3] = {3, 0, 7};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(m.read16(ROWS + 20 * row), slots[row]);
        EXPECT_EQ(m.read16(ROWS + 20 * row + 2), blocks[row]);
        std::string name = block_name(blocks[row]);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read8(ROWS + 20 * row + 4 + i), uint8_t(name[i]));
    }
    for (uint32_t i = 60; i < 0xA0; i += 4) EXPECT_EQ(m.read32(ROWS + i), 0u) << i;
    // A fresh entry puts the cursor on row 0 and draws it there.
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0], cursor_words(0, 0));
    EXPECT_EQ(m.read16(CURSOR), 0);
    EXPECT_TRUE(pages().empty());
}

TEST_F(BookkeepingMenuTest, LineLoopWritesOneLinePerUsedSlotForEveryCount) {
    for (int used = 1; used <= 8; ++used) {
        SCOPED_TRACE(used);
        std::vector<std::pair<int, int>> expected;
        for (int slot = 0; slot < 8; ++slot) {
            backup(0xD00124 + 4 * slot)[0] = 0;
            backup(0xD00124 + 4 * slot)[1] = 0;
        }
        for (int n = 0; n < used; ++n) {
            int slot = 7 - n;  // the last slots, so that the scan reaches slot 7
            use_slot(slot, n);
            expected.insert(expected.begin(), {slot, n});
        }
        record.clear();
        run_menu({BUTTON_C});
        ASSERT_EQ(runs().size(), 1u);
        EXPECT_EQ(runs()[0], list_words(expected));
        EXPECT_EQ(m.read8(ROW_COUNT), used + 2);
    }
}

// The line loop tests its count only after a line, so with no used slot the count wraps and 256
// lines are written (the 68000's own behaviour, kept so that a replay agrees); the list then runs
// past $10FFFF into the repeated work RAM.
TEST_F(BookkeepingMenuTest, NoUsedSlotWrapsTheLineCount) {
    run_menu({BUTTON_C});
    EXPECT_EQ(m.read8(USED_COUNT), 0);
    EXPECT_EQ(m.read8(ROW_COUNT), 2);
    ASSERT_EQ(runs().size(), 1u);
    ASSERT_EQ(runs()[0].size(), (8u + 256u * 30u + 2u) / 2u);
    EXPECT_EQ(runs()[0][4], 0x0005);
    const size_t last_line = 4 + 255 * 15;
    EXPECT_EQ(runs()[0][last_line], 0x0005);
    EXPECT_EQ(runs()[0][last_line + 2], 0x0108);
    EXPECT_EQ(runs()[0][last_line + 3], 0x534C);
    EXPECT_EQ(runs()[0][last_line + 14], 0xFF00);
    EXPECT_EQ(runs()[0].back(), 0x0000);
}

struct CursorScript {
    const char* name;
    std::vector<uint8_t> inputs;
    std::vector<std::vector<uint16_t>> frames;  // what each frame wait finds queued
    int final_cursor;
};

TEST_F(BookkeepingMenuTest, CursorMovesWithinTheRowsAndStopsAtBothEnds) {
    use_slot(1, 1);
    use_slot(4, 4);
    use_slot(6, 6);  // five rows: 0-4
    const std::vector<uint16_t> none;
    const CursorScript scripts[] = {
        {"up on row 0 is refused", {UP, BUTTON_C}, {cursor_words(0, 0), none}, 0},
        {"down to the last row, then down is refused",
         {DOWN, DOWN, DOWN, DOWN, DOWN, BUTTON_C},
         {cursor_words(0, 0), cursor_words(0, 1), cursor_words(1, 2), cursor_words(2, 3), cursor_words(3, 4),
          none},
         4},
        {"up and down together move down",
         {UP | DOWN, UP | DOWN, BUTTON_C},
         {cursor_words(0, 0), cursor_words(0, 1), cursor_words(1, 2)},
         2},
        {"down then up", {DOWN, UP, BUTTON_C}, {cursor_words(0, 0), cursor_words(0, 1), cursor_words(1, 0)}, 0},
        {"no direction bit", {DOWN, 0x8C, BUTTON_C}, {cursor_words(0, 0), cursor_words(0, 1), none}, 1},
        {"C with A leaves: C is tested first", {BUTTON_C | BUTTON_A | DOWN}, {cursor_words(0, 0)}, 0},
    };
    for (const CursorScript& s : scripts) {
        SCOPED_TRACE(s.name);
        record.clear();
        inputs.assign(s.inputs.begin(), s.inputs.end());
        ASSERT_TRUE(m.call(MENU, 20'000'000));
        EXPECT_EQ(frames(), s.frames);
        EXPECT_EQ(m.read16(CURSOR), s.final_cursor);
        EXPECT_EQ(m.read8(MENU_ACTIVE), 0);
        EXPECT_EQ(runs().size(), 1u);
        EXPECT_TRUE(pages().empty());
    }
}

TEST_F(BookkeepingMenuTest, CursorRecordAddressesColumnFourEveryOtherRow) {
    const uint16_t addresses[8] = {0x7085, 0x7087, 0x7089, 0x708B, 0x708D, 0x708F, 0x7091, 0x7093};
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        m.write16(CURSOR, uint16_t(row));
        m.a(0) = 0x10FF10;
        m.d(1) = 0xABCD20FF;
        ASSERT_TRUE(m.call(CURSOR_RECORD));
        EXPECT_EQ(m.a(0), 0x10FF18u);
        EXPECT_EQ(m.d(0) & 0xFFFF, addresses[row]);
        const uint16_t expected[4] = {0x0003, addresses[row], 0x1108, 0x20FF};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m.read16(0x10FF10 + 2 * i), expected[i]) << i;
    }
}

struct OpenCase {
    const char* name;
    int cursor;
    uint32_t title;
    uint32_t day_page, month_page;
    uint32_t days, months;  // the backup areas copied
};

TEST_F(BookkeepingMenuTest, FixedRowsShowTheirOwnTablesAndTurnThePagesWithA) {
    backup(0xD00122)[0] = 35;  // backup_system_day_position: the newest record is the ring's last
    mark_records(0xD09BA0, 36, 0x10);
    mark_records(0xD09DE0, 36, 0x20);
    mark_records(0xD0A020, 12, 0x30);
    mark_records(0xD0A0E0, 12, 0x40);
    use_slot(2, 5);
    const OpenCase cases[] = {
        {"first fixed row", 0, 0xC1AEAC, DAY_PAGE, MONTH_PAGE, 0xD09BA0, 0xD0A020},
        {"second fixed row", 1, 0xC1AEE8, DAY_TIME_PAGE, MONTH_TIME_PAGE, 0xD09DE0, 0xD0A0E0},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        record.clear();
        std::vector<uint8_t> script;
        for (int i = 0; i < c.cursor; ++i) script.push_back(DOWN);
        // Open, turn three pages with frames in between that press nothing, back with C, leave.
        script.insert(script.end(), {BUTTON_A, BUTTON_A, 0x00, BUTTON_A, DOWN, BUTTON_A, BUTTON_C, BUTTON_C});
        inputs.assign(script.begin(), script.end());
        ASSERT_TRUE(m.call(MENU, 20'000'000));
        EXPECT_EQ(m.read8(MENU_ACTIVE), 0);

        const std::vector<PageCall> expected_pages{{c.day_page, DETAIL, 0},
                                                   {c.month_page, DETAIL + 0x70, 1},
                                                   {c.month_page, DETAIL + 0xD0, 7},
                                                   {c.day_page, DETAIL, 0}};
        expect_fixed_row_pages(pages(), expected_pages);
        // The list, then one title run per page shown, then the list again with the cursor kept.
        ASSERT_EQ(runs().size(), 6u);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(runs()[i], detail_title(c.title)) << i;
        EXPECT_EQ(runs()[5], runs()[0]);
        EXPECT_EQ(screen_clears(), 6);
        EXPECT_EQ(m.read16(CURSOR), c.cursor);
        EXPECT_EQ(m.read16(PAGE), 0);
        // After C the list is rebuilt and the cursor redrawn on the same row.
        EXPECT_EQ(frames()[frames().size() - 1], cursor_words(c.cursor, c.cursor));

        // Newest day first: 35, 34, ... 29; then the twelve months as they are.
        std::vector<uint8_t> days;
        for (int r = 35; r >= 29; --r) {
            auto rec = backup_bytes(c.days + 16 * r, 16);
            days.insert(days.end(), rec.begin(), rec.end());
        }
        EXPECT_EQ(detail_bytes(0, 0x70), days);
        EXPECT_EQ(detail_bytes(0x70, 0xC0), backup_bytes(c.months, 0xC0));
    }
}

TEST_F(BookkeepingMenuTest, SlotRowCopiesItsBlocksRecordsAndShowsItsNameAsTitle) {
    use_slot(0, 2);
    use_slot(3, 5);  // the second used slot: cursor row 3
    backup(0xD0011A + 5)[0] = 2;  // this block's newest day: record 2
    backup(0xD0011A + 2)[0] = 9;
    backup(0xD00122)[0] = 11;
    mark_records(0xD08320, 36 * 8, 0x50);
    mark_records(0xD09520, 12 * 8, 0x60);
    mark_records(0xD09B20, 8, 0x70);
    inputs = {DOWN, DOWN, DOWN, BUTTON_A, BUTTON_A, BUTTON_A, BUTTON_A, BUTTON_C, BUTTON_C};
    ASSERT_TRUE(m.call(MENU, 20'000'000));

    EXPECT_EQ(m.read32(TITLE), ROWS + 20 + 4);
    const std::vector<PageCall> expected_pages{{DAY_TIME_PAGE, DETAIL, 0},
                                               {MONTH_TOTAL_PAGE, DETAIL + 0x70, 1},
                                               {MONTH_TOTAL_PAGE, DETAIL + 0xD0, 7},
                                               {DAY_TIME_PAGE, DETAIL, 0}};
    expect_fixed_row_pages(pages(), expected_pages);

    // Block 5: days at $D08E60 from record 2 back over the wrap, months at $D098E0, total at $D09B70.
    std::vector<uint8_t> days;
    for (int r : {2, 1, 0, 35, 34, 33, 32}) {
        auto rec = backup_bytes(0xD08E60 + 16 * r, 16);
        days.insert(days.end(), rec.begin(), rec.end());
    }
    EXPECT_EQ(detail_bytes(0, 0x70), days);
    EXPECT_EQ(detail_bytes(0x70, 0xC0), backup_bytes(0xD098E0, 0xC0));
    EXPECT_EQ(detail_bytes(0x130, 16), backup_bytes(0xD09B70, 16));

    std::vector<uint16_t> title = detail_title(0xC1AEFC);
    std::string name = block_name(5);
    title.insert(title.end(), {0, 0, 0x0003, 0x7143, 0x0108});
    for (int i = 0; i < 16; i += 2) title.push_back(uint16_t(uint8_t(name[i]) << 8 | uint8_t(name[i + 1])));
    title.insert(title.end(), {0xFF00, 0x0000});
    ASSERT_EQ(runs().size(), 6u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(runs()[i], title) << i;
    EXPECT_EQ(m.read16(CURSOR), 3);
    EXPECT_EQ(frames().back(), cursor_words(3, 3));
}

struct PageClearCase {
    const char* name;
    std::vector<uint8_t> inputs;
    uint32_t first_page;
    uint32_t page_long;  // $10FCE2-$10FCE5 after the screen
};

// A stale page never survives the opening: the fixed rows clear the page word and the word after
// it with one long write, a slot row the page word alone.
TEST_F(BookkeepingMenuTest, OpeningStartsOnTheDayPage) {
    use_slot(0, 0);
    const PageClearCase cases[] = {
        {"first fixed row", {BUTTON_A, BUTTON_C, BUTTON_C}, DAY_PAGE, 0},
        {"second fixed row", {DOWN, BUTTON_A, BUTTON_C, BUTTON_C}, DAY_TIME_PAGE, 0},
        {"slot row", {DOWN, DOWN, BUTTON_A, BUTTON_C, BUTTON_C}, DAY_TIME_PAGE, 0x00000BEE},
    };
    for (const PageClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        record.clear();
        m.write32(PAGE, 0x00020BEE);
        inputs.assign(c.inputs.begin(), c.inputs.end());
        ASSERT_TRUE(m.call(MENU, 20'000'000));
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_EQ(pages()[0].routine, c.first_page);
        EXPECT_EQ(pages()[0].a2, DETAIL);
        EXPECT_EQ(m.read32(PAGE), c.page_long);
    }
}

TEST_F(BookkeepingMenuTest, RestartRebuildsTheListAndKeepsTheCursor) {
    use_slot(5, 1);
    use_slot(7, 2);
    m.write16(CURSOR, 3);
    m.write16(NEW_CURSOR, 0);
    run_menu({BUTTON_C}, RESTART);
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0], list_words({{5, 1}, {7, 2}}));
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0], cursor_words(3, 3));
    EXPECT_EQ(m.read16(CURSOR), 3);
    EXPECT_EQ(m.read16(NEW_CURSOR), 3);
}

TEST_F(BookkeepingMenuTest, MenuIsActiveWhileTheListRuns) {
    std::vector<uint8_t> active;
    record.stand_in_taking_list(WAIT_FRAME, [&](services::ServiceContext& g) {
        active.push_back(g.read8(MENU_ACTIVE));
        g.write8(P1_PRESSED, active.size() < 3 ? DOWN : BUTTON_C);
    });
    m.write8(MENU_ACTIVE, 0);
    ASSERT_TRUE(m.call(MENU, 20'000'000));
    EXPECT_EQ(active, (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(m.read8(MENU_ACTIVE), 0);
}

struct DayCopyCase {
    uint16_t d0;  // only the low byte counts
    std::vector<int> records;
};

TEST_F(BookkeepingMenuTest, DayCopyTakesTheNewestSevenRecordsAndWrapsAtRecordZero) {
    mark_records(0xD09BA0, 36, 0x11);
    const DayCopyCase cases[] = {
        {0x0002, {2, 1, 0, 35, 34, 33, 32}},
        {0xFF00, {0, 35, 34, 33, 32, 31, 30}},
        {0x0023, {35, 34, 33, 32, 31, 30, 29}},
        {0x1706, {6, 5, 4, 3, 2, 1, 0}},
    };
    for (const DayCopyCase& c : cases) {
        SCOPED_TRACE(c.d0);
        for (uint32_t i = 0; i < 0x80; i += 4) m.write32(DETAIL + i, 0xEEEEEEEE);
        m.d(0) = 0xABCD0000u | c.d0;
        m.a(1) = DETAIL;
        m.a(2) = 0xD09BA0;
        ASSERT_TRUE(m.call(COPY_DAYS));
        EXPECT_EQ(m.a(1), DETAIL + 0x70);
        EXPECT_EQ(m.a(2), 0xD09BA0u);
        for (int n = 0; n < 7; ++n) {
            auto rec = backup_bytes(0xD09BA0 + 16 * c.records[n], 16);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read8(DETAIL + 16 * n + i), rec[i]) << n << " " << i;
        }
        EXPECT_EQ(m.read32(DETAIL + 0x70), 0xEEEEEEEEu);
    }
}

TEST_F(BookkeepingMenuTest, MonthCopyMovesTwelveRecords) {
    mark_records(0xD0A020, 13, 0x22);
    for (uint32_t i = 0; i < 0xC4; i += 4) m.write32(DETAIL + 0x70 + i, 0xEEEEEEEE);
    m.a(1) = DETAIL + 0x70;
    m.a(2) = 0xD0A020;
    ASSERT_TRUE(m.call(COPY_MONTHS));
    EXPECT_EQ(m.a(1), DETAIL + 0x70 + 0xC0);
    EXPECT_EQ(m.a(2), 0xD0A020u + 0xC0);
    auto months = backup_bytes(0xD0A020, 0xC0);
    for (uint32_t i = 0; i < 0xC0; ++i) EXPECT_EQ(m.read8(DETAIL + 0x70 + i), months[i]) << i;
    EXPECT_EQ(m.read32(DETAIL + 0x130), 0xEEEEEEEEu);
}

struct InsideCase {
    const char* name;
    uint8_t d0;
    uint8_t byte;  // at A2 - 1, bit 3 tested and set
    uint32_t page;
    uint32_t a2;
    uint8_t d7;
};

// The words from inside the LEA at $C1A91E: AND.B #$2D with D0, BSET D4,-(A2), then the page
// choice of the first fixed row on the moved A2.
TEST_F(BookkeepingMenuTest, EntryInsideTheDetailLeaTestsAndSetsABitBeforeThePageChoice) {
    const InsideCase cases[] = {
        {"bit clear: the day page", 0xFF, 0x00, DAY_PAGE, 0x10F4FF, 0x55},
        {"bit set, D0 & $2D = 1: months 1-6", 0x01, 0x08, MONTH_PAGE, 0x10F4FF + 0x70, 1},
        {"bit set, D0 & $2D = $2C: months 7-12", 0xFC, 0xFF, MONTH_PAGE, 0x10F4FF + 0xD0, 7},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        m.a(7) = 0x10F000;
        m.a(2) = 0x10F500;
        m.d(0) = 0x12340000u | c.d0;
        m.d(4) = 0x0000000B;  // bit 11 of a byte is bit 3
        m.d(7) = 0x55;
        m.write8(0x10F4FF, c.byte);
        m.pc() = DECODE_C1A920;
        m.run_block(DECODE_C1A920);
        EXPECT_EQ(m.pc(), c.page);
        EXPECT_EQ(m.read32(m.a(7)), c.page == DAY_PAGE ? 0xC1A92Cu : 0xC1A944u);
        EXPECT_EQ(m.a(2), c.a2);
        EXPECT_EQ(m.d(7) & 0xFF, c.d7);
        EXPECT_EQ(m.read8(0x10F4FF), uint8_t(c.byte | 0x08));
    }
}

}  // namespace
