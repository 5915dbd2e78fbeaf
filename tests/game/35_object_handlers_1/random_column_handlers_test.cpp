// The placement handlers: a column from bits 1-3 of the random byte, added to the integer
// scroll word, written over the integer word of pos_x only.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

TEST(RandomColumnHandlers, PlaceAtTheDrawnColumnPlusTheScrollWord) {
    const std::vector<uint16_t> table{0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0xFFF0, 0x7FF0, 0x0080};
    struct Case {
        uint8_t byte;
        uint16_t scroll;
        uint16_t pos_x;
    };
    const Case cases[] = {
        {0x00, 0x0100, 0x0110},  // entry 0
        {0x01, 0x0100, 0x0110},  // bit 0 ignored
        {0xFE, 0x0100, 0x0180},  // entry 7; bits 4-7 ignored
        {0x0A, 0x0100, 0x00F0},  // entry 5, negative offset
        {0x0C, 0x0020, 0x8010},  // entry 6: the sum wraps at 16 bits
        {0x0A, 0x0005, 0xFFF5},  // entry 5 left of the scroll position
    };
    struct Handler {
        uint32_t entry;
        uint32_t table;
    };
    for (const Handler h : {Handler{0x013866, 0x0138C2}, Handler{0x013884, 0x0138D2}}) {
        for (const Case& c : cases) {
            GameMachine m;
            Services s;
            object_machine(m, s);
            m.patch_rom(h.table, table);
            s.random = {c.byte};
            m.write16(SCROLL_X, c.scroll);
            m.write16(SCROLL_X + 2, 0x1234);
            m.write32(TASK + POS_X, 0x0000ABCD);
            m.write32(TASK + HANDLER, h.entry);
            ASSERT_TRUE(m.call(h.entry));
            EXPECT_EQ(m.read16(TASK + POS_X), c.pos_x) << std::hex << h.entry << " " << int(c.byte);
            EXPECT_EQ(m.read16(TASK + POS_X + 2), 0xABCDu);
            EXPECT_EQ(m.read32(TASK + HANDLER), 0x0138A2u);
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{RANDOM_BYTE}));  // neither updated nor shown
        }
    }
}

}  // namespace
