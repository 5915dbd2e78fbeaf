// The variant effects: the variant byte picks a record {action, X offset, height offset} through
// variant_record_table; variant_effect is put on the owner at the offsets every pass,
// placed_variant_effect once; both end through final_frame_and_remove.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "52_move_spawned_effect_objects/effect_fixture.h"

namespace {

using namespace effects;

constexpr uint32_t VARIANT_HANDLER = 0x03EABE, PLACED_HANDLER = 0x03EB66;

// The table's longs: variants 0 and 2 use the record at $03EB96 {$0150, 8, -4}; the others the
// record at $03EB9C, whose words are {$0104, $0030, $0060}.
void place_table(GameMachine& m) {
    m.patch_rom(0x03EB7E, {0x0003, 0xEB96, 0x0003, 0xEB9C, 0x0003, 0xEB96, 0x0003, 0xEB9C,
                           0x0003, 0xEB9C, 0x0003, 0xEB9C, 0x0150, 0x0008, 0xFFFC});
}

TEST(VariantEffects, FirstHandlersStoreTheirVariantAndStartOnTheOwner) {
    struct Case { uint32_t first, ret; uint8_t variant; };
    for (const Case& k : std::vector<Case>{{0x03EBD8, 0x03EBE4, 3}, {0x03EBEE, 0x03EBFA, 3},
                                          {0x03EC04, 0x03EC10, 1}, {0x03EC1A, 0x03EC26, 4},
                                          {0x03EC30, 0x03EC3C, 5}}) {
        for (uint8_t facing : {uint8_t{0x00}, uint8_t{0x02}}) {
            Effect e;
            place_table(e.m);
            e.fill_motion();
            e.place_owner(200, 70, 10, facing);
            e.m.d(0) = 0xFFFFFFFF;  // the index word is cleared first
            ASSERT_TRUE(e.run(k.first));
            SCOPED_TRACE(testing::Message() << std::hex << k.first << " " << int(facing));
            EXPECT_EQ(e.m.read8(EFFECT + VARIANT), k.variant);
            e.expect_motion_cleared();
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0104}));
            EXPECT_TRUE(services::every_action_flagged(e.s));
            EXPECT_EQ(e.handler(), VARIANT_HANDLER);
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), facing ? 200 - 0x30 : 200 + 0x30);
            EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 10 + 0x60);
            EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, k.ret},
                                                               {SET_OBJECT_ACTION, 0x03EAFA},
                                                               {COPY_PARENT_POSITION, 0x03EB02},
                                                               {UPDATE_OBJECT, 0x03EAD2},
                                                               {ADD_TO_DISPLAY_LIST, 0x03EAD8}}));
            EXPECT_EQ(e.m.d(0) & 0xFFFF, 0x0060u);
            EXPECT_EQ(e.m.a(0), 0x03EBA0u);  // the record + 4
        }
    }
}

TEST(VariantEffects, HandlerFollowsTheOwnerUntilTheAnimationEnds) {
    Effect e;
    place_table(e.m);
    e.m.write8(EFFECT + VARIANT, 2);
    e.m.write32(EFFECT + HANDLER, VARIANT_HANDLER);
    e.place_owner(-5, 0, 0, 0x80);
    ASSERT_TRUE(e.run(VARIANT_HANDLER));
    EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), -5 - 8);
    EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + HEIGHT)), -4);
    EXPECT_EQ(e.handler(), VARIANT_HANDLER);
    // The pass that sees the end is not re-placed: shown where it was, removed next turn.
    e.place_owner(300, 0, 0, 0x80);
    e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.run(VARIANT_HANDLER));
    EXPECT_EQ(static_cast<int16_t>(e.m.read16(EFFECT + POS_X)), -13);
    EXPECT_EQ(e.handler(), 0x001326u);
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{UPDATE_OBJECT, 0x03EC52}, {ADD_TO_DISPLAY_LIST, 0x03EC58}}));
}

TEST(VariantEffects, PlacedVariantTakesTheOwnerOnceAndStays) {
    Effect e;
    place_table(e.m);
    e.fill_motion();
    e.place_owner(40, 50, 60, 0x80);
    e.m.write8(EFFECT + VARIANT, 9);
    ASSERT_TRUE(e.run(0x03EBBA));
    EXPECT_EQ(e.m.read8(EFFECT + VARIANT), 0);
    EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0x84);
    e.expect_motion_cleared();
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x0150}));
    EXPECT_EQ(e.handler(), PLACED_HANDLER);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 40);  // no offset
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{INIT_OBJECT_FROM_RECORD, 0x03EBC6},
                                                       {SET_OBJECT_ACTION, 0x03EAFA},
                                                       {COPY_PARENT_POSITION, 0x03EB60},
                                                       {UPDATE_OBJECT, 0x03EB76},
                                                       {ADD_TO_DISPLAY_LIST, 0x03EB7C}}));
    e.place_owner(400, 0, 0, 0);
    ASSERT_TRUE(e.run(PLACED_HANDLER));
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 40);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    e.m.write8(EFFECT + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.run(PLACED_HANDLER));
    EXPECT_EQ(e.handler(), 0x001326u);
}

TEST(VariantEffects, BranchesBackToTheStartsLeaveAtTheBudget) {
    for (auto [entry, start] : std::vector<std::pair<uint32_t, uint32_t>>{
             {0x03EBE4, 0x03EA8C}, {0x03EBFA, 0x03EA8C}, {0x03EC10, 0x03EA8C},
             {0x03EC3C, 0x03EA8C}, {0x03EBC6, 0x03EB2E}}) {
        Effect e;
        e.m.run_block(entry, 0);
        EXPECT_EQ(e.m.pc(), start) << std::hex << entry;
    }
}

TEST(VariantEffects, EntriesInsideTheRecords) {
    // $03EBAE: ORI.B #$30 and ORI.W #$010D into D0, ORI.W #$50 into the word at A0, then the
    // first handler's record load and call.
    Effect e;
    e.m.d(0) = 0x12340001;
    e.m.a(0) = OTHER;
    e.m.write16(OTHER, 0x0100);
    e.m.pc() = 0x03EBAE;
    ASSERT_TRUE(e.m.run_until(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(e.m.d(0), 0x1234013Du);
    EXPECT_EQ(e.m.read16(OTHER), 0x0150);
    EXPECT_EQ(e.m.a(0), SHARED_EFFECT_RECORD);
    EXPECT_EQ(e.m.read32(e.m.a(7)), 0x03EBC6u);
    // $03EBB4: MOVEP.W from A5 + 80 and + 82, ORI.W #$41FA at A0, NOT.W -(A6), then the call
    // with A0 unchanged.
    Effect f;
    f.m.write8(0x108000 + 80, 0xAB);
    f.m.write8(0x108000 + 82, 0xCD);
    f.m.a(0) = OTHER;
    f.m.a(6) = OTHER + 0x12;
    f.m.write16(OTHER + 0x10, 0x0F0F);
    f.m.pc() = 0x03EBB4;
    ASSERT_TRUE(f.m.run_until(INIT_OBJECT_FROM_RECORD));
    EXPECT_EQ(f.m.d(0) & 0xFFFF, 0xABCDu);
    EXPECT_EQ(f.m.read16(OTHER), 0x41FA);
    EXPECT_EQ(f.m.a(6), OTHER + 0x10);
    EXPECT_EQ(f.m.read16(OTHER + 0x10), 0xF0F0);
    EXPECT_EQ(f.m.a(0), OTHER);
    EXPECT_EQ(f.m.read32(f.m.a(7)), 0x03EBC6u);
    // $03EB9C, $03EBA2, $03EBA8 and $03EBB0: the ORs into the bytes at A0 + D0.w + 4, + 0, + 13,
    // each block up to the call; from $03EB9C the OR at + 4 runs twice (the words from $03EBA2
    // on are those the entry there decodes).
    struct Case { uint32_t entry; uint8_t at4, at0, at13; uint16_t word; int64_t cycles; uint64_t count; };
    for (const Case& k : std::vector<Case>{{0x03EB9C, 0x60, 0x60, 0x40, 0x0050, 142, 9},
                                          {0x03EBA2, 0x60, 0x60, 0x40, 0x0050, 120, 8},
                                          {0x03EBA8, 0x00, 0x60, 0x40, 0x0050, 98, 7},
                                          {0x03EBB0, 0x00, 0x00, 0x40, 0x0050, 70, 5}}) {
        Effect g;
        g.m.a(0) = OTHER;
        g.m.d(0) = 0xFFFF0020;  // the index word +$20
        int64_t cycles = cpu.cycles;
        uint64_t count = cpu.instr_count;
        g.m.run_block(k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(g.m.pc(), INIT_OBJECT_FROM_RECORD);
        EXPECT_EQ(cpu.cycles - cycles, k.cycles);
        EXPECT_EQ(cpu.instr_count - count, k.count);
        EXPECT_EQ(g.m.read8(OTHER + 0x20 + 4), k.at4);
        EXPECT_EQ(g.m.read8(OTHER + 0x20), k.at0);
        EXPECT_EQ(g.m.read8(OTHER + 0x20 + 13), k.at13);
        EXPECT_EQ(g.m.read16(OTHER), k.word);
        EXPECT_EQ(g.m.read32(g.m.a(7)), 0x03EBC6u);
    }
}

}  // namespace
