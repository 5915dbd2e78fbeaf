// Behaviour of the phased ambient figures: what each constructor leaves in the spawner's block,
// the walk script's count and visibility test, the exit to the spawner of the figure's kind,
// and the script steps that hand over to the directional phases.
#include <gtest/gtest.h>

#include "37_object_handlers_3/phased_and_long_wait_figure_services.h"

namespace {

using namespace ambient_figures_b;

struct Figure : ::testing::Test {
    GameMachine m;
    FigureServices s;
    void SetUp() override {
        s.install(m);
        m.a(4) = TASK;
        m.write32(LAYER_SCROLL_X + 8, 0x00405000);  // the third layer, added by the setups
    }
};

struct ConstructorCase {
    uint32_t entry, record;
    uint16_t base;
    int mask;  // -1: no random height
    uint32_t script;
};

TEST_F(Figure, ConstructorsBuildTheFigureOnTheSpawnersBlock) {
    const ConstructorCase cases[] = {
        {0x0190C0, 0x019136, 247, 63, 0x01950E}, {0x0190DA, 0x019144, 247, -1, 0x019558},
        {0x0190EE, 0x019152, 247, 63, 0x0195EA}, {0x019108, 0x019160, 247, -1, 0x01964C},
        {0x01911C, 0x01916E, 247, 31, 0x01950E}, {0x01932E, 0x0193A4, 240, 63, 0x01950E},
        {0x019348, 0x0193B2, 240, -1, 0x019558}, {0x01935C, 0x0193C0, 240, 63, 0x0195EA},
        {0x019376, 0x0193CE, 240, -1, 0x01964C}, {0x01938A, 0x0193DC, 240, 31, 0x01950E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write32(LAYER_SCROLL_X + 8, 0x00405000);
        g.write32(TASK + POS_X, 0x00100000);
        g.write16(TASK + AMBIENT_KIND, 2);
        run_pass(g, c.entry);
        EXPECT_EQ(f.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(g.read16(TASK + BASE_ACTION), c.base);
        EXPECT_EQ(g.read32(TASK + SPEED_X), f.speed);
        EXPECT_EQ(f.scroll_offsets, std::vector<uint32_t>{8});
        EXPECT_EQ(g.read32(TASK + POS_X), 0x00505000u);
        EXPECT_EQ(f.height_masks, c.mask < 0 ? std::vector<uint16_t>{}
                                             : std::vector<uint16_t>{static_cast<uint16_t>(c.mask)});
        EXPECT_EQ(g.read32(TASK + HANDLER), c.script);
        EXPECT_EQ(g.read16(TASK + AMBIENT_KIND), 2);  // left for the exit to read
        EXPECT_EQ(f.count(UPDATE) + f.count(DISPLAY) + f.count(SET_ACTION), 0);  // not drawn
        std::vector<uint32_t> order{INIT_OBJECT, PICK_RANDOM_SPEED, ADD_STAGE_SCROLL_X};
        if (c.mask >= 0) order.push_back(ADD_RANDOM_HEIGHT);
        EXPECT_EQ(f.routines(), order);
    }
}

TEST_F(Figure, EntryInTheLastTableSlotSubtractsThenRunsTheSetAsetup) {
    m.a(2) = 0x100502;
    m.write16(0x100500, 0x0003);
    m.d(1) = 0x00010001;
    run_pass(m, 0x0190AC);
    EXPECT_EQ(m.a(2), 0x100500u);
    EXPECT_EQ(m.d(1), 0x0001FFFEu);
    EXPECT_EQ(m.read16(TASK + BASE_ACTION), 247);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{PICK_RANDOM_SPEED, ADD_STAGE_SCROLL_X}));
}

TEST_F(Figure, ExitReturnsTheBlockToTheSpawnerOfItsKind) {
    const std::pair<uint16_t, uint32_t> cases[] = {
        {2, WAIT_KIND_2}, {1, WAIT_KIND_1}, {0, WAIT_KIND_1}, {3, WAIT_KIND_1}, {0x0102, WAIT_KIND_1}};
    for (const auto& [kind, handler] : cases) {
        m.write16(TASK + AMBIENT_KIND, kind);
        run_pass(m, 0x0194F4);
        EXPECT_EQ(m.read32(TASK + HANDLER), handler) << kind;
    }
}

// The walk script: 120 passes drawn without the test, then tested every pass.
TEST_F(Figure, WalkIsDrawnUntestedFor120PassesThenLeavesWhenOutOfView) {
    m.write16(TASK + BASE_ACTION, 240);
    m.write32(TASK + SPEED_X, 0x00018000);
    m.write8(TASK + FACING, 0x80);
    m.write32(TASK + VEL_HEIGHT, 0x00012345);
    m.write16(TASK + AMBIENT_KIND, 1);
    s.visible = false;
    run_pass(m, 0x01950E);
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{240});
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFE8000u);
    EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 119);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019534u);
    for (int pass = 2; pass <= 120; ++pass) run_handler(m);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
    EXPECT_EQ(s.count(DISPLAY), 120);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0);
    run_handler(m);  // pass 121: tested, out of view, back to the kind-1 spawner, not drawn
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 1);
    EXPECT_EQ(s.count(DISPLAY), 120);
    EXPECT_EQ(s.count(UPDATE), 120);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_KIND_1);
}

TEST_F(Figure, WalkCheckKeepsAVisibleFigureWalking) {
    m.write32(TASK + HANDLER, 0x019534);
    m.write16(TASK + COUNTDOWN, 0);
    run_handler(m);  // the count runs out: the check from this pass on
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019540u);
    for (int pass = 0; pass < 2; ++pass) run_handler(m);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 3);
    EXPECT_EQ(s.count(DISPLAY), 3);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019540u);
}

// The count is unsigned: a count of $8000 or more still counts down without the test.
TEST_F(Figure, WalkCountIsUnsigned) {
    m.write32(TASK + HANDLER, 0x019534);
    m.write16(TASK + COUNTDOWN, 0x8000);
    run_handler(m);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0x7FFF);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019534u);
    EXPECT_EQ(s.count(APPLY_LAYER_SCROLL_X), 0);
    EXPECT_EQ(s.count(DISPLAY), 1);
}

// The move counts of the two rise scripts are unsigned too: $8000 moves on; 0 starts phase 4.
TEST(PhasedFigureCounts, MoveCountsAreUnsigned) {
    for (uint32_t count_handler : {0x0195AAu, 0x01960Cu}) {
        SCOPED_TRACE(count_handler);
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write32(TASK + HANDLER, count_handler);
        g.write16(TASK + COUNTDOWN, 0x8000);
        run_handler(g);
        EXPECT_EQ(g.read16(TASK + COUNTDOWN), 0x7FFF);
        EXPECT_EQ(g.read32(TASK + HANDLER), count_handler);
        EXPECT_EQ(f.count(DISPLAY), 1);
        EXPECT_TRUE(f.actions().empty());
    }
}

// The branch back from the visibility test to the exit: in place with budget left, otherwise
// the routine leaves with PC = $0194F4 and the exit runs in its own routine.
TEST_F(Figure, ExitAfterTheVisibilityTestRunsInPlaceOrResumesAtTheExit) {
    m.write16(TASK + AMBIENT_KIND, 2);
    m.write32(TASK + HANDLER, 0x019540);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x08);  // as apply_layer_scroll_x leaves an object out of view
    m.run_block(0x019546);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_KIND_2);

    m.write32(TASK + HANDLER, 0x019540);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x08);
    m.run_block(0x019546, 0);
    EXPECT_EQ(m.pc(), 0x0194F4u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019540u);
    m.run_block(0x0194F4);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_KIND_2);
}

// Every step that switches to a phase: set_task_handler with the phase and the continuation,
// then the phase's action started in the same pass.
struct PhaseStartCase {
    uint32_t entry;
    uint16_t countdown;  // for the count handlers: 0 borrows
    uint32_t phase, continuation;
    uint16_t offset;
    uint32_t phase_return;
};

TEST_F(Figure, ScriptStepsStartTheirPhaseInTheSamePass) {
    const PhaseStartCase cases[] = {
        {0x019558, 0, 0x019678, 0x01956E, 1, 0x01968A},  // linger and rise
        {0x01956E, 0, 0x0196EA, 0x019584, 3, 0x0196FC},
        {0x0195AA, 0, 0x019722, 0x0195D4, 4, 0x019734},
        {0x0195D4, 0, 0x0196B6, 0x0194F4, 2, 0x0196C8},
        {0x01960C, 0, 0x019722, 0x019636, 4, 0x019734},  // move and rise
        {0x019636, 0, 0x0196B6, 0x0194F4, 2, 0x0196C8},
        {0x01964C, 0, 0x019678, 0x019662, 1, 0x01968A},  // linger and walk
        {0x019662, 0, 0x0196EA, 0x01950E, 3, 0x0196FC},
    };
    for (uint16_t base : {uint16_t{247}, uint16_t{240}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.entry);
            GameMachine g;
            FigureServices f;
            f.install(g);
            g.a(4) = TASK;
            g.write16(TASK + BASE_ACTION, base);
            g.write16(TASK + COUNTDOWN, c.countdown);
            g.write32(TASK + HANDLER, c.entry);
            run_handler_until(g, c.entry, c.phase_return);
            EXPECT_EQ(g.read32(TASK + HANDLER), c.phase);
            EXPECT_EQ(g.read32(TASK + PENDING), c.continuation);
            EXPECT_EQ(f.actions(), std::vector<uint16_t>{static_cast<uint16_t>(base + c.offset)});
            EXPECT_FALSE(f.action_without_bit_6());
            EXPECT_EQ(f.count(UPDATE), 0);
        }
    }
}

TEST_F(Figure, PendingSwitchKeepsTheOldContinuationButStillEntersThePhase) {
    m.write16(TASK + BASE_ACTION, 247);
    m.write32(TASK + PENDING, 0x80012345);
    m.write32(TASK + HANDLER, 0x019558);
    run_handler_until(m, 0x019558, 0x01968A);
    EXPECT_EQ(m.read32(TASK + PENDING), 0x80012345u);
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x019558u);
    EXPECT_EQ(s.actions(), std::vector<uint16_t>{248});
}

// Linger and rise clears vel_height and moves 10 passes before phase 4; move and rise keeps
// vel_height and moves 150 passes.
struct MoveStepCase {
    uint32_t entry, count_handler;
    int passes;
    bool clears_height_velocity;
};

TEST_F(Figure, MoveStepsCountTheirPassesBeforePhase4) {
    const MoveStepCase cases[] = {{0x019584, 0x0195AA, 10, true}, {0x0195EA, 0x01960C, 150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine g;
        FigureServices f;
        f.install(g);
        g.a(4) = TASK;
        g.write16(TASK + BASE_ACTION, 240);
        g.write32(TASK + SPEED_X, 0x00020000);
        g.write32(TASK + VEL_HEIGHT, 0x00007000);
        run_pass(g, c.entry);
        EXPECT_EQ(f.actions(), std::vector<uint16_t>{240});
        EXPECT_FALSE(f.action_without_bit_6());
        EXPECT_EQ(g.read32(TASK + VEL_X), 0x00020000u);
        EXPECT_EQ(g.read32(TASK + VEL_HEIGHT), c.clears_height_velocity ? 0u : 0x00007000u);
        EXPECT_EQ(g.read32(TASK + HANDLER), c.count_handler);
        EXPECT_EQ(g.read16(TASK + COUNTDOWN), c.passes - 1);
        for (int pass = 2; pass <= c.passes; ++pass) run_handler(g);
        EXPECT_EQ(f.count(DISPLAY), c.passes);
        EXPECT_EQ(f.actions().size(), 1u);
        // The next pass starts phase 4, whose tail runs here to the end of the pass.
        g.write32(TASK + PENDING, 0);
        run_handler(g);
        EXPECT_EQ(f.actions(), (std::vector<uint16_t>{240, 244}));
        EXPECT_EQ(f.directions, std::vector<uint16_t>{10});
        EXPECT_EQ(g.read32(TASK + HANDLER), 0x01973Au);
        EXPECT_EQ(f.count(DISPLAY), c.passes + 1);
    }
}

// The tails of phases 4 and 2 that the move-and-rise steps hold: the switch to the continuation
// on the script's end (phase 4) or above height 256 (phase 2), moved and drawn on that pass.
TEST_F(Figure, Phase4TailSwitchesWhenTheActionHasEnded) {
    m.write32(TASK + PENDING, 0x019636);
    for (uint8_t flags : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}}) {
        m.write8(TASK + ANIM_FLAGS, flags);
        s.forget_routines();
        run_pass(m, 0x019734);
        EXPECT_EQ(m.read32(TASK + HANDLER), flags & 0x80 ? 0x019636u : 0x01973Au) << int(flags);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{DIRECTION_VELOCITY, UPDATE, DISPLAY}));
    }
}

TEST_F(Figure, Phase2TailSwitchesAboveHeight256) {
    m.write16(TASK + BASE_ACTION, 240);
    m.write32(TASK + PENDING, 0x0194F4);
    const std::pair<int16_t, uint32_t> cases[] = {
        {256, 0x0196B6}, {257, 0x0194F4}, {-300, 0x0196B6}, {0x7FFF, 0x0194F4}};
    for (const auto& [height, handler] : cases) {
        m.write16(TASK + HEIGHT, static_cast<uint16_t>(height));
        m.write32(TASK + HANDLER, 0x0196B6);
        s.forget_routines();
        s.directions.clear();
        run_pass(m, 0x019636);
        EXPECT_EQ(m.read32(TASK + HANDLER), handler) << height;
        EXPECT_EQ(m.read32(TASK + PENDING), 0x0194F4u);
        EXPECT_EQ(s.directions, std::vector<uint16_t>{1});
        EXPECT_EQ(s.routines().back(), DISPLAY);
    }
}

// Entries inside instructions: $019520 runs ORI.B #$A2,D0 into the walk step after the velocity,
// $019604 runs ORI.B #$BC,(A6) and ORI.B #$0C,D1 into the move-and-rise count.
TEST_F(Figure, EntriesInsideInstructionsJoinTheScripts) {
    m.d(0) = 0x12345601;
    m.run_block(0x019520);
    EXPECT_EQ(m.d(0), 0x123456A3u);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 119);
    EXPECT_EQ(m.pc(), UPDATE);
    EXPECT_EQ(m.read32(m.a(7)), 0x01954Au + 6);

    m.a(6) = 0x100600;
    m.write8(0x100600, 0x41);
    m.d(1) = 0xFFFF0000;
    m.write16(TASK + COUNTDOWN, 5);
    m.run_block(0x019604);
    EXPECT_EQ(m.read8(0x100600), 0xFDu);
    EXPECT_EQ(m.d(1), 0xFFFF000Cu);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 4);
    EXPECT_EQ(m.pc(), UPDATE);
    EXPECT_EQ(m.read32(m.a(7)), 0x019618u);
}

}  // namespace
