// The perpetual ambient object: its random wait, the pick through the launch table, the six
// launch routines with their variant ranges, set-ups and flight handlers, and the riser.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "37_object_handlers_3/ambient_d_figure_services.h"

namespace {

using namespace ambient_d_figures;

// These are ROM addresses of code and tables. The tests compare the handler ones with the long in
// HANDLER after a pass, so a check on HANDLER tells which routine the object will enter next.
constexpr uint32_t WAIT = 0x01990E, PICK = 0x019926, LAUNCH_TABLE = 0x019936, RISER_HANDLER = 0x019AA8,
                   ACTION_TABLE = 0x019C32, GATED = 0x019AF2, TURNING = 0x019B2E;
// Launch routines 1 to 3 are checked against RECORD_A, 4 to 6 against RECORD_B, and the riser
// against its own record.
constexpr uint32_t RECORD_A = 0x019AC0, RECORD_B = 0x019ACE, RECORD_RISER = 0x019ADC;

struct Ambient : ::testing::Test {
    GameMachine m;
    AmbientServices s;
    void SetUp() override { reset(); }
    // Loops call this between cases because m lives for the whole test. The recorder is emptied
    // before it is installed again, and the flags and kind go back to 0, so a 1 found in
    // AMBIENT_KIND must come from the launch under test.
    void reset() {
        s = {};
        ambient_machine(m, s);
        m.write8(TASK + OBJECT_FLAGS, 0);
        m.write16(TASK + AMBIENT_KIND, 0);
        std::vector<uint16_t> actions;
        // The step of 3 makes a wrong index visible: variant 13 gives 0x200 + 39 = 0x227, and a
        // neighbouring entry is off by 3. Sixteen entries reach index 15, the riser's higher
        // variant.
        for (uint16_t i = 0; i < 16; ++i) actions.push_back(static_cast<uint16_t>(0x200 + 3 * i));
        m.patch_rom(ACTION_TABLE, actions);
    }
};

TEST_F(Ambient, WaitSetsARandomCountAndThePickAsContinuation) {
    s.random = {0};
    m.write32(TASK + HANDLER, WAIT);
    run_pass(m);
    // The random byte 0 gives the shortest count, 0, and the object still goes into the countdown
    // wait instead of picking at once.
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 0);
    EXPECT_EQ(m.read32(TASK + HANDLER), COUNTDOWN_WAIT);
    EXPECT_EQ(m.read32(TASK + PENDING), PICK);
    EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0) << "unseen while waiting";
}

TEST_F(Ambient, PickJumpsThroughTheSlotOfTheRandomNibble) {
    std::vector<uint16_t> table(32, 0);
    // A slot is a long stored as two words, high word first, so slot 13 fills words 26 and 27 and
    // reads 0x000199EC. The other slots hold 0, so a wrong index cannot reach the launch routine.
    table[2 * 13] = 0x0001;
    table[2 * 13 + 1] = 0x99EC;  // slot 13: launch routine 3
    m.patch_rom(LAUNCH_TABLE, table);
    s.nibbles = {13};
    // The first byte chooses the variant from 1 to 4: 1 + (0x02 & 3) = 3. The second is the
    // mirror's coin. Finding both results after one pass shows that the pick runs the launch
    // routine in the same pass.
    s.random = {0x02, 0x00};
    m.write32(TASK + HANDLER, PICK);
    run_pass(m);
    EXPECT_EQ(m.read32(TASK + HANDLER), TURNING);
    EXPECT_EQ(m.read16(TASK + AMBIENT_VARIANT), 3);
}

TEST_F(Ambient, LaunchRoutinesGiveTheirVariantRangesSetUpsAndFlights) {
    struct Case { uint32_t launch; uint16_t low, high; uint32_t record; uint16_t mask; uint32_t flight; };
    // The ranges span 8 or 4 variants, so random 0x00 must give the low end and 0xFF the high end,
    // for example 1 + (0xFF & 7) = 8 and 9 + (0xFF & 3) = 12.
    const Case cases[] = {{0x0199B2, 1, 8, RECORD_A, 63, GATED},  {0x0199CE, 9, 12, RECORD_A, 63, GATED},
                          {0x0199EC, 1, 4, RECORD_A, 63, TURNING}, {0x019A08, 1, 8, RECORD_B, 31, GATED},
                          {0x019A24, 10, 13, RECORD_B, 31, GATED}, {0x019A42, 1, 4, RECORD_B, 31, TURNING}};
    for (const Case& c : cases) {
        for (uint8_t random : {0x00, 0xFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.launch << " random " << int(random));
            reset();
            s.random = {random, 0x00};  // the variant, then the mirror's coin (not mirrored)
            m.write32(TASK + HANDLER, c.launch);
            run_pass(m);
            const uint16_t variant = random ? c.high : c.low;
            EXPECT_EQ(m.read16(TASK + AMBIENT_VARIANT), variant);
            EXPECT_EQ(m.read16(TASK + AMBIENT_KIND), 1);
            EXPECT_EQ(s.records(), std::vector<uint32_t>{c.record});
            EXPECT_EQ(s.height_masks, std::vector<uint16_t>{c.mask});
            EXPECT_EQ(s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x200 + 3 * variant)});
            EXPECT_EQ(m.read16(TASK + BASE_ACTION), 0x200 + 3 * variant);
            // The reset put OBJECT_FLAGS to 0, so bit 6 must have been set by the launch itself
            // before it asked for the action.
            EXPECT_FALSE(s.action_without_bit_6());
            EXPECT_EQ(m.read32(TASK + HANDLER), c.flight);
            EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0) << "first drawn by the flight on the next pass";
            // The order fixes which random byte serves which purpose: the variant is drawn before
            // the object is initialised, the coin after the height is added. Swapping the two
            // draws would exchange their meaning.
            const std::vector<uint32_t> order = {RANDOM_BYTE, INIT_OBJECT, ADD_RANDOM_HEIGHT, RANDOM_BYTE, SET_ACTION};
            EXPECT_EQ(s.routines(), order);
        }
    }
}

TEST_F(Ambient, TheSetUpMirrorsBeforeTheActionIsSet) {
    // An odd second byte mirrors the object: the facing becomes 0x80 and X becomes 320 - 100 =
    // 220. X is exactly 220 because the launch adds no scroll and makes no move.
    s.random = {0x00, 0x01};
    m.write16(TASK + POS_X, 100);
    m.write32(TASK + HANDLER, 0x0199B2);
    run_pass(m);
    EXPECT_EQ(m.read8(TASK + FACING), 0x80);
    EXPECT_EQ(m.read16(TASK + POS_X), 220);
}

TEST_F(Ambient, RiserClimbsAtItsFixedVelocityFromTheLaunchPass) {
    for (uint8_t coin : {0x00, 0x01}) {
        SCOPED_TRACE(int(coin));
        reset();
        // Positions and scrolls are 16.16 longs, so this is a scroll of 5.0 for the layer at
        // offset 8.
        m.write32(LAYER_SCROLL_X + 8, 0x00050000);
        m.write32(TASK + POS_X, 100 << 16);
        // The upper seven bits are set on purpose: 0xFE must give variant 14 and 0xFF variant 15,
        // so bit 0 alone may count.
        s.random = {static_cast<uint8_t>(0xFE | coin), coin};  // variant bit, then the mirror's coin
        m.write32(TASK + HANDLER, 0x019A5E);
        run_pass(m);
        EXPECT_EQ(s.records(), std::vector<uint32_t>{RECORD_RISER});
        EXPECT_EQ(m.read16(TASK + AMBIENT_KIND), 1);
        EXPECT_EQ(m.read16(TASK + AMBIENT_VARIANT), 14 + coin);
        EXPECT_EQ(s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x200 + 3 * (14 + coin))});
        // Mirrored first, then the third layer's scroll, then one move at -1.25 or +1.25.
        EXPECT_EQ(m.read32(TASK + POS_X), coin ? 0x00DFC000u : 0x006A4000u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0x00012000u);
        EXPECT_EQ(m.read32(TASK + SPEED_X), 0x00014000u);
        EXPECT_EQ(m.read32(TASK + VEL_X), coin ? 0u - 0x14000u : 0x14000u);
        EXPECT_EQ(m.read32(TASK + HANDLER), RISER_HANDLER);
        EXPECT_EQ(s.count(DISPLAY), 1) << "moved and drawn on its launch pass";
    }
}

TEST_F(Ambient, RiserTestsTheHeightBeforeMoving) {
    struct Case { int16_t height; uint32_t handler; int drawn; };
    // The limit is a signed comparison that ends the riser from 256 upwards. As an unsigned word
    // -1 would be 65535 and end it, and at -32768 the subtraction of 256 overflows, so the sign of
    // the difference alone would mislead.
    for (const Case& c : {Case{255, RISER_HANDLER, 1}, Case{256, WAIT, 0}, Case{-1, RISER_HANDLER, 1},
                        Case{-32768, RISER_HANDLER, 1}}) {
        SCOPED_TRACE(c.height);
        reset();
        m.write32(TASK + HANDLER, RISER_HANDLER);
        m.write16(TASK + HEIGHT, static_cast<uint16_t>(c.height));
        // With 0x7FFF here a comparison of the fraction word would end a riser that must stay, and
        // with 0 it would keep the one at 256 that must end.
        m.write16(TASK + HEIGHT + 2, c.drawn ? 0x7FFF : 0);  // the other answer, were it compared
        run_pass(m);
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler);
        EXPECT_EQ(s.count(DISPLAY), c.drawn);
    }
}

}  // namespace
