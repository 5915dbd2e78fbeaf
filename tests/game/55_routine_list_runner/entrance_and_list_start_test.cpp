// fighter_entrance_dispatch and the entrance routines, play_fighter_routine_list and
// select_routine_list_variant with its variant routines, the list step routines and the small
// effect spawners named by list records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "55_routine_list_runner/runner_fixture.h"

namespace {

using namespace runner;

constexpr uint32_t DISPATCH = 0x043230, REPEAT_HANDLER = 0x0432E8, COUNTDOWN = 0x04331E, DONE = 0x04334A;
constexpr uint32_t AWAIT_FIGHT = 0x031C4C, PLAY_LIST = 0x04398C, SELECT_VARIANT = 0x043546;
constexpr uint32_t PLAY_FIGHTER_LIST = 0x04351A, FLOW_SELECTOR = 0x10562C, STAGE_NUMBER = 0x105626;

struct Entrance : Runner {
    Entrance() {
        record({AWAIT_FIGHT, PLAY_LIST});
        m.write16(FLOW_SELECTOR, 1);
    }
    void type_byte(uint32_t table, uint16_t type, uint8_t value) {
        const uint16_t old = m.read16(table + (type & ~1u));
        m.patch_rom(table + (type & ~1u), {static_cast<uint16_t>(type & 1 ? (old & 0xFF00) | value
                                                                          : (old & 0x00FF) | value << 8)});
    }
};

TEST(EntranceDispatch, OtherFlowSelectorsStartActionOne) {
    for (uint16_t selector : {0, 2, 0x0101}) {
        Entrance e;
        e.m.write16(FLOW_SELECTOR, selector);
        e.m.write8(P1 + LIST_VARIANT, 0x33);
        ASSERT_TRUE(e.m.call(DISPATCH));
        EXPECT_EQ(e.targets(), (std::vector<uint32_t>{SET_ACTION, UPDATE, HIT_LIST}));
        EXPECT_EQ(e.actions_set, std::vector<uint16_t>{1});
        EXPECT_TRUE(e.every_call_flagged());
        EXPECT_EQ(e.m.read32(P1), AWAIT_FIGHT);
        EXPECT_EQ(e.m.read8(P1 + LIST_VARIANT), 0x33);  // no variant choice
    }
}

TEST(EntranceDispatch, EachEntranceRoutine) {
    struct Case {
        uint8_t number;
        uint16_t action;
        std::vector<uint32_t> effects;  // first handlers, in creation order
        uint16_t priority;
        std::vector<uint32_t> tail;
        uint32_t handler;
    };
    const std::vector<uint32_t> R = {UPDATE, HIT_LIST}, J = {AWAIT_FIGHT};
    const Case cases[] = {
        {0, 0x1FC, {}, 0x6000, R, AWAIT_FIGHT},
        {1, 0x1FD, {}, 0x6000, R, AWAIT_FIGHT},
        {2, 0x1FC, {}, 0x6000, {AWAIT_FIGHT}, REPEAT_HANDLER},
        {3, 0x1FC, {0x0417AA}, 0x6000, J, AWAIT_FIGHT},
        {4, 0x1FD, {0x041AA4, 0x0418EE}, 0x6000, J, AWAIT_FIGHT},
        {5, 0x1FD, {0x041BD2}, 0x6000, J, AWAIT_FIGHT},
        {6, 0x1FD, {0x041D3E}, 0x6000, J, AWAIT_FIGHT},
        {7, 0x1FD, {0x041EBE}, 0x6000, J, AWAIT_FIGHT},
        {8, 0x1FD, {0x016670}, 0x6200, J, AWAIT_FIGHT},
        {9, 0x1FD, {0x042512}, 0x6000, J, AWAIT_FIGHT},
        {10, 0x1FC, {0x042640}, 0x6000, J, AWAIT_FIGHT},
    };
    for (const Case& c : cases) {
        {
            SCOPED_TRACE(int(c.number));
            Entrance e;
            e.m.write16(P1 + 16, 0);  // type 0: no variant routine, so +182 stays 0 and table a is read
            e.m.patch_rom(0x04359C, {0x0000});
            e.type_byte(0x0434D2, 0, c.number);
            ASSERT_TRUE(e.m.call(DISPATCH));
            EXPECT_EQ(e.actions_set, std::vector<uint16_t>{c.action});
            std::vector<uint32_t> want = {SET_ACTION};
            for (size_t i = 0; i < c.effects.size(); ++i) want.push_back(CREATE_TASK);
            want.insert(want.end(), c.tail.begin(), c.tail.end());
            EXPECT_EQ(e.targets(), want);
            for (size_t i = 0; i < c.effects.size(); ++i) {
                const services::ServiceCall& k = e.recorder.calls()[1 + i];
                EXPECT_EQ(k.a(6), c.effects[i]);
                EXPECT_EQ(k.word(7), c.priority);
                EXPECT_EQ(k.d(6), P1);
            }
            EXPECT_EQ(e.m.read32(P1), c.handler);
            EXPECT_TRUE(e.every_call_flagged());
        }
    }
}

TEST(EntranceDispatch, RepeatAndCountdownHandlers) {
    {
        Entrance e;  // running: only the jump to fighter_await_fight
        ASSERT_TRUE(e.m.call(REPEAT_HANDLER));
        EXPECT_EQ(e.targets(), std::vector<uint32_t>{AWAIT_FIGHT});
        e.end_animation();
        ASSERT_TRUE(e.m.call(REPEAT_HANDLER));
        EXPECT_EQ(e.actions_set, std::vector<uint16_t>{0x1FC});
        EXPECT_TRUE(e.every_call_flagged());
        EXPECT_EQ(e.m.read32(P1), 0u);  // the handler is not changed
    }
    for (uint8_t plays : {0, 2, 0x80}) {
        SCOPED_TRACE(int(plays));
        Entrance e;
        e.m.write32(P1, COUNTDOWN);
        e.m.write8(P1 + LIST_TIMER, plays);
        ASSERT_TRUE(e.pass());
        EXPECT_EQ(e.targets(), std::vector<uint32_t>{AWAIT_FIGHT});
        int restarts = 0;
        while (e.m.read32(P1) == COUNTDOWN && restarts < 200) {
            e.end_animation();
            ASSERT_TRUE(e.pass());
            if (e.m.read32(P1) == COUNTDOWN) ++restarts;
        }
        EXPECT_EQ(restarts, plays);  // unsigned: $80 gives 128 replays
        EXPECT_EQ(static_cast<int>(e.actions_set.size()), plays);
        EXPECT_EQ(e.m.read32(P1), DONE);
        EXPECT_EQ(e.m.read8(P1 + LIST_TIMER), 0xFF);
        EXPECT_TRUE(e.every_call_flagged());
    }
}

TEST(EntranceDispatch, VariantByteChoosesTheTable) {
    Entrance e;
    e.m.write16(P1 + 16, 3);
    e.m.patch_rom(0x04359C, {0x0000, 0x0001});  // type 3: variant routine 1
    e.m.patch_rom(0x0435AE, {0x0004, 0x366C});  // list_variant_set
    e.m.write8(0x10E003, 1);
    e.type_byte(0x0434E0, 3, 6);                // table b's byte of type 3 (game data)
    ASSERT_TRUE(e.m.call(DISPATCH));
    EXPECT_EQ(e.m.read8(P1 + LIST_VARIANT), 1);
    EXPECT_EQ(e.recorder.calls()[1].a(6), 0x041D3Eu);
}

TEST(ListStart, PlayFighterRoutineListByTypeAndVariant) {
    for (uint8_t variant : {0, 1}) {
        Entrance e;
        e.m.write16(P1 + 16, 5);
        e.m.write8(P1 + LIST_VARIANT, variant);
        e.m.patch_rom(0x043698 + 20, {0x000F, 0x1111});
        e.m.patch_rom(0x0436D0 + 20, {0x000F, 0x2222});
        e.m.write32(P1, 0x00ABCDEF);
        ASSERT_TRUE(e.m.call(PLAY_FIGHTER_LIST));
        EXPECT_EQ(e.targets(), std::vector<uint32_t>{PLAY_LIST});
        EXPECT_EQ(e.recorder.calls()[0].a(0), variant ? 0x0F2222u : 0x0F1111u);
        EXPECT_EQ(e.m.read32(P1), 0x031C72u);
        EXPECT_EQ(e.recorder.calls()[0].return_address, 0x043542u);
    }
}

TEST(ListStart, SelectRoutineListVariant) {
    constexpr uint32_t PAIR_TABLE = TEST_ROM + 0x3000;
    struct Case {
        uint16_t type;
        uint8_t routine;   // its variant routine's number in the index table
        uint32_t address;  // and that routine
        uint8_t bit0, b18;
        uint16_t stage;
        uint8_t partner_byte;
        uint8_t want;
    };
    const Case cases[] = {
        {3, 1, 0x04366C, 0, 0x08, 0, 0, 0},    // bit 3 of +18 stops it
        {3, 1, 0x04366C, 1, 0x08, 0, 0, 1},    // unless bit 0 of $10E003
        {1, 1, 0x04366C, 0, 0x08, 0, 0, 1},    // types 1 and 2 always run it
        {2, 1, 0x04366C, 0, 0x08, 0, 0, 1},
        {2, 0, 0, 0, 0, 0, 0, 0},              // no variant routine
        {4, 2, 0x043664, 0, 0, 4, 0, 1},       // list_variant_stage
        {4, 2, 0x043664, 0, 0, 5, 0, 0},
        {6, 3, 0x043676, 0, 0, 11, 0, 1},      // list_variant_stage_or_11
        {6, 3, 0x043676, 0, 0, 6, 0, 1},
        {6, 3, 0x043676, 0, 0, 7, 0, 0},
        {7, 4, 0x0435C2, 0, 0, 7, 1, 1},       // list_variant_stage_and_pair
        {7, 4, 0x0435C2, 0, 0, 7, 0, 0},
        {7, 4, 0x0435C2, 0, 0, 8, 1, 0},
        {8, 5, 0x043650, 0, 0, 15, 1, 1},      // list_variant_stage_or_15_and_pair
        {8, 5, 0x043650, 0, 0, 8, 1, 1},
        {8, 5, 0x043650, 0, 0, 9, 1, 0},
        {9, 1, 0x0435CC, 0, 0, 0, 1, 1},       // list_variant_pair (the table's longs 6 on are placed code)
        {9, 1, 0x0435CC, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << std::hex << c.address << " " << c.stage);
        Entrance e;
        e.m.write16(P1 + 16, c.type);
        e.m.write8(P1 + LIST_VARIANT, 0x77);
        e.m.write8(0x10E003, c.bit0);
        e.m.write8(P1 + 18, c.b18);
        e.m.write16(STAGE_NUMBER, c.stage);
        e.type_byte(0x04359C, c.type, c.routine);
        if (c.routine) e.m.patch_rom(0x0435AA + 4 * c.routine, {static_cast<uint16_t>(c.address >> 16),
                                                                static_cast<uint16_t>(c.address)});
        // the pairing: type's pair number 1, whose table gives the partner's (type 4) byte
        e.type_byte(0x043630, c.type, 1);
        e.m.patch_rom(0x043644, {static_cast<uint16_t>(PAIR_TABLE >> 16), static_cast<uint16_t>(PAIR_TABLE)});
        e.m.patch_rom(PAIR_TABLE + 4, {static_cast<uint16_t>(c.partner_byte << 8)});
        e.m.write16(P2 + 16, 4);
        ASSERT_TRUE(e.m.call(SELECT_VARIANT));
        EXPECT_EQ(e.m.read8(P1 + LIST_VARIANT), c.want);
        EXPECT_EQ(e.m.d(0), c.type);
    }
}

TEST(ListStepRoutines, SpawnersAndSmallRoutines) {
    struct Case {
        uint32_t entry;
        uint32_t handler;
    };
    for (const Case& c : {Case{0x043C30, 0x04162C}, Case{0x043C5A, 0x042334}, Case{0x043CE6, 0x042738},
                          Case{0x0442EC, 0x042820}}) {
        SCOPED_TRACE(c.entry);
        Entrance e;
        e.m.d(7) = 0x12340000;
        ASSERT_TRUE(e.m.call(c.entry));
        EXPECT_EQ(e.targets(), std::vector<uint32_t>{CREATE_TASK});
        const services::ServiceCall& k = e.recorder.calls()[0];
        EXPECT_EQ(k.a(6), c.handler);
        EXPECT_EQ(k.d(7), 0x12346000u);
        EXPECT_EQ(k.d(6), P1);
    }
    {
        Entrance e;  // spawn_looping_effect loads its handler and runs on at $044306
        e.m.a(4) = P1;
        e.m.pc() = 0x044300;
        e.m.run_block(0x044300);
        EXPECT_EQ(e.m.a(6), 0x042984u);
        EXPECT_EQ(e.m.pc(), 0x044306u);
    }
    {
        Entrance e;  // the player 2 object's switch request replaces a pending one
        e.m.write32(P1 + 152, P2);
        e.m.write32(P2 + 12, 0x40012345);
        ASSERT_TRUE(e.m.call(0x043C46));
        EXPECT_EQ(e.m.read32(P2 + 12), 0x800420F8u);
        EXPECT_EQ(e.m.a(3), P2);
    }
    {
        Entrance e;
        e.m.write8(P1 + 88, 0x81);
        ASSERT_TRUE(e.m.call(0x043C6E));
        EXPECT_EQ(e.m.read8(P1 + 89), 0x81);
        EXPECT_EQ(e.m.read8(P1 + 133), 0x80);
    }
    {
        Entrance e;
        constexpr uint32_t SET_VX = 0x00EFA6;
        e.record(SET_VX);
        ASSERT_TRUE(e.m.call(0x043C7C));
        EXPECT_EQ(e.targets(), std::vector<uint32_t>{SET_VX});
        EXPECT_EQ(e.recorder.calls()[0].d(0), 0xFFFF4000u);
        e.m.d(6) = 1;
        e.m.d(7) = 4;
        ASSERT_TRUE(e.m.call(0x043C86));  // ASL.L D7,D6 and the RTS
        EXPECT_EQ(e.m.d(6), 16u);
    }
    {
        Entrance e;  // empty_routine changes nothing
        e.m.d(0) = 0x1234;
        set_ccr(e.m, 0x1F);
        ASSERT_TRUE(e.m.call(0x043CFA));
        EXPECT_EQ(e.m.d(0), 0x1234u);
        EXPECT_EQ(ccr(), 0x1F);
    }
}

TEST(ListStepRoutines, ResetToStartPosition) {
    for (uint8_t side : {0, 1}) {
        Entrance e;
        e.m.write8(P1 + PLAYER_INDEX, side);
        e.m.write32(0x100A20, side ? 0 : 0x01234567);
        for (uint32_t at : {40, 52, 56, 60, 68, 72, 76, 80, 216, 220}) e.m.write32(P1 + at, 0x5555);
        ASSERT_TRUE(e.m.call(0x043C8A));
        for (uint32_t at : {40, 52, 56, 60, 68, 72, 76, 80, 216, 220}) EXPECT_EQ(e.m.read32(P1 + at), 0u) << at;
        EXPECT_EQ(e.actions_set, std::vector<uint16_t>{0x1B0});
        EXPECT_TRUE(e.every_call_flagged());
        EXPECT_EQ(e.m.read32(P1 + 32), side ? 0x00F00000u : 0x01734567u);
        EXPECT_EQ(e.m.d(0), e.m.read32(P1 + 32));
    }
    Entrance e;  // $043CC6 adds to D0 as found
    e.m.write8(P1 + PLAYER_INDEX, 1);
    e.m.d(0) = 0;
    ASSERT_TRUE(e.m.call(0x043CC6));
    EXPECT_EQ(e.m.read32(P1 + 32), 0x00F00000u);
}

// Entries inside the dispatcher's instructions and its tables.
TEST(EntranceDispatch, EntriesInsideInstructionsAndTables) {
    {  // $04323C: MOVEP.W into D1 and ANDI.L into (A2); a zero result keeps A0
        Entrance e;
        e.m.a(2) = 0x100800;
        e.m.write8(0x100800 + 0x41FA, 0x12);
        e.m.write8(0x100800 + 0x41FC, 0x34);
        e.m.write32(0x100800, 0x01000001);  // AND $4A2C00B6 = 0
        e.m.a(0) = TEST_ROM + 0x3100;
        e.m.patch_rom(TEST_ROM + 0x3100, {0x0500});  // type 0's byte: routine 5
        e.m.write16(P1 + 16, 0);
        ASSERT_TRUE(e.m.call(0x04323C));
        EXPECT_EQ(e.m.read32(0x100800), 0u);
        EXPECT_EQ(e.recorder.calls()[1].a(6), 0x041BD2u);
    }
    {  // $0434EE: eleven ORI.B into D4, then play_fighter_routine_list
        Entrance e;
        e.m.d(4) = 0x01;
        e.m.pc() = 0x0434EE;
        e.m.run_block(0x0434EE);
        EXPECT_EQ(e.m.d(4), 0xFFu);
        EXPECT_EQ(e.m.pc(), 0x04351Au);
    }
    {  // $0434E0: the type numbers of table b as ORI.B into D4 and D7, its last word $0000 with
       // the routine table's first word as ORI.B #$04,D0, MOVE.W A2,(A1) from that long's low
       // word, the ten other longs as ORI.B into D4. The numbers are game data: stand-ins.
        for (bool verified : {false, true}) {
            Entrance e;
            e.m.patch_rom(0x0434E0, {0x0004, 0x0002, 0x0004, 0x0004, 0x0007, 0x0009, 0x0000});
            e.m.d(4) = 0;
            e.m.d(7) = 0x10;
            e.m.d(0) = 0x100;
            e.m.a(1) = 0x100800;
            e.m.a(2) = 0x0000BEEF;
            if (verified) {
                expect_verified_block(e.m, 0x0434E0);
                continue;
            }
            // The ROM's words run on through play_fighter_routine_list to its call.
            e.m.pc() = 0x0434E0;
            e.m.run_block(0x0434E0);
            EXPECT_EQ(e.m.d(4), 0xFEu);
            EXPECT_EQ(e.m.d(7), 0x19u);
            EXPECT_EQ(e.m.read16(0x100800), 0xBEEF);
            EXPECT_EQ(e.m.pc(), 0x04398Cu);
            EXPECT_EQ(e.m.read32(e.m.a(7)), 0x043542u);
        }
    }
    {  // $0434A0: ORI.B #$4C,D3, then the next entrance routine
        Entrance e;
        e.m.d(3) = 0;
        ASSERT_TRUE(e.m.call(0x0434A0));
        EXPECT_EQ(e.m.d(3), 0x4Cu);
        EXPECT_EQ(e.actions_set, std::vector<uint16_t>{0x1FC});
        EXPECT_EQ(e.recorder.calls()[1].a(6), 0x042640u);
    }
    {  // $04342C: ORI.B #$BE,D4, then create_task with A6 as found
        Entrance e;
        e.m.a(6) = 0x012345;
        e.m.d(4) = 0;
        ASSERT_TRUE(e.m.call(0x04342C));
        EXPECT_EQ(e.m.d(4), 0xBEu);
        EXPECT_EQ(e.recorder.calls()[0].a(6), 0x012345u);
    }
    {  // $0432C0: no handler store
        Entrance e;
        e.m.write32(P1, 0x00ABCDEF);
        ASSERT_TRUE(e.m.call(0x0432C0));
        EXPECT_EQ(e.m.read32(P1), 0x00ABCDEFu);
        EXPECT_EQ(e.targets(), (std::vector<uint32_t>{UPDATE, HIT_LIST}));
    }
}

}  // namespace
