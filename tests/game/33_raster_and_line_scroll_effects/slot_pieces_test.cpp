// Slot pieces: the start routines (record, start position, action, margin, handler) and the three
// per-frame handlers that place a piece from its start position and its slot and step and draw
// it inside a band of lines (3x, 4x) or remove it past a cut line (7x). Then the entries inside
// the pieces' instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SLOT = 0x100C00, PIECE = 0x100D00;
constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, UPDATE_OBJECT = 0x00E9F8;
constexpr uint32_t ADD_OBJECT_TO_DISPLAY_LIST = 0x0024EE, REMOVE_TASK = 0x001326;
constexpr uint32_t EXPIRING = 0x011298, CULLED = 0x011374, MARGIN = 0x011430;

// init_object_from_record as its callers see it: six words, two bytes, the clears, A0 past the
// record.
void stand_in_init(GameMachine& m) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [](GameMachine& g) {
        const uint32_t r = g.a(0), o = g.a(4);
        const uint32_t words[] = {16, 32, 36, 40, 90, 114};
        for (int i = 0; i < 6; ++i) g.write16(o + words[i], g.read16(r + 2 * i));
        g.write8(o + 116, g.read8(r + 12));
        g.write8(o + 88, g.read8(r + 13));
        g.write8(o + 112, 0);
        g.write8(o + 117, 0);
        for (uint32_t v : {52u, 56u, 60u}) g.write32(o + v, 0);
        g.a(0) = r + 14;
    });
}

// update_object and add_object_to_display_list only log their calls.
void stand_in_drawing(GameMachine& m, std::vector<RecordedCall>& calls) {
    for (uint32_t target : {UPDATE_OBJECT, ADD_OBJECT_TO_DISPLAY_LIST}) {
        m.stand_in(target, [&calls, target](GameMachine& g) { calls.push_back({target, g.read32(g.a(7))}); });
    }
}

// Record k: x = $0100 + k, y = $0200 + k.
void put_records(GameMachine& m) {
    for (uint16_t k = 0; k < 8; ++k) {
        m.patch_rom(0x011484 + 14 * k, {static_cast<uint16_t>(0x0700 + k), static_cast<uint16_t>(0x0100 + k),
                                        static_cast<uint16_t>(0x0200 + k), 0x0003, 0x1000, 0x0040, 0x2080});
    }
}

TEST(SlotPieces, StartRoutinesInitialiseAndInstallTheirHandler) {
    struct Case {
        const char* piece;
        uint32_t entry;
        uint16_t k;  // record index
        uint16_t action;
        int margin;  // -1: none stored
        uint32_t handler;
    };
    const Case cases[] = {
        {"7a", 0x011214, 0, 0x4F, -1, EXPIRING}, {"7b", 0x011240, 1, 0x50, -1, EXPIRING},
        {"7c", 0x01126C, 2, 0x51, -1, EXPIRING}, {"3a", 0x0112E8, 3, 0x43, -1, CULLED},
        {"3b", 0x011316, 4, 0x44, -1, CULLED},   {"4a", 0x0113C8, 6, 0x3E, 96, MARGIN},
        {"4b", 0x0113FC, 7, 0x4E, 16, MARGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        GameMachine m;
        stand_in_init(m);
        std::vector<RecordedCall> drawn;
        stand_in_drawing(m, drawn);
        put_records(m);
        m.a(4) = PIECE;
        m.write16(PIECE + 34, 0xABCD);  // fractions are kept as the block held them
        m.write16(PIECE + 38, 0x1234);
        m.write16(PIECE + 136, 0x5555);
        m.write8(PIECE + 127, 0x01);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(PIECE), c.handler);
        EXPECT_EQ(m.read16(PIECE + 16), 0x0700 + c.k);
        EXPECT_EQ(m.read32(PIECE + 128), (0x0100u + c.k) << 16 | 0xABCD);
        EXPECT_EQ(m.read32(PIECE + 132), (0x0200u + c.k) << 16 | 0x1234);
        EXPECT_EQ(m.read16(PIECE + 96), c.action);
        EXPECT_EQ(m.read8(PIECE + 127), 0x41);
        EXPECT_EQ(m.read16(PIECE + 136), c.margin < 0 ? 0x5555 : c.margin);
        EXPECT_EQ(m.a(0), 0x011484u + 14 * c.k + 14);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.action);
        EXPECT_TRUE(drawn.empty());  // neither stepped nor drawn on the first pass
    }
}

struct Placement {
    uint32_t start_x;
    uint16_t start_y;
    uint32_t slot_x;
    uint16_t slot_y, slot_height;
};

void put_piece(GameMachine& m, uint32_t handler, const Placement& p, uint8_t byte93 = 0, uint16_t margin = 0) {
    m.a(4) = PIECE;
    m.write32(PIECE, handler);
    m.write16(PIECE + 10, 0x0C00);
    m.write32(PIECE + 128, p.start_x);
    m.write16(PIECE + 132, p.start_y);
    m.write16(PIECE + 134, 0x7777);
    m.write16(PIECE + 38, 0x4321);
    m.write8(PIECE + 93, byte93);
    m.write16(PIECE + 136, margin);
    m.write32(SLOT + 32, p.slot_x);
    m.write16(SLOT + 36, p.slot_y);
    m.write16(SLOT + 40, p.slot_height);
}

TEST(SlotPieces, HandlersStepAndDrawInsideTheirBand) {
    enum Outcome { SKIPPED, DRAWN, REMOVED };
    struct Case {
        const char* what;
        uint32_t handler;
        int16_t y;  // the piece's new y (start y with the slot at y 0, height 0)
        uint8_t byte93;
        uint16_t margin;
        Outcome outcome;
    };
    const Case cases[] = {
        {"culled: -48 skipped", CULLED, -48, 0, 0, SKIPPED},
        {"culled: -47 drawn", CULLED, -47, 0, 0, DRAWN},
        {"culled: 255 drawn", CULLED, 255, 0, 0, DRAWN},
        {"culled: 256 skipped", CULLED, 256, 0, 0, SKIPPED},
        {"culled: 32700 + 96 wraps, skipped", CULLED, 32700, 0, 0, SKIPPED},
        {"margin 16: 32 skipped", MARGIN, 32, 0, 16, SKIPPED},
        {"margin 16: 33 drawn", MARGIN, 33, 0, 16, DRAWN},
        {"margin 96: -47 drawn", MARGIN, -47, 0, 96, DRAWN},
        {"margin 96: 256 skipped", MARGIN, 256, 0, 96, SKIPPED},
        {"expiring: 40 removed", EXPIRING, 40, 0x00, 0, REMOVED},
        {"expiring: 41 drawn", EXPIRING, 41, 0x00, 0, DRAWN},
        {"expiring, $F2 (32 lines): 8 removed", EXPIRING, 8, 0xF2, 0, REMOVED},
        {"expiring, $F2: 9 drawn", EXPIRING, 9, 0xF2, 0, DRAWN},
        {"expiring: 1000 drawn (no upper bound)", EXPIRING, 1000, 0x0F, 0, DRAWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<RecordedCall> drawn;
        stand_in_drawing(m, drawn);
        put_piece(m, c.handler, {0x00500000, static_cast<uint16_t>(c.y), 0, 0, 0}, c.byte93, c.margin);
        ASSERT_TRUE(m.call(c.handler));
        EXPECT_EQ(m.read16(PIECE + 36), static_cast<uint16_t>(c.y));
        EXPECT_EQ(m.read16(PIECE + 38), 0x4321);
        EXPECT_EQ(m.read32(PIECE + 32), 0x00500000u);
        EXPECT_EQ(m.a(3), SLOT);
        EXPECT_EQ(m.read32(PIECE), c.outcome == REMOVED ? REMOVE_TASK : c.handler);
        std::vector<RecordedCall> expected;
        if (c.outcome == DRAWN) {
            const uint32_t back = c.handler == EXPIRING ? 0x0112D8 : c.handler == CULLED ? 0x0113C0 : 0x01147C;
            expected = {{UPDATE_OBJECT, back}, {ADD_OBJECT_TO_DISPLAY_LIST, back + 6}};
        }
        EXPECT_EQ(drawn, expected);
    }
}

// x falls as the slot's x grows; y follows the slot's y less its height, in words.
TEST(SlotPieces, PlacementFollowsTheSlot) {
    struct Case {
        const char* what;
        Placement p;
        uint32_t x;
        uint16_t y;
    };
    const Case cases[] = {
        {"slot at 0", {0x00500000, 100, 0, 0, 0}, 0x00500000, 100},
        {"slot x 10.5: piece x falls by 10.5", {0x00500000, 100, 0x000A8000, 0, 0}, 0x00458000, 100},
        {"slot y and height both 3: y kept", {0x00500000, 100, 0, 3, 3}, 0x00500000, 100},
        {"slot y 20, height 5: y + 15", {0x00500000, 100, 0, 20, 5}, 0x00500000, 115},
        {"x wraps in 32 bits", {0x00000000, 100, 0x00010000, 0, 0}, 0xFFFF0000, 100},
        {"y wraps in 16 bits", {0, 0xFFF0, 0, 0x0020, 0}, 0, 0x0010},
    };
    for (uint32_t handler : {EXPIRING, CULLED, MARGIN}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(handler);
            GameMachine m;
            std::vector<RecordedCall> drawn;
            stand_in_drawing(m, drawn);
            put_piece(m, handler, c.p, 0, 96);
            ASSERT_TRUE(m.call(handler));
            EXPECT_EQ(m.read32(PIECE + 32), c.x);
            EXPECT_EQ(m.read16(PIECE + 36), c.y);
        }
    }
}

// A piece's first pass starts it; the next pass places it from its slot as the slot stands then.
TEST(SlotPieces, FirstPassStartsSecondPassPlaces) {
    GameMachine m;
    stand_in_init(m);
    std::vector<RecordedCall> drawn;
    stand_in_drawing(m, drawn);
    put_records(m);
    m.a(4) = PIECE;
    m.write16(PIECE + 10, 0x0C00);
    m.write32(SLOT + 32, 0x00200000);
    m.write16(SLOT + 36, static_cast<uint16_t>(-300));
    m.write16(SLOT + 40, 10);
    ASSERT_TRUE(m.call(0x0112E8));  // 3a: x $0103, y $0203 from its record
    EXPECT_TRUE(drawn.empty());
    m.write32(SLOT + 32, 0x00030000);
    ASSERT_TRUE(m.call(m.read32(PIECE)));
    EXPECT_EQ(m.read16(PIECE + 32), 0x0103 - 3);
    EXPECT_EQ(m.read16(PIECE + 36), 0x0203 - 310);
    EXPECT_EQ(drawn.size(), 2u);
}

// A removed piece's next pass runs remove_task, which frees the block.
TEST(SlotPieces, RemovedPieceIsFreedOnItsNextPass) {
    GameMachine m;
    std::vector<RecordedCall> drawn;
    stand_in_drawing(m, drawn);
    put_piece(m, EXPIRING, {0, 40, 0, 0, 0});
    ASSERT_TRUE(m.call(EXPIRING));
    EXPECT_EQ(m.read32(PIECE), REMOVE_TASK);
    EXPECT_TRUE(drawn.empty());
}

// Entries inside instructions that rejoin a start routine at its action: the ORs before it and
// what the routine then does (or leaves out).
TEST(SlotPieces, EntriesInsideTheStartRoutines) {
    struct Case {
        uint32_t entry;
        uint32_t d0_in;
        uint32_t handler;
        uint16_t action;    // +96 afterwards (0: no action started)
        uint8_t flags127;   // +127 afterwards, from 0
        uint32_t d1, d3, d4, d6;
    };
    const Case cases[] = {
        {0x0112FC, 0x77, CULLED, 0x77, 0x40, 0, 0, 0x303C0043, 0},  // D0 as it came
        {0x011300, 0x66, CULLED, 0x66, 0x00, 0, 0x08EC, 0, 0x7F},   // no bit set
        {0x01130A, 0x01, CULLED, 0, 0x00, 0, 0, 0, 0},              // only the handler
        {0x011332, 0x55, CULLED, 0x55, 0x00, 0, 0, 0, 0x7F},
        {0x011228, 0x01, EXPIRING, 0, 0x00, 0, 0, 0, 0},
        {0x011266, 0x01, EXPIRING, 0, 0x00, 0x98, 0, 0, 0},
        {0x01142A, 0x01, MARGIN, 0, 0x00, 0x30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = PIECE;
        m.d(0) = c.d0_in;
        m.write32(PIECE + 32, 0x00110022);
        m.write32(PIECE + 36, 0x00330044);
        // $011266 and $01142A end at the RTS before the handler is stored: put it there first.
        if (c.entry == 0x011266 || c.entry == 0x01142A) m.write32(PIECE, c.handler);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(PIECE), c.handler);
        EXPECT_EQ(m.read16(PIECE + 96), c.action);
        EXPECT_EQ(m.read8(PIECE + 127), c.flags127);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.d(6), c.d6);
        if (c.entry == 0x011228) {
            EXPECT_EQ(m.d(0), 0xDDu);
            EXPECT_EQ(m.read32(PIECE + 128), 0x00110022u);  // saves run
            EXPECT_EQ(m.read32(PIECE + 132), 0x00330044u);
        }
    }
}

// $01123C copies a byte from (A0)+ to (A1) and returns.
TEST(SlotPieces, EntryOnTheHandlerOfPiece7aCopiesAByte) {
    GameMachine m;
    m.a(0) = 0x100E00;
    m.a(1) = 0x100E80;
    m.write8(0x100E00, 0x5A);
    ASSERT_TRUE(m.call(0x01123C));
    EXPECT_EQ(m.read8(0x100E80), 0x5A);
    EXPECT_EQ(m.a(0), 0x100E01u);
}

// $011340: a byte move to A1 + $41FA and a bit clear in D4, then piece 3c from its call of
// init_object_from_record with A0 as it came.
TEST(SlotPieces, EntryIntoPiece3c) {
    GameMachine m;
    stand_in_init(m);
    put_records(m);
    m.a(4) = PIECE;
    m.a(0) = 0x0114CA;  // record 3c
    m.a(1) = 0x102000;
    m.d(4) = 0x00000108;
    m.d(0) = 35;  // bit 3 (mod 32)
    m.write8(PIECE + 117 + 0x108, 0xC3);
    ASSERT_TRUE(m.call(0x011340));
    EXPECT_EQ(m.read8(0x102000 + 0x41FA), 0xC3);
    EXPECT_EQ(m.d(4), 0x00000100u);
    EXPECT_EQ(m.read32(PIECE), CULLED);
    EXPECT_EQ(m.read16(PIECE + 96), 0x43);
    EXPECT_EQ(m.read16(PIECE + 128), 0x0105);
    EXPECT_EQ(m.read16(PIECE + 132), 0x0205);
}

// The entries inside piece 4b's start routine.
TEST(SlotPieces, EntriesInsidePiece4b) {
    // $011404: A0 down by one with $80 ORed there, then from the second save: +128 not saved.
    {
        GameMachine m;
        m.a(4) = PIECE;
        m.a(0) = 0x100E01;
        m.write32(PIECE + 32, 0x00110022);
        m.write32(PIECE + 36, 0x00330044);
        m.write32(PIECE + 128, 0xEEEEEEEE);
        ASSERT_TRUE(m.call(0x011404));
        EXPECT_EQ(m.a(0), 0x100E00u);
        EXPECT_EQ(m.read8(0x100E00), 0x80);
        EXPECT_EQ(m.read32(PIECE + 128), 0xEEEEEEEEu);
        EXPECT_EQ(m.read32(PIECE + 132), 0x00330044u);
        EXPECT_EQ(m.read16(PIECE + 136), 16);
        EXPECT_EQ(m.read16(PIECE + 96), 0x4E);
        EXPECT_EQ(m.read32(PIECE), MARGIN);
    }
    // $011414: $88 ORed into the byte at A0, then the action on: no margin stored.
    {
        GameMachine m;
        m.a(4) = PIECE;
        m.a(0) = 0x100E00;
        m.write8(0x100E00, 0x01);
        m.write16(PIECE + 136, 0x5555);
        ASSERT_TRUE(m.call(0x011414));
        EXPECT_EQ(m.read8(0x100E00), 0x89);
        EXPECT_EQ(m.read16(PIECE + 136), 0x5555);
        EXPECT_EQ(m.read16(PIECE + 96), 0x4E);
        EXPECT_EQ(m.read8(PIECE + 127), 0x40);
        EXPECT_EQ(m.read32(PIECE), MARGIN);
    }
    // $01140E: A4 one lower ($84 ORed at the new A4), and every later write through it one byte
    // lower: the bit of +127 lands on +126; word and long writes at the odd addresses go to the
    // even address below (the margin on +134, the handler's words on -2 and 0).
    {
        GameMachine m;
        m.a(4) = PIECE;
        m.write8(PIECE - 2, 0x00);
        m.write8(PIECE - 1, 0x01);
        std::vector<uint8_t> ored;
        m.stand_in(0x00E9DC, [&ored](GameMachine& g) { ored.push_back(g.read8(PIECE - 1)); });
        ASSERT_TRUE(m.call(0x01140E));
        EXPECT_EQ(m.a(4), PIECE - 1);
        EXPECT_EQ(ored, (std::vector<uint8_t>{0x85}));
        EXPECT_EQ(m.read16(PIECE + 134), 16);
        EXPECT_EQ(m.read8(PIECE + 126), 0x40);
        EXPECT_EQ(m.read8(PIECE + 127), 0x00);
        EXPECT_EQ(m.read16(PIECE - 2), 0x0001);
        EXPECT_EQ(m.read16(PIECE), 0x1430);
    }
}

// $01137C: two ORs into D0, which becomes x; A3 is not loaded, so y comes from the block A3
// already names.
TEST(SlotPieces, EntryInsideTheCulledHandlerKeepsA3) {
    GameMachine m;
    std::vector<RecordedCall> drawn;
    stand_in_drawing(m, drawn);
    put_piece(m, CULLED, {0x00500000, 100, 0, 0, 0});
    constexpr uint32_t OTHER = 0x100E00;
    m.a(3) = OTHER;
    m.write16(OTHER + 36, 30);
    m.write16(OTHER + 40, 10);
    m.d(0) = 0x00000001;
    ASSERT_TRUE(m.call(0x01137C));
    EXPECT_EQ(m.read32(PIECE + 32), 0x90AB002Du);
    EXPECT_EQ(m.read16(PIECE + 36), 120);
    EXPECT_EQ(m.a(3), OTHER);
    EXPECT_EQ(drawn.size(), 2u);
}

// The slot pieces' band tests are signed word comparisons, and the type-7 cut line counts the
// whole low nibble of byte +93: pieces far above the band, an odd row count, and a margin that
// wraps the lower bound are where a wrong test or mask shows.
constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;

TEST(SlotPieceBands, EdgesOfTheSignedTestsAndTheRowMask) {
    enum Outcome { SKIPPED, DRAWN, REMOVED };
    struct Case {
        const char* what;
        uint32_t handler;
        int16_t y;  // the piece's new y: its start y, the slot standing at y 0 with height 0
        uint8_t byte93;
        uint16_t margin;
        Outcome outcome;
    };
    const Case cases[] = {
        {"expiring: -1 is past the cut line", EXPIRING, -1, 0x00, 0, REMOVED},
        {"expiring, $01 (16 lines): 25 drawn", EXPIRING, 25, 0x01, 0, DRAWN},
        {"expiring, $01: 24 removed", EXPIRING, 24, 0x01, 0, REMOVED},
        {"culled: -200 is above the band", CULLED, -200, 0, 0, SKIPPED},
        {"margin 16: -200 is above the band", MARGIN, -200, 0, 16, SKIPPED},
        // -32768 + $8100 wraps to 256, inside the lower bound; -32768 is below 256 as a signed word.
        {"margin $8100: -32768 drawn", MARGIN, -32768, 0, 0x8100, DRAWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<RecordedCall> drawn;
        for (uint32_t target : {UPDATE_OBJECT, ADD_OBJECT_TO_DISPLAY_LIST}) {
            m.stand_in(target, [&drawn, target](GameMachine& g) { drawn.push_back({target, g.read32(g.a(7))}); });
        }
        m.a(4) = PIECE;
        m.write32(PIECE, c.handler);
        m.write16(PIECE + 10, 0x0C00);
        m.write32(PIECE + 128, 0x00500000);
        m.write16(PIECE + 132, static_cast<uint16_t>(c.y));
        m.write8(PIECE + 93, c.byte93);
        m.write16(PIECE + 136, c.margin);
        ASSERT_TRUE(m.call(c.handler));
        EXPECT_EQ(m.read16(PIECE + 36), static_cast<uint16_t>(c.y));
        EXPECT_EQ(m.read32(PIECE), c.outcome == REMOVED ? REMOVE_TASK : c.handler);
        EXPECT_EQ(drawn.size(), c.outcome == DRAWN ? 2u : 0u);
    }
}

// Piece 3c's code is reached only through its entry inside the record load; from there it saves
// its start position, loads action $43 and sets bit 6 of +127 like the other pieces.
TEST(SlotPieceStarts, Piece3cSetsBit6OfItsFlagsByte) {
    GameMachine m;
    m.stand_in(INIT_OBJECT_FROM_RECORD);
    uint32_t action = 0;
    uint8_t flags_at_action = 0;
    m.stand_in(SET_OBJECT_ACTION, [&](GameMachine& g) {
        action = g.d(0) & 0xFFFF;
        flags_at_action = g.read8(PIECE + 127);
    });
    m.a(4) = PIECE;
    m.a(1) = 0x102000;
    m.write32(PIECE + 32, 0x01230456);
    m.write32(PIECE + 36, 0x07890ABC);
    m.write8(PIECE + 125, 0x00);
    m.write8(PIECE + 127, 0x01);
    ASSERT_TRUE(m.call(0x011340));
    EXPECT_EQ(action, 0x43u);
    EXPECT_EQ(flags_at_action, 0x41);
    EXPECT_EQ(m.read8(PIECE + 125), 0x00);
    EXPECT_EQ(m.read32(PIECE + 128), 0x01230456u);
    EXPECT_EQ(m.read32(PIECE + 132), 0x07890ABCu);
    EXPECT_EQ(m.read32(PIECE), CULLED);
}

}  // namespace
