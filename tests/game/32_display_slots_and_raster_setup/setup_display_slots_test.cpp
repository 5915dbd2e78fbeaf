// setup_display_slots from its later words: the five slot calls in order with A3 and the slot
// number set, the display lists' records, the release long cleared and the slot handler chosen
// by the request code; and the entries on extension words, which decode first.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100A00, SLOT0 = 0x100B00;
constexpr uint32_t INIT_DISPLAY_SLOT = 0x01007A, APPEND_RASTER_RECORD_SET = 0x002436;
constexpr uint32_t REQUEST_CODE = 0x1051DE;
constexpr uint32_t HANDLER_A = 0x0101D8, HANDLER_B = 0x010126;
constexpr uint32_t PARAMS = 0x106000;

struct SlotCall {
    uint32_t block;
    uint16_t number;
    uint32_t params;
    bool operator==(const SlotCall&) const = default;
};

// init_display_slot consumes 4 bytes for an empty record and 24 for a used one.
void stand_in_slot_set_up(GameMachine& m, std::vector<SlotCall>& calls) {
    m.stand_in(INIT_DISPLAY_SLOT, [&calls](GameMachine& g) {
        // A0 is recorded before it moves; after the addition the entry would name the next slot's
        // record.
        calls.push_back({g.a(3), g.read16(g.a(3) + 68), g.a(0)});
        g.a(0) += g.read32(g.a(0)) ? 24 : 4;
    });
}

TEST(SetupDisplaySlots, SetsUpTheFiveSlotsThenChoosesTheHandler) {
    struct Case {
        const char* what;
        uint8_t code;
        uint32_t handler;
    };
    // $7E differs from $FE in bit 7 alone, so it catches a comparison that drops the top bit.
    const Case cases[] = {
        {"$FE: palette set handler", 0xFE, HANDLER_A},
        {"$FF: stage handler", 0xFF, HANDLER_B},
        {"$00: stage handler", 0x00, HANDLER_B},
        {"$7E: stage handler", 0x7E, HANDLER_B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = TASK;
        // Non-zero starting values make the clears at +124 and +64 visible.
        m.write16(TASK + 124, 0x5555);
        m.write32(TASK + 64, 0xFFFFFFFF);
        m.write32(REQUEST_CODE, (static_cast<uint32_t>(c.code) << 24) | 0x0189AB);
        // slots 0 and 3 used, the others empty
        const bool used[5] = {true, false, false, true, false};
        // Used records take 24 bytes and empty ones 4, so the five start at $106000, $106018,
        // $10601C, $106020 and $106038, and the display lists follow at $10603C.
        uint32_t at = PARAMS;
        std::vector<uint32_t> record_at;
        for (bool u : used) {
            record_at.push_back(at);
            m.write32(at, u ? 0x00123456 : 0);
            at += u ? 24 : 4;
        }
        const uint32_t list_words = at;
        m.a(0) = PARAMS;
        std::vector<SlotCall> calls;
        stand_in_slot_set_up(m, calls);
        uint32_t list_words_seen = 0;
        // The list routine must find A0 just past slot 4's record. The 6 it adds must still be
        // there at the return, which gives $10603C + 6 = $106042.
        m.stand_in(APPEND_RASTER_RECORD_SET, [&list_words_seen](GameMachine& g) {
            list_words_seen = g.a(0);
            g.a(0) += 6;
        });
        ASSERT_TRUE(m.call(0x010004));
        std::vector<SlotCall> expected;
        for (uint16_t n = 0; n < 5; ++n) expected.push_back({SLOT0 + 0x100u * n, n, record_at[n]});
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(list_words_seen, list_words);
        EXPECT_EQ(m.a(0), list_words + 6);
        EXPECT_EQ(m.read16(TASK + 124), 0);
        EXPECT_EQ(m.read32(TASK + 64), 0u);
        EXPECT_EQ(m.read32(TASK), c.handler);
        EXPECT_EQ(m.read32(REQUEST_CODE), 0x000189ABu);  // only the code byte is consumed
        // The code is still in D0 although its byte in memory is 0: it has to be read before it is
        // cleared.
        EXPECT_EQ(m.d(0) & 0xFF, c.code);
    }
}

// Each entry's block: where it leaves, what it pushes and what it adds to the counters.
TEST(SetupDisplaySlots, EntriesLeaveAtTheirCallOrReturn) {
    struct Case {
        uint32_t entry;
        uint32_t exit_pc;
        uint32_t pushed;  // 0: a return
        int64_t cycles;
        uint64_t instructions;
    };
    // A return address pushed by one call is the entry of a later row, so the rows chain: $010016,
    // $010024, $010032, then $01004E, which calls the list routine and returns to $010054 for the
    // ending.
    const Case cases[] = {
        {0x010004, INIT_DISPLAY_SLOT, 0x010016, 58, 4}, {0x01000C, INIT_DISPLAY_SLOT, 0x010016, 34, 2},
        {0x01000E, INIT_DISPLAY_SLOT, 0x010016, 26, 2}, {0x010012, INIT_DISPLAY_SLOT, 0x010016, 18, 1},
        {0x010014, INIT_DISPLAY_SLOT, 0x010024, 56, 4}, {0x010016, INIT_DISPLAY_SLOT, 0x010024, 42, 3},
        {0x010020, INIT_DISPLAY_SLOT, 0x010024, 18, 1}, {0x010024, INIT_DISPLAY_SLOT, 0x010032, 42, 3},
        {0x010032, INIT_DISPLAY_SLOT, 0x010040, 42, 3}, {0x010042, INIT_DISPLAY_SLOT, 0x01004E, 40, 3},
        {0x010044, INIT_DISPLAY_SLOT, 0x01004E, 34, 2}, {0x01004E, APPEND_RASTER_RECORD_SET, 0x010054, 20, 1},
        {0x010054, GameMachine::RETURN_SENTINEL, 0, 108, 7}, {0x01005E, GameMachine::RETURN_SENTINEL, 0, 70, 5},
        {0x010070, GameMachine::RETURN_SENTINEL, 0, 36, 2}, {0x010074, GameMachine::RETURN_SENTINEL, 0, 28, 2},
        {0x01004C, GameMachine::RETURN_SENTINEL, 0, 132, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = TASK;
        m.a(0) = PARAMS;
        m.a(6) = 0x106100;
        // The return address is put on the stack by hand, so that an entry ending in rts has
        // something to pop.
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.exit_pc);
        // A call leaves one more long on the stack; a return takes the sentinel off, so A7 ends 4
        // above where it started.
        if (c.pushed) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(SetupDisplaySlots, EndingEntries) {
    {
        SCOPED_TRACE("$01004C: always the stage handler, the code byte still cleared");
        GameMachine m;
        m.a(4) = TASK;
        m.a(0) = 0x1000;
        m.a(6) = 0x106100;
        m.d(4) = 0x0000FFF0;  // -16: the long at A6 - 16 - 84
        m.write32(0x106100 - 100, 0x12345678);
        // With $B9 ORed into its top byte this long becomes $B9000020, which is added to A0 while
        // A6 steps past it.
        m.write32(0x106100, 0x00000020);
        m.write8(0x106100, 0x00);  // ORed with $B9 first
        // Code $FE would choose handler A if it were read. D0 ends with $2D in its low byte
        // instead, so the stage handler is installed.
        m.write32(REQUEST_CODE, 0xFE000000);
        m.write32(TASK + 64, 0xFFFFFFFF);
        ASSERT_TRUE(m.call(0x01004C));
        EXPECT_EQ(m.read32(TASK), HANDLER_B);
        EXPECT_EQ(m.read8(REQUEST_CODE), 0);
        EXPECT_EQ(m.read32(TASK + 64), 0xFFFFFFFFu);  // the clear lies before the entry's join
        EXPECT_EQ(m.d(2), 0x12345678u);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x102Du);
        EXPECT_EQ(m.a(0), 0x1000u + 0xB9000020u);
        EXPECT_EQ(m.a(6), 0x106104u);
    }
    for (const uint8_t d0 : {uint8_t{0xFE}, uint8_t{0x12}}) {
        SCOPED_TRACE("$01005E: decides on D0 as found; the code byte is neither read nor cleared");
        GameMachine m;
        m.a(4) = TASK;
        m.a(6) = 0x106100;
        m.d(0) = d0;
        // $34 matches neither value of D0, so a stray read or clear of the code byte would show.
        m.write32(REQUEST_CODE, 0x34000000);
        ASSERT_TRUE(m.call(0x01005E));
        EXPECT_EQ(m.read32(TASK), d0 == 0xFE ? HANDLER_A : HANDLER_B);
        EXPECT_EQ(m.read8(REQUEST_CODE), 0x34);
        EXPECT_EQ(m.a(6), 0x106104u);
    }
    {
        SCOPED_TRACE("$010074: bset D0,(A0)+ then the rts");
        GameMachine m;
        m.a(0) = 0x106001;
        // For a byte in memory the bit number counts modulo 8: 11 mod 8 = 3, so $01 becomes $09.
        m.d(0) = 0x0B;  // bit 3 of the byte
        m.write8(0x106001, 0x01);
        ASSERT_TRUE(m.call(0x010074));
        EXPECT_EQ(m.read8(0x106001), 0x09);
        EXPECT_EQ(m.a(0), 0x106002u);
    }
}

TEST(SetupDisplaySlots, EntriesOnExtensionWordsDecodeFirst) {
    {
        SCOPED_TRACE("$010006: ori #$47ED,SR raises the mask and sets N, Z and C");
        GameMachine m;
        // An OR can set bits but not clear them, so the mask and V start at 0. $47ED has 7 in bits
        // 8 to 10 and $D in its low four bits, which is N, Z and C without V.
        m.flag(FLAG_MASK) = 0;
        m.flag(FLAG_V) = 0;
        m.run_block(0x010006);
        EXPECT_EQ(m.pc(), 0x01000Au);
        EXPECT_EQ(m.flag(FLAG_MASK), 7);
        EXPECT_TRUE(m.flag(FLAG_N) && m.flag(FLAG_Z) && m.flag(FLAG_C));
        EXPECT_FALSE(m.flag(FLAG_V));
    }
    for (const uint32_t entry : {0x010014u, 0x010042u}) {
        SCOPED_TRACE("slot number into the A3 found");
        GameMachine m;
        m.a(3) = 0x106200;
        // From $010014 the opcode of the skipped lea, $47ED, becomes data: it is ORed into the
        // word at -(A6), so A6 drops from $106102 to $106100.
        m.a(6) = 0x106102;
        m.run_block(entry);
        EXPECT_EQ(m.read16(0x106200 + 68), entry == 0x010014 ? 1 : 4);
        EXPECT_EQ(m.a(3), 0x106200u);
        if (entry == 0x010014) {
            EXPECT_EQ(m.a(6), 0x106100u);
            EXPECT_EQ(m.read16(0x106100), 0x47ED);
        }
    }
    {
        SCOPED_TRACE("$01000E: ori.b #$44,D0, then the call of slot 0 with A3 as found");
        GameMachine m;
        // The slot number 0 and the displacement 68 of the store read together as this ORI: $01 OR
        // $44 = $45.
        m.d(0) = 0x01;
        m.a(3) = 0x106200;
        m.run_block(0x01000E);
        EXPECT_EQ(m.d(0), 0x45u);
        EXPECT_EQ(m.pc(), INIT_DISPLAY_SLOT);
    }
}

}  // namespace
