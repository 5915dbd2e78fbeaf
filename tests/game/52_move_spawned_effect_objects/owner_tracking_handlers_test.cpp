// The owner-tracking per-frame handlers: on the owner each pass, ended at once when the owner
// leaves the bound action (or, airborne, lands), held with the owner, else updated and shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

// Runs the per-frame handlers of effects that stay attached to an owner, one pass at a time, with
// different owner states. Each handler in HANDLERS copies the owner's position first and then
// decides in a fixed order: end, hold, or update and display. The main test crosses every Pass
// with every Handler and derives the expected calls in that same order. The remaining tests cover
// the handler that lets go of the owner, the play-out handler it changes to, and the branches out
// of these routines when the cycle budget is used up.
struct Pass {
    uint16_t owner_action;
    bool held;
    int16_t owner_height;
    uint8_t anim;
};

// airborne handlers also end when the owner's height is 0; ends_with_animation marks the one that
// ends when the animation flag is set. update_return is the address after its update call.
struct Handler {
    uint32_t entry;
    bool airborne;
    bool ends_with_animation;
    uint32_t update_return;
};

const std::vector<Handler> HANDLERS = {{0x03F006, false, false, 0x03F022},
                                       {0x03F6A6, true, false, 0x03F6CC},
                                       {0x03EF22, true, false, 0x03EF50},
                                       {0x03F0F2, false, true, 0x03F11A}};

TEST(OwnerTrackingHandlers, EndHoldOrShowByTheOwner) {
    // Owner action 0x00D7 is the bound one. The fourth pass ends just the airborne handlers and
    // the fifth just the one that ends with its animation. The last pass is held and has left the
    // bound action: it must end, which shows that the owner test goes before the hold.
    const std::vector<Pass> passes = {{0x00D7, false, 5, 0x00}, {0x00D8, false, 5, 0x00},
                                      {0x00D7, true, 5, 0x00},  {0x00D7, false, 0, 0x00},
                                      {0x00D7, false, 5, 0x80}, {0x00D8, true, 0, 0x80}};
    for (const Handler& h : HANDLERS) {
        for (const Pass& p : passes) {
            Effect e;
            e.m.write32(EFFECT + HANDLER, h.entry);
            e.m.write16(EFFECT + BOUND_ACTION, 0x00D7);
            e.m.write16(OWNER + ACTION, p.owner_action);
            e.m.write8(OWNER + HOLD_FLAGS, p.held ? 0x80 : 0x00);
            e.place_owner(77, 33, p.owner_height, 0);
            e.m.write8(EFFECT + ANIM_FLAGS, p.anim);
            ASSERT_TRUE(e.run(h.entry));
            SCOPED_TRACE(testing::Message() << std::hex << h.entry << " " << p.owner_action << " "
                                            << p.held << " " << p.owner_height << " " << int(p.anim));
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 77);
            EXPECT_EQ(e.recorded().front(), (RecordedCall{COPY_PARENT_POSITION, h.entry + 6}));
            bool ends = p.owner_action != 0x00D7 || (h.airborne && p.owner_height == 0);
            if (ends) {
                EXPECT_EQ(e.routines(), (std::vector<uint32_t>{COPY_PARENT_POSITION, REMOVE_TASK}));
            } else if (p.held) {
                // The hold state runs in the same pass and copies the position again, hence two
                // copies and no update.
                EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), h.entry);
                EXPECT_EQ(e.handler(), 0x03ED36u);
                EXPECT_EQ(e.routines(), (std::vector<uint32_t>{COPY_PARENT_POSITION, COPY_PARENT_POSITION,
                                                                ADD_TO_DISPLAY_LIST}));
            } else if (h.ends_with_animation && p.anim) {
                EXPECT_EQ(e.routines(), (std::vector<uint32_t>{COPY_PARENT_POSITION, REMOVE_TASK}));
            } else {
                EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, h.entry + 6},
                                                                   {UPDATE_OBJECT, h.update_return},
                                                                   {ADD_TO_DISPLAY_LIST, h.update_return + 6}}));
                EXPECT_EQ(e.handler(), h.entry);
            }
        }
    }
}

TEST(OwnerTrackingHandlers, ReleaseHandlerLetsGoOnTheFrameFlag) {
    struct Case { uint8_t frame, anim; uint32_t handler; std::vector<uint32_t> calls; };
    // Frame flag 0x08 changes the handler to $03F128 and already takes its path in the same pass:
    // no position copy, and removal at once if the animation flag is set. 0xF7 sets each bit
    // except 0x08 and must not release the effect.
    const std::vector<Case> cases = {
        {0x00, 0x00, 0x03F0E8, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
        {0x08, 0x00, 0x03F128, {UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
        {0x08, 0x80, 0x03F128, {REMOVE_TASK}},
        {0xF7, 0x00, 0x03F0E8, {COPY_PARENT_POSITION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}},
    };
    for (const Case& k : cases) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x03F0E8);
        e.m.write16(EFFECT + BOUND_ACTION, 0x00CF);
        e.m.write16(OWNER + ACTION, 0x00CF);
        e.m.write8(EFFECT + FRAME_FLAGS, k.frame);
        e.m.write8(EFFECT + ANIM_FLAGS, k.anim);
        ASSERT_TRUE(e.run(0x03F0E8));
        EXPECT_EQ(e.handler(), k.handler) << int(k.frame);
        EXPECT_EQ(e.routines(), k.calls) << int(k.frame);
    }
    // A held effect saves the release handler, which it resumes at.
    Effect e;
    // The saved address is $03F0E8 itself, so the frame flag is tested again after the hold.
    e.m.write32(EFFECT + HANDLER, 0x03F0E8);
    e.m.write16(EFFECT + BOUND_ACTION, 0x00CF);
    e.m.write16(OWNER + ACTION, 0x00CF);
    e.m.write8(OWNER + HOLD_FLAGS, 0x80);
    ASSERT_TRUE(e.run(0x03F0E8));
    EXPECT_EQ(e.m.read32(EFFECT + RESUME_HANDLER), 0x03F0E8u);
}

TEST(OwnerTrackingHandlers, PlayOutEndsOnceTheAnimationHasRunOut) {
    for (uint8_t anim : {uint8_t{0x00}, uint8_t{0x80}}) {
        Effect e;
        e.m.write32(EFFECT + HANDLER, 0x03F128);
        e.m.write8(EFFECT + ANIM_FLAGS, anim);
        ASSERT_TRUE(e.run(0x03F128));
        if (anim) {
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{REMOVE_TASK}));
        } else {
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x03F138}, {ADD_TO_DISPLAY_LIST, 0x03F13E}}));
        }
    }
}

TEST(OwnerTrackingHandlers, BranchesToTheEndsLeaveWithThePcAtTheBudget) {
    struct Case { uint32_t entry; bool z; uint32_t pc; };
    for (const Case& k : std::vector<Case>{{0x03F010, false, END_EFFECT}, {0x03F6B0, false, END_EFFECT},
                                          {0x03EF2C, false, END_EFFECT}, {0x03F0FC, false, END_EFFECT}}) {
        Effect e;
        e.m.flag(FLAG_Z) = k.z;
        // Z clear stands for a failed owner comparison, which lies before these entries. With a
        // budget of 0 the block stops at the branch target, so the target can be read from the
        // program counter.
        e.m.run_block(k.entry, 0);
        EXPECT_EQ(e.m.pc(), k.pc) << std::hex << k.entry;
    }
    // Held: the airborne handler's save and hold, and the first handler's branch to the hold.
    Effect e;
    e.m.a(3) = OWNER;
    e.m.write8(OWNER + HOLD_FLAGS, 0x80);
    // A nonzero height keeps the airborne handler from ending as landed, so the hold bit decides.
    e.m.write32(OWNER + HEIGHT, 0x00010000);
    e.m.flag(FLAG_Z) = 1;
    e.m.run_block(0x03F6B0, 0);
    EXPECT_EQ(e.m.pc(), 0x03F02Au);
    Effect f;
    f.m.a(3) = OWNER;
    f.m.write8(OWNER + HOLD_FLAGS, 0x80);
    f.m.write32(OWNER + HEIGHT, 0x00010000);
    // This handler saves its address itself and then branches to the hold state at $03ED30, so the
    // save is done when the block stops. The one at $03F6B0 stops at $03F02A, the shared entry
    // that does the saving.
    f.m.write32(EFFECT + HANDLER, 0x03EF22);
    f.m.flag(FLAG_Z) = 1;
    f.m.run_block(0x03EF2C, 0);
    EXPECT_EQ(f.m.pc(), 0x03ED30u);
    EXPECT_EQ(f.m.read32(EFFECT + RESUME_HANDLER), 0x03EF22u);
}

}  // namespace
