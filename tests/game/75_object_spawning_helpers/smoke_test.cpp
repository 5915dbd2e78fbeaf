// The burst smoke (a manager that makes one smoke object from its row table) and the slide
// smoke (a manager that makes a puff every 8 passes while its slider slides).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Runs the smoke routines at their placed addresses on an emulated machine, then compares object
// memory, registers and the log of service calls with expected values. Both effects have the same
// chain: a spawner makes a manager for the calling actor, and the manager makes the smoke objects.
// The chain is checked link by link, with the fixtures seeding the memory that the earlier link
// would have left. A routine is entered directly with call, a task pass starts at a given entry
// with pass, and next_pass goes on from the handler stored in the object, so that handler must be
// set first.
constexpr uint32_t SPAWN_SMOKE_MANAGER = 0x069D62, SMOKE_MANAGER_START = 0x069DCA;
constexpr uint32_t SMOKE_MANAGER_STATE = 0x069DE8, SMOKE_RETRY = 0x069E04, BURST_START = 0x069F08;
constexpr uint32_t BURST_STATE = 0x069F5E, SMOKE_ROWS = 0x069E6A, SMOKE_RECORD = 0x06A07E;
constexpr uint32_t SPAWN_SLIDE_MANAGER = 0x069D96, SLIDE_FLAG_DECODE = 0x069DBC;
constexpr uint32_t SLIDE_MANAGER_START = 0x069E74, SLIDE_MANAGER_STATE = 0x069E98, PUFF_START = 0x069FDC;
// STAGE_NUMBER is an absolute address; the other three are byte offsets added to an object's base
// address.
constexpr uint32_t STAGE_NUMBER = 0x105626, EFFECT_FLAGS = 236, SPAWN_DELAY = 184, SPAWN_COUNT = 186;
// The names hold only while blocks are handed out in this order. A fixture that seeds the manager
// itself leaves FIRST_FREE out of its block list, so that the first object the manager makes lands
// in SMOKE.
constexpr uint32_t MANAGER = FIRST_FREE, SMOKE = SECOND_FREE;

TEST(SmokeManagerSpawner, CopiesTheIntegerPositionAndFacing) {
    EffectRun r;
    r.m.write16(ACTOR + POS_X, 11);
    r.m.write16(ACTOR + POS_Y, 22);
    r.m.write16(ACTOR + HEIGHT, 33);
    r.m.write8(ACTOR + FACING, 0x80);
    // The pattern shows that the position goes to the POS fields and that the manager's spawn
    // fields stay untouched.
    r.m.write16(MANAGER + SPAWN_X, 0x5555);
    ASSERT_TRUE(r.m.call(SPAWN_SMOKE_MANAGER));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{SMOKE_MANAGER_START});
    EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x6000});
    EXPECT_EQ(r.m.read16(MANAGER + POS_X), 11);
    EXPECT_EQ(r.m.read16(MANAGER + POS_Y), 22);
    EXPECT_EQ(r.m.read16(MANAGER + HEIGHT), 33);
    EXPECT_EQ(r.m.read8(MANAGER + FACING), 0x80);
    EXPECT_EQ(r.m.read16(MANAGER + SPAWN_X), 0x5555);
    EXPECT_EQ(r.m.d(7), 0u);
    EXPECT_EQ(r.m.flag(FLAG_N), 1);  // the flags of the copied facing

    // With an empty block list the creation fails, and the spawner hands the failure on as -1 in
    // D7, against 0 on success.
    EffectRun none({});
    ASSERT_TRUE(none.m.call(SPAWN_SMOKE_MANAGER));
    EXPECT_EQ(none.m.d(7), 0xFFFFFFFFu);
}

// A manager at (100, 20, 30) and the row 0: x -6, height 12, delay `delay`, mask $81, action $0123.
struct BurstSmoke : EffectRun {
    explicit BurstSmoke(uint8_t facing, uint8_t delay = 5, std::initializer_list<uint32_t> blocks = {SMOKE})
        : EffectRun(blocks) {
        patch_word(SMOKE_ROWS, 0xFFFA);
        patch_word(SMOKE_ROWS + 2, 12);
        // The delay is the high byte and the facing mask the low byte of one word: a delay of 5
        // gives $0581.
        patch_word(SMOKE_ROWS + 4, static_cast<uint16_t>(delay << 8 | 0x81));
        patch_word(SMOKE_ROWS + 6, 0x0123);
        m.write16(MANAGER + POS_X, 100);
        m.write16(MANAGER + POS_Y, 20);
        m.write16(MANAGER + HEIGHT, 30);
        m.write8(MANAGER + FACING, facing);
        // The start has to reset both words before it uses them: a count left at $4444 would index
        // far past row 0.
        m.write16(MANAGER + SPAWN_DELAY, 0x4444);
        m.write16(MANAGER + SPAWN_COUNT, 0x4444);
    }
};

TEST(BurstSmoke, TheManagerMakesOneSmokeFromRowZeroAndEnds) {
    struct Case {
        uint8_t facing, delay;
        int16_t x;
        uint8_t smoke_facing;
    };
    // The row's x offset is mirrored for a nonzero facing, not for bit 7 alone: 100 - 6 = 94 for
    // $00, but 100 + 6 = 106 for $80 and $02. The smoke's facing is the manager's XOR the mask
    // $81, so $80 gives $01 and $02 gives $83. The delay $F0 must come out as 240, which shows
    // that the byte is not sign-extended.
    const Case cases[] = {{0x00, 5, 94, 0x81}, {0x80, 5, 106, 0x01}, {0x02, 0xF0, 106, 0x83}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.facing));
        BurstSmoke r(c.facing, c.delay);
        r.pass(SMOKE_MANAGER_START, MANAGER);
        EXPECT_EQ(r.tag(MANAGER), "Bsmk man");
        EXPECT_EQ(r.created(), std::vector<uint32_t>{BURST_START});
        EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x6000});
        EXPECT_EQ(r.parents(), std::vector<uint32_t>{MANAGER});
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(SMOKE + SPAWN_X)), c.x);
        EXPECT_EQ(r.m.read16(SMOKE + SPAWN_Y), 20);
        EXPECT_EQ(r.m.read16(SMOKE + SPAWN_HEIGHT), 42);
        EXPECT_EQ(r.m.read8(SMOKE + FACING), c.smoke_facing);
        EXPECT_EQ(r.m.read16(SMOKE + ACTION), 0x0123);
        EXPECT_EQ(r.m.read16(MANAGER + SPAWN_DELAY), c.delay);
        EXPECT_EQ(r.m.read16(MANAGER + SPAWN_COUNT), 1);
        EXPECT_EQ(r.m.read32(MANAGER + HANDLER), REMOVE_TASK);
    }
}

// The row is spawn_count x 8 bytes into the table: a manager entered with a count of 1 takes row 1,
// counts on to 2, misses the end test and waits out row 1's delay at the loop head.
TEST(BurstSmoke, TheRowFollowsTheCountInStepsOfEightBytes) {
    BurstSmoke r(0);
    // Past the first row and a word the rows overlay placed code, which the manager reads as
    // data: test rows show which eight bytes it takes.
    r.m.patch_placed_rom(SMOKE_ROWS + 8 + 4, {0x0300, 0x0456});
    // This is the action word of row 2. It would turn up in the smoke if the count were raised
    // before the row address is taken from it.
    r.m.patch_placed_rom(SMOKE_ROWS + 16 + 6, {0x0789});
    r.m.write16(MANAGER + SPAWN_DELAY, 0);
    r.m.write16(MANAGER + SPAWN_COUNT, 1);
    r.pass(SMOKE_MANAGER_STATE, MANAGER);
    EXPECT_EQ(r.created(), std::vector<uint32_t>{BURST_START});
    EXPECT_EQ(r.m.read16(SMOKE + ACTION), 0x0456);
    EXPECT_EQ(r.m.read16(MANAGER + SPAWN_COUNT), 2);
    // Row 1's delay of 3 is loaded after the spawn, and the loop head takes one off in the same
    // pass, which leaves 2.
    EXPECT_EQ(r.m.read16(MANAGER + SPAWN_DELAY), 2);
}

TEST(BurstSmoke, WithoutAFreeBlockTheManagerRetriesInTheSamePass) {
    BurstSmoke r(0, 5, {});
    r.m.a(4) = MANAGER;
    EXPECT_FALSE(r.m.call(SMOKE_MANAGER_START, 20000));  // an unbounded retry
    // The log holds attempts, including those that found no block, so its length shows how often
    // the loop went round.
    EXPECT_GT(r.created().size(), 3u);
    // A failed attempt must not raise the count, or the retry would take the next row and row 0's
    // smoke would be lost.
    EXPECT_EQ(r.m.read16(MANAGER + SPAWN_COUNT), 0);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), SMOKE_MANAGER_STATE);

    BurstSmoke cut(0, 5, {});
    cut.m.a(4) = MANAGER;
    cut.m.write16(MANAGER + SPAWN_COUNT, 0);
    // The block is entered in the middle of the loop, so the flag its branch depends on has to be
    // set by hand.
    cut.m.flag(FLAG_Z) = 0;
    cut.m.run_block(SMOKE_RETRY, 0);
    EXPECT_EQ(cut.m.pc(), SMOKE_MANAGER_STATE);  // the loop head, where the budget is checked
}

TEST(BurstSmoke, TheSmokeKeepsTheManagersFacingOverTheRecordsAndEndsAfterItsLastFrame) {
    EffectRun r;
    r.set_parent(SMOKE, MANAGER);
    r.m.write8(SMOKE + FACING, 0x81);
    r.m.write16(SMOKE + SPAWN_X, 94);
    r.m.write16(SMOKE + SPAWN_Y, 20);
    r.m.write16(SMOKE + SPAWN_HEIGHT, 42);
    r.m.write16(SMOKE + ACTION, 0x0123);
    r.s.stand_in(INIT_OBJECT, [](services::ServiceContext& g) { g.write8(g.a(4) + FACING, 0x55); });
    r.pass(BURST_START, SMOKE);
    EXPECT_EQ(r.tag(SMOKE), "Bnd Smok");
    EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{SMOKE_RECORD});
    EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0 + 3), std::vector<uint32_t>{MANAGER});  // from the parent word
    EXPECT_EQ(r.m.read8(SMOKE + FACING), 0x81);
    EXPECT_EQ(r.m.read16(SMOKE + POS_X), 94);
    EXPECT_EQ(r.m.read16(SMOKE + POS_Y), 20);
    EXPECT_EQ(r.m.read16(SMOKE + HEIGHT), 42);
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0123});
    EXPECT_TRUE(services::every_action_flagged(r.s));
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(r.m.read32(SMOKE + HANDLER), BURST_STATE);
    r.s.clear();
    // Bit 7 marks the end of the animation. The state still updates and displays the smoke in this
    // pass and only leaves REMOVE_TASK as the handler for the next one.
    r.m.write8(SMOKE + ANIM_FLAGS, 0x80);
    r.next_pass(SMOKE);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(r.m.read32(SMOKE + HANDLER), REMOVE_TASK);
}

TEST(SlideSmokeSpawner, MakesOneManagerPerSlider) {
    EffectRun r;
    r.m.write8(ACTOR + FACING, 0x80);
    ASSERT_TRUE(r.m.call(SPAWN_SLIDE_MANAGER));
    EXPECT_EQ(r.created(), std::vector<uint32_t>{SLIDE_MANAGER_START});
    EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x6000});
    EXPECT_EQ(r.m.read8(MANAGER + FACING), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + EFFECT_FLAGS), 0x80);
    // Bit 7 of the actor's EFFECT_FLAGS is now set, so a second call makes nothing and the log
    // stays at one entry.
    ASSERT_TRUE(r.m.call(SPAWN_SLIDE_MANAGER));
    EXPECT_EQ(r.created().size(), 1u);

    // A failed creation must leave the flag clear; otherwise the slider would count as served
    // without having a manager.
    EffectRun none({});
    ASSERT_TRUE(none.m.call(SPAWN_SLIDE_MANAGER));
    EXPECT_EQ(none.m.read8(ACTOR + EFFECT_FLAGS), 0);

    // This entry lies inside the spawner. It changes the word at A0 from $1201 to $1259, steps A0
    // past it and runs on into the code that sets the actor's flag, so A0 must point at writable
    // memory.
    EffectRun decode;
    decode.m.a(0) = 0x10C000;
    decode.m.write16(0x10C000, 0x1201);
    ASSERT_TRUE(decode.m.call(SLIDE_FLAG_DECODE));
    EXPECT_EQ(decode.m.read16(0x10C000), 0x1259);
    EXPECT_EQ(decode.m.a(0), 0x10C002u);
    EXPECT_EQ(decode.m.read8(ACTOR + EFFECT_FLAGS), 0x80);
}

// A slide manager whose parent, the slider, slides on the ground at (50, 60, 0).
struct SlideManager : EffectRun {
    // The manager's own block is not in the list. The four blocks listed are enough for the three
    // puffs of the longest run here.
    SlideManager() : EffectRun({SMOKE, THIRD_FREE, 0x101600, 0x101800}) {
        set_parent(MANAGER, ACTOR);
        m.write16(ACTOR + POS_X, 50);
        m.write16(ACTOR + POS_Y, 60);
        m.write8(ACTOR + 140, 1);
        m.write32(ACTOR + VEL_X, 0x00010000);
        m.write8(ACTOR + 135, 0x07);
        m.write32(MANAGER + HANDLER, SLIDE_MANAGER_START);
    }
    std::vector<int> passes_with_puffs(int passes) {
        std::vector<int> out;
        for (int p = 1; p <= passes && m.read32(MANAGER + HANDLER) != REMOVE_TASK; ++p) {
            // A pass counts when the creation log has grown during it. The loop stops once the
            // manager has asked for its removal.
            const size_t before = created().size();
            next_pass(MANAGER);
            if (created().size() > before) out.push_back(p);
        }
        return out;
    }
};

TEST(SlideSmoke, APuffEveryEightPassesWhileTheSliderSlides) {
    SlideManager r;
    // The first pass spawns and loads a delay of 7. Passes 2 to 8 bring it down to 0, and pass 9
    // takes it to -1 and spawns again, hence a period of eight.
    EXPECT_EQ(r.passes_with_puffs(17), (std::vector<int>{1, 9, 17}));
    EXPECT_EQ(r.priorities(), (std::vector<uint16_t>{0x6000, 0x6000, 0x6000}));
    EXPECT_EQ(r.parents(), (std::vector<uint32_t>{MANAGER, MANAGER, MANAGER}));
    EXPECT_EQ(r.tag(MANAGER), "Ssmk man");
    EXPECT_EQ(r.m.read16(SMOKE + SPAWN_X), 50);
    EXPECT_EQ(r.m.read16(SMOKE + SPAWN_Y), 60);
    EXPECT_EQ(r.m.read16(SMOKE + SPAWN_HEIGHT), 0);
    EXPECT_EQ(r.m.read8(SMOKE + 135), 0x07);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), SLIDE_MANAGER_STATE);

    SlideManager aux;  // sliding by the extra velocity alone
    aux.m.write32(ACTOR + VEL_X, 0);
    // The smallest fraction, 1/65536 of a pixel, already counts as sliding, so the whole long is
    // tested and not just its integer word.
    aux.m.write32(ACTOR + AUX_VEL_X, 0x00000001);
    EXPECT_EQ(aux.passes_with_puffs(1), std::vector<int>{1});
}

TEST(SlideSmoke, TheManagerEndsWhenTheSliderStopsOrOnStage10) {
    struct Case {
        uint16_t stage, height;
        uint8_t motion_flag;
        uint32_t vel_x;
    };
    // Each row breaks one condition and keeps the others: the stage, the height above ground, the
    // motion flag, then the velocity.
    const Case cases[] = {{10, 0, 1, 0x10000}, {3, 1, 1, 0x10000}, {3, 0, 0, 0x10000}, {3, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stage << " " << c.height << " " << int(c.motion_flag));
        SlideManager r;
        r.m.write16(STAGE_NUMBER, c.stage);
        r.m.write16(ACTOR + HEIGHT, c.height);
        r.m.write8(ACTOR + 140, c.motion_flag);
        r.m.write32(ACTOR + VEL_X, c.vel_x);
        EXPECT_TRUE(r.passes_with_puffs(3).empty());
        EXPECT_EQ(r.m.read32(MANAGER + HANDLER), REMOVE_TASK);
        // The tag is missing only on stage 10, so the stage test comes before the tag is written
        // and the slide tests come after it.
        EXPECT_EQ(r.tag(MANAGER) == "Ssmk man", c.stage != 10);
    }
    SlideManager later;  // stage 10 is tested by the start only
    later.next_pass(MANAGER);
    later.m.write16(STAGE_NUMBER, 10);
    later.next_pass(MANAGER);
    EXPECT_EQ(later.m.read32(MANAGER + HANDLER), SLIDE_MANAGER_STATE);
}

TEST(SlidePuff, DriftsHalfAPixelAndShiftsByEightWithTheAltMotionFlag) {
    struct Case {
        uint8_t facing, alt;
        int32_t slider_vel_y;
        uint32_t vel_x;
        int16_t x;
        uint16_t action;
    };
    // The speed $8000 is half a pixel in 16.16 format, and $FFFF8000 is its negative for a nonzero
    // facing. The alt flag moves x by 8 the same way: 50 + 8 = 58, or 50 - 8 = 42. It also makes
    // the action depend on the slider's vertical speed, $010E at 0 and $010F at -1; without the
    // flag a speed of -1 changes nothing and the action stays $010B.
    const Case cases[] = {
        {0x00, 0, -1, 0x00008000, 50, 0x010B}, {0x80, 0, -1, 0xFFFF8000, 50, 0x010B},
        {0x00, 1, 0, 0x00008000, 58, 0x010E},  {0x01, 1, -1, 0xFFFF8000, 42, 0x010F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.facing) << " " << int(c.alt));
        EffectRun r;
        // The puff takes its facing from the manager but the vertical speed from the manager's own
        // parent, so both links are needed.
        r.set_parent(SMOKE, MANAGER);
        r.set_parent(MANAGER, ACTOR);
        r.m.write8(MANAGER + FACING, c.facing);
        r.m.write32(ACTOR + VEL_Y, static_cast<uint32_t>(c.slider_vel_y));
        r.m.write8(SMOKE + 135, c.alt);
        r.m.write16(SMOKE + SPAWN_X, 50);
        r.m.write16(SMOKE + SPAWN_Y, 60);
        r.m.write16(SMOKE + SPAWN_HEIGHT, 0x0015);  // a slider a little off the ground
        r.pass(PUFF_START, SMOKE);
        EXPECT_EQ(r.tag(SMOKE), "Sld Smok");
        EXPECT_EQ(r.s.registers(INIT_OBJECT, REG_A0), std::vector<uint32_t>{SMOKE_RECORD});
        EXPECT_EQ(r.m.read8(SMOKE + FACING), c.facing);
        EXPECT_EQ(r.m.read32(SMOKE + VEL_X), c.vel_x);
        EXPECT_EQ(r.m.read8(SMOKE + 117), 0x84);
        EXPECT_EQ(static_cast<int16_t>(r.m.read16(SMOKE + POS_X)), c.x);
        EXPECT_EQ(r.m.read16(SMOKE + POS_Y), 60);
        EXPECT_EQ(r.m.read16(SMOKE + HEIGHT), 0x0015);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{c.action});
        EXPECT_TRUE(services::every_action_flagged(r.s));
        EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(r.m.read32(SMOKE + HANDLER), DISPLAY_TAIL);
    }
}

// The managers' spawn delays count down by SUBQ.W and spawn once the result is negative: $8000
// gives $7FFF and waits, 0 gives -1 and spawns, 1 gives 0 and waits.
TEST(SmokeDelays, SpawnOnlyWhenTheCountGoesNegative) {
    struct Case {
        uint16_t delay;
        bool spawns;
    };
    // $8000 tells a test of the sign bit from a signed comparison: the subtraction overflows to
    // $7FFF, so the sign bit is clear although the true result is negative. $FFFF gives -2 and
    // spawns.
    const Case cases[] = {{0x8000, false}, {0xFFFF, true}, {0x0000, true}, {0x0001, false}, {0x7FFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        BurstSmoke burst(0);
        // Entering at the state skips the start, which would overwrite the delay and count set
        // here.
        burst.m.write16(MANAGER + SPAWN_DELAY, c.delay);
        burst.m.write16(MANAGER + SPAWN_COUNT, 0);
        burst.pass(SMOKE_MANAGER_STATE, MANAGER);
        EXPECT_EQ(burst.created().size(), c.spawns ? 1u : 0u);
        EXPECT_EQ(burst.m.read16(MANAGER + SPAWN_DELAY), c.spawns ? 5 : static_cast<uint16_t>(c.delay - 1));

        // The fixture's parent keeps sliding on the ground, so the delay alone decides whether a
        // puff appears.
        SlideManager slide;
        slide.m.write32(MANAGER + HANDLER, SLIDE_MANAGER_STATE);
        slide.m.write16(MANAGER + SPAWN_DELAY, c.delay);
        slide.pass(SLIDE_MANAGER_STATE, MANAGER);
        EXPECT_EQ(slide.created().size(), c.spawns ? 1u : 0u);
        EXPECT_EQ(slide.m.read16(MANAGER + SPAWN_DELAY), c.spawns ? 7 : static_cast<uint16_t>(c.delay - 1));
    }
}

}  // namespace
