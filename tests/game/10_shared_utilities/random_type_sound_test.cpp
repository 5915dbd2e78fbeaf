// queue_random_type_sound: hit codes 31 and above pick a column of the type's row; an entry is a
// sound command word or, with bit 7 of its first byte set, the number of a sound list from which
// a masked random byte picks the word. random_byte is stood in to give chosen values.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t QUEUE_RANDOM_TYPE_SOUND = 0x0709D6;
constexpr uint32_t ENTRIES = 0x070A50;     // type x 8 + column x 2
constexpr uint32_t LIST_TABLE = 0x070AC0;  // a long a list
constexpr uint32_t LIST = 0x0FF000;        // where the fixture puts a sound list

constexpr uint32_t DIRECT_RETURN = 0x070A0E;
constexpr uint32_t LIST_RETURN = 0x070A4E;
constexpr uint32_t RANDOM_RETURN = 0x070A32;

// A machine with an object of `type` and `hit_code`, whose random_byte returns `random` (bits
// 8-31 clear, as the real one) and records where it was called from.
struct RandomMachine : SoundMachine {
    std::vector<uint32_t> random_calls;

    RandomMachine(uint16_t type, uint8_t hit_code, uint8_t random) : SoundMachine(type) {
        m.write8(HIT_CODE, hit_code);
        m.stand_in(RANDOM_BYTE, [this, random](GameMachine& g) {
            random_calls.push_back(g.read32(g.a(7)));
            g.d(0) = random;
        });
    }
};

// Hit codes below 31 are silent; from 31 on the column is (hit code + 1) AND 3.
TEST(QueueRandomTypeSound, HitCodeChoosesTheColumn) {
    struct Case {
        uint8_t hit_code;
        int column;  // -1: silent
    };
    const Case cases[] = {{0, -1}, {30, -1}, {31, 0}, {32, 1}, {33, 2}, {34, 3}, {35, 0}, {0xFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hit_code));
        RandomMachine s(6, c.hit_code, 0);
        s.m.patch_rom(ENTRIES + 6 * 8, {0x0601, 0x0602, 0x0603, 0x0604});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_RANDOM_TYPE_SOUND);

        if (c.column < 0) {
            EXPECT_TRUE(s.requests.empty());
        } else {
            const uint16_t word = static_cast<uint16_t>(0x0601 + c.column);
            EXPECT_EQ(s.requests, (std::vector<Request>{{word, DIRECT_RETURN}}));
        }
        EXPECT_TRUE(s.random_calls.empty());
        expect_registers_kept(before, {0, 1, 8});
    }
}

TEST(QueueRandomTypeSound, ZeroDirectWordQueuesNothing) {
    RandomMachine s(0, 31, 0);
    s.m.patch_rom(ENTRIES, {0x0000});
    s.run(QUEUE_RANDOM_TYPE_SOUND);
    EXPECT_TRUE(s.requests.empty());
}

// A list entry: second byte = list number. The random byte masked with m picks a word; a value
// past the last word goes back by n. n = 3 and m = 3 give words 0, 1, 2 and 0 for 0-3.
TEST(QueueRandomTypeSound, ListEntryPicksAWordByTheMaskedRandomByte) {
    struct Case {
        const char* what;
        std::vector<uint16_t> list;  // n and m as the first word, then the words
        uint8_t random;
        uint16_t expected;  // 0: nothing queued
    };
    const Case cases[] = {
        {"n 3 m 3, 0", {0x0303, 0x0A01, 0x0A02, 0x0A03}, 0x00, 0x0A01},
        {"n 3 m 3, 1", {0x0303, 0x0A01, 0x0A02, 0x0A03}, 0x01, 0x0A02},
        {"n 3 m 3, 2", {0x0303, 0x0A01, 0x0A02, 0x0A03}, 0x02, 0x0A03},
        {"n 3 m 3, 3 folds back to 0", {0x0303, 0x0A01, 0x0A02, 0x0A03}, 0x03, 0x0A01},
        {"n 3 m 3, $FF masks to 3", {0x0303, 0x0A01, 0x0A02, 0x0A03}, 0xFF, 0x0A01},
        {"n 1 m 0 always the only word", {0x0100, 0x0B01}, 0xFF, 0x0B01},
        {"n 4 m 7, 6 folds to 2", {0x0407, 0x0C01, 0x0C02, 0x0C03, 0x0C04}, 0x06, 0x0C03},
        {"a zero word", {0x0201, 0x0000, 0x0D02}, 0x00, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RandomMachine s(9, 34, c.random);  // hit code 34: column 3
        s.m.patch_rom(ENTRIES + 9 * 8 + 3 * 2, {0x8005});
        s.m.patch_rom(LIST_TABLE + 5 * 4, {LIST >> 16, LIST & 0xFFFF});
        for (size_t i = 0; i < c.list.size(); ++i) s.m.patch_rom(LIST + 2 * static_cast<uint32_t>(i), {c.list[i]});
        s.mark_registers();
        const std::vector<uint32_t> before = registers();
        s.run(QUEUE_RANDOM_TYPE_SOUND);

        EXPECT_EQ(s.random_calls, (std::vector<uint32_t>{RANDOM_RETURN}));
        if (c.expected != 0) {
            EXPECT_EQ(s.requests, (std::vector<Request>{{c.expected, LIST_RETURN}}));
        } else {
            EXPECT_TRUE(s.requests.empty());
        }
        const uint8_t n = static_cast<uint8_t>(c.list[0] >> 8);
        EXPECT_EQ(s.m.d(3) & 0xFF, n - 1u);
        EXPECT_EQ(s.m.d(3) >> 8, before[3] >> 8);
        EXPECT_EQ(s.m.d(2), c.list[0] & 0xFFu);
        expect_registers_kept(before, {0, 1, 2, 3, 8});
    }
}

}  // namespace
