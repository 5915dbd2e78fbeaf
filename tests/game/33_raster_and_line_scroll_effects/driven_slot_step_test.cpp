// driven_slot_step: a driven slot placed from its parent's sway value (x) and split position (y),
// scaled by its type's factors; the parent's per-slot x and height words; the hooks that name
// the slot's field +100 to the parent and count in raster_step_byte. Then the two tests,
// compare_slot_extent (with its resume copies) and compare_parent_with_slot_limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t PARENT = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t RASTER_STEP_BYTE = 0x1051F0;
constexpr uint32_t STEP = 0x0110F4, EXTENT = 0x011202, LIMIT = 0x0111DE;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C;
constexpr uint32_t X_FACTORS = 0x01117C, Y_FACTORS = 0x0111BE, LIMITS = 0x0111F2;

// A slot of `type` and `number` under the parent at $100A00; the parent names no type for its
// hooks (types 0x7F7F). follow_parent_y is stood in: it writes `height` into the slot's +40.
void put_slot(GameMachine& m, uint16_t type, uint16_t number, uint16_t height = 0) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, 0x0A00);
    m.write16(SLOT + 68, number);
    m.write16(SLOT + 128, type);
    m.write16(PARENT + 166, 0x7F7F);
    m.write16(PARENT + 168, 0x7F7F);
    m.stand_in(FOLLOW_PARENT_Y, [height](GameMachine& g) { g.write16(g.a(4) + 40, height); });
}

void put_factors(GameMachine& m, uint16_t type, uint16_t x_factor, uint16_t y_factor) {
    m.patch_rom(X_FACTORS + 2 * type, {x_factor});
    m.patch_rom(Y_FACTORS + 2 * type, {y_factor});
}

TEST(DrivenSlotStep, PlacesTheSlotFromTheScaledDriveValues) {
    struct Case {
        const char* what;
        uint32_t sway, split;
        uint16_t x_factor, y_factor, x_base, y_base;
        uint16_t x, y;
    };
    const Case cases[] = {
        {"no drive: the bases alone", 0, 0, 0x1234, 0x4321, 40, 100, 160, 100},
        {"factor 256 on 16.0: +256 in x", 0x00100000, 0, 0x0100, 0, 40, 100, 416, 100},
        {"negative sway: -256 in x", 0xFFF00000, 0, 0x0100, 0, 40, 100, 0xFFA0, 100},
        {"x product's low word $8000: a negative step", 0x00080000, 0, 0x1000, 0, 40, 100, 0xF8A0, 100},
        {"x product rounds 15.5 up to 16", 31, 0, 0x8000, 0, 20, 0, 1, 0},
        {"x base below 20: negative x", 0, 0, 0, 0, 0, 0, 0xFF60, 0},
        {"split 2.0 at factor 2048: 128 up", 0, 0x00020000, 0, 0x0800, 0, 200, 0xFF60, 72},
        {"negative split: down", 0, 0xFFFE0000, 0, 0x0800, 0, 200, 0xFF60, 328},
        {"y product's low word $8000: the step is negative", 0, 0x00080000, 0, 0x1000, 0, 0, 0xFF60, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_slot(m, 3, 1, 5);
        put_factors(m, 3, c.x_factor, c.y_factor);
        m.write32(PARENT + 140, c.sway);
        m.write32(PARENT + 144, c.split);
        m.write16(SLOT + 72, c.x_base);
        m.write16(SLOT + 130, c.y_base);
        m.write16(SLOT + 34, 0x1111);
        m.write16(SLOT + 38, 0x2222);
        ASSERT_TRUE(m.call(STEP));
        EXPECT_EQ(m.read16(SLOT + 32), c.x);
        EXPECT_EQ(m.read16(SLOT + 36), c.y);
        // Only the integer words are written.
        EXPECT_EQ(m.read16(SLOT + 34), 0x1111);
        EXPECT_EQ(m.read16(SLOT + 38), 0x2222);
        // Slot 1's words in the parent: x at +80, y + height at +100.
        EXPECT_EQ(m.read16(PARENT + 80), c.x);
        EXPECT_EQ(m.read16(PARENT + 100), static_cast<uint16_t>(c.y + 5));
        EXPECT_EQ(m.a(3), PARENT);
        EXPECT_EQ(m.d(7) & 0xFFFF, 3u);
        EXPECT_EQ(m.d(0) & 0xFFFF, 4u);
        EXPECT_EQ(m.d(1) & 0xFFFF, static_cast<uint16_t>(c.y + 5));
    }
}

// The factor tables are indexed by the type; follow_parent_y runs after y is stored, with A3 the
// parent; the parent's tables take the slot's words at 4 x slot number, even past slot 4.
TEST(DrivenSlotStep, TablesAreIndexedByTypeAndSlot) {
    struct Case {
        uint16_t type, number;
        uint32_t x_word, y_word;  // parent offsets written
    };
    const Case cases[] = {{1, 0, 76, 96}, {7, 4, 92, 112}, {2, 5, 96, 116}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        GameMachine m;
        put_slot(m, c.type, c.number);
        for (uint16_t t = 0; t < 8; ++t) put_factors(m, t, 0, 0);
        put_factors(m, c.type, 0x0100, 0x0800);
        m.write32(PARENT + 140, 0x00100000);  // x step +256
        m.write32(PARENT + 144, 0x00020000);  // y step -128
        m.write16(SLOT + 72, 20);
        m.write16(SLOT + 130, 300);
        std::vector<uint32_t> seen;
        m.stand_in(FOLLOW_PARENT_Y, [&seen](GameMachine& g) {
            seen.push_back(g.read16(SLOT + 36));
            seen.push_back(g.a(3));
            g.write16(SLOT + 40, 0xFFFE);
        });
        ASSERT_TRUE(m.call(STEP));
        EXPECT_EQ(seen, (std::vector<uint32_t>{172, PARENT}));
        EXPECT_EQ(m.read16(PARENT + c.x_word), 256);
        EXPECT_EQ(m.read16(PARENT + c.y_word), 170);
    }
}

TEST(DrivenSlotStep, HooksTheSlotWhenItsTypeIsNamed) {
    struct Case {
        const char* what;
        uint16_t a_type, b_type;
        uint8_t count_before;
        bool hook_a, hook_b;
    };
    const Case cases[] = {
        {"named for A", 3, 9, 7, true, false},
        {"named for B", 9, 3, 7, false, true},
        {"named for both: A only", 3, 3, 7, true, false},
        {"not named", 2, 4, 7, false, false},
        {"the count wraps", 3, 0, 255, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_slot(m, 3, 2);
        m.write16(PARENT + 166, c.a_type);
        m.write16(PARENT + 168, c.b_type);
        m.write32(PARENT + 116, 0xAAAAAAAA);
        m.write32(PARENT + 120, 0xBBBBBBBB);
        m.write8(RASTER_STEP_BYTE, c.count_before);
        m.a(0) = 0x12345678;
        ASSERT_TRUE(m.call(STEP));
        EXPECT_EQ(m.read32(PARENT + 116), c.hook_a ? SLOT + 100 : 0xAAAAAAAAu);
        EXPECT_EQ(m.read32(PARENT + 120), c.hook_b ? SLOT + 100 : 0xBBBBBBBBu);
        const bool hooked = c.hook_a || c.hook_b;
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), static_cast<uint8_t>(c.count_before + (hooked ? 1 : 0)));
        EXPECT_EQ(m.a(0), hooked ? SLOT + 100 : 0x12345678u);
    }
}

// Every pass hooks again and counts again.
TEST(DrivenSlotStep, CountsOncePerPass) {
    GameMachine m;
    put_slot(m, 5, 0);
    m.write16(PARENT + 168, 5);
    for (int pass = 1; pass <= 3; ++pass) {
        ASSERT_TRUE(m.call(STEP));
        EXPECT_EQ(m.read8(RASTER_STEP_BYTE), pass);
    }
}

// The slot's link word is sign-extended: $8A00 names $0F8A00.
TEST(DrivenSlotStep, ParentLinkIsSignExtended) {
    GameMachine m;
    put_slot(m, 1, 0);
    m.write16(SLOT + 10, 0x8A00);
    ASSERT_TRUE(m.call(STEP));
    EXPECT_EQ(m.a(3), 0x0F8A00u);
}

// Condition codes as a branch on them would read them.
struct Verdict {
    bool below, equal;
    bool operator==(const Verdict&) const = default;
};
Verdict verdict() { return {cpu.m68k_flags[FLAG_N] != cpu.m68k_flags[FLAG_V], cpu.m68k_flags[FLAG_Z] != 0}; }

TEST(CompareSlotExtent, ExtentAgainst52) {
    struct Case {
        const char* what;
        uint16_t y, rows;
        uint16_t extent;
        Verdict v;
    };
    const Case cases[] = {
        {"exactly 52", 4, 3, 52, {false, true}},
        {"51", 51, 0, 51, {true, false}},
        {"53", 5, 3, 53, {false, false}},
        {"negative y", 0xFFF0, 4, 48, {true, false}},
        {"wraps past 32767: below", 32760, 1, 0x8008, {true, false}},
        {"16 x rows formed in a word", 52, 0x1000, 52, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = SLOT;
        m.write16(SLOT + 36, c.y);
        m.write16(SLOT + 74, c.rows);
        ASSERT_TRUE(m.call(EXTENT));
        EXPECT_EQ(m.d(0) & 0xFFFF, c.extent);
        EXPECT_EQ(m.d(1) & 0xFFFF, static_cast<uint16_t>(c.rows << 4));
        EXPECT_EQ(verdict(), c.v);
    }
}

// The resume copies: from the shift, the add and the compare, with D0 and D1 as they stand.
TEST(CompareSlotExtent, ResumeCopiesFinishTheCompare) {
    struct Case {
        uint32_t entry;
        uint16_t d0, d1;
        uint16_t d0_after, d1_after;
        uint8_t ccr_before, ccr_after;  // X N Z V C
    };
    const Case cases[] = {
        {0x01120E, 52, 0, 52, 0, 0x10, 0x14},    // Z; X kept
        {0x01120E, 51, 0, 51, 0, 0x00, 0x09},    // N and C
        {0x01120A, 0, 4, 64, 64, 0x1F, 0x00},    // the shift and add clear X
        {0x01120C, 40, 12, 52, 12, 0x00, 0x04},  // the add, then Z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.d(0) = 0xABCD0000 | c.d0;
        m.d(1) = 0x55550000 | c.d1;
        set_ccr(m, c.ccr_before);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.d(0), 0xABCD0000u | c.d0_after);
        EXPECT_EQ(m.d(1), 0x55550000u | c.d1_after);
        EXPECT_EQ(ccr(), c.ccr_after);
    }
}

TEST(CompareParentWithSlotLimit, LimitAgainstTheSplitWord) {
    struct Case {
        const char* what;
        int16_t limit, drive;
        Verdict v;  // limit below / equal to the drive word
    };
    const Case cases[] = {
        {"equal", 976, 976, {false, true}},
        {"limit above", 977, 976, {false, false}},
        {"limit below", 975, 976, {true, false}},
        {"signed: negative drive below a positive limit", 10, -5, {false, false}},
        {"signed overflow of the difference", 32000, -32000, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = SLOT;
        m.a(3) = PARENT;
        m.write16(SLOT + 128, 6);
        m.patch_rom(LIMITS + 12, {static_cast<uint16_t>(c.limit)});
        m.write16(PARENT + 144, static_cast<uint16_t>(c.drive));
        m.write16(PARENT + 146, 0xFFFF);
        ASSERT_TRUE(m.call(LIMIT));
        EXPECT_EQ(m.d(0) & 0xFFFF, static_cast<uint16_t>(c.drive));
        EXPECT_EQ(m.d(1) & 0xFFFF, static_cast<uint16_t>(c.limit));
        EXPECT_EQ(verdict(), c.v);
    }
}

// Entries inside the step's instructions: ORs over the following words, then the step from the
// slot index's first doubling, with D0 as the ORs leave it.
TEST(DrivenSlotStep, EntriesInsideInstructionsRejoinAtTheDoubling) {
    struct Case {
        uint32_t entry;
        uint32_t d0_after;
        uint32_t slot_head;  // the slot's first long after the ORs into (A4)
    };
    const Case cases[] = {
        {0x0110FC, 0xDE4784B0, 0x712C0044},  // $DE47612C with its low word doubled twice
        {0x011100, 0xDE478400, 0x712C0044},
        {0x01110A, 0x00000004, 0x302C0044},  // slot 1 from the first doubling of 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        put_slot(m, 3, 0);
        m.a(3) = PARENT;
        m.d(0) = c.entry == 0x01110A ? 1 : 0;
        m.write32(SLOT, 0);
        m.write16(SLOT + 32, 0x0123);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.read32(SLOT), c.slot_head);
        EXPECT_EQ(m.d(0), c.d0_after);
    }
    // From $01110A the index is D0 as it came: 1 writes slot 1's x word, not slot 0's.
    GameMachine m;
    put_slot(m, 3, 0);
    m.a(3) = PARENT;
    m.d(0) = 1;
    m.write16(SLOT + 32, 0x0123);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(0x01110A);
    EXPECT_EQ(m.read16(PARENT + 80), 0x0123);
    EXPECT_EQ(m.read16(PARENT + 76), 0);
}

// From the hook A store's displacement: an OR into the word at A4 - 16 + A5.w, then the RTS
// (no count).
TEST(DrivenSlotStep, EntryOnTheHookStoreDisplacement) {
    GameMachine m;
    m.a(4) = SLOT;
    m.a(5) = 0x00000100;
    m.write16(SLOT + 0x100 - 16, 0x0002);
    m.write8(RASTER_STEP_BYTE, 9);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(0x011142);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read16(SLOT + 0x100 - 16), 0x522F);
    EXPECT_EQ(m.read8(RASTER_STEP_BYTE), 9);
}

}  // namespace
