// init_fighter_object: the fighter record, start position, side-slot and flow bytes, the
// routine-list start of type 11 under flow_selector 1, and the clears of every velocity and
// fighter-state byte; and the entries that start inside its instructions or in its tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using namespace fighter_setup;

constexpr uint32_t BLOCK = PLAYER_OBJECT_1;

struct Init {
    GameMachine m;
    Seen seen;
};

// A block as the handler leaves it before the call: facing in +88, everything else the filler.
void prepare(Init& r, const Globals& g, uint8_t facing = 0x00, uint8_t byte_182 = 0) {
    lay_down_tables(r.m);
    put_globals(r.m, g);
    fill_block(r.m, BLOCK);
    r.m.write8(BLOCK + 88, facing);
    stand_in_services(r.m, r.seen, byte_182);
    r.m.a(4) = BLOCK;
}

bool call_init(Init& r, uint16_t fighter, uint32_t start, uint16_t side_column) {
    r.m.d(0) = fighter;
    r.m.d(7) = side_column;
    r.m.a(1) = start;
    return r.m.call(INIT_FIGHTER_OBJECT);
}

// Fields that end 0: the velocities and height (step 1), +40 (step 8), +244 (step 18), +90
// (step 22), the fighter-state list (step 23) and +170/+171 (step 25).
std::set<uint32_t> cleared_bytes() {
    std::set<uint32_t> s;
    auto range = [&s](uint32_t at, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) s.insert(at + i);
    };
    for (uint32_t at : {76u, 80u, 216u, 220u, 52u, 56u, 60u, 40u, 68u, 72u}) range(at, 4);
    range(244, 1);
    range(90, 2);
    for (uint32_t at : {128u, 129u, 130u, 131u, 132u, 133u, 134u, 160u, 253u, 161u, 162u, 175u, 234u, 169u,
                        168u, 135u, 140u, 226u, 139u, 141u, 142u, 227u, 143u, 144u, 145u, 163u, 166u, 167u,
                        170u, 171u, 172u, 173u, 180u, 181u, 182u, 183u, 186u, 187u, 188u, 206u, 212u, 213u,
                        214u, 215u, 224u, 225u})
        range(at, 1);
    for (uint32_t at : {164u, 184u, 146u}) range(at, 2);
    range(208, 4);
    return s;
}

TEST(InitFighterObject, WritesItsFieldsAndLeavesEveryOtherByte) {
    Init r;
    Globals g;
    g.match_player_sides = 4;
    g.flow_selector = 5;
    g.scroll_x = 0x0012C000;
    prepare(r, g, 0x80);
    r.m.write8(BLOCK + 205, 0xFF);
    r.m.a(5) = 0x108000;

    ASSERT_TRUE(call_init(r, 6, START_POSITION_2, 2));
    const FighterRecord rec = record_of(6);
    std::set<uint32_t> written = cleared_bytes();
    auto expect_long = [&](uint32_t at, uint32_t value) {
        EXPECT_EQ(r.m.read32(BLOCK + at), value) << "+" << at;
        for (uint32_t i = 0; i < 4; ++i) written.insert(at + i);
    };
    expect_long(0, FIGHTER_SCENE_WAIT_HANDLER);
    expect_long(32, 0x0012C000u + START_2.x_offset);  // a 32-bit sum: the fractions carry
    expect_long(36, START_2.y);
    expect_long(64, rec.speed_x);
    expect_long(176, rec.long_176);
    EXPECT_EQ(r.m.read16(BLOCK + 16), rec.type);
    EXPECT_EQ(r.m.read16(BLOCK + 114), 0xFFFF);
    EXPECT_EQ(r.m.read8(BLOCK + 18), slot_byte(4, 2));
    EXPECT_EQ(r.m.read8(BLOCK + 19), slot_byte(4, 3));
    EXPECT_EQ(r.m.read8(BLOCK + 137), flow_byte(5));
    EXPECT_EQ(r.m.read8(BLOCK + 138), flow_byte(5));
    EXPECT_EQ(r.m.read8(BLOCK + 89), 0x80) << "a copy of +88";
    EXPECT_EQ(r.m.read8(BLOCK + 205), 0x1F) << "bits 5-7 cleared, 0-4 kept";
    for (uint32_t at : {16u, 17u, 114u, 115u, 18u, 19u, 137u, 138u, 89u, 205u}) written.insert(at);

    for (uint32_t at : cleared_bytes()) EXPECT_EQ(r.m.read8(BLOCK + at), 0) << "+" << at;
    for (uint32_t at = 0; at < 256; ++at)
        if (!written.contains(at) && at != 88) {
            EXPECT_EQ(r.m.read8(BLOCK + at), filler(at)) << "+" << at;
        }

    EXPECT_EQ(r.m.a(4), BLOCK);
    EXPECT_EQ(r.m.a(5), 0x108000u);
    EXPECT_EQ(r.m.d(7) & 0xFFFF, 2u) << "D7 is left for the caller";
    EXPECT_EQ(r.seen.recorded(), (std::vector<RecordedCall>{{CLEAR_ATTACK_STATE, 0x030F6A}, {ACTOR_INIT_BYTES, 0x030F8C}}));
}

// Slot bytes come from row match_player_sides, pair D7; flow bytes from byte flow_selector of
// fighter_flow_table, or of fighter_flow_table_3 when match_player_sides is 3.
TEST(InitFighterObject, SlotAndFlowBytesByMatchSidesAndFlowSelector) {
    struct Case {
        uint16_t match_player_sides, side_column, flow_selector;
        uint8_t flow;
    };
    const Case cases[] = {
        {0, 0, 0, flow_byte(0)},   {0, 2, 4, flow_byte(4)},   {2, 2, 5, flow_byte(5)},
        {3, 0, 0, flow_byte_3(0)}, {3, 2, 4, flow_byte_3(4)}, {5, 0, 3, flow_byte(3)},
    };
    for (const Case& c : cases) {
        Init r;
        Globals g;
        g.match_player_sides = c.match_player_sides;
        g.flow_selector = c.flow_selector;
        prepare(r, g);
        ASSERT_TRUE(call_init(r, 0, START_POSITION_1, c.side_column));
        SCOPED_TRACE(testing::Message() << "sides " << c.match_player_sides << " D7 " << c.side_column
                                        << " flow_selector " << c.flow_selector);
        EXPECT_EQ(r.m.read8(BLOCK + 18), slot_byte(c.match_player_sides, c.side_column));
        EXPECT_EQ(r.m.read8(BLOCK + 19), slot_byte(c.match_player_sides, c.side_column + 1));
        EXPECT_EQ(r.m.read8(BLOCK + 137), c.flow);
        EXPECT_EQ(r.m.read8(BLOCK + 138), c.flow);
    }
}

// Only a fighter of type 11 under flow_selector 1 starts its routine list; when that leaves
// +182 non-zero, the start position's integer word moves 104 towards the facing.
TEST(InitFighterObject, RoutineListStartAndItsPositionShift) {
    struct Case {
        uint16_t type, flow_selector;
        uint8_t byte_182, facing;
        int16_t shift;
    };
    const Case cases[] = {
        {11, 1, 0x01, 0x00, 104}, {11, 1, 0xFF, 0x80, -104}, {11, 1, 0x00, 0x00, 0}, {11, 1, 0x00, 0x80, 0},
        {10, 1, 0x01, 0x00, 0},   {11, 0, 0x01, 0x00, 0},    {11, 2, 0x01, 0x80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " flow_selector " << c.flow_selector << " +182 "
                                        << +c.byte_182 << " facing " << +c.facing);
        Init r;
        Globals g;
        g.flow_selector = c.flow_selector;
        g.scroll_x = 0x00004000;
        prepare(r, g, c.facing, c.byte_182);
        r.m.write16(RECORDS + 16 * 7, c.type);
        const bool starts = c.type == 11 && c.flow_selector == 1;
        ASSERT_TRUE(call_init(r, 7, START_POSITION_1, 0));

        const uint32_t start_x = 0x00004000u + START_1.x_offset;
        const auto moved = static_cast<uint16_t>((start_x >> 16) + static_cast<uint16_t>(c.shift));
        EXPECT_EQ(r.m.read32(BLOCK + 32), static_cast<uint32_t>(moved) << 16 | (start_x & 0xFFFF));
        std::vector<RecordedCall> expected;
        if (starts) expected.push_back({START_ROUTINE_LIST, 0x030E42});
        expected.push_back({CLEAR_ATTACK_STATE, 0x030F6A});
        expected.push_back({ACTOR_INIT_BYTES, 0x030F8C});
        EXPECT_EQ(r.seen.recorded(), expected);
        if (starts) {
            EXPECT_EQ(r.seen.byte_133_at_routine_list(), 0x80) << "+133 is $80 during the start";
        }
        EXPECT_EQ(r.m.read8(BLOCK + 133), 0);
        EXPECT_EQ(r.m.read8(BLOCK + 182), 0) << "cleared again after the test";
        EXPECT_EQ(r.m.read8(BLOCK + 137), flow_byte(c.flow_selector)) << "A1 reloaded after the call";
    }
}

// The entries inside init_fighter_object's instructions: each runs its decoded instruction with
// the stated effect and then the routine from the next instruction start, up to its first call.
TEST(InitFighterObject, EntriesInsideInstructions) {
    {  // $030DDA: ORI.W #$0059,(A0)+ on the word at A0, then steps 3-24.
        Init r;
        prepare(r, Globals{});
        r.m.a(0) = 0x105000;
        r.m.write16(0x105000, 0x8100);
        r.m.d(0) = 2;
        r.m.a(1) = START_POSITION_1;
        r.m.d(7) = 0;
        ASSERT_TRUE(r.m.call(0x030DDA));
        EXPECT_EQ(r.m.read16(0x105000), 0x8159);
        EXPECT_EQ(r.m.read8(BLOCK + 89), filler(89)) << "the copy of +88 is not on this path";
        EXPECT_EQ(r.m.read16(BLOCK + 16), record_of(2).type);
        EXPECT_EQ(r.m.read32(BLOCK), FIGHTER_SCENE_WAIT_HANDLER);
    }
    {  // $030DFE: OR.B -(A0),D5, then ADD.L (A1)+,D0 with D0 as found.
        Init r;
        prepare(r, Globals{});
        r.m.a(0) = 0x105001;
        r.m.write8(0x105000, 0x0F);
        r.m.d(5) = 0x123456F0;
        r.m.d(0) = 0x00010000;
        r.m.a(1) = START_POSITION_2;
        ASSERT_TRUE(r.m.call(0x030DFE));
        EXPECT_EQ(r.m.a(0), 0x105000u);
        EXPECT_EQ(r.m.d(5), 0x123456FFu);
        EXPECT_EQ(r.m.read32(BLOCK + 32), 0x00010000u + START_2.x_offset) << "scroll_x is not read";
        EXPECT_EQ(r.m.read32(BLOCK + 36), START_2.y);
    }
    {  // $030E02: pos_x := D0 as found; pos_y from A1 as found.
        Init r;
        prepare(r, Globals{});
        r.m.d(0) = 0x00ABCDEF;
        r.m.a(1) = START_POSITION_1 + 4;
        ASSERT_TRUE(r.m.call(0x030E02));
        EXPECT_EQ(r.m.read32(BLOCK + 32), 0x00ABCDEFu);
        EXPECT_EQ(r.m.read32(BLOCK + 36), START_1.y);
    }
    {  // $030E96: ORI.L #$422C0083,D2, then the clears from +132 on; +128-+131 stay.
        Init r;
        prepare(r, Globals{});
        r.m.d(2) = 0x00000100;
        const Counters before = counters();
        r.m.run_block(0x030E96);
        EXPECT_EQ(r.m.d(2), 0x422C0183u);
        EXPECT_EQ(r.m.pc(), CLEAR_ATTACK_STATE);
        EXPECT_EQ(r.m.read32(r.m.a(7)), 0x030F6Au);
        for (uint32_t at : {128u, 129u, 130u, 131u}) EXPECT_EQ(r.m.read8(BLOCK + at), filler(at)) << "+" << at;
        for (uint32_t at : {132u, 133u, 253u, 225u}) EXPECT_EQ(r.m.read8(BLOCK + at), 0) << "+" << at;
        // The ORI.L, the 49 byte and word clears from +132 on, the long clear of +208, the JSR.
        expect_added(before, 16 + 49 * 16 + 24 + 20, 1 + 50 + 1);
    }
}

// Entries at the clears of +166 and +167 clear only from there on.
TEST(InitFighterObject, ClearEntriesStartAtTheirField) {
    for (uint32_t entry : {0x030F00u, 0x030F04u}) {
        Init r;
        prepare(r, Globals{});
        r.m.run_block(entry);
        EXPECT_EQ(r.m.pc(), CLEAR_ATTACK_STATE);
        EXPECT_EQ(r.m.read8(BLOCK + 163), filler(163)) << "the clear before $030F00";
        EXPECT_EQ(r.m.read8(BLOCK + 166), entry == 0x030F00u ? 0 : filler(166));
        EXPECT_EQ(r.m.read8(BLOCK + 167), 0);
        EXPECT_EQ(r.m.read8(BLOCK + 225), 0);
    }
}

// The flow tables entered as code: ORI.W #$6060,-(A0), MOVE.B $3(A4,D0.W),D0, BRA.S to $030FE6,
// which the 68000 takes as an illegal instruction: vector 4 with $030FE6 stacked.
TEST(InitFighterObject, FlowTableWordsEndInTheIllegalInstructionException) {
    GameMachine m;
    m.a(0) = 0x105002;
    m.write16(0x105000, 0x8001);
    m.a(4) = BLOCK;
    m.d(0) = 0x1234FFFE;  // index -2
    m.write8(BLOCK + 3 - 2, 0x00);
    const uint32_t sp = m.a(7);
    const Counters before = counters();

    m.run_block(0x030FBC);
    expect_added(before, 18 + 24 + 34, 4);
    EXPECT_EQ(m.a(0), 0x105000u);
    EXPECT_EQ(m.read16(0x105000), 0xE061);
    EXPECT_EQ(m.d(0), 0x1234FF00u);
    EXPECT_EQ(m.a(7), sp - 6);
    EXPECT_EQ(m.read32(m.a(7) + 2), 0x030FE6u) << "the illegal word's own address";
    EXPECT_EQ(m.read16(m.a(7)) & 0x1F, 0x04) << "Z from the zero byte; N, V, C clear";
    EXPECT_EQ(m.pc(), m.read32(4 * 4));
}

// Step 23 of init_fighter_object clears +170 to +173 before clear_attack_state is called
// (step 25 clears +171 and +170 once more after it).
TEST(InitFighterObjectClears, ClearAttackStateSeesBytes170To173Cleared) {
    GameMachine m;
    Seen seen;
    lay_down_tables(m);
    put_globals(m, Globals{});
    fill_block(m, PLAYER_OBJECT_1);
    stand_in_services(m, seen);
    seen.stand_in(CLEAR_ATTACK_STATE, nullptr, 16, true);  // the block as it finds it
    m.a(4) = PLAYER_OBJECT_1;
    m.d(0) = 0;
    m.d(7) = 0;
    m.a(1) = START_POSITION_1;
    ASSERT_TRUE(m.call(INIT_FIGHTER_OBJECT));
    const services::ServiceCall clear = seen.calls_to(CLEAR_ATTACK_STATE).at(0);
    const std::vector<uint8_t> at_call(clear.memory.begin() + 170, clear.memory.begin() + 174);
    EXPECT_EQ(at_call, (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
