// select_rom2_bank_1 and the two-player tail of the sprite-block routine that calls it: bank 1
// of program ROM 2 selected and confirmed, the row and group emitters run with the tables of
// that bank (another set for a card labelled "COMP"), bank 0 selected and confirmed again. The
// emitters belong to other code: the tests stand in for them and record what they were given.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "task_block.h"

namespace {

constexpr uint32_t TAIL_FIRST_PLAYER = 0x002FA8;
constexpr uint32_t SELECT_ROM2_BANK_1 = 0x002FCA;
constexpr uint32_t BANK1_LOOP_HEAD = 0x002FCE;
constexpr uint32_t BANK0_LOOP_HEAD = 0x00304E;
constexpr uint32_t ROW_RETURN = 0x00301E;
constexpr uint32_t GROUP_RETURN = 0x00304A;
constexpr uint32_t EMIT_TABLE_PIECE_ROW = 0x003070;
constexpr uint32_t EMIT_TABLE_PIECE_GROUPS = 0x003148;
constexpr uint32_t FATAL_ERROR_SCREEN = 0x00AACE;

constexpr uint32_t ROM_BANK_ID = 0x200002;
constexpr uint32_t BANK0_ID_IN_IMAGE = 0x100002;  // image offsets of the banks' identification words
constexpr uint32_t BANK1_ID_IN_IMAGE = 0x200002;
constexpr uint32_t CARD_LABEL = 0x800100;

constexpr uint32_t ROW_TABLE = 0x201D58;
constexpr uint32_t ROW_TABLE_COMP = 0x200DF0;
constexpr uint32_t GROUP_TABLE = 0x201DC8;
constexpr uint32_t GROUP_TABLE_COMP = 0x200E60;

constexpr uint32_t PLAYER_OBJECT_1 = 0x100400;
constexpr uint32_t PLAYER_OBJECT_2 = 0x100500;
constexpr uint32_t SCROLL_BLOCK = 0x100A00;
using task_block::POS_Y;  // integer part of the object's vertical position

// A device block seen through a page of test bytes, so that the code can find a card in the
// slot, which the board never reports.
class TestDevicePage {
public:
    explicit TestDevicePage(uint32_t block) : page_(0x10000, 0xFF), index_(block >> 16), saved_(read_pages[index_]) {
        read_pages[index_] = page_.data();
    }
    ~TestDevicePage() { read_pages[index_] = saved_; }
    TestDevicePage(const TestDevicePage&) = delete;
    TestDevicePage& operator=(const TestDevicePage&) = delete;
    void put(uint32_t offset, const char* bytes, size_t count) { std::memcpy(&page_[offset], bytes, count); }
    void put(uint32_t offset, uint8_t byte) { page_[offset] = byte; }

private:
    std::vector<uint8_t> page_;
    uint32_t index_;
    uint8_t* saved_;
};

// A card in the slot: START_SELECT_STATUS reads `status`, the card's label starts at $800100.
struct CardInSlot {
    TestDevicePage status_page{0x380000};
    TestDevicePage card_page{0x800000};
    CardInSlot(uint8_t status, const char* label) {
        status_page.put(0, status);
        card_page.put(CARD_LABEL & 0xFFFF, label, 4);
    }
};

std::vector<uint32_t> bank_selects(const AccessLogEntry* log, size_t count) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && (log[i].addr & 0xFFFFF0) == ROM_BANK_SELECT) out.push_back(log[i].value);
    return out;
}

size_t reads_from(uint32_t address, const AccessLogEntry* log, size_t count) {
    size_t n = 0;
    for (size_t i = 0; i < count; ++i)
        if (!log[i].is_write && (log[i].addr & 0xFFFFFE) == (address & 0xFFFFFE)) ++n;
    return n;
}

// What an emitter found when it was entered.
struct EmitterCall {
    uint32_t target, return_address, a2, d1, d7, a1, a3, a4, a6;
    uint16_t bank_id;
};

// Both emitters stood in for at no cost, so that the counters show select_rom2_bank_1's own.
// Like the real ones they count D7 down (five sprites for the row, three for the groups) and
// leave A2 inside the table.
void observe_emitters(GameMachine& m, std::vector<EmitterCall>& calls) {
    for (uint32_t target : {EMIT_TABLE_PIECE_ROW, EMIT_TABLE_PIECE_GROUPS}) {
        m.stand_in(
            target,
            [&calls, target](GameMachine& g) {
                calls.push_back({target, g.read32(g.a(7)), g.a(2), g.d(1), g.d(7), g.a(1), g.a(3), g.a(4), g.a(6),
                                 bus_peek16(ROM_BANK_ID)});
                g.d(7) -= target == EMIT_TABLE_PIECE_ROW ? 5 : 3;
                g.a(2) += 0x40;
            },
            0);
    }
}

// The machine with banks 0 and 1 identified by the given words and the registers the tail
// leaves for the first player.
struct BankMachine {
    GameMachine m;
    std::vector<EmitterCall> calls;

    explicit BankMachine(uint16_t bank0_id = 0, uint16_t bank1_id = 1) {
        m.patch_rom(BANK0_ID_IN_IMAGE, {bank0_id});
        m.patch_rom(BANK1_ID_IN_IMAGE, {bank1_id});
        for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
        m.d(7) = 0x0000017C;  // sprite 380
        m.a(0) = 0x00101000;
        m.a(1) = SCROLL_BLOCK;
        m.a(2) = 0x00ABCDE0;
        m.a(3) = PLAYER_OBJECT_2;
        m.a(4) = PLAYER_OBJECT_1;
        m.a(6) = 0x003C0000;
        observe_emitters(m, calls);
    }
};

struct TableChoiceCase {
    const char* name;
    bool card;  // a status page and a card window of test bytes
    uint8_t status;
    const char* label;
    uint32_t d1;
    uint16_t depth;
    uint32_t d1_given;  // D1 as both emitters receive it and as it comes back
    uint32_t row_table;
    uint32_t group_table;
    int64_t cycles;  // the routine's own, the emitters cost nothing here
    uint64_t instructions;
};

TEST(Bank1SpriteTables, RunsBothEmittersInBank1WithTheTablesTheCardSlotChooses) {
    const TableChoiceCase cases[] = {
        {"slot empty", false, 0, "", 0x00000040, 0x0030, 0x00000070, ROW_TABLE, GROUP_TABLE, 304, 24},
        {"slot empty, depth wraps in the low word", false, 0, "", 0x1234FFF0, 0x0020, 0x12340010, ROW_TABLE,
         GROUP_TABLE, 304, 24},
        {"a card of another label", true, 0xCF, "COMX", 0x00000048, 0x0010, 0x00000058, ROW_TABLE, GROUP_TABLE,
         384, 28},
        {"a card with the label's words swapped", true, 0x00, "MPCO", 0x00000048, 0x0010, 0x00000058, ROW_TABLE,
         GROUP_TABLE, 384, 28},
        {"a \"COMP\" card", true, 0xCF, "COMP", 0x00000040, 0xFFF8, 0x00000038, ROW_TABLE_COMP,
         GROUP_TABLE_COMP, 412, 30},
        {"one detect bit high: no card, the label is not read", true, 0xEF, "COMP", 0x00000040, 0x0000,
         0x00000040, ROW_TABLE, GROUP_TABLE, 304, 24},
    };
    for (const TableChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b;
        GameMachine& m = b.m;
        std::unique_ptr<CardInSlot> card;
        if (c.card) card = std::make_unique<CardInSlot>(c.status, c.label);
        m.d(1) = c.d1;
        m.write16(PLAYER_OBJECT_1 + POS_Y, c.depth);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        const Counters start = counters();
        access_log_begin();
        const bool returned = m.call(SELECT_ROM2_BANK_1, 10'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);

        ASSERT_EQ(b.calls.size(), 2u);
        const EmitterCall& row = b.calls[0];
        const EmitterCall& groups = b.calls[1];
        EXPECT_EQ(row.target, EMIT_TABLE_PIECE_ROW);
        EXPECT_EQ(row.return_address, ROW_RETURN);
        EXPECT_EQ(row.a2, c.row_table);
        EXPECT_EQ(groups.target, EMIT_TABLE_PIECE_GROUPS);
        EXPECT_EQ(groups.return_address, GROUP_RETURN);
        EXPECT_EQ(groups.a2, c.group_table);
        for (const EmitterCall& e : b.calls) {
            EXPECT_EQ(e.bank_id, 1) << "bank 1 in the window for both emitters";
            EXPECT_EQ(e.d1, c.d1_given);
            EXPECT_EQ(e.a1, SCROLL_BLOCK);
            EXPECT_EQ(e.a3, PLAYER_OBJECT_2);
            EXPECT_EQ(e.a4, PLAYER_OBJECT_1);
            EXPECT_EQ(e.a6, 0x003C0000u);
        }
        EXPECT_EQ(row.d7, 0x17Cu);
        EXPECT_EQ(groups.d7, 0x17Cu - 5) << "the group emitter goes on where the row emitter stopped";

        // Back in bank 0 with one try of the bank-0 wait used and the flags of its last compare.
        EXPECT_EQ(rom2_bank_offset, 0u);
        EXPECT_EQ(bank_selects(log, count), (std::vector<uint32_t>{1, 0}));
        if (!c.card) {  // the real bus: the status twice, never the card
            EXPECT_EQ(reads_from(0x380000, log, count), 2u);
            EXPECT_EQ(reads_from(CARD_LABEL, log, count), 0u);
        }
        EXPECT_EQ(m.d(0), 0x11112060u);
        EXPECT_EQ(m.d(1), c.d1_given);
        EXPECT_EQ(ccr() & 0x0F, 0x04) << "N=0 Z=1 V=0 C=0";
        expect_registers_kept(before, {0, 1, 7, 10});  // D0, D1, D7 and A2
        EXPECT_EQ(m.a(7), stack);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The tail calls select_rom2_bank_1 for each player with the other as A3, loading A1 once and
// letting D7 run on from the first player's sprites into the second's.
TEST(Bank1SpriteTables, TailDrawsBothPlayersInTurn) {
    BankMachine b;
    GameMachine& m = b.m;
    m.a(1) = 0;
    m.d(1) = 0xFFFFFFFF;
    m.write16(PLAYER_OBJECT_1 + POS_Y, 0x0005);
    m.write16(PLAYER_OBJECT_2 + POS_Y, 0x0100);
    const uint32_t stack = m.a(7);
    const Counters start = counters();
    ASSERT_TRUE(m.call(TAIL_FIRST_PLAYER, 10'000));

    ASSERT_EQ(b.calls.size(), 4u);
    const uint32_t expected_a4[] = {PLAYER_OBJECT_1, PLAYER_OBJECT_1, PLAYER_OBJECT_2, PLAYER_OBJECT_2};
    const uint32_t expected_a3[] = {PLAYER_OBJECT_2, PLAYER_OBJECT_2, PLAYER_OBJECT_1, PLAYER_OBJECT_1};
    const uint32_t expected_d1[] = {64 + 5, 64 + 5, 72 + 0x100, 72 + 0x100};
    const uint32_t expected_d7[] = {0x17C, 0x17C - 5, 0x17C - 8, 0x17C - 13};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.calls[i].a4, expected_a4[i]);
        EXPECT_EQ(b.calls[i].a3, expected_a3[i]);
        EXPECT_EQ(b.calls[i].d1, expected_d1[i]);
        EXPECT_EQ(b.calls[i].d7, expected_d7[i]);
        EXPECT_EQ(b.calls[i].a1, SCROLL_BLOCK);
        EXPECT_EQ(b.calls[i].bank_id, 1);
    }
    EXPECT_EQ(rom2_bank_offset, 0u);
    EXPECT_EQ(m.a(7), stack);
    // The tail's 46, the second call's loads and call 38, the return 16 (5 + 4 + 1 instructions),
    // and two calls of 304 (24 each).
    expect_added(start, 46 + 38 + 16 + 2 * 304, 5 + 4 + 1 + 2 * 24);
}

// A bank that never confirms: 8,289 selects and compares, then fatal_error_screen with D0.w
// counted past 0.
TEST(Bank1SpriteTables, BankThatNeverConfirmsEndsInTheErrorScreenAfter8289Tries) {
    struct Case {
        const char* name;
        uint16_t bank0_id;
        uint16_t bank1_id;
        size_t emitter_calls;
        std::vector<uint32_t> first_selects;
        size_t selects;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"bank 1 never confirms", 0x0000, 0x0002, 0, {1, 1}, 8289, 530'532, 41'449},
        // The call's first two stretches (150 + 64, 12 + 5 instructions), then the same wait.
        {"bank 0 never confirms after the emitters", 0x0001, 0x0001, 2, {1, 0}, 1 + 8289, 150 + 64 + 530'532,
         12 + 5 + 41'449},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b(c.bank0_id, c.bank1_id);
        GameMachine& m = b.m;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.pc() = SELECT_ROM2_BANK_1;
        const Counters start = counters();
        access_log_begin();
        const bool halted = m.run_until(FATAL_ERROR_SCREEN, 2'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(halted);

        EXPECT_EQ(b.calls.size(), c.emitter_calls);
        const std::vector<uint32_t> selects = bank_selects(log, count);
        ASSERT_EQ(selects.size(), c.selects);
        EXPECT_EQ(selects[0], c.first_selects[0]);
        EXPECT_EQ(selects[1], c.first_selects[1]);
        EXPECT_EQ(selects.back(), c.first_selects[1]);
        EXPECT_EQ(m.d(0), 0x1111FFFFu);
        expect_added(start, c.cycles, c.instructions);
    }
}

// With no cycles to spare each failed try leaves at its loop head with one try fewer; the
// resumed wait loses none. Four tries left: four selects, then the error screen.
TEST(Bank1SpriteTables, BudgetExitInABankWaitResumesAtTheLoopHead) {
    struct Case {
        const char* name;
        uint32_t loop_head;
        uint32_t select_value;
    };
    for (const Case& c : {Case{"bank 1 wait", BANK1_LOOP_HEAD, 1}, Case{"bank 0 wait", BANK0_LOOP_HEAD, 0}}) {
        SCOPED_TRACE(c.name);
        BankMachine b(0x0007, 0x0007);
        GameMachine& m = b.m;
        m.d(0) = 0xABCD0004;
        const Counters start = counters();
        access_log_begin();
        m.run_block(c.loop_head, cpu.cycles);
        const uint32_t first_exit = m.pc();
        const uint32_t d0_at_first_exit = m.d(0);
        expect_added(start, 64, 5);
        int blocks = 1;
        while (m.pc() == c.loop_head && blocks < 100) {
            m.run_block(c.loop_head, cpu.cycles);
            ++blocks;
        }
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(first_exit, c.loop_head);
        EXPECT_EQ(d0_at_first_exit, 0xABCD0003u);
        EXPECT_EQ(blocks, 5);
        EXPECT_EQ(m.pc(), FATAL_ERROR_SCREEN);
        EXPECT_EQ(bank_selects(log, count), std::vector<uint32_t>(4, c.select_value));
        EXPECT_EQ(m.d(0), 0xABCDFFFFu);
        expect_added(start, 4 * 64 + 28, 4 * 5 + 3);
    }
}

// Every resume point and every branch entered with the flags as found runs to the exit the
// code gives from there, with the slot empty unless a card is named.
TEST(Bank1SpriteTables, ResumePointsRunToTheirExits) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t z;
        bool comp_card;
        uint32_t next_pc;
        uint32_t pushed;  // 0: nothing pushed
        uint32_t a2;
        uint16_t d0;  // low word on exit
        int64_t cycles;
        uint64_t instructions;
    };
    constexpr uint32_t KEPT = 0x00ABCDE0;  // A2 as found
    const Case cases[] = {
        {"bank-1 compare equal", 0x002FEA, 1, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, ROW_TABLE, 0x0030, 88, 7},
        {"bank-1 compare not equal: one more try", 0x002FEA, 0, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, ROW_TABLE,
         0x0030, 152, 12},
        {"card compare, \"COMP\"", 0x003002, 0, true, EMIT_TABLE_PIECE_ROW, ROW_RETURN, ROW_TABLE_COMP, 0x0009,
         28 + 12 + 12 + 12 + 18, 5},
        {"card compare, slot empty", 0x003002, 0, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, KEPT, 0x0009,
         28 + 10 + 12 + 18, 4},
        {"card row table", 0x003010, 0, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, ROW_TABLE_COMP, 0x0009, 42, 3},
        {"depth add", 0x003016, 0, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, KEPT, 0x0009, 30, 2},
        {"row emitter call", 0x00301A, 0, false, EMIT_TABLE_PIECE_ROW, ROW_RETURN, KEPT, 0x0009, 18, 1},
        {"row emitter's return", ROW_RETURN, 0, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, GROUP_TABLE,
         0x0030, 64, 5},
        {"group status read", 0x003024, 0, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, KEPT, 0x0030, 52, 4},
        {"group status test, zero", 0x00302E, 1, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, KEPT, 0x0009,
         12 + 28 + 10 + 18, 4},
        {"group status test, not zero", 0x00302E, 0, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, KEPT, 0x0009,
         28, 2},
        {"group card compare, \"COMP\"", 0x003032, 0, true, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN,
         GROUP_TABLE_COMP, 0x0009, 28 + 12 + 12 + 18, 4},
        {"group card test, equal", 0x00303C, 1, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, GROUP_TABLE_COMP,
         0x0009, 42, 3},
        {"group card test, not equal", 0x00303C, 0, false, EMIT_TABLE_PIECE_GROUPS, GROUP_RETURN, KEPT, 0x0009,
         28, 2},
        {"group emitter's return", GROUP_RETURN, 0, false, 0x001234, 0, KEPT, 0x2060, 90, 7},
        {"bank-0 error jump", 0x003054, 0, false, FATAL_ERROR_SCREEN, 0, KEPT, 0x0009, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b;
        GameMachine& m = b.m;
        std::unique_ptr<CardInSlot> card;
        if (c.comp_card) card = std::make_unique<CardInSlot>(0x00, "COMP");
        m.d(0) = 0x00000009;
        if (c.entry == 0x002FEA) m.d(0) = 1;  // one try left for the loop
        m.d(1) = 0x40;
        m.flag(FLAG_Z) = c.z;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00001234);
        const uint32_t stack = m.a(7);
        const Counters start = counters();
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed != 0) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), c.next_pc == 0x001234 ? stack + 4 : stack);
        }
        EXPECT_EQ(m.a(2), c.a2);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.d0);
        expect_added(start, c.cycles, c.instructions);
    }
}

// The entries inside instructions run the words as the 68000 decodes them from there, then
// join the code at the next instruction boundary.
TEST(Bank1SpriteTables, EntriesInsideInstructionsRunTheDecodedWords) {
    // $003012: the card row table's address low word taken as ORI.B #$F0,-(A0).
    {
        BankMachine b;
        GameMachine& m = b.m;
        m.write8(0x100FFF, 0x05);
        m.d(1) = 0x40;
        const Counters start = counters();
        m.run_block(0x003012);
        EXPECT_EQ(m.a(0), 0x00100FFFu);
        EXPECT_EQ(m.read8(0x100FFF), 0xF5);
        EXPECT_EQ(m.a(2), 0x00ABCDE0u) << "no table loaded";
        EXPECT_EQ(m.d(1), 0x40u) << "the depth word at +36 is 0";
        EXPECT_EQ(m.pc(), EMIT_TABLE_PIECE_ROW);
        EXPECT_EQ(m.read32(m.a(7)), ROW_RETURN);
        expect_added(start, 18 + 12 + 18, 3);
    }
    // $003018: three ORIs over the depth's displacement, the BSR and the group table's LEA,
    // then the group choice with A2 as found (slot empty).
    {
        BankMachine b;
        GameMachine& m = b.m;
        m.a(4) = PLAYER_OBJECT_1 + 1;
        m.write16(PLAYER_OBJECT_1, 0x8002);
        m.write8(0x100FFF, 0x01);
        const Counters start = counters();
        m.run_block(0x003018);
        EXPECT_EQ(m.a(4), PLAYER_OBJECT_1);
        EXPECT_EQ(m.read16(PLAYER_OBJECT_1), 0x8002 | 0x45F9);
        EXPECT_EQ(m.a(0), 0x00100FFFu);
        EXPECT_EQ(m.read8(0x100FFF), 0xC9);
        EXPECT_EQ(m.a(2), 0x00ABCDE0u) << "the group table is not loaded";
        EXPECT_EQ(m.d(0), 0x11110030u) << "status $FF masked";
        EXPECT_EQ(m.pc(), EMIT_TABLE_PIECE_GROUPS);
        EXPECT_EQ(m.read32(m.a(7)), GROUP_RETURN);
        expect_added(start, 52 + 16 + 8 + 10 + 18, 7);
    }
    // $003028 and $00302C: ORI.B #$40,D0 and ORI.B #$00,$16(A0,D0.W), then the card compare
    // whatever the status: the label is read, two words, even with the slot empty.
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t d0;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"status read's address word", 0x003028, 0x12340045, 30 + 28 + 10 + 18, 5},
        {"mask", 0x00302C, 0x12340005, 22 + 28 + 10 + 18, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b;
        GameMachine& m = b.m;
        m.d(0) = 0x12340005;
        const uint32_t touched = 0x101000 + (c.d0 & 0xFF) + 0x16;
        m.write8(touched, 0x80);
        const Counters start = counters();
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.read8(touched), 0x80);
        EXPECT_EQ(reads_from(CARD_LABEL, log, count), 1u);
        EXPECT_EQ(reads_from(CARD_LABEL + 2, log, count), 1u);
        EXPECT_EQ(reads_from(0x380000, log, count), 0u);
        EXPECT_EQ(m.a(2), 0x00ABCDE0u);
        EXPECT_EQ(m.pc(), EMIT_TABLE_PIECE_GROUPS);
        expect_added(start, c.cycles, c.instructions);
    }
}

}  // namespace
