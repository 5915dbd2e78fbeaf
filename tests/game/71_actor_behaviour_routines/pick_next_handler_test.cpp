// actor_pick_next_handler: the state index from the height, the attack bits at A3, byte +135
// and byte +226 picks the next handler and the long at +202 (or the alternative handler).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Runs a machine-code routine on an emulated machine and checks the memory and registers it
// leaves. PickRun fills both result tables with numbered longs and intercepts the update of byte
// +226, so a stored value shows which index chose it and the test's own +226 reaches the decision.
// One test leaves the machine unpatched to include the real update, and the last enters the
// routine part-way, where the registers have to be prepared by hand.
constexpr uint32_t PICK = 0x06002C, SET_BYTE_226 = 0x060122;
constexpr uint32_t HANDLERS = 0x0600B6, FLAGS = 0x0600DA, HANDLERS_ALT = 0x0600FE;

struct PickRun {
    GameMachine m;
    ActorServices s{m, {SET_BYTE_226}};

    PickRun() {
        // Each long goes in as two words, high word first. Nine longs take 36 bytes, so the second
        // group lands exactly on FLAGS ($0600B6 + $24 = $0600DA) and the patch ends just before
        // HANDLERS_ALT, which keeps its ROM content.
        std::vector<uint16_t> tables;
        for (uint16_t i = 0; i < 9; ++i) tables.insert(tables.end(), {0x0007, static_cast<uint16_t>(0x1000 + i)});
        for (uint16_t i = 0; i < 9; ++i) tables.insert(tables.end(), {0x0000, static_cast<uint16_t>(0x8000 + i)});
        m.patch_rom(HANDLERS, tables);
        m.a(4) = ACTOR;
        m.a(3) = OTHER;
        // A marker that neither table holds, so a run that leaves +202 alone can be told from one
        // that stores.
        m.write32(ACTOR + ATTACK_FLAGS, 0xDEADBEEF);
    }
};

struct IndexCase {
    uint32_t height;
    uint32_t attack_bits;
    uint8_t byte_135;
    uint8_t byte_226;
    uint16_t index;
};

TEST(PickNextHandler, TheStateIndexPicksHandlerAndAttackFlags) {
    // A non-zero height gives 4, or 5 when bit 0 of +226 is set along with a suitable attack bit;
    // +135 plays no part there. At height 0, bits 3-5 of +226 decide: with +135 non-zero, 3 gives
    // 2 and other values 3; with +135 zero, 3 gives 1, 4 gives 7 or 8, and the rest 0. For 4, bit
    // 1 or 2 selects 7: $22 gives 7, $E1 gives 8.
    const IndexCase cases[] = {
        {0x00010000, 0x00000000, 0, 0xFF, 4}, {0x00000001, 0x80000000, 0, 0x01, 4},
        {0x00010000, 0x00040000, 0, 0x00, 4}, {0x00010000, 0x00040000, 0, 0x01, 5},
        {0x00010000, 0x00800000, 1, 0x01, 5},
        {0, 0xFFFFFFFF, 1, 0x18, 2},          {0, 0, 2, 0xD8, 2},  {0, 0, 1, 0x20, 3}, {0, 0, 0xFF, 0x00, 3},
        {0, 0, 0, 0x18, 1},                   {0, 0, 0, 0x22, 7},  {0, 0, 0, 0x24, 7}, {0, 0, 0, 0x20, 8},
        {0, 0, 0, 0xE1, 8},                   {0, 0, 0, 0x28, 0},  {0, 0, 0, 0x00, 0}, {0, 0, 0, 0x38, 0},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.height << " " << c.attack_bits << " "
                                          << int(c.byte_135) << " " << int(c.byte_226));
        PickRun r;
        r.m.write32(ACTOR + HEIGHT, c.height);
        r.m.write32(OTHER + ATTACK_BITS, c.attack_bits);
        r.m.write8(ACTOR + 135, c.byte_135);
        r.m.write8(ACTOR + 226, c.byte_226);
        ASSERT_TRUE(r.m.call(PICK));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x00071000u + c.index);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00008000u + c.index);
        // D7.W ends as the byte offset into the tables of longs, not as the index.
        EXPECT_EQ(r.m.d(7) & 0xFFFF, c.index * 4u);
        EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{SET_BYTE_226});
    }
}

TEST(PickNextHandler, Bit2Of227TakesTheAlternativeHandlerAndKeeps202) {
    PickRun r;
    r.m.write8(ACTOR + 227, 0x04);
    r.m.write8(ACTOR + 226, 0x28);  // index 0
    ASSERT_TRUE(r.m.call(PICK));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), r.m.read32(HANDLERS_ALT));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x000606AEu);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0xDEADBEEFu);
    r.m.write8(ACTOR + 226, 0x18);  // index 1 .. with +135 set: 2, the fifth long is $00060842
    r.m.write8(ACTOR + 135, 1);
    r.m.write8(ACTOR + 226, 0x20);  // index 3
    // Byte +227 still holds $04, so index 3 reads the alternative table at 3 * 4 = 12.
    ASSERT_TRUE(r.m.call(PICK));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), r.m.read32(HANDLERS_ALT + 12));
}

TEST(PickNextHandler, TheRealFieldUpdateRunsFirst) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.a(3) = OTHER;
    m.write8(ACTOR + 226, 0x3A);  // field 7, +230 = 0: field 1, so index 0 on the ground
    ASSERT_TRUE(m.call(PICK));
    EXPECT_EQ(m.read8(ACTOR + 226), 0x0A);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0u);
    EXPECT_EQ(m.read32(ACTOR + HANDLER), m.read32(HANDLERS));
}

TEST(PickNextHandler, LaterEntriesUseTheRegistersTheyFind) {
    {   // $060038: D7 as found decides unless the bits and bit 0 of +226 give 5
        PickRun r;
        r.m.d(7) = 6;
        r.m.write32(OTHER + ATTACK_BITS, 0x00100000);
        ASSERT_TRUE(r.m.call(0x060038));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x00071006u);
        // The run before left D7 scaled to an offset, so the index has to be set again.
        r.m.d(7) = 6;
        r.m.write8(ACTOR + 226, 0x01);
        ASSERT_TRUE(r.m.call(0x060038));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x00071005u);
    }
    {   // $060098 with D7.W = $4000: the doubling carries out, the first longs are read, X set
        PickRun r;
        // $4000 doubled twice is $10000: the word becomes 0 and the high word $1234 stays.
        r.m.d(7) = 0x12344000;
        set_ccr(r.m, 0);
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x012344);
        r.m.run_block(0x060098);
        EXPECT_EQ(r.m.d(7), 0x12340000u);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x00071000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00008000u);
        EXPECT_EQ(ccr() & 0x10, 0x10);
        EXPECT_EQ(r.m.pc(), 0x012344u);
    }
    {   // the extension-word entries: MOVEQ #$10,D0 and MOVEQ #$4C,D0 before their steps
        PickRun r;
        // D7 is already an offset here: 8 reads the third flags long, $00008002.
        r.m.d(7) = 8;
        r.m.d(0) = 0xFFFFFFFF;
        run_with_return(r.m, 0x0600A6, 0x012344);
        EXPECT_EQ(r.m.d(0), 0x10u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00008002u);
        run_with_return(r.m, 0x0600B2, 0x012344);
        EXPECT_EQ(r.m.d(0), 0x4Cu);
        EXPECT_EQ(r.m.pc(), 0x012344u);
    }
}

}  // namespace
