// Stationary attack body: the first frame (follow-up starts, facing, move class and request
// window), each frame's sounds, end, command test and frame tail, and the moving variant.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Follows the stationary attack body from its first frame, which picks a handler and may open a
// request window, through the window frames to the ordinary frames. The next handler is stored in
// the first long of the fighter, so the tests read P1 to see which state comes next. Body's hooks
// answer through Z, the class byte at +173 or D1, and a test sets the matching fields before it
// enters. The moving variant shares the first frame and falls back to the stationary handlers if
// no per-type motion is found.
constexpr uint32_t FIRST_FRAME = 0x03442E, WINDOW = 0x03447C, EACH_FRAME = 0x0344B4, MOVING = 0x0377A8;
constexpr uint32_t MATCH_PLAYER = 0x0362BC, MOVE_CLASS = 0x036736, REQUEST = 0x0448A8, LOOKUP = 0x0311DC,
                   DISPATCH = 0x0448C2, MOVE_SOUND = 0x0710FA, VOICE = 0x06FA4E, DIRECTION_LOOKUP = 0x034508,
                   UPDATE = 0x00EA14, HIT_LIST = 0x031120, LOOKUP_HIT = 0x03790C, EXTRA_MOTION = 0x0379AA,
                   MOTION = 0x037D1C, MOVE_POINTER_B = 0x0363AC, COMMAND = 0x0FF000;

struct Body : Fighters {
    bool player_match = false, request = false, move_ran = false, admitted = false, per_type = false;
    uint8_t move_class = 1;
    Body() {
        // Here Z set means a match, the reverse of the request and lookup hooks below, where Z
        // clear means yes. DIRECTION_LOOKUP also admits with Z set.
        record(MATCH_PLAYER, [this](GameMachine& g) { set_ccr(g, player_match ? 0x04 : 0); });
        record(MOVE_CLASS, [this](GameMachine& g) { g.write8(g.a(4) + 173, move_class); });
        record(REQUEST, [this](GameMachine& g) { set_ccr(g, request ? 0 : 0x04); });
        record(LOOKUP, [this](GameMachine& g) { set_ccr(g, move_ran ? 0 : 0x04); });
        record(DIRECTION_LOOKUP, [this](GameMachine& g) {
            g.d(1) = 2;  // command 1
            set_ccr(g, admitted ? 0x04 : 0);
        });
        record(LOOKUP_HIT, [this](GameMachine& g) { set_ccr(g, per_type ? 0 : 0x04); });
        record({DISPATCH, MOVE_SOUND, VOICE, UPDATE, HIT_LIST, EXTRA_MOTION, MOTION, MOVE_POINTER_B, COMMAND});
        // This is the second 4-byte entry of the command table, the one for command 1, and the two
        // words make up the address COMMAND.
        m.patch_rom(0x031F60 + 4, {0x000F, 0xF000});
        m.write8(P1 + 132, 0x80);
    }
};

TEST(StationaryAttackBody, FirstFrame) {
    struct Case {
        const char* name;
        bool player_match;
        uint8_t b205, move_class;
        bool per_type;
        uint32_t handler;
        uint8_t window;
    };
    // A +205 of 4 selects the moving variant. Class 2 sets a window of 8 on either path, but the
    // handler differs: 0x03447C stationary, 0x0377DC moving. Without a per-type motion the moving
    // rows end with the stationary handler.
    const Case cases[] = {
        {"class 1", false, 0, 1, false, 0x0344B4, 0},
        {"class 2 opens the window", false, 0, 2, false, 0x03447C, 8},
        {"follow-up B", true, 0, 1, false, 0x0363E0, 0},
        {"moving variant without a per-type motion", false, 4, 2, false, 0x03447C, 8},
        {"moving variant", false, 4, 1, true, 0x037814, 0},
        {"moving variant, class 2", false, 4, 2, true, 0x0377DC, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body b;
        b.player_match = c.player_match;
        b.move_class = c.move_class;
        b.per_type = c.per_type;
        b.m.write8(P1 + 205, c.b205);
        b.m.write8(P1 + 88, 0x00);
        b.m.write8(P1 + 89, 0x55);
        b.m.write8(P1 + 132, 0x01);  // unlike the hold value $80 of +133
        set_ccr(b.m, 0);  // match_move_conditions found nothing
        if (c.per_type) {
            // The moving form goes on after its motion step in code of the next subsystem: stop
            // at the step.
            b.m.a(7) -= 4;
            b.m.write32(b.m.a(7), GameMachine::RETURN_SENTINEL);
            b.m.pc() = FIRST_FRAME;
            ASSERT_TRUE(b.m.run_until(MOTION));
            // This return address is four bytes past the class 1 handler 0x037814, so that handler
            // begins with the motion call.
            EXPECT_EQ(b.m.read32(b.m.a(7)), 0x037818u);
        } else {
            ASSERT_TRUE(b.m.call(FIRST_FRAME));
        }
        EXPECT_EQ(b.m.read32(P1), c.handler);
        EXPECT_EQ(b.m.read8(P1 + 166), c.window);
        EXPECT_EQ(b.m.read8(P1 + 133), 0x80);
        // The facing is taken from +132 only on the stationary path.
        const uint8_t facing = c.b205 || c.player_match ? (c.player_match ? 0x01 : 0x00) : 0x01;
        // +88 starts as 0x00 and +132 as 0x01, so the value shows the source: the rows with +205 =
        // 4 keep 0x00, the others take 0x01.
        EXPECT_EQ(b.m.read8(P1 + 88), facing);
        EXPECT_EQ(b.m.read8(P1 + 89), facing);  // +89 := +88 on every path
        if (!c.per_type) {
            EXPECT_EQ(b.targets().back(), HIT_LIST);
        }
    }
}

TEST(StationaryAttackBody, RequestWindow) {
    struct Case {
        uint8_t anim, window;
        bool request, move_ran;
        uint8_t window_after;
        uint32_t handler_after;
        bool dispatched;
    };
    // With +126 at 0x00 a pending request is not dispatched and the window stays at 5. At 0x20 a
    // request without a move is dispatched before the count, so 5 stays; if a move ran or there is
    // no request, it drops to 4. At 0x10, a window of 0 borrows to 0xFF and the handler becomes
    // EACH_FRAME.
    const Case cases[] = {
        {0x00, 5, true, false, 5, WINDOW, false},   {0x20, 5, false, false, 4, WINDOW, false},
        {0x10, 0, false, false, 0xFF, EACH_FRAME, false}, {0x20, 5, true, false, 5, WINDOW, true},
        {0x20, 5, true, true, 4, WINDOW, false},
    };
    for (const Case& c : cases) {
        Body b;
        b.request = c.request;
        b.move_ran = c.move_ran;
        b.m.write32(P1, WINDOW);
        b.m.write8(P1 + 126, c.anim);
        b.m.write8(P1 + 166, c.window);
        ASSERT_TRUE(b.m.call(WINDOW));
        EXPECT_EQ(b.m.read8(P1 + 166), c.window_after);
        EXPECT_EQ(b.m.read32(P1), c.handler_after);
        EXPECT_EQ(b.calls.back().target == DISPATCH, c.dispatched);
    }
}

TEST(StationaryAttackBody, EachFrame) {
    struct Case {
        uint8_t flags110, frame_flags;
        bool admitted;
        std::vector<uint32_t> calls;
    };
    // The value 0x03 in +110 asks for both sounds, and bit 3 of +106 turns on the command test. An
    // admitted command replaces the frame tail, so UPDATE and HIT_LIST are missing from the last
    // row.
    const Case cases[] = {
        {0x03, 0x00, false, {MOVE_SOUND, VOICE, UPDATE, HIT_LIST}},
        {0x00, 0x08, false, {DIRECTION_LOOKUP, UPDATE, HIT_LIST}},
        {0x00, 0x08, true, {DIRECTION_LOOKUP, COMMAND}},
    };
    for (const Case& c : cases) {
        Body b;
        b.admitted = c.admitted;
        b.m.write8(P1 + 110, c.flags110);
        b.m.write8(P1 + 106, c.frame_flags);
        ASSERT_TRUE(b.m.call(EACH_FRAME));
        EXPECT_EQ(b.targets(), c.calls);
    }
}

TEST(StationaryAttackBody, MovingVariantFallsBackWithoutAPerTypeMotion) {
    Body b;
    // The constructor left 0x80 in +132, so a facing of 0x00 afterwards can only have come from
    // +88.
    b.m.write8(P1 + 88, 0x00);
    b.m.write8(P1 + 89, 0x55);
    set_ccr(b.m, 0x04);  // fighter_lookup_by_hit_code: no entry
    ASSERT_TRUE(b.m.call(MOVING));
    EXPECT_EQ(b.m.read32(P1), 0x0344B4u);
    EXPECT_EQ(b.m.read8(P1 + 88), 0x00);  // the facing was not taken from +132
    EXPECT_EQ(b.m.read8(P1 + 89), 0x00);  // but +89 := +88 still ran
}

}  // namespace
