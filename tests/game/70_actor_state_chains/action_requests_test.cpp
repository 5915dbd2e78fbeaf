// Action requests from the per-type request table: every column head with its stick and the
// type-8 mark, the zero byte that ends the sequence, request_air_follow_up's landing window and
// height, and the entry inside the steering body's state store.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Checks the heads that turn a column number into an action request for the fighter's type. A head
// may set the stick or FLAG_170 first; the byte at 16 times the type plus the column is then read
// and stored as ACTION_REQUEST. A nonzero code also sets REQUEST_FRAMES to $20 and installs a
// state that waits for the request to be taken, while a zero code ends the sequence. AIR_FOLLOW_UP
// asks for column 7 in the same way but puts extra conditions before it for type 5.
constexpr uint32_t AIR_FOLLOW_UP = 0x05E26E, STEER_MISDECODE = 0x05E448;

// One row per entry point; flags_type_8 marks heads that set FLAG_170 to 1 for type 8 only, and
// steers those that install AWAIT_REQUEST_TAKEN_STEER in place of AWAIT_REQUEST_TAKEN.
struct Head {
    uint32_t entry;
    int column;
    int stick;  // -1: not written
    bool flags_type_8, steers;
};
// Columns 2 and 3 appear three times each: with stick 3, with stick 7 and with the steering wait.
const Head HEADS[] = {
    {0x05E1CC, 0, -1, true, false},  {0x05E1E0, 1, -1, true, false},  {0x05E23C, 4, -1, false, false},
    {0x05E242, 5, -1, false, false}, {0x05E28E, 8, -1, false, false}, {0x05E294, 9, -1, false, false},
    {0x05E29A, 10, -1, false, false}, {0x05E2A0, 11, -1, false, false}, {0x05E2A6, 12, -1, false, false},
    {0x05E2AC, 13, -1, false, false}, {0x05E2B2, 14, -1, false, false}, {0x05E36C, 2, 3, false, false},
    {0x05E378, 3, 3, false, false},  {0x05E384, 2, 7, false, false},  {0x05E390, 3, 7, false, false},
    {0x05E39C, 2, -1, false, true},  {0x05E3A2, 3, -1, false, true},
};

TEST(ActionRequests, EachHeadRequestsItsColumnForTheFightersType) {
    for (const Head& h : HEADS) {
        for (uint16_t type : {uint16_t{8}, uint16_t{13}}) {
            SCOPED_TRACE(testing::Message() << std::hex << h.entry << " type " << type);
            RequestChainMachine c;
            c.set_f16(tb::TYPE, type);
            c.set_f8(tbx::FLAG_170, 0x55);
            c.set_cb8(cb::STICK, 0x44);
            // Gives $30 to $3E, never the zero that would end the sequence nor the $EE of the
            // neighbours.
            uint8_t code = static_cast<uint8_t>(0x30 + h.column);
            c.request_code(type, h.column, code);
            c.request_code(type, h.column + 1, 0xEE);  // the neighbours stay unread
            // Column 0 has no left neighbour in its own row; the byte before it belongs to the
            // previous type.
            if (h.column > 0) c.request_code(type, h.column - 1, 0xEE);
            c.m.d(0) = 0xABCD0000;
            c.m.d(1) = 0x12340000;
            ASSERT_TRUE(c.state(h.entry));
            EXPECT_EQ(c.f8(tb::ACTION_REQUEST), code);
            EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), 0x20);
            EXPECT_EQ(c.state_long(), h.steers ? AWAIT_REQUEST_TAKEN_STEER : AWAIT_REQUEST_TAKEN);
            EXPECT_FALSE(c.ended());
            EXPECT_EQ(c.cb8(cb::STICK), h.stick < 0 ? 0x44 : h.stick);
            EXPECT_EQ(c.f8(tbx::FLAG_170), h.flags_type_8 && type == 8 ? 1 : 0x55);
            EXPECT_EQ(c.m.d(0), 16u * type + static_cast<uint32_t>(h.column));  // MOVEQ set all of D0
            // Only the low word takes the row offset: type 13 leaves $123400D0.
            EXPECT_EQ(c.m.d(1), 0x12340000u + 16u * type);
        }
    }
}

TEST(ActionRequests, AZeroByteEndsTheSequenceAndLeavesTheFramesAlone) {
    for (const Head& h : HEADS) {
        SCOPED_TRACE(testing::Message() << std::hex << h.entry);
        RequestChainMachine c;
        c.set_f16(tb::TYPE, 2);
        c.request_code(2, h.column, 0);
        // $77 is replaced by the zero code, while $66 survives because the sequence ends before
        // the frames are stored.
        c.set_f8(tb::ACTION_REQUEST, 0x77);
        c.set_f8(tb::REQUEST_FRAMES, 0x66);
        c.set_state(0x0FF000);
        ASSERT_TRUE(c.state(h.entry));
        EXPECT_TRUE(c.ended());
        EXPECT_EQ(c.state_long(), 0u);
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0);
        EXPECT_EQ(c.f8(tb::REQUEST_FRAMES), 0x66);
        EXPECT_EQ(c.cb8(cb::STICK), 0);  // a stick written first is cleared by the reset
    }
}

TEST(ActionRequests, ThePlainBodyCanBeCalledWithAnyColumn) {
    RequestChainMachine c;
    c.set_f16(tb::TYPE, 1);
    // $9A has bit 7 set and would leave N at 1, so N clear below means a later store set the
    // flags.
    c.request_code(1, 15, 0x9A);
    c.m.d(0) = 15;
    ASSERT_TRUE(c.state(REQUEST_ACTION_BY_TYPE));
    EXPECT_EQ(c.f8(tb::ACTION_REQUEST), 0x9A);
    EXPECT_EQ(c.state_long(), AWAIT_REQUEST_TAKEN);
    EXPECT_EQ(c.m.flag(FLAG_N), 0);  // flags of the state store
}

TEST(ActionRequests, TheAirFollowUpOfType5NeedsTheLandingWindowAndHeight40) {
    struct Case {
        const char* what;
        uint16_t type, height;
        uint32_t attack_bits, vel_height;
        bool requests;
    };
    // Height is compared unsigned, so $FFF0 counts as 65520 and passes; read as signed it would be
    // -16 and fall short of 40. With no attack bit set, type 5 is refused even at 100.
    const Case cases[] = {
        {"other types at once", 1, 0, 0, 0, true},
        {"type 5 outside the window", 5, 100, 0, 0, false},
        {"type 5 in the window at 40", 5, 40, 0x00040000, 0, true},
        {"type 5 in the window at 39", 5, 39, 0x00040000, 0, false},
        {"type 5 in the window at $FFF0 (unsigned)", 5, 0xFFF0, 0x00800000, 0, true},
        {"type 5 falling below 16", 5, 15, 0x00040000, 0xFFFF0000, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RequestChainMachine c;
        c.set_f16(tb::TYPE, k.type);
        c.set_f16(tb::HEIGHT, k.height);
        c.set_f32(tb::ATTACK_BITS, k.attack_bits);
        c.set_f32(tb::VEL_HEIGHT, k.vel_height);
        c.request_code(k.type, 7, 0x47);
        c.set_state(0x0FF000);
        ASSERT_TRUE(c.state(AIR_FOLLOW_UP));
        EXPECT_EQ(c.ended(), !k.requests);
        EXPECT_EQ(c.f8(tb::ACTION_REQUEST), k.requests ? 0x47 : 0);
        EXPECT_EQ(c.state_long(), k.requests ? AWAIT_REQUEST_TAKEN : 0);
    }
}

TEST(ActionRequests, TheEntryInsideTheSteeringStoreOnlyOrsD5) {
    RequestChainMachine c;
    // A byte OR: $01 becomes $8F, whose top bit sets N, and the $123456 above it stays.
    c.m.d(5) = 0x12345601;
    c.m.flag(FLAG_X) = 1;
    c.m.flag(FLAG_C) = 1;
    c.m.flag(FLAG_V) = 1;
    c.set_state(0x0FF000);
    ASSERT_TRUE(c.state(STEER_MISDECODE));
    EXPECT_EQ(c.m.d(5), 0x1234568Fu);
    EXPECT_EQ(c.m.flag(FLAG_N), 1);
    EXPECT_EQ(c.m.flag(FLAG_Z) | c.m.flag(FLAG_V) | c.m.flag(FLAG_C), 0);
    EXPECT_EQ(c.m.flag(FLAG_X), 1);
    EXPECT_EQ(c.state_long(), 0x0FF000u);
}

}  // namespace
