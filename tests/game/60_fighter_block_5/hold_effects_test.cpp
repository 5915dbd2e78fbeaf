// The effect objects of the two hold moves: the six of the dash and partner-hold move
// ($04C506-$04C538) and the six tagged ones of the partner hold move ($04BFBA-$04C03C), with the
// shared placement ($04C5C2), end action ($04C18E) and speed ($04C600) routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

constexpr uint32_t EFFECT = 0x101000;
constexpr uint32_t RECORDS = 0x04C0E4, END_ACTIONS = 0x04C1A8, SPEEDS = 0x04C618;

struct Family {
    const char* name;
    uint32_t first_handlers[6];
    uint32_t first_action, follow_up, end_action;
    uint16_t follow_up_passes;
    bool has_speed;  // the plain effects set their variant's speed and are drawn in the removal pass
};
const Family PLAIN{"plain", {0x04C506, 0x04C510, 0x04C51A, 0x04C524, 0x04C52E, 0x04C538},
                   0x04C58C, 0x04C652, 0x04C694, 300, true};
const Family TAGGED{"tagged", {0x04BFBA, 0x04BFD4, 0x04BFEE, 0x04C008, 0x04C022, 0x04C03C},
                    0x04C09E, 0x04C132, 0x04C170, 200, false};

// The effect at $101000, owned by the partner, whose owner is the fighter; the block's tables
// hold one value per variant.
struct Effects : Block5 {
    Effects() {
        m.write16(EFFECT + PARENT, 0x0600);
        m.write16(PARTNER + 32, 200);
        m.write16(PARTNER + 36, 40);
        m.write16(PARTNER + 40, 30);
        m.write8(PARTNER + SIDE_FLAGS, 0x13);
        for (uint16_t v = 0; v < 6; ++v) {
            m.patch_rom(RECORDS + 8 * v, {static_cast<uint16_t>(10 + v), static_cast<uint16_t>(0xFFFE - v),
                                          static_cast<uint16_t>(20 + v), static_cast<uint16_t>(0x0140 + v)});
            m.patch_rom(END_ACTIONS + 2 * v, {static_cast<uint16_t>(0x0160 + v)});
            const uint32_t speed = 0x00010000u * (v + 1) + 0x800;
            m.patch_rom(SPEEDS + 4 * v, {static_cast<uint16_t>(speed >> 16), static_cast<uint16_t>(speed)});
        }
        m.a(4) = EFFECT;
    }
    bool effect_pass(uint32_t entry) {
        m.a(4) = EFFECT;
        m.write32(EFFECT + HANDLER, entry);
        return m.call(entry);
    }
};

TEST(Block5HoldEffects, FirstHandlers) {
    for (const Family* f : {&PLAIN, &TAGGED}) {
        for (uint16_t v = 0; v < 6; ++v) {
            for (uint8_t facing : {0x00, 0x01}) {
                SCOPED_TRACE(testing::Message() << f->name << " " << v << " " << int(facing));
                Effects e;
                e.set_motion_of(EFFECT, 0x12345678);
                e.m.write16(EFFECT + 32, 200);
                e.m.write16(EFFECT + 36, 40);
                e.m.write8(EFFECT + FACING, facing);
                e.m.write8(EFFECT + EFFECT_VARIANT, 0xEE);
                e.m.write16(EFFECT + TAG - 2, 0xAAAA);
                e.m.write8(0x108000 + EFFECT_VARIANT, 0xEE);  // the same offset from A5
                ASSERT_TRUE(e.effect_pass(f->first_handlers[v]));
                EXPECT_EQ(e.m.read8(0x108000 + EFFECT_VARIANT), 0xEE);
                std::vector<uint32_t> calls{INIT_RECORD, COPY_PARENT, SET_OBJECT_ACTION};
                if (f->has_speed) calls.push_back(SET_VEL_X);
                calls.insert(calls.end(), {UPDATE_OBJECT, DISPLAY});
                EXPECT_EQ(e.routines(), calls);
                EXPECT_EQ(e.s.registers(INIT_RECORD, REG_A0), (std::vector<uint32_t>{0x04C0D4}));
                EXPECT_EQ(e.m.read8(EFFECT + EFFECT_VARIANT), v);
                if (!f->has_speed) {
                    // The two long stores of the tag at +24 and +28 (their words are the handler's
                    // immediates), the last character the type's digit.
                    EXPECT_EQ(e.m.read32(EFFECT + TAG), e.m.read32(f->first_handlers[v] + 2));
                    EXPECT_EQ(e.m.read32(EFFECT + TAG + 4), e.m.read32(f->first_handlers[v] + 10));
                    EXPECT_EQ(e.m.read8(EFFECT + TAG + 7), '1' + v);
                    EXPECT_EQ(e.m.read16(EFFECT + TAG - 2), 0xAAAA);
                }
                for (uint32_t field : motion_longs())
                    if (field != HEIGHT) {
                        EXPECT_EQ(e.m.read32(EFFECT + field), 0u) << field;
                    }
                EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), static_cast<uint32_t>(30 + 20 + v) << 16);
                EXPECT_EQ(e.m.read8(EFFECT + SIDE_FLAGS), 0x13);
                EXPECT_EQ(e.m.read16(EFFECT + 32), facing ? 200 - 10 - v : 200 + 10 + v);
                EXPECT_EQ(e.m.read16(EFFECT + 36), 40 - 2 - v);
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(0x0140 + v)}));
                if (f->has_speed) {
                    EXPECT_EQ(e.d0_values(SET_VEL_X), (std::vector<uint32_t>{0x00010000u * (v + 1) + 0x800}));
                }
                EXPECT_EQ(e.m.read32(EFFECT + HANDLER), f->first_action);
            }
        }
    }
}

// The first action: the fighter's link_state 3 ends the effect at once; the end of the animation
// starts the next action with the follow-up count, which counts in the same pass.
TEST(Block5HoldEffects, FirstAction) {
    for (const Family* f : {&PLAIN, &TAGGED}) {
        SCOPED_TRACE(f->name);
        Effects e;
        e.m.write8(EFFECT + EFFECT_VARIANT, 2);
        e.m.write8(P1 + LINK_STATE, 3);
        e.m.write8(PARTNER + LINK_STATE, 0);
        e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.effect_pass(f->first_action));
        std::vector<uint32_t> calls{SET_OBJECT_ACTION};
        if (f->has_speed) calls.push_back(SET_VEL_X);
        calls.insert(calls.end(), {UPDATE_OBJECT, DISPLAY});
        EXPECT_EQ(e.routines(), calls);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0162}));
        EXPECT_EQ(e.m.read32(EFFECT + HANDLER), f->end_action);

        for (uint8_t link : {0, 1, 2}) {
            Effects n;
            n.m.write8(P1 + LINK_STATE, link);
            n.m.write8(PARTNER + LINK_STATE, 3);  // the owner's own byte is not the one read
            n.m.write16(EFFECT + ACTION, 0x0141);
            n.m.write32(EFFECT + VEL_X, 0x00030001);
            n.m.write8(EFFECT + ANIM_FLAGS, 0x80);
            ASSERT_TRUE(n.effect_pass(f->first_action));
            EXPECT_EQ(n.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT, DISPLAY}));
            EXPECT_EQ(n.actions(), (std::vector<uint16_t>{0x0142}));
            EXPECT_EQ(n.m.read16(EFFECT + TIMER), f->follow_up_passes - 1);
            EXPECT_EQ(n.m.read32(EFFECT + VEL_X), f->has_speed ? 0u : 0x00030001u);
            EXPECT_EQ(n.m.read32(EFFECT + HANDLER), f->follow_up);

            Effects r;
            r.m.write8(P1 + LINK_STATE, link);
            ASSERT_TRUE(r.effect_pass(f->first_action));
            EXPECT_EQ(r.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
            EXPECT_EQ(r.m.read32(EFFECT + HANDLER), f->first_action);
        }
    }
}

// The follow-up action ends on the borrow of its count or on link_state 3.
TEST(Block5HoldEffects, FollowUp) {
    struct Case {
        uint8_t link;
        uint16_t timer;
        bool ends;
    };
    for (const Family* f : {&PLAIN, &TAGGED}) {
        for (const Case& c : {Case{0, 1, false}, Case{0, 0, true}, Case{0, 0x8000, false}, Case{3, 50, true},
                              Case{1, 50, false}}) {
            SCOPED_TRACE(testing::Message() << f->name << " " << int(c.link) << " " << c.timer);
            Effects e;
            e.m.write8(EFFECT + EFFECT_VARIANT, 5);
            e.m.write8(P1 + LINK_STATE, c.link);
            e.m.write16(EFFECT + TIMER, c.timer);
            ASSERT_TRUE(e.effect_pass(f->follow_up));
            if (c.ends) {
                EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0165}));
                EXPECT_EQ(e.m.read32(EFFECT + HANDLER), f->end_action);
            } else {
                EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
                EXPECT_EQ(e.m.read16(EFFECT + TIMER), static_cast<uint16_t>(c.timer - 1));
            }
        }
    }
}

// At the end action's end the plain effect removes itself and is drawn once more; the tagged one
// jumps to remove_task and draws nothing.
TEST(Block5HoldEffects, EndAction) {
    for (const Family* f : {&PLAIN, &TAGGED}) {
        Effects e;
        e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
        ASSERT_TRUE(e.effect_pass(f->end_action));
        const std::vector<uint32_t> drawn{REMOVE_TASK, UPDATE_OBJECT, DISPLAY}, removed{REMOVE_TASK};
        EXPECT_EQ(e.routines(), f->has_speed ? drawn : removed);
        Effects n;
        ASSERT_TRUE(n.effect_pass(f->end_action));
        EXPECT_EQ(n.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
    }
}

// The stray entries: $04C000 keeps the tag and the variant the block held; $04C138 and $04C14A
// (and $04C5A4) touch memory through A0 and go on with the A3 or the step they rejoin; $04C608
// doubles the D0 it is entered with once.
TEST(Block5HoldEffects, StrayEntries) {
    Effects t;
    t.m.write8(EFFECT + EFFECT_VARIANT, 4);
    t.m.write32(EFFECT + TAG + 4, 0xAAAAAAAA);
    t.m.d(2) = 0x01;
    ASSERT_TRUE(t.m.call(0x04C000));
    EXPECT_EQ(t.m.d(2), 0x81u);
    EXPECT_EQ(t.m.read32(EFFECT + TAG + 4), 0xAAAAAAAAu);
    EXPECT_EQ(t.actions(), (std::vector<uint16_t>{0x0144}));

    Effects r;
    r.m.a(0) = 0x102000;
    r.m.write8(0x102000, 0x80);
    r.m.a(3) = 0x100600;  // the owner, as the first half would have left it
    r.m.write8(P1 + LINK_STATE, 3);
    r.m.write8(EFFECT + EFFECT_VARIANT, 1);
    ASSERT_TRUE(r.m.call(0x04C138));
    EXPECT_EQ(r.m.read8(0x102000), 0x80);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0161}));

    for (uint32_t entry : {0x04C14Au, 0x04C5A4u}) {
        Effects o;
        o.m.a(0) = 0x102004;
        o.m.write32(0x102000, 0x00000001);
        o.m.write16(EFFECT + TIMER, 9);
        o.m.write8(P1 + LINK_STATE, 3);  // not tested from here
        ASSERT_TRUE(o.m.call(entry));
        EXPECT_EQ(o.m.a(0), 0x102000u);
        EXPECT_EQ(o.m.read32(0x102000), entry == 0x04C14A ? 0x67000019u : 0x670000DFu);
        if (entry == 0x04C14A) {
            EXPECT_EQ(o.m.read16(EFFECT + TIMER), 8);
            EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
        }
    }

    Effects s;
    s.m.d(0) = 4;
    ASSERT_TRUE(s.m.call(0x04C608));
    EXPECT_EQ(s.d0_values(SET_VEL_X), (std::vector<uint32_t>{0x00030800}));
}

}  // namespace
