// The two stretches of data that run as code: the words ahead of spawn_hit_spark, which end in a
// line-1111 word, and the bytes of WRING's tables ahead of mess_frm_start, which run on into its
// tag stores and its call of init_object_from_record. The words are the ROM's; the test image
// gets stand-in words that fit what is known of them (no control flow, the registers and flags
// they leave) and the replay checks the block against the interpreter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t SPARK_DATA = 0x0686E2, LINE_F_AT = 0x068734, MESS_DATA = 0x06968C;
constexpr uint32_t LINE_F_HANDLER = 0x0F0200, MESS_FRM_RECORD = 0x0694AE, MESS_FRM_PLACE = 0x0696B8;
constexpr uint16_t NOP = 0x4E71, LINE_F_WORD = 0xFFFF;

// $0686E2-$068733 as ORI.B #$FF,D0, NOPs and TST.B D3, then the line-1111 word at $068734.
void patch_spark_data(GameMachine& m) {
    std::vector<uint16_t> words = {0x0000, 0x00FF};
    while (SPARK_DATA + 2 * words.size() < LINE_F_AT - 2) words.push_back(NOP);
    words.push_back(0x4A03);
    words.push_back(LINE_F_WORD);
    ASSERT_EQ(SPARK_DATA + 2 * words.size(), LINE_F_AT + 2);
    m.patch_rom(SPARK_DATA, words);
    m.patch_rom(11 * 4, {LINE_F_HANDLER >> 16, LINE_F_HANDLER & 0xFFFF});
}

TEST(DataTakenAsCode, TheWordsAheadOfTheSparkSpawnerEndInTheLineFException) {
    struct Case {
        uint8_t d3;
        uint8_t n, z;
    };
    const Case cases[] = {{0x80, 1, 0}, {0x00, 0, 1}, {0x01, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.d3));
        for (bool replay : {false, true}) {
            EffectRun r;
            patch_spark_data(r.m);
            r.m.d(0) = 0x12345600;
            r.m.d(3) = 0xABCDEF00u | c.d3;
            r.m.flag(FLAG_V) = 1;
            r.m.flag(FLAG_C) = 1;
            const uint32_t stack = r.m.a(7);
            if (replay) {
                expect_verified_block(r.m, SPARK_DATA);
                continue;
            }
            r.m.run_block(SPARK_DATA);
            EXPECT_EQ(r.m.pc(), LINE_F_HANDLER);
            EXPECT_EQ(r.m.d(0), 0x123456FFu);
            EXPECT_EQ(r.m.flag(FLAG_N), c.n);
            EXPECT_EQ(r.m.flag(FLAG_Z), c.z);
            EXPECT_EQ(r.m.flag(FLAG_V), 0);
            EXPECT_EQ(r.m.flag(FLAG_C), 0);
            EXPECT_EQ(r.m.flag(FLAG_S), 1);
            EXPECT_EQ(r.m.a(7), stack - 6);
            EXPECT_EQ(r.m.read16(stack - 6) & 0x1F, ccr());
            EXPECT_EQ(r.m.read32(stack - 4), LINE_F_AT);
        }
    }
}

// $06968C-$06969D as six instructions: ORI.B #$FE,D0, two ORI.B #0 into D1 and D2, three NOPs.
void patch_mess_data(GameMachine& m) {
    m.patch_rom(MESS_DATA, {0x0000, 0x00FE, 0x0001, 0x0000, 0x0002, 0x0000, NOP, NOP, NOP});
}

TEST(DataTakenAsCode, TheTableBytesAheadOfMessFrmRunIntoItsFirstHandler) {
    for (bool replay : {false, true}) {
        EffectRun r;
        patch_mess_data(r.m);
        r.m.a(4) = FIRST_FREE;
        r.m.d(0) = 0x12345601;
        r.m.d(1) = 0x0000AA00;
        const uint32_t stack = r.m.a(7);
        if (replay) {
            expect_verified_block(r.m, MESS_DATA);
            continue;
        }
        r.m.run_block(MESS_DATA);
        EXPECT_EQ(r.m.pc(), INIT_OBJECT);
        EXPECT_EQ(r.m.read32(stack - 4), MESS_FRM_PLACE);
        EXPECT_EQ(r.m.d(0), 0x123456FFu);
        EXPECT_EQ(r.m.d(1), 0x0000AA00u);
        EXPECT_EQ(r.m.a(0), MESS_FRM_RECORD);
        EXPECT_EQ(r.tag(FIRST_FREE), "MESS FRM");
    }
}

}  // namespace
