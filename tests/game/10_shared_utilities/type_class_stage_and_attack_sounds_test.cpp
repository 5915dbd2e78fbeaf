// The sound-selection routines by type, class, stage and attack bits: which table word or fixed
// word each queues, which of them queue a zero word, what each leaves in its registers, the
// shared call that the stage routines reach by branching back, and the tables that other code
// enters as code. Table words are patched into the program ROM; every expected address is
// worked out from the table's layout, not from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t OBJECT_TYPE_SOUND_2 = 0x07190E;
constexpr uint32_t OBJECT_TYPE_SOUND = 0x071AEC;
constexpr uint32_t TYPE_SOUND_FOR_STAGE = 0x071B1C;
constexpr uint32_t STAGE_SHARED_CALL = 0x071B40;
constexpr uint32_t STAGE_RETURN = 0x071B46;
constexpr uint32_t STAGE_DEPENDENT_SOUND = 0x071B48;
constexpr uint32_t ATTACK_SOUND = 0x071B96;
constexpr uint32_t TYPE_CLASS_SOUND_B = 0x071BF4;
constexpr uint32_t TYPE_CLASS_SOUND = 0x071C24;
constexpr uint32_t TYPE_SOUND_D = 0x071C46;
constexpr uint32_t TYPE_SOUND_D_FROM_D0 = 0x071C4C;

constexpr uint32_t TYPE_WORDS_2 = 0x071922;      // type x 2
constexpr uint32_t TYPE_WORDS = 0x071B00;        // type x 2
constexpr uint32_t STAGE_WORDS = 0x071B5E;       // type x 2, any stage but 10
constexpr uint32_t STAGE_10_WORDS = 0x071B7A;    // type x 2, stage 10
constexpr uint32_t ATTACK_PAIRS = 0x071BBC;      // type x 4, + 2 without the attack bits
constexpr uint32_t CLASS_BYTES = 0x071C16;       // type
constexpr uint32_t TYPE_WORDS_D = 0x071C60;      // type x 2

constexpr uint32_t ACTOR_FLAG = OBJECT + 137;
constexpr uint32_t ATTACK_BITS = OBJECT + 190;
constexpr uint32_t STAGE_NUMBER = 0x105626;

constexpr uint32_t CALLER = 0x00ABCDEE;
constexpr uint8_t CCR_Z = 0x04;

// The class bytes of types 0-13. The last eight are also what the entry at $071C1C runs as code:
// BTST D0,D1; NEG.B D0; BTST D0,D0; ADDQ.B #1,D0, which change only D0 and the flags.
void patch_class_bytes(GameMachine& m) {
    m.patch_rom(CLASS_BYTES, {0x0100, 0x0281, 0xFF01, 0x0101, 0x4400, 0x0100, 0x5200});
}
constexpr uint8_t CLASS_OF_TYPE[14] = {0x01, 0x00, 0x02, 0x81, 0xFF, 0x01, 0x01,
                                       0x01, 0x44, 0x00, 0x01, 0x00, 0x52, 0x00};

TEST(QueueObjectTypeSound, QueuesTheTypesWordZeroIncluded) {
    struct Case {
        const char* what;
        uint32_t entry, table, return_point;
        uint16_t type, word;
    };
    const Case cases[] = {
        {"type 5", OBJECT_TYPE_SOUND, TYPE_WORDS, 0x071AFE, 5, 0x1A05},
        {"type 5, a zero word", OBJECT_TYPE_SOUND, TYPE_WORDS, 0x071AFE, 5, 0x0000},
        {"type 0", OBJECT_TYPE_SOUND, TYPE_WORDS, 0x071AFE, 0, 0x1A00},
        {"type 13", OBJECT_TYPE_SOUND, TYPE_WORDS, 0x071AFE, 13, 0x1A0D},
        {"2: type 5", OBJECT_TYPE_SOUND_2, TYPE_WORDS_2, 0x071920, 5, 0x1905},
        {"2: type 0, a zero word", OBJECT_TYPE_SOUND_2, TYPE_WORDS_2, 0x071920, 0, 0x0000},
        {"2: type 13", OBJECT_TYPE_SOUND_2, TYPE_WORDS_2, 0x071920, 13, 0x190D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.patch_rom(c.table + c.type * 2u, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(c.entry);
        EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, c.return_point}}));
        EXPECT_EQ(s.m.d(0), c.word);
        expect_registers_kept(before, {0});
    }
}

TEST(QueueTypeSoundForStage, AnActorGetsTheStagesFixedWordWithoutATableRead) {
    struct Case {
        const char* what;
        uint8_t actor_flag;
        uint16_t stage;
        uint16_t word;
    };
    const Case cases[] = {
        {"stage 10", 0xFF, 10, 0x1AA8},
        {"stage 3", 0x80, 3, 0x1AA4},
        {"stage $010A is not 10", 0x80, 0x010A, 0x1AA4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(4);
        s.m.write8(ACTOR_FLAG, c.actor_flag);
        s.m.write16(STAGE_NUMBER, c.stage);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_FOR_STAGE);
        EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, STAGE_RETURN}}));
        // Only D0.w is written: no table, so D1 and A0 stay the caller's.
        EXPECT_EQ(s.m.d(0), (before[0] & 0xFFFF0000u) | c.word);
        expect_registers_kept(before, {0});
    }
}

TEST(QueueTypeSoundForStage, OtherObjectsGetTheTypesWordOfTheStagesTable) {
    struct Case {
        const char* what;
        uint8_t actor_flag;
        uint16_t stage, type;
        uint32_t table;
        uint16_t word;
    };
    const Case cases[] = {
        {"stage 10, type 4", 0x00, 10, 4, STAGE_10_WORDS, 0x1B84},
        {"stage 11, type 4", 0x00, 11, 4, STAGE_WORDS, 0x1B04},
        {"stage $010A, type 4", 0x00, 0x010A, 4, STAGE_WORDS, 0x1B04},
        {"bit 7 clear, the others set", 0x7F, 10, 13, STAGE_10_WORDS, 0x1B8D},
        {"type 0, stage 0", 0x00, 0, 0, STAGE_WORDS, 0x1B00},
        {"a zero word is queued", 0x00, 10, 2, STAGE_10_WORDS, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write8(ACTOR_FLAG, c.actor_flag);
        s.m.write16(STAGE_NUMBER, c.stage);
        // Both tables hold a word for the type, so a case sees which one was read.
        s.m.patch_rom(STAGE_WORDS + c.type * 2u, {static_cast<uint16_t>(0x1B00 | c.type)});
        s.m.patch_rom(STAGE_10_WORDS + c.type * 2u, {static_cast<uint16_t>(0x1B80 | c.type)});
        s.m.patch_rom(c.table + c.type * 2u, {c.word});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(TYPE_SOUND_FOR_STAGE);
        EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, STAGE_RETURN}}));
        EXPECT_EQ(s.m.d(0), c.word);
        EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | (c.type * 2u));
        EXPECT_EQ(s.m.a(0), c.table);
        expect_registers_kept(before, {0, 1, 8});
    }
}

TEST(QueueStageDependentSound, QueuesTheWordOfStage10OrOfAnyOther) {
    struct Case {
        uint16_t stage, word;
    };
    for (const Case& c : {Case{10, 0x1AA8}, Case{0, 0x1AA4}, Case{9, 0x1AA4}, Case{0xFF0A, 0x1AA4}}) {
        SCOPED_TRACE(c.stage);
        SoundMachine s(3);
        s.m.write16(STAGE_NUMBER, c.stage);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(STAGE_DEPENDENT_SOUND);
        EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, STAGE_RETURN}}));
        EXPECT_EQ(s.m.d(0), (before[0] & 0xFFFF0000u) | c.word);
        expect_registers_kept(before, {0});
    }
}

// Both branches back to the shared call test the budget: a spent budget leaves with PC = $071B40
// and the word in D0, and the run from there calls as an uncut run does. The forward branch of
// queue_type_sound_for_stage and its fall into the call do not test it.
TEST(QueueStageDependentSound, TheBranchesBackLeaveAtTheSharedCallWhenTheBudgetIsSpent) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t actor_flag;
        uint16_t stage, word;
        bool leaves_at_shared_call;
    };
    const Case cases[] = {
        {"stage 10", STAGE_DEPENDENT_SOUND, 0x00, 10, 0x1AA8, true},
        {"another stage", STAGE_DEPENDENT_SOUND, 0x00, 7, 0x1AA4, true},
        {"an actor through the forward branch", TYPE_SOUND_FOR_STAGE, 0x80, 10, 0x1AA8, true},
        {"the table path falls into the call", TYPE_SOUND_FOR_STAGE, 0x00, 10, 0x1B81, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(1);
        s.m.write8(ACTOR_FLAG, c.actor_flag);
        s.m.write16(STAGE_NUMBER, c.stage);
        s.m.patch_rom(STAGE_10_WORDS + 2, {0x1B81});
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        const uint32_t sp = s.m.a(7);

        s.m.run_block(c.entry, 0);
        if (c.leaves_at_shared_call) {
            EXPECT_EQ(s.m.pc(), STAGE_SHARED_CALL);
            EXPECT_EQ(s.m.a(7), sp);
            EXPECT_EQ(s.m.d(0) & 0xFFFFu, c.word);
            s.m.run_block(STAGE_SHARED_CALL, 0);
        }
        EXPECT_EQ(s.m.pc(), QUEUE_SOUND_COMMAND);
        EXPECT_EQ(s.m.a(7), sp - 4);
        EXPECT_EQ(s.m.read32(s.m.a(7)), STAGE_RETURN);
        EXPECT_EQ(s.m.d(0) & 0xFFFFu, c.word);
    }
}

TEST(QueueAttackSound, Bit24OrBit9TakesTheFirstWordOfTheTypesPair) {
    struct Case {
        const char* what;
        uint16_t type;
        uint32_t attack_bits;
        bool first;
    };
    const Case cases[] = {
        {"type 2, bit 24", 2, 0x01000000, true},
        {"type 2, bit 9", 2, 0x00000200, true},
        {"type 2, both", 2, 0x01000200, true},
        {"type 2, bit 31 alone", 2, 0x80000000, false},
        {"type 2, every bit but 24 and 9", 2, 0xFEFFFDFF, false},
        {"type 2, none", 2, 0x00000000, false},
        {"type 0, bit 9", 0, 0x00000200, true},
        {"type 13, none", 13, 0x00000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.write32(ATTACK_BITS, c.attack_bits);
        s.m.patch_rom(ATTACK_PAIRS + c.type * 4u, {static_cast<uint16_t>(0x1C10 | c.type),
                                                   static_cast<uint16_t>(0x1C20 | c.type)});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(ATTACK_SOUND);

        const uint16_t word = static_cast<uint16_t>((c.first ? 0x1C10 : 0x1C20) | c.type);
        EXPECT_EQ(s.requests, (std::vector<Request>{{word, 0x071BBA}}));
        EXPECT_EQ(s.m.d(0), word);
        EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | (c.type * 4u + (c.first ? 0u : 2u)));
        EXPECT_EQ(s.m.d(2), c.attack_bits & 0x01000200u);
        expect_registers_kept(before, {0, 1, 2});
    }
}

TEST(QueueAttackSound, AZeroWordIsQueued) {
    SoundMachine s(7);
    s.m.write32(ATTACK_BITS, 0x01000000);
    s.m.patch_rom(ATTACK_PAIRS + 7 * 4, {0x0000, 0x1C27});
    s.run(ATTACK_SOUND);
    EXPECT_EQ(s.requests, (std::vector<Request>{{0x0000, 0x071BBA}}));
}

TEST(QueueTypeClassSound, QueuesTheClassOneWordOnlyForAClassByteOfExactlyOne) {
    for (uint32_t entry : {TYPE_CLASS_SOUND, TYPE_CLASS_SOUND_B}) {
        const uint32_t return_point = entry == TYPE_CLASS_SOUND ? 0x071C44 : 0x071C14;
        for (uint16_t type = 0; type < 14; ++type) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << entry << std::dec << ", type " << type);
            SoundMachine s(type);
            patch_class_bytes(s.m);
            s.mark_registers();
            const std::vector<uint32_t> before = registers();
            s.run(entry);

            const uint8_t class_byte = CLASS_OF_TYPE[type];
            const uint16_t word = class_byte == 1 ? 0x1AB0 : 0x1AB6;
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, return_point}}));
            EXPECT_EQ(s.m.d(0), word);
            // D1.w is the type with its low byte replaced by the class byte.
            EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | class_byte);
            expect_registers_kept(before, {0, 1});
        }
    }
}

TEST(QueueTypeSoundD, QueuesTheTypesWordUnlessItIsZero) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t type;     // the object's, for the routine's start
        uint32_t d0;       // the caller's, for the copy at $071C4C
        uint32_t word_at;
        uint16_t word;
        uint32_t d0_after;
    };
    const Case cases[] = {
        {"type 6", TYPE_SOUND_D, 6, 0xD0D0D000, TYPE_WORDS_D + 12, 0x1D06, 0x00001D06},
        {"type 0", TYPE_SOUND_D, 0, 0xD0D0D000, TYPE_WORDS_D, 0x1D00, 0x00001D00},
        {"type 13, a zero word", TYPE_SOUND_D, 13, 0xD0D0D000, TYPE_WORDS_D + 26, 0x0000, 0},
        // The copy takes the type in D0.w and keeps D0's high word; the object's type is not read.
        {"from D0", TYPE_SOUND_D_FROM_D0, 9, 0xABCD0004, TYPE_WORDS_D + 8, 0x1D04, 0xABCD1D04},
        {"from D0, a zero word", TYPE_SOUND_D_FROM_D0, 9, 0xABCD0003, TYPE_WORDS_D + 6, 0x0000,
         0xABCD0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        s.m.patch_rom(c.word_at, {c.word});
        s.mark_registers();
        s.m.d(0) = c.d0;
        const std::vector<uint32_t> before = registers();
        s.run(c.entry);

        if (c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, 0x071C5E}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_EQ(ccr() & 0x0F, CCR_Z);  // those of the word read
        }
        EXPECT_EQ(s.m.d(0), c.d0_after);
        expect_registers_kept(before, {0});
    }
}

// Entered at a return point each routine only returns, with the caller's flags; entered at the
// shared call, the stage routines queue D0.w as the caller left it, zero included.
TEST(TypeClassStageAndAttackSoundEntries, ReturnPointsAndTheSharedCall) {
    for (uint32_t entry : {0x071920u, 0x071AFEu, STAGE_RETURN, 0x071BBAu, 0x071C14u, 0x071C44u, 0x071C5Eu}) {
        SCOPED_TRACE(entry);
        SoundMachine s(1);
        s.mark_registers();
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        const uint32_t sp = s.m.a(7);
        set_ccr(s.m, 0x15);
        const std::vector<uint32_t> before = registers();
        s.m.run_block(entry);
        EXPECT_EQ(s.m.pc(), CALLER);
        EXPECT_EQ(s.m.a(7), sp + 4);
        EXPECT_EQ(ccr(), 0x15);
        expect_registers_kept(before, {});
    }
    for (uint32_t d0 : {0x12341AA4u, 0xFFFF0000u}) {
        SCOPED_TRACE(d0);
        SoundMachine s(1);
        s.m.d(0) = d0;
        s.run(STAGE_SHARED_CALL);
        EXPECT_EQ(s.requests, (std::vector<Request>{{static_cast<uint16_t>(d0), STAGE_RETURN}}));
    }
}

// The tables in front of queue_type_sound_for_stage, queue_attack_sound and
// queue_type_class_sound entered as code. Their words come from the ROM; the test image gets
// words that do what is stated of each entry and meet the routine after them where it starts:
//   $071B00: ORI.B #$12,D0, then MOVE.B d16(A2/A3/A4),(A5) six times
//   $071B5E: ORI.B #,D0 and MOVE.B (A0)+/-(A0)/(A4)+/-(A4)/(A6)+/(A7)+/-(A7)/-(A6),(A5), which
//            leave those registers where they were
//   $071B7A: ORI.B #,D0 and MOVE.B (A6)+/(A7)+/-(A7)/-(A6),(A5), which move A6 up by 2
//   $071C1C: the class bytes of types 6-13 (patch_class_bytes)
constexpr uint32_t SOURCE_BYTES = 0x10C000;  // A2, A3, A0 and A6 point here
void patch_table_words(GameMachine& m) {
    m.patch_rom(TYPE_WORDS, {0x0000, 0x0012, 0x1AAA, 0x0010, 0x1AAB, 0x0020, 0x1AAC, 0x0089,
                             0x1AAA, 0x0030, 0x1AAB, 0x0040, 0x1AAC, 0x0011});
    m.patch_rom(STAGE_WORDS, {0x0000, 0x0021, 0x1A98, 0x1AA0, 0x1A9C, 0x1AA4, 0x0000, 0x0022,
                              0x1A9E, 0x1A9F, 0x1AA7, 0x1AA6, 0x0000, 0x0023});
    m.patch_rom(STAGE_10_WORDS, {0x0000, 0x0031, 0x1A9E, 0x1A9F, 0x1AA7, 0x1A9E, 0x0000, 0x0032,
                                 0x1A9E, 0x1AA6, 0x1A9F, 0x1AA7, 0x0000, 0x0033});
    patch_class_bytes(m);
}

TEST(TypeClassStageAndAttackSoundEntries, TableWordsRunIntoTheRoutineAfterThem) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t type;
        uint8_t actor_flag;
        uint32_t a6_moved;
        uint8_t byte_at_a5;   // the last byte the decode moved
        Request request;
    };
    // The pair of type 3 in the attack table; attack_bits 0 takes its second word.
    constexpr uint16_t ATTACK_WORD = 0x1C23;
    const Case cases[] = {
        // The last move is the byte at A4 + $11, the type's low byte; the actor then gets $1AA4.
        {"$071B00, an actor", 0x071B00, 3, 0x80, 0, 0x03, {0x1AA4, STAGE_RETURN}},
        // Type 3's word of the other stages' table is the fourth word patched there.
        {"$071B00, the table path", 0x071B00, 3, 0x00, 0, 0x03, {0x1AA0, STAGE_RETURN}},
        // The last move is -(A7): the high byte of the return address on the stack.
        {"$071B5E", 0x071B5E, 3, 0x00, 2, 0x00, {ATTACK_WORD, 0x071BBA}},
        {"$071B7A", 0x071B7A, 3, 0x00, 2, 0x00, {ATTACK_WORD, 0x071BBA}},
        {"$071C1C, class 1", 0x071C1C, 6, 0x00, 0, 0xEE, {0x1AB0, 0x071C44}},
        {"$071C1C, class $44", 0x071C1C, 8, 0x00, 0, 0xEE, {0x1AB6, 0x071C44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type);
        patch_table_words(s.m);
        s.m.patch_rom(ATTACK_PAIRS + 3 * 4, {0x1C13, ATTACK_WORD});
        s.m.write8(ACTOR_FLAG, c.actor_flag);
        s.m.write16(STAGE_NUMBER, 3);
        s.m.write8(0x108000, 0xEE);
        s.mark_registers();
        for (int r : {0, 2, 3, 6}) s.m.a(r) = SOURCE_BYTES;
        const std::vector<uint32_t> before = registers();
        s.run(c.entry);

        EXPECT_EQ(s.requests, (std::vector<Request>{c.request}));
        EXPECT_EQ(s.m.read8(0x108000), c.byte_at_a5);
        EXPECT_EQ(s.m.a(6), SOURCE_BYTES + c.a6_moved);
        EXPECT_EQ(s.m.a(4), OBJECT);
    }
}

// Under verification each block is replayed in the interpreter with its accesses: the served
// entries record exactly the data accesses that the ROM's words make.
TEST(TypeClassStageAndAttackSoundEntries, TableWordsShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x071B00u, 0x071B5Eu, 0x071B7Au, 0x071C1Cu}) {
        SCOPED_TRACE(entry);
        SoundMachine s(3);
        patch_table_words(s.m);
        for (int r : {0, 2, 3, 6}) s.m.a(r) = SOURCE_BYTES;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        expect_verified_block(s.m, entry);
    }
}

}  // namespace
