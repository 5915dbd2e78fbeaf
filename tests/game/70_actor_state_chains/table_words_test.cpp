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
