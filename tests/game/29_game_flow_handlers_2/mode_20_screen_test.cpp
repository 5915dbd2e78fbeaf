// Game mode 20: the skip tests, the scene wait's two codes, the score addend and the clear
// wait before the hand-over to mode 7.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "28_game_flow_handlers_1/attract_flow_machine.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TASK = 0x100000;

void stand_in_services(GameMachine& m, uint32_t* handler_d0 = nullptr) {
    for (uint32_t a : {0x00DFD2u, 0x075302u, 0x01B370u, 0x001362u, 0x00E164u, 0x00D8EAu}) {
        m.stand_in(a);
    }
    m.stand_in(0x0012E8, [handler_d0](GameMachine& g) {
        if (handler_d0) *handler_d0 = g.d(0);
    });
}

TEST(Mode20Screen, SkipTests) {
    const struct {
        uint16_t states;
        uint8_t setting;
        // The screen is skipped to $00D8EA when both state bytes are 3 or when the setting is
        // nonzero. A single 3, in either byte ($0302, $0003), still leads to the scene start at
        // $00D692.
        uint32_t next;
    } cases[] = {{0x0303, 0, 0x00D8EA}, {0x0302, 0, 0x00D692}, {0x0000, 1, 0x00D8EA},
                 {0x0003, 0, 0x00D692}};
    for (const auto& c : cases) {
        GameMachine m;
        stand_in_services(m);
        m.a(4) = TASK;
        m.write16(0x10FDB6, c.states);
        m.write8(0x10FD8A, c.setting);
        ASSERT_TRUE(m.call(0x00D658));
        EXPECT_EQ(m.read32(TASK), c.next) << std::hex << c.states;
        // These three writes are expected on both branches, so they do not depend on the skip.
        EXPECT_EQ(m.read16(0x1041D0), 20);
        EXPECT_EQ(m.read8(0x1041D9), 7);
        EXPECT_EQ(m.read8(TASK + 48), 0xFF);
    }
}

TEST(Mode20Screen, Code86AddsTheAddendAndClears) {
    const struct {
        uint16_t sides;
        uint8_t addend;
        uint16_t score_after;
        uint8_t addend_after;
    } cases[] = {{1, 5, 105, 0xFB}, {1, 200, 300, 190}, {3, 50, 100, 50}, {1, 0, 100, 0}};
    for (const auto& c : cases) {
        GameMachine m;
        stand_in_services(m);
        m.a(4) = TASK;
        m.write32(TASK, 0x00D6BC);
        m.write16(TASK + 32, 0x0056);
        // Both codes are present at once, $0056 (86) at +32 and $FFEC (-20) at +34, so the results
        // below also prove which one wins.
        m.write16(TASK + 34, 0xFFEC);  // 86 is tested first
        m.write8(TASK + 48, 0xFF);
        // Nonzero presets make the zeros expected later evidence of a store.
        m.write16(0x105676, 9);
        m.write16(0x105678, 9);
        m.write16(0x1041D6, c.sides);
        m.write8(0x107FC0, c.addend);
        m.write16(0x107FBE, 100);
        ASSERT_TRUE(m.call(0x00D6BC));
        EXPECT_EQ(m.read16(0x107FBE), c.score_after) << int(c.addend);
        EXPECT_EQ(m.read8(0x107FC0), c.addend_after) << int(c.addend);
        EXPECT_EQ(m.read16(0x105676), 0);
        EXPECT_EQ(m.read16(0x105678), 0);
        EXPECT_EQ(m.read8(TASK + 48), 0);
        EXPECT_EQ(m.read8(0x1041D9), 0xFE);
        EXPECT_EQ(m.read8(0x1041D8), 0xFF);
        EXPECT_EQ(m.read32(TASK), 0x00D708u);
    }
}

TEST(Mode20Screen, ClearWaitHandsOverToMode7) {
    GameMachine m;
    uint32_t handler_d0 = 0;
    stand_in_services(m, &handler_d0);
    m.a(4) = TASK;
    // While this byte is nonzero the wait must not hand over, so handler_d0 keeps its initial 0.
    // The test then zeroes the byte itself, and the next call passes $E6E8 in D0.
    m.write8(0x1041D9, 0xFE);
    ASSERT_TRUE(m.call(0x00D708));
    EXPECT_EQ(handler_d0, 0u);
    m.write8(0x1041D9, 0);
    m.write8(0x1041D8, 0);
    ASSERT_TRUE(m.call(0x00D708));
    EXPECT_EQ(m.read8(0x1041D8), 0xFF);
    EXPECT_EQ(handler_d0, 0x0000E6E8u);
}

// Mode 20 queues the sound commands 4, 3 and 7, in that order, before the scene starts and again
// when the cleared screen hands over to mode 7.
TEST(Mode20Screen, SoundCommandsBeforeTheSceneAndBeforeTheHandOver) {
    struct Case {
        const char* what;
        uint32_t entry;
    };
    const Case cases[] = {
        {"start_scene_10_step", 0x00D692},
        {"await_clear_then_mode_7 with the screen cleared", 0x00D708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::vector<uint16_t> sounds;
        m.stand_in(0x075302, [&sounds](GameMachine& g) { sounds.push_back(static_cast<uint16_t>(g.d(0))); });
        // The other services are emptied so that the sound list is all that is observed. No screen
        // byte is written: memory of a new machine reads 0, which lets the $00D708 case pass its
        // clear wait on the first call.
        for (uint32_t a : {0x01B370u, 0x001362u, 0x00E164u, 0x0012E8u}) m.stand_in(a);
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(sounds, (std::vector<uint16_t>{4, 3, 7}));
    }
}

}  // namespace
