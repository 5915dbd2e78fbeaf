// The sound-selection routines by type and player state, by hit code, and by a table of one word
// a type: which table word each reads, which objects and states stay silent, what each leaves in
// its registers, and the copies and decodes that other code enters at later addresses. Table
// words are patched into the program ROM; every expected address is worked out from the table's
// layout, not from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t BY_PLAYER_STATE = 0x070AE0;
constexpr uint32_t MOVE_SOUND_B = 0x070B52;
constexpr uint32_t FROM_TABLE = 0x070BFA;
constexpr uint32_t FROM_CALLERS_TABLE = 0x070BFE;
constexpr uint32_t FROM_TABLE_B = 0x070C20;

constexpr uint32_t PAIRS = 0x070B1E;         // (type - 1) x 4, + 2 for the second word
constexpr uint32_t HIT_CODE_WORDS = 0x070B88;  // type x 8 + (hit code - $38) x 2
constexpr uint32_t TYPE_WORDS = 0x070C28;    // (type - 1) x 2
constexpr uint32_t TYPE_WORDS_B = 0x070C42;  // (type - 1) x 2

constexpr uint32_t PLAYER_INDEX = OBJECT + 136;
constexpr uint32_t FLOW_MODE_FLAG = 0x10567E;
constexpr uint32_t PLAYER_STATE_BYTES = 0x105668;

constexpr uint32_t CALLER = 0x00ABCDEE;
constexpr uint8_t CCR_Z = 0x04;

// A word in every slot of the type's pair, so that a case sees which of the two was read.
void patch_pair(SoundMachine& s, uint16_t type, uint16_t first, uint16_t second) {
    s.m.patch_rom(PAIRS + (type - 1u) * 4u, {first, second});
}

TEST(QueueTypeSoundByPlayerState, TakesTheSecondWordForTheFlagOrAStateAboveOne) {
    struct Case {
        const char* what;
        uint16_t type;
        uint16_t flow_mode_flag;
        uint8_t side;
        uint8_t state;  // the byte of that side; the other side holds its complement
        bool second;
    };
    const Case cases[] = {
        {"state 1: first", 3, 0, 0, 1, false},
        {"state 0: first", 3, 0, 1, 0, false},
        {"state 2: second", 3, 0, 1, 2, true},
        {"state $7F: second", 1, 0, 0, 0x7F, true},
        {"state $80 is negative: first", 3, 0, 0, 0x80, false},
        {"state $FF is negative: first", 13, 0, 1, 0xFF, false},
        {"flag set, state 0: second", 3, 1, 0, 0, true},
        {"flag's high byte alone: second", 13, 0x0100, 1, 0x80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write8(PLAYER_INDEX, c.side);
        s.m.write8(PLAYER_STATE_BYTES + c.side, c.state);
        s.m.write8(PLAYER_STATE_BYTES + (c.side ^ 1u), static_cast<uint8_t>(~c.state));
        s.m.write16(FLOW_MODE_FLAG, c.flow_mode_flag);
        patch_pair(s, c.type, 0x1F01, 0x1F02);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(BY_PLAYER_STATE);

        const uint16_t word = c.second ? 0x1F02 : 0x1F01;
        const uint32_t offset = (c.type - 1u) * 4u + (c.second ? 2u : 0u);
        EXPECT_EQ(s.requests, (std::vector<Request>{{word, 0x070B1C}}));
        EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | offset);
        if (c.flow_mode_flag != 0) {
            // The player's byte is not looked at: D0's high word and A0 stay the caller's.
            EXPECT_EQ(s.m.d(0), (before[0] & 0xFFFF0000u) | word);
            expect_registers_kept(before, {0, 1});
        } else {
            EXPECT_EQ(s.m.d(0), word);
            EXPECT_EQ(s.m.a(0), PLAYER_STATE_BYTES);
            expect_registers_kept(before, {0, 1, 8});
        }
    }
}

// Type 0 ends before the flag and the table; a zero word of the pair queues nothing and leaves
// D0.w = 0 with Z set.
TEST(QueueTypeSoundByPlayerState, TypeZeroAndAZeroWordQueueNothing) {
    {
        SCOPED_TRACE("type 0");
        SoundMachine s(0);
        s.m.write16(FLOW_MODE_FLAG, 1);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(BY_PLAYER_STATE);
        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.d(1), before[1] & 0xFFFF0000u);
        expect_registers_kept(before, {1});
        EXPECT_EQ(ccr() & 0x0F, CCR_Z);
    }
    {
        SCOPED_TRACE("a zero word");
        SoundMachine s(5);
        s.m.write8(PLAYER_STATE_BYTES, 2);
        patch_pair(s, 5, 0x1F51, 0x0000);
        s.mark_registers();
        s.run(BY_PLAYER_STATE);
        EXPECT_TRUE(s.requests.empty());
        EXPECT_EQ(s.m.d(0), 0u);
        EXPECT_EQ(ccr() & 0x0F, CCR_Z);
    }
}

TEST(QueueMoveSoundB, QueuesForHitCodes38To3BOnly) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint32_t word_at;  // 0: silent
    };
    const Case cases[] = {
        {"type 2, $3A", 2, 0x3A, HIT_CODE_WORDS + 16 + 4},
        {"type 2, $38", 2, 0x38, HIT_CODE_WORDS + 16},
        {"type 13, $3B", 13, 0x3B, HIT_CODE_WORDS + 13 * 8 + 6},
        {"type 0 uses the row at the table's start", 0, 0x39, HIT_CODE_WORDS + 2},
        {"$37", 2, 0x37, 0},
        {"$3C", 2, 0x3C, 0},
        {"$7F", 2, 0x7F, 0},
        {"$80", 2, 0x80, 0},
        {"$00", 2, 0x00, 0},
        // $B8-$FF less $38 leave D0.b $80-$C7 without a borrow: the signed lower test stops them.
        {"$B8", 2, 0xB8, 0},
        {"$FF", 2, 0xFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write8(HIT_CODE, c.hit_code);
        const uint16_t word = static_cast<uint16_t>(0x2B00 | c.hit_code);
        if (c.word_at != 0) s.m.patch_rom(c.word_at, {word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(MOVE_SOUND_B);

        if (c.word_at != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, 0x070B86}}));
            EXPECT_EQ(s.m.d(0), word);
            EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | (c.word_at - HIT_CODE_WORDS));
        } else {
            EXPECT_TRUE(s.requests.empty());
            // D0 was cleared first and holds hit code - $38 as a byte.
            EXPECT_EQ(s.m.d(0), static_cast<uint8_t>(c.hit_code - 0x38));
            EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | (c.type * 8u));
        }
        expect_registers_kept(before, {0, 1});
    }
}

TEST(QueueMoveSoundB, AZeroWordQueuesNothing) {
    SoundMachine s(4);
    s.m.write8(HIT_CODE, 0x3B);
    s.m.patch_rom(HIT_CODE_WORDS + 4 * 8 + 6, {0x0000});
    s.run(MOVE_SOUND_B);
    EXPECT_TRUE(s.requests.empty());
    EXPECT_EQ(s.m.d(0), 0u);
    EXPECT_EQ(ccr() & 0x0F, CCR_Z);
}

TEST(QueueTypeSoundFromTable, ReadsTheTypesWordAndLeavesA0AtIt) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t type;
        uint32_t callers_a0;  // for the entry at $070BFE
        uint32_t word_at;     // 0: type 0
        uint16_t word;
    };
    constexpr uint32_t RAM_TABLE = 0x10C000;
    const Case cases[] = {
        {"type 1", FROM_TABLE, 1, 0, TYPE_WORDS, 0x3C01},
        {"type 13", FROM_TABLE, 13, 0, TYPE_WORDS + 24, 0x3C0D},
        {"type 0", FROM_TABLE, 0, 0, 0, 0},
        {"a zero word", FROM_TABLE, 6, 0, TYPE_WORDS + 10, 0x0000},
        {"b: type 1", FROM_TABLE_B, 1, 0, TYPE_WORDS_B, 0x3D01},
        {"b: type 13", FROM_TABLE_B, 13, 0, TYPE_WORDS_B + 24, 0x3D0D},
        {"b: type 0", FROM_TABLE_B, 0, 0, 0, 0},
        {"the caller's table", FROM_CALLERS_TABLE, 4, RAM_TABLE, RAM_TABLE + 6, 0x3E04},
        {"the caller's table, type 0", FROM_CALLERS_TABLE, 0, RAM_TABLE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.mark_registers();
        if (c.entry == FROM_CALLERS_TABLE) s.m.a(0) = c.callers_a0;
        if (c.word_at >= RAM_TABLE) {
            s.m.write16(c.word_at, c.word);
        } else if (c.word_at != 0) {
            s.m.patch_rom(c.word_at, {c.word});
        }
        const std::vector<uint32_t> before = registers();
        s.run(c.entry);

        const uint32_t table = c.entry == FROM_TABLE ? TYPE_WORDS
                               : c.entry == FROM_TABLE_B ? TYPE_WORDS_B
                                                         : c.callers_a0;
        if (c.word_at == 0) {
            EXPECT_EQ(s.m.d(0), 0u);
            EXPECT_EQ(s.m.a(0), table);
        } else {
            EXPECT_EQ(s.m.d(0), c.word);
            EXPECT_EQ(s.m.a(0), c.word_at);
        }
        if (c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x070C1E}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(ccr() & 0x0F, CCR_Z);
        }
        expect_registers_kept(before, {0, 8});
    }
}

// The branch of queue_type_sound_from_table_b back to $070BFE is where the routine gives control
// back when the budget is spent; the run from there queues what an uncut run does.
TEST(QueueTypeSoundFromTable, TheSecondTablesBranchBackLeavesAtASpentBudget) {
    SoundMachine s(2);
    s.m.patch_rom(TYPE_WORDS_B + 2, {0x3D02});
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    s.m.run_block(FROM_TABLE_B, 0);
    EXPECT_EQ(s.m.pc(), FROM_CALLERS_TABLE);
    EXPECT_EQ(s.m.a(0), TYPE_WORDS_B);
    EXPECT_TRUE(s.requests.empty());

    s.m.run_block(FROM_CALLERS_TABLE);  // queue_type_sound_from_table from its second entry
    EXPECT_EQ(s.m.pc(), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(s.m.read32(s.m.a(7)), 0x070C1Eu);
    EXPECT_EQ(s.m.d(0), 0x3D02u);
    EXPECT_EQ(s.m.a(0), TYPE_WORDS_B + 2);

    // With budget left the same block runs on to the call.
    SoundMachine uncut(2);
    uncut.m.patch_rom(TYPE_WORDS_B + 2, {0x3D02});
    uncut.m.run_block(FROM_TABLE_B);
    EXPECT_EQ(uncut.m.pc(), QUEUE_SOUND_COMMAND);
    EXPECT_EQ(uncut.m.d(0), 0x3D02u);
}

// Each decode inside an instruction runs one instruction, then an RTS. Flags: SUBQ.B sets all
// five, ORI.B clears V and C, sets N and Z by the byte and keeps X; the RTS entries keep them.
TEST(TypeStateAndHitCodeSoundEntries, DecodesAndReturnsInsideTheRoutines) {
    constexpr uint32_t BYTE_AT_A0 = 0x10C100;
    struct Case {
        const char* what;
        uint32_t entry;
        int reg;  // -1: the byte at A0
        uint32_t before, after;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {"$070B18 ORI.B #$02,D7", 0x070B18, 7, 0x55AA0080, 0x55AA0082, 0x11, 0x18},
        {"$070B18 ORI.B #$02,D7 to a positive byte", 0x070B18, 7, 0x00000000, 0x00000002, 0x0F, 0x00},
        {"$070B84 SUBQ.B #1,D2 borrows", 0x070B84, 2, 0x12345600, 0x123456FF, 0x00, 0x19},
        {"$070B84 SUBQ.B #1,D2 to zero", 0x070B84, 2, 0xFFFFFF01, 0xFFFFFF00, 0x1B, 0x04},
        {"$070C02 ORI.B #$04,(A0)", 0x070C02, -1, 0x81, 0x85, 0x17, 0x18},
        {"$070B12 the zero word's RTS", 0x070B12, 0, 0x0000ABCD, 0x0000ABCD, 0x15, 0x15},
        {"$070C06 type 0's RTS", 0x070C06, 0, 0x0000ABCD, 0x0000ABCD, 0x0A, 0x0A},
        {"$070B86 return point", 0x070B86, 0, 0x0000ABCD, 0x0000ABCD, 0x13, 0x13},
        {"$070C1E return point", 0x070C1E, 0, 0x0000ABCD, 0x0000ABCD, 0x04, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(1);
        s.mark_registers();
        s.m.a(0) = BYTE_AT_A0;
        if (c.reg < 0) {
            s.m.write8(BYTE_AT_A0, static_cast<uint8_t>(c.before));
        } else {
            s.m.d(c.reg) = c.before;
        }
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        const uint32_t sp = s.m.a(7);
        set_ccr(s.m, c.ccr_before);
        const std::vector<uint32_t> before = registers();

        s.m.run_block(c.entry);
        EXPECT_EQ(s.m.pc(), CALLER);
        EXPECT_EQ(s.m.a(7), sp + 4);
        if (c.reg < 0) {
            EXPECT_EQ(s.m.read8(BYTE_AT_A0), c.after);
            expect_registers_kept(before, {});
        } else {
            EXPECT_EQ(s.m.d(c.reg), c.after);
            expect_registers_kept(before, {c.reg});
        }
        EXPECT_EQ(ccr(), c.ccr_after);
        EXPECT_TRUE(s.requests.empty());
    }
}

struct Copy {
    const char* what;
    uint32_t entry;
    uint16_t type;
    std::function<void(SoundMachine&)> set_up;  // registers, flags, memory, table words
    std::vector<Request> expected;
};

// The copies skip the instructions before their entry: the registers those would have set keep
// the caller's values, high words included.
TEST(TypeStateAndHitCodeSoundEntries, CopiesRunOnWithTheCallersRegisters) {
    const Copy copies[] = {
        // D1 as found indexes the pairs; the flag sends it to the second word.
        {"$070AF0: the flag with D1 as found", 0x070AF0, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0xFFFF0010;
             s.m.write16(FLOW_MODE_FLAG, 1);
             s.m.patch_rom(PAIRS + 0x12, {0x1F12});
         },
         {{0x1F12, 0x070B1C}}},
        {"$070AF0: the player's byte with D1 as found", 0x070AF0, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0x00000010;
             s.m.write8(PLAYER_INDEX, 1);
             s.m.write8(PLAYER_STATE_BYTES + 1, 1);
             s.m.patch_rom(PAIRS + 0x10, {0x1F10});
         },
         {{0x1F10, 0x070B1C}}},
        // D1.w is sign-extended into the index: $FFFE + 2 = 0.
        {"$070B0A: D1 + 2", 0x070B0A, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0x1234FFFE;
             s.m.patch_rom(PAIRS, {0x1F00});
         },
         {{0x1F00, 0x070B1C}}},
        // MOVE.B (A0),D0 replaces only the low byte; a non-zero byte calls with D0 as it then is.
        {"$070B0E: a non-zero byte at A0", 0x070B0E, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00001200;
             s.m.a(0) = 0x10C200;
             s.m.write8(0x10C200, 0x85);
         },
         {{0x1285, 0x070B1C}}},
        {"$070B0E: a zero byte at A0", 0x070B0E, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00001200;
             s.m.a(0) = 0x10C200;
             s.m.write8(0x10C200, 0x00);
         },
         {}},
        {"$070B10: Z clear calls", 0x070B10, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000000;
             set_ccr(s.m, 0x00);
         },
         {{0x0000, 0x070B1C}}},
        {"$070B10: Z set returns", 0x070B10, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00004321;
             set_ccr(s.m, CCR_Z);
         },
         {}},
        // D0's high word and A0 as found: the word is read at A0 + D0 (all 32 bits), D0.w =
        // (type - 1) x 2 = 4 for type 3.
        {"$070C00: D0's high word and A0 as found", 0x070C00, 3,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00010000;
             s.m.a(0) = 0x0FC000;
             s.m.write16(0x10C004, 0x3E03);
         },
         {{0x3E03, 0x070C1E}}},
        {"$070C0A: D0 and A0 as found", 0x070C0A, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000011;
             s.m.a(0) = 0x10C000;
             s.m.write16(0x10C020, 0x3E11);
         },
         {{0x3E11, 0x070C1E}}},
        {"$070C0E: A0 + D0", 0x070C0E, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000101;
             s.m.a(0) = 0x10C0FF;
             s.m.write16(0x10C200, 0x3E20);
         },
         {{0x3E20, 0x070C1E}}},
        {"$070C10: the word at A0", 0x070C10, 0,
         [](SoundMachine& s) {
             s.m.a(0) = 0x10C300;
             s.m.write16(0x10C300, 0x3E30);
         },
         {{0x3E30, 0x070C1E}}},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        c.set_up(s);
        s.run(c.entry);
        EXPECT_EQ(s.requests, c.expected);
    }
}

// The list-address table in front of queue_type_sound_by_player_state entered as code. Its words
// come from the ROM; the test image gets words that do what is stated of each entry, laid so
// that the five decodes meet where they are stated to:
//   $070AC0 MOVE.B #3,D7   $070AC4 MOVE.B #3,D7   $070AC8 MOVE.B #3,D6   $070ACC ANDI.B #$3B,D3
//   $070AD0 MOVE.B #$03,D6 (immediate word $0303, BTST D1,D3 from $070AD2)
//   $070AD4 MOVE.B $072911(PC),D7   $070AD8 MOVE.B #$03,D7 (immediate word $0203, ANDI.B #$97,D3
//   from $070ADA, whose immediate word is the MOVE.B (A7),(A6) at $070ADC)
//   $070ADE MOVE.B (A0)+,(A6)
void patch_list_table_words(GameMachine& m) {
    m.patch_rom(0x070AC0, {0x1E3C, 0x0003, 0x1E3C, 0x0003, 0x1C3C, 0x0003, 0x0203, 0x003B,
                           0x1C3C, 0x0303, 0x1E3A, 0x1E3B, 0x1E3C, 0x0203, 0x1C97, 0x1C98});
}

TEST(TypeStateAndHitCodeSoundEntries, ListTableWordsRunIntoTheRoutine) {
    constexpr uint32_t BYTES = 0x10C400;  // A0
    constexpr uint32_t TARGET = 0x10C500; // A6
    struct Case {
        const char* what;
        uint32_t entry;
        bool d6_d7_set;  // D6.b := 3 (and D7.b := 3 with it)
        bool d7_set;
        uint8_t d3_mask;  // 0: D3 unchanged
    };
    const Case cases[] = {
        {"$070AC0", 0x070AC0, true, true, 0x3B},
        {"$070AC4", 0x070AC4, true, true, 0x3B},
        {"$070ACC", 0x070ACC, true, true, 0x3B},
        {"$070AD2", 0x070AD2, false, true, 0},
        {"$070ADA", 0x070ADA, false, false, 0x97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Type 0: the routine returns at once, so the decode's own effects are what is left.
            SoundMachine s(0);
            patch_list_table_words(s.m);
            s.mark_registers();
            s.m.d(3) = 0x123456FF;
            s.m.a(0) = BYTES;
            s.m.a(6) = TARGET;
            s.m.write8(BYTES, 0x5C);
            const std::vector<uint32_t> before = registers();
            s.run(c.entry);

            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(s.m.a(0), BYTES + 1);
            EXPECT_EQ(s.m.read8(TARGET), 0x5C);  // the byte at A0 is the last copied
            EXPECT_EQ(s.m.d(7), c.d7_set ? (before[7] & 0xFFFFFF00u) | 3 : before[7]);
            EXPECT_EQ(s.m.d(6), c.d6_d7_set ? (before[6] & 0xFFFFFF00u) | 3 : before[6]);
            EXPECT_EQ(s.m.d(3), c.d3_mask ? 0x12345600u | c.d3_mask : 0x123456FFu);
            EXPECT_EQ(s.m.d(1), before[1] & 0xFFFF0000u);  // the type load
            expect_registers_kept(before, {1, 3, 6, 7, 8});
        }
        {
            // With a type and the flag set, on to the call and back through $070B1C.
            SoundMachine s(2);
            patch_list_table_words(s.m);
            s.m.a(0) = BYTES;
            s.m.a(6) = TARGET;
            s.m.write16(FLOW_MODE_FLAG, 1);
            patch_pair(s, 2, 0x1F21, 0x1F22);
            s.run(c.entry);
            EXPECT_EQ(s.requests, (std::vector<Request>{{0x1F22, 0x070B1C}}));
        }
    }
}

// Under verification each block is replayed in the interpreter with its accesses: the served
// entries record exactly the data accesses that the ROM's words make.
TEST(TypeStateAndHitCodeSoundEntries, ListTableWordsShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x070AC0u, 0x070AC4u, 0x070ACCu, 0x070AD2u, 0x070ADAu}) {
        SCOPED_TRACE(entry);
        SoundMachine s(3);
        patch_list_table_words(s.m);
        s.m.a(0) = 0x10C400;
        s.m.a(6) = 0x10C500;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        s.m.write8(PLAYER_STATE_BYTES, 2);
        expect_verified_block(s.m, entry);
    }
}

}  // namespace
