// The CHESSMAN's arrival task: unless flow_progress is 5 it queues the stage's sound, gives the
// CHESSMAN the stage's hold count and removes itself unseen; with 5 it is the ACCIDENT object,
// which grows by 17 a pass (signed) to 255, then gives the CHESSMAN 115 passes, queues two
// sounds and stays drawn at full size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t ACCIDENT = TASK, CHESSMAN = 0x100800;
constexpr uint32_t SCALE = 114;
constexpr uint32_t ARRIVAL_TASK = 0x0219C4, GROW = 0x021A68, HOLD = 0x021AA8, RECORD = 0x021AB6;
constexpr uint32_t STAGE_TABLE = 0x0219F8, STAGE = 0x105626, FLOW = 0x10562A;

struct Arrival {
    GameMachine m;
    Services s;

    Arrival() {
        s.install(m);
        m.write16(ACCIDENT + 10, static_cast<uint16_t>(CHESSMAN - 0x100000));
        m.write16(CHESSMAN + COUNTDOWN, 0xFFFF);  // as the CHESSMAN's arrival leaves it
        // Rows 0 and 1 of the stage table are not in the image: the test's own values.
        m.patch_rom(STAGE_TABLE, {0x1234, 7, 0x2345, 9});
        m.write32(ACCIDENT + HANDLER, ARRIVAL_TASK);
    }
    void pass() {
        s.clear();
        m.a(4) = ACCIDENT;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(m.read32(ACCIDENT + HANDLER)));
    }
    uint32_t handler() const { return m.read32(ACCIDENT + HANDLER); }
    uint16_t scale() const { return m.read16(ACCIDENT + SCALE); }
    uint16_t chessman_countdown() const { return m.read16(CHESSMAN + COUNTDOWN); }
    bool drawn() const { return s.count(UPDATE) == 1 && s.count(DISPLAY) == 1; }
};

TEST(AccidentTask, OutsideFlowStateFiveItPlaysTheStageRowAndRemovesItself) {
    struct Row {
        uint16_t stage, sound, countdown;
    };
    const Row rows[] = {{0, 0x1234, 7},    {1, 0x2345, 9},    {2, 0x18B0, 41},   {3, 0x18B2, 41},
                        {4, 0x18B1, 53},   {5, 0x18B7, 41},   {6, 0x18AF, 101},  {7, 0x18B3, 77},
                        {8, 0x18B5, 29},   {9, 0x18B4, 47},   {10, 0x18AD, 101}, {11, 0x18B8, 23},
                        {12, 0x18AE, 41},  {13, 0x18AE, 41},  {14, 0x18AE, 41},  {15, 0x18B7, 41}};
    // D0 as the task loop left it: only the low word, set from stage_number, picks the row.
    struct Entry {
        uint16_t flow;
        uint32_t d0;
    };
    for (const Entry& e : {Entry{0, 0}, Entry{4, 0x0001ABCD}, Entry{6, 0x00050000}, Entry{12, 0x0002FFFF}}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "flow " << e.flow << " D0 " << std::hex << e.d0 << std::dec
                                            << " stage " << r.stage);
            Arrival t;
            t.m.write16(FLOW, e.flow);
            t.m.write16(STAGE, r.stage);
            t.m.d(0) = e.d0;
            t.pass();
            EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{r.sound});
            EXPECT_EQ(t.chessman_countdown(), r.countdown);
            EXPECT_EQ(t.handler(), REMOVE_TASK);
            EXPECT_EQ(t.s.routines(), std::vector<uint32_t>{QUEUE_SOUND});
            EXPECT_EQ(t.m.read32(ACCIDENT + 24), 0u);  // no tag
        }
    }
}

TEST(AccidentTask, InFlowStateFiveItGrowsToFullSizeThenHolds) {
    Arrival t;
    t.m.write16(FLOW, 5);
    t.m.write16(STAGE, 3);
    t.m.write16(ACCIDENT + SCALE, 0);  // the record's scale
    t.pass();
    EXPECT_EQ(t.m.read32(ACCIDENT + 24), 0x41434349u);  // "ACCI"
    EXPECT_EQ(t.m.read32(ACCIDENT + 28), 0x44454E54u);  // "DENT"
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x007C});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.scale(), 17u);  // the first step comes in the set-up's pass
    EXPECT_EQ(t.handler(), GROW);
    EXPECT_TRUE(t.drawn());

    for (uint16_t n = 2; n <= 14; ++n) {
        t.pass();
        EXPECT_EQ(t.scale(), 17u * n);
        EXPECT_EQ(t.handler(), GROW);
        EXPECT_TRUE(t.drawn());
        EXPECT_TRUE(t.s.sounds().empty());
        EXPECT_EQ(t.chessman_countdown(), 0xFFFFu);  // written only when the growth ends
    }
    t.pass();  // 255: grown
    EXPECT_EQ(t.scale(), 255u);
    EXPECT_EQ(t.chessman_countdown(), 115u);
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x1EE7, 0x0041}));
    EXPECT_EQ(t.handler(), HOLD);
    EXPECT_TRUE(t.drawn());

    t.m.write16(CHESSMAN + COUNTDOWN, 40);
    for (int n = 0; n < 3; ++n) {
        t.pass();
        EXPECT_EQ(t.scale(), 255u);
        EXPECT_EQ(t.handler(), HOLD);
        EXPECT_TRUE(t.drawn());
        EXPECT_TRUE(t.s.sounds().empty());
        EXPECT_EQ(t.chessman_countdown(), 40u);
    }
}

// The sum is compared with 255 as a signed word: a sum of 255 or more ends the growth at scale
// 255 exactly; a sum that wraps negative keeps growing.
TEST(AccidentTask, GrowthEndsOnTheFirstSignedSumOf255OrMore) {
    struct Case {
        uint16_t record_scale, scale_after_first_pass;
        bool grown;
    };
    const Case cases[] = {
        {238, 255, true},  {240, 255, true},   {237, 254, false},  {0x7F00, 255, true},
        {0x7FF0, 0x8001, false}, {0xFF9C, 0xFFAD, false}, {0xFFF0, 0x0001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.record_scale);
        Arrival t;
        t.m.write16(FLOW, 5);
        t.m.write16(ACCIDENT + SCALE, c.record_scale);
        t.pass();
        EXPECT_EQ(t.scale(), c.scale_after_first_pass);
        EXPECT_EQ(t.handler(), c.grown ? HOLD : GROW);
        EXPECT_EQ(t.chessman_countdown(), c.grown ? 115u : 0xFFFFu);
        EXPECT_EQ(t.s.sounds(), c.grown ? (std::vector<uint16_t>{0x1EE7, 0x0041}) : std::vector<uint16_t>{});
        EXPECT_TRUE(t.drawn());
    }
}

// Entered at its init record, the record's words run as ORI.B #$A0,(A1), an OR of 0 into the word
// at A0+D1.W+d and ORI.B #$80,D0, then the first board mark's constructor. The record's bytes
// here are stand-ins that fit those instructions.
TEST(AccidentTask, InitRecordEntryRunsTheRecordWordsIntoTheFirstMarkConstructor) {
    Arrival t;
    t.m.patch_rom(RECORD, {0x0011, 0x00A0, 0x0070, 0x0000, 0x1004, 0x0000, 0x0080,
                           0x397C, 0x0001, 0x0088, 0x28BC, 0x0002, 0x1B7C, 0x4E75});
    t.m.a(4) = ACCIDENT;
    t.m.a(1) = 0x10C101;
    t.m.a(0) = 0x10C100;
    t.m.d(1) = 0x5555FFFE;  // D1.W = -2: the word at $10C102
    t.m.d(0) = 0x12345601;
    t.m.write8(0x10C101, 0x03);
    t.m.write16(0x10C102, 0xBEEF);
    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), 0x0FFFF0);
    t.m.run_block(RECORD);
    EXPECT_EQ(t.m.read8(0x10C101), 0xA3u);
    EXPECT_EQ(t.m.read16(0x10C102), 0xBEEFu);
    EXPECT_EQ(t.m.d(0), 0x12345681u);
    EXPECT_EQ(t.m.read16(ACCIDENT + 136), 1u);
    EXPECT_EQ(t.handler(), 0x021B7Cu);
    EXPECT_EQ(t.m.pc(), 0x0FFFF0u);

    t.m.a(7) -= 4;
    t.m.write32(t.m.a(7), 0x0FFFF0);
    expect_verified_block(t.m, RECORD);
}

}  // namespace
