// The stage- and progress-keyed scenery pieces: the stage piece is removed at flow_progress 5
// and otherwise starts its table word as the action, 0 included; the progress piece stands at
// x = 160 at flow_progress 5, still reads entry 5, and is removed when its word is 0. Both
// hand over to the shared per-frame handler $022CE8.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs the first turn of two scenery handlers against patched word tables and compares the started
// action, the next handler and the position with a table of cases. Piece prepares the machine,
// both tables and the two index variables; first_turn then sets the entry under test and calls it
// once. A second test goes on from there through the handler stored in the task, to check the
// per-turn calls.
constexpr uint32_t STAGE_PIECE = 0x022C3E, PROGRESS_PIECE = 0x022C90, IDLE_HANDLER = 0x022CE8;
constexpr uint32_t STAGE_TABLE = 0x022C70, PROGRESS_TABLE = 0x022CCA;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_PROGRESS = 0x10562A;

// Consecutive words make the chosen row readable from the action: base 0x0140 with index 15 gives
// 0x014F.
std::vector<uint16_t> table_of(uint16_t base, int n) {
    std::vector<uint16_t> words;
    for (int i = 0; i < n; ++i) words.push_back(static_cast<uint16_t>(base + i));
    return words;
}

struct Piece {
    GameMachine m;
    Services s;

    Piece(uint16_t stage, uint16_t progress) {
        object_machine(m, s);
        std::vector<uint16_t> stage_words = table_of(0x0140, 16);
        stage_words[3] = 0;  // stage 3: no action word
        std::vector<uint16_t> progress_words = table_of(0x0180, 15);
        progress_words[2] = 0;
        progress_words[5] = 0x0185;
        m.patch_rom(STAGE_TABLE, stage_words);
        m.patch_rom(PROGRESS_TABLE, progress_words);
        m.write16(STAGE_NUMBER, stage);
        m.write16(FLOW_PROGRESS, progress);
        // The position is a long with whole pixels in the high word, so this is x = 0x33 with a
        // zero fraction.
        m.write32(TASK + POS_X, 0x00330000);
    }
    void first_turn(uint32_t entry, uint16_t progress_table_5 = 0x0185) {
        // Entry 5 lies 10 bytes in because the entries are words. This patch must follow the
        // constructor, which fills the whole table, and it replaces that entry on every call, with
        // 0x0185 by default.
        m.patch_rom(PROGRESS_TABLE + 10, {progress_table_5});
        m.write32(TASK, entry);
        ASSERT_TRUE(m.call(entry));
    }
};

struct Case {
    // An empty actions list means no action was started, which differs from a list holding 0. The
    // x field is the whole-pixel word only.
    uint32_t entry;
    uint16_t stage, progress, entry_5;
    std::vector<uint16_t> actions;
    uint32_t handler;
    uint16_t x;
};

TEST(KeyedScenePieces, ActionFromTheTableOrRemoval) {
    // Stage 15 and progress 14 read the last entries of their tables. The rows with entry_5 = 0 at
    // progress 4 and 6 show that the neighbouring entries still decide for themselves, while at
    // progress 5 the zero removes the piece after x has already become 160.
    const Case cases[] = {
        {STAGE_PIECE, 0, 0, 0x0185, {0x0140}, IDLE_HANDLER, 0x33},
        {STAGE_PIECE, 15, 4, 0x0185, {0x014F}, IDLE_HANDLER, 0x33},
        {STAGE_PIECE, 3, 1, 0x0185, {0x0000}, IDLE_HANDLER, 0x33},  // 0 is started too
        {STAGE_PIECE, 2, 5, 0x0185, {}, REMOVE_TASK, 0x33},         // progress 5: removed
        {STAGE_PIECE, 3, 5, 0x0185, {}, REMOVE_TASK, 0x33},
        {PROGRESS_PIECE, 7, 0, 0x0185, {0x0180}, IDLE_HANDLER, 0x33},
        {PROGRESS_PIECE, 7, 14, 0x0185, {0x018E}, IDLE_HANDLER, 0x33},
        {PROGRESS_PIECE, 7, 2, 0x0185, {}, REMOVE_TASK, 0x33},      // 0: no piece
        {PROGRESS_PIECE, 7, 5, 0x0185, {0x0185}, IDLE_HANDLER, 160},  // placed at 160, entry 5
        {PROGRESS_PIECE, 7, 5, 0x0000, {}, REMOVE_TASK, 160},
        {PROGRESS_PIECE, 7, 4, 0x0000, {0x0184}, IDLE_HANDLER, 0x33},
        {PROGRESS_PIECE, 7, 6, 0x0000, {0x0186}, IDLE_HANDLER, 0x33},
    };
    for (const Case& c : cases) {
        Piece t(c.stage, c.progress);
        t.first_turn(c.entry, c.entry_5);
        const uint32_t record = c.entry == STAGE_PIECE ? 0x022CFE : 0x022D0C;
        // The record is expected in the removal cases too, so the object is initialised even when
        // the piece does not stay.
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{record});
        EXPECT_EQ(t.s.actions(), c.actions) << std::hex << c.entry << " stage " << c.stage << " progress " << c.progress;
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read32(TASK), c.handler) << std::hex << c.entry << " progress " << c.progress;
        EXPECT_EQ(t.m.read16(TASK + POS_X), c.x) << std::hex << c.entry << " progress " << c.progress;
        EXPECT_EQ(t.m.read16(TASK + POS_X + 2), 0) << "only the integer word is written";
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0) << "nothing drawn on the first turn";
    }
}

TEST(KeyedScenePieces, TheSharedHandlerMovesAndDrawsEveryTurn) {
    Piece t(0, 0);
    t.first_turn(PROGRESS_PIECE);
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(t.m.call(t.m.read32(TASK)));
    }
    // The list is not cleared between turns, so it holds the first turn's two calls followed by
    // one UPDATE and DISPLAY pair for each later turn.
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, UPDATE, DISPLAY, UPDATE, DISPLAY}));
    EXPECT_EQ(t.m.read32(TASK), IDLE_HANDLER);
}

}  // namespace
