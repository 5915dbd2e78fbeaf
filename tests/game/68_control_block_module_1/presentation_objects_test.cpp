// The presentation objects of the demonstration: the shared set-up, the indicator's looks for
// side 1's walk and the markers 1-3, the pad pictures pressed by the markers 4-9 and the static
// picture; and the frame box drawn once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "68_control_block_module_1/how_to_play_fixture.h"

namespace {

using namespace how_to_play;
using services::ADD_TO_DISPLAY_LIST;
using services::SET_OBJECT_ACTION;
using services::UPDATE_OBJECT;

// The object under test sits in the same 64K of work RAM as the controller, which matters because
// the parent link is stored as a 16-bit offset from 0x100000.
constexpr uint32_t OBJECT = 0x101000;
// Code addresses that the tests compare with the object's handler field or start from directly. A
// handler that moves in the code needs its new address here.
constexpr uint32_t INIT_H2P_OBJECT = 0x059DD2, INDICATOR_FRAME = 0x059E5A, WALK_WAIT = 0x059FFA,
                   PAD_PRESS = 0x05A252, PRESSED_FRAME = 0x05A270, STATIC_FRAME = 0x05A2D0;

// A fresh machine with one object, linked to the controller whose marker and script bytes it
// watches. A test builds a new one for each case, so no handler, marker or call record carries
// over.
struct Objects : Demo {
    Objects() {
        // The action service as stated: the action word, bit 6 of object_flags taken back so that
        // every change's own store shows.
        s.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            g.write16(g.a(4) + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(g.a(4) + OBJECT_FLAGS, g.read8(g.a(4) + OBJECT_FLAGS) & ~0x40);
        }, 16, true);
        // The parent field is a word: the offset of the controller from 0x100000, so the cast
        // loses nothing as long as the controller stays below 0x110000.
        m.write16(OBJECT + PARENT, static_cast<uint16_t>(CONTROLLER - 0x100000));
        // Both scroll longs are non-zero. The expected places below are 0x015F0000, which is 0x3C
        // over this high word of 0x0123, and 0x00150000, which is 0x10 over the 5 of the next
        // line.
        m.write32(SCROLL_X, 0x01230000);
        m.write32(SCROLL_40, 0x00050000);
    }
    // One turn of the object from its current handler.
    bool turn() { return run(m.read32(OBJECT + HANDLER), OBJECT); }
    void marker(uint8_t v) { m.write8(CONTROLLER + DEMO_MARKER, v); }
};

TEST(PresentationObjects, TheSetUpInitialisesFromTheRecordAndClearsTheMotion) {
    Objects o;
    // The filler makes a cleared long differ from one that was never written, and shows the
    // opposite for the longs that must be left alone.
    for (uint32_t f = 40; f < 224; ++f) o.m.write8(OBJECT + f, 0x77);
    ASSERT_TRUE(o.run(INIT_H2P_OBJECT, OBJECT));
    // The second number of the pair lies in the calling code, 10 bytes past the start of the
    // set-up, so a call made from another place fails as well.
    EXPECT_EQ(o.recorded(), (std::vector<RecordedCall>{{services::INIT_OBJECT_FROM_RECORD, 0x059DDC}}));
    EXPECT_EQ(o.s.calls().at(0).a(0), 0x05A2A0u);
    for (uint32_t f : {76u, 80u, 216u, 220u, 52u, 56u, 60u, 40u, 68u, 72u}) {
        EXPECT_EQ(o.m.read32(OBJECT + f), 0u) << f;
    }
    // The long at 44 lies between the cleared ones at 40 and 52; its filler must survive, so a
    // block clear over the whole range would not pass.
    EXPECT_EQ(o.m.read32(OBJECT + 44), 0x77777777u);
    EXPECT_EQ(o.m.read16(OBJECT + 16), 0x0011);
    EXPECT_EQ(o.m.read8(OBJECT + FACING), 0x80);
}

TEST(Indicator, TheFirstFramePlacesItAndRunsTheIdleStep) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, INDICATOR);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.m.read32(OBJECT + TAG), 0x48325020u);
    EXPECT_EQ(o.m.read32(OBJECT + TAG + 4), 0x4C562020u);
    EXPECT_EQ(o.m.read32(OBJECT + POS_X), 0x015F0000u);
    EXPECT_EQ(o.m.read32(OBJECT + HEIGHT), 0x00150000u);
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1B4}));
    EXPECT_TRUE(services::every_action_flagged(o.s));
    // The first frame does not end after the set-up: it goes on through the idle step, so the
    // object is already on the display list in the frame that creates it.
    EXPECT_EQ(o.routines().back(), ADD_TO_DISPLAY_LIST);
    EXPECT_EQ(o.handler(OBJECT), INDICATOR_FRAME);
}

// The indicator's looks frame by frame: the action of each frame (0: no change), whether the
// marker is cleared, the handler back to idle.
TEST(Indicator, TheMarkersShowAFlashOrABlinkThenTheMarkerIsCleared) {
    struct Case {
        uint8_t marker;
        std::vector<std::pair<int, uint16_t>> changes;  // frame, action
        int frames;                                      // until idle again
    };
    // Frame 0 is the turn that sees the marker. For marker 3 the action alternates at 7-frame
    // steps, 0, 7, 14 and 21, and frame 21 is also the last, which makes 22 frames in all. In the
    // three cases the final change back to 0x1B4 falls on the last frame.
    for (const Case& k : {Case{1, {{0, 0x1B5}, {23, 0x1B4}}, 24}, Case{2, {{0, 0x1B5}, {11, 0x1B4}}, 12},
                          Case{3, {{0, 0x1B6}, {7, 0x1B4}, {14, 0x1B6}, {21, 0x1B4}}, 22}}) {
        SCOPED_TRACE(int(k.marker));
        Objects o;
        o.m.write32(OBJECT + HANDLER, INDICATOR_FRAME);
        // A leftover phase from earlier use: the frame numbers above must come out the same
        // whatever it held.
        o.m.write8(OBJECT + PHASE, 9);
        o.marker(k.marker);
        std::vector<std::pair<int, uint16_t>> seen;
        for (int frame = 0; frame < k.frames; ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(o.turn());
            for (uint16_t a : o.actions()) seen.push_back({frame, a});
            // The marker stays readable during the look and drops to 0 on its last frame. For
            // marker 2, frames 0 to 10 still read 2 and frame 11 reads 0.
            EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), frame + 1 < k.frames ? k.marker : 0);
            EXPECT_EQ(o.routines().back(), ADD_TO_DISPLAY_LIST);
        }
        EXPECT_EQ(seen, k.changes);
        EXPECT_EQ(o.handler(OBJECT), INDICATOR_FRAME);
    }
}

TEST(Indicator, OtherMarkersAndSide2sWalkLeaveItIdle) {
    // 4, 5, 8 and 9 belong to the pad pictures, so the indicator must neither react to them nor
    // clear them; 0 and 0xFF stand for no marker and one out of range.
    for (uint8_t marker : {0, 4, 5, 8, 9, 0xFF}) {
        Objects o;
        o.m.write32(OBJECT + HANDLER, INDICATOR_FRAME);
        o.marker(marker);
        o.m.write8(CONTROLLER + DEMO_SCRIPT_2 + 4, 1);
        ASSERT_TRUE(o.turn());
        EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(o.handler(OBJECT), INDICATOR_FRAME);
        EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), marker);
    }
}

TEST(Indicator, Side1sWalkComesBeforeTheMarkerAndTheLookEndsWithTheWalk) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, INDICATOR_FRAME);
    // Marker and walk are both present at the start. The walk wins with action 0x1B8, and marker 1
    // has to wait unharmed.
    o.marker(1);
    o.m.write8(CONTROLLER + DEMO_SCRIPT_1 + 4, 1);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1B8}));
    EXPECT_EQ(o.handler(OBJECT), WALK_WAIT);
    ASSERT_TRUE(o.turn());
    EXPECT_TRUE(o.actions().empty());
    // Clearing the walk byte is what ends the wait. That turn restores 0x1B4 and the idle handler
    // but does not yet look at the marker, so 0x1B5 follows one turn later.
    o.m.write8(CONTROLLER + DEMO_SCRIPT_1 + 4, 0);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1B4}));
    EXPECT_EQ(o.handler(OBJECT), INDICATOR_FRAME);
    EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), 1);  // seen on the next idle frame
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1B5}));
}

TEST(Indicator, AMarkerWrittenDuringALookIsClearedAtItsEnd) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, INDICATOR_FRAME);
    o.marker(2);
    ASSERT_TRUE(o.turn());
    o.marker(3);
    // Together with the turn above this makes the 12 frames of marker 2. Marker 3, written in
    // between, is wiped by the clear at the end and gets no look of its own.
    for (int frame = 1; frame < 12; ++frame) ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), 0);
    EXPECT_EQ(o.handler(OBJECT), INDICATOR_FRAME);
}

// One button: its first handler, the handler it idles in, its place, the action while released
// (the pressed one is the next number) and the markers that press it.
struct Pad {
    uint32_t task, idle;
    uint32_t x;
    uint16_t action;
    std::vector<uint8_t> markers;
};
// Marker 8 presses A and B together and marker 9 presses B and C, so two pictures have to react to
// the same value.
const std::vector<Pad> PADS = {{PAD_A, 0x05A078, 0x01970000, 0x1B9, {4, 8}},
                               {PAD_B, 0x05A100, 0x01C70000, 0x1BB, {5, 8, 9}},
                               {PAD_C, 0x05A190, 0x01F70000, 0x1BD, {6, 9}},
                               {PAD_D, 0x05A218, 0x02270000, 0x1BF, {7}}};

TEST(PadPictures, EachButtonIsPressedFor24FramesByItsMarkers) {
    for (const Pad& pad : PADS) {
        for (uint8_t marker = 0; marker <= 10; ++marker) {
            // The last two decimal digits of the trace number are the marker, the digits before
            // them the task address in decimal.
            SCOPED_TRACE(pad.task * 100 + marker);
            const bool pressed = std::find(pad.markers.begin(), pad.markers.end(), marker) != pad.markers.end();
            Objects o;
            o.m.write32(OBJECT + HANDLER, pad.task);
            ASSERT_TRUE(o.turn());
            EXPECT_EQ(o.m.read32(OBJECT + TAG), 0x48325020u);
            EXPECT_EQ(o.m.read32(OBJECT + POS_X), pad.x);
            EXPECT_EQ(o.m.read32(OBJECT + HEIGHT), 0x00150000u);
            EXPECT_EQ(o.actions(), (std::vector<uint16_t>{pad.action}));
            EXPECT_EQ(o.handler(OBJECT), pad.idle);
            o.marker(marker);
            ASSERT_TRUE(o.turn());
            if (!pressed) {
                EXPECT_EQ(o.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
                continue;
            }
            // The press hands over two handlers: the one to run now in D0 and the idle one to come
            // back to in D1.
            const services::ServiceCall sth = o.s.calls_to(services::SET_TASK_HANDLER).at(0);
            EXPECT_EQ(sth.d(0), PAD_PRESS);
            EXPECT_EQ(sth.d(1), pad.idle);
            EXPECT_EQ(o.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(pad.action + 1)}));
            EXPECT_TRUE(services::every_action_flagged(o.s));
            EXPECT_EQ(o.handler(OBJECT), PRESSED_FRAME);
            // The stand-in of set_task_handler stores nothing: +12 as the task system would.
            o.m.write32(OBJECT + PENDING, pad.idle);
            for (int frame = 1; frame < 24; ++frame) {
                o.m.a(3) = CONTROLLER;  // as the handlers before it in the pass left A3
                ASSERT_TRUE(o.turn());
                // The pressing turn was frame 0, so the release on frame 23 completes the 24
                // frames; before it no action may change.
                EXPECT_EQ(o.actions().empty(), frame < 23) << frame;
            }
            EXPECT_EQ(o.actions(), (std::vector<uint16_t>{pad.action}));
            EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), 0);
            EXPECT_EQ(o.handler(OBJECT), pad.idle);
        }
    }
}

TEST(PadPictures, TheLooksEndClearsByte144OfWhateverA3AddressesAndTakesTheHandlerFrom12) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, PRESSED_FRAME);
    // With 1 left on the timer, this single turn is the end of the look.
    o.m.write8(OBJECT + TIMER, 1);
    // The end takes one off the action it finds, 0x1BC to 0x1BB, and so needs no knowledge of
    // which button it serves.
    o.m.write16(OBJECT + ACTION, 0x1BC);
    o.m.write32(OBJECT + PENDING, 0x00123456);
    o.marker(8);
    // A3 points away from the controller, so the clear lands on this address and marker 8 survives
    // in the controller.
    o.m.a(3) = 0x100B00;
    o.m.write8(0x100B00 + 144, 0x99);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.m.read8(0x100B00 + 144), 0);
    EXPECT_EQ(o.m.read8(CONTROLLER + DEMO_MARKER), 8);
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1BB}));
    EXPECT_EQ(o.handler(OBJECT), 0x00123456u);
    EXPECT_EQ(o.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
}

TEST(PadPictures, TheStaticPictureOnlyAnimates) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, STATIC_PICTURE);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.s.calls_to(services::INIT_OBJECT_FROM_RECORD).at(0).a(0), 0x05A2DEu);
    EXPECT_EQ(o.actions(), (std::vector<uint16_t>{0x1C1}));
    EXPECT_EQ(o.handler(OBJECT), STATIC_FRAME);
    ASSERT_TRUE(o.turn());
    // The per-frame step makes these two calls and sets no action. The numbers lie 6 and 12 bytes
    // past its start.
    EXPECT_EQ(o.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x05A2D6}, {ADD_TO_DISPLAY_LIST, 0x05A2DC}}));
}

TEST(FrameBox, TheFirstRunQueuesTheOutlineThenTheTaskOnlyReturns) {
    Objects o;
    o.m.write32(OBJECT + HANDLER, FRAME_BOX);
    ASSERT_TRUE(o.turn());
    EXPECT_EQ(o.recorded(), (std::vector<RecordedCall>{{services::QUEUE_TEXT, 0x05A314},
                                                       {services::QUEUE_TEXT, 0x05A330},
                                                       {QUEUE_FILL, 0x05A346},
                                                       {QUEUE_FILL, 0x05A35C}}));
    struct Want {
        uint16_t d0, d1, d2, d3;
        uint32_t a0;
    };
    // The two texts come first, then the two fills. A zero in the last column marks a row whose A0
    // is not compared.
    const std::vector<Want> want = {{0x300, 0, 7, 0x7063, 0x05A3C6}, {0x300, 0, 7, 0x7483, 0x05A3CE},
                                    {0x301, 0x1F, 0, 0x7083, 0}, {0x307, 0x1F, 0, 0x708A, 0}};
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const services::ServiceCall& c = o.s.calls().at(i);
        EXPECT_EQ(c.word(REG_D0), want[i].d0);
        EXPECT_EQ(c.word(REG_D0 + 1), want[i].d1);
        EXPECT_EQ(c.word(REG_D0 + 2), want[i].d2);
        EXPECT_EQ(c.word(REG_D0 + 3), want[i].d3);
        if (want[i].a0) {
            EXPECT_EQ(c.a(0), want[i].a0);
        }
    }
    // The two halves make 0x0005A2F6, the address the task keeps from then on; the next turn runs
    // it and must call nothing.
    EXPECT_EQ(o.m.read16(OBJECT + HANDLER), 0x0005);
    EXPECT_EQ(o.m.read16(OBJECT + HANDLER + 2), 0xA2F6);
    ASSERT_TRUE(o.turn());
    EXPECT_TRUE(o.routines().empty());
}

}  // namespace
