// The entries on the address tables of the window code, whose words the ROM holds: each long
// entry decodes as an ORI.B of its low byte into D6, and the code behind the table follows. The
// test image gets tables that fit what is known of them (the openers in the order of their
// addresses, action addresses whose low bytes OR to the stated constant).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "window_fixture.h"

namespace {

using namespace windows;

std::string longs(std::initializer_list<uint32_t> values) {
    std::string out;
    for (uint32_t v : values) out += std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return out;
}

// The opener table at $06BE00: open_window_5 to open_window_6 in the order of their addresses.
void opener_table(WindowMachine& w) {
    w.rom_bytes(0x06BE00, longs({0x06BE18, 0x06BE1E, 0x06BE24, 0x06BE2A, 0x06BE30, 0x06BE36}));
}

TEST(OpenerTableWords, OpenKindFiveAsOpenWindow5DoesWithTheConstantsInD6) {
    for (uint32_t entry : {0x06BE08u, 0x06BE18u}) {
        WindowMachine w;
        opener_table(w);
        w.s.stand_in(0x06B042, [](services::ServiceContext& c) { c.d(6) = c.a(4); });  // open_window
        w.m.d(6) = 0x12345600;
        w.m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(w.m.call(entry));
        ASSERT_EQ(w.s.routines(), std::vector<uint32_t>{0x06B042});
        EXPECT_EQ(w.s.calls()[0].d(0), 5u);
        EXPECT_EQ(w.s.calls()[0].d(6), entry == 0x06BE08 ? 0x1234563Eu : 0x12345600u);
        EXPECT_EQ(w.m.d(6), WINDOW) << "open_window leaves D6 as the caller's A4";
    }
}

TEST(OpenerTableWords, ReplayWithoutDifference) {
    WindowMachine w;
    opener_table(w);
    w.m.d(6) = 0x00000081;
    expect_verified_block(w.m, 0x06BE08);
}

// Action tables of eight longs whose low bytes OR to $FE ($06BAE6, $06BB5C, $06BBD2) or to $FC
// ($06BC46).
const std::initializer_list<uint32_t> TABLE_FE = {0x06BD44, 0x06BD50, 0x06BEC2, 0x06BE76,
                                                  0x06BE8A, 0x06BEB6, 0x06BEC4, 0x06BEE8};
const std::initializer_list<uint32_t> TABLE_FC = {0x06BD44, 0x06BD50, 0x06BEC4, 0x06BEE8,
                                                  0x06BDE4, 0x06BDA0, 0x06BE0C, 0x06BEA8};

TEST(ActionTableWords, OrTheirConstantsIntoD6ThenRunTheBodyThatFollows) {
    struct Case {
        uint32_t table;
        bool fc;
        uint8_t d6;
    };
    const Case cases[] = {{0x06BAE6, false, 0xFE}, {0x06BB5C, false, 0xFE}, {0x06BBD2, false, 0xFE}, {0x06BC46, true, 0xFC}};
    for (const Case& c : cases) {
        WindowMachine w;
        w.rom_bytes(c.table, longs(c.fc ? TABLE_FC : TABLE_FE));
        w.window(WINDOW, 3, 4, 5, 6, true);
        w.m.write8(WINDOW + DRAWN_COLUMN, 0);
        w.m.write8(GAME_FLAGS_2, 0x00);  // the window system off: the body closes its window
        w.m.d(6) = 0x00000001;
        ASSERT_TRUE(w.m.call(c.table));
        EXPECT_EQ(w.m.d(6), c.d6 | 1u) << std::hex << c.table;
        EXPECT_EQ(w.m.read8(WINDOW + DRAWN_COLUMN), 3u) << "the body's first step ran";
        EXPECT_EQ(w.m.read32(WINDOW), 0x001326u) << "closed: remove_task on the next turn";
        EXPECT_EQ(w.queue, (std::vector<Queued>{{'F', 0x0320, 5, 6, text_address(3, 4), ""}}));
    }
}

TEST(ActionTableWords, ReplayWithoutDifference) {
    for (uint32_t table : {0x06BAE6u, 0x06BB5Cu, 0x06BBD2u, 0x06BC46u}) {
        WindowMachine w;
        w.rom_bytes(table, longs(table == 0x06BC46 ? TABLE_FC : TABLE_FE));
        w.m.write8(GAME_FLAGS_2, 0x40);
        expect_verified_block(w.m, table);
    }
}

}  // namespace
