// The scene-piece constructors a-h and scene_piece_handler: each constructor initialises from
// its own record, starts its action with bit 6 of object_flags set and installs the handler
// only after set_object_action returns; the piece is first moved and drawn on its second turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PIECE_HANDLER = 0x022E2A;

struct Member {
    uint32_t entry, record;
    uint16_t action;
};

const Member MEMBERS[] = {
    {0x022D1A, 0x022E38, 0x0121}, {0x022D3C, 0x022E46, 0x0121}, {0x022D5E, 0x022E54, 0x0122},
    {0x022D80, 0x022E62, 0x0122}, {0x022DA2, 0x022E70, 0x0125}, {0x022DC4, 0x022E7E, 0x0125},
    {0x022DE6, 0x022E8C, 0x0124}, {0x022E08, 0x022E9A, 0x0123},
};

TEST(ScenePieceConstructors, EachStartsItsOwnActionAndDrawsFromTheSecondTurnOn) {
    for (const Member& member : MEMBERS) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK, member.entry);
        ASSERT_TRUE(m.call(member.entry));
        EXPECT_EQ(s.records(), std::vector<uint32_t>{member.record}) << std::hex << member.entry;
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{member.action}) << std::hex << member.entry;
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION}));
        EXPECT_EQ(m.read32(TASK), PIECE_HANDLER);

        // The second turn: moved and drawn, and the handler stays.
        s.forget_routines();
        m.write32(TASK + VEL_X, 0x00018000);
        ASSERT_TRUE(m.call(m.read32(TASK)));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00018000u);
        EXPECT_EQ(m.read32(TASK), PIECE_HANDLER);
    }
}

TEST(ScenePieceConstructors, TheHandlerIsStoredOnlyAfterTheActionStarts) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    uint32_t handler_at_action = 0;
    m.stand_in(SET_ACTION, [&](GameMachine& g) { handler_at_action = g.read32(TASK); });
    m.write32(TASK, 0x022D80);
    ASSERT_TRUE(m.call(0x022D80));
    EXPECT_EQ(handler_at_action, 0x022D80u);
    EXPECT_EQ(m.read32(TASK), PIECE_HANDLER);
}

}  // namespace
