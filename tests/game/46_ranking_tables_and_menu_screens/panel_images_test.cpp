// The panel images of the fight display: the blank fill, the gauge rows right-aligned in the
// left panel and from column 0 in the right one, the name, the emblem, and the marks or the
// portrait by match_player_sides and the actual gauge value; the junk entry's copies with the
// caller's D0; and the name record's lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

constexpr uint32_t BUILD_LEFT = 0x02D1A4, BUILD_RIGHT = 0x02D2B0, LEFT_JUNK = 0x02D1C4, NAME_RECORD = 0x02DA36;
constexpr uint32_t NAMES = 0x02DA44, EMBLEMS = 0x02E52A, PORTRAITS = 0x02E53A, RECORDS = 0x02E600;

// Type 2's name "ABCDEFGHIJKL", type 3's "MNOPQRSTUVWX"; emblem 1 = $1111 $2222; type 2's and
// type 3's portrait records at RECORDS: record n has attribute byte n + 1 and tiles $n0-$n8 + $10.
struct Panels : Display {
    Panels(uint16_t sides) {
        std::vector<uint16_t> names;
        for (uint8_t c = 'A'; c < 'A' + 24; c += 2) names.push_back(static_cast<uint16_t>(c << 8 | (c + 1)));
        m.patch_rom(NAMES + 24, names);
        m.patch_rom(EMBLEMS + 4, {0x1111, 0x2222});
        m.patch_rom(PORTRAITS + 8, {0x0002, 0xE600, 0x0002, 0xE600});
        std::vector<uint8_t> rec;
        for (uint8_t n = 0; n < 3; ++n) {
            rec.push_back(static_cast<uint8_t>(n + 1));
            for (uint8_t t = 0; t < 9; ++t) rec.push_back(static_cast<uint8_t>(0x10 * (n + 1) + t));
        }
        std::vector<uint16_t> words;
        for (size_t i = 0; i < rec.size(); i += 2) words.push_back(static_cast<uint16_t>(rec[i] << 8 | rec[i + 1]));
        m.patch_rom(RECORDS, words);
        m.write16(MATCH_PLAYER_SIDES, sides);
        m.write16(GAUGE_LENGTH, sides == 3 ? 14 : 11);
        for (uint32_t side : {SIDE_1, SIDE_2}) {
            m.write16(side + 16, 2);
            m.write8(side + 18, 1);
            m.write8(side + 138, 20);  // two full cells and a partial one
        }
    }
};

// The image a side should show, from its gauge strings as built.
std::vector<uint16_t> expected_image(const Panels& p, bool left, uint16_t sides, uint8_t actual, bool highlight,
                                     uint16_t name_type) {
    std::vector<uint16_t> img(72, 0x0320);
    auto at = [&img](int row, int col) -> uint16_t& { return img[18 * row + col]; };
    const int cells = sides == 3 ? 15 : 12;
    const uint32_t strings = left ? P1_GAUGE : P2_GAUGE;
    const int first = left ? 18 - cells : 0;
    for (int i = 0; i < cells; ++i) {
        at(1, first + i) = static_cast<uint16_t>(0x3E00 | p.m.read8(strings + i));
        at(2, first + i) = static_cast<uint16_t>(0x3300 | p.m.read8(strings + 16 + i));
    }
    for (int i = 0; i < 12; ++i)
        at(3, (left ? 6 : 0) + i) = static_cast<uint16_t>((highlight ? 0xCF00 : 0x6F00) | ('A' + 12 * (name_type - 2) + i));
    at(0, left ? 3 : 13) = 0x1111, at(0, left ? 4 : 14) = 0x2222;
    if (sides == 3) {
        at(1, left ? 2 : 15) = left ? 0x3ECF : 0x3EDE;
        at(2, left ? 2 : 15) = left ? 0x3340 : 0x33FA;
        return img;
    }
    const int rec = static_cast<int8_t>(actual) >= 0x20 ? 2 : 0;
    const uint16_t attr = static_cast<uint16_t>(((rec + 1) | (left ? 0xE0 : 0xF0)) << 8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) at(1 + r, (left ? 3 : 12) + c) = static_cast<uint16_t>(attr | (0x10 * (rec + 1) + 3 * r + c));
    return img;
}

TEST(FightDisplayPanelImages, BothImagesShowGaugeNameEmblemAndMarksOrPortrait) {
    struct Case { uint16_t sides; uint8_t actual; bool highlight; };
    for (Case c : {Case{0, 0x20, false}, Case{0, 0x1F, true}, Case{2, 0x80, false}, Case{3, 0x40, true}}) {
        SCOPED_TRACE(testing::Message() << c.sides << " $" << std::hex << int(c.actual) << " " << c.highlight);
        Panels p(c.sides);
        for (uint32_t i = 0; i < 144; ++i) p.m.write16(LEFT_IMAGE + 2 * i, 0x5555);
        p.m.write8(SIDE_1 + 137, c.actual);
        p.m.write8(SIDE_2 + 137, c.actual);
        p.m.write8(HIGHLIGHT, c.highlight);
        p.m.write8(HIGHLIGHT + 1, c.highlight);
        p.m.write16(PLAYER_2_CHOICE, 3);  // the right panel's name follows the choice, not the type
        p.m.a(3) = SIDE_1;
        p.call(BUILD_LEFT);
        p.m.a(3) = SIDE_2;
        p.call(BUILD_RIGHT);
        EXPECT_EQ(p.bytes(P1_GAUGE, 3), (std::vector<uint8_t>{0xCD, 0xCD, p.m.read8(0x02D6CC + 4)}));
        EXPECT_EQ(p.words(LEFT_IMAGE, 72), expected_image(p, true, c.sides, c.actual, c.highlight, 2));
        EXPECT_EQ(p.words(RIGHT_IMAGE, 72), expected_image(p, false, c.sides, c.actual, c.highlight, 3));
        EXPECT_TRUE(p.take().empty());
    }
}

TEST(FightDisplayPanelImages, TheJunkEntryCopiesTheGaugeRowsWithTheCallersD0) {
    Panels p(0);
    for (uint32_t i = 0; i < 72; ++i) p.m.write16(LEFT_IMAGE + 2 * i, 0x5555);
    for (uint32_t i = 0; i < 32; ++i) p.m.write8(P1_GAUGE + i, static_cast<uint8_t>(0x80 + i));
    p.m.write8(SIDE_1 + 137, 0x20);
    p.m.a(3) = SIDE_1;
    p.m.d(0) = 0x0004;  // attribute $00, the rows from byte offset 4 (column 2)
    p.call(LEFT_JUNK);
    for (int i = 0; i < 12; ++i) {
        if (i >= 1 && i <= 3) continue;  // columns 3-5: the portrait that follows
        EXPECT_EQ(p.m.read16(LEFT_IMAGE + 36 + 4 + 2 * i), 0x80 + i) << i;
        EXPECT_EQ(p.m.read16(LEFT_IMAGE + 72 + 4 + 2 * i), 0x3390 + i) << i;
    }
    EXPECT_EQ(p.m.read16(LEFT_IMAGE), 0x5555);  // no fill on this path
    EXPECT_EQ(p.m.read16(LEFT_IMAGE + 108 + 12), 0x6F00 | 'A');
}

TEST(FightDisplayPanelImages, TheNameRecordIsTwelveBytesATypeByAnUnsignedProductUsedAsASignedOffset) {
    struct Case { uint16_t type; uint32_t d1, a0; };
    for (Case c : {Case{0, 0, NAMES}, Case{3, 36, NAMES + 36}, Case{0x0AAB, 0x8004, NAMES - 0x7FFC},
                   Case{0x8000, 0x60000, NAMES}}) {
        SCOPED_TRACE(c.type);
        Panels p(0);
        p.m.write16(SIDE_1 + 16, c.type);
        p.m.a(3) = SIDE_1;
        p.call(NAME_RECORD);
        EXPECT_EQ(p.m.d(1), c.d1);
        EXPECT_EQ(p.m.a(0), c.a0);
        EXPECT_EQ(p.m.flag(FLAG_N), 0);
        EXPECT_EQ(p.m.flag(FLAG_Z), c.type == 0);
    }
}

}  // namespace
