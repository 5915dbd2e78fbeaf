// update_sprite_control_frame: the early return, the count of 21 sprites per marked display slot,
// the clear of the two sprite words, the walks of the raster records with the registers each
// handler gets, the budget exits at the two kinds of back edge, and the entries inside the
// routine, among them the decodes inside its instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t START = 0x00361C, SLOT_LOOP = 0x00363A;
constexpr uint32_t WALK_HEAD = 0x003662, WALK_BACK = 0x003686;
constexpr uint32_t WALK_2_HEAD = 0x0054A8, WALK_2_BACK = 0x0054CC;
constexpr uint32_t TABLE = 0x00368C, TABLE_2 = 0x0054D2;

constexpr uint32_t SLOT_MASK = 0x1051E3;       // display_slot_mask_latched, byte
constexpr uint32_t LIST_ENABLE = 0x1051E5;     // display_list_enable, byte
constexpr uint32_t CONTROL_WORD = 0x1051E8;    // sprite_control_word
constexpr uint32_t PASS_ENABLE = 0x1051EE;     // sprite_pass_enable, byte
constexpr uint32_t SPRITE_WORDS = 0x107660;    // sprite_slot_offset and sprite_table_index
constexpr uint32_t RECORDS = 0x1056D4;         // raster_records: the head, the tail at +14
constexpr uint16_t TAIL = 14;

// Two handlers that nothing else uses, stood in so that each call is recorded.
constexpr uint32_t HANDLER_A = 0x0FF000, HANDLER_B = 0x0FF100;

constexpr uint32_t SENTINEL_A4 = 0x5A5A5A5A;

// What a handler found when it was called.
struct HandlerCall {
    uint32_t handler;
    uint32_t return_address;
    uint32_t a3, a4, a0;
    uint32_t d7, d0;
    uint8_t ccr;
    bool operator==(const HandlerCall&) const = default;
};

void PrintTo(const HandlerCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.handler << " ret $" << c.return_address << " A3 $" << c.a3 << " A4 $" << c.a4
        << " A0 $" << c.a0 << " D7 $" << c.d7 << " D0 $" << c.d0 << " ccr $" << int(c.ccr) << "}";
}

struct Record {
    uint16_t offset;  // from the head
    uint16_t next;
    uint16_t parameter, handler_index;
    uint32_t long_a;
};

void put_record(GameMachine& m, const Record& r) {
    const uint32_t at = RECORDS + r.offset;
    m.write16(at + 2, r.next);
    m.write16(at + 6, r.parameter);
    m.write16(at + 8, r.handler_index);
    m.write32(at + 10, r.long_a);
}

// The globals, an empty record list (the head's next offset is the tail), and registers with
// values that show which ones the routine sets: the upper halves of D0 and D7 and every register
// the routine does not load.
void set_up(GameMachine& m, uint8_t slot_mask, uint8_t list_enable, uint8_t pass_enable = 0) {
    m.write8(SLOT_MASK, slot_mask);
    m.write8(LIST_ENABLE, list_enable);
    m.write8(PASS_ENABLE, pass_enable);
    m.write16(CONTROL_WORD, 0x4321);
    m.write32(SPRITE_WORDS, 0x11223344);
    m.write16(RECORDS + 2, TAIL);
    for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D00000u + 0x0101u * static_cast<uint32_t>(r);
    for (int r = 0; r < 5; ++r) m.a(r) = 0x00100800u + 0x10u * static_cast<uint32_t>(r);
    m.a(6) = 0x00123456;
}

// A handler table in program ROM: entry i at table + 4 i.
void put_table(GameMachine& m, uint32_t table, const std::vector<uint32_t>& handlers) {
    std::vector<uint16_t> words;
    for (uint32_t h : handlers) {
        words.push_back(static_cast<uint16_t>(h >> 16));
        words.push_back(static_cast<uint16_t>(h));
    }
    m.patch_rom(table, words);
}

void record_handlers(GameMachine& m, std::vector<HandlerCall>& calls) {
    for (uint32_t h : {HANDLER_A, HANDLER_B})
        m.stand_in(h, [h, &calls](GameMachine& g) {
            calls.push_back({h, g.read32(g.a(7)), g.a(3), g.a(4), g.a(0), g.d(7), g.d(0), static_cast<uint8_t>(ccr() & 0x0F)});
        });
}

// Pushes the return address that call() uses, for runs of single blocks.
void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

constexpr uint8_t CCR_Z = 0x04, CCR_N = 0x08;

// ---- the early return ------------------------------------------------------------------------

TEST(UpdateSpriteControlFrame, ReturnsAtOnceWhenNeitherSlotNorListIsMarked) {
    GameMachine m;
    set_up(m, 0x00, 0x00);
    set_ccr(m, 0x1F);
    push_return(m);
    const auto before = registers();
    const Counters c = counters();
    m.run_block(START);
    expect_added(c, 48, 4);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.d(0), 0xD0D00000u);  // the OR result in the low byte only
    EXPECT_EQ(ccr(), 0x10 | CCR_Z);  // X kept
    expect_registers_kept(before, {0});
    EXPECT_EQ(m.read16(CONTROL_WORD), 0x4321);
    EXPECT_EQ(m.read32(SPRITE_WORDS), 0x11223344u);
}

// ---- the slot count, with an empty list ----------------------------------------------------

// With the loop: 82 to it, five passes of 34 with 18 more for each set bit, 4 more for the last,
// 48 for step 5, 20 for the untaken branch and the LEA, 46 for the walk's end.
struct SlotCase {
    uint8_t slot_mask, list_enable;
    uint16_t control_word;
    uint32_t d2;
    int64_t cycles;
    uint64_t instructions;
};

class SlotCount : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotCount, CountsTwentyOneSpritesPerSlotMarkedInBitsZeroToFour) {
    const SlotCase& k = GetParam();
    GameMachine m;
    set_up(m, k.slot_mask, k.list_enable);
    const auto before = registers();
    const Counters c = counters();
    ASSERT_TRUE(m.call(START));
    expect_added(c, k.cycles, k.instructions);
    EXPECT_EQ(m.read16(CONTROL_WORD), k.control_word);
    EXPECT_EQ(m.read32(SPRITE_WORDS), 0u);
    EXPECT_EQ(m.d(0) & 0xFFFF, TAIL);
    EXPECT_EQ(m.d(1), 0x15u);
    EXPECT_EQ(m.d(2), k.d2);
    EXPECT_EQ(m.a(3), RECORDS);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(ccr() & 0x0F, CCR_Z);
    EXPECT_EQ(m.d(0) >> 16, 0xD0D0u);
    expect_registers_kept(before, {0, 1, 2, 11, 14});
}

INSTANTIATE_TEST_SUITE_P(
    Masks, SlotCount,
    ::testing::Values(SlotCase{0x01, 0x00, 21, 0xFFFF, 388, 38},           // the worked example
                      SlotCase{0x00, 0x80, 0, 4, 194, 17},                 // list only: loop skipped
                      SlotCase{0xE0, 0x00, 0, 0xFFFF, 370, 37},            // bits 5-7 ignored
                      SlotCase{0x1F, 0x00, 105, 0xFFFF, 370 + 5 * 18, 42},
                      SlotCase{0xFF, 0x00, 105, 0xFFFF, 370 + 5 * 18, 42},
                      SlotCase{0x12, 0x00, 42, 0xFFFF, 370 + 2 * 18, 39}));

// ---- the walks -------------------------------------------------------------------------------

// Two records after the head, linked out of storage order, the first naming table entry 1 and
// the second entry 0, so that the list order and the index both show in the calls.
void put_two_records(GameMachine& m) {
    m.write16(RECORDS + 2, 42);
    put_record(m, {42, 28, 0x0007, 4, 0x00100A00});
    put_record(m, {28, TAIL, 0x8002, 0, 0x00101234});
}

struct WalkCase {
    uint8_t pass_enable;
    uint32_t table, return_address;
};

class RecordWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RecordWalk, CallsEachRecordsHandlerInListOrderWithItsFields) {
    const WalkCase& k = GetParam();
    GameMachine m;
    set_up(m, 0x00, 0x01, k.pass_enable);
    put_two_records(m);
    put_table(m, k.table, {HANDLER_B, HANDLER_A});
    std::vector<HandlerCall> calls;
    record_handlers(m, calls);
    ASSERT_TRUE(m.call(START));
    const std::vector<HandlerCall> expected = {
        {HANDLER_A, k.return_address, RECORDS + 42, 0x00100A00, HANDLER_A, 0xD0D00007, 0xD0D00004, 0x00},
        {HANDLER_B, k.return_address, RECORDS + 28, 0x00101234, HANDLER_B, 0xD0D08002, 0xD0D00000, CCR_Z},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(m.a(3), RECORDS + 28);  // the record whose next offset was the tail
    EXPECT_EQ(m.d(0) & 0xFFFF, TAIL);
}

INSTANTIATE_TEST_SUITE_P(Tables, RecordWalk,
                         ::testing::Values(WalkCase{0x00, TABLE, WALK_BACK},
                                           WalkCase{0x40, TABLE_2, WALK_2_BACK}));

TEST(UpdateSpriteControlFrame, FirstHandlerCallGetsTheRoutinesRegistersAndStatedCost) {
    GameMachine m;
    set_up(m, 0x01, 0x00);
    put_two_records(m);
    put_table(m, TABLE, {HANDLER_B, HANDLER_A});
    push_return(m);
    const auto before = registers();
    const Counters c = counters();
    m.run_block(START);
    // 388 less the walk's end (46, 4), plus the call of a record (122, 10).
    expect_added(c, 388 - 46 + 122, 38 - 4 + 10);
    EXPECT_EQ(m.pc(), HANDLER_A);
    EXPECT_EQ(m.read32(m.a(7)), WALK_BACK);
    EXPECT_EQ(m.d(1), 0x15u);
    EXPECT_EQ(m.d(2), 0xFFFFu);
    EXPECT_EQ(m.a(5), 0x108000u);
    EXPECT_EQ(m.a(6), 0x3C0000u);
    expect_registers_kept(before, {0, 1, 2, 7, 8, 11, 12, 14});
}

// Each back edge goes on at its walk head unless the budget is spent; then it leaves there.
TEST(UpdateSpriteControlFrame, WalkBackEdgesLeaveAtTheirHeadOnceTheBudgetIsSpent) {
    for (const auto& [back, head, pass_enable] :
         {std::tuple{WALK_BACK, WALK_HEAD, 0x00}, std::tuple{WALK_2_BACK, WALK_2_HEAD, 0x01}}) {
        GameMachine m;
        set_up(m, 0x00, 0x01, pass_enable);
        put_two_records(m);
        put_table(m, pass_enable ? TABLE_2 : TABLE, {HANDLER_B, HANDLER_A});
        m.a(3) = RECORDS + 42;  // the first handler kept A3
        Counters c = counters();
        m.run_block(back, 0);
        expect_added(c, 10, 1);
        EXPECT_EQ(m.pc(), head);

        c = counters();
        m.run_block(back);
        expect_added(c, 10 + 122, 11);
        EXPECT_EQ(m.pc(), HANDLER_B);
        EXPECT_EQ(m.read32(m.a(7)), back);
        EXPECT_EQ(m.a(3), RECORDS + 28);
    }
}

// A handler that moves A3 moves the walk: it goes on from the +2 word of the record A3 points at.
TEST(UpdateSpriteControlFrame, WalkGoesOnFromTheRecordThatTheHandlerLeavesInA3) {
    GameMachine m;
    set_up(m, 0x00, 0x01);
    put_two_records(m);
    put_table(m, TABLE, {HANDLER_B, HANDLER_A});
    std::vector<uint32_t> called;
    m.stand_in(HANDLER_A, [&](GameMachine& g) {
        called.push_back(HANDLER_A);
        g.a(3) = RECORDS + 28;  // the second record: the walk ends without calling it
    });
    m.stand_in(HANDLER_B, [&](GameMachine&) { called.push_back(HANDLER_B); });
    ASSERT_TRUE(m.call(START));
    EXPECT_EQ(called, std::vector<uint32_t>{HANDLER_A});
}

// ---- the slot loop's budget exit and its resume ------------------------------------------------

TEST(UpdateSpriteControlFrame, SlotLoopLeavesAtItsHeadOnceTheBudgetIsSpentAndResumesThere) {
    GameMachine m;
    set_up(m, 0x11, 0x00);
    push_return(m);
    Counters c = counters();
    m.run_block(START, 0);
    expect_added(c, 82 + 52, 8 + 5);  // the first pass tests bit 4, which is set
    EXPECT_EQ(m.pc(), SLOT_LOOP);
    EXPECT_EQ(m.d(2), 3u);
    EXPECT_EQ(m.read16(CONTROL_WORD), 21);

    // Cut at every back edge: one pass a block, the same end as an uncut run.
    int blocks = 0;
    while (m.pc() == SLOT_LOOP) {
        m.run_block(SLOT_LOOP, 0);
        ++blocks;
    }
    EXPECT_EQ(blocks, 4);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    expect_added(c, 370 + 2 * 18, 39);
    EXPECT_EQ(m.read16(CONTROL_WORD), 42);
}

// ---- entries inside the routine ----------------------------------------------------------------

TEST(UpdateSpriteControlFrame, EntryAtTheOrTestsTheD0ItFinds) {
    GameMachine m;
    set_up(m, 0x00, 0x00);
    m.d(0) = 0xD0D00001;  // OR with two zero bytes leaves 1: the set-up and the walk run
    push_return(m);
    const Counters c = counters();
    m.run_block(0x003620);
    expect_added(c, 194 - 12, 16);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read16(CONTROL_WORD), 0);
    EXPECT_EQ(m.read32(SPRITE_WORDS), 0u);
    EXPECT_EQ(m.d(2), 4u);
}

TEST(UpdateSpriteControlFrame, EntryAtTheTwoByteInstructionRunsTheSetUp) {
    GameMachine m;
    set_up(m, 0x00, 0x00);  // the bytes are not tested from here
    push_return(m);
    const auto before = registers();
    const Counters c = counters();
    m.run_block(0x003628);
    // 4 for the instruction, 16 + 4 + 4 + 12 for step 3, 10 for the skip, then 48 + 20 + 46.
    expect_added(c, 164, 15);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read16(CONTROL_WORD), 0);
    EXPECT_EQ(m.read32(SPRITE_WORDS), 0u);
    expect_registers_kept(before, {0, 1, 2, 11, 14});
}

// From $003632 and $003642 the loop adds the D1 it finds, over the passes D2 still counts.
TEST(UpdateSpriteControlFrame, EntriesInTheSlotCountAddTheD1TheyFind) {
    struct Case {
        uint32_t entry;
        uint8_t slot_mask;
        uint32_t d0, d1, d2;
        uint16_t control_word_before, control_word;
    };
    const Case cases[] = {
        // D2 = 1: two passes, bits 4 (set) and 3 (clear) of $11.
        {0x003632, 0x11, 0, 3, 1, 100, 103},
        // A zero byte skips the loop; D1 and the word stay as found.
        {0x003632, 0x00, 0, 3, 1, 100, 100},
        // The add of this pass, then D0 = $10 and $20 for the two passes D2 = 2 leaves.
        {0x003642, 0x00, 0x0008, 5, 2, 0, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        GameMachine m;
        set_up(m, k.slot_mask, 0x00);
        m.d(0) = k.d0;
        m.d(1) = k.d1;
        m.d(2) = k.d2;
        m.write16(CONTROL_WORD, k.control_word_before);
        ASSERT_TRUE(m.call(k.entry));
        EXPECT_EQ(m.read16(CONTROL_WORD), k.control_word);
        EXPECT_EQ(m.d(1), k.d1);
        EXPECT_EQ(m.read32(SPRITE_WORDS), 0u);
    }
}

TEST(UpdateSpriteControlFrame, EntryInsideTheClearAddsALongToA0AndSkipsTheLoadOfD1) {
    GameMachine m;
    set_up(m, 0x01, 0x00);
    m.a(0) = 0x00100001;
    m.write32(0x00107216, 0x00000ABC);
    m.d(1) = 2;
    m.write16(CONTROL_WORD, 7);
    ASSERT_TRUE(m.call(0x00362C));
    EXPECT_EQ(m.a(0), 0x00100ABDu);
    EXPECT_EQ(m.d(1), 2u);
    EXPECT_EQ(m.read16(CONTROL_WORD), 9);  // not cleared; bit 0 adds the D1 found
}

TEST(UpdateSpriteControlFrame, EntryInsideTheSecondLoadAddsALongFromBelowA3AndTestsZAsFound) {
    for (const bool z : {true, false}) {
        GameMachine m;
        set_up(m, 0x10, 0x00);
        m.a(0) = 0x00000100;
        m.a(3) = 0x00100904;
        m.write32(0x00100900, 0x00010000);
        m.d(0) = 0x10;  // bit 4 set: a pass that runs adds D1
        m.d(1) = 1;
        m.d(2) = 2;  // taken as found: three passes
        m.write16(CONTROL_WORD, 0);
        set_ccr(m, z ? CCR_Z : 0);
        push_return(m);
        const Counters c = counters();
        m.run_block(0x003634);
        EXPECT_EQ(m.a(0), 0x00010100u);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        if (z) {
            expect_added(c, 16 + 10 + 48 + 20 + 46, 11);
            EXPECT_EQ(m.read16(CONTROL_WORD), 0);
        } else {
            // Into the loop with D0, D1 and D2 as found: bit 4 set at the first of three passes.
            expect_added(c, 16 + 12 + 52 + 34 + 38 + 48 + 20 + 46, 24);
            EXPECT_EQ(m.read16(CONTROL_WORD), 1);
        }
    }
}

TEST(UpdateSpriteControlFrame, EntryInsideTheBitTestRunsThreeDecodedInstructionsThenTheDbf) {
    GameMachine m;
    set_up(m, 0x00, 0x00);
    m.d(4) = 0x12345678;
    m.d(6) = 0xAAAA0092;
    m.a(0) = 0x00103000;
    m.write32(0x00100040, 0x00000200);  // A0 - $2FC0
    m.d(2) = 3;
    set_ccr(m, 0x1F);
    const Counters c = counters();
    m.run_block(0x00363C);
    expect_added(c, 34 + 10, 4);
    EXPECT_EQ(m.pc(), SLOT_LOOP);
    EXPECT_EQ(m.d(4), 0x12345678u);
    EXPECT_EQ(m.d(6), 0xAAAA00FFu);
    EXPECT_EQ(m.a(0), 0x00103200u);
    EXPECT_EQ(m.d(2), 2u);
    EXPECT_EQ(ccr(), 0x10 | CCR_N);  // from the second ORI.B; X kept
}

TEST(UpdateSpriteControlFrame, EntryInsideTheWalksBranchOrsAByteAndAddsAWordToA3) {
    GameMachine m;
    set_up(m, 0x00, 0x01);
    put_two_records(m);
    put_table(m, TABLE, {HANDLER_B, HANDLER_A});
    m.a(6) = 0x00100900;
    m.write8(0x00100900, 0x02);
    m.a(4) = 0x00100910;
    m.write16(0x00100910, 0xFFF0);           // -16
    m.a(3) = RECORDS + 16;
    m.d(0) = 28;                             // with -16 and 16: the second record
    const Counters c = counters();
    m.run_block(0x00366C);
    expect_added(c, 110, 8);
    EXPECT_EQ(m.read8(0x00100900), 0xEF);
    EXPECT_EQ(m.a(6), 0x00100901u);
    EXPECT_EQ(m.a(3), RECORDS + 28);
    EXPECT_EQ(m.a(4), 0x00101234u);
    EXPECT_EQ(m.pc(), HANDLER_B);
    EXPECT_EQ(m.read32(m.a(7)), WALK_BACK);
}

TEST(UpdateSpriteControlFrame, EntriesAtTheRecordLoadAndTheCallReachTheHandler) {
    GameMachine m;
    set_up(m, 0x00, 0x01);
    put_two_records(m);
    put_table(m, TABLE, {HANDLER_B, HANDLER_A});
    m.d(0) = 42;
    Counters c = counters();
    m.run_block(0x00366E);
    expect_added(c, 122 - 12 - 12 - 8, 7);  // from the LEA: the head's load, compare and branch left out
    EXPECT_EQ(m.pc(), HANDLER_A);
    EXPECT_EQ(m.a(3), RECORDS + 42);

    m.a(0) = HANDLER_B;
    c = counters();
    m.run_block(0x003684);
    expect_added(c, 16, 1);
    EXPECT_EQ(m.pc(), HANDLER_B);
    EXPECT_EQ(m.read32(m.a(7)), WALK_BACK);
}

}  // namespace
