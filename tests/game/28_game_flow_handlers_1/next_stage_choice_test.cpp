// game_mode_9_entry: the sides in play, the opponent of a one-side run and the next stage.
#include <gtest/gtest.h>

#include <cstdint>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

constexpr uint32_t GAME_MODE_9_ENTRY = 0x00C40C;
constexpr uint32_t random_byte = 0x072E80;
constexpr uint32_t sides_in_play = 0x100024;   // A4+36
constexpr uint32_t deciding_side = 0x100025;   // A4+37
constexpr uint32_t match_player_sides = 0x1041D6;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t opponent_order = 0x105632;
constexpr uint32_t side_1_type = 0x10561C;
constexpr uint32_t side_2_type = 0x10561E;
constexpr uint32_t side_1_flags = 0x105624;
constexpr uint32_t side_2_flags = 0x105625;
constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t previous_stage_number = 0x105628;
constexpr uint32_t deciding_type = 0x107FB6;
// The stage used from progress 13 on. The late-stage menu stores 12, 13 or 14 at this address for
// its rows 1 to 3.
constexpr uint32_t late_stage_number = 0x107FBC;
constexpr uint32_t random_stage_table = 0x00C52A;
constexpr uint32_t CONTINUATION = 0x00C54E;

// sides is a bit mask: bit 0 puts side 1 in play, bit 1 side 2. progress indexes opponent_order,
// so it must stay within 0 to 14, the bytes that run() fills.
struct Setup {
    uint8_t sides;
    uint16_t progress;
    uint16_t type_1, type_2;
};

// The fields that depend on the setup, read after the pass. previous is the stage that was current
// before it.
struct Result {
    uint16_t type_1, type_2;
    uint8_t flags_1, flags_2;
    uint16_t stage, previous;
};

Result run(const Setup& s) {
    FlowMachine f({});
    GameMachine& m = f.m;
    m.write32(flow_handler, GAME_MODE_9_ENTRY);
    m.write32(flow_continuation, CONTINUATION);
    m.write8(sides_in_play, s.sides);
    m.write8(play_side_flags, 0xFC);  // last match's flags: cleared first
    m.write16(flow_progress, s.progress);
    for (int i = 0; i < 15; ++i) m.write8(opponent_order + i, static_cast<uint8_t>(i + 1));  // type = progress + 1
    m.write16(side_1_type, s.type_1);
    m.write16(side_2_type, s.type_2);
    // The two flag bytes differ in more than bit 0, so a result tells which one was copied: $20
    // becomes $21 and $31 becomes $30.
    m.write8(side_1_flags, 0x20);
    m.write8(side_2_flags, 0x31);
    m.write16(stage_number, 0x55);
    m.write16(late_stage_number, 13);
    f.run_pass();
    EXPECT_EQ(m.read16(game_mode), 9);
    // Only the two low bits count, so $FC gives 0, the same as no side at all.
    EXPECT_EQ(m.read16(match_player_sides), s.sides & 3);
    EXPECT_EQ(m.read8(play_side_flags), s.sides & 3);
    // The continuation has to be in place before the pass, because the step ends by making it the
    // handler.
    EXPECT_EQ(m.read32(flow_handler), CONTINUATION);
    return {m.read16(side_1_type), m.read16(side_2_type), m.read8(side_1_flags), m.read8(side_2_flags),
            m.read16(stage_number), m.read16(previous_stage_number)};
}

TEST(GameMode9Entry, OneSideTakesTheOpponentAtTheProgress) {
    // Side 1 in play: side 2 gets opponent_order[2] = 3 with flag byte 0.
    Result r = run({0x01, 2, 7, 0});
    EXPECT_EQ(r.type_2, 3);
    EXPECT_EQ(r.flags_2, 0);
    EXPECT_EQ(r.type_1, 7);
    EXPECT_EQ(r.flags_1, 0x20);
    EXPECT_EQ(r.stage, 3);
    // $55 was the stage before the pass: the old number is saved before the new one replaces it.
    EXPECT_EQ(r.previous, 0x55);
    // The same fighter on both sides: the chosen side's flags are the other's with bit 0 inverted.
    r = run({0x01, 2, 3, 0});
    EXPECT_EQ(r.flags_2, 0x21);
    // Side 2 in play, and no side bit at all: side 1 is chosen.
    for (uint8_t sides : {0x02, 0x00, 0xFC}) {
        SCOPED_TRACE(sides);
        // Order byte 4 holds 5, the type side 2 already has, so the flag rule for equal fighters
        // applies here too.
        r = run({sides, 4, 0, 5});
        EXPECT_EQ(r.type_1, 5);
        EXPECT_EQ(r.flags_1, 0x30);  // side 2 has the same type: $31 with bit 0 inverted
        EXPECT_EQ(r.type_2, 5);
        EXPECT_EQ(r.stage, 5);
    }
}

TEST(GameMode9Entry, OneSideStageByProgress) {
    const struct { uint16_t progress; uint16_t type_1; uint16_t stage; } cases[] = {
        {5, 7, 4},    // progress 5: stage 4 whatever the fighters
        {11, 1, 15}, {11, 2, 15}, {11, 3, 15}, {11, 4, 12},  // 15 only against types 1 to 3
        {12, 7, 13},  // the opponent's type
        {13, 7, 13}, {14, 7, 13},  // from 13 on the late stage
    };
    // Progress 11 always picks type 12 here. Against type 3 the stage is 15, but against type 4 it
    // is the opponent's own 12. Progress 14 picks type 15 yet takes stage 13 from
    // late_stage_number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress * 100 + c.type_1);
        Result r = run({0x01, c.progress, c.type_1, 0});
        EXPECT_EQ(r.type_2, c.progress + 1);
        EXPECT_EQ(r.stage, c.stage);
    }
}

TEST(GameMode9Entry, BothSidesFollowTheDecidingSideOrDrawAStage) {
    const struct { uint8_t decide; uint16_t type_1, type_2; bool random; uint16_t stage; } cases[] = {
        {1, 11, 2, false, 11}, {0, 11, 2, false, 2}, {1, 0x8001, 2, false, 0x8001}, {0, 4, 12, true, 0}};
    // A deciding type of 11 is still used as the stage, while 12 leads to a random draw. The
    // comparison is signed: $8001 is negative, counts as below the limit and is stored unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_1 * 100 + c.type_2);
        FlowMachine f({});
        GameMachine& m = f.m;
        m.stand_in(random_byte, [](GameMachine& g) { g.d(0) = 0xFFFFFF06; });  // AND 3 = 2
        // Index 2 selects the third word, $0103. The four words cover the mask's whole range of 0
        // to 3.
        m.patch_rom(random_stage_table, {0x0101, 0x0102, 0x0103, 0x0104});
        m.write32(flow_handler, GAME_MODE_9_ENTRY);
        m.write32(flow_continuation, CONTINUATION);
        m.write8(sides_in_play, 3);
        m.write8(deciding_side, c.decide);
        m.write16(side_1_type, c.type_1);
        m.write16(side_2_type, c.type_2);
        m.write16(stage_number, 0x55);
        m.write16(previous_stage_number, 0x66);
        f.run_pass();
        // The deciding type is stored on the random path as well: 12 is kept here although the
        // stage comes from the table.
        EXPECT_EQ(m.read16(deciding_type), c.decide ? c.type_1 : c.type_2);
        EXPECT_EQ(m.read16(stage_number), c.random ? 0x0103 : c.stage);
        // Unlike the one-side path, this one leaves the previous stage alone.
        EXPECT_EQ(m.read16(previous_stage_number), 0x66);
        EXPECT_EQ(m.read16(side_1_type), c.type_1);
        EXPECT_EQ(m.read32(flow_handler), CONTINUATION);
    }
}

}  // namespace
