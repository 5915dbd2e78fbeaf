// Action rows: the kind handler, the first step that waits for the move sound, and the action
// row step with its sounds, end of animation, next row, or motion step and step tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

constexpr uint32_t START = 0x034AC8, FIRST_STEP = 0x034B80, STEP = 0x034B94, RECORD_ENTRY = 0x034AAC;
constexpr uint32_t APPLY = 0x034AEC, MOVE_SOUND = 0x0710FA, TYPE_SOUND = 0x071AEC, VOICE = 0x06FA4E,
                   PENDING = 0x034B2C, MOTION = 0x037D1C, UPDATE = 0x00EA14, HIT_LIST = 0x031120,
                   CLEAR_ATTACK = 0x03116A, LOAD_RECORD = 0x034994;

struct ActionRow : Fighters {
    bool pending = false;
    ActionRow() {
        record({APPLY, MOVE_SOUND, TYPE_SOUND, VOICE, MOTION, UPDATE, HIT_LIST, CLEAR_ATTACK, LOAD_RECORD});
        record(PENDING, [this](GameMachine& g) {
            g.d(0) = pending ? 0 : 1;
            set_ccr(g, pending ? 0x04 : 0);
        });
    }
};

TEST(ActionRows, KindHandlerInstallsTheFirstStep) {
    ActionRow r;
    ASSERT_TRUE(r.m.call(START));
    EXPECT_EQ(r.calls, (std::vector<RecordedCall>{{APPLY, 0x034ACC}, {UPDATE, 0x034AD8}, {HIT_LIST, 0x034ADE}}));
    EXPECT_EQ(r.m.read32(P1), 0x034B80u);
    EXPECT_EQ(r.m.read8(P1 + 183), 1);
}

TEST(ActionRows, Steps) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t flags110, anim;
        bool pending;
        std::vector<uint32_t> calls;
        uint32_t handler;
    };
    const Case cases[] = {
        {"first step, no sound", FIRST_STEP, 0x00, 0, false, {PENDING, MOTION, UPDATE, HIT_LIST}, FIRST_STEP},
        {"first step, the move sound", FIRST_STEP, 0x01, 0, false, {MOVE_SOUND, PENDING, MOTION, UPDATE, HIT_LIST}, STEP},
        {"first step, sound and voice", FIRST_STEP, 0x03, 0, false,
         {MOVE_SOUND, VOICE, PENDING, MOTION, UPDATE, HIT_LIST}, STEP},
        {"step, type sound", STEP, 0x01, 0, false, {TYPE_SOUND, PENDING, MOTION, UPDATE, HIT_LIST}, STEP},
        {"step, animation ended", STEP, 0x00, 0x80, false, {CLEAR_ATTACK}, STEP},
        {"step, a row pending", STEP, 0x00, 0, true, {PENDING, LOAD_RECORD}, STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionRow r;
        r.pending = c.pending;
        r.m.write32(P1, c.entry);
        r.m.write8(P1 + 110, c.flags110);
        r.m.write8(P1 + 126, c.anim);
        r.m.write32(P1 + 52, 0x1234);
        r.m.write8(P1 + 234, 5);
        r.m.write32(P1 + 208, 0x102000);
        if (c.calls.back() == CLEAR_ATTACK || c.calls.back() == LOAD_RECORD) {
            // These calls return into code of other Parts: stop there.
            r.m.a(7) -= 4;
            r.m.write32(r.m.a(7), GameMachine::RETURN_SENTINEL);
            r.m.pc() = c.entry;
            ASSERT_TRUE(r.m.run_until(c.calls.back()));
            r.calls.push_back({c.calls.back(), r.m.read32(r.m.a(7))});
        } else {
            ASSERT_TRUE(r.m.call(c.entry));
        }
        EXPECT_EQ(r.targets(), c.calls);
        EXPECT_EQ(r.m.read32(P1), c.handler);
        EXPECT_EQ(r.m.read8(P1 + 110) & 0x03, 0);
        if (c.calls.back() == CLEAR_ATTACK) {
            EXPECT_EQ(r.calls.back().return_address, 0x0366D6u);
            EXPECT_EQ(r.m.read32(P1 + 52), 0u);
            EXPECT_EQ(r.m.read8(P1 + 234), 0);
        }
        if (c.calls.back() == LOAD_RECORD) {
            EXPECT_EQ(r.m.read8(P1 + 167), 1);
        }
    }
}

// Inside attack_record_table: stand-in words with the stated effect up to $034AC7 (ORI.L #$12071
// into D0, ORI.B #1 into D1, NOPs, then an ORI.B whose immediate is the BSR's opcode); the stream
// then meets start_action_row's own words as ORI.B #$BC into -(A2) and ORI.B #$80 into D3 and
// realigns at its call of update_fighter_object.
TEST(ActionRows, RecordEntryRunsIntoTheUpdateCall) {
    ActionRow r;
    std::vector<uint16_t> words = {0x0080, 0x0001, 0x2071, 0x0001, 0x0001};
    while (RECORD_ENTRY + 2 * words.size() < 0x034AC6) words.push_back(0x4E71);
    words.push_back(0x0001);
    r.m.patch_rom(RECORD_ENTRY, words);
    r.m.d(0) = 0;
    r.m.d(1) = 0x100;
    r.m.d(3) = 0;
    r.m.a(2) = 0x102001;
    r.m.write8(0x102000, 0x01);
    r.m.run_block(RECORD_ENTRY);
    EXPECT_EQ(r.m.pc(), UPDATE);
    EXPECT_EQ(r.m.read32(r.m.a(7)), 0x034AD8u);
    EXPECT_EQ(r.m.d(0), 0x00012071u);
    EXPECT_EQ(r.m.d(1), 0x101u);
    EXPECT_EQ(r.m.d(3), 0x80u);
    EXPECT_EQ(r.m.read8(0x102000), 0xBD);
    EXPECT_EQ(r.m.a(2), 0x102000u);
}

}  // namespace
