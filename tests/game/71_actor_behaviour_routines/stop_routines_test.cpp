// The stop routines, actor_record_attack_state and get_player_actor_record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Runs the stop routines, the attack-state recorder and the player record lookup at fixed entry
// addresses and checks what they leave in memory, registers and flags. Each test points A4 at
// ACTOR, seeds fields by their offsets with values that show a clear or a kept byte, and calls one
// address. For the stop routines StopRun also records the service calls, so their order and, for
// some, the return address belong to the expected result. Several tests enter a routine part-way,
// where the outcome depends on what the skipped instructions would have set up.
constexpr uint32_t STOP_AND_CONTINUE_AT = 0x0605C8, STOP_MOTION_AT = 0x06061E;
constexpr uint32_t RECORD_ATTACK_STATE = 0x060662, GET_PLAYER_RECORD = 0x060692;
constexpr uint32_t CLEAR_ATTACK_STATE = 0x03116A, UPDATE_BCD = 0x062A1A, READ_TABLE_WORD = 0x06296C;
constexpr uint32_t RECORDS = 0x108CE6;
// Results of motion() follow this order. +80 and +68 must stay last, because the part-way entries
// expect zeros in the final slots only: two from $060642, one from $060646.
constexpr uint32_t MOTION[] = {52, 56, 60, 76, 80, 68};

struct StopRun {
    GameMachine m;
    ActorServices s{m, {CLEAR_ATTACK_STATE, UPDATE_BCD, READ_TABLE_WORD, SET_OBJECT_ACTION}};

    StopRun() {
        // Supplies the table word as a word result: only the low half of D0 changes. The same
        // 0x0123 must then arrive in D0 at SET_OBJECT_ACTION.
        s.effects[READ_TABLE_WORD] = [](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000u) | 0x0123; };
        m.a(4) = ACTOR;
        for (uint32_t field : {234u, 142u, 236u}) m.write8(ACTOR + field, 0xFF);
        for (uint32_t field : MOTION) m.write32(ACTOR + field, 0x11111111);
        m.write8(ACTOR + FACING, 0x81);
        m.write8(ACTOR + 206, 0x05);
    }

    std::vector<uint32_t> motion() const {
        std::vector<uint32_t> out;
        for (uint32_t field : MOTION) out.push_back(m.read32(ACTOR + field));
        return out;
    }
};

TEST(StopRoutines, BothStopTheActorAndOnlyOneStartsTheAction) {
    for (uint32_t entry : {STOP_AND_CONTINUE_AT, STOP_MOTION_AT}) {
        SCOPED_TRACE(entry);
        StopRun r;
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 142), 0);
        EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
        EXPECT_EQ(r.motion(), std::vector<uint32_t>(6, 0));
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x81);
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        // Bit 6 is set and the others survive: 0x05 | 0x40 = 0x45.
        EXPECT_EQ(r.m.read8(ACTOR + 206), 0x45);
        // The mask drops X, so only N, Z, V and C are required to be clear.
        EXPECT_EQ(ccr() & 0x0F, 0x00);
        if (entry == STOP_AND_CONTINUE_AT) {
            const std::vector<uint32_t> expected = {CLEAR_ATTACK_STATE, UPDATE_BCD, READ_TABLE_WORD, SET_OBJECT_ACTION};
            EXPECT_EQ(r.s.targets(), expected);
            EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, 0x0123u);
            // The return address pins the call site, not just the callee.
            EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).return_address, 0x060616u);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        } else {
            const std::vector<uint32_t> expected = {CLEAR_ATTACK_STATE, UPDATE_BCD};
            EXPECT_EQ(r.s.targets(), expected);
            EXPECT_EQ(r.s.first(UPDATE_BCD).return_address, 0x06065Au);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS), 0);
        }
    }
}

TEST(StopRoutines, LaterEntriesSkipTheEarlierClears) {
    {
        StopRun r;
        // This entry lies past the byte and motion clears, so the seeds survive and
        // CLEAR_ATTACK_STATE is absent from the calls.
        ASSERT_TRUE(r.m.call(0x060602));
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        EXPECT_EQ(r.motion(), std::vector<uint32_t>(6, 0x11111111));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{UPDATE_BCD, READ_TABLE_WORD, SET_OBJECT_ACTION}));
    }
    {
        StopRun r;
        ASSERT_TRUE(r.m.call(0x060642));
        EXPECT_EQ(r.motion(), (std::vector<uint32_t>{0x11111111, 0x11111111, 0x11111111, 0x11111111, 0, 0}));
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x81);
    }
    {
        StopRun r;
        ASSERT_TRUE(r.m.call(0x060646));
        EXPECT_EQ(r.motion(), (std::vector<uint32_t>{0x11111111, 0x11111111, 0x11111111, 0x11111111, 0x11111111, 0}));
    }
    {   // $060612: ORI.B #$DC,D0, no action started, only bit 6 of +206 set
        StopRun r;
        r.m.d(0) = 0x01;
        ASSERT_TRUE(r.m.call(0x060612));
        EXPECT_EQ(r.m.d(0), 0xDDu);
        EXPECT_TRUE(r.s.calls().empty());
        EXPECT_EQ(r.m.read8(ACTOR + 206), 0x45);
    }
    {   // $060608: A4 four lower for the action start and the ORI.B
        StopRun r;
        r.m.a(1) = 0x101000;
        r.m.write32(ACTOR - 4, 0x2468ACE0);
        ASSERT_TRUE(r.m.call(0x060608));
        // The entry leaves A4 lowered by 4 after moving the long below the actor to A1 + $8EC.
        // Every later A4 offset is then 4 too low, which is why bit 6 lands at ACTOR - 4 + 206 and
        // the real +206 keeps 0x05.
        EXPECT_EQ(r.m.a(4), ACTOR - 4);
        EXPECT_EQ(r.m.read32(0x101000 + 0x8EC), 0x2468ACE0u);
        EXPECT_EQ(r.m.read8(ACTOR - 4 + 206), 0x40);
        EXPECT_EQ(r.m.read8(ACTOR + 206), 0x05);
    }
}

struct RecordCase {
    uint32_t extent;
    uint32_t data;
    uint8_t frame_flags;
    uint8_t list_byte;
    uint8_t bits_236;    // afterwards, from 0
    bool record_written;
};

TEST(RecordAttackState, TheBitsOf236AndTheRecordsHitCode) {
    // Bit 2 follows extent | data being nonzero. Bit 3 and the record write need bit 4 of the
    // frame flags and a list byte of 7 or more, compared unsigned: 0x06 fails, 0x07 and 0x80 pass,
    // and 0xEF has every flag but bit 4.
    const RecordCase cases[] = {
        {0, 0, 0x00, 0x09, 0x00, false},          {0x00010000, 0, 0x00, 0x09, 0x04, false},
        {0, 0x00000001, 0x10, 0x07, 0x0C, true},  {0, 0, 0x10, 0x06, 0x00, false},
        {0, 0, 0x10, 0x80, 0x08, true},           {0, 0, 0xEF, 0xFF, 0x00, false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.extent << " " << c.data << " " << int(c.frame_flags)
                                          << " " << int(c.list_byte));
        GameMachine m;
        m.a(4) = ACTOR;
        // A marker: with frame bit 4 clear A0 must come back unchanged.
        m.a(0) = 0x0EEEEE;
        m.write32(ACTOR + 194, c.extent);
        m.write32(ACTOR + 198, c.data);
        m.write8(ACTOR + 106, c.frame_flags);
        m.write32(ACTOR + 122, 0x100300);
        m.write8(0x100300, c.list_byte);
        m.write8(ACTOR + HIT_CODE, 0x3C);
        m.write8(ACTOR + PLAYER_INDEX, 1);
        m.write8(RECORDS + 16, 0x00);
        ASSERT_TRUE(m.call(RECORD_ATTACK_STATE));
        EXPECT_EQ(m.read8(ACTOR + 236), c.bits_236);
        EXPECT_EQ(m.read8(RECORDS + 16), c.record_written ? 0x3C : 0x00);
        EXPECT_EQ(m.d(0), c.extent | c.data);
        if (!(c.frame_flags & 0x10)) {
            EXPECT_EQ(m.a(0), 0x0EEEEEu);
        }
    }
    GameMachine m;  // entered at $060684: bit 3 and the record whatever the fields hold
    m.a(4) = ACTOR;
    m.write8(ACTOR + HIT_CODE, 0x3C);
    ASSERT_TRUE(m.call(0x060684));
    EXPECT_EQ(m.read8(ACTOR + 236), 0x08);
    EXPECT_EQ(m.read8(RECORDS), 0x3C);
}

TEST(GetPlayerActorRecord, SixteenBytesPerSideAndD0Kept) {
    // 0xFF shows that the index is zero-extended: 16 * 255 = $FF0 above RECORDS, not 16 bytes
    // below it.
    for (uint8_t side : {0, 1, 2, 0xFF}) {
        SCOPED_TRACE(int(side));
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + PLAYER_INDEX, side);
        m.d(0) = 0x87654321;
        set_ccr(m, 0x1F);
        ASSERT_TRUE(m.call(GET_PLAYER_RECORD));
        EXPECT_EQ(m.a(0), RECORDS + 16u * side);
        EXPECT_EQ(m.d(0), 0x87654321u);
        EXPECT_EQ(ccr(), side == 0 ? 0x04 : 0x00);
    }
}

TEST(GetPlayerActorRecord, EnteredAtTheIndexLoadTheWholeLowWordIsShifted) {
    GameMachine m;
    m.a(4) = ACTOR;
    m.write8(ACTOR + PLAYER_INDEX, 0x02);
    m.a(0) = RECORDS;
    m.d(0) = 0x12340F00;  // not cleared first: D0.W becomes $0F02, then $F020
    // The entry lies past the push of D0, so the stack is built by hand. The return address goes
    // in first and the saved D0 on top, since the routine pops D0 before it returns.
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.a(7) -= 4;
    m.write32(m.a(7), 0xDEADBEEF);  // what MOVEM.L (A7)+,D0 takes
    m.pc() = 0x06069C;
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    EXPECT_EQ(m.a(0), RECORDS - 0x0FE0u);  // plus $F020 sign-extended
    EXPECT_EQ(m.d(0), 0xDEADBEEFu);
}

}  // namespace
