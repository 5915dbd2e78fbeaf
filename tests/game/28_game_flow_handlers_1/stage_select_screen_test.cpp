// The stage-select screen: the stage number stepped with wrap-around by either controller, the
// digit and the name queued every pass, and the first button handing over to the scene-set-8
// start; the set-up entered through the call's address word.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"

namespace {

using namespace attract_flow;

// Single passes of the stage-select code are run on the emulated machine, with both controllers'
// pressed bytes written straight to RAM. A pass steps stage_number, queues the digit and then the
// name for the new number, and either keeps its handler or hands over to the scene start. The
// set-up runs on into a first handler pass, so its calls end with the same digit and name.
constexpr uint32_t queue_text_font_b = 0x00174E;
constexpr uint32_t queue_number_font_b = 0x0018C4;

constexpr uint32_t STAGE_SELECT_HANDLER = 0x00BEB0;
constexpr uint32_t SCENE_SET_8_START = 0x00C6C2;

constexpr uint32_t stage_number = 0x105626;
constexpr uint32_t p1_pressed = 0x10FD97;
constexpr uint32_t p2_pressed = 0x10FD9D;

struct StepCase {
    uint16_t before;
    uint8_t p1, p2;
    uint16_t after;
    uint32_t next;
};

TEST(StageSelectScreen, StepsWrapsAndStarts) {
    // Bit 0 steps up, bit 1 steps down, up wins when both are set, and bit 4 starts after the
    // step, so 0x11 on stage 7 starts stage 8. The range is 1 to 15. The last case shows that the
    // upper limit is a signed compare: 0x7FFF + 1 is 0x8000, which counts as negative and does not
    // wrap to 1.
    const StepCase cases[] = {
        {5, 0x01, 0, 6, STAGE_SELECT_HANDLER},  {5, 0, 0x02, 4, STAGE_SELECT_HANDLER},
        {15, 0x01, 0, 1, STAGE_SELECT_HANDLER}, {1, 0x02, 0, 15, STAGE_SELECT_HANDLER},
        {7, 0x03, 0, 8, STAGE_SELECT_HANDLER},  {7, 0x11, 0, 8, SCENE_SET_8_START},
        {7, 0, 0x10, 7, SCENE_SET_8_START},     {0x7FFF, 0x01, 0, 0x8000, STAGE_SELECT_HANDLER},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << int(c.p1) << " " << int(c.p2));
        FlowMachine f({queue_text_font_b, queue_number_font_b});
        GameMachine& m = f.m;
        m.write16(stage_number, c.before);
        m.write8(p1_pressed, c.p1);
        m.write8(p2_pressed, c.p2);
        m.write32(flow_handler, STAGE_SELECT_HANDLER);
        f.run_pass();
        EXPECT_EQ(m.read16(stage_number), c.after);
        EXPECT_EQ(m.read32(flow_handler), c.next);
        ASSERT_EQ(f.targets(), (std::vector<uint32_t>{queue_number_font_b, queue_text_font_b}));
        EXPECT_EQ(f.calls[0].d3 & 0xFFFF, 0x72CFu);
        // Names are 12 bytes apart and indexed with the stepped number: stage 6 reads 0x00BF9D.
        EXPECT_EQ(f.calls[1].a0, 0x00BF55u + 12u * c.after);
        EXPECT_EQ(f.calls[1].d3 & 0xFFFF, 0x7151u);
        EXPECT_EQ(m.read8(screen_state), c.next == SCENE_SET_8_START ? 7 : 0);
    }
}

TEST(StageSelectScreen, SetUpThroughTheAddressWordDrawsTheTitlesAndStartsAtStageOne) {
    FlowMachine f({queue_text_font_b, queue_number_font_b});
    GameMachine& m = f.m;
    m.a(0) = 0x104000;
    m.a(1) = 0x104100;
    // Run as an instruction, the address word copies a byte from A0 + 0x4E75 to (A1)+. The
    // displacement is also the RTS opcode, but here it is used up as an operand, so execution goes
    // on into the set-up.
    m.write8(0x104000 + 0x4E75, 0x9C);
    m.write16(stage_number, 9);
    // This entry bypasses flow_handler, so the return address that run_until stops at is pushed by
    // hand.
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER);
    m.pc() = 0x00BE68;
    ASSERT_TRUE(m.run_until(CALLER));
    EXPECT_EQ(m.read8(0x104100), 0x9C);
    EXPECT_EQ(m.a(1), 0x104101u);
    ASSERT_EQ(f.targets(), (std::vector<uint32_t>{queue_text_font_b, queue_text_font_b, queue_number_font_b,
                                                  queue_text_font_b}));
    EXPECT_EQ(f.calls[0].a0, 0x00BF44u);
    EXPECT_EQ(f.calls[0].d3 & 0xFFFF, 0x714Cu);
    EXPECT_EQ(f.calls[1].d3 & 0xFFFF, 0x714Fu);
    EXPECT_EQ(m.read16(stage_number), 1);
    EXPECT_EQ(m.read8(screen_state), 7);
    EXPECT_EQ(m.read32(flow_handler), STAGE_SELECT_HANDLER);
}

}  // namespace
