// queue_random_reaction_sound: the attack fields of the related object choose the odd-bit, the
// even-bit or the generic path; each path's table reads, limits, random draw and return point,
// and the entries that other code reaches inside it. Every expected index is worked out from the
// tables' layout (class, type, random byte), not from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/reaction_sounds.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace reaction_sounds;

constexpr uint32_t QUEUE_RANDOM_REACTION_SOUND = 0x071172;
constexpr uint32_t GENERIC_PATH = 0x0711A4;

constexpr uint32_t ODD_CLASSES = 0x0711E8;   // a byte a hit code
constexpr uint32_t ODD_LISTS = 0x071268;     // (type - 1) x 4
constexpr uint32_t EVEN_CLASSES = 0x0713EC;  // a byte a hit code
constexpr uint32_t EVEN_LISTS = 0x07147E;    // (type - 1) x 4
constexpr uint32_t GENERIC_LISTS = 0x071F40; // type x 4

constexpr uint32_t ODD_LIST = 0x0FF000;
constexpr uint32_t EVEN_LIST = 0x0FF200;
constexpr uint32_t GENERIC_LIST = 0x0FF400;

constexpr uint32_t ODD_RANDOM_RETURN = 0x071246;
constexpr uint32_t ODD_RETURN = 0x071266;
constexpr uint32_t EVEN_RANDOM_RETURN = 0x071414;
constexpr uint32_t EVEN_RETURN = 0x07147C;
constexpr uint32_t GENERIC_RETURN = 0x0711E6;

constexpr uint32_t CALLER = 0x00ABCDEE;

// The number lists of the three paths for `type`: odd and even lists number their bytes from
// $40 and $80, the generic list holds hit code h's number $C0 + (h AND $3F) at byte h.
void patch_lists(ReactionMachine& s, uint16_t type) {
    if (type != 0) {
        s.patch_long(ODD_LISTS + (type - 1u) * 4u, ODD_LIST);
        s.patch_long(EVEN_LISTS + (type - 1u) * 4u, EVEN_LIST);
    }
    s.patch_long(GENERIC_LISTS + type * 4u, GENERIC_LIST);
    s.patch_numbered_list(ODD_LIST, 0x40, 0x40);
    s.patch_numbered_list(EVEN_LIST, 0x80, 0x40);
    for (unsigned h = 0; h < 256; h += 2) {
        s.m.patch_rom(GENERIC_LIST + h, {static_cast<uint16_t>((0xC0 + (h & 0x3F)) << 8 | (0xC0 + ((h + 1) & 0x3F)))});
    }
    for (unsigned n = 0xC0; n < 0x100; ++n) s.set_code(n, code_of(n));
}

enum class Path { odd, even, generic };

// Which path runs, by the long +194 (odd bits $AAAAAAAA, even bits $55555555) and bits 2-3 of
// the long +198; each path queues the word of its own list so that the case can tell them apart.
TEST(QueueRandomReactionSound, AttackFieldsChooseThePath) {
    struct Case {
        const char* what;
        uint32_t extent;
        uint32_t data;
        Path path;
    };
    const Case cases[] = {
        {"nothing set", 0, 0, Path::generic},
        {"data bits other than 2-3", 0, 0xFFFFFFF3, Path::generic},
        {"odd bit 1 (word +196)", 0x00000002, 0, Path::odd},
        {"odd bit 31 (word +194)", 0x80000000, 0, Path::odd},
        {"odd and even bits", 0x00000003, 0x0C, Path::odd},
        {"even bit 0", 0x00000001, 0, Path::even},
        {"even bit 30", 0x40000000, 0, Path::even},
        {"data bit 2", 0, 0x04, Path::even},
        {"data bit 3", 0, 0x08, Path::even},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(2, 5, 0x00);
        patch_lists(s, 2);
        s.patch_byte(ODD_CLASSES + 5, 1);
        s.patch_byte(EVEN_CLASSES + 5, 1);
        s.m.write32(RELATED + R_ATTACK_EXTENT, c.extent);
        s.m.write32(RELATED + R_ATTACK_DATA, c.data);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_RANDOM_REACTION_SOUND);

        switch (c.path) {
        case Path::odd:  // class 1, random 0: byte 0 of the odd list
            EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x40), ODD_RETURN}}));
            EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{ODD_RANDOM_RETURN}));
            break;
        case Path::even:  // class 1, random 0: byte 0 of the even list
            EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x80), EVEN_RETURN}}));
            EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{EVEN_RANDOM_RETURN}));
            break;
        case Path::generic:  // byte 5 of the generic list
            EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0xC5), GENERIC_RETURN}}));
            EXPECT_TRUE(s.random_calls.empty());
            break;
        }
        EXPECT_EQ(s.m.a(3), RELATED);
        expect_registers_kept(before, {0, 1, 2, 8, 11});
    }
}

// Odd-bit path: class c of the hit code, list index (c - 1) x 8 + (random AND 7) in the list of
// the type; hit codes 29-127 take the generic path instead, $80-$FF stay and read the class
// table at 128-255; class 0 and type 0 return before the draw.
TEST(QueueRandomReactionSound, OddBitPathIndexesTheTypesListByClassAndRandomByte) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint8_t class_byte;
        uint8_t random;
        int index;  // -1: nothing queued and nothing drawn; -2: the generic path
    };
    const Case cases[] = {
        {"class 3, random 13", 2, 4, 3, 13, 21},
        {"class 1, random $FF", 2, 0, 1, 0xFF, 7},
        {"hit code 28, class 2", 13, 28, 2, 0x08, 8},
        {"hit code 29: generic", 2, 29, 1, 0, -2},
        {"hit code 127: generic", 2, 127, 1, 0, -2},
        {"hit code $80: class at +128", 2, 0x80, 2, 3, 11},
        {"hit code $FF: class at +255", 7, 0xFF, 4, 6, 30},
        {"class 0", 2, 4, 0, 0, -1},
        {"type 0", 0, 4, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(c.type, c.hit_code, c.random);
        patch_lists(s, c.type);
        // Hit code 127's class byte is placed code, the ROM's own $75: the generic path must not
        // take it.
        if (c.hit_code == 127) {
            ASSERT_NE(s.m.read8(ODD_CLASSES + c.hit_code), 0);
        } else {
            s.patch_byte(ODD_CLASSES + c.hit_code, c.class_byte);
        }
        s.m.write32(RELATED + R_ATTACK_EXTENT, 0x00080000);  // odd bit 19
        s.run(QUEUE_RANDOM_REACTION_SOUND);

        if (c.index == -2) {
            const uint16_t word = code_of(0xC0 + (c.hit_code & 0x3F));
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, GENERIC_RETURN}}));
            EXPECT_TRUE(s.random_calls.empty());
        } else if (c.index == -1) {
            EXPECT_TRUE(s.requests.empty());
            EXPECT_TRUE(s.random_calls.empty());
        } else {
            const uint16_t word = code_of(0x40 + static_cast<unsigned>(c.index));
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, ODD_RETURN}}));
            EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{ODD_RANDOM_RETURN}));
        }
    }
}

// The odd-bit path does not test the sound number: 0 takes the first word of the codes; a zero
// command word queues nothing.
TEST(QueueRandomReactionSound, OddBitPathQueuesNumberZeroButNotAZeroWord) {
    for (uint16_t first_code : {uint16_t{0x0C00}, uint16_t{0x0000}}) {
        SCOPED_TRACE(first_code);
        ReactionMachine s(3, 6, 0x02);
        patch_lists(s, 3);
        s.patch_byte(ODD_CLASSES + 6, 1);
        s.patch_byte(ODD_LIST + 2, 0);
        s.set_code(0, first_code);
        s.m.write32(RELATED + R_ATTACK_EXTENT, 0x00000008);
        s.run(QUEUE_RANDOM_REACTION_SOUND);
        if (first_code != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{first_code, ODD_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
    }
}

// Even-bit path: the draw comes first; class c of the hit code (below 31 as a signed byte), list
// index (c - 1) x 8 + (random AND 3) x 2, plus 1 when bit 3 of the flag byte +106 is set. A
// hit code past the limit, class 0, type 0, number 0 or word 0 queue nothing after the draw.
TEST(QueueRandomReactionSound, EvenBitPathIndexesPairsAndTheFlagBitPicksTheOddByte) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint8_t class_byte;
        uint8_t random;
        uint8_t flags;
        int index;  // -1: nothing queued
    };
    const Case cases[] = {
        {"class 2, random 7, bit 3", 2, 4, 2, 7, 0x08, 15},
        {"class 2, random 7, no bit 3", 2, 4, 2, 7, 0xF7, 14},
        {"class 1, random 4", 13, 0, 1, 4, 0x00, 0},
        {"hit code 30, class 3, random $FD", 2, 30, 3, 0xFD, 0x08, 19},
        {"hit code $FF: class at +255", 5, 0xFF, 4, 2, 0x00, 28},
        // $80-$9E less 31 overflow (N clear, V set): still below 31 as signed bytes.
        {"hit code $9E: class at +158", 2, 0x9E, 2, 7, 0x08, 15},
        {"hit code 31", 2, 31, 1, 0, 0x00, -1},
        {"hit code 127", 2, 127, 1, 0, 0x00, -1},
        {"class 0", 2, 4, 0, 0, 0x00, -1},
        {"type 0", 0, 4, 1, 0, 0x00, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(c.type, c.hit_code, c.random);
        patch_lists(s, c.type);
        // Hit code 127's class byte is placed code, the ROM's own $38: the generic path must not
        // take it.
        if (c.hit_code == 127) {
            ASSERT_NE(s.m.read8(EVEN_CLASSES + c.hit_code), 0);
        } else {
            s.patch_byte(EVEN_CLASSES + c.hit_code, c.class_byte);
        }
        s.m.write8(RELATED + R_FLAGS, c.flags);
        s.m.write32(RELATED + R_ATTACK_EXTENT, 0x00000100);  // even bit 8
        s.run(QUEUE_RANDOM_REACTION_SOUND);

        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{EVEN_RANDOM_RETURN}));
        if (c.index < 0) {
            EXPECT_TRUE(s.requests.empty());
        } else {
            const uint16_t word = code_of(0x80 + static_cast<unsigned>(c.index));
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, EVEN_RETURN}}));
        }
    }
}

TEST(QueueRandomReactionSound, EvenBitPathSkipsNumberZeroAndWordZero) {
    struct Case {
        const char* what;
        uint8_t number;
        uint16_t word;
    };
    const Case cases[] = {{"number 0", 0, 0x0C00}, {"word 0", 0x21, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(2, 4, 0);
        patch_lists(s, 2);
        s.patch_byte(EVEN_CLASSES + 4, 1);
        s.patch_byte(EVEN_LIST, c.number);
        s.set_code(c.number, c.word);
        s.m.write32(RELATED + R_ATTACK_DATA, 0x0000000C);
        s.run(QUEUE_RANDOM_REACTION_SOUND);
        EXPECT_EQ(s.random_calls.size(), 1u);
        EXPECT_TRUE(s.requests.empty());
    }
}

// Generic path: byte `hit code` (not bounded) of the list named by the long at $071F40 + 4 x type;
// number 0 queues the fixed word $1ABA; a zero command word or type 0 queues nothing.
TEST(QueueRandomReactionSound, GenericPathTakesTheTypesListByHitCode) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        int number;  // -1: leave the list as patched
        uint16_t word;
        bool queued;
    };
    const Case cases[] = {
        {"type 1, hit code 0", 1, 0, -1, code_of(0xC0), true},
        {"type 13, hit code $FF", 13, 0xFF, -1, code_of(0xFF), true},
        {"number 0: the fixed word", 4, 9, 0, 0x1ABA, true},
        {"word 0", 4, 9, 0x17, 0x0000, false},
        {"type 0", 0, 9, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(c.type, c.hit_code, 0);
        patch_lists(s, c.type);
        if (c.number >= 0) {
            s.patch_byte(GENERIC_LIST + c.hit_code, static_cast<uint8_t>(c.number));
            s.set_code(static_cast<unsigned>(c.number), c.number == 0 ? uint16_t{0x0BAD} : c.word);
        }
        s.run(QUEUE_RANDOM_REACTION_SOUND);
        EXPECT_TRUE(s.random_calls.empty());
        if (c.queued) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, GENERIC_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
    }
}

// The branch of the odd-bit path back to the generic path tests the cycle budget: with none left
// the block ends there, and the generic path's routine goes on as an uncut run does.
TEST(QueueRandomReactionSound, BranchBackToTheGenericPathLeavesWhenTheBudgetIsSpent) {
    ReactionMachine s(6, 40, 0);
    patch_lists(s, 6);
    s.m.write32(RELATED + R_ATTACK_EXTENT, 0x00000200);
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    s.m.run_block(QUEUE_RANDOM_REACTION_SOUND, 0);
    EXPECT_EQ(s.m.pc(), GENERIC_PATH);
    EXPECT_TRUE(s.requests.empty());

    ASSERT_TRUE(s.m.run_until(CALLER));
    EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0xC0 + 40), GENERIC_RETURN}}));
}

// Entries inside the routine, with the registers as the caller left them.
TEST(QueueRandomReactionSound, EntriesInsideRunOnWithTheCallersRegisters) {
    {
        SCOPED_TRACE("$07121E: the RTS for class 0 alone");
        ReactionMachine s(2, 0, 0);
        s.mark_registers();
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        const std::vector<uint32_t> before = registers();
        s.m.run_block(0x07121E);
        EXPECT_EQ(s.m.pc(), CALLER);
        expect_registers_kept(before, {});
    }
    {
        // A0 + D1 names the list's long, D2 holds (class - 1) x 8; A3 is not reloaded.
        SCOPED_TRACE("$07123C: the type's list from A0 + D1");
        ReactionMachine s(0, 0, 0x0B);
        patch_lists(s, 0);
        s.patch_long(0x0FF800 + 0x24, ODD_LIST);
        s.m.a(0) = 0x0FF800;
        s.m.d(1) = 0x24;
        s.m.d(2) = 16;
        s.run(0x07123C);
        EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x40 + 16 + 3), ODD_RETURN}}));
        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{ODD_RANDOM_RETURN}));
    }
}

// The two entries whose words are known only by what they do run the ROM's words; the test image
// gets words that fit: at $0711FA MOVEP.W $10(A2),D4, MOVEP.W $20(A4),D5, MOVEP.W $30(A6),D6
// (the class table's bytes 18-29) and ORI.B #$41,D0 (the four bytes after it); at $071220
// CMPI.W #$1234,D7, which changes no register and no memory.
constexpr uint32_t MOVEP_BYTES = 0x10C400;  // A2 and A6

void patch_entry_words(ReactionMachine& s) {
    s.m.patch_rom(0x0711FA, {0x090A, 0x0010, 0x0B0C, 0x0020, 0x0D0E, 0x0030, 0x0000, 0x0041});
    s.m.patch_rom(0x071220, {0x0C47, 0x1234});
}

TEST(QueueRandomReactionSound, ClassTableEntryRunsItsDecodeThenTheOddBitPath) {
    ReactionMachine s(2, 3, 0x05);
    patch_lists(s, 2);
    patch_entry_words(s);
    s.patch_byte(ODD_CLASSES + 3, 2);
    s.mark_registers();
    s.m.a(2) = MOVEP_BYTES;
    s.m.a(3) = RELATED;  // the start's load of A3 is skipped
    s.m.a(6) = MOVEP_BYTES;
    s.m.d(0) = 0x12345600;
    s.m.write32(MOVEP_BYTES + 0x10, 0x11AA22BB);
    s.m.write32(OBJECT + 0x20, 0x33CC44DD);
    s.m.write32(MOVEP_BYTES + 0x30, 0x55EE66FF);
    const std::vector<uint32_t> before = registers();
    s.run(0x0711FA);

    EXPECT_EQ(s.m.d(4), (before[4] & 0xFFFF0000u) | 0x1122);
    EXPECT_EQ(s.m.d(5), (before[5] & 0xFFFF0000u) | 0x3344);  // the bytes at +$20 and +$22
    EXPECT_EQ(s.m.d(6), (before[6] & 0xFFFF0000u) | 0x5566);
    EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x40 + 8 + 5), ODD_RETURN}}));
    EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{ODD_RANDOM_RETURN}));
}

TEST(QueueRandomReactionSound, SkippedInstructionEntryRunsOnFromTheClass) {
    ReactionMachine s(4, 0, 0x0E);
    patch_lists(s, 4);
    patch_entry_words(s);
    s.mark_registers();
    s.m.a(3) = RELATED;
    s.m.d(2) = 3;  // the class, as the caller left it
    const uint32_t d7 = s.m.d(7);
    s.run(0x071220);
    EXPECT_EQ(s.m.d(7), d7);
    EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x40 + 16 + 6), ODD_RETURN}}));
}

// Replayed in the interpreter as --verify does, the two entries record the same accesses.
TEST(QueueRandomReactionSound, EntriesRunFromTheRomShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x0711FAu, 0x071220u}) {
        SCOPED_TRACE(entry);
        ReactionMachine s(2, 3, 0);
        patch_lists(s, 2);
        patch_entry_words(s);
        s.patch_byte(ODD_CLASSES + 3, 1);
        s.m.a(2) = MOVEP_BYTES;
        s.m.a(3) = RELATED;
        s.m.a(6) = MOVEP_BYTES;
        s.m.d(2) = 1;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        expect_verified_block(s.m, entry);
    }
}

}  // namespace
