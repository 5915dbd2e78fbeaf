// The choice controller from the confirmation to its end: the 60-pass pause and the digit blank,
// the wait for the choice objects to leave, the 30-pass pause and the four result bytes, the
// parent's done code and the palette release; and the entries inside those instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_closing_services.h"

namespace {

using namespace choice_closing;

// These three are the handlers that the task block holds in turn; each installs the next once its
// own condition is met, and RESULT ends by installing REMOVE_TASK.
constexpr uint32_t TIMER_CLEAR = 0x020108, END_WAIT = 0x020132, RESULT = 0x02015C;
constexpr uint32_t TABLE_A = 0x020206, TABLE_B = 0x020226, CHOICE_RESULT = 0x105633;
constexpr uint32_t GAME_FLAGS = 0x10E000, PARENT = 0x100600;
// The cursor, phase and link are offsets in the controller's own block, while DONE_WORD is an
// offset in the parent's block.
constexpr uint32_t CHOICE_CURSOR = 128, CHOICE_PHASE = 130, PARENT_LINK = 10, DONE_WORD = 34;
constexpr uint16_t CHOICE_DONE_CODE = 0xFFF8;

// Table A holds $40-$5F and table B $80-$9F, so every result byte names where it came from.
uint8_t table_byte(uint32_t address) {
    // TABLE_A + 3 gives 0x43 and TABLE_B + 1 gives 0x81. The two ranges don't overlap, so a byte
    // copied from the wrong table can't match by chance.
    return static_cast<uint8_t>(address < TABLE_B ? 0x40 + (address - TABLE_A) : 0x80 + (address - TABLE_B));
}

// The tables adjoin (0x020206 + 32 = 0x020226), so one patch of 32 words covers both. The byte at
// the lower address goes in the high half, as the 68000 stores words: the first word is 0x4041.
void patch_result_tables(GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t at = TABLE_A; at < TABLE_B + 32; at += 2)
        words.push_back(static_cast<uint16_t>(table_byte(at) << 8 | table_byte(at + 1)));
    m.patch_rom(TABLE_A, words);
}

// Read bytewise because CHOICE_RESULT is odd, and a 68000 word access needs an even address.
std::vector<uint8_t> result_bytes(GameMachine& m) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < 4; ++i) bytes.push_back(m.read8(CHOICE_RESULT + i));
    return bytes;
}

struct Controller {
    GameMachine m;
    ChoiceServices s;

    Controller() {
        s.install(m);
        patch_result_tables(m);
        m.a(4) = TASK;
        m.write16(TASK + PARENT_LINK, PARENT - 0x100000);
    }

    // One pass of the task runner: the handler stored in the block, with A4 on the block.
    void pass() {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
};

TEST(ChoiceClosing, FromTheConfirmationToTheEnd) {
    Controller c;
    GameMachine& m = c.m;
    m.write16(TASK + CHOICE_CURSOR, 1);
    // Bit 2 set selects the fixed bytes, so the run needs no random values and its result depends
    // on the cursor alone.
    m.write8(GAME_FLAGS, 0x04);
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(0x0200F4)) << "the end of the input handler's confirmation";
    EXPECT_EQ(m.read16(TASK + CHOICE_PHASE), 0xFFE6) << "the choice objects show the chosen one";
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 60);
    EXPECT_EQ(m.read32(TASK + HANDLER), TIMER_CLEAR);

    for (int i = 0; i < 60; ++i) c.pass();
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0) << "60 passes only count down";
    EXPECT_TRUE(c.s.service_calls.empty());
    // D0 is expected back unchanged in the recorded call, so the blank fill is made with D0 as
    // found. D1 to D3 hold junk to show that the handler loads them itself.
    m.d(0) = 0x1234;
    m.d(1) = m.d(2) = m.d(3) = 0x5555;
    c.pass();
    EXPECT_EQ(c.s.service_calls, (std::vector<ServiceCall>{{QUEUE_FILL_BLANK, 0x1234, 0, 1, 0x7423}}))
        << "the 61st blanks one column of two rows at the digit";
    EXPECT_EQ(m.read16(TASK + CHOICE_PHASE), 0xFFE1);
    EXPECT_EQ(m.read32(TASK + HANDLER), END_WAIT);

    // 0xFFE5 is one above the awaited 0xFFE4 (-28), and 0xFFE6 is the value the confirmation
    // stored; neither may end the wait.
    for (uint16_t phase : {0xFFE1, 0xFFE5, 0x0000, 0xFFE6}) {
        m.write16(TASK + CHOICE_PHASE, phase);
        c.pass();
        EXPECT_EQ(m.read32(TASK + HANDLER), END_WAIT) << std::hex << phase;
        EXPECT_EQ(m.read16(TASK + CHOICE_PHASE), phase) << "the wait never writes the phase";
    }
    EXPECT_EQ(c.s.service_calls.size(), 1u);

    m.write16(TASK + CHOICE_PHASE, 0xFFE4);
    c.pass();
    EXPECT_EQ(c.s.service_calls.back(), (ServiceCall{START_PALETTE_SEQUENCE, 0x73, 4, 0x73, 0x7423}));
    EXPECT_EQ(m.read32(TASK + HANDLER), RESULT);
    // The end wait loads 30 and runs on into the result handler, which takes the first step at
    // once. That leaves 29 passes to reach 0 and one more to borrow, so the done word must still
    // be 0 after the loop below.
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 29) << "the result handler's first step runs in the same pass";

    for (int i = 0; i < 29; ++i) c.pass();
    EXPECT_EQ(m.read16(PARENT + DONE_WORD), 0);
    EXPECT_EQ(m.read32(TASK + HANDLER), RESULT);
    c.pass();
    EXPECT_EQ(m.read16(PARENT + DONE_WORD), CHOICE_DONE_CODE);
    EXPECT_EQ(c.s.service_calls.back().service, RELEASE_PALETTE_SLOT);
    EXPECT_EQ(c.s.service_calls.back().d0, 0x73);
    EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    // Cursor 1 in the fixed mode copies from TABLE_A + 1 onward.
    EXPECT_EQ(result_bytes(m), (std::vector<uint8_t>{0x41, 0x42, 0x43, 0x44}));
    EXPECT_EQ(c.s.count(RANDOM_BYTE), 0);
}

// The result pass itself (countdown 0), for each way of picking the four bytes.
TEST(ChoiceClosing, ResultBytes) {
    struct Case {
        const char* what;
        uint8_t flags;
        uint16_t cursor;
        std::vector<uint8_t> random;
        std::vector<uint8_t> expected;
    };
    auto a = [](uint32_t offset) { return table_byte(TABLE_A + offset); };
    auto b = [](uint32_t offset) { return table_byte(TABLE_B + offset); };
    // In the random cases bit 0 of the first random byte picks the table, and the low two bits of
    // the second give an offset, with 0 taken as 1. The first result byte comes from cursor * 8
    // and the other three start at cursor * 8 + offset + 1. Cursor 2 with 0x01, 0x03 reads table B
    // at 16, then at 16 + 3 + 1 = 20, 21 and 22. The highest index, 24 + 3 + 1 + 2 = 30, stays
    // inside the 32 bytes.
    const std::vector<Case> cases = {
        {"fixed, cursor 0", 0x04, 0, {}, {a(0), a(1), a(2), a(3)}},
        {"fixed, cursor 2: the cursor is not scaled", 0x04, 2, {}, {a(2), a(3), a(4), a(5)}},
        {"fixed, cursor 3", 0xFF, 3, {}, {a(3), a(4), a(5), a(6)}},
        {"random, table A, low bits 0 count as 1", 0xFB, 3, {0x00, 0x04}, {a(24), a(26), a(27), a(28)}},
        {"random, table A, offset 1", 0x00, 1, {0xFE, 0x01}, {a(8), a(10), a(11), a(12)}},
        {"random, table A, offset 2", 0x00, 0, {0x00, 0x02}, {a(0), a(3), a(4), a(5)}},
        {"random, table B, offset 3", 0x00, 2, {0x01, 0x03}, {b(16), b(20), b(21), b(22)}},
        {"random, table B, $FF gives offset 3", 0x00, 3, {0xFF, 0xFF}, {b(24), b(28), b(29), b(30)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Controller c;
        GameMachine& m = c.m;
        m.write8(GAME_FLAGS, k.flags);
        m.write16(TASK + CHOICE_CURSOR, k.cursor);
        m.write16(TASK + COUNTDOWN, 0);
        m.write32(TASK + HANDLER, RESULT);
        c.s.random.assign(k.random.begin(), k.random.end());
        c.pass();
        EXPECT_EQ(result_bytes(m), k.expected);
        // Two random bytes are drawn in the random mode and none in the fixed one, so an extra or
        // missing draw fails even if the result bytes agree.
        EXPECT_EQ(c.s.count(RANDOM_BYTE), static_cast<int>(k.random.size()));
        EXPECT_EQ(m.read16(PARENT + DONE_WORD), CHOICE_DONE_CODE);
        EXPECT_EQ(m.read8(CHOICE_RESULT + 4), 0) << "only four bytes are written";
        ASSERT_EQ(c.s.service_calls.size(), 1u);
        EXPECT_EQ(c.s.service_calls[0].service, RELEASE_PALETTE_SLOT);
        EXPECT_EQ(c.s.service_calls[0].d0, 0x73);
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    }
}

// Both pauses count an unsigned word: only a decrement from 0 borrows and ends the pause;
// $8000 and up count on like any other value.
TEST(ChoiceClosing, PausesEndOnlyWhenTheCountBorrows) {
    struct Case {
        uint32_t handler;
        uint16_t count;
        bool ends;
    };
    // 0x8001 becomes 0x8000, which a branch on the sign would take for the end; 0x8000 becomes
    // 0x7FFF with signed overflow, which a signed less-than branch would take for it. Only the
    // carry tells 0 apart from all of these.
    const std::vector<Case> cases{
        {TIMER_CLEAR, 0x0000, true}, {TIMER_CLEAR, 0x0001, false}, {TIMER_CLEAR, 0x8000, false},
        {TIMER_CLEAR, 0x8001, false}, {TIMER_CLEAR, 0xFFFF, false}, {RESULT, 0x0000, true},
        {RESULT, 0x0001, false}, {RESULT, 0x8000, false}, {RESULT, 0x8001, false},
        {RESULT, 0xFFFF, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.handler << " " << k.count);
        Controller c;
        GameMachine& m = c.m;
        m.write8(GAME_FLAGS, 0x04);
        m.write16(TASK + COUNTDOWN, k.count);
        m.write32(TASK + HANDLER, k.handler);
        c.pass();
        // Either pause makes a single recorded call when it ends: the blank fill for the first,
        // the palette release for the second. The fixed flag set above keeps the result pass from
        // needing random bytes.
        EXPECT_EQ(c.s.service_calls.size(), k.ends ? 1u : 0u);
        if (k.ends) {
            EXPECT_EQ(m.read32(TASK + HANDLER), k.handler == RESULT ? REMOVE_TASK : END_WAIT);
        } else {
            EXPECT_EQ(m.read32(TASK + HANDLER), k.handler);
            EXPECT_EQ(m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(k.count - 1));
        }
    }
}

// The parent link is a signed word offset from $100000.
TEST(ChoiceClosing, DoneCodeGoesToTheParentNamedByTheLink) {
    // The links stored are 0x0100 and 0x40C0. The usual parent block is checked too, so a handler
    // that ignored the link and wrote to a fixed address would fail.
    for (uint32_t parent : {0x100100u, 0x1040C0u}) {
        SCOPED_TRACE(parent);
        Controller c;
        c.m.write16(TASK + PARENT_LINK, static_cast<uint16_t>(parent - 0x100000));
        c.m.write8(GAME_FLAGS, 0x04);
        c.m.write32(TASK + HANDLER, RESULT);
        c.pass();  // countdown 0: the result pass
        EXPECT_EQ(c.m.read16(parent + DONE_WORD), CHOICE_DONE_CODE);
        EXPECT_EQ(c.m.read16(PARENT + DONE_WORD), 0);
    }
}

// One block from an entry: the stated cost, where it goes and where a call returns.
TEST(ChoiceClosing, PathTotals) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t countdown, phase;
        uint8_t flags, ccr;
        int64_t cycles;
        uint64_t instructions;
        uint32_t next_pc, return_address;  // return_address 0: an RTS
    };
    // The rows check each other. Entering the end wait at its branch drops the compare, one
    // instruction and 16 cycles, from both outcomes: 40 to 24 and 86 to 70. The flags passed in
    // then decide instead of the phase. Likewise, installing the result handler adds one
    // instruction and 20 cycles to its counting pass, 40 to 60.
    const std::vector<Case> cases = {
        {"countdown and handler stores after the phase store", 0x0200FA, 0, 0, 0, 0, 52, 3, 0, 0},
        {"timer clear, counting", TIMER_CLEAR, 5, 0, 0, 0, 40, 3, 0, 0},
        {"timer clear, run out", TIMER_CLEAR, 0, 0, 0, 0, 70, 6, QUEUE_FILL_BLANK, 0x020124},
        {"end wait, other phase", END_WAIT, 0, 0xFFE1, 0, 0, 40, 3, 0, 0},
        {"end wait, -28", END_WAIT, 0, 0xFFE4, 0, 0, 86, 7, START_PALETTE_SEQUENCE, 0x020156},
        {"end wait from its branch, Z clear", 0x020138, 0, 0xFFE4, 0, 0x00, 24, 2, 0, 0},
        {"end wait from its branch, Z set: no compare", 0x020138, 0, 0x0000, 0, 0x04, 70, 6,
         START_PALETTE_SEQUENCE, 0x020156},
        {"result handler installed and stepped", 0x020156, 5, 0, 0, 0, 60, 4, 0, 0},
        {"result, counting", RESULT, 5, 0, 0, 0, 40, 3, 0, 0},
        {"result, fixed", RESULT, 0, 0, 0x04, 0, 208, 17, RELEASE_PALETTE_SLOT, 0x0201FE},
        {"result, random", RESULT, 0, 0, 0x00, 0, 82, 6, RANDOM_BYTE, 0x02017A},
        {"the skipped word runs as a no-op", 0x020164, 0, 0, 0x00, 0, 60, 5, RANDOM_BYTE, 0x02017A},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Controller c;
        GameMachine& m = c.m;
        m.write16(TASK + COUNTDOWN, k.countdown);
        m.write16(TASK + CHOICE_PHASE, k.phase);
        m.write8(GAME_FLAGS, k.flags);
        set_ccr(m, k.ccr);
        // A made-up return address is pushed by hand, since run_block enters without a call. A
        // block that ends in RTS must land on it; one that ends at a service call is checked by
        // its target and return address instead.
        const uint32_t top = m.a(7) - 4;
        m.write32(top, 0x0FFFF0);
        m.a(7) = top;
        // Taken after all the setup, so that the difference covers the block alone.
        const Counters before = counters();
        m.run_block(k.entry);
        expect_added(before, k.cycles, k.instructions);
        if (k.return_address == 0) {
            EXPECT_EQ(m.pc(), 0x0FFFF0u);
        } else {
            EXPECT_EQ(pending_call(m), (RecordedCall{k.next_pc, k.return_address}));
        }
    }
}

// Entries inside instructions and later entries: their registers as found, their own words.
TEST(ChoiceClosing, EntriesInsideInstructions) {
    {
        SCOPED_TRACE("$0201C2 ORs D7.b and ends the task without copying or releasing");
        Controller c;
        GameMachine& m = c.m;
        m.d(7) = 0x12345601;
        ASSERT_TRUE(m.call(0x0201C2));
        // Just the low byte changes, from 0x01 to 0x4D; the upper 24 bits stay.
        EXPECT_EQ(m.d(7), 0x1234564Du);
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
        EXPECT_EQ(result_bytes(m), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(m.read16(PARENT + DONE_WORD), 0);
        EXPECT_TRUE(c.s.routines().empty());
    }
    {
        SCOPED_TRACE("$020200 changes only D0.b");
        Controller c;
        GameMachine& m = c.m;
        m.d(0) = 0xABCD0001;
        m.write32(TASK + HANDLER, RESULT);
        // Captured after D0 is seeded; D0 is the one register left out of the comparison, as its
        // low byte is meant to change.
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(0x020200));
        EXPECT_EQ(m.d(0), 0xABCD0027u);
        expect_registers_kept(before, {0});
        EXPECT_EQ(m.read32(TASK + HANDLER), RESULT);
        EXPECT_TRUE(c.s.routines().empty());
    }
    {
        SCOPED_TRACE("$0201D2 copies from A2 as found, at the cursor offset");
        Controller c;
        GameMachine& m = c.m;
        // This entry lies past the choice of table, so A2 has to be supplied. Using table B with
        // the fixed-style offset gives 0x81 to 0x84, a result the normal fixed path can't produce.
        m.a(2) = TABLE_B;
        m.write16(TASK + CHOICE_CURSOR, 1);
        ASSERT_TRUE(m.call(0x0201D2));
        EXPECT_EQ(result_bytes(m), (std::vector<uint8_t>{table_byte(TABLE_B + 1), table_byte(TABLE_B + 2),
                                                         table_byte(TABLE_B + 3), table_byte(TABLE_B + 4)}));
        EXPECT_EQ(m.read16(PARENT + DONE_WORD), CHOICE_DONE_CODE);
        EXPECT_EQ(m.read32(TASK + HANDLER), REMOVE_TASK);
    }
    {
        SCOPED_TRACE("$020114 fills 36 rows with D3 as found and then tells the objects to leave");
        Controller c;
        GameMachine& m = c.m;
        // Both low bytes are ORed with $3C: 0x01 becomes 0x3D and 0x40 becomes 0x7C. The word
        // 0x7423, normally the position loaded into D3, runs here as MOVEQ #35,D2. It writes the
        // whole register, which is why D2 starts as all ones and is compared in full.
        m.d(0) = 0x01;
        m.d(1) = 0x40;
        m.d(2) = 0xFFFFFFFF;
        m.d(3) = 0x1111;
        ASSERT_TRUE(m.call(0x020114));
        EXPECT_EQ(c.s.service_calls, (std::vector<ServiceCall>{{QUEUE_FILL_BLANK, 0x3D, 0x7C, 35, 0x1111}}));
        EXPECT_EQ(m.d(2), 35u);
        EXPECT_EQ(m.read16(TASK + CHOICE_PHASE), 0xFFE1);
        EXPECT_EQ(m.read32(TASK + HANDLER), END_WAIT);
    }
    {
        SCOPED_TRACE("$02016E: two ORs, D0 over the top of the stack, and no load of table A");
        Controller c;
        GameMachine& m = c.m;
        // Two above the seeded word, as the first OR predecrements A0.
        m.a(0) = 0x100802;
        m.write16(0x100800, 0x0001);
        m.a(2) = TABLE_B;
        // D0 stands in for the first random byte, whose call this entry skips. With bit 0 clear,
        // table A would normally be used, but its load has been consumed as the operand of an OR,
        // so table B stays in A2.
        m.d(0) = 0x00000002;  // bit 0 clear: A2 stays as found
        m.write16(TASK + CHOICE_CURSOR, 1);
        m.write32(TASK + HANDLER, RESULT);
        m.write32(m.a(7) -= 4, 0x0FFFF0);
        const uint32_t top = m.a(7);
        m.run_block(0x02016E);
        EXPECT_EQ(m.read16(0x100800), 0x45FB);
        // The second OR lands on the stored handler: 0x0002015C becomes 0x4EBB015F.
        EXPECT_EQ(m.read32(TASK + HANDLER), RESULT | 0x4EB90007u);
        EXPECT_EQ(m.read32(top), 0x00000002u) << "D0 as entered replaced the return address";
        EXPECT_EQ(m.read8(CHOICE_RESULT), table_byte(TABLE_B + 8));
        // The block stops at the second random draw; the first one returns to 0x02017A.
        EXPECT_EQ(pending_call(m), (RecordedCall{RANDOM_BYTE, 0x02019A}));
    }
    {
        SCOPED_TRACE("$02016A branches to $02676C");
        Controller c;
        GameMachine& m = c.m;
        const Counters before = counters();
        m.run_block(0x02016A);
        EXPECT_EQ(m.pc(), 0x02676Cu);
        expect_added(before, 10, 1);
    }
    {
        SCOPED_TRACE("$0200FC: ORI to the condition codes leaves X set after the handler store");
        Controller c;
        GameMachine& m = c.m;
        // Cleared first so that X can come only from the entry. The word at $0200FC is the 60 of
        // the countdown store, 0x003C, which is also the opcode of ORI to CCR. The MOVE that
        // stores the handler clears N, Z, V and C but leaves X, hence 0x10.
        set_ccr(m, 0);
        ASSERT_TRUE(m.call(0x0200FC));
        EXPECT_EQ(ccr(), 0x10);
        EXPECT_EQ(m.read32(TASK + HANDLER), TIMER_CLEAR);
    }
    {
        SCOPED_TRACE("$020104: D0.w from alternate bytes at A0 + $4E75, then the timer clear");
        Controller c;
        GameMachine& m = c.m;
        // The low word of the stored handler address, 0x0108, runs as MOVEP.W, and the RTS after
        // it, $4E75, becomes its displacement. MOVEP reads every other byte, so 0x104E75 and
        // 0x104E77 make 0x1234 and D0's high word is kept. With the RTS consumed, control runs on
        // into the timer clear, which takes the countdown from 5 to 4.
        m.a(0) = 0x100000;
        m.d(0) = 0xFFFF0000;
        m.write8(0x104E75, 0x12);
        m.write8(0x104E77, 0x34);
        m.write16(TASK + COUNTDOWN, 5);
        ASSERT_TRUE(m.call(0x020104));
        EXPECT_EQ(m.d(0), 0xFFFF1234u);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 4);
        EXPECT_TRUE(c.s.routines().empty());
    }
}

}  // namespace
