// Display-slot handlers that move a block in a straight line: the slide across 64 pixels that
// stops exactly at the far edge, the glide, and the two hand-overs to slot_motion_handler.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Writes a handler address into the first long word of one block, runs it and compares the block's
// fields. A handler changes the block's state by storing another address there: the start routine
// picks a slide direction, and that slide installs the idle handler at its edge. Positions and
// speeds are signed 16.16 numbers, so $FFE00000 is -32.0. The last test instead calls addresses
// inside instructions directly, with registers and bytes prepared for them.
constexpr uint32_t BLOCK = 0x100B00;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t START_SLIDE = 0x0119FC, SLIDE_LEFT = 0x011A12, SLIDE_RIGHT = 0x011A4A, SLIDE_IDLE = 0x011A70;
constexpr uint32_t START_GLIDE = 0x011A72, GLIDE = 0x011A78, SLOT_MOTION = 0x011AA8;
constexpr uint32_t MINUS_32 = 0xFFE00000, PLUS_32 = 0x00200000;

// Runs the block's handler once per pass, as the task pass does.
void run_pass(GameMachine& m) {
    // The address is read from the block on each pass, so a handler stored by one pass runs in the
    // next. A failed ASSERT leaves run_pass but not the calling test.
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(m.read32(BLOCK)));
}

// The old position is discarded and the chosen slide moves in the same pass: -32.0 + 4.0 = -28.0,
// or 32.0 - 4.0 = 28.0. At -64.0 the first step already reaches -32.0, so idle is installed at
// once.
TEST(StartSlide, EdgeFromTheSignAndTheFirstStepAtOnce) {
    struct Case {
        const char* what;
        uint16_t palette_set;
        uint32_t speed;
        uint32_t pos_after;
        uint32_t handler_after;
    };
    const Case cases[] = {
        {"bit 15 set: from the left edge, rightward", 0x8000, 0x00040000, 0xFFE40000, SLIDE_RIGHT},
        {"bit 15 clear: from the right edge, leftward", 0x7FFF, 0xFFFC0000, 0x001C0000, SLIDE_LEFT},
        {"a first step that lands on the far edge stops at once", 0x0000, 0xFFC00000, MINUS_32, SLIDE_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write16(PALETTE_SET_NUMBER, c.palette_set);
        m.write32(BLOCK, START_SLIDE);
        m.write32(BLOCK + 32, 0x12345678);
        m.write32(BLOCK + 48, c.speed);
        run_pass(m);
        EXPECT_EQ(m.read32(BLOCK + 32), c.pos_after);
        EXPECT_EQ(m.read32(BLOCK), c.handler_after);
        // D0 keeps the speed even in the third case, where the leftward stop clears it in the
        // block.
        EXPECT_EQ(m.d(0), c.speed);
    }
}

// From the left edge at 4.0 a pass: -28.0 after start_slide, +32.0 exactly on the sixteenth step,
// then idle with the speed kept.
TEST(SlideHandlers, RightwardSlideStopsExactlyAtTheEdge) {
    GameMachine m;
    m.write16(PALETTE_SET_NUMBER, 0x8000);
    m.write32(BLOCK, START_SLIDE);
    m.write32(BLOCK + 48, 0x00040000);
    int steps = 0;
    // The limit of 40 ends the loop if the edge is missed; 64 pixels at 4.0 a pass take 16 steps,
    // counting the one made by the start pass.
    while (m.read32(BLOCK) != SLIDE_IDLE && steps < 40) {
        run_pass(m);
        ++steps;
        if (steps == 1) {
            EXPECT_EQ(m.read32(BLOCK + 32), 0xFFE40000u);
        }
    }
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(m.read32(BLOCK + 32), PLUS_32);
    EXPECT_EQ(m.read32(BLOCK + 48), 0x00040000u);
    // The speed is still 4.0, so this pass shows that idle ignores it.
    run_pass(m);
    EXPECT_EQ(m.read32(BLOCK + 32), PLUS_32);
}

// A slide adds the speed, then tests the one edge it heads for: -31.0 - 16.0 = -47.0 is cut to
// -32.0, and 31.5 + 1.0 = 32.5 to 32.0. The left stop clears the speed at +48, the right stop
// keeps it.
TEST(SlideHandlers, OneStepEach) {
    struct Case {
        const char* what;
        uint32_t handler;
        uint32_t pos, speed;
        uint32_t pos_after, speed_after, handler_after;
    };
    const Case cases[] = {
        {"left: still above -32.0", SLIDE_LEFT, 0xFFE80000, 0xFFFF0000, 0xFFE70000, 0xFFFF0000, SLIDE_LEFT},
        {"left: landing exactly on -32.0 stops and clears the speed", SLIDE_LEFT, 0xFFE10000, 0xFFFF0000, MINUS_32,
         0, SLIDE_IDLE},
        {"left: overshooting is cut to -32.0", SLIDE_LEFT, 0xFFE10000, 0xFFF00000, MINUS_32, 0, SLIDE_IDLE},
        {"left: a speed pointing away never stops", SLIDE_LEFT, 0x001F0000, 0x00010000, 0x00200000, 0x00010000,
         SLIDE_LEFT},
        {"right: still below +32.0", SLIDE_RIGHT, 0x001E0000, 0x00010000, 0x001F0000, 0x00010000, SLIDE_RIGHT},
        {"right: landing exactly on +32.0 stops, the speed stays", SLIDE_RIGHT, 0x001F0000, 0x00010000, PLUS_32,
         0x00010000, SLIDE_IDLE},
        {"right: overshooting is cut to +32.0", SLIDE_RIGHT, 0x001F8000, 0x00010000, PLUS_32, 0x00010000,
         SLIDE_IDLE},
        {"right: a speed pointing away never stops", SLIDE_RIGHT, 0xFFE00000, 0xFFFF0000, 0xFFDF0000, 0xFFFF0000,
         SLIDE_RIGHT},
        {"idle does nothing", SLIDE_IDLE, 0x00050000, 0x00010000, 0x00050000, 0x00010000, SLIDE_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write32(BLOCK, c.handler);
        m.write32(BLOCK + 32, c.pos);
        m.write32(BLOCK + 48, c.speed);
        run_pass(m);
        EXPECT_EQ(m.read32(BLOCK + 32), c.pos_after);
        EXPECT_EQ(m.read32(BLOCK + 48), c.speed_after);
        EXPECT_EQ(m.read32(BLOCK), c.handler_after);
    }
}

// Either entry makes exactly one step and leaves GLIDE installed: 16.0 - 0.5 = 15.5 at +32 and
// 32.0 + 1.5 = 33.5 at +44.
TEST(GlideHandlers, StartGlideRunsTheFirstStep) {
    for (uint32_t entry : {START_GLIDE, GLIDE}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        m.write32(BLOCK, entry);
        m.write32(BLOCK + 32, 0x00100000);
        // This value must vanish: +40 receives a copy of +44 after the step and is not itself
        // advanced.
        m.write32(BLOCK + 40, 0x00550000);
        m.write32(BLOCK + 44, 0x00200000);
        m.write32(BLOCK + 48, 0xFFFF8000);
        m.write32(BLOCK + 56, 0x00018000);
        run_pass(m);
        EXPECT_EQ(m.read32(BLOCK), GLIDE);
        EXPECT_EQ(m.read32(BLOCK + 32), 0x000F8000u);
        EXPECT_EQ(m.read32(BLOCK + 44), 0x00218000u);
        EXPECT_EQ(m.read32(BLOCK + 40), 0x00218000u);
        EXPECT_EQ(m.read32(BLOCK + 48), 0xFFFF8000u);
        EXPECT_EQ(m.d(0), 0x00018000u);
    }
}

TEST(SlotMotionHandOvers, InstallSlotMotionHandler) {
    struct Case {
        uint32_t entry;
        uint32_t vel_height_after;
    };
    const Case cases[] = {{0x011A90, 0x00012345}, {0x011A98, 0xFFFFC000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.write32(BLOCK, c.entry);
        // The first entry keeps this value; the second replaces it with $FFFFC000, which is -0.25.
        m.write32(BLOCK + 60, 0x00012345);
        m.write32(BLOCK + 32, 0x00300000);
        run_pass(m);
        EXPECT_EQ(m.read32(BLOCK), SLOT_MOTION);
        EXPECT_EQ(m.read32(BLOCK + 60), c.vel_height_after);
        EXPECT_EQ(m.read32(BLOCK + 32), 0x00300000u);
    }
}

// The decodes inside instructions: their stray ORs, then the slide's own steps.
TEST(SlideHandlers, EntriesInsideInstructions) {
    // One machine serves all three calls, so the 15.0 left by the first is the position the later
    // two find.
    GameMachine m;
    m.write32(BLOCK + 32, 0x00100000);
    m.write32(BLOCK + 48, 0xFFFF0000);
    m.write32(BLOCK, SLIDE_LEFT);
    m.a(0) = 0x100C02;
    // Bits already set tell an OR from a plain store: $01 with $BC gives $BD in the upper byte. A0
    // starts two above because it steps down one byte before each OR.
    m.write16(0x100C00, 0x0101);
    m.d(1) = 0x00000100;
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x011A06));  // ORs 0 and $BC below A0, $12 into D1, then slide_left_handler
    EXPECT_EQ(m.a(0), 0x100C00u);
    EXPECT_EQ(m.read16(0x100C00), 0xBD01);
    EXPECT_EQ(m.d(1), 0x00000112u);
    EXPECT_EQ(m.read32(BLOCK + 32), 0x000F0000u);

    m.a(0) = 0x100C10;
    // $100C10 + 4 + 32 = $100C34, where $01 with $AC gives $AD. This entry lies past the addition,
    // so the position stays, and being above -32.0 it does not stop the slide.
    m.d(0) = 0x00000004;
    m.write8(0x100C34, 0x01);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x011A14));  // ORs $AC at A0 + D0.w + 32, then the comparison only
    EXPECT_EQ(m.read8(0x100C34), 0xAD);
    EXPECT_EQ(m.read32(BLOCK + 32), 0x000F0000u);

    m.a(0) = 0x100C21;
    m.write8(0x100C20, 0x10);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(0x011A20));  // ORs 4 below A0, then returns
    EXPECT_EQ(m.a(0), 0x100C20u);
    EXPECT_EQ(m.read8(0x100C20), 0x14);
    EXPECT_EQ(m.read32(BLOCK), SLIDE_LEFT);
}

}  // namespace
