// The game-settings editor of a cartridge slot: the declaration read from the cartridge's settings
// block (item table, descriptors, texts), the saved values loaded from the slot's block, the page
// of titles, the cursor that stops at both ends and turns pages of eight, left/right on a time,
// the value steps of A and B for every kind of setting, and C, which stores all sixteen values.
// The screen clear, the message-list engine, the frame wait and the value drawer are stand-ins
// on the shared record (game_services.h), which keeps what the editor hands them; the cursor mark
// is the real routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t EDITOR = 0xC1A120;
constexpr uint32_t MAIN_LOOP = 0xC1A324;

constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t DRAW_VALUE = 0xC1A4C2;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t ROWS = 0x10F300;
constexpr uint32_t DESCRIPTORS = 0x10F500;
constexpr uint32_t TEXTS = 0x10F510;
constexpr uint32_t ITEMS = 0x10FC00;
constexpr uint32_t SLOT_MENU_CURSOR = 0x10FCDE;
constexpr uint32_t CURSOR = 0x10FCE2;
constexpr uint32_t NEW_CURSOR = 0x10FCE4;
constexpr uint32_t EDITOR_ROW = 0x10FCE8;
constexpr uint32_t ITEM_COUNT = 0x10FCEC;
constexpr uint32_t FIRST = 0x10FCEE;
constexpr uint32_t TIME_FIELD = 0x10FD00;
constexpr uint32_t SETTINGS = 0x10FD84;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t P1_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint32_t REGION_BYTE = 0xC00401;
constexpr uint32_t SETTINGS_BLOCKS = 0x000116;
constexpr uint32_t BLOCK = 0x0F8000;  // where the test puts the cartridge's settings block

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, BUTTON_A = 0x10, BUTTON_B = 0x20,
                  BUTTON_C = 0x40;

uint8_t* backup(uint32_t address) { return get_backup_ram() + (address - 0xD00000); }

// A 12-byte text that names its place in the block.
std::string text12(int n) {
    std::string s = "TEXT " + std::to_string(n);
    s.resize(12, '.');
    return s;
}

// The settings declaration of a cartridge: +16/+18 time defaults ($FFFF absent), +20/+21 count
// defaults ($FF absent), +22.. choice bytes (low nibble the number of choices), texts from +32.
struct Declaration {
    uint16_t time0 = 0xFFFF, time1 = 0xFFFF;
    uint8_t count2 = 0xFF, count3 = 0xFF;
    std::vector<uint8_t> choices;  // at most ten
    int text_count() const {
        int n = (time0 != 0xFFFF) + (time1 != 0xFFFF) + (count2 != 0xFF) + (count3 != 0xFF);
        for (uint8_t c : choices) {
            if ((c & 0x0F) == 0) break;
            n += 1 + (c & 0x0F);
        }
        return n;
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> b(32, 0);
        for (int i = 0; i < 16; ++i) b[i] = uint8_t('N' + i % 8);
        b[16] = uint8_t(time0 >> 8), b[17] = uint8_t(time0);
        b[18] = uint8_t(time1 >> 8), b[19] = uint8_t(time1);
        b[20] = count2, b[21] = count3;
        for (size_t i = 0; i < choices.size() && i < 10; ++i) b[22 + i] = choices[i];
        for (int t = 0; t < text_count() + 2; ++t) {
            std::string s = text12(t);
            b.insert(b.end(), s.begin(), s.end());
        }
        return b;
    }
};

std::vector<uint16_t> words_of(const std::string& s) {
    std::vector<uint16_t> w;
    for (size_t i = 0; i + 1 < s.size(); i += 2) w.push_back(uint16_t(uint8_t(s[i]) << 8 | uint8_t(s[i + 1])));
    return w;
}

struct Frame {
    uint8_t pressed;
    uint8_t repeat;
};

class SlotEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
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
            Frame f{BUTTON_C, 0};  // once the script is done, C leaves
            if (!inputs.empty()) {
                f = inputs.front();
                inputs.pop_front();
            }
            g.write8(P1_PRESSED, f.pressed);
            g.write8(P1_REPEAT, f.repeat);
        });
        // The drawer keeps A1, A4, A5, D3, D4, D7 and changes the others (as the real one does);
        // it sees the cursor.
        record.stand_in_watching(DRAW_VALUE, CURSOR, 2, [](services::ServiceContext& g) {
            for (int n : {0, 1, 2, 5, 6}) g.d(n) = 0xD7A00000u + 0x111u * n;
            for (int n : {0, 2, 3, 6}) g.a(n) = 0x00DD0000u + 0x100u * n;
        });
    }

    static void clobber(GameMachine& g) {
        for (int n = 0; n < 8; ++n) g.d(n) = 0xC10B0000u + 0x1111u * n;
        for (int n = 0; n < 5; ++n) g.a(n) = 0x00ABC000u + 0x100u * n;
        g.a(6) = 0x00ABC600u;
    }

    // The lists the engine and the frame waits took, the screen clears, the cursor at each value drawn.
    std::vector<std::vector<uint16_t>> runs() const { return record.lists(RUN_MESSAGE_LIST); }
    std::vector<std::vector<uint16_t>> frames() const { return record.lists(WAIT_FRAME); }
    int screen_clears() const { return record.count(VRAM_CLEAR_RUN); }
    std::vector<uint16_t> drawn() const { return record.watched16(DRAW_VALUE, CURSOR); }

    // The cartridge of the chosen region names `declaration`; slot row 2 (slot 3, block 5) is open.
    void install(const Declaration& declaration, uint8_t region = 1) {
        uint16_t region_word = m.read16(REGION_BYTE - 1);
        m.patch_placed_rom(REGION_BYTE - 1, {uint16_t((region_word & 0xFF00) | region)});  // a system ROM of another type or region: read as data
        std::vector<uint16_t> pointers(6, 0x0000);
        pointers[2 * region] = uint16_t(BLOCK >> 16);
        pointers[2 * region + 1] = uint16_t(BLOCK);
        m.patch_rom(SETTINGS_BLOCKS, pointers);
        std::vector<uint8_t> b = declaration.bytes();
        std::vector<uint16_t> w;
        for (size_t i = 0; i + 1 < b.size(); i += 2) w.push_back(uint16_t(b[i] << 8 | b[i + 1]));
        m.patch_rom(BLOCK, w);
        m.write16(SLOT_MENU_CURSOR, 2);
        m.write16(ROWS + 20, 3);  // the second row of slot_menu_rows: slot 3, block 5
        m.write16(ROWS + 22, 5);
        name = "SLOT NAME ABCDEF";
        for (int i = 0; i < 16; ++i) m.write8(ROWS + 24 + i, uint8_t(name[i]));
        for (int i = 0; i < 16; ++i) backup(0xD00220 + 16 * 5)[i] = uint8_t(0x40 + i);
    }

    void run_editor(std::initializer_list<Frame> script) {
        inputs.assign(script.begin(), script.end());
        ASSERT_TRUE(m.call(EDITOR, 20'000'000));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }

    // A page of the item table already built: `numbers` are the setting numbers in order.
    void set_up_items(const std::vector<int>& numbers, uint16_t cursor) {
        static const int offsets[14] = {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        for (size_t i = 0; i < numbers.size(); ++i) {
            m.write16(ITEMS + 4 * uint32_t(i), uint16_t(numbers[i]));
            m.write16(ITEMS + 4 * uint32_t(i) + 2, uint16_t(offsets[numbers[i]]));
        }
        m.write16(ITEM_COUNT, uint16_t(numbers.size()));
        m.write16(CURSOR, cursor);
        m.write16(NEW_CURSOR, cursor);
        m.write16(FIRST, cursor & 0xFFF8);
        m.write32(EDITOR_ROW, ROWS + 20);
        m.write16(ROWS + 22, 5);
    }

    // Runs the frame loop from its head until C.
    void run_loop(std::initializer_list<Frame> script) {
        inputs.assign(script.begin(), script.end());
        ASSERT_TRUE(m.call(MAIN_LOOP, 20'000'000));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    }

    // The page's title record for the settings whose text numbers are given.
    std::vector<uint16_t> page_words(const std::vector<int>& title_texts) const {
        std::vector<uint16_t> w{0, 0, 0x0003, 0x7144, 0x0108};
        for (uint16_t x : words_of(name)) w.push_back(x);
        w.insert(w.end(), {0xFF00, 0x0003, 0x70C7});
        for (int t : title_texts) {
            w.push_back(0x0108);
            for (uint16_t x : words_of(text12(t))) w.push_back(x);
            w.insert(w.end(), {0xFF00, 0x0005, 0x0002});
        }
        w.pop_back();  // the last command's operand is dropped, the command becomes the end word
        w.back() = 0x0000;
        return w;
    }

    static std::vector<uint16_t> cursor_words(int from, int to) {
        return {0, 0, 0x0003, uint16_t(0x7067 + 3 * (from & 7)), 0x1108, 0x20FF,
                0x0003, uint16_t(0x7067 + 3 * (to & 7)), 0x1108, 0x11FF, 0x0000};
    }

    GameMachine m;
    services::GameServices record{m};
    std::deque<Frame> inputs;
    std::string name;
};

TEST_F(SlotEditorTest, DeclarationBuildsTheItemTableOfThePresentSettings) {
    Declaration d;
    d.count3 = 5;
    d.choices = {0x12, 0x03, 0x21};
    install(d);
    run_editor({});

    EXPECT_EQ(m.read16(ITEM_COUNT), 4);
    const uint16_t items[4][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.read16(ITEMS + 4 * i), items[i][0]) << i;
        EXPECT_EQ(m.read16(ITEMS + 4 * i + 2), items[i][1]) << i;
    }
    std::vector<uint8_t> b = d.bytes();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read8(DESCRIPTORS + i), b[16 + i]) << i;
    // Titles and choice texts in block order: 1 + (1+2) + (1+3) + (1+1) = 10 texts.
    for (uint32_t i = 0; i < 12 * 10; ++i) EXPECT_EQ(m.read8(TEXTS + i), b[32 + i]) << i;
    EXPECT_EQ(m.read8(TEXTS + 120), 0);  // nothing beyond the declared texts
    EXPECT_EQ(m.read32(EDITOR_ROW), ROWS + 20);
    // The titles: setting 3 is text 0, the choices' titles texts 1, 4 and 8.
    EXPECT_EQ(screen_clears(), 1);
    ASSERT_EQ(runs().size(), 1u);  // fewer than eight values: no second run
    EXPECT_EQ(runs()[0], page_words({0, 1, 4, 8}));
    EXPECT_EQ(drawn(), (std::vector<uint16_t>{0, 1, 2, 3}));
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0], cursor_words(0, 0));
}

TEST_F(SlotEditorTest, EveryKindPresentGivesTheFixedNumbersAndOffsets) {
    Declaration d;
    d.time0 = 0x0130;
    d.time1 = 0x0200;
    d.count2 = 3;
    d.count3 = 0;
    d.choices = {0x02};
    install(d, 0);
    run_editor({});
    EXPECT_EQ(m.read16(ITEM_COUNT), 5);
    const uint16_t items[5][2] = {{0, 0}, {1, 2}, {2, 4}, {3, 5}, {4, 6}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.read16(ITEMS + 4 * i), items[i][0]) << i;
        EXPECT_EQ(m.read16(ITEMS + 4 * i + 2), items[i][1]) << i;
    }
    ASSERT_FALSE(runs().empty());
    EXPECT_EQ(runs()[0], page_words({0, 1, 2, 3, 4}));
}

TEST_F(SlotEditorTest, TheTenthChoiceSettingIsTheLastOneRead) {
    Declaration d;
    d.choices = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    install(d);
    run_editor({});
    // The byte after the ten choice bytes (the first text, "T") would be a further setting.
    ASSERT_EQ(m.read8(TEXTS), uint8_t('T'));
    EXPECT_EQ(m.read16(ITEM_COUNT), 10);
    EXPECT_EQ(m.read16(ITEMS + 4 * 9), 13);
    EXPECT_EQ(m.read16(ITEMS + 4 * 9 + 2), 15);
    EXPECT_EQ(m.read16(ITEMS + 4 * 10), 0);
}

TEST_F(SlotEditorTest, NoSettingDeclaredGivesAnEmptyPage) {
    install(Declaration{});
    run_editor({{DOWN, 0}, {UP, 0}});
    EXPECT_EQ(m.read16(ITEM_COUNT), 0);
    ASSERT_EQ(runs().size(), 1u);
    std::vector<uint16_t> w{0, 0, 0x0003, 0x7144, 0x0108};
    for (uint16_t x : words_of(name)) w.push_back(x);
    w.insert(w.end(), {0xFF00, 0x0000});
    EXPECT_EQ(runs()[0], w);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SlotEditorTest, SavedValuesAreLoadedAndCStoresAllSixteenBack) {
    Declaration d;
    d.count2 = 9;
    install(d);
    run_editor({{0, 0}});
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read8(SETTINGS + i), 0x40 + i) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(backup(0xD00220 + 16 * 5)[i], 0x40 + i) << i;
    EXPECT_EQ(m.read8(0x10FD00 + 1), 0);  // time field cleared for the page
}

TEST_F(SlotEditorTest, CStoresTheEditedValuesIntoTheSlotsBlock) {
    set_up_items({2}, 0);
    for (int i = 0; i < 16; ++i) m.write8(SETTINGS + i, uint8_t(0x70 + i));
    m.write8(SETTINGS + 4, 7);
    run_loop({{0, BUTTON_A}, {BUTTON_C, 0}});
    EXPECT_EQ(m.read8(SETTINGS + 4), 8);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(backup(0xD00220 + 16 * 5)[i], i == 4 ? 8 : 0x70 + i) << i;
    EXPECT_EQ(backup(0xD00220 + 16 * 4)[0], 0);  // the block before is untouched
    EXPECT_EQ(backup(0xD00220 + 16 * 6)[0], 0);
}

// Twelve choice settings' worth of items (four fixed kinds absent: ten choices plus two counts).
class SlotEditorPagesTest : public SlotEditorTest {
protected:
    void SetUp() override {
        SlotEditorTest::SetUp();
        Declaration d;
        d.count2 = 5;
        d.count3 = 6;
        d.choices = {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
        install(d);
    }
};

TEST_F(SlotEditorPagesTest, DownOnTheEighthSettingShowsTheSecondPage) {
    run_editor({{DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}});
    EXPECT_EQ(m.read16(ITEM_COUNT), 12);
    EXPECT_EQ(screen_clears(), 2);
    ASSERT_EQ(runs().size(), 3u);  // the first page and its eight values, the second page
    // Texts: counts 0, 1; choice k (0-9) title at 2 + 2k.
    EXPECT_EQ(runs()[0], page_words({0, 1, 2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(runs()[2], page_words({14, 16, 18, 20}));
    EXPECT_EQ(m.read16(FIRST), 8);
    EXPECT_EQ(m.read16(CURSOR), 8);
    EXPECT_EQ(drawn(), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_EQ(frames().size(), 9u);
    EXPECT_EQ(frames()[1], cursor_words(0, 1));
    EXPECT_EQ(frames()[7], cursor_words(6, 7));
    EXPECT_EQ(frames()[8], cursor_words(8, 8));  // the new page, its mark on the first line
}

TEST_F(SlotEditorPagesTest, UpOnTheFirstLineOfThePageShowsThePreviousPage) {
    run_editor({{DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {UP, 0}});
    EXPECT_EQ(screen_clears(), 3);
    ASSERT_EQ(runs().size(), 5u);
    EXPECT_EQ(runs()[3], page_words({0, 1, 2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(m.read16(FIRST), 0);
    EXPECT_EQ(m.read16(CURSOR), 7);
    ASSERT_EQ(frames().size(), 10u);
    EXPECT_EQ(frames()[9], cursor_words(7, 7));
}

TEST_F(SlotEditorPagesTest, TheCursorStopsAtBothEnds) {
    // Up on setting 0; then to the last (11) and down there.
    run_editor({{UP, 0}, {UP | DOWN, 0}, {UP, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0},
                {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}, {DOWN, 0}});
    ASSERT_EQ(frames().size(), 16u);
    EXPECT_EQ(frames()[1], std::vector<uint16_t>{});  // up on 0: nothing written
    EXPECT_EQ(frames()[2], cursor_words(0, 1));       // both: down
    EXPECT_EQ(frames()[3], cursor_words(1, 0));
    EXPECT_EQ(m.read16(CURSOR), 11);
    EXPECT_EQ(frames()[14], cursor_words(10, 11));
    EXPECT_EQ(frames()[15], std::vector<uint16_t>{});  // down on 11: nothing
    EXPECT_EQ(m.read16(NEW_CURSOR), 11);
}

// The value steps: one frame with A or B (auto-repeat byte), then C.
struct StepCase {
    const char* what;
    int setting;
    uint16_t time_field;
    uint8_t before[2];  // the value byte (and the seconds byte of a time)
    uint8_t keys;
    uint8_t after[2];
};

class SlotEditorStepTest : public SlotEditorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SlotEditorStepTest, StepsAndWraps) {
    const StepCase& c = GetParam();
    set_up_items({c.setting}, 0);
    m.write8(DESCRIPTORS + 6, 0x23);  // the first choice setting: 3 choices, default 2
    const uint32_t offsets[5] = {0, 2, 4, 5, 6};
    const uint32_t offset = offsets[c.setting];
    const bool time = c.setting < 2;
    // Every other byte around the value is not 0 (the byte in front of the settings is
    // region_code, not 0 on a machine of regions 1 and 2): only the time's own minutes decide
    // whether 00:00 is stepped over.
    m.write8(SETTINGS - 1, 0x01);
    for (uint32_t i = 0; i < 15; ++i) m.write8(SETTINGS + i, 0x01);
    m.write8(SETTINGS + offset, c.before[0]);
    if (time) m.write8(SETTINGS + offset + 1, c.before[1]);
    m.write16(TIME_FIELD, c.time_field);
    run_loop({{0, c.keys}});
    EXPECT_EQ(m.read8(SETTINGS + offset), c.after[0]);
    if (time) {
        EXPECT_EQ(m.read8(SETTINGS + offset + 1), c.after[1]);
    }
    EXPECT_EQ(drawn(), std::vector<uint16_t>{0});
    EXPECT_EQ(m.read8(SETTINGS + 15), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SlotEditorStepTest,
    ::testing::Values(
        StepCase{"seconds 00:01 B skips 00:00", 0, 1, {0x00, 0x01}, BUTTON_B, {0x00, 0x59}},
        StepCase{"seconds 00:59 A skips 00:00", 0, 1, {0x00, 0x59}, BUTTON_A, {0x00, 0x01}},
        StepCase{"seconds 01:00 B", 0, 1, {0x01, 0x00}, BUTTON_B, {0x01, 0x59}},
        StepCase{"seconds 01:59 A", 0, 1, {0x01, 0x59}, BUTTON_A, {0x01, 0x00}},
        StepCase{"seconds 00:09 A is BCD", 0, 1, {0x00, 0x09}, BUTTON_A | BUTTON_B, {0x00, 0x10}},
        StepCase{"minutes 01:00 B has no guard", 0, 0, {0x01, 0x00}, BUTTON_B, {0x00, 0x00}},
        StepCase{"minutes 29:30 A", 0, 0, {0x29, 0x30}, BUTTON_A, {0x00, 0x30}},
        StepCase{"minutes 00:30 B", 0, 0, {0x00, 0x30}, BUTTON_B, {0x29, 0x30}},
        StepCase{"minutes 09:00 A", 0, 0, {0x09, 0x00}, BUTTON_A, {0x10, 0x00}},
        StepCase{"second time minutes 29:30 A", 1, 0, {0x29, 0x30}, BUTTON_A, {0x00, 0x30}},
        StepCase{"second time minutes 00:30 B", 1, 0, {0x00, 0x30}, BUTTON_B, {0x29, 0x30}},
        StepCase{"second time seconds 00:01 B", 1, 1, {0x00, 0x01}, BUTTON_B, {0x00, 0x59}},
        StepCase{"count 2 at 99 A", 2, 0, {99}, BUTTON_A, {1}},
        StepCase{"count 2 at 1 B", 2, 0, {1}, BUTTON_B, {99}},
        StepCase{"count 2 at 50 A", 2, 0, {50}, BUTTON_A, {51}},
        StepCase{"count 2 at 50 B", 2, 0, {50}, BUTTON_B, {49}},
        StepCase{"count 3 at 100 A", 3, 0, {100}, BUTTON_A, {0}},
        StepCase{"count 3 at 0 B", 3, 0, {0}, BUTTON_B, {100}},
        StepCase{"count 3 at 1 B", 3, 0, {1}, BUTTON_B, {0}},
        StepCase{"count 3 at 99 A", 3, 0, {99}, BUTTON_A, {100}},
        StepCase{"choice at 2 of 3 A", 4, 0, {2}, BUTTON_A, {0}},
        StepCase{"choice at 0 of 3 B", 4, 0, {0}, BUTTON_B, {2}},
        StepCase{"choice at 1 of 3 A", 4, 0, {1}, BUTTON_A, {2}},
        StepCase{"choice at 1 of 3 B", 4, 0, {1}, BUTTON_B, {0}}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        std::string s = info.param.what;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST_F(SlotEditorTest, LeftOrRightFlipsTheTimeFieldOnlyOnATime) {
    for (int setting : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(setting);
        record.clear();
        set_up_items({setting}, 0);
        m.write8(DESCRIPTORS + 6, 0x02);
        for (int i = 0; i < 16; ++i) m.write8(SETTINGS + i, uint8_t(i + 1));
        m.write16(TIME_FIELD, 0);
        m.write16(TIME_FIELD + 2, 0x1234);
        run_loop({{LEFT, 0}, {RIGHT, 0}, {LEFT | RIGHT, 0}});
        const bool time = setting < 2;
        EXPECT_EQ(m.read16(TIME_FIELD), time ? 1 : 0);
        EXPECT_EQ(m.read16(TIME_FIELD + 2), 0x1234);
        EXPECT_EQ(drawn().size(), time ? 3u : 0u);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read8(SETTINGS + i), i + 1) << i;
    }
}

TEST_F(SlotEditorTest, NoAOrBRepeatChangesNothing) {
    set_up_items({2, 4}, 1);
    m.write8(DESCRIPTORS + 6, 0x03);
    m.write8(SETTINGS + 4, 7);
    m.write8(SETTINGS + 6, 1);
    run_loop({{0, 0}, {BUTTON_A, 0}, {0, 0x0F}, {0, 0x80}});
    EXPECT_EQ(m.read8(SETTINGS + 4), 7);
    EXPECT_EQ(m.read8(SETTINGS + 6), 1);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SlotEditorTest, AStepsTheValueUnderTheCursor) {
    // The cursor on the second item (a choice at offset 7) of a page whose first is a count.
    set_up_items({2, 5}, 1);
    m.write8(DESCRIPTORS + 7, 0x04);
    m.write8(SETTINGS + 4, 7);
    m.write8(SETTINGS + 7, 1);
    run_loop({{0, BUTTON_A}, {0, BUTTON_A}});
    EXPECT_EQ(m.read8(SETTINGS + 4), 7);
    EXPECT_EQ(m.read8(SETTINGS + 7), 3);
    EXPECT_EQ(drawn(), (std::vector<uint16_t>{1, 1}));
}

// A move from or to a time line redraws the time's value around the cursor move: the first call
// with sys_menu_cursor on the old line (while sys_menu_new_cursor already names the new one), the
// second after the mark moved.
TEST_F(SlotEditorTest, TimeValuesAreRedrawnAroundACursorMove) {
    struct Case {
        std::vector<int> numbers;
        uint16_t from;
        uint8_t key;
        std::vector<uint16_t> drawn;
    };
    const Case cases[] = {
        {{0, 2, 1}, 0, DOWN, {0}},      // from a time to a count
        {{0, 2, 1}, 1, DOWN, {2}},      // from a count to a time
        {{0, 1}, 0, DOWN, {0, 1}},      // time to time
        {{2, 3, 4}, 1, UP, {}},         // neither
        {{2, 0}, 1, UP, {1}},           // from a time up to a count
        {{1, 2}, 0, DOWN, {0}},         // the second time setting (value offset 2) as well
        {{2, 1}, 0, DOWN, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        record.clear();
        set_up_items(c.numbers, c.from);
        run_loop({{c.key, 0}});
        EXPECT_EQ(drawn(), c.drawn);
        int to = c.key == DOWN ? c.from + 1 : c.from - 1;
        EXPECT_EQ(m.read16(CURSOR), to);
        ASSERT_EQ(frames().size(), 2u);
        EXPECT_EQ(frames()[1], cursor_words(c.from, to));
    }
}

TEST_F(SlotEditorTest, TheRegionPicksTheSettingsBlock) {
    for (uint8_t region : {0, 1, 2}) {
        SCOPED_TRACE(region);
        Declaration d;
        d.choices = {uint8_t(region + 1)};
        install(d, region);
        run_editor({});
        EXPECT_EQ(m.read16(ITEM_COUNT), 1);
        EXPECT_EQ(m.read8(DESCRIPTORS + 6), region + 1);
        for (int i = 0; i < 16; ++i) m.write8(DESCRIPTORS + i, 0);
    }
}

// The slot game-settings editor's selections and counts: the order of the
// slot and source selections around the declaration read, the slot menu's counts kept, and a newly
// pressed A on a time line, which steps the value rather than choosing minutes or seconds.

constexpr uint32_t SLOT_MENU_USED_COUNT = 0x10FCE6;
constexpr uint32_t SLOT_MENU_ROW_COUNT = 0x10FCE7;

// A block with one choice setting of two choices; slot row 1 of slot_menu_rows holds slot 4.
void install(GameMachine& m) {
    uint16_t region_word = m.read16(0xC00400);
    m.patch_placed_rom(0xC00400, {uint16_t(region_word & 0xFF00)});  // a system ROM of another type or region: read as data
    m.patch_rom(0x000116, {uint16_t(BLOCK >> 16), uint16_t(BLOCK)});
    std::vector<uint16_t> block(16 + 18, 0x2E2E);
    for (int i = 8; i < 16; ++i) block[i] = 0xFFFF;  // no times, no counts (+16..+21), then:
    block[11] = 0x0200;                             // +22: two choices; +23 ends the list
    m.patch_rom(BLOCK, block);
    m.write16(SLOT_MENU_CURSOR, 1);
    m.write16(ROWS, 4);
    m.write16(ROWS + 2, 2);
}

TEST(SlotEditor, SelectsTheSlotAndItsSourcesAroundTheDeclarationRead) {
    GameMachine m;
    m.a(5) = SYS_A5;
    install(m);
    access_log_begin();
    m.run_block(EDITOR);
    const AccessLogEntry* entries = nullptr;
    size_t count = access_log_end(&entries);
    EXPECT_EQ(m.pc(), 0xC1A200u);
    std::vector<std::pair<uint32_t, uint32_t>> io;
    bool header_read_between = false;
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = entries[i];
        if (e.is_write && e.addr >= 0x300000 && e.addr < 0x400000) io.push_back({e.addr, e.value});
        if (!e.is_write && e.addr >= BLOCK && e.addr < BLOCK + 64 && io.size() == 2) header_read_between = true;
    }
    ASSERT_EQ(io.size(), 3u);
    EXPECT_EQ(io[0], (std::pair<uint32_t, uint32_t>{SLOT_SELECT, 4}));
    EXPECT_EQ(io[1].first, SOURCES_FROM_CARTRIDGE);
    EXPECT_EQ(io[2].first, SOURCES_FROM_SYSTEM);
    EXPECT_TRUE(header_read_between);
    EXPECT_EQ(m.read16(ITEM_COUNT), 0u);  // the count is stored by the load that follows
    EXPECT_EQ(m.read16(ITEMS), 4u);
}

TEST(SlotEditor, KeepsTheSlotMenusCountsAndStartsOnTheFirstSetting) {
    GameMachine m;
    m.a(5) = SYS_A5;
    install(m);
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.write16(CURSOR, 5);
    m.write16(NEW_CURSOR, 6);
    m.write8(SLOT_MENU_USED_COUNT, 3);
    m.write8(SLOT_MENU_ROW_COUNT, 4);
    services::GameServices s(m);
    s.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
    s.stand_in_taking_list(RUN_MESSAGE_LIST);
    s.stand_in(DRAW_VALUE);
    s.stand_in_taking_list(WAIT_FRAME, [](services::ServiceContext& g) { g.write8(P1_PRESSED, BUTTON_C); });
    ASSERT_TRUE(m.call(EDITOR, 2'000'000));
    EXPECT_EQ(m.read8(SLOT_MENU_USED_COUNT), 3);
    EXPECT_EQ(m.read8(SLOT_MENU_ROW_COUNT), 4);
    EXPECT_EQ(m.read16(CURSOR), 0);
    EXPECT_EQ(m.read16(NEW_CURSOR), 0);
    EXPECT_EQ(m.read16(ITEM_COUNT), 1);
}

TEST(SlotEditor, NewlyPressedAOnATimeStepsTheValue) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.write16(ITEMS, 1);
    m.write16(ITEMS + 2, 2);
    m.write16(ITEM_COUNT, 1);
    m.write32(EDITOR_ROW, ROWS);
    m.write8(SETTINGS + 2, 0x05);
    m.write8(SETTINGS + 3, 0x30);
    int frame = 0;
    services::GameServices s(m);
    s.stand_in_watching(DRAW_VALUE, TIME_FIELD, 2);  // the time word as the drawer finds it
    s.stand_in(WAIT_FRAME, [&frame](services::ServiceContext& g) {
        g.write8(P1_PRESSED, frame == 0 ? BUTTON_A : BUTTON_C);
        g.write8(P1_REPEAT, frame == 0 ? BUTTON_A : 0);
        ++frame;
    });
    ASSERT_TRUE(m.call(MAIN_LOOP, 2'000'000));
    EXPECT_EQ(m.read16(TIME_FIELD), 0);
    EXPECT_EQ(m.read8(SETTINGS + 2), 0x06);
    EXPECT_EQ(m.read8(SETTINGS + 3), 0x30);
    EXPECT_EQ(s.watched16(DRAW_VALUE, TIME_FIELD), std::vector<uint16_t>{0});  // the time word at each value drawn
}

}  // namespace
