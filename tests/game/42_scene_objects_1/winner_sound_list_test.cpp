// The WINNER sound list task: no list (an immediate report), the list chosen by the opposing
// type and the column byte, each command delay + 1 turns after the one before, the end by the
// list's end word or by the master's phase -1 with commands 6 and 7 and the report -3.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t LIST_TASK = TASK, START = 0x023CFA, STEP = 0x023D46, TYPE_TABLE = 0x023DAA;
constexpr uint32_t COLUMN_TABLES = 0x0FE000, LISTS = 0x0FE100;

struct SoundList : Scene {
    // Type t's column table at COLUMN_TABLES + 32 t; column c's list at LISTS + 64 (4 t + c)...
    // only the one list under test is written.
    void use_list(uint16_t type, uint8_t column, const std::vector<uint16_t>& list) {
        const uint32_t columns = COLUMN_TABLES + 32 * type, at = LISTS;
        m.patch_rom(TYPE_TABLE + 4 * type, {static_cast<uint16_t>(columns >> 16), static_cast<uint16_t>(columns)});
        m.patch_rom(columns + 4 * column, {static_cast<uint16_t>(at >> 16), static_cast<uint16_t>(at)});
        m.patch_rom(at, list);
    }
    void start() {
        m.write32(LIST_TASK, START);
        pass(LIST_TASK);
    }
};

// Without byte $107FC1 and with sides other than 3 there is no list: -3 at once, no sound.
TEST(WinnerSoundList, NoListReportsAtOnce) {
    Scene t;
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    t.m.write32(LIST_TASK, START);
    t.pass(LIST_TASK);
    EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0xFFFD);
    EXPECT_EQ(t.handler(LIST_TASK), REMOVE_TASK);
    EXPECT_TRUE(t.s.sounds().empty());
}

// The list of the opposing type and the column byte ($1056A1 when byte $10002D is 1): its first
// command on the first step turn, each next one delay + 1 turns later, then 6 and 7 and -3.
TEST(WinnerSoundList, PlaysTheListWithItsDelays) {
    struct Case {
        uint16_t sides;
        uint8_t flag, b2d, column_0, column_1, column;
    };
    const Case cases[] = {{3, 0, 0, 2, 5, 2}, {1, 1, 1, 2, 5, 5}, {3, 1, 0, 0, 7, 0}};
    for (const Case& c : cases) {
        SoundList t;
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(FLAG_107FC1, c.flag);
        t.m.write8(GLOBALS_2D, c.b2d);
        t.m.write8(COLUMN_0, c.column_0);
        t.m.write8(COLUMN_1, c.column_1);
        t.m.write16(OPPONENT_TYPE, 6);
        t.use_list(6, c.column, {0x0101, 0, 0x0102, 2, 0x0103, 0, 0x8000});
        t.start();
        EXPECT_EQ(t.m.read32(LIST_TASK + 132), LISTS);
        EXPECT_EQ(t.m.read16(LIST_TASK + 130), 0);
        EXPECT_EQ(t.handler(LIST_TASK), STEP);
        std::vector<std::vector<uint16_t>> per_turn;
        for (int turn = 0; turn < 7; ++turn) {
            const size_t before = t.s.sounds().size();
            t.pass(LIST_TASK);
            const std::vector<uint16_t> sounds = t.s.sounds();
            per_turn.emplace_back(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
            if (t.handler(LIST_TASK) == REMOVE_TASK) break;
        }
        const std::vector<std::vector<uint16_t>> expected = {{0x0101}, {0x0102}, {}, {}, {0x0103}, {6, 7}};
        EXPECT_EQ(per_turn, expected) << int(c.column);
        EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0xFFFD);
        EXPECT_EQ(t.handler(LIST_TASK), REMOVE_TASK);
    }
}

// An end word first: 6, 7 and the report on the first step turn.
TEST(WinnerSoundList, EmptyListEndsOnTheFirstStep) {
    SoundList t;
    t.m.write16(MATCH_PLAYER_SIDES, 3);
    t.use_list(0, 0, {0xFFFF, 0x1234});
    t.start();
    t.pass(LIST_TASK);
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{6, 7}));
    EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0xFFFD);
}

// The master's phase -1 ends the list at the next step turn, also inside a delay.
TEST(WinnerSoundList, SceneEndStopsTheList) {
    SoundList t;
    t.m.write16(MATCH_PLAYER_SIDES, 3);
    t.use_list(2, 0, {0x0101, 10, 0x0102, 0, 0xFFFF});
    t.m.write16(OPPONENT_TYPE, 2);
    t.start();
    t.pass(LIST_TASK);
    t.pass(LIST_TASK);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x0101});
    t.m.write16(MASTER + PHASE, 0xFFFF);
    t.pass(LIST_TASK);
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x0101, 6, 7}));
    EXPECT_EQ(t.m.read16(MASTER + CLOSING_REPORT), 0xFFFD);
    EXPECT_EQ(t.handler(LIST_TASK), REMOVE_TASK);
}

// Entries inside instructions: $023D40 returns; $023D58 runs its words and the next entry.
TEST(WinnerSoundList, EntriesInsideInstructions) {
    {
        Scene t;
        t.m.a(4) = LIST_TASK;
        t.m.d(2) = 0x1200;
        ASSERT_TRUE(t.m.call(0x023D40));
        EXPECT_EQ(t.m.d(2), 0x1246u);
    }
    {
        SoundList t;
        t.m.patch_rom(0x023D62, {0x4E71});
        t.m.patch_rom(LISTS, {0x0105, 3});
        t.m.write32(LIST_TASK + 132, LISTS);
        t.m.a(4) = LIST_TASK;
        t.m.a(6) = 0x100A21;
        expect_verified_block(t.m, 0x023D58);
        EXPECT_EQ(t.m.pc(), QUEUE_SOUND);
        EXPECT_EQ(t.m.d(0) & 0xFFFF, 0x0105u);
        EXPECT_EQ(t.m.read16(LIST_TASK + 130), 3);
        EXPECT_EQ(t.m.read32(LIST_TASK + 132), LISTS + 4);
    }
}

}  // namespace
