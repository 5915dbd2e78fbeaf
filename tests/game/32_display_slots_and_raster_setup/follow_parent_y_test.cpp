// The parent-following slots: X from the owner's X times the slot's X factor (sixteenths, with
// the integer product cut to 16 bits), height from the owner's height times the Y factor plus
// the owner's vertical offset less its depth word, and both integer words published into the
// owner's per-slot arrays. Also the entries inside their instructions and the line-write step
// reached through the decode of record_slot_position's last store.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t OWNER = 0x100A00, SLOT = 0x100B00;
constexpr uint32_t FOLLOW_PARENT_X = 0x010544, FOLLOW_PARENT_X_DRIFTING = 0x010574;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C, RECORD_SLOT_POSITION = 0x0107C4;

void slot_under_owner(GameMachine& m, uint16_t x_factor, uint16_t y_factor, uint16_t slot_number) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, static_cast<uint16_t>(OWNER - 0x100000));
    m.write16(SLOT + 68, slot_number);
    m.write16(SLOT + 92, x_factor);
    m.write16(SLOT + 94, y_factor);
    for (uint32_t off = 60; off < 130; off += 2) m.write16(OWNER + off, 0xAAAA);  // arrays and more
}

TEST(FollowParentX, PlacesAndPublishesTheSlot) {
    struct Case {
        const char* what;
        uint16_t x_factor, y_factor, slot_number;
        uint32_t owner_x, owner_height;
        uint16_t owner_offset, owner_depth;
        uint32_t slot_x, slot_height;
        uint32_t x_word_at, height_word_at;  // owner offsets of the published words
    };
    const std::vector<Case> cases = {
        {"factor 1.0 drops the owner's X fraction", 16, 16, 0, 0x01008000, 0x01008000, 0, 0,
         0x01000000, 0x01008000, 76, 96},
        {"factor 0 puts the slot at 0", 0, 16, 1, 0x01230000, 0x00100000, 0, 0, 0, 0x00100000, 80, 100},
        {"integer product of 65536 or more keeps its low 16 bits", 32, 16, 2, 0x10000000, 0, 0, 0, 0, 0,
         84, 104},
        {"half factors; offset less depth added to the height word", 8, 8, 3, 0x01000000, 0x00400000, 7, 3,
         0x00800000, 0x00240000, 88, 108},
        {"slot 4 writes the owner's words +92 and +112", 16, 16, 4, 0x00050000, 0x00060000, 0, 0,
         0x00050000, 0x00060000, 92, 112},
        {"slot -1 indexes backwards: +72 and +92", 16, 16, 0xFFFF, 0x00050000, 0x00060000, 0xFFFF, 0,
         0x00050000, 0x00050000, 72, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        slot_under_owner(m, c.x_factor, c.y_factor, c.slot_number);
        m.write32(OWNER + 32, c.owner_x);
        m.write32(OWNER + 40, c.owner_height);
        m.write16(OWNER + 124, c.owner_offset);
        m.write16(OWNER + 36, c.owner_depth);
        ASSERT_TRUE(m.call(FOLLOW_PARENT_X));
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
        EXPECT_EQ(m.read32(SLOT + 40), c.slot_height);
        EXPECT_EQ(m.read16(OWNER + c.x_word_at), c.slot_x >> 16);
        EXPECT_EQ(m.read16(OWNER + c.x_word_at + 2), 0xAAAA);  // only the high words are written
        EXPECT_EQ(m.read16(OWNER + c.height_word_at), c.slot_height >> 16);
        EXPECT_EQ(m.a(3), OWNER);
        EXPECT_EQ(m.d(0) & 0xFFFF, static_cast<uint16_t>(4 * c.slot_number));
    }
}

// The drifting form places the slot with the drift accumulated before this call, then adds the
// owner's drift: $2000 a call moves the layer one pixel every eight calls.
TEST(FollowParentXDrifting, UsesTheDriftOfThePreviousCall) {
    GameMachine m;
    slot_under_owner(m, 16, 16, 0);
    m.write32(OWNER + 32, 0x00100000);
    m.write32(OWNER + 40, 0);
    m.write32(OWNER + 60, 0x00002000);
    m.write32(SLOT + 60, 0);
    for (uint32_t call = 0; call < 10; ++call) {
        SCOPED_TRACE(call);
        ASSERT_TRUE(m.call(FOLLOW_PARENT_X_DRIFTING));
        EXPECT_EQ(m.read32(SLOT + 32), 0x00100000u + call * 0x2000);
        EXPECT_EQ(m.read32(SLOT + 60), (call + 1) * 0x2000);
        EXPECT_EQ(m.read16(OWNER + 76), call < 8 ? 0x0010 : 0x0011);
    }
}

// Blocks from the later entries: where each one stops, what it pushed and what it costs.
TEST(FollowParentX, LaterEntriesEndAtTheirCalls) {
    struct Case {
        uint32_t entry, next_pc, pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {FOLLOW_PARENT_X, FOLLOW_PARENT_Y, 0x01056E, 202, 13},
        {FOLLOW_PARENT_X_DRIFTING, FOLLOW_PARENT_Y, 0x0105AA, 260, 16},
        {0x01057A, FOLLOW_PARENT_Y, 0x0105AA, 248, 15},
        {0x010590, FOLLOW_PARENT_Y, 0x0105AA, 116, 8},
        {0x0105A6, FOLLOW_PARENT_Y, 0x0105AA, 18, 1},
        {0x0105AA, RECORD_SLOT_POSITION, 0x0105AE, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        slot_under_owner(m, 16, 16, 0);
        m.a(3) = OWNER;
        m.a(0) = 0x104000;
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(FollowParentX, EntriesInsideInstructions) {
    {
        SCOPED_TRACE("$01056C: the byte at A0 + D0.w + 84 is cleared, then the rts");
        GameMachine m;
        m.a(0) = 0x104000;
        m.d(0) = 0x1234FFF0;  // index -16
        m.write8(0x104000 - 16 + 84, 0x5A);
        const Counters before = counters();
        ASSERT_TRUE(m.call(0x01056C));
        EXPECT_EQ(m.read8(0x104044), 0);
        EXPECT_EQ(ccr() & 0x0F, 0x04);  // Z set, N, V, C clear
        expect_added(before, 38, 2);
    }
    {
        SCOPED_TRACE("$01057A: the byte at A0 is unchanged; X from A3 as the caller left it");
        GameMachine m;
        slot_under_owner(m, 16, 16, 0);
        m.write16(SLOT + 10, 0x7000);  // a link that is not used: A3 is not loaded
        m.a(3) = OWNER;
        m.a(0) = 0x104000;
        m.write8(0x104000, 0x80);
        m.write32(OWNER + 32, 0x00200000);
        m.write32(OWNER + 60, 0x00001000);
        m.run_block(0x01057A);
        EXPECT_EQ(m.read8(0x104000), 0x80);
        EXPECT_EQ(m.read32(SLOT + 32), 0x00200000u);
        EXPECT_EQ(m.read32(SLOT + 60), 0x00001000u);
    }
    {
        SCOPED_TRACE("$010590: from the swap of D2, with D1 and D2 as found");
        GameMachine m;
        slot_under_owner(m, 16, 16, 0);
        m.a(3) = OWNER;
        m.d(1) = 0x00100000;
        m.d(2) = 0x12345678;
        m.write32(SLOT + 60, 0x00010000);
        m.run_block(0x010590);
        EXPECT_EQ(m.read32(SLOT + 32), (0x00101234u >> 4) + 0x00010000u);
    }
}

// follow_parent_y alone: the exact product while the integer product fits 16 bits.
TEST(FollowParentY, ScalesTheOwnersHeight) {
    GameMachine m;
    slot_under_owner(m, 0, 24, 0);  // 1.5
    m.a(3) = OWNER;
    m.write32(OWNER + 40, 0x00108000);  // 16.5
    m.write16(OWNER + 124, 0xFFF0);
    m.write16(OWNER + 36, 4);
    m.write32(SLOT + 40, 0xDEADBEEF);
    const Counters before = counters();
    ASSERT_TRUE(m.call(FOLLOW_PARENT_Y));
    expect_added(before, 210, 13);
    EXPECT_EQ(m.read32(SLOT + 40), 0x0004C000u);  // 16.5 x 1.5 = 24.75, then -16 - 4
    EXPECT_EQ(m.d(0) & 0xFFFF, 0xFFECu);
    EXPECT_EQ(m.d(2) & 0xFFFF, 24u);
    EXPECT_EQ(m.a(3), OWNER);
}

// record_slot_position's last store read from its index word: A0 steps back two bytes and its
// word takes OR $4E75, then the raster line-write step runs.
TEST(RecordSlotPosition, DecodeRunsTheLineWriteStep) {
    constexpr uint32_t COUNTDOWN = 0x1051EF, LINE_OFFSET = 0x1051F2, INDEX = 0x1051F6, LIST = 0x1051F8;
    struct Case {
        const char* what;
        uint8_t count, busy;
        uint8_t count_after;
        uint16_t reload_high;  // 0: no reload
        uint16_t data;         // 0: no line written
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"count 2: one line", 2, 0, 1, 0, 0xA013, 162, 11},
        {"count 1: reload from the other entry", 1, 0, 0xFF, 0xB004, 0, 190, 13},
        {"count 1, main loop busy: reload from this entry", 1, 0xFF, 0xFF, 0xA004, 0, 180, 12},
        {"count -128: nothing written, 126 left", 0x80, 0, 0x7E, 0, 0, 84, 6},
        {"count -127: reload, 127 left", 0x81, 0, 0x7F, 0xB004, 0, 190, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        for (uint32_t half : {0u, 0x212u}) {
            const uint16_t tag = half ? 0xB000 : 0xA000;
            m.write16(LIST + half + 4, tag | 4);
            m.write16(LIST + half + 6, tag | 6);
            m.write16(LIST + half + 12, tag | 0x0C00);
            m.write16(LIST + half + 18 + 6, tag | 0x13);
        }
        m.write16(INDEX, 0);
        m.write16(LINE_OFFSET, 6);
        m.write8(COUNTDOWN, c.count);
        m.write8(0x104190, c.busy);
        m.a(0) = 0x104002;
        m.write16(0x104000, 0x0100);
        const Counters before = counters();
        access_log_begin();
        ASSERT_TRUE(m.call(0x0107D6));
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read16(0x104000), 0x4F75);
        EXPECT_EQ(m.read8(COUNTDOWN), c.count_after);
        std::vector<std::pair<uint32_t, uint32_t>> writes, expected;
        for (size_t i = 0; i < count; ++i)
            if (log[i].is_write && (log[i].addr & 0xFFFFF0) == 0x3C0000)
                writes.emplace_back(log[i].addr, log[i].value);
        if (c.data) expected = {{0x3C0000, 0xAC00}, {0x3C0002, c.data}};
        if (c.reload_high) expected = {{0x3C0008, c.reload_high}, {0x3C000A, c.reload_high + 2u}};
        EXPECT_EQ(writes, expected);
        EXPECT_EQ(m.read16(LINE_OFFSET), c.data ? 8 : 6);
        EXPECT_EQ(m.read16(INDEX), 0);
    }
}

}  // namespace
