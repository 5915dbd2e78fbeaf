// Ambient object: the random pick of one of four variants, the floating variants (set-up,
// start, sine step and view test), the leaping variants' set-ups and the 601-pass respawn wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t VARIANT_PICK = 0x014058, VARIANT_TABLE = 0x01406C, FLOAT_A = 0x01407C,
                   FLOAT_B = 0x0140B2, FLOAT_START = 0x0140E8, FLOAT_SETUP_TAIL = 0x014106,
                   FLOAT_RESUME_INSIDE = 0x01411C, FLOAT_VIEW_RESULT = 0x014128, LEAP_C = 0x014156,
                   LEAP_HANDLER = 0x0141C8, LEAP_DISPLAY = 0x0141EE, LEAP_D = 0x0141FC,
                   LEAP_D_INIT = 0x014200, LEAP_D_INSIDE = 0x014206, RESPAWN_WAIT = 0x01426E;
constexpr uint32_t RANDOM_MIRROR_OBJECT = 0x019CA0, ADD_STAGE_SCROLL_X = 0x0188A8;
constexpr uint32_t SCRATCH = 0x100F00;

// The services of the ambient object, each leaving a line in `calls` so the order shows.
struct AmbientServices {
    // Holds the record, action, update and display results of the shared object services; the
    // members below cover what only these tests need.
    ServiceLog log;
    std::vector<std::string> calls;
    std::deque<uint32_t> random;      // values random_byte returns, in turn
    std::vector<uint32_t> sine_in;    // D0 at each multiply_by_sine
    std::vector<uint8_t> sine_angle;  // D1.b at each multiply_by_sine
    // Handed back in D0 by every sine call whatever the inputs, so a test chooses the wave's value
    // directly.
    uint32_t sine_result = 0;
    // Copy of the long at +64 taken while the mirror call runs, which lets a test prove that the
    // store came first.
    uint32_t speed_at_mirror = 0;
    std::vector<uint32_t> scroll_offsets;  // D0 at each add_stage_scroll_x
};

void stand_in_ambient_services(GameMachine& m, AmbientServices& s) {
    stand_in_object_services(m, s.log);
    m.stand_in(RANDOM_BYTE, [&s](GameMachine& g) {
        s.calls.push_back("random");
        // An exhausted queue gives 0 instead of failing, so a test that draws more bytes than it
        // queued carries on with 0.
        g.d(0) = s.random.empty() ? 0 : s.random.front();
        if (!s.random.empty()) s.random.pop_front();
    });
    m.stand_in(RANDOM_MIRROR_OBJECT, [&s](GameMachine& g) {
        s.calls.push_back("mirror");
        s.speed_at_mirror = g.read32(g.a(4) + 64);
    });
    m.stand_in(ADD_STAGE_SCROLL_X, [&s](GameMachine& g) {
        s.calls.push_back("scroll");
        s.scroll_offsets.push_back(g.d(0));
    });
    m.stand_in(MULTIPLY_BY_SINE, [&s](GameMachine& g) {
        s.sine_in.push_back(g.d(0));
        // Only the low byte of D1 is the angle; the cast drops whatever the caller left in the
        // upper 24 bits.
        s.sine_angle.push_back(static_cast<uint8_t>(g.d(1)));
        g.d(0) = s.sine_result;
    });
}

TEST(AmbientObject, PickJumpsThroughTheTableByTheTwoLowBitsOfARandomByte) {
    // Each of the four picks appears once with the upper six bits clear and once with them set.
    // $FE, for instance, keeps 2, gives table offset 8 and must reach the third target.
    for (uint32_t random : {0x00u, 0x01u, 0x02u, 0x03u, 0xFCu, 0xFDu, 0xFEu, 0xFFu}) {
        SCOPED_TRACE(random);
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        // Four stand-in variants in unused ROM, so the jump shows which long was taken.
        const uint32_t targets[4] = {0x0FF100, 0x0FF200, 0x0FF300, 0x0FF400};
        // The ROM is patched in 16-bit words and the 68000 reads a long high word first, so
        // $0FF100 goes in as $000F, $F100.
        std::vector<uint16_t> table;
        for (uint32_t t : targets) {
            table.push_back(static_cast<uint16_t>(t >> 16));
            table.push_back(static_cast<uint16_t>(t));
        }
        m.patch_rom(VARIANT_TABLE, table);
        uint32_t reached = 0;
        for (uint32_t t : targets) m.stand_in(t, [&reached, t](GameMachine&) { reached = t; });
        s.random = {random};
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(VARIANT_PICK));
        EXPECT_EQ(reached, targets[random & 3]);
        EXPECT_EQ(m.a(0), targets[random & 3]);
        // Only the low word is compared: it holds the byte offset into the table, four bytes for
        // each long.
        EXPECT_EQ(m.d(0) & 0xFFFF, (random & 3) * 4);
    }
}

TEST(AmbientObject, FloatingSetUpsPlaceTheObjectAndWaitForTheNextPass) {
    struct Variant {
        const char* name;
        uint32_t create, record;
        uint16_t action;
        uint32_t speed;
    };
    // The record addresses belong to the ROM data; the speeds are 16.16 fixed point, so $00012000
    // is 1.125 and $00014000 is 1.25 pixels a pass.
    const Variant variants[] = {{"a", FLOAT_A, 0x01430C, 0x60, 0x00012000},
                                {"b", FLOAT_B, 0x01431A, 0x61, 0x00014000}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(v.create));
        EXPECT_EQ(s.log.records(), std::vector<uint32_t>{v.record});
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{v.action});
        EXPECT_TRUE(s.log.action_flag_set());
        EXPECT_EQ(m.read32(BLOCK + 64), v.speed);
        EXPECT_EQ(s.speed_at_mirror, v.speed);  // the speed is stored before the mirror
        EXPECT_EQ(s.calls, (std::vector<std::string>{"mirror", "scroll"}));
        // The braces make a list holding the single value 12. Parentheses would build twelve zeros
        // instead.
        EXPECT_EQ(s.scroll_offsets, std::vector<uint32_t>{12});
        // The set-up only stores the next handler. The random base height and angle are drawn when
        // that handler runs in the following pass.
        EXPECT_EQ(m.read32(BLOCK), FLOAT_START);
        EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
    }
}

// The start draws the base height (low five bits), sets vel_x from speed_x against the facing
// and hands the second random byte to the set-up tail at $014106.
TEST(AmbientObject, FloatStartTakesABaseHeightAndAStartAngle) {
    struct Case {
        uint32_t first_random;
        uint8_t facing;
        uint16_t base;
        uint32_t vel_x;
    };
    // $E7 & $1F leaves 7, $E0 leaves 0 and $1F leaves the maximum, 31. Facing bit 7 negates the
    // speed: 0 - $00012000 = $FFFEE000.
    const Case cases[] = {{0xE7, 0x00, 7, 0x00012000}, {0xE0, 0x80, 0, 0xFFFEE000}, {0x1F, 0x80, 31, 0xFFFEE000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_random);
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        uint32_t angle_handed_on = 0;
        // Replacing the tail stops the run at its entry, so D0 can be read before the bob step
        // uses it and nothing is drawn.
        m.stand_in(FLOAT_SETUP_TAIL, [&angle_handed_on](GameMachine& g) { angle_handed_on = g.d(0); });
        m.a(4) = BLOCK;
        // Both halves are filled with junk so the check below also proves that the fraction word
        // is cleared, not just the integer word set.
        m.write32(BLOCK + 132, 0xAAAA5555);
        m.write32(BLOCK + 64, 0x00012000);
        m.write8(BLOCK + 88, c.facing);
        s.random = {c.first_random, 0x9C};
        ASSERT_TRUE(m.call(FLOAT_START));
        EXPECT_EQ(m.read32(BLOCK + 132), static_cast<uint32_t>(c.base) << 16);
        EXPECT_EQ(m.read32(BLOCK + 52), c.vel_x);
        EXPECT_EQ(angle_handed_on, 0x9Cu);
        EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
    }
}

struct ViewPass {
    uint32_t handler;
    uint32_t height;
    uint8_t angle_after;
    // The same word at +22 whose high byte is the angle while floating. Starting the wait
    // overwrites the angle, so only one of the two fields means anything in a given result.
    uint16_t countdown;
    int updates, displays;
    std::vector<uint8_t> sine_angle;
    std::vector<uint32_t> sine_in;
};

// One pass from the return point of the view test, with its Z flag as given.
ViewPass view_pass(bool in_view, uint8_t angle, uint32_t base, uint32_t sine) {
    GameMachine m;
    AmbientServices s;
    stand_in_ambient_services(m, s);
    s.sine_result = sine;
    m.a(4) = BLOCK;
    m.write32(BLOCK, 0x014124);
    m.write8(BLOCK + 22, angle);
    m.write8(BLOCK + 23, 0x44);
    m.write32(BLOCK + 132, base);
    // A marker height: it survives only if the pass never writes the height, which is how the
    // out-of-view test detects a skipped bob step.
    m.write32(BLOCK + 40, 0x12345678);
    m.stand_in(APPLY_LAYER_SCROLL_X, [in_view](GameMachine& g) {
        g.d(0) = in_view ? 0 : 0xFFFFFFFF;
        // $04 is the Z flag and $08 the N flag, matching the 0 or -1 put in D0. The caller
        // branches on these flags, so setting D0 alone would not steer it.
        set_ccr(g, in_view ? 0x04 : 0x08);
    });
    // The watch handler's call (not a routine here) runs in the interpreter and returns to
    // the view test's return point.
    EXPECT_TRUE(m.call(0x014124));
    return {m.read32(BLOCK), m.read32(BLOCK + 40), m.read8(BLOCK + 22), m.read16(BLOCK + 22),
            s.log.updates(), s.log.displays(), s.sine_angle, s.sine_in};
}

TEST(AmbientObject, InViewTheHeightFollowsTheSineAroundTheBase) {
    struct Case {
        uint8_t angle;
        uint32_t base, sine, height;
        uint8_t next_angle;
    };
    // Heights are base plus sine with 32-bit wraparound. In the last case 31.0 + (-0.5) gives
    // $001F0000 + $FFFF8000 = $001E8000, which is 30.5.
    const Case cases[] = {
        {0x00, 0x00000000, 0x00000000, 0x00000000, 0x01},
        {0x40, 0x00000000, 0x00100000, 0x00100000, 0x41},  // +16.0 at the top of the wave
        {0xC0, 0x00000000, 0xFFF00000, 0xFFF00000, 0xC1},  // -16.0 at the bottom
        {0xFF, 0x001F0000, 0xFFFF8000, 0x001E8000, 0x00},  // the angle wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ViewPass p = view_pass(true, c.angle, c.base, c.sine);
        EXPECT_EQ(p.sine_angle, std::vector<uint8_t>{c.angle});  // read before the step
        // The amplitude passed in is 16.0 in 16.16 form, whatever the angle or base.
        EXPECT_EQ(p.sine_in, std::vector<uint32_t>{0x00100000});
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.angle_after, c.next_angle);
        EXPECT_EQ(p.handler, 0x014124u);
        EXPECT_EQ(p.updates, 1);
        EXPECT_EQ(p.displays, 1);
    }
}

TEST(AmbientObject, OutOfViewStartsTheRespawnWaitUndrawn) {
    ViewPass p = view_pass(false, 0x20, 0x00050000, 0x00100000);
    EXPECT_EQ(p.handler, RESPAWN_WAIT);
    EXPECT_EQ(p.countdown, 599);  // 600, and the wait's first step in the same pass
    EXPECT_EQ(p.height, 0x12345678u);
    // The marker is still there, so the pass left before computing a new height.
    EXPECT_TRUE(p.sine_angle.empty());
    EXPECT_EQ(p.updates + p.displays, 0);
}

// Entered inside the countdown handler's branch: ORI.B #$BC,(A0) and ORI.B #$24,D1, then
// the view test as from the watch handler.
TEST(AmbientObject, EntryInsideTheBranchOrsThenTestsTheView) {
    GameMachine m;
    AmbientServices s;
    stand_in_ambient_services(m, s);
    // Out of view is chosen on purpose: the bob step would load the angle into D1 and hide the
    // result of the OR.
    m.stand_in(APPLY_LAYER_SCROLL_X, [](GameMachine& g) {
        g.d(0) = 0xFFFFFFFF;
        set_ccr(g, 0x08);
    });
    m.a(4) = BLOCK;
    m.a(0) = SCRATCH;
    m.write8(SCRATCH, 0x41);
    m.d(1) = 0x12345601;
    ASSERT_TRUE(m.call(FLOAT_RESUME_INSIDE));
    // $41 | $BC = $FD, and in D1 only the low byte changes: $01 | $24 = $25.
    EXPECT_EQ(m.read8(SCRATCH), 0xFDu);
    EXPECT_EQ(m.d(1), 0x12345625u);
    EXPECT_EQ(m.read32(BLOCK), RESPAWN_WAIT);
    EXPECT_EQ(m.read16(BLOCK + 22), 599);
}

TEST(AmbientObject, RespawnWaitPicksAgainOnlyWhenTheCountBorrows) {
    struct Case {
        uint16_t countdown, after;
        uint32_t handler;
    };
    // Only 0 - 1 borrows. $8000 - 1 overflows as a signed word but does not borrow, so the wait
    // goes on; a signed test in the routine would fail here.
    const Case cases[] = {{599, 598, RESPAWN_WAIT}, {1, 0, RESPAWN_WAIT}, {0, 0xFFFF, VARIANT_PICK},
                          {0x8000, 0x7FFF, RESPAWN_WAIT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        m.a(4) = BLOCK;
        m.write32(BLOCK, RESPAWN_WAIT);
        m.write16(BLOCK + 22, c.countdown);
        ASSERT_TRUE(m.call(RESPAWN_WAIT));
        EXPECT_EQ(m.read16(BLOCK + 22), c.after);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
        // The wait only stores the pick as handler; the random byte is drawn in the next pass.
        EXPECT_TRUE(s.calls.empty());
    }
}

// From the pass that leaves the view to the last pass of the wait: 601 passes, none drawn.
TEST(AmbientObject, RespawnWaitLasts601PassesFromItsStart) {
    GameMachine m;
    AmbientServices s;
    stand_in_ambient_services(m, s);
    m.stand_in(APPLY_LAYER_SCROLL_X, [](GameMachine& g) {
        g.d(0) = 0xFFFFFFFF;
        set_ccr(g, 0x08);
    });
    m.a(4) = BLOCK;
    m.write32(BLOCK, 0x014124);
    int passes = 0;
    do {
        // Calling through the stored handler follows the object as the game would, one handler a
        // pass. The limit of 1000 keeps a wait that never ends from hanging the test.
        ASSERT_TRUE(m.call(m.read32(BLOCK)));
        ++passes;
    } while (m.read32(BLOCK) != VARIANT_PICK && passes < 1000);
    // One pass leaves the view and counts 600 to 599, 599 more bring the count to 0, and one last
    // pass borrows: 1 + 599 + 1 = 601.
    EXPECT_EQ(passes, 601);
    EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
}

// The values each set-up must store: vspeed at +68, gravity at +72, speed at +64 and drag at +194.
struct LeapVariant {
    const char* name;
    uint32_t create, record, vspeed, gravity, speed, drag;
};
const LeapVariant LEAP_VARIANTS[] = {
    {"c", LEAP_C, 0x014328, 0x0001C000, 0x00000400, 0x00014000, 0x00000200},
    {"d", LEAP_D, 0x014336, 0x00018000, 0x00000300, 0x00012000, 0x00000000},
};

TEST(AmbientObject, LeapSetUpsLaunchTheObjectAndPickItsDisplayList) {
    for (const LeapVariant& v : LEAP_VARIANTS) {
        for (uint8_t facing : {0x00, 0x80}) {
            // Only bit 0 decides, so $FE must behave like 0 and $FF like 1.
            for (uint32_t random : {0x00u, 0x01u, 0xFEu, 0xFFu}) {
                // One value has bit $2000 clear and the other has it set. With an even random byte
                // $3003 must stay as it is, so the bit is only ever added.
                for (uint16_t attr : {0x1003, 0x3003}) {
                    SCOPED_TRACE(testing::Message() << v.name << " facing " << int(facing) << " random "
                                                    << random << " attr " << attr);
                    GameMachine m;
                    AmbientServices s;
                    stand_in_ambient_services(m, s);
                    s.random = {random};
                    m.a(4) = BLOCK;
                    m.write8(BLOCK + 88, facing);
                    m.write16(BLOCK + 90, attr);
                    // Junk in the drag field, so variant d's zero has to be stored and cannot be
                    // left over from fresh memory.
                    m.write32(BLOCK + 194, 0x55555555);
                    ASSERT_TRUE(m.call(v.create));
                    EXPECT_EQ(s.log.records(), std::vector<uint32_t>{v.record});
                    EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x60});
                    EXPECT_TRUE(s.log.action_flag_set());
                    EXPECT_EQ(s.calls, (std::vector<std::string>{"mirror", "scroll", "random"}));
                    EXPECT_EQ(s.scroll_offsets, std::vector<uint32_t>{12});
                    EXPECT_EQ(m.read32(BLOCK + 68), v.vspeed);
                    EXPECT_EQ(m.read32(BLOCK + 72), v.gravity);
                    EXPECT_EQ(m.read32(BLOCK + 64), v.speed);
                    const bool mirrored = facing & 0x80;
                    EXPECT_EQ(m.read32(BLOCK + 52), mirrored ? 0u - v.speed : v.speed);
                    // The drag takes the sign of the velocity because the hop handler subtracts
                    // it: with $FFFEC000 and a drag of -$200, the subtraction moves the velocity
                    // towards 0 just as it does unmirrored.
                    EXPECT_EQ(m.read32(BLOCK + 194), mirrored ? 0u - v.drag : v.drag);
                    EXPECT_EQ(m.read16(BLOCK + 90), (random & 1) ? (attr | 0x2000) : attr);
                    EXPECT_EQ(m.read32(BLOCK), LEAP_HANDLER);
                    EXPECT_EQ(s.log.updates() + s.log.displays(), 0);
                }
            }
        }
    }
}

TEST(AmbientObject, LeapDisplayUpdatesThenDraws) {
    GameMachine m;
    AmbientServices s;
    stand_in_ambient_services(m, s);
    m.a(4) = BLOCK;
    ASSERT_TRUE(m.call(LEAP_DISPLAY));
    EXPECT_EQ(s.log.updates(), 1);
    EXPECT_EQ(s.log.displays(), 1);
}

// Variant d's set-up entered at its record call (A0 as found) and inside its action load
// (ORI.W #$08EC,-(A0); ORI.B #$7F,D6; the action in D0 as found, bit 6 not set there).
TEST(AmbientObject, LeapDInnerEntriesRunTheRestOfTheSetUp) {
    {
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        m.a(4) = BLOCK;
        // Differs from variant d's own record, $014336, so the logged value proves that this entry
        // uses A0 instead of loading it.
        m.a(0) = 0x014344;
        ASSERT_TRUE(m.call(LEAP_D_INIT));
        EXPECT_EQ(s.log.records(), std::vector<uint32_t>{0x014344});
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x60});
        EXPECT_EQ(m.read32(BLOCK + 68), 0x00018000u);
        EXPECT_EQ(m.read32(BLOCK), LEAP_HANDLER);
    }
    {
        GameMachine m;
        AmbientServices s;
        stand_in_ambient_services(m, s);
        m.a(4) = BLOCK;
        // The instruction steps A0 back by a word before using it, so A0 starts two bytes above
        // the word it changes and must end on it: $1001 | $08EC = $18ED.
        m.a(0) = SCRATCH + 2;
        m.write16(SCRATCH, 0x1001);
        m.d(0) = 0x00000123;
        m.d(6) = 0xABCDEF00;
        ASSERT_TRUE(m.call(LEAP_D_INSIDE));
        EXPECT_EQ(m.read16(SCRATCH), 0x18EDu);
        EXPECT_EQ(m.a(0), SCRATCH);
        EXPECT_EQ(m.d(6), 0xABCDEF7Fu);
        EXPECT_EQ(s.log.actions(), std::vector<uint16_t>{0x0123});
        EXPECT_FALSE(s.log.action_flag_set());
        // This entry lies after the record call, so the set-up runs on whatever the block already
        // holds.
        EXPECT_TRUE(s.log.records().empty());
        EXPECT_EQ(s.calls, (std::vector<std::string>{"mirror", "scroll", "random"}));
        EXPECT_EQ(m.read32(BLOCK + 194), 0u);
        EXPECT_EQ(m.read32(BLOCK), LEAP_HANDLER);
    }
}

}  // namespace
