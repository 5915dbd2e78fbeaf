// The scroll-switched props: a chooser places the prop at its left or right X by the third layer
// scroll word and installs that side's state, which draws while the scroll stays on its side and
// hands back to the chooser otherwise. And the window-drawn prop, animated every pass and drawn
// only when its layer's window shows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SCROLL_WORD = 0x100A54;

// One switched prop: init runs into choose, which installs left or right. Those four fields are
// code addresses; record is the value the service log must show once init has run.
struct Prop {
    char name;
    uint32_t init, choose, left, right, record;
    // The band is inclusive at both ends: at lower or upper itself the chooser still waits, and
    // only a scroll below lower or above upper picks a side.
    int16_t lower, upper;
    // Whole X positions; the block keeps X as a long at offset 32 with this value in its upper
    // word, so 88 is stored as $00580000.
    uint16_t left_x, right_x;
};

const Prop PROPS[] = {
    {'a', 0x0184D0, 0x0184EE, 0x018514, 0x01853C, 0x018854, 104, 112, 88, 448},
    {'b', 0x01855C, 0x01857A, 0x0185A0, 0x0185C8, 0x018854, 352, 392, 336, 728},
    {'c', 0x0185E8, 0x018606, 0x01862C, 0x018654, 0x018854, 104, 168, 88, 504},
    {'d', 0x018674, 0x018692, 0x0186B8, 0x0186E0, 0x018862, 312, 360, 296, 696},
};

struct Fixture {
    GameMachine m;
    ServiceLog log;
    Fixture() {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
        // A marker in the X long: finding it unchanged after a pass proves that nothing placed the
        // prop.
        m.write32(BLOCK + 32, 0x12345678);
    }
    void scroll(int16_t s) { m.write16(SCROLL_WORD, static_cast<uint16_t>(s)); }
    // Runs the handler whose address is in the block's first long, so a state installed by one
    // pass first runs in the next.
    void pass() { ASSERT_TRUE(m.call(m.read32(BLOCK))); }
};

// One pass covers init and the chooser together. For prop a, scroll 103 gives the left state, 104
// and 112 leave the chooser installed with X untouched, and 113 gives the right state.
TEST(SwitchedProps, ConstructorPlacesByTheScrollWithoutDrawing) {
    for (const Prop& p : PROPS) {
        struct Case {
            int16_t scroll;
            uint32_t handler, x;
        };
        for (const Case& c : {
                 Case{static_cast<int16_t>(p.lower - 1), p.left, uint32_t{p.left_x} << 16},
                 Case{p.lower, p.choose, 0x12345678},
                 Case{p.upper, p.choose, 0x12345678},
                 Case{static_cast<int16_t>(p.upper + 1), p.right, uint32_t{p.right_x} << 16},
                 Case{-32768, p.left, uint32_t{p.left_x} << 16},  // $8000 counts as negative
             }) {
            SCOPED_TRACE(testing::Message() << p.name << " " << c.scroll);
            Fixture f;
            f.scroll(c.scroll);
            f.m.write32(BLOCK, p.init);
            f.pass();
            EXPECT_EQ(f.log.records(), std::vector<uint32_t>{p.record});
            EXPECT_EQ(f.log.actions(), std::vector<uint16_t>{0x00C0});
            EXPECT_TRUE(f.log.action_flag_set());
            EXPECT_EQ(f.m.read32(BLOCK), c.handler);
            EXPECT_EQ(f.m.read32(BLOCK + 32), c.x);
            // The pass that places the prop neither updates nor displays it; drawing starts with
            // the installed state's first pass.
            EXPECT_EQ(f.log.updates() + f.log.displays(), 0);
        }
    }
}

// Each state checks only its own edge: prop a's left state draws at 103 and hands back at 104, its
// right state draws at 113 and hands back at 112.
TEST(SwitchedProps, StatesDrawOnTheirSideAndHandBackOtherwise) {
    for (const Prop& p : PROPS) {
        struct Case {
            uint32_t state;
            int16_t scroll;
            bool drawn;
        };
        for (const Case& c : {
                 Case{p.left, static_cast<int16_t>(p.lower - 1), true},
                 Case{p.left, p.lower, false},
                 Case{p.right, static_cast<int16_t>(p.upper + 1), true},
                 Case{p.right, p.upper, false},
                 Case{p.left, -32768, true},  // a scroll word of $8000 or above is negative
                 Case{p.right, -32768, false},
             }) {
            SCOPED_TRACE(testing::Message() << p.name << " " << std::hex << c.state << " " << std::dec << c.scroll);
            Fixture f;
            f.scroll(c.scroll);
            f.m.write32(BLOCK, c.state);
            f.pass();
            EXPECT_EQ(f.log.updates(), c.drawn ? 1 : 0);
            EXPECT_EQ(f.log.displays(), c.drawn ? 1 : 0);
            EXPECT_EQ(f.m.read32(BLOCK), c.drawn ? c.state : p.choose);
            // Handing back changes the handler alone; X keeps its old value until the chooser
            // places the prop again.
            EXPECT_EQ(f.m.read32(BLOCK + 32), 0x12345678u);
        }
    }
}

TEST(SwitchedProps, AJumpAcrossTheBandCostsTwoUndrawnPasses) {
    Fixture f;
    const Prop& a = PROPS[0];
    f.scroll(100);
    f.m.write32(BLOCK, a.init);
    f.pass();
    // Scroll 100 is below 104, so the first pass placed the prop at the left and this second one
    // draws it.
    f.pass();
    EXPECT_EQ(f.log.displays(), 1);
    f.scroll(120);
    f.pass();  // left state hands back
    EXPECT_EQ(f.m.read32(BLOCK), a.choose);
    f.pass();  // chooser places right
    EXPECT_EQ(f.m.read32(BLOCK), a.right);
    EXPECT_EQ(f.m.read32(BLOCK + 32), 448u << 16);
    EXPECT_EQ(f.log.displays(), 1);
    f.pass();
    EXPECT_EQ(f.log.displays(), 2);
}

TEST(SwitchedProps, EntriesInsideThePlacementsInstallAStateWithoutMovingTheProp) {
    struct Case {
        uint32_t entry, state;
    };
    for (const Case& c : {Case{0x01852E, 0x01853C}, Case{0x018620, 0x01862C}}) {
        SCOPED_TRACE(c.entry);
        Fixture f;
        // Bit 5 of D0 starts clear, so finding it set below shows that the code run from this
        // entry set it.
        f.m.d(0) = 0x00000001;
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.m.read32(BLOCK), c.state);
        EXPECT_EQ(f.m.read32(BLOCK + 32), 0x12345678u);
        EXPECT_EQ(f.m.d(0) & 0x20, 0x20u);
    }
}

TEST(SwitchedProps, EntriesInsideTheComparesBranchOnTheNewD5) {
    // OR.W (A4),D5 takes the high word of the handler long (1 for a handler at $01xxxx).
    struct Case {
        uint32_t entry, handler_before;
        uint16_t d5;
        uint32_t handler, x;
    };
    for (const Case& c : {
             Case{0x01860A, 0x018606, 0x8000, 0x01862C, 88u << 16},     // bit 15 set: BLT.W places left
             Case{0x01860A, 0x018606, 0x0000, 0x018606, 0x12345678},    // on to the compare with 168
             Case{0x0186A0, 0x018692, 0x0000, 0x0186E0, 696u << 16},    // above 0: BGT.W places right
             Case{0x0186A0, 0x018692, 0x8000, 0x018692, 0x12345678},    // negative: RTS
         }) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " " << c.d5);
        Fixture f;
        // 150 lies in prop c's band of 104 to 168, so the second case ends with nothing placed. It
        // is below prop d's lower edge of 312, so the last two cases show the branch following D5,
        // not the scroll.
        f.scroll(150);
        // This long is also the operand: its upper word, 1, is ORed into D5, turning $8000 into
        // $8001 (negative) and 0 into 1 (above zero).
        f.m.write32(BLOCK, c.handler_before);
        f.m.d(5) = c.d5;
        ASSERT_TRUE(f.m.call(c.entry));
        EXPECT_EQ(f.m.d(5), c.d5 | 1u);
        EXPECT_EQ(f.m.read32(BLOCK), c.handler);
        EXPECT_EQ(f.m.read32(BLOCK + 32), c.x);
    }
}

TEST(WindowProp, AnimatesEveryPassAndDrawsOnlyInsideTheWindow) {
    Fixture f;
    bool inside = true;
    // The lambda holds inside by reference, so changing the local between passes changes the
    // window's answer. D0 and the flags are set to agree: 0 with Z for inside, -1 with N for
    // outside.
    f.m.stand_in(APPLY_LAYER_SCROLL_X, [&inside](GameMachine& g) {
        g.d(0) = inside ? 0 : 0xFFFFFFFF;
        g.flag(FLAG_Z) = inside ? 1 : 0;
        g.flag(FLAG_N) = inside ? 0 : 1;
    });
    f.m.write32(BLOCK, 0x018700);
    f.pass();  // constructor with the first handler pass
    EXPECT_EQ(f.log.records(), std::vector<uint32_t>{0x018870});
    EXPECT_EQ(f.log.actions(), std::vector<uint16_t>{0x00C0});
    EXPECT_TRUE(f.log.action_flag_set());
    EXPECT_EQ(f.m.read32(BLOCK), 0x01871Eu);
    EXPECT_EQ(f.log.updates(), 1);
    EXPECT_EQ(f.log.displays(), 1);
    inside = false;
    // Outside the window the update count still rises while the display count stays at 1.
    f.pass();
    EXPECT_EQ(f.log.updates(), 2);
    EXPECT_EQ(f.log.displays(), 1);
    inside = true;
    f.pass();
    EXPECT_EQ(f.log.updates(), 3);
    EXPECT_EQ(f.log.displays(), 2);
}

}  // namespace
