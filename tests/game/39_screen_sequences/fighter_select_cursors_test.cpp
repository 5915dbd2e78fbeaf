// The fighter selection's cursor tasks: waiting for a side to join, the start position or a kept
// choice, moves through the scene's move table, and the confirmation with its variant rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SIDE_1_FIRST = 0x01F772, SIDE_2_FIRST = 0x01F80A, SELECT_STEP = 0x01F8A2,
                   KEPT_CHOICE = 0x01F9BC, CHOSEN_IDLE = 0x01F9E6, CURSOR_RECORD = 0x01FB36;
// SCENE_WORD is the low word of SCENE. It goes into the cursor task's link at TASK + 10, through
// which the handlers find the scene's block.
constexpr uint32_t SCENE = 0x100600;
constexpr uint16_t SCENE_WORD = 0x0600;
// Scene fields.
constexpr uint32_t CHOSEN_SIDES = 128, MOVE_TABLE = 130, CURSOR_ENTRY_1 = 134, TIMER_DIGIT = 138;
// Cursor task fields.
constexpr uint32_t SLOT_INDEX = 19, VARIANT_BYTE = 112, CURSOR_SIDE = 128, CURSOR_ENTRY = 130;
// Globals.
constexpr uint32_t JOINED = 0x100024, KEPT = 0x100026, CHOSEN_ENTRY_1 = 0x10561C, CURSOR_HOME_1 = 0x105620,
                   FLAGS_INIT_1 = 0x105624, START_HELD = 0x1056AE, INPUT_RECORDS = 0x10419A,
                   START_SELECT_RECORDS = 0x1041CA;
// Layouts as the fixture fills them: DIRECTIONS has one byte per value of the four direction bits,
// POSITIONS two words per entry (x, then height), and the move tables four words per entry in the
// order up, down, left, right.
constexpr uint32_t DIRECTIONS = 0x01F90E, POSITIONS = 0x01FA24, NORMAL_MOVES = 0x01FA6E, UNLOCKED_MOVES = 0x01FAC6;

// A side is 0 or 1 in these helpers. Entries and homes are words, two bytes apart, while the
// variant flags are single bytes: side 1 has its choice at 0x10561E and its flag at 0x105625.
constexpr uint32_t chosen_entry(int side) { return CHOSEN_ENTRY_1 + 2 * side; }
constexpr uint32_t cursor_home(int side) { return CURSOR_HOME_1 + 2 * side; }
constexpr uint32_t flags_init(int side) { return FLAGS_INIT_1 + side; }

struct Fixture {
    GameMachine m;
    Services s;

    // Patches the tables with known values, so the expected results below can be worked out from
    // this constructor. A test that changes a patched row has to change its cases too.
    Fixture() {
        object_machine(m, s);
        m.write16(TASK + 10, SCENE_WORD);
        // Directions: up, down, left, right give the row's words 0-3; the rest no move.
        std::vector<uint16_t> directions(8, 0xFFFF);
        // Two direction values share a word, the even one in the high byte because the machine is
        // big-endian. Value n is therefore in word n / 2: right is 8, so its byte is the high half
        // of word 4.
        directions[0] = 0xFF00;  // nibble 0 unused, 1 up -> offset 0
        directions[1] = 0x02FF;  // 2 down -> 2, 3 up+down -> none
        directions[2] = 0x04FF;  // 4 left -> 4
        directions[4] = 0x06FF;  // 8 right -> 6
        m.patch_rom(DIRECTIONS, directions);
        std::vector<uint16_t> positions;
        // Entry e is placed at x 0x100 + e and height 0x200 + e, so a cursor's position tells
        // which entry it was drawn on.
        for (uint16_t e = 0; e < 14; ++e) positions.insert(positions.end(), {uint16_t(0x100 + e), uint16_t(0x200 + e)});
        m.patch_rom(POSITIONS, positions);
        // Entry 3: up 1, down 5, left none, right 0. Entry 5 of the unlocked table: right 12.
        m.patch_rom(NORMAL_MOVES + 3 * 8, {0x0001, 0x0005, 0xFFFF, 0x0000});
        // A row is eight bytes long and the direction byte is an offset into it. Right from entry
        // 5 reads the word at 5 * 8 + 6, which is 0x000C, or entry 12.
        m.patch_rom(UNLOCKED_MOVES + 5 * 8, {0x0004, 0x0006, 0x0003, 0x000C});
        m.write32(SCENE + MOVE_TABLE, NORMAL_MOVES);
    }

    // A cursor of `side` (0 or 1) that is choosing, on `entry`.
    void choosing(int side, uint16_t entry) {
        // The slot index is one higher than the side, and the input records are picked by slot.
        // The two fields have to agree or the cursor would read the other side's input.
        m.write8(TASK + SLOT_INDEX, static_cast<uint8_t>(side + 1));
        m.write16(TASK + CURSOR_SIDE, static_cast<uint16_t>(side));
        m.write16(TASK + CURSOR_ENTRY, entry);
        m.write32(TASK + HANDLER, SELECT_STEP);
    }

    // The slot's input: directions and buttons newly pressed (or repeating), start held.
    void input(int side, uint8_t pressed, uint8_t start_held = 0) {
        // Records are four bytes long and indexed by slot, so side 0 uses the bytes at 0x10419F
        // and 0x1041A0. The same value goes into both, which means these tests do not tell newly
        // pressed from repeating input.
        m.write8(INPUT_RECORDS + 4 * (side + 1) + 1, pressed);
        m.write8(INPUT_RECORDS + 4 * (side + 1) + 2, pressed);
        m.write8(START_SELECT_RECORDS + 2 * (side + 1), start_held);
    }

    void run(uint32_t entry) { ASSERT_TRUE(m.call(entry)); }
};

TEST(CursorTaskFirstHandler, WaitsUntilItsSideJoins) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Fixture f;
        // The joined byte has bit 0 for side 0 and bit 1 for side 1. The set bit belongs to the
        // opposite side, so a handler that merely tested for a non-zero byte would start the
        // cursor too early.
        f.m.write8(JOINED, static_cast<uint8_t>(side == 0 ? 2 : 1));  // only the other side
        f.m.write32(TASK + HANDLER, side == 0 ? SIDE_1_FIRST : SIDE_2_FIRST);
        f.run(side == 0 ? SIDE_1_FIRST : SIDE_2_FIRST);
        EXPECT_TRUE(f.s.routines().empty());
        EXPECT_EQ(f.m.read32(TASK + HANDLER), side == 0 ? SIDE_1_FIRST : SIDE_2_FIRST);
    }
}

// A cursor whose own kept bit is set takes its earlier choice and leaves all the records alone.
// Otherwise it starts from its home and clears its own choice and flag, and the other side's too
// if that side has not joined. With joined 3 and kept 2, side 0 ignores the other side's kept bit,
// starts at 4 and clears just its own record.
TEST(CursorTaskFirstHandler, StartPositionOrKeptChoice) {
    struct Case {
        int side;
        uint8_t joined, kept;
        uint16_t want_entry;
        uint32_t want_handler;
        bool own_cleared, other_cleared;
    };
    // Homes are 4 and 7, earlier choices 9 and 2.
    for (const Case& c : {Case{0, 1, 0, 4, SELECT_STEP, true, true}, Case{0, 3, 0, 4, SELECT_STEP, true, false},
                          Case{0, 3, 1, 9, KEPT_CHOICE, false, false}, Case{0, 3, 2, 4, SELECT_STEP, true, false},
                          Case{1, 2, 0, 7, SELECT_STEP, true, true}, Case{1, 3, 0, 7, SELECT_STEP, true, false},
                          Case{1, 3, 2, 2, KEPT_CHOICE, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.side << " joined " << int(c.joined) << " kept " << int(c.kept));
        Fixture f;
        f.m.write8(JOINED, c.joined);
        f.m.write8(KEPT, c.kept);
        f.m.write16(cursor_home(0), 4);
        f.m.write16(cursor_home(1), 7);
        f.m.write16(chosen_entry(0), 9);
        f.m.write16(chosen_entry(1), 2);
        f.m.write8(flags_init(0), 1);
        f.m.write8(flags_init(1), 1);
        // The marker proves that the side word is written even when its value is 0; a cleared
        // block would hide a missing store for side 0.
        f.m.write16(TASK + CURSOR_SIDE, 0x5555);
        f.run(c.side == 0 ? SIDE_1_FIRST : SIDE_2_FIRST);
        EXPECT_EQ(f.s.records(), std::vector<uint32_t>{CURSOR_RECORD});
        EXPECT_EQ(f.s.actions(), std::vector<uint16_t>{uint16_t(c.side == 0 ? 0x0E : 0x0F)});
        EXPECT_FALSE(f.s.action_without_bit_6());
        EXPECT_EQ(f.m.read8(TASK + SLOT_INDEX), c.side + 1);
        EXPECT_EQ(f.m.read16(TASK + CURSOR_SIDE), c.side);
        EXPECT_EQ(f.m.read16(TASK + CURSOR_ENTRY), c.want_entry);
        // The scene gets its copy of the entry during set-up, so the portraits can compare against
        // it before the cursor has moved.
        EXPECT_EQ(f.m.read16(SCENE + CURSOR_ENTRY_1 + 2 * c.side), c.want_entry);
        EXPECT_EQ(f.m.read16(SCENE + CURSOR_ENTRY_1 + 2 * (1 - c.side)), 0);
        EXPECT_EQ(f.m.read32(TASK + HANDLER), c.want_handler);
        EXPECT_EQ(f.m.read8(TASK + VARIANT_BYTE), c.want_handler == KEPT_CHOICE ? 1 : 0);
        const int other = 1 - c.side;
        EXPECT_EQ(f.m.read16(chosen_entry(c.side)), c.own_cleared ? 0 : (c.side == 0 ? 9 : 2));
        EXPECT_EQ(f.m.read8(flags_init(c.side)), c.own_cleared ? 0 : 1);
        EXPECT_EQ(f.m.read16(chosen_entry(other)), c.other_cleared ? 0 : (other == 0 ? 9 : 2));
        EXPECT_EQ(f.m.read8(flags_init(other)), c.other_cleared ? 0 : 1);
        EXPECT_TRUE(f.s.sounds().empty());
    }
}

// Two lookups make a move: the direction bits give an offset, and the entry's row at that offset
// gives the new entry. From 3, right gives offset 6 and then word 0x0000, so the cursor goes to 0.
// A negative value at either stage leaves the cursor where it is. Pressed 0x48 moves like 0x08
// because the button bit is masked off.
TEST(CursorSelectStep, MovesThroughTheScenesMoveTable) {
    struct Case {
        uint8_t pressed;
        uint32_t table;
        uint16_t start, want;
    };
    for (const Case& c : {Case{0x00, NORMAL_MOVES, 3, 3}, Case{0x01, NORMAL_MOVES, 3, 1}, Case{0x02, NORMAL_MOVES, 3, 5},
                          Case{0x08, NORMAL_MOVES, 3, 0}, Case{0x04, NORMAL_MOVES, 3, 3},  // negative word: no move
                          Case{0x03, NORMAL_MOVES, 3, 3},  // negative direction byte: no move
                          Case{0x48, NORMAL_MOVES, 3, 0},  // buttons B and C alone do not confirm
                          Case{0x08, UNLOCKED_MOVES, 5, 12}}) {
        SCOPED_TRACE(testing::Message() << int(c.pressed) << " from " << c.start);
        for (int side : {0, 1}) {
            Fixture f;
            f.m.write32(SCENE + MOVE_TABLE, c.table);
            f.choosing(side, c.start);
            f.input(side, c.pressed);
            // All four direction bits together map to no move, so in the cases that move, reading
            // the wrong slot would show up as a cursor standing still.
            f.input(1 - side, 0x0F);  // the other slot's input is not read
            f.run(SELECT_STEP);
            const bool moved = c.want != c.start;
            EXPECT_EQ(f.m.read16(TASK + CURSOR_ENTRY), c.want);
            // The scene's copy is written on a move alone. Without one it keeps the 0 it had here
            // and does not take the start entry.
            EXPECT_EQ(f.m.read16(SCENE + CURSOR_ENTRY_1 + 2 * side), moved ? c.want : 0);
            EXPECT_EQ(f.m.read16(SCENE + CURSOR_ENTRY_1 + 2 * (1 - side)), 0);
            EXPECT_EQ(f.s.sounds(), moved ? std::vector<uint16_t>{0x60} : std::vector<uint16_t>{});
            // The position is looked up from the entry in every pass, including those without a
            // move.
            EXPECT_EQ(f.m.read16(TASK + POS_X), 0x100 + c.want);
            EXPECT_EQ(f.m.read16(TASK + HEIGHT), 0x200 + c.want);
            EXPECT_EQ(f.m.read32(TASK + HANDLER), SELECT_STEP);
            EXPECT_EQ(f.m.read8(SCENE + CHOSEN_SIDES), 0);
            EXPECT_EQ(f.s.count(UPDATE), 1);
            EXPECT_EQ(f.s.count(DISPLAY), 1);
        }
    }
}

// A gives variant 0 and D variant 1, and A wins when both are pressed. If entry and variant both
// equal the other side's, the variant is flipped: D on entry 3 against entry 3 with variant 1
// becomes 0. If the entries differ, or just the variants do, the choice stays as pressed. Timer
// digit 0x99 means the countdown has run out and confirms without a button, as A unless D is down.
TEST(CursorSelectStep, ConfirmationRecordsEntryAndVariant) {
    struct Case {
        const char* what;
        int side;
        uint8_t pressed;
        uint8_t timer_digit;
        uint16_t other_entry;
        uint8_t other_variant;
        uint16_t want_entry;
        uint8_t want_variant;
        std::vector<uint16_t> want_sounds;
    };
    const std::vector<Case> cases = {
        {"button A", 0, 0x10, 0x05, 7, 0, 3, 0, {0x61}},
        {"button D", 0, 0x80, 0x05, 7, 0, 3, 1, {0x61}},
        {"A and D together", 1, 0x90, 0x05, 7, 0, 3, 0, {0x61}},
        {"same entry and variant: flipped", 1, 0x10, 0x05, 3, 0, 3, 1, {0x61}},
        {"same entry, D against D: flipped to 0", 0, 0x80, 0x05, 3, 1, 3, 0, {0x61}},
        {"same entry, other variant: kept", 0, 0x80, 0x05, 3, 0, 3, 1, {0x61}},
        {"countdown run out: forced A", 0, 0x00, 0x99, 7, 0, 3, 0, {0x61}},
        {"countdown run out, own button D decides", 1, 0x80, 0x99, 7, 0, 3, 1, {0x61}},
        {"move then confirm on the new entry", 0, 0x11, 0x05, 7, 0, 1, 0, {0x60, 0x61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.choosing(c.side, 3);
        f.input(c.side, c.pressed);
        // 0x05 stands for a countdown still running, so these cases confirm through the button
        // alone.
        f.m.write8(SCENE + TIMER_DIGIT, c.timer_digit);
        // The bit already set must survive, since the side's bit is merged in: 0x40 becomes 0x41
        // for side 0 and 0x42 for side 1.
        f.m.write8(SCENE + CHOSEN_SIDES, 0x40);
        f.m.write16(chosen_entry(1 - c.side), c.other_entry);
        f.m.write8(flags_init(1 - c.side), c.other_variant);
        f.run(SELECT_STEP);
        // The order of the sounds shows the order of the steps. Pressed 0x11 first moves up from 3
        // to 1 with 0x60 and then confirms entry 1 with 0x61.
        EXPECT_EQ(f.s.sounds(), c.want_sounds);
        EXPECT_EQ(f.m.read8(SCENE + CHOSEN_SIDES), 0x40 | (1 << c.side));
        EXPECT_EQ(f.m.read16(chosen_entry(c.side)), c.want_entry);
        // The confirmed entry also becomes the side's home, which is where the first handler
        // starts a cursor that has no kept choice.
        EXPECT_EQ(f.m.read16(cursor_home(c.side)), c.want_entry);
        EXPECT_EQ(f.m.read8(flags_init(c.side)), c.want_variant);
        EXPECT_EQ(f.m.read16(chosen_entry(1 - c.side)), c.other_entry);  // the other side untouched
        EXPECT_EQ(f.m.read8(flags_init(1 - c.side)), c.other_variant);
        // This byte belongs to the cursor task and is 1 after a confirmation whichever variant was
        // chosen; the chosen variant is in flags_init.
        EXPECT_EQ(f.m.read8(TASK + VARIANT_BYTE), 1);
        EXPECT_EQ(f.m.read32(TASK + HANDLER), CHOSEN_IDLE);
        EXPECT_EQ(f.m.read8(START_HELD), 0);
        EXPECT_EQ(f.s.count(UPDATE), 1);
        EXPECT_EQ(f.s.count(DISPLAY), 1);
    }
}

// With the other side's choice cleared (it has not joined), entry 0 with button A collides with it.
TEST(CursorSelectStep, ClearedOtherSideMakesEntryZeroWithAVariantOne) {
    // The clash test does not ask whether the other side is playing. Its cleared record reads as
    // entry 0 with variant 0, so A on entry 0 is flipped to variant 1 while A on entry 1 keeps
    // variant 0.
    for (uint16_t entry : {0, 1}) {
        SCOPED_TRACE(entry);
        Fixture f;
        f.choosing(0, entry);
        f.input(0, 0x10);
        f.run(SELECT_STEP);
        EXPECT_EQ(f.m.read16(chosen_entry(0)), entry);
        EXPECT_EQ(f.m.read8(flags_init(0)), entry == 0 ? 1 : 0);
    }
}

TEST(CursorSelectStep, StartHeldWhileConfirmingIsLatched) {
    for (uint8_t held : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(held));
        Fixture f;
        f.choosing(1, 3);
        f.input(1, 0x10, held);
        f.m.write8(START_HELD, 0);
        f.run(SELECT_STEP);
        // Bit 0 of the start record decides: held values 1 and 3 set the latch to 0xFF, and 2
        // leaves it at 0.
        EXPECT_EQ(f.m.read8(START_HELD), (held & 1) ? 0xFF : 0);
    }
    Fixture f;  // never cleared here
    f.choosing(0, 3);
    f.input(0, 0x10);
    f.m.write8(START_HELD, 0xFF);
    f.run(SELECT_STEP);
    EXPECT_EQ(f.m.read8(START_HELD), 0xFF);
}

TEST(CursorKeptChoice, CountsAsChosenAndPlacesTheCursor) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Fixture f;
        // A is pressed, yet the checks below expect no sound and no recorded choice, which shows
        // that this handler goes by the entry already in the task.
        f.choosing(side, 9);
        f.m.write32(TASK + HANDLER, KEPT_CHOICE);
        f.input(side, 0x10);
        f.m.write8(SCENE + CHOSEN_SIDES, 0x04);
        f.run(KEPT_CHOICE);
        // The kept choice sets the side's bit as a confirmation would, so the scene's completion
        // test counts it in the same way.
        EXPECT_EQ(f.m.read8(SCENE + CHOSEN_SIDES), 0x04 | (1 << side));
        EXPECT_EQ(f.m.read16(TASK + POS_X), 0x109);
        EXPECT_EQ(f.m.read16(TASK + HEIGHT), 0x209);
        EXPECT_EQ(f.m.read32(TASK + HANDLER), CHOSEN_IDLE);
        EXPECT_TRUE(f.s.sounds().empty());
        EXPECT_EQ(f.m.read16(chosen_entry(side)), 0);  // input not read, nothing recorded
        EXPECT_EQ(f.s.count(UPDATE), 1);
        EXPECT_EQ(f.s.count(DISPLAY), 1);
    }
}

// Bit 7 alone ends the task: 0x7F, with all the lower bits set, does not. The pass that stores
// REMOVE_TASK still updates and draws the cursor, so it does not vanish one pass early.
TEST(CursorChosenIdle, DrawsUntilBit7OfChosenSides) {
    for (uint8_t chosen : {0x03, 0x7F, 0x80, 0x83}) {
        SCOPED_TRACE(int(chosen));
        Fixture f;
        f.m.write32(TASK + HANDLER, CHOSEN_IDLE);
        f.m.write8(SCENE + CHOSEN_SIDES, chosen);
        f.run(CHOSEN_IDLE);
        EXPECT_EQ(f.m.read32(TASK + HANDLER), (chosen & 0x80) ? REMOVE_TASK : CHOSEN_IDLE);
        EXPECT_EQ(f.s.count(UPDATE), 1);
        EXPECT_EQ(f.s.count(DISPLAY), 1);
    }
}

}  // namespace
