// The visibility test, the scroll-window wrap, the parallax-layer display handler, the per-stage
// dispatch and the animate-and-display handlers that most stage objects share.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Calls shared object routines at their machine addresses and compares registers, flags and object
// memory with values worked out by hand. The tables cover the edges of each calculation: the
// visibility test, the wrap by 320 and the layer scroll. The dispatch and display tests record
// which routines were reached and in what order. An object is the memory block at TASK, addressed
// through A4, and the layer display handler depends on the visibility test's answer to decide
// whether to draw.
constexpr uint32_t APPLY_LAYER_SCROLL_X = 0x01799E, LAYER_DISPLAY = 0x017952, OFFSCREEN_EXIT = 0x017A08,
                   STAGE_SELECTOR = 0x017A0C, WRAP_DECODE = 0x01790A;
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C, SCROLL_HEIGHT = 0x100A28, SCROLL_HEIGHT_OFFSET = 0x100A7C,
                   STAGE_NUMBER = 0x105626;
constexpr uint32_t SPRITE_OFFSET = 84, SPRITE_WIDTH = 92, NOT_MIRRORED = 113, SCALE_BYTE = 115;

struct Sprite {
    int16_t x;           // integer word of pos_x
    int16_t offset;      // sprite left offset (+84)
    uint8_t width;       // width byte (+92): (byte + 1) columns of 16
    uint8_t flags;       // display flags (+116)
    uint8_t mirrored;    // not_mirrored (+113)
    uint8_t frame;       // frame flags (+106)
    uint8_t scale;       // scale byte (+115)
};

// Lays the sprite out at the offsets the routine reads relative to A4. The casts keep the bit
// patterns of negative words, so -24 is stored as 0xFFE8.
void place(GameMachine& m, const Sprite& s) {
    m.a(4) = TASK;
    m.write16(TASK + POS_X, static_cast<uint16_t>(s.x));
    m.write16(TASK + SPRITE_OFFSET, static_cast<uint16_t>(s.offset));
    m.write8(TASK + SPRITE_WIDTH, s.width);
    m.write8(TASK + DISPLAY_FLAGS, s.flags);
    m.write8(TASK + NOT_MIRRORED, s.mirrored);
    m.write8(TASK + FRAME_DATA_TOP, s.frame);
    m.write8(TASK + SCALE_BYTE, s.scale);
}

struct VisibilityCase {
    const char* what;
    Sprite sprite;
    bool visible;
    int16_t left;        // D2.w on return
    int16_t right;       // D3.w on return
};

// Layer scrolls: layer 0 at 100, 1 at 200, 2 at 300, 3 at -50 (integer words).
void set_layer_scrolls(GameMachine& m) {
    const int16_t scrolls[4] = {100, 200, 300, -50};
    // The cast sign-extends and the shift then drops the extension, so -50 becomes 0xFFCE8000. The
    // half-pixel fraction is there to show that only the integer word counts: X 150 on layer 0
    // gives 50.
    for (int i = 0; i < 4; ++i) m.write32(LAYER_SCROLL_X + 4 * i, static_cast<uint32_t>(scrolls[i]) << 16 | 0x8000);
}

TEST(ApplyLayerScrollX, EdgesAgainstTheWidenedScreen) {
    // A sprite is visible when its right edge is above -8 and its left edge is below 328, the
    // 320-pixel screen widened by 8 on each side. Mirroring replaces the offset by width - offset:
    // 32 - 8 = 24, so X 100 gives 76 to 108. Scale 0x7F halves both: offset 4 and width 16 give 96
    // to 112. An offset of -3 at half size is -1.5 and floors to -2, so the left edge is 102.
    const VisibilityCase cases[] = {
        // Screen positions (bit 6): left = X - offset, right = left + 16 x (width byte + 1).
        {"inside", {100, 8, 1, 0x40, 0, 0, 0xFF}, true, 92, 124},
        {"right edge -8 is off", {-24, 0, 0, 0x40, 0, 0, 0xFF}, false, -24, -8},
        {"right edge -7 is on", {-23, 0, 0, 0x40, 0, 0, 0xFF}, true, -23, -7},
        {"left edge 327 is on", {327, 0, 0, 0x40, 0, 0, 0xFF}, true, 327, 343},
        {"left edge 328 is off", {328, 0, 0, 0x40, 0, 0, 0xFF}, false, 328, 344},
        {"width byte $FF is width 0", {50, 0, 0xFF, 0x40, 0, 0, 0xFF}, true, 50, 50},
        {"zero width at -8 is off", {-8, 0, 0xFF, 0x40, 0, 0, 0xFF}, false, -8, -8},
        // Layer positions: the layer chosen by bits 2-3 is subtracted first.
        {"layer 0", {150, 0, 0, 0x00, 0, 0, 0xFF}, true, 50, 66},
        {"layer 2", {150, 0, 0, 0x08, 0, 0, 0xFF}, false, -150, -134},
        {"layer 3, other bits ignored", {150, 0, 0, 0x3F, 0, 0, 0xFF}, true, 200, 216},
        // Mirroring: offset measured from the other side of the sprite (width 32 here).
        {"not_mirrored bit 0", {100, 8, 1, 0x40, 1, 0, 0xFF}, true, 76, 108},
        {"not_mirrored bit 1 only", {100, 8, 1, 0x40, 2, 0, 0xFF}, true, 92, 124},
        {"frame flags bit 7", {100, 8, 1, 0x40, 0, 0x80, 0xFF}, true, 76, 108},
        {"frame flags bit 6", {100, 8, 1, 0x40, 0, 0x40, 0xFF}, true, 92, 124},
        // Scale (byte + 1) / 256 on offset and width.
        {"half size", {100, 8, 1, 0x40, 0, 0, 0x7F}, true, 96, 112},
        {"quarter size, negative offset", {100, -40, 3, 0x40, 0, 0, 0x3F}, true, 110, 126},
        {"scale floors toward minus", {100, -3, 0, 0x40, 0, 0, 0x7F}, true, 102, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        set_layer_scrolls(m);
        place(m, c.sprite);
        // Marker values: A0 must keep its marker when no layer scroll is read, and D0 must be
        // replaced as a whole long, not just in its low word.
        m.a(0) = 0x00ABCDEF;
        m.d(0) = 0x12345678;
        ASSERT_TRUE(m.call(APPLY_LAYER_SCROLL_X));
        EXPECT_EQ(m.d(0), c.visible ? 0u : 0xFFFFFFFFu);
        // The flags agree with D0, Z for 0 and N for -1, so a caller can branch straight after the
        // call without testing D0 again.
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.visible);
        EXPECT_EQ(m.flag(FLAG_N) != 0, !c.visible);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
        EXPECT_EQ(static_cast<int16_t>(m.d(2)), c.left);
        EXPECT_EQ(static_cast<int16_t>(m.d(3)), c.right);
        // A0 is the scroll block only when a layer scroll was read.
        EXPECT_EQ(m.a(0), (c.sprite.flags & 0x40) ? 0x00ABCDEFu : 0x100A00u);
    }
}

TEST(ApplyLayerScrollX, WritesNoMemory) {
    GameMachine m;
    set_layer_scrolls(m);
    // Layer 1, a mirrored sprite and half size together, so that the layer, mirror and scale steps
    // all have work to do while memory is watched.
    place(m, {150, 8, 1, 0x04, 1, 0x80, 0x7F});
    std::vector<uint8_t> before;
    for (uint32_t a = TASK; a < TASK + 256; ++a) before.push_back(m.read8(a));
    ASSERT_TRUE(m.call(APPLY_LAYER_SCROLL_X));
    for (uint32_t a = TASK; a < TASK + 256; ++a) EXPECT_EQ(m.read8(a), before[a - TASK]) << std::hex << a;
    // Layer 1's scroll as seeded: 200 is 0xC8, with the 0x8000 fraction below it.
    EXPECT_EQ(m.read32(LAYER_SCROLL_X + 4), 0x00C88000u);
}

TEST(OffscreenExit, ReportsOffScreen) {
    GameMachine m;
    // D0 and the flags start as the on-screen answer, so the routine has to change both.
    m.d(0) = 0;
    set_ccr(m, 0x04);
    ASSERT_TRUE(m.call(OFFSCREEN_EXIT));
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
    // The mask drops the extend flag and keeps N, Z, V and C; 0x08 is N alone.
    EXPECT_EQ(ccr() & 0x0F, 0x08);
}

struct WrapCase {
    const char* what;
    uint32_t scroll;
    uint32_t x;
    uint32_t expected;
};

TEST(WrapXToScrollWindow, WholeStepsOf320) {
    // All values are 16.16, so one step of 320.0 is 0x01400000. A distance of exactly 320.0 stays,
    // yet exactly 640.0 goes to 0 and not to 320.0, so stepping only until X is inside the window
    // would not match. At 959.5 two steps are taken: 0x03BF8000 - 0x02800000 = 0x013F8000, which
    // is 319.5.
    const WrapCase cases[] = {
        {"320.0 exactly stays", 0x00648000, 0x01A48000, 0x01A48000},
        {"320.0 and one unit", 0x00648000, 0x01A48001, 0x00648001},
        {"just left of the window", 0x00648000, 0x00640000, 0x01A40000},
        {"640.0 right", 0x00648000, 0x02E48000, 0x00648000},
        {"640.0 left", 0x02E48000, 0x00648000, 0x02E48000},
        {"inside", 0x00640000, 0x00C81234, 0x00C81234},
        {"959.5 right: twice", 0x00000000, 0x03BF8000, 0x013F8000},
        {"negative scroll", 0xFF000000, 0xFEFF0000, 0x003F0000},
        {"negative X, positive scroll: a signed distance", 0x00100000, 0xFFF00000, 0x01300000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = TASK;
        m.write32(SCROLL_X, c.scroll);
        m.write32(TASK + POS_X, c.x);
        ASSERT_TRUE(m.call(WRAP_X));
        EXPECT_EQ(m.read32(TASK + POS_X), c.expected);
        // The scroll position is also left in D0, as a full long.
        EXPECT_EQ(m.d(0), c.scroll);
        // The difference is taken unsigned and then read as signed, so it also holds for a
        // negative scroll. Both ends of the window, 0 and 320.0, are allowed.
        const int32_t distance = static_cast<int32_t>(m.read32(TASK + POS_X) - c.scroll);
        EXPECT_TRUE(distance >= 0 && distance <= 0x01400000) << distance;
    }
}

// The last word of the display call's address taken as code: MOVE.L $4E75(A6),(A2)+, then the wrap.
TEST(WrapXToScrollWindow, DecodeInsideTheDisplayCallStoresThroughA2ThenWraps) {
    GameMachine m;
    m.a(4) = TASK;
    m.a(6) = 0x100000;
    m.a(2) = 0x100300;
    m.write32(0x100000 + 0x4E75 - 1, 0x89ABCDEF);  // odd address: the bus reads the even words
    m.write32(SCROLL_X, 0x00100000);
    // X 352 is 336 from scroll 16, more than 320, so one step back gives 32. That shows the wrap
    // still runs after the stray store.
    m.write32(TASK + POS_X, 0x01600000);
    ASSERT_TRUE(m.call(WRAP_DECODE));
    EXPECT_EQ(m.read32(0x100300), m.read32(0x104E74));
    EXPECT_EQ(m.a(2), 0x100304u);
    EXPECT_EQ(m.read32(TASK + POS_X), 0x00200000u);
}

struct LayerCase {
    const char* what;
    uint16_t scroll_x;
    uint16_t x_factor;
    uint16_t scroll_height;
    uint16_t height_factor;
    uint16_t height_offset;
    int16_t x;
    int16_t height;
};

// The scroll word is multiplied by its factor, only the low word of the product is kept, and that
// is shifted right by 4 as a signed number. The result is subtracted from the layer place, and the
// height offset is subtracted unscaled. Half speed: 100 x 8 = 800, shifted to 50, so X is 350;
// height is 60 - 10 - 5 = 45. 2048 x 17 is $8800, or -30720 signed, shifted to -1920, so X is
// 2320. $FFFF x 1 is -1 and stays -1 after the shift, so X is 401.
TEST(LayerScrollDisplayHandler, PositionsFromLayerAndScroll) {
    // Layer X 400, layer height 60.
    const LayerCase cases[] = {
        {"factor 0 keeps the layer place", 1000, 0, 300, 0, 0, 400, 60},
        {"one to one", 100, 16, 20, 16, 0, 300, 40},
        {"half speed, offset added", 100, 8, 20, 8, 5, 350, 45},
        {"low word $10000 is 0", 4096, 16, 0, 0, 0, 400, 60},
        {"low word $8800 is -1920", 2048, 17, 2048, 17, 0, 2320, 1980},
        {"arithmetic shift floors", 0xFFFF, 1, 0, 0, 0, 401, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(SCROLL_X, c.scroll_x);
        // Nonzero fractions in the scroll and in the layer place, 0x1234 here and 0xFFFF below,
        // must not carry into the integer results.
        m.write16(SCROLL_X + 2, 0x1234);
        m.write16(SCROLL_HEIGHT, c.scroll_height);
        m.write16(SCROLL_HEIGHT_OFFSET, c.height_offset);
        m.write32(TASK + 128, 0x01900000);
        m.write32(TASK + 132, 0x003CFFFF);
        m.write16(TASK + 136, c.x_factor);
        m.write16(TASK + 138, c.height_factor);
        m.write16(TASK + POS_X + 2, 0xABCD);
        m.write16(TASK + HEIGHT + 2, 0x4321);
        ASSERT_TRUE(m.call(LAYER_DISPLAY));
        EXPECT_EQ(static_cast<int16_t>(m.read16(TASK + POS_X)), c.x);
        EXPECT_EQ(static_cast<int16_t>(m.read16(TASK + HEIGHT)), c.height);
        EXPECT_EQ(m.read16(TASK + POS_X + 2), 0xABCD);  // fraction words untouched
        EXPECT_EQ(m.read16(TASK + HEIGHT + 2), 0x4321);
        EXPECT_EQ(s.count(UPDATE), 1);
    }
}

TEST(LayerScrollDisplayHandler, DrawnOnlyWhileOnScreen) {
    for (int16_t layer_x : {int16_t{200}, int16_t{900}}) {
        SCOPED_TRACE(layer_x);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write16(SCROLL_X, 0);
        m.write16(TASK + 128, static_cast<uint16_t>(layer_x));
        // Bit 6 marks a screen position, so the visibility test subtracts no layer scroll; scale
        // 0xFF below is full size. That leaves the layer X alone to decide, 200 being inside and
        // 900 beyond the limit of 328.
        m.write8(TASK + DISPLAY_FLAGS, 0x40);
        m.write8(TASK + SCALE_BYTE, 0xFF);
        ASSERT_TRUE(m.call(LAYER_DISPLAY));
        EXPECT_EQ(s.routines(), (layer_x < 328 ? std::vector<uint32_t>{UPDATE, DISPLAY} : std::vector<uint32_t>{UPDATE}));
        // The visibility answer is still in D0 when the handler returns, whether or not it
        // displayed.
        EXPECT_EQ(m.d(0), layer_x < 328 ? 0u : 0xFFFFFFFFu);
    }
}

TEST(StageSelectorValue, JumpsThroughTheStageTable) {
    for (uint16_t stage : {uint16_t{0}, uint16_t{3}, uint16_t{14}}) {
        SCOPED_TRACE(stage);
        GameMachine m;
        const uint32_t target = 0x0F8000 + stage * 0x10;
        // Table entries are four bytes, written as high word then low word. Stage 3 uses the entry
        // at 0x017A26, which is made to point to 0x0F8030.
        m.patch_rom(0x017A1A + 4 * stage, {static_cast<uint16_t>(target >> 16), static_cast<uint16_t>(target)});
        services::GameServices s(m);
        s.stand_in(target);
        m.write16(STAGE_NUMBER, stage);
        // The set upper half shows that only the low word of D0 is replaced by the table offset:
        // stage 3 must arrive as 0xFFFF000C.
        m.d(0) = 0xFFFF0000;
        ASSERT_TRUE(m.call(STAGE_SELECTOR));  // the stage routine returns to this caller
        const services::ServiceCall routine = s.calls_to(target).at(0);
        EXPECT_EQ(routine.d(0), 0xFFFF0000u | stage * 4u);
        EXPECT_EQ(routine.a(0), target);
        // The target sees the flags of the offset calculation, so Z is set for stage 0 only.
        EXPECT_EQ(routine.ccr(), stage == 0 ? 0x04 : 0x00);
    }
}

TEST(AnimateAndDisplayHandlers, UpdateThenDisplayAtEachCopy) {
    for (uint32_t handler : {0x017900u, 0x016D34u, 0x0178E4u, 0x017FCAu}) {
        SCOPED_TRACE(testing::Message() << std::hex << handler);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, handler);
        m.write32(TASK + VEL_X, 0x00018000);
        ASSERT_TRUE(m.call(handler));
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{UPDATE, DISPLAY}));
        EXPECT_EQ(m.read32(TASK + HANDLER), handler);  // never removes itself
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00018000u);
        // The resume points: the display call, then the return.
        Services s2;
        // Fresh services start with an empty call list, so the display call alone must appear when
        // entry is six bytes in, past the update call.
        object_machine(m, s2);
        ASSERT_TRUE(m.call(handler + 6));
        EXPECT_EQ(s2.routines(), std::vector<uint32_t>{DISPLAY});
        ASSERT_TRUE(m.call(handler + 12));
        // Twelve bytes in, only the return is left, so the list must not have grown.
        EXPECT_EQ(s2.routines(), std::vector<uint32_t>{DISPLAY});
    }
}

}  // namespace
