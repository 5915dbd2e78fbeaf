// queue_other_object_action_sound (a sound number by the action index of the object at +156,
// or one of four words at random for index 26) and queue_reaction_sound_for_related with
// queue_random_sound_from_lists (a counted list chosen by the related object's type and hit
// code, one entry of it picked by a masked random byte). Expected entries are worked out from
// the lists' layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/reaction_sounds.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace reaction_sounds;

constexpr uint32_t OTHER_OBJECT_ACTION_SOUND = 0x071732;
constexpr uint32_t ACTION_NUMBERS = 0x072528;  // a byte an action index (signed word)
constexpr uint32_t RANDOM_WORDS = 0x071782;    // four command words
constexpr uint32_t ACTION_RETURN = 0x071768;
constexpr uint32_t ACTION_RANDOM_RETURN = 0x071770;
constexpr uint32_t RANDOM_WORD_RETURN = 0x071780;

constexpr uint32_t REACTION_SOUND_FOR_RELATED = 0x07178C;
constexpr uint32_t SOUND_FROM_LIST_AT_A1 = 0x0717BC;
constexpr uint32_t SOUND_FROM_DEFAULT_LIST = 0x0717FA;
constexpr uint32_t TYPE_ROWS = 0x07180C;  // type x 8: numbers by hit code, then list addresses
constexpr uint32_t DEFAULT_LIST = 0x071908;
constexpr uint32_t LIST_RANDOM_RETURN = 0x0717CE;
constexpr uint32_t LIST_RETURN = 0x0717F8;

constexpr uint32_t NUMBERS_BY_HIT_CODE = 0x0FF000;
constexpr uint32_t LIST_ADDRESSES = 0x0FF200;
constexpr uint32_t LIST = 0x0FF400;

constexpr uint32_t CALLER = 0x00ABCDEE;

// The action index is read from the object at +156; the one at +148 holds 26 to show it is not.
TEST(QueueOtherObjectActionSound, ActionIndexNamesTheSoundNumber) {
    struct Case {
        const char* what;
        uint16_t action_index;
        uint8_t number;
        uint16_t word;
    };
    const Case cases[] = {
        {"index 0", 0, 0x21, code_of(0x21)},
        {"index 25", 25, 0x22, code_of(0x22)},
        {"index 27", 27, 0xFF, code_of(0xFF)},
        {"index -1: the byte before the table", 0xFFFF, 0x24, code_of(0x24)},
        {"index $8000: the ROM's own byte, placed code, $8000 before", 0x8000, 0x42, code_of(0x42)},
        {"number 0", 5, 0x00, 0x0BAD},
        {"word 0", 5, 0x26, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(0, 0, 0);
        s.m.write16(RELATED + R_ACTION_INDEX, 26);
        s.m.write16(OTHER + R_ACTION_INDEX, c.action_index);
        const uint32_t number_at = ACTION_NUMBERS + static_cast<uint32_t>(static_cast<int16_t>(c.action_index));
        if (c.action_index == 0x8000) {
            ASSERT_EQ(s.m.read8(number_at), c.number);
        } else {
            s.patch_byte(number_at, c.number);
        }
        s.set_code(c.number, c.word);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(OTHER_OBJECT_ACTION_SOUND);

        if (c.number != 0 && c.word != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.word, ACTION_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        EXPECT_TRUE(s.random_calls.empty());
        EXPECT_EQ(s.m.a(3), OTHER);
        EXPECT_EQ(s.m.d(1), (before[1] & 0xFFFF0000u) | c.action_index);
        expect_registers_kept(before, {0, 1, 8, 11});
    }
}

// Action index 26: random AND 3 picks one of the four words, which is queued even when zero.
TEST(QueueOtherObjectActionSound, IndexTwentySixQueuesARandomWordZeroIncluded) {
    const uint16_t words[4] = {0x1A01, 0x0000, 0x1A03, 0x1A04};
    for (uint8_t random : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{0xFE}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(random));
        ReactionMachine s(0, 0, random);
        s.m.patch_rom(RANDOM_WORDS, {words[0], words[1], words[2], words[3]});
        s.m.write16(OTHER + R_ACTION_INDEX, 26);
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(OTHER_OBJECT_ACTION_SOUND);

        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{ACTION_RANDOM_RETURN}));
        EXPECT_EQ(s.requests, (std::vector<Request>{{words[random & 3], RANDOM_WORD_RETURN}}));
        expect_registers_kept(before, {0, 1, 11});  // A0 is not used on this path
    }
}

// A counted list at LIST: byte n, byte m, then the entries; only the entry picked holds a number
// (the others read $FF, whose code is never patched), so a wrong pick shows in the word.
void patch_list(ReactionMachine& s, uint32_t list, uint8_t n, uint8_t m, unsigned entry, uint8_t number,
                uint16_t word) {
    s.m.patch_rom(list, {static_cast<uint16_t>(n << 8 | m)});
    s.patch_byte(list + 2 + entry, number);
    s.set_code(number, word);
}

// r AND m, less n once when it is above n - 1 as a signed byte, picks the entry.
TEST(QueueRandomSoundFromLists, MaskedRandomBytePicksTheEntry) {
    struct Case {
        const char* what;
        uint8_t n, m, random;
        unsigned entry;
    };
    const Case cases[] = {
        {"n 3 m 3, 0", 3, 3, 0x00, 0},
        {"n 3 m 3, 1", 3, 3, 0x01, 1},
        {"n 3 m 3, 2", 3, 3, 0x02, 2},
        {"n 3 m 3, 3 folds to 0", 3, 3, 0x03, 0},
        {"n 3 m 3, $FF masks to 3, folds to 0", 3, 3, 0xFF, 0},
        {"n 4 m 3, 3", 4, 3, 0x03, 3},
        {"n 4 m 3, $FE", 4, 3, 0xFE, 2},
        {"n 1 m 0, $FF", 1, 0, 0xFF, 0},
        {"n 4 m 7, 6 folds to 2", 4, 7, 0x06, 2},
        {"n 3 m $FF, $90 is negative: no fold", 3, 0xFF, 0x90, 0x90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(0, 0, c.random);
        patch_list(s, LIST, c.n, c.m, c.entry, 0x31, code_of(0x31));
        s.mark_registers();
        s.m.a(1) = LIST;
        const std::vector<uint32_t> before = registers();
        s.run(SOUND_FROM_LIST_AT_A1);

        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{LIST_RANDOM_RETURN}));
        EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x31), LIST_RETURN}}));
        EXPECT_EQ(s.m.a(1), LIST + 2 + c.entry);
        EXPECT_EQ(s.m.d(1), c.n);
        EXPECT_EQ(s.m.d(2), 0x31u * 2);
        EXPECT_EQ(s.m.d(3), (before[3] & 0xFFFFFF00u) | static_cast<uint8_t>(c.n - 1));
        expect_registers_kept(before, {0, 1, 2, 3, 8, 9});
    }
}

TEST(QueueRandomSoundFromLists, NumberZeroOrWordZeroQueuesNothing) {
    struct Case {
        const char* what;
        uint8_t number;
        uint16_t word;
    };
    const Case cases[] = {{"number 0", 0, 0x0BAD}, {"word 0", 0x32, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(0, 0, 1);
        patch_list(s, LIST, 2, 1, 1, c.number, c.word);
        s.m.a(1) = LIST;
        s.run(SOUND_FROM_LIST_AT_A1);
        EXPECT_EQ(s.random_calls.size(), 1u);
        EXPECT_TRUE(s.requests.empty());
    }
}

// The type's row of $07180C gives the list number of the hit code and the list addresses; list k
// is the (k - 1)th address, list 0 the default list. Type 0 has a row like any other.
TEST(QueueReactionSoundForRelated, TypeAndHitCodeChooseTheList) {
    struct Case {
        const char* what;
        uint16_t type;
        uint8_t hit_code;
        uint8_t list_number;
    };
    const Case cases[] = {
        {"type 3, list 1", 3, 7, 1},
        {"type 0, list 3", 0, 0xFF, 3},
        {"type 13, list 2", 13, 0x80, 2},
        {"list 0: the default list", 5, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReactionMachine s(c.type, c.hit_code, 1);
        s.patch_long(TYPE_ROWS + c.type * 8u, NUMBERS_BY_HIT_CODE);
        s.patch_long(TYPE_ROWS + c.type * 8u + 4, LIST_ADDRESSES);
        s.patch_byte(NUMBERS_BY_HIT_CODE + c.hit_code, c.list_number);
        for (uint32_t k = 1; k <= 3; ++k) {
            const uint32_t list = LIST + 0x10 * k;
            s.patch_long(LIST_ADDRESSES + (k - 1) * 4, list);
            patch_list(s, list, 2, 1, 1, static_cast<uint8_t>(0x40 + k), code_of(0x40 + k));
        }
        patch_list(s, DEFAULT_LIST, 2, 1, 1, 0x40, code_of(0x40));
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(REACTION_SOUND_FOR_RELATED);

        EXPECT_EQ(s.requests, (std::vector<Request>{{code_of(0x40 + c.list_number), LIST_RETURN}}));
        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{LIST_RANDOM_RETURN}));
        EXPECT_EQ(s.m.a(3), RELATED);
        const uint32_t list = c.list_number ? LIST + 0x10u * c.list_number : DEFAULT_LIST;
        EXPECT_EQ(s.m.a(1), list + 3);
        EXPECT_EQ(s.m.d(3) >> 8, before[3] >> 8);
        expect_registers_kept(before, {0, 1, 2, 3, 8, 9, 11});
    }
}

// List number 0 behaves as a call of $0717FA: the same request and the same registers but A3.
TEST(QueueReactionSoundForRelated, ListZeroIsTheDefaultListEntry) {
    std::vector<uint32_t> results[2];
    std::vector<Request> requests[2];
    const uint32_t entries[2] = {REACTION_SOUND_FOR_RELATED, SOUND_FROM_DEFAULT_LIST};
    for (int i = 0; i < 2; ++i) {
        ReactionMachine s(4, 9, 0x05);
        s.patch_long(TYPE_ROWS + 4 * 8, NUMBERS_BY_HIT_CODE);
        s.patch_byte(NUMBERS_BY_HIT_CODE + 9, 0);
        patch_list(s, DEFAULT_LIST, 4, 3, 1, 0x45, code_of(0x45));
        s.mark_registers();
        s.run(entries[i]);
        results[i] = registers();
        requests[i] = s.requests;
    }
    EXPECT_EQ(requests[0], (std::vector<Request>{{code_of(0x45), LIST_RETURN}}));
    EXPECT_EQ(requests[1], requests[0]);
    for (int r : {0, 1, 2, 3, 8, 9}) EXPECT_EQ(results[0][r], results[1][r]) << "register " << r;
}

// The branch of $0717FA back to $0717BC tests the cycle budget: with none left the block ends
// there with the default list in A1.
TEST(QueueRandomSoundFromLists, DefaultListEntryLeavesAtTheBranchWhenTheBudgetIsSpent) {
    ReactionMachine s(0, 0, 0);
    s.m.a(7) -= 4;
    s.m.write32(s.m.a(7), CALLER);
    s.m.run_block(SOUND_FROM_DEFAULT_LIST, 0);
    EXPECT_EQ(s.m.pc(), SOUND_FROM_LIST_AT_A1);
    EXPECT_EQ(s.m.a(1), DEFAULT_LIST);
    EXPECT_TRUE(s.random_calls.empty());
}

}  // namespace
