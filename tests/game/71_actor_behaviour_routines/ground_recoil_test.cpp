// The entries into the ground path of the reaction start, the ground recoil handlers that
// follow it, and the motion setters they use.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t GROUND_PATH = 0x0609FE, RECOIL_START = 0x060AA0, RECOIL_HANDLER = 0x060AB4;
constexpr uint32_t RECOIL_END = 0x060B00, JUMP_MOTION = 0x060E6A;
constexpr uint32_t SPAWN_EFFECT = 0x069D96, CHECK_REQUEST = 0x0314F8, START_REQUESTED_MOVE = 0x0448C2;
constexpr uint32_t PUSH_RELATED = 0x06292C, STOP_FIGHTER_MOTION = 0x032046, LOOKUP_2C0730 = 0x0629C4;
constexpr uint32_t SET_VEL_X = 0x00EFA6, REQUEST_BYTES = 0x108A88, GROUND_RECOIL_START = 0x060AA0;

// Maps a window address to its place in the program image with bank 0 selected: $2C0850 becomes
// $1C0850.
constexpr uint32_t bank0(uint32_t address) { return address - 0x200000 + 0x100000; }

// The machine must be declared before the services, which keep a reference to it. The effects
// capture this object, so a run must stay where it was built.
struct GroundRun {
    GameMachine m;
    ActorServices s{m,
                    {STOP_AND_CONTINUE, CALL_LINKED, QUEUE_SOUND, FACE_RELATED, TARGET_PLAYER_ENTRY, SPAWN_HIT_SPARK,
                     UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_TASK_HANDLER, SET_BYTE_141, CHECK_BYTES_137_141,
                     SPAWN_EFFECT, CHECK_REQUEST, START_REQUESTED_MOVE, PUSH_RELATED, STOP_FIGHTER_MOTION,
                     LOOKUP_2C0730, SET_VEL_X}};
    uint16_t row = 2;
    bool request = false;

    GroundRun() {
        s.effects[LOOKUP_2C0730] = [this](GameMachine& g) { g.d(0) = (g.d(0) & 0xFFFF0000u) | row; };
        s.effects[CHECK_REQUEST] = [this](GameMachine& g) {
            // D0 and the flags are set together, N for -1 and Z for 0, so the caller may branch on
            // either one.
            g.d(0) = request ? 0xFFFFFFFF : 0;
            set_ccr(g, request ? 0x08 : 0x04);
        };
        // rows of the banked table $2C0850: row n = {n x $10000 + $1234, -n}
        std::vector<uint16_t> rows(16);
        // Each row is two longs, four words, high word first. Row 2, the default, is $00021234 and
        // $FFFFFFFE.
        for (uint16_t n = 0; n < 4; ++n) {
            const uint32_t second = 0u - n;
            rows[4 * n] = n;
            rows[4 * n + 1] = 0x1234;
            rows[4 * n + 2] = static_cast<uint16_t>(second >> 16);
            rows[4 * n + 3] = static_cast<uint16_t>(second);
        }
        m.patch_rom(bank0(0x2C0850), rows);
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
    }
};

TEST(GroundPathEntries, LaterEntriesRunTheRestOfThePath) {
    {   // $0609FE: the whole ground path
        GroundRun r;
        ASSERT_TRUE(r.m.call(GROUND_PATH));
        EXPECT_EQ(r.s.targets().front(), STOP_AND_CONTINUE);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), GROUND_RECOIL_START);
        EXPECT_EQ(r.m.a(3), OTHER);
    }
    {   // $060A2C: neither stop nor sound; the attack bits from here on
        GroundRun r;
        ASSERT_TRUE(r.m.call(0x060A2C));
        EXPECT_EQ(r.s.targets().front(), TARGET_PLAYER_ENTRY);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    }
    {   // $060A40 with Z set: +190 keeps its value
        GroundRun r;
        r.m.write32(ACTOR + ATTACK_BITS, 0x01020304);
        r.m.write8(ACTOR + 227, 1);
        set_ccr(r.m, 0x04);
        // +227 is 1 here too, so only the caller's Z keeps the attack bits from being written.
        ASSERT_TRUE(r.m.call(0x060A40));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x01020304u);
        set_ccr(r.m, 0x00);  // Z clear: +227 AND 3 = 1 decides
        ASSERT_TRUE(r.m.call(0x060A40));
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x10000000u);
    }
    {   // $060A00: ORI.L into the handler, A3 and +170 untouched
        GroundRun r;
        r.m.a(3) = THIRD;
        r.m.write8(ACTOR + 170, 0x77);
        r.m.write32(ACTOR + HANDLER, 0x00000001);
        // The handler long has to be looked at inside this early call, because set_task_handler
        // further down the path replaces +0 with D0.
        r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
            EXPECT_EQ(g.read32(ACTOR + HANDLER), 0x422C00ABu);
        };
        ASSERT_TRUE(r.m.call(0x060A00));
        EXPECT_EQ(r.m.read8(ACTOR + 170), 0x77);
        EXPECT_EQ(r.m.a(3), THIRD);
    }
    {   // $060A86: ORI.B #$22,D6, then the D1 load and set_task_handler with D0 as found
        GroundRun r;
        r.m.d(0) = 0x00012345;
        // The preset 1 shows that the bits are ORed in and not loaded: $01 OR $22 = $23.
        r.m.d(6) = 0x01;
        ASSERT_TRUE(r.m.call(0x060A86));
        EXPECT_EQ(r.m.d(6), 0x23u);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d0, 0x00012345u);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).d1, GROUND_RECOIL_START);
    }
}

TEST(GroundRecoil, StartSetsTheMotionAndRunsTheFirstPass) {
    for (uint8_t facing : {0x00, 0x01}) {
        SCOPED_TRACE(int(facing));
        GroundRun r;
        r.m.write8(ACTOR + FACING, facing);
        r.m.write32(ACTOR + HANDLER, RECOIL_START);
        // A set facing negates both longs of row 2: $00021234 becomes $FFFDEDCC and -2 becomes 2.
        // The probe sits in the last service of the pass, when the motion must be complete.
        r.s.effects[PUSH_RELATED] = [facing](GameMachine& g) {
            EXPECT_EQ(g.read32(ACTOR + 76), facing ? 0xFFFDEDCCu : 0x00021234u);
            EXPECT_EQ(g.read32(ACTOR + 80), facing ? 2u : 0xFFFFFFFEu);
        };
        ASSERT_TRUE(r.m.call(RECOIL_START));
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SPAWN_EFFECT, LOOKUP_2C0730, CHECK_REQUEST,
                                                        UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, PUSH_RELATED}));
        // The first pass leaves the recoil handler installed since +76 is not zero; a zero there
        // would already have brought the end handler.
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOIL_HANDLER);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    }
}

TEST(GroundRecoil, ARequestTakenEndsInTheRequestedMove) {
    GroundRun r;
    r.request = true;
    r.m.write8(ACTOR + PLAYER_INDEX, 1);
    ASSERT_TRUE(r.m.call(RECOIL_START));
    // The pass is cut short after the request check: the object is neither updated nor put on the
    // hit list, and the related fighter is not pushed.
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{SPAWN_EFFECT, LOOKUP_2C0730, CHECK_REQUEST, START_REQUESTED_MOVE}));
    // The player index picks the byte: index 1 marks $108A89 and leaves player 0's byte at $108A88
    // alone.
    EXPECT_EQ(r.m.read8(REQUEST_BYTES + 1), 0xFF);
    EXPECT_EQ(r.m.read8(REQUEST_BYTES), 0x00);
    EXPECT_EQ(r.m.read32(ACTOR + 76), 0x00021234u);  // the motion stays set
}

TEST(GroundRecoil, TheEndHandlerFollowsOnceTheSlideStops) {
    GroundRun r;
    r.m.write32(ACTOR + 76, 0);
    // With +175 set the pass leaves +183 as it was; the start test, which does not set +175, finds
    // 1 there.
    r.m.write8(ACTOR + 175, 1);
    r.m.write8(ACTOR + 183, 0x44);
    ASSERT_TRUE(r.m.call(RECOIL_HANDLER));
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOIL_END);
    EXPECT_EQ(r.m.read8(ACTOR + 183), 0x44);
    r.s.clear();
    // Filled with a nonzero value first, so that a zero afterwards proves the end handler cleared
    // the field.
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u}) r.m.write8(ACTOR + field, 0x55);
    r.m.write16(ACTOR + 230, 0x6666);
    // Only the top two bits are dropped: $C7 AND $3F = $07.
    r.m.write8(ACTOR + 206, 0xC7);
    ASSERT_TRUE(r.m.call(RECOIL_END));
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{STOP_FIGHTER_MOTION});
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read16(ACTOR + 230), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x07);
    for (uint32_t field : {175u, 140u, 171u, 170u, 236u}) r.m.write8(ACTOR + field, 0x55);
    // This later entry still clears +236 but comes after the clear of +170, which keeps its $55.
    ASSERT_TRUE(r.m.call(0x060B10));
    EXPECT_EQ(r.m.read8(ACTOR + 236), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 170), 0x55);
}

TEST(MotionSetters, AuxMotionLaterEntriesAndTheEmptySubroutine) {
    GroundRun r;
    r.m.d(0) = 0x00000010;
    r.m.d(1) = 0x00000003;
    // Entered here, D0 is stored as it is and D1 is negated first, so 3 ends up as $FFFFFFFD at
    // +80.
    ASSERT_TRUE(r.m.call(0x060B42));
    EXPECT_EQ(r.m.read32(ACTOR + 76), 0x10u);
    EXPECT_EQ(r.m.read32(ACTOR + 80), 0xFFFFFFFDu);
    r.m.d(1) = 0x55;
    // Past the negation and the first store, only D1 is written, unchanged.
    ASSERT_TRUE(r.m.call(0x060B48));
    EXPECT_EQ(r.m.read32(ACTOR + 76), 0x10u);
    EXPECT_EQ(r.m.read32(ACTOR + 80), 0x55u);
    // $1B sets X, N, V and C and leaves Z clear, so a changed flag would be seen.
    set_ccr(r.m, 0x1B);
    const std::vector<uint32_t> before = registers();
    const Counters counted = counters();
    ASSERT_TRUE(r.m.call(0x060B4E));
    expect_added(counted, 16, 1);
    expect_registers_kept(before, {});
    EXPECT_EQ(ccr(), 0x1B);
}

TEST(MotionSetters, JumpMotionByTheRelatedFightersType) {
    GroundRun r;
    r.m.write16(OTHER + TYPE, 3);
    // The tables have different strides: type 3 is at 8 x 3 = 24 in this one and at 4 x 3 = 12 in
    // the next.
    r.m.patch_rom(0x038638 + 24, {0x0000, 0x6000});
    r.m.patch_rom(0x06273A + 12, {0x0004, 0x8000});
    ASSERT_TRUE(r.m.call(JUMP_MOTION));
    EXPECT_EQ(r.m.read32(ACTOR + 72), 0x00006000u);
    EXPECT_EQ(r.m.read32(ACTOR + 68), 0x00048000u);
    EXPECT_EQ(r.s.first(SET_VEL_X).d0, 0xFFFE8000u);
    EXPECT_EQ(r.s.first(SET_VEL_X).return_address, 0x060E9Cu);
    EXPECT_EQ(r.m.d(1) & 0xFFFF, 12u);
    EXPECT_EQ(r.m.a(3), OTHER);
}

}  // namespace
