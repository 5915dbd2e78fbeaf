// Tables of handler and routine longs entered as code: each long $000Dxxxx decodes as
// ORI.B #$xx,Dd, and the run goes on into the code after the table. The words come from the ROM;
// the test image gets longs that fit what is known of them (their registers and the OR of their
// low bytes), and the run's totals, exit and a verified replay are checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

// `count` longs $000R00xx whose low bytes OR to $FE, register R for each.
std::vector<uint16_t> ori_longs(const std::vector<uint16_t>& registers) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i < registers.size(); ++i) {
        uint16_t low = static_cast<uint16_t>(0x80 >> (i % 7));
        words.insert(words.end(), {registers[i], low});
    }
    return words;
}

struct Case {
    const char* what;
    uint32_t table, entry;
    std::vector<uint16_t> registers;  // the register of each long from the table's start
    uint32_t next_pc;
    uint32_t pushed;  // 0: the run returns (RTS)
    int64_t cycles;
    uint64_t instructions;
};

TEST(TableWords, TablesRunAsOriBIntoTheCodeAfterThem) {
    const std::vector<uint16_t> d5_14(14, 5), d6_7(7, 6);
    std::vector<uint16_t> handlers_51;
    for (int i = 0; i < 51; ++i) handlers_51.push_back(i % 3 == 0 ? 3 : 6);
    for (const Case& k : {Case{"dispatch table", 0x05FB02, 0x05FB02, d5_14, 0, 0, 128, 15},
                          Case{"reaction handlers", 0x05FDE4, 0x05FDE4, handlers_51, 0x060122, 0x05FEB4, 426, 52},
                          Case{"reaction handlers from the ninth", 0x05FDE4, 0x05FE04, handlers_51, 0x060122, 0x05FEB4,
                               362, 44}}) {
        SCOPED_TRACE(k.what);
        ReactionMachine r;
        r.m.patch_rom(k.table, ori_longs(k.registers));
        r.m.d(3) = 0x12345601;
        r.m.d(5) = 0x12345600;
        r.m.d(6) = 0x12345601;
        uint32_t return_address = 0x00ABCDEE;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), return_address);
        uint32_t sp = r.m.a(7);
        Counters before = counters();
        r.m.run_block(k.entry);
        expect_added(before, k.cycles, k.instructions);
        if (k.pushed) {
            EXPECT_EQ(r.m.pc(), k.next_pc);
            EXPECT_EQ(r.m.read32(r.m.a(7)), k.pushed);
        } else {
            EXPECT_EQ(r.m.pc(), return_address);
            EXPECT_EQ(r.m.a(7), sp + 4);
            EXPECT_EQ(r.m.d(5), 0x123456FEu);
        }
        EXPECT_EQ(r.m.flag(FLAG_N), 1);
    }
}

TEST(TableWords, NextStateTableRunsIntoTheSpecialActionPath) {
    ReactionMachine r;
    r.m.patch_rom(0x05FF82, ori_longs(std::vector<uint16_t>(7, 6)));
    r.m.d(6) = 0x00000001;
    constexpr uint32_t ROW = 0x2F0000;
    r.set16(TYPE, 1, OTHER);
    r.rom_long(0x2C354E + 4, ROW);
    r.set16(REACTION_MOVE, 572);
    r.set8(SITUATION, 0);
    r.rom_byte(ROW + 1, 0x02);
    Counters before = counters();
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), 0x00ABCDEE);
    r.m.run_block(0x05FF82);
    expect_added(before, 262, 27);
    EXPECT_EQ(r.m.d(6), 0x000000FFu);
    EXPECT_EQ(r.handler(), r.m.read32(0x05FF82 + 8));
    EXPECT_EQ(r.m.pc(), 0x00ABCDEEu);
}

TEST(TableWords, IncomingCodeTableRunsIntoSetHandlerByHitCode) {
    ReactionMachine r;
    std::vector<uint16_t> words = ori_longs(std::vector<uint16_t>(4, 5));
    words.push_back(0x4E71);  // a 4-cycle word
    r.m.patch_rom(0x05F7F6, words);
    r.m.d(5) = 0xAB000001;
    r.set8(HIT_CODE, 0x38);
    r.set16(TYPE, 0);
    r.rom_byte(0x06845C, 0x01);
    r.rom_long(0x0684CC + 4, SOME_HANDLER);
    Counters before = counters();
    r.m.a(7) -= 4;
    r.m.write32(r.m.a(7), 0x00ABCDEE);
    r.m.run_block(0x05F7F6);
    expect_added(before, 180, 19);
    EXPECT_EQ(r.handler(), SOME_HANDLER);
    EXPECT_EQ(r.m.d(5) & 0xFF, 0xF1u);  // the four low bytes $80, $40, $20, $10
}

// The twelve 40-byte pair lists from $05F336 up to the guard at $05F516, as words that fit what
// is known of them entered as code: pairs of a zero stick code and a button code 1-4 decode as
// ORI.B #imm,D1-D4, a pair (3, 0) as BTST D1,D0 (6 cycles), and the blocks from $05F3AE hold the
// MOVEP.W 1028(A2),D2 at $05F3FE and a MOVE.B #7,D3. From $05F4C6 the stream runs out of step
// with the words $0001 from $05F4EE, so that it takes the guard's TST.B opcode as the immediate
// of an ORI.B to D1 and its displacement and BEQ.W as ORI.L #$670000FE,-(A0).
constexpr uint32_t PAIR_TABLE = 0x05F2FE, PAIR_LISTS = 0x05F336, GUARD = 0x05F516, DISTANCE = 0x05F56C,
                   GUARD_RETURN = 0x05F520, RESET_CONTROL_BLOCK = 0x05F648, END_RETURN = 0x05F61C;
constexpr uint32_t MOVEP_BASE = 0x101000, ORI_L_AFTER = 0x101104;

std::vector<uint16_t> pair_lists() {
    auto ori = [](uint16_t reg, uint16_t imm) { return std::vector<uint16_t>{reg, imm}; };
    const std::vector<uint16_t> btst = {0x0300}, move_7_d3 = {0x163C, 0x0007}, movep = {0x050A, 0x0404};
    const std::vector<std::vector<uint16_t>> pieces = {
        // $05F336, $05F35E, $05F386: 11, 10 and 11 instructions.
        ori(1, 0x01), btst, ori(2, 0x01), ori(3, 0x01), ori(4, 0x01), btst, ori(1, 0x02), ori(2, 0x02),
        ori(3, 0x02), ori(4, 0x02), ori(1, 0x08),
        ori(1, 0x10), ori(2, 0x10), ori(3, 0x10), ori(4, 0x10), ori(1, 0x40), ori(2, 0x20), ori(3, 0x20),
        ori(4, 0x20), ori(1, 0x80), ori(2, 0x40),
        ori(3, 0x80), btst, ori(4, 0x80), ori(1, 0x04), btst, ori(2, 0x80), ori(3, 0x40), ori(4, 0x40),
        ori(1, 0x20), ori(2, 0x08), ori(3, 0x08),
        // $05F3AE and $05F3D6: ten ORI.B each; D2 and D3 are replaced later, D1 and D4 stay within
        // $2B and 7.
        ori(1, 0x01), ori(2, 0x80), ori(3, 0x80), ori(4, 0x01), ori(1, 0x02), ori(2, 0x40), ori(3, 0x40),
        ori(4, 0x02), ori(1, 0x08), ori(2, 0x20),
        ori(3, 0x20), ori(4, 0x04), ori(1, 0x20), ori(2, 0x10), ori(3, 0x10), ori(4, 0x01), ori(1, 0x01),
        ori(2, 0x08), ori(3, 0x08), ori(4, 0x02),
        // $05F3FE: the MOVEP, two ORI.B to $05F40A, seven more.
        movep, ori(1, 0x01), ori(3, 0x80), ori(2, 0x02), ori(1, 0x02), ori(4, 0x01), ori(3, 0x40),
        ori(1, 0x08), ori(4, 0x02), ori(1, 0x20),
        // $05F426: the only ORI.B to bit 1 of D4, and D3 := 7.
        ori(3, 0x10), ori(4, 0x02), move_7_d3, ori(1, 0x01), ori(2, 0x01), ori(3, 0x01), ori(4, 0x01),
        ori(1, 0x02), ori(2, 0x02), ori(3, 0x02),
        // $05F44E, $05F476, $05F49E: from here D2 |= 3 and D4 |= 5 (bits 0 and 2).
        ori(1, 0x08), btst, ori(2, 0x01), ori(3, 0x04), ori(4, 0x04), btst, ori(1, 0x20), ori(2, 0x02),
        ori(3, 0x01), ori(4, 0x01), ori(1, 0x01),
        ori(1, 0x02), ori(2, 0x01), ori(3, 0x02), ori(4, 0x04), ori(1, 0x08), ori(2, 0x02), ori(3, 0x04),
        ori(4, 0x01), ori(1, 0x20), ori(1, 0x01),
        ori(2, 0x03), ori(4, 0x04), ori(1, 0x01), ori(3, 0x01), ori(1, 0x02), ori(3, 0x02), ori(1, 0x08),
        ori(4, 0x01), ori(1, 0x20), ori(3, 0x04),
        // $05F4C6: one BTST puts the stream out of step; no D2, D4 only bit 0.
        btst, ori(3, 0x07), ori(1, 0x01), ori(4, 0x01), ori(1, 0x02), ori(3, 0x01), ori(1, 0x08),
        ori(4, 0x01), ori(1, 0x20), ori(3, 0x02), {0x0004},
        // $05F4EE and $05F4FA: ORI.B #$01,D1 in step and out of it.
        std::vector<uint16_t>(20, 0x0001)};
    std::vector<uint16_t> words;
    for (const auto& piece : pieces) words.insert(words.end(), piece.begin(), piece.end());
    return words;
}

struct ListMachine : ReactionMachine {
    ListMachine() {
        std::vector<uint16_t> table;
        for (uint32_t k = 0; k < 14; ++k) {
            uint32_t list = PAIR_LISTS + 40 * (k % 12);
            table.insert(table.end(), {static_cast<uint16_t>(list >> 16), static_cast<uint16_t>(list)});
        }
        m.patch_rom(PAIR_TABLE, table);
        std::vector<uint16_t> lists = pair_lists();
        EXPECT_EQ(lists.size(), (GUARD - PAIR_LISTS) / 2);
        m.patch_rom(PAIR_LISTS, lists);
        m.d(1) = 0x111111D0;
        m.d(2) = 0x22222255;
        m.d(3) = 0x333333F0;
        m.d(4) = 0x44444440;
        m.a(2) = MOVEP_BASE;
        m.write8(MOVEP_BASE + 1028, 0xA5);
        m.write8(MOVEP_BASE + 1030, 0x58);
        m.a(0) = ORI_L_AFTER;
        m.write32(ORI_L_AFTER - 4, 0x80000001);
        m.write8(OTHER + 160, 1);  // attached_flag of A3
    }
};

TEST(TableWords, PairListsAndGuardBlocksRunIntoTheGuard) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
        int64_t cycles;
        uint32_t d1, d2, d3, d4;  // 0: not looked at
    };
    const uint32_t movep_d2 = 0x2222A55B, d2_or_3 = 0x22222257, d2_kept = 0x22222255;
    for (const Case& k : {Case{PAIR_TABLE, 140, 1146, 0, 0, 0, 0}, Case{0x05F336, 126, 1034, 0, 0, 0, 0},
                          Case{0x05F35E, 115, 950, 0, 0, 0, 0}, Case{0x05F386, 105, 870, 0, 0, 0, 0},
                          Case{0x05F3AE, 94, 786, 0x111111FB, movep_d2, 0x33333307, 0x44444447},
                          Case{0x05F3D6, 84, 706, 0x111111FB, movep_d2, 0x33333307, 0x44444447},
                          Case{0x05F3FE, 74, 626, 0x111111FB, movep_d2, 0x33333307, 0x44444447},
                          Case{0x05F40A, 71, 594, 0x111111FB, d2_or_3, 0x33333307, 0x44444447},
                          Case{0x05F426, 64, 538, 0x111111FB, d2_or_3, 0x33333307, 0x44444447},
                          Case{0x05F44E, 54, 458, 0x111111FB, d2_or_3, 0x333333F7, 0x44444445},
                          Case{0x05F476, 43, 374, 0x111111FB, d2_or_3, 0x333333F7, 0x44444445},
                          Case{0x05F49E, 33, 294, 0x111111FB, d2_or_3, 0x333333F7, 0x44444445},
                          Case{0x05F4C6, 23, 214, 0x111111FB, d2_kept, 0x333333F7, 0x44444441}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        ListMachine r;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x00ABCDEE);
        uint32_t sp = r.m.a(7);
        Counters before = counters();
        r.m.run_block(k.entry);
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.m.pc(), DISTANCE);
        EXPECT_EQ(r.m.a(7), sp - 4);
        EXPECT_EQ(r.m.read32(r.m.a(7)), GUARD_RETURN);
        // The ORI.L: A0 four lower, the long there ORed, N from it.
        EXPECT_EQ(r.m.a(0), ORI_L_AFTER - 4);
        EXPECT_EQ(r.m.read32(ORI_L_AFTER - 4), 0xE70000FFu);
        EXPECT_EQ(r.m.flag(FLAG_N), 1);
        EXPECT_EQ(r.m.flag(FLAG_Z), 0);
        if (k.d1) {
            EXPECT_EQ(r.m.d(1), k.d1);
            EXPECT_EQ(r.m.d(2), k.d2);
            EXPECT_EQ(r.m.d(3), k.d3);
            EXPECT_EQ(r.m.d(4), k.d4);
        }
    }
    // N comes from the long rewritten, not from D1's $FB.
    ListMachine r;
    r.m.write32(ORI_L_AFTER - 4, 0x00000000);
    r.m.run_block(0x05F3AE);
    EXPECT_EQ(r.m.d(1), 0x111111FBu);
    EXPECT_EQ(r.m.read32(ORI_L_AFTER - 4), 0x670000FEu);
    EXPECT_EQ(r.m.flag(FLAG_N), 0);
}

TEST(TableWords, TheLastGuardBlockMeetsTheGuardInStep) {
    struct Case {
        uint32_t entry;
        uint8_t attached;
        uint64_t instructions;
        int64_t cycles;
        uint32_t next_pc, pushed;
    };
    for (const Case& k : {Case{0x05F4EE, 1, 13, 122, DISTANCE, GUARD_RETURN}, Case{0x05F4EE, 0, 13, 120, RESET_CONTROL_BLOCK, END_RETURN},
                          Case{0x05F4FA, 1, 10, 98, DISTANCE, GUARD_RETURN}, Case{0x05F4FA, 0, 10, 96, RESET_CONTROL_BLOCK, END_RETURN}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " attached " << int{k.attached});
        ListMachine r;
        r.m.write8(OTHER + 160, k.attached);
        Counters before = counters();
        r.m.run_block(k.entry);
        expect_added(before, k.cycles, k.instructions);
        EXPECT_EQ(r.m.pc(), k.next_pc);
        EXPECT_EQ(r.m.read32(r.m.a(7)), k.pushed);
        EXPECT_EQ(r.m.d(1), 0x111111D1u);
        EXPECT_EQ(r.m.d(2), 0x22222255u);
        EXPECT_EQ(r.m.a(0), ORI_L_AFTER);  // no ORI.L in step
        EXPECT_EQ(r.m.read32(ORI_L_AFTER - 4), 0x80000001u);
    }
}

TEST(TableWords, VerifiedReplaysOfThePairListsAndGuardBlocks) {
    for (uint32_t entry : {0x05F2FEu, 0x05F336u, 0x05F35Eu, 0x05F386u, 0x05F3AEu, 0x05F3D6u, 0x05F3FEu, 0x05F40Au,
                           0x05F426u, 0x05F44Eu, 0x05F476u, 0x05F49Eu, 0x05F4C6u, 0x05F4EEu, 0x05F4FAu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        ListMachine r;
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x00ABCDEE);
        expect_verified_block(r.m, entry);
    }
}

TEST(TableWords, VerifiedReplaysOfTheTableEntries) {
    for (uint32_t entry : {0x05FB02u, 0x05FDE4u, 0x05FE04u, 0x05FF82u, 0x05F7F6u}) {
        SCOPED_TRACE(entry);
        ReactionMachine r;
        r.m.patch_rom(0x05FB02, ori_longs(std::vector<uint16_t>(14, 5)));
        r.m.patch_rom(0x05FDE4, ori_longs(std::vector<uint16_t>(51, 6)));
        r.m.patch_rom(0x05FF82, ori_longs(std::vector<uint16_t>(7, 6)));
        std::vector<uint16_t> words = ori_longs(std::vector<uint16_t>(4, 5));
        words.push_back(0x4E71);
        r.m.patch_rom(0x05F7F6, words);
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x00ABCDEE);
        expect_verified_block(r.m, entry);
    }
}

}  // namespace
