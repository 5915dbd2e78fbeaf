// A fixture for the controllers and objects of scenes 35, 36 and 37: the result-scene fixture
// (controller block with its game-flow parent, an object block below it, object, palette and
// message services stood in) with the button test, the message fast-forward and the priority
// removal of these scenes stood in as well, and the ROM tables the routines read patched in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace scene_controllers {

using namespace result_scene;

constexpr uint32_t BUTTON_TEST = 0x0271FC, MESSAGE_SKIP = 0x027208, REMOVE_BY_PRIORITY = services::REQUEST_REMOVAL,
                   FILL_BLANK = services::QUEUE_FILL_BLANK, START_MESSAGE = SceneMessages::START_MESSAGE,
                   STEP_MESSAGE = SceneMessages::STEP_MESSAGE;
constexpr uint32_t SCROLL_STEP = 0x100A30, MESSAGE_SKIP_REQUEST = 0x1056A6,
                   FLOW_PROGRESS = 0x10562A, FLAGS_INIT_1 = 0x105624, FLAGS_INIT_2 = 0x105625;
constexpr uint32_t STEP = 128, SIGNAL = 130, KEY = 160;
constexpr uint32_t MESSAGE_BOX = 0x7096u << 16 | 0x1F << 8 | 5;  // a blank fill of the message box

// Writes bytes into the program ROM image (word-aligned start, even count padded with the byte
// that follows).
inline void patch_rom_bytes(GameMachine& m, uint32_t address, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> b = bytes;
    uint32_t start = address & ~1u;
    if (address & 1) b.insert(b.begin(), m.read8(start));
    if (b.size() & 1) b.push_back(m.read8(start + static_cast<uint32_t>(b.size())));
    std::vector<uint16_t> words;
    for (size_t i = 0; i < b.size(); i += 2) words.push_back(static_cast<uint16_t>(b[i] << 8 | b[i + 1]));
    m.patch_rom(start, words);
}

// A controller run pass by pass; `msg.pressed_turns` lists the passes with a button down (the
// button test answers with Z clear there), `msg.steps` the results of the message steps; the
// message skips and the removal requests (`removals`) are recorded.
struct Controller : SceneMaster {
    Controller() {
        s.stand_in(BUTTON_TEST, [this](services::ServiceContext& g) { set_ccr(g.m, msg.pressed() ? 0x00 : 0x04); });
        // The claim leaves D2 changed, so each claim of a state shows the word it loads itself.
        s.stand_in(CLAIM_PALETTE_SLOT, [](services::ServiceContext& g) { g.d(2) = 0xDEADBEEF; });
        s.stand_in(MESSAGE_SKIP);
        s.stand_in(REMOVE_BY_PRIORITY);
    }
    int skips() const { return s.count(MESSAGE_SKIP); }
    void start(uint32_t handler) { m.write32(MASTER, handler); }
    uint16_t step() const { return m.read16(MASTER + STEP); }
    // Passes until the handler is `until`, counting them; -1 after `limit`.
    int passes_to(uint32_t until, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            turn_pass();
            if (handler() == until) return n;
        }
        return -1;
    }
    // From now on set_object_action only records, and types_at_action gives the type word +16
    // of the object at each of these calls (the object core looks the action up in the tables
    // of that type).
    void note_types_at_action() {
        s.stand_in(SET_ACTION, nullptr, 16, true);
        types_from_ = s.calls().size();
    }
    std::vector<uint16_t> types_at_action() const {
        std::vector<uint16_t> found;
        for (const services::ServiceCall& c : calls_from(s, SET_ACTION, types_from_)) found.push_back(c.memory16(16));
        return found;
    }

private:
    size_t types_from_ = 0;
};

// The four scene pieces that the controllers create in their first pass, without a parent.
inline const std::vector<Created> SCENE_PIECES = {
    {0x022D1A, 0x9FF1, 0}, {0x022D3C, 0x9FF2, 0}, {0x022D5E, 0x9FF3, 0}, {0x022D80, 0x9FF4, 0}};

// Each entry inside an instruction or inside a straight stretch, replayed once as --verify does,
// with A4 on `block` and the other address registers on spare work RAM.
inline void expect_entries_verified(std::initializer_list<uint32_t> entries, uint32_t block) {
    for (uint32_t entry : entries) {
        Controller t;
        t.m.a(0) = 0x100F00;
        t.m.a(1) = 0x100F40;
        t.m.a(2) = 0x100F80;
        t.m.a(3) = 0x100000;
        t.m.a(4) = block;
        t.m.a(6) = 0x100FC0;
        t.m.a(7) = 0x10F000;
        SCOPED_TRACE(entry);
        expect_verified_block(t.m, entry);
    }
}

}  // namespace scene_controllers
