// The control-block monitor's items at the side's positions, the saved-state panel, the
// character-set viewer, and the object distance readout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_slot_reader.h"
#include "decision_fixture.h"
#include "game_checks.h"
#include "slow_path_device.h"

namespace {

using namespace decision;

// Addresses handed to call(). DRAW_MONITOR runs the whole monitor, while the others let a test run
// one step alone and get a short queue to check.
constexpr uint32_t DRAW_MONITOR = 0x05B786, SHOW_STATE_NAMES = 0x05B8DA, SHOW_SAVED_STATE = 0x05BB34,
                   SHOW_PAD_BYTES = 0x05B9D0, SHOW_OBJECT_BYTES = 0x05BAA8, DRAW_CHARSET_VIEWER = 0x05BDCE,
                   PRINT_OBJECT_PAIR_NUMBERS = 0x05BA3E, SHOW_ITEMS_8_9 = 0x05B8AA, SHOW_INDEX_NAMES = 0x05B950;
// STATE_NAMES and SHORT_NAMES hold four bytes a name and LONG_NAMES five, so the expected texts
// are base + 4n or base + 5n. The ten state names fill $05BD1E to $05BD45, which makes entry -1 of
// SHORT_NAMES the tenth state name.
constexpr uint32_t POSITIONS = 0x05BC8A, STATE_NAMES = 0x05BD1E, SHORT_NAMES = 0x05BD46, LONG_NAMES = 0x05BD6B;
constexpr uint32_t TEXT_ATTR = 0x108BE4, VIEW_PALETTE = 0x108BE2, VIEW_BANK = 0x108BE3, P1_INPUT_PRESSED = 0x10FD97;

// Gives each item and side a word of its own, so a queued position tells which table entry was
// read: item 17 is $7044 for side 0 and $7045 for side 1. The highest, $707D for item 31, stays
// below the viewer's fixed positions from $7148 up.
uint16_t position(int item, int side) { return static_cast<uint16_t>(0x7000 + 4 * item + side); }

// A decision machine with a known position table in ROM and the fighter's side and slot set. The
// defaults left by the constructor give the idle panel, since no panel timer is started.
struct MonitorMachine : DecisionMachine {
    explicit MonitorMachine(int side = 0) {
        std::vector<uint16_t> words;
        // Item 31 is the last one the saved-state panel uses, so the table needs 32 pairs. Side
        // 0's word comes first in each pair.
        for (int item = 0; item < 32; ++item)
            for (int s = 0; s < 2; ++s) words.push_back(position(item, s));
        m.patch_rom(POSITIONS, words);
        m.write8(FIGHTER + tb::PLAYER_INDEX, static_cast<uint8_t>(side));
        // Slot 2 goes with the pad record at PAD_RECORDS + 8, at four bytes a record. Tests that
        // write pad bytes depend on it.
        m.write8(FIGHTER + tb::SLOT, 2);
    }
    // Every queue call in order: (routine, D3, A0 or D7, D0.w, D1.w, D2.w).
    struct Queued { uint32_t routine; uint16_t at; uint32_t what; uint16_t attr, d1, d2; };
    // Rebuilds one ordered list from two lists kept per routine: routines() gives the order, and t
    // and n step through the text and number calls. Calls to other routines are passed over.
    // Numbers keep only the low byte of D7 and get d2 = 0, so a wider value has to be read from
    // the call itself.
    std::vector<Queued> queued() const {
        std::vector<Queued> out;
        std::vector<services::ServiceCall> texts = s.calls_to(services::QUEUE_TEXT);
        std::vector<services::ServiceCall> numbers = s.calls_to(QUEUE_HEX_NUMBER);
        size_t t = 0, n = 0;
        for (uint32_t routine : s.routines()) {
            if (routine == services::QUEUE_TEXT) {
                const auto& c = texts[t++];
                out.push_back({routine, c.word(REG_D0 + 3), c.a(0), c.word(REG_D0), c.word(REG_D0 + 1), c.word(REG_D0 + 2)});
            } else if (routine == QUEUE_HEX_NUMBER) {
                const auto& c = numbers[n++];
                out.push_back({routine, c.word(REG_D0 + 3), c.d(7) & 0xFF, c.word(REG_D0), c.word(REG_D0 + 1), 0});
            }
        }
        return out;
    }
};

// $EF has every bit but bit 4 set and must draw nothing, so no other bit can switch the monitor
// on. $10 draws 26 entries, and $FF adds the viewer's seven for 33.
TEST(Monitor, DrawsTheTenStepsWhileBit4IsSetAndTheViewerOnlyAtFF) {
    for (uint8_t flags : {0x10, 0xFF, 0xEF}) {
        MonitorMachine f;
        f.m.write8(GAME_FLAGS, flags);
        ASSERT_TRUE(f.m.call(DRAW_MONITOR));
        auto q = f.queued();
        if (!(flags & 0x10)) {
            EXPECT_TRUE(q.empty());
            continue;
        }
        // Items 0-23 at their positions of side 0, then the idle panel (items 24 and 25).
        std::vector<uint16_t> at;
        for (const auto& c : q) at.push_back(c.at);
        std::vector<uint16_t> want;
        for (int item = 0; item <= 25; ++item) want.push_back(position(item, 0));
        if (flags == 0xFF) for (uint16_t v : {0x7188, 0x7187, 0x7148, 0x7198, 0x7199, 0x7218, 0x7219}) want.push_back(v);
        EXPECT_EQ(at, want) << int(flags);
        EXPECT_EQ(f.m.read16(TEXT_ATTR), 0x6F00);
        // The 24 entries of the steps take the attribute stored at TEXT_ATTR. The panel's two
        // entries after them have a fixed $5F00.
        for (size_t i = 0; i < 24; ++i) EXPECT_EQ(q[i].attr, 0x6F00) << i;
        EXPECT_EQ(q[24].attr, 0x5F00);
        EXPECT_EQ(q[25].attr, 0x5F00);
    }
}

// Both conditions must hold. Status $CF, with only bits 4 and 5 clear, still passes, while $20
// sets bit 5 and fails. The id is compared in full: $434F4D51 differs by one in its last byte and
// gives the ordinary attribute.
TEST(Monitor, ACardThatReadsCompGivesTheOtherAttribute) {
    struct Case {
        uint8_t status;
        uint32_t id;
        uint16_t attr;
    };
    for (const Case& k : {Case{0x00, 0x434F4D50, 0xCF00}, Case{0xCF, 0x434F4D50, 0xCF00},
                          Case{0x00, 0x434F4D51, 0x6F00}, Case{0x20, 0x434F4D50, 0x6F00}}) {
        MonitorMachine f;
        CardSlotReader slot;
        slot.status = k.status;
        slot.id = k.id;
        // One device answers the whole range, for the status read as well as the card's. The hook
        // has to be in place before the call, and being declared after slot it is destroyed first.
        SlowPathHook hook(0x380000, 0x8001FF, slot);
        f.m.write8(GAME_FLAGS, 0x10);
        ASSERT_TRUE(f.m.call(DRAW_MONITOR));
        EXPECT_EQ(f.m.read16(TEXT_ATTR), k.attr) << int(k.status) << " " << k.id;
        auto q = f.queued();
        ASSERT_FALSE(q.empty());
        EXPECT_EQ(q[0].attr, k.attr);
    }
}

TEST(Monitor, SideOneUsesTheSecondWordOfEachPosition) {
    MonitorMachine f(1);
    f.m.write8(GAME_FLAGS, 0x10);
    ASSERT_TRUE(f.m.call(DRAW_MONITOR));
    auto q = f.queued();
    // The count is asserted first because the loop indexes q without a bounds check.
    ASSERT_EQ(q.size(), 26u);
    for (int item = 0; item <= 25; ++item) EXPECT_EQ(q[item].at, position(item, 1)) << item;
}

TEST(Monitor, LabelsAndValues) {
    MonitorMachine f;
    f.m.write8(GAME_FLAGS, 0x10);
    f.set_block8(cb::RESPONSE, 0x24);
    f.set_block8(cb::RESPONSE_STEP, 0x25);
    f.set_block8(cb::COMMAND, 0x26);
    f.set_block8(cb::ATTACK_CLASS, 0x27);
    // Only the low byte is shown: D1 = 1 asks for two digits, so $1234 appears as $34. The word at
    // FIGHTER + 246 likewise appears as $CD.
    f.set_block16(cb::STATE_TIMER, 0x1234);
    f.m.write8(PAD_RECORDS + 8, 0x41);       // held
    f.m.write8(PAD_RECORDS + 9, 0x52);       // latched
    f.m.write8(FIGHTER + 145, 0x91);
    f.m.write8(FIGHTER + 144, 0x90);
    f.m.write16(FIGHTER + 246, 0xABCD);
    ASSERT_TRUE(f.m.call(DRAW_MONITOR));
    auto q = f.queued();
    ASSERT_EQ(q.size(), 26u);
    const uint32_t labels[] = {0x05BD0A, 0x05BD0E, 0x05BD12, 0x05BD16, 0x05BD1A};
    const uint8_t values[] = {0x24, 0x25, 0x26, 0x27, 0x34};
    // Labels and values alternate, so pair i sits at 2i and 2i + 1. D1 and D2 hold columns and
    // rows less one: 3 and 0 make four characters in one row. The checks resume at entry 15, as
    // the two state names and three index names have tests of their own.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(q[2 * i].what, labels[i]);
        EXPECT_EQ(q[2 * i].d1, 3);
        EXPECT_EQ(q[2 * i].d2, 0);
        EXPECT_EQ(q[2 * i + 1].what, values[i]) << i;
        EXPECT_EQ(q[2 * i + 1].d1, 1);
    }
    EXPECT_EQ(q[15].what, 0x05BD89u);
    // The latched byte comes before the held one, the reverse of their order in the record.
    EXPECT_EQ(q[16].what, 0x52u);
    EXPECT_EQ(q[17].what, 0x41u);
    EXPECT_EQ(q[18].what, 0x05BD7Au);
    EXPECT_EQ(q[18].d1, 4);
    EXPECT_EQ(q[19].what, 0x91u);
    EXPECT_EQ(q[20].what, 0x05BD7Fu);
    EXPECT_EQ(q[21].what, 0x90u);
    EXPECT_EQ(q[22].what, 0x05BD84u);
    EXPECT_EQ(q[22].d1, 4);
    EXPECT_EQ(q[22].d2, 0);
    EXPECT_EQ(q[23].what, 0xCDu);
    EXPECT_EQ(q[24].what, 0x05BD99u);
    EXPECT_EQ(q[24].d1, 8);
    EXPECT_EQ(q[25].what, 0x05BD99u);
    EXPECT_EQ(q[25].d1, 3);
    EXPECT_EQ(q[25].d2, 10);
}

// One state and sub-index with the two text addresses they must give. The state also picks the
// table for the sub-index: the short names for 3, the long ones for 6 and 7.
struct NameCase {
    std::string name;
    uint16_t state;
    uint8_t sub_index;
    uint32_t state_text, sub_text;
};

TEST(Monitor, StateAndSubIndexNames) {
    const NameCase cases[] = {
        {"state 0: the tenth state name, whatever the sub-index", 0, 3, STATE_NAMES, SHORT_NAMES - 4},
        {"state 3, sub-index 2", 3, 2, STATE_NAMES + 12, SHORT_NAMES + 8},
        {"state 3, sub-index $FF", 3, 0xFF, STATE_NAMES + 12, SHORT_NAMES - 4},
        {"state 6, sub-index 2", 6, 2, STATE_NAMES + 24, LONG_NAMES + 10},
        {"state 7, sub-index $FF", 7, 0xFF, STATE_NAMES + 28, LONG_NAMES - 5},
    };
    for (const NameCase& c : cases) {
        MonitorMachine f;
        f.set_block16(cb::STATE, c.state);
        f.set_block8(cb::SUB_INDEX, c.sub_index);
        ASSERT_TRUE(f.m.call(SHOW_STATE_NAMES));
        auto q = f.queued();
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(q[0].what, c.state_text) << c.name;
        EXPECT_EQ(q[1].what, c.sub_text) << c.name;
        // Four characters are asked for in every case, even where the name comes from the
        // five-byte entries of LONG_NAMES.
        EXPECT_EQ(q[1].d1, 3) << c.name;
    }
}

TEST(Monitor, IndexNames) {
    MonitorMachine f;
    f.set_block8(cb::DISTANCE_CLASS, 2);
    // Bit 7 is set to tell the two readings apart: unsigned, $81 is entry 129 at +516, while
    // signed it would be entry -127 at -508.
    f.set_block8(cb::DISTANCE_CLASS_B, 0x81);
    f.set_block8(cb::POSITION_ZONE, 0xFF);
    ASSERT_TRUE(f.m.call(SHOW_INDEX_NAMES));
    auto q = f.queued();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].what, SHORT_NAMES + 8);
    EXPECT_EQ(q[1].what, SHORT_NAMES + 4 * 0x81);  // unsigned
    EXPECT_EQ(q[2].what, LONG_NAMES - 5);          // signed: entry -1
    EXPECT_EQ(q[2].d1, 4);
}

TEST(Monitor, SavedPanelCountsDown) {
    MonitorMachine f;
    // The last count still draws the full panel and leaves the timer at 0.
    f.set_block8(cb::PANEL_TIMER, 1);
    f.set_block8(cb::SAVED, 0x59);
    f.set_block8(cb::SAVED + 1, 0x60);
    f.set_block8(cb::SAVED + 2, 6);
    // This byte is used twice, as a number and as the index of the state name. The next one, $FF,
    // appears only as a name, so four numbers come from five saved bytes.
    f.set_block8(cb::SAVED + 3, 0xFF);
    f.set_block8(cb::SAVED + 4, 0x63);
    ASSERT_TRUE(f.m.call(SHOW_SAVED_STATE));
    auto q = f.queued();
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q[0].what, 0x05BDC5u);
    EXPECT_EQ(q[1].what, 0x59u);
    EXPECT_EQ(q[2].what, 0x60u);
    EXPECT_EQ(q[3].what, 0x06u);
    EXPECT_EQ(q[4].what, 0x63u);
    EXPECT_EQ(q[5].what, STATE_NAMES + 24);
    EXPECT_EQ(q[6].what, LONG_NAMES - 5);  // state byte 6: the long names, entry -1
    EXPECT_EQ(q[0].d1, 8);
    EXPECT_EQ(q[0].d2, 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(q[i].d1, 1) << i;
    for (int i = 5; i <= 6; ++i) EXPECT_EQ(q[i].d1, 3) << i;
    for (int i = 0; i < 7; ++i) {
        // The heading takes item 24 and the rest items 26 to 31. Item 25 is left out, being the
        // idle panel's second position.
        EXPECT_EQ(q[i].at, position(24 + (i == 0 ? 0 : i + 1), 0)) << i;
        EXPECT_EQ(q[i].attr, 0x5F00) << i;
    }
    EXPECT_EQ(f.block8(cb::PANEL_TIMER), 0);

    MonitorMachine next;
    ASSERT_TRUE(next.m.call(SHOW_SAVED_STATE));
    auto idle = next.queued();
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_EQ(idle[0].what, 0x05BD99u);
    EXPECT_EQ(idle[0].d1, 8);  // nine characters in one row
    EXPECT_EQ(idle[0].d2, 0);
    EXPECT_EQ(idle[1].what, 0x05BD99u);
    EXPECT_EQ(idle[1].d1, 3);  // 4 columns x 11 rows
    EXPECT_EQ(idle[1].d2, 10);
    // A timer already at 0 stays there; wrapping to $FF would bring up the saved panel for 255
    // calls.
    EXPECT_EQ(next.block8(cb::PANEL_TIMER), 0);
}

TEST(Monitor, SavedSubIndexNameByTheSavedState) {
    struct Case { uint8_t state, sub_index; uint32_t text; };
    // Saved state 0 ignores the sub-index and gives entry -1. In the last case $FE is read as -2,
    // which is 8 bytes before SHORT_NAMES.
    const Case cases[] = {{3, 2, SHORT_NAMES + 8}, {7, 2, LONG_NAMES + 10}, {0, 2, SHORT_NAMES - 4}, {1, 0xFE, SHORT_NAMES - 8}};
    for (const Case& c : cases) {
        MonitorMachine f;
        f.set_block8(cb::PANEL_TIMER, 5);
        f.set_block8(cb::SAVED + 2, c.state);
        f.set_block8(cb::SAVED + 3, c.sub_index);
        f.set_block16(cb::STATE, 6);  // the live state plays no part
        ASSERT_TRUE(f.m.call(SHOW_SAVED_STATE));
        auto q = f.queued();
        ASSERT_EQ(q.size(), 7u);
        EXPECT_EQ(q[5].what, STATE_NAMES + 4u * c.state) << int(c.state);
        EXPECT_EQ(q[6].what, c.text) << int(c.state) << " " << int(c.sub_index);
        EXPECT_EQ(f.block8(cb::PANEL_TIMER), 4);
    }
}

// Bit 4 of the buttons steps the palette and bit 5 the bank, each within its low nibble: $1F
// becomes $00. The last case presses nothing and still loses the high nibbles, $42 becoming $02.
TEST(Monitor, CharsetViewerNibbles) {
    struct Case { uint8_t palette, bank, buttons, palette_after, bank_after; };
    const Case cases[] = {{0x1F, 0x03, 0x10, 0x00, 0x03}, {0x1F, 0x0F, 0x20, 0x0F, 0x00}, {0x02, 0x05, 0x30, 0x03, 0x06},
                          {0x42, 0x25, 0x00, 0x02, 0x05}};
    for (const Case& c : cases) {
        MonitorMachine f;
        f.m.write8(GAME_FLAGS, 0xFF);
        f.m.write8(VIEW_PALETTE, c.palette);
        f.m.write8(VIEW_BANK, c.bank);
        f.m.write8(P1_INPUT_PRESSED, c.buttons);
        ASSERT_TRUE(f.m.call(DRAW_CHARSET_VIEWER));
        EXPECT_EQ(f.m.read8(VIEW_PALETTE), c.palette_after);
        EXPECT_EQ(f.m.read8(VIEW_BANK), c.bank_after);
        auto q = f.queued();
        ASSERT_EQ(q.size(), 7u);
        EXPECT_EQ(q[0].what, 0x05BEFAu);
        // Palette and bank form the attribute's high byte after the step, so 3 and 6 give $3600.
        EXPECT_EQ(q[0].attr, (c.palette_after << 4 | c.bank_after) << 8);
        EXPECT_EQ(q[0].d1, 15);
        EXPECT_EQ(q[0].d2, 15);
        const uint32_t texts[] = {0x05BEC4, 0x05BED4, 0x05BEF4, 0x05BEF7};
        // A position grows by 1 a row and $20 a column. From the 16 x 16 grid at $7188, $7187 is
        // the row above, $7148 two columns to the left, and $7198 and $7199 the two rows below.
        // The texts lie end to end: 16 characters from $05BEC4 reach $05BED4, and 2 x 16 more
        // reach $05BEF4.
        const uint16_t widths[] = {15, 1, 2, 2}, rows[] = {0, 15, 0, 0}, places[] = {0x7187, 0x7148, 0x7198, 0x7199};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q[1 + i].what, texts[i]);
            EXPECT_EQ(q[1 + i].attr, 0x7F00);
            EXPECT_EQ(q[1 + i].d1, widths[i]) << i;
            EXPECT_EQ(q[1 + i].d2, rows[i]) << i;
            EXPECT_EQ(q[1 + i].at, places[i]) << i;
        }
        EXPECT_EQ(q[2].d1, 1);
        EXPECT_EQ(q[2].d2, 15);
        EXPECT_EQ(q[5].what, c.palette_after);
        EXPECT_EQ(q[6].what, c.bank_after);
        for (int i = 5; i < 7; ++i) {
            EXPECT_EQ(q[i].attr, 0x7F00) << i;
            EXPECT_EQ(q[i].d1, 0) << i;
            EXPECT_EQ(q[i].at, i == 5 ? 0x7218 : 0x7219) << i;
        }
    }
    MonitorMachine off;
    // Bit 4 is set here, enough for the monitor but not for the viewer, which needs the whole byte
    // to be $FF.
    off.m.write8(GAME_FLAGS, 0x7F);
    ASSERT_TRUE(off.m.call(DRAW_CHARSET_VIEWER));
    EXPECT_TRUE(off.queued().empty());
}

TEST(Monitor, EntriesInsideTheMonitor) {
    {  // $05BA0C: ORI.B #$B9,D1, then item 17
        MonitorMachine f;
        f.m.write8(PAD_RECORDS + 8, 0x77);
        ASSERT_TRUE(f.m.call(0x05BA0C));
        auto q = f.queued();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].at, position(17, 0));
        EXPECT_EQ(q[0].what, 0x77u);
    }
    {  // $05BA20: D1 x 4 into the record address
        MonitorMachine f;
        f.m.d(1) = 3;
        // This entry comes after the position lookup, so D3 must reach the queue call unchanged.
        f.m.d(3) = 0x7777;
        f.m.write8(PAD_RECORDS + 12, 0x66);
        ASSERT_TRUE(f.m.call(0x05BA20));
        auto q = f.queued();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].what, 0x66u);
        EXPECT_EQ(q[0].at, 0x7777);
    }
    {  // $05B7BA: BSET D5,-(A4), then the ten steps
        MonitorMachine f;
        // The address is decremented before use, so A4 starts one past the byte. A bit number for
        // memory is taken modulo 8: $0B gives bit 3, hence $08.
        f.m.a(4) = FIGHTER + 1;
        f.m.d(5) = 0x0B;  // bit 3
        ASSERT_TRUE(f.m.call(0x05B7BA));
        EXPECT_EQ(f.m.a(4), FIGHTER);
        EXPECT_EQ(f.m.read8(FIGHTER), 0x08);
        EXPECT_EQ(f.queued().size(), 26u);
    }
}

TEST(ObjectDistanceReadout, AbsoluteDifference) {
    struct Case { uint16_t own, other; uint16_t shown; };
    // The difference is a 16-bit one, negated when negative: 95 - 100 is $FFFB and shows as 5.
    // $8000 is its own negation, so it stays $8000 in both directions.
    const Case cases[] = {{100, 100, 0}, {95, 100, 5}, {105, 100, 5}, {0x8000, 0, 0x8000}, {0, 0x8000, 0x8000}};
    for (const Case& c : cases) {
        DecisionMachine f;
        f.m.write8(GAME_FLAGS, 0x10);
        f.m.write16(FIGHTER + tb::POS_X, c.own);
        f.m.write16(OPPONENT + tb::POS_X, c.other);
        // Cleared so that the final check proves the routine itself loads the opponent's address
        // into A3.
        f.m.a(3) = 0;
        // The text writer leaves other values in D0-D2: each call loads its own.
        f.s.stand_in(services::QUEUE_TEXT, [](services::ServiceContext& c) {
            c.d(0) = 0x12340000;
            c.d(1) = 0x5678;
            c.d(2) = 0x9A;
        });
        ASSERT_TRUE(f.m.call(PRINT_OBJECT_PAIR_NUMBERS));
        auto texts = f.s.calls_to(services::QUEUE_TEXT);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].a(0), 0x05BD8Du);
        EXPECT_EQ(texts[0].word(REG_D0 + 1), 8);
        EXPECT_EQ(texts[0].word(REG_D0 + 3), 0x719D);
        EXPECT_EQ(texts[0].word(REG_D0), 0xCF00);
        EXPECT_EQ(texts[0].word(REG_D0 + 2), 0);
        EXPECT_EQ(texts[1].a(0), 0x05BD96u);
        EXPECT_EQ(texts[1].word(REG_D0 + 3), 0x733D);
        EXPECT_EQ(texts[1].word(REG_D0), 0xCF00);
        EXPECT_EQ(texts[1].word(REG_D0 + 1), 2);
        EXPECT_EQ(texts[1].word(REG_D0 + 2), 0);
        auto numbers = f.s.calls_to(QUEUE_HEX_NUMBER);
        ASSERT_EQ(numbers.size(), 1u);
        // Read from the call as a full word, since four digits are printed here.
        EXPECT_EQ(numbers[0].word(REG_D0 + 7), c.shown) << c.own << " " << c.other;
        EXPECT_EQ(numbers[0].word(REG_D0 + 1), 3);
        // The three pieces form one line at $20 a column: nine characters from $719D end at $72BD,
        // and four digits from there end at $733D, where the last text starts.
        EXPECT_EQ(numbers[0].word(REG_D0 + 3), 0x72BD);
        EXPECT_EQ(numbers[0].word(REG_D0), 0x5F00);
        EXPECT_EQ(f.m.a(3), OPPONENT);
    }
    DecisionMachine off;
    off.m.write8(GAME_FLAGS, 0xEF);
    off.m.a(3) = 0x1234;
    ASSERT_TRUE(off.m.call(PRINT_OBJECT_PAIR_NUMBERS));
    EXPECT_TRUE(off.s.routines().empty());
    EXPECT_EQ(off.m.a(3), 0x1234u);
    // With bit 4 clear the routine returns early: A3 is untouched and D0 still holds the flags
    // byte it tested.
    EXPECT_EQ(off.m.d(0) & 0xFF, 0xEFu);
}

}  // namespace
