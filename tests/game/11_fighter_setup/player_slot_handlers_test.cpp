// The handlers of the second fixed block of each player side: they wait for scene_phase $11,
// then install and run the set-up, which writes the block's identity from its parent on every
// pass it stays the handler. The set-up of side 4 also has entries inside its operand words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using fighter_setup::fill_block;
using fighter_setup::filler;

constexpr uint32_t SCENE_PHASE = 0x10567A;
constexpr uint32_t PLAYER_OBJECT_1 = 0x100400, PLAYER_OBJECT_2 = 0x100500;
constexpr uint32_t SLOT_BLOCK_3 = 0x100600, SLOT_BLOCK_4 = 0x100700;

struct Slot {
    uint32_t handler;
    uint32_t setup;
    uint32_t block;
    uint32_t parent;  // the side's main object, as the task-system start-up links it
    uint8_t player_index;
    uint32_t opponent;
};

constexpr Slot SLOT_3 = {0x031084, 0x031096, SLOT_BLOCK_3, PLAYER_OBJECT_1, 2, PLAYER_OBJECT_2};
constexpr Slot SLOT_4 = {0x0310D2, 0x0310E4, SLOT_BLOCK_4, PLAYER_OBJECT_2, 3, PLAYER_OBJECT_1};

// The block as created, with its parent word, and the parent with recognisable fighter flags.
void prepare(GameMachine& m, const Slot& slot, uint8_t phase, uint8_t parent_flags) {
    fill_block(m, slot.block);
    m.write32(slot.block, slot.handler);
    m.write16(slot.block + 10, static_cast<uint16_t>(slot.parent - 0x100000));
    m.write8(slot.parent + 112, parent_flags);
    m.write8(SCENE_PHASE, phase);
    m.a(4) = slot.block;
    m.a(3) = 0xA3A3A3A3;
    for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + static_cast<uint32_t>(r);
}

// Every field of the set-up table, and every other byte of the block as the filler left it.
void expect_set_up(GameMachine& m, const Slot& slot, uint32_t handler, uint8_t parent_flags) {
    const uint32_t b = slot.block;
    EXPECT_EQ(m.read32(b + 0), handler);
    EXPECT_EQ(m.read16(b + 16), 14);
    EXPECT_EQ(m.read8(b + 18), 0);
    EXPECT_EQ(m.read8(b + 19), 0);
    EXPECT_EQ(m.read8(b + 112), parent_flags);
    EXPECT_EQ(m.read16(b + 114), 0xFFFF);
    EXPECT_EQ(m.read8(b + 136), slot.player_index);
    EXPECT_EQ(m.read32(b + 148), slot.opponent) << "the opposing main object";
    EXPECT_EQ(m.read32(b + 152), slot.parent) << "the own side's main object";
    const std::vector<uint32_t> written = {0, 1, 2, 3, 10, 11, 16, 17, 18, 19, 112, 114, 115, 136,
                                           148, 149, 150, 151, 152, 153, 154, 155};
    for (uint32_t i = 0; i < 256; ++i) {
        bool listed = false;
        for (uint32_t w : written) listed = listed || w == i;
        if (!listed) {
            EXPECT_EQ(m.read8(b + i), filler(i)) << std::hex << "+" << i;
        }
    }
}

TEST(PlayerSlotHandlers, WaitChangesNothingUntilScenePhase11) {
    for (const Slot* slot : {&SLOT_3, &SLOT_4}) {
        for (uint8_t phase : {0x00, 0x10, 0x12, 0x44}) {
            SCOPED_TRACE(testing::Message() << std::hex << "handler $" << slot->handler << " phase $" << +phase);
            GameMachine m;
            prepare(m, *slot, phase, 0x5A);
            std::vector<uint8_t> block;
            for (uint32_t i = 0; i < 256; ++i) block.push_back(m.read8(slot->block + i));
            const std::vector<uint32_t> regs = registers();
            const Counters before = counters();

            ASSERT_TRUE(m.call(slot->handler));
            expect_added(before, 40, 3);
            expect_registers_kept(regs, {});
            for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(m.read8(slot->block + i), block[i]) << std::hex << "+" << i;
            EXPECT_EQ(ccr() & 0x04, 0) << "Z clear from the compare";
        }
    }
}

// The pass on which the phase reaches $11 installs the set-up and runs it at once; from the
// next pass on run_tasks calls the set-up alone, which writes the same fields again.
TEST(PlayerSlotHandlers, Phase11InstallsTheSetUpAndRunsItInTheSamePass) {
    for (const Slot* slot : {&SLOT_3, &SLOT_4}) {
        SCOPED_TRACE(testing::Message() << std::hex << "handler $" << slot->handler);
        GameMachine m;
        prepare(m, *slot, 0x11, 0x5A);
        set_ccr(m, 0x10);
        const std::vector<uint32_t> regs = registers();
        const Counters first = counters();

        ASSERT_TRUE(m.call(m.read32(slot->block)));
        expect_added(first, 16 + 30 + 192, 14);
        expect_set_up(m, *slot, slot->setup, 0x5A);
        expect_registers_kept(regs, {11});
        EXPECT_EQ(m.a(3), slot->parent);
        EXPECT_EQ(ccr(), 0x18) << "X kept; N set, Z, V and C clear from the scale store";

        // Other code changes the fields, the parent's flags change; the next pass restores the
        // fields and follows the flags.
        m.write16(slot->block + 16, 0x0021);
        m.write8(slot->block + 18, 0x07);
        m.write8(slot->block + 19, 0x08);
        m.write8(slot->block + 136, 0x09);
        m.write32(slot->block + 148, 0x00100900);
        m.write32(slot->block + 152, 0x00100A00);
        m.write16(slot->block + 114, 0x0100);
        m.write8(slot->parent + 112, 0x00);
        m.a(3) = 0;
        const Counters second = counters();

        ASSERT_TRUE(m.call(m.read32(slot->block)));
        expect_added(second, 192, 11);
        expect_set_up(m, *slot, slot->setup, 0x00);
    }
}

// The parent is $100000 plus the sign-extended word +10, wherever it points.
TEST(PlayerSlotHandlers, SetUpFindsTheParentThroughTheSignExtendedLinkWord) {
    struct Case {
        uint16_t link;
        uint32_t parent;
    };
    const Case cases[] = {{0x0900, 0x100900}, {0x7F00, 0x107F00}, {0xFF00, 0x0FFF00}};
    for (const Slot* slot : {&SLOT_3, &SLOT_4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << "set-up $" << slot->setup << " link $" << c.link);
            GameMachine m;
            prepare(m, *slot, 0x00, 0x11);
            m.write16(slot->block + 10, c.link);
            if (c.parent < 0x100000)
                m.patch_rom(c.parent + 112, {0x6600});  // program ROM: the flags byte $66
            else
                m.write8(c.parent + 112, 0x66);

            ASSERT_TRUE(m.call(slot->setup));
            EXPECT_EQ(m.a(3), c.parent);
            EXPECT_EQ(m.read8(slot->block + 112), 0x66);
            EXPECT_EQ(m.read32(slot->block + 152), slot->parent) << "the partner link is fixed, not the parent";
        }
    }
}

// Later entries of player_slot_4_setup run only the stores from their instruction on; entered
// at the flags copy, A3 is used as the caller left it. Entered at $031104 the player index's
// displacement decodes as ORI.B #$88,D3 and the link and scale stores follow.
TEST(PlayerSlotHandlers, LaterEntriesOfSlot4SetUpRunTheRemainingStores) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
        bool copies_flags;
        bool stores_index;
        uint32_t d3;
    };
    const Case cases[] = {
        {0x0310FC, 20 + 96, 6, true, true, 0xD0D0D003},
        {0x031102, 16 + 80, 5, false, true, 0xD0D0D003},
        {0x031104, 32 + 56, 5, false, false, 0xD0D0D08B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        prepare(m, SLOT_4, 0x00, 0x5A);
        m.a(3) = 0x100900;  // not the parent: no lookup happens
        m.write8(0x100900 + 112, 0x3C);
        const std::vector<uint32_t> regs = registers();
        const Counters before = counters();

        ASSERT_TRUE(m.call(c.entry));
        expect_added(before, c.cycles, c.instructions);
        expect_registers_kept(regs, {3});
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.a(3), 0x100900u);
        const uint32_t b = SLOT_BLOCK_4;
        EXPECT_EQ(m.read8(b + 112), c.copies_flags ? 0x3C : filler(112));
        EXPECT_EQ(m.read8(b + 136), c.stores_index ? 3 : filler(136));
        EXPECT_EQ(m.read32(b + 148), PLAYER_OBJECT_1);
        EXPECT_EQ(m.read32(b + 152), PLAYER_OBJECT_2);
        EXPECT_EQ(m.read16(b + 114), 0xFFFF);
        EXPECT_EQ(m.read16(b + 16), static_cast<uint16_t>(filler(16) << 8 | filler(17))) << "type not written";
        EXPECT_EQ(m.read8(b + 18), filler(18));
    }
}

// The link and scale operands of player_slot_4_setup decode as a chain of ORIs, BTST and OR.B
// that runs into add_object_to_deferred_display after its LEA, so the list is the one at A0 as
// the chain leaves it: $80(A0) is its count and $82(A0) its entries.
TEST(PlayerSlotHandlers, OperandEntriesOfSlot4AppendA4ToTheListAtA0) {
    constexpr uint32_t A0 = 0x102000, A2 = 0x103000;
    constexpr uint32_t ORED_WORD = A2 + 0x22 - 19 - 1;  // A2 + D4.w - 19 is odd: the even word
    struct Case {
        uint32_t entry;
        uint8_t count;
        int64_t cycles;
        uint64_t instructions;
    };
    // Up to the count's read: ORI.B 16, ORI.L 28, BTST with ORI.L 34, ORI.W 22, then OR.B,
    // MOVEQ and MOVE.B 20. Then a full list costs 34 (compare, branch, RTS), a listing 106.
    const Case cases[] = {
        {0x03110A, 2, 120 + 106, 17}, {0x03110A, 15, 120 + 34, 11},
        {0x03110E, 0, 104 + 106, 16}, {0x03110E, 15, 104 + 34, 10},
        {0x03111C, 14, 42 + 106, 13}, {0x03111C, 15, 42 + 34, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry << " count " << std::dec << +c.count);
        GameMachine m;
        m.a(4) = SLOT_BLOCK_4;
        m.write32(SLOT_BLOCK_4, 0x000310E4);
        m.a(0) = A0;
        m.a(1) = 0x00ABCDEF;
        m.a(2) = A2;
        m.d(0) = 0x11223344;  // bit 3 (D2 = 35 mod 32) is clear
        m.d(2) = 35;
        m.d(4) = 0x99880022;
        m.write32(A0, 0x80123456);
        m.write16(ORED_WORD, 0x0102);
        const bool moves_a0 = c.entry != 0x03111C;
        const uint32_t list = moves_a0 ? A0 + 4 : A0;
        m.write8(list + 0x80, c.count);
        const Counters before = counters();

        ASSERT_TRUE(m.call(c.entry));
        expect_added(before, c.cycles, c.instructions);

        if (moves_a0) {
            EXPECT_EQ(m.read32(SLOT_BLOCK_4), 0x000310E4u | 0x297C0010u) << "the handler long ORed";
            EXPECT_EQ(m.read32(A0), 0x80123456u | 0x397CFFFFu);
        } else {
            EXPECT_EQ(m.read32(SLOT_BLOCK_4), 0x000310E4u);
            EXPECT_EQ(m.read32(A0), 0x80123456u);
        }
        EXPECT_EQ(m.a(0), list);
        EXPECT_EQ(m.read16(ORED_WORD), 0x0102 | 0x4E75);
        EXPECT_EQ(m.d(4), 0x99880022u | 0x44u) << "D4.b ORed with D0.b";

        const bool full = c.count == 15;
        EXPECT_EQ(m.read8(list + 0x80), full ? 15 : c.count + 1);
        if (full) {
            EXPECT_EQ(m.d(0), 15u);
            EXPECT_EQ(m.a(1), 0x00ABCDEFu);
            EXPECT_EQ(ccr() & 0x0F, 0x04) << "Z from the compare with 15";
        } else {
            EXPECT_EQ(m.d(0), 4u * c.count);
            EXPECT_EQ(m.a(1), list + 0x82);
            EXPECT_EQ(m.read32(list + 0x82 + 4u * c.count), SLOT_BLOCK_4);
            EXPECT_EQ(ccr(), 0x00) << "N and Z of A4 from the store; X from the second ADD.W";
        }
    }
}

}  // namespace
