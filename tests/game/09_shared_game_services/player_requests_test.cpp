// The players' requests: the tail of set_player_entry_states (player 2's refusal, the entered
// players' state bytes, the masks of the game-flow block), take_system_player_requests with its
// two ranking checks, and the copies entered at later addresses or inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ENTRY_STATES_TAIL = 0x00E000, TAKE_REQUESTS = 0x00E054;
constexpr uint32_t CHECK_PLAYER1 = 0x00E08E, CHECK_PLAYER2 = 0x00E0AE;
constexpr uint32_t INSERT_RANKING_ENTRY = 0x02C1CE;
constexpr uint32_t CHECK1_RETURN = 0x00E0A0, CHECK2_RETURN = 0x00E0C0;

// The game-flow block and its player bytes (bit 0 player 1, bit 1 player 2).
constexpr uint32_t FLOW = 0x100000;
constexpr uint32_t REQUESTED_BITS = FLOW + 36, MASKED_38 = FLOW + 38, SIDE_FLAGS_28 = FLOW + 40,
                   SIDE_FLAGS_29 = FLOW + 41, ENTERED_BITS = FLOW + 43, REQUEST_MASK = FLOW + 45;

constexpr uint32_t PLAYER1_STATE = 0x10FDB6, PLAYER2_STATE = 0x10FDB7;
constexpr uint32_t ENTRIES_LEFT_P2 = 0x10E005;
constexpr uint32_t AUX_FLAG_P1 = 0x108A84, AUX_FLAG_P2 = 0x108A85;
constexpr uint32_t PLAY_COUNT[2] = {0x10E008, 0x10E00C};
constexpr uint32_t PLAY_COUNT_VALUE[2] = {0x00000123, 0x00010456};

constexpr uint8_t UNTOUCHED = 0x5A;

// What a ranking check handed to insert_ranking_entry, and where it was to return.
struct RankingCall {
    uint32_t play_count, player, return_address;
    bool operator==(const RankingCall&) const = default;
};

void PrintTo(const RankingCall& c, std::ostream* os) {
    *os << std::hex << "{count $" << c.play_count << " player " << c.player << " ret $" << c.return_address << "}";
}

// A game-flow handler's machine: A4 = the game-flow block, distinct play counts, and
// insert_ranking_entry standing in with the two outcomes its callers rely on.
struct RequestMachine {
    GameMachine m;
    uint8_t row_for_player[2] = {0, 0};  // the row insert_ranking_entry finds; 0: none
    std::vector<RankingCall> calls;

    RequestMachine() {
        m.a(4) = FLOW;
        for (int p = 0; p < 2; ++p) m.write32(PLAY_COUNT[p], PLAY_COUNT_VALUE[p]);
        m.stand_in(INSERT_RANKING_ENTRY, [this](GameMachine& g) {
            const uint32_t player = g.d(1);
            calls.push_back({g.d(0), player, g.read32(g.a(7))});
            const uint8_t row = row_for_player[player & 1];
            g.flag(FLAG_Z) = 0;
            g.flag(FLAG_V) = 0;
            g.flag(FLAG_C) = 0;
            if (row != 0) {
                g.d(7) = row;
                g.flag(FLAG_N) = 0;
            } else {
                g.write8(SIDE_FLAGS_29, g.read8(SIDE_FLAGS_29) & ~(1u << (player & 7)));
                g.d(7) = 0xFFFFFFFFu;
                g.flag(FLAG_N) = 1;
            }
        });
    }
};

RankingCall ranking_call(uint32_t player) {
    return {PLAY_COUNT_VALUE[player], player, player == 0 ? CHECK1_RETURN : CHECK2_RETURN};
}

// ---- the tail of set_player_entry_states ----------------------------------------------------

struct TailCase {
    const char* what;
    uint32_t d0;
    uint8_t entries_left_p2;
    uint32_t d0_after;
    uint8_t player2_state, aux_p2, entered_bits;
};

const TailCase TAIL_CASES[] = {
    {"player 2 with a negative count is refused", 0x12345603, 0x80, 0x12345600, 3, UNTOUCHED, 0},
    {"player 2 with entries left is entered", 0x00000003, 0x01, 0x00000002, 2, 0, 2},
    {"a count of zero refuses", 0x00000002, 0x00, 0x00000000, 3, UNTOUCHED, 0},
    {"the largest count enters", 0x00000002, 0x7F, 0x00000002, 2, 0, 2},
    {"player 2 not asking: its count is not looked at", 0x00000001, 0x80, 0x00000000, UNTOUCHED,
     UNTOUCHED, 0},
};

TEST(PlayerEntryStatesTail, RefusesOrEntersPlayer2AndNeverWritesPlayer1) {
    for (const TailCase& c : TAIL_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = FLOW;
        m.d(0) = c.d0;
        m.write8(ENTRIES_LEFT_P2, c.entries_left_p2);
        for (uint32_t a : {PLAYER1_STATE, PLAYER2_STATE, AUX_FLAG_P1, AUX_FLAG_P2, ENTERED_BITS})
            m.write8(a, UNTOUCHED);
        ASSERT_TRUE(m.call(ENTRY_STATES_TAIL));
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.read8(PLAYER2_STATE), c.player2_state);
        EXPECT_EQ(m.read8(AUX_FLAG_P2), c.aux_p2);
        EXPECT_EQ(m.read8(ENTERED_BITS), c.entered_bits);
        // Player 1's bit was cleared by the instruction at $00E000: nothing of player 1 is written.
        EXPECT_EQ(m.read8(PLAYER1_STATE), UNTOUCHED);
        EXPECT_EQ(m.read8(AUX_FLAG_P1), UNTOUCHED);
    }
}

TEST(PlayerEntryStatesTail, MasksTheRequestBytesWithByte45) {
    GameMachine m;
    m.a(4) = FLOW;
    m.d(0) = 0;
    m.d(1) = 0xABCDEF12;
    m.write8(REQUEST_MASK, 0xF0);
    m.write8(REQUESTED_BITS, 0x3C);
    m.write8(MASKED_38, 0x8F);
    set_ccr(m, 0x1F);
    ASSERT_TRUE(m.call(ENTRY_STATES_TAIL));
    EXPECT_EQ(m.d(1), 0xABCDEFF0u);  // only the low byte is loaded
    EXPECT_EQ(m.read8(REQUESTED_BITS), 0x30);
    EXPECT_EQ(m.read8(MASKED_38), 0x80);
    EXPECT_EQ(m.read8(REQUEST_MASK), 0xF0);
    EXPECT_EQ(ccr() & 0x0F, 0x08);  // the last AND: N from bit 7, Z = 0, V = C = 0
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

// Entered in the displacement word of the store to +43 or of the load of +45: an ORI.B of $2C,
// then the ANDs from there on with the D1 found on entry.
struct DecodedOrCase {
    uint32_t entry;
    uint32_t or_target;  // the byte the decoded ORI.B reaches
    uint8_t requested_after;
};

TEST(PlayerEntryStatesTail, EntriesInsideTheLastInstructionsOrThenMask) {
    const DecodedOrCase cases[] = {
        {0x00E044, 0x10502D, 0x0C},  // A3 + 45, then both ANDs
        {0x00E048, 0x108024, 0x3C},  // A5 + 36, then the AND into +38 alone
    };
    for (const DecodedOrCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        m.a(4) = FLOW;
        m.a(3) = 0x105000;
        m.d(1) = 0x0000000F;
        m.write8(c.or_target, 0x41);
        m.write8(REQUEST_MASK, 0xF0);  // not loaded on these paths
        m.write8(REQUESTED_BITS, 0x3C);
        m.write8(MASKED_38, 0xF3);
        m.write8(ENTERED_BITS, UNTOUCHED);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read8(c.or_target), 0x6D);
        EXPECT_EQ(m.read8(REQUESTED_BITS), c.requested_after);
        EXPECT_EQ(m.read8(MASKED_38), 0x03);
        EXPECT_EQ(m.read8(ENTERED_BITS), UNTOUCHED);
        EXPECT_EQ(m.d(1), 0x0000000Fu);
    }
}

// ---- take_system_player_requests ------------------------------------------------------------

struct TakeCase {
    const char* what;
    uint8_t player1_state, player2_state, flags_28, flags_29;
    uint8_t row_p1, row_p2;
    uint8_t player1_after, player2_after, flags_28_after, flags_29_after;
    std::vector<uint32_t> checked;  // players whose ranking check ran, in order
};

const TakeCase TAKE_CASES[] = {
    {"player 1's request is taken", 2, 0, 0x01, 0x00, 4, 0, 0, 0, 0x00, 0x01, {0}},
    {"a state byte without its bit is kept", 3, 0, 0x00, 0x00, 1, 1, 3, 0, 0x00, 0x00, {}},
    {"zero state bytes leave the bits alone", 0, 0, 0x03, 0x03, 1, 1, 0, 0, 0x03, 0x03, {}},
    {"both players: player 1 first", 2, 3, 0x03, 0x03, 2, 0, 0, 0, 0x00, 0x01, {0, 1}},
    {"player 2 alone", 0, 1, 0x02, 0x00, 0, 5, 0, 0, 0x00, 0x02, {1}},
    {"player 2's state without its bit", 2, 2, 0x01, 0x02, 0, 1, 0, 2, 0x00, 0x02, {0}},
};

TEST(TakeSystemPlayerRequests, TakesEachPendingRequestAndChecksItsRanking) {
    for (const TakeCase& c : TAKE_CASES) {
        SCOPED_TRACE(c.what);
        RequestMachine r;
        r.row_for_player[0] = c.row_p1;
        r.row_for_player[1] = c.row_p2;
        r.m.write8(PLAYER1_STATE, c.player1_state);
        r.m.write8(PLAYER2_STATE, c.player2_state);
        r.m.write8(SIDE_FLAGS_28, c.flags_28);
        r.m.write8(SIDE_FLAGS_29, c.flags_29);
        ASSERT_TRUE(r.m.call(TAKE_REQUESTS));
        EXPECT_EQ(r.m.read8(PLAYER1_STATE), c.player1_after);
        EXPECT_EQ(r.m.read8(PLAYER2_STATE), c.player2_after);
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_28), c.flags_28_after);
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), c.flags_29_after);
        std::vector<RankingCall> expected;
        for (uint32_t p : c.checked) expected.push_back(ranking_call(p));
        EXPECT_EQ(r.calls, expected);
        EXPECT_EQ(r.m.a(4), FLOW);
    }
}

// ---- the ranking checks ---------------------------------------------------------------------

struct CheckCase {
    uint32_t entry, player;
    uint8_t row;
    uint8_t flags_29, flags_29_after;
    uint32_t d7;
    uint8_t nzvc;
};

TEST(RankingChecks, BitEndsSetExactlyWhenARowIsFound) {
    const CheckCase cases[] = {
        {CHECK_PLAYER1, 0, 3, 0x02, 0x03, 3, 0x4},           // found: Z from the bit set
        {CHECK_PLAYER1, 0, 0, 0x03, 0x02, 0xFFFFFFFF, 0x8},  // none: less-than kept
        {CHECK_PLAYER2, 1, 5, 0x01, 0x03, 5, 0x4},
        {CHECK_PLAYER2, 1, 0, 0x03, 0x01, 0xFFFFFFFF, 0x8},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "player " << c.player + 1 << " row " << int(c.row));
        RequestMachine r;
        r.row_for_player[c.player] = c.row;
        r.m.write8(SIDE_FLAGS_29, c.flags_29);
        r.m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), c.flags_29_after);
        EXPECT_EQ(r.m.d(0), PLAY_COUNT_VALUE[c.player]);
        EXPECT_EQ(r.m.d(1), c.player);  // the whole register
        EXPECT_EQ(r.m.d(7), c.d7);
        EXPECT_EQ(ccr() & 0x0F, c.nzvc);
        EXPECT_EQ(r.calls, std::vector<RankingCall>{ranking_call(c.player)});
    }
}

// Resumed at the call: D0 and D1 as found, and the clear of +41 before the call skipped.
TEST(RankingChecks, ResumeAtTheCallKeepsTheArgumentsItFinds) {
    RequestMachine r;
    r.m.d(0) = 0x00000777;
    r.m.d(1) = 1;  // the check of player 2's table side with player 1's code
    r.m.write8(SIDE_FLAGS_29, 0x03);
    ASSERT_TRUE(r.m.call(0x00E09A));
    EXPECT_EQ(r.calls, (std::vector<RankingCall>{{0x00000777, 1, CHECK1_RETURN}}));
    // insert_ranking_entry cleared bit 1 and reported less-than: bit 0 is left as it was.
    EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), 0x01);
}

// ---- entries at return points, later instructions and inside instructions -------------------

TEST(TakeSystemPlayerRequests, Entry04CLowersA4AndA6AndTakesFromTheLowerBlock) {
    RequestMachine r;
    r.m.a(4) = FLOW + 1;
    r.m.a(6) = 0x105001;
    r.m.write8(FLOW, 0x01);
    r.m.write8(0x105000, 0x00);
    r.m.write8(PLAYER1_STATE, 2);
    r.m.write8(SIDE_FLAGS_28, 0x01);
    r.row_for_player[0] = 1;
    ASSERT_TRUE(r.m.call(0x00E04C));
    EXPECT_EQ(r.m.a(4), FLOW);
    EXPECT_EQ(r.m.a(6), 0x105000u);
    EXPECT_EQ(r.m.read8(FLOW), 0x2D);
    EXPECT_EQ(r.m.read8(0x105000), 0x75);
    EXPECT_EQ(r.m.read8(PLAYER1_STATE), 0);
    EXPECT_EQ(r.m.read8(SIDE_FLAGS_28), 0x00);
    EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), 0x01);
    EXPECT_EQ(r.calls, std::vector<RankingCall>{ranking_call(0)});
}

TEST(TakeSystemPlayerRequests, ReturnPointsRunPlayer2sHalfOrReturn) {
    struct Case {
        uint32_t entry;
        uint8_t zero_flag;  // what the branch at $00E07E finds
        uint8_t player2_after, flags_28_after;
        std::vector<uint32_t> checked;
    };
    const Case cases[] = {
        {0x00E070, 0, 0, 0x01, {1}},  // the player-2 half from its load
        {0x00E07E, 0, 0, 0x03, {1}},  // after the test: Z clear takes, the bit is left
        {0x00E07E, 1, 2, 0x03, {}},   // Z set returns
        {0x00E08C, 0, 2, 0x03, {}},   // the RTS alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry << " Z " << int(c.zero_flag));
        RequestMachine r;
        r.row_for_player[1] = 2;
        r.m.write8(PLAYER1_STATE, 2);
        r.m.write8(PLAYER2_STATE, 2);
        r.m.write8(SIDE_FLAGS_28, 0x03);
        r.m.flag(FLAG_Z) = c.zero_flag;
        ASSERT_TRUE(r.m.call(c.entry));
        EXPECT_EQ(r.m.read8(PLAYER1_STATE), 2);
        EXPECT_EQ(r.m.read8(PLAYER2_STATE), c.player2_after);
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_28), c.flags_28_after);
        std::vector<RankingCall> expected;
        for (uint32_t p : c.checked) expected.push_back(ranking_call(p));
        EXPECT_EQ(r.calls, expected);
    }
}

TEST(RankingChecks, Entry08ALowersA4ThenChecksPlayer1OnTheLowerBlock) {
    RequestMachine r;
    r.m.a(4) = FLOW + 1;
    r.m.write8(FLOW, 0x00);
    r.m.write8(SIDE_FLAGS_29, 0x03);
    ASSERT_TRUE(r.m.call(0x00E08A));
    EXPECT_EQ(r.m.a(4), FLOW);
    EXPECT_EQ(r.m.read8(FLOW), 0x75);
    EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), 0x02);
    EXPECT_EQ(r.calls, std::vector<RankingCall>{ranking_call(0)});
}

TEST(RankingChecks, Entry0A8OrsIntoD0AndReturns) {
    struct Case {
        uint32_t d0, d0_after;
        uint8_t nzvc;
    };
    for (const Case& c : {Case{0x12345600, 0x12345629, 0x0}, Case{0x00000080, 0x000000A9, 0x8}}) {
        RequestMachine r;
        r.m.d(0) = c.d0;
        r.m.write8(SIDE_FLAGS_29, 0x00);
        set_ccr(r.m, 0x17);
        ASSERT_TRUE(r.m.call(0x00E0A8));
        EXPECT_EQ(r.m.d(0), c.d0_after);
        EXPECT_EQ(ccr(), 0x10 | c.nzvc);  // X kept
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), 0x00);
        EXPECT_TRUE(r.calls.empty());
    }
}

TEST(RankingChecks, EntriesAtTheUnusedNopSetPlayer2sBit) {
    for (uint32_t entry : {0x00E0B6u, 0x00E0C4u}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry);
        RequestMachine r;
        r.m.d(0) = 0x11111111;
        r.m.write8(SIDE_FLAGS_29, 0x00);
        ASSERT_TRUE(r.m.call(entry));
        EXPECT_EQ(r.m.read8(SIDE_FLAGS_29), 0x02);
        EXPECT_EQ(r.m.flag(FLAG_Z), 1);  // the bit was clear
        EXPECT_EQ(r.m.d(0), 0x11111111u);
        EXPECT_TRUE(r.calls.empty());
    }
}

// Each ranking check clears its player's bit of byte +41 before it calls insert_ranking_entry,
// which sees the bit clear and the neighbouring bytes as they were.
TEST(RankingChecks, ClearTheirPlayersBitOf41BeforeTheCall) {
    constexpr uint32_t FLOW = 0x100000;
    constexpr uint32_t INSERT_RANKING_ENTRY = 0x02C1CE;
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t flags_41_seen;
    };
    const Case cases[] = {
        {"player 1", 0x00E08E, 0xFE},
        {"player 2", 0x00E0AE, 0xFD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(4) = FLOW;
        for (uint32_t offset = 36; offset < 48; ++offset) m.write8(FLOW + offset, 0xFF);
        std::vector<uint8_t> seen;
        m.stand_in(INSERT_RANKING_ENTRY, [&](GameMachine& g) {
            for (uint32_t offset = 36; offset < 48; ++offset) seen.push_back(g.read8(FLOW + offset));
            g.flag(FLAG_N) = 1;  // no row found: the bit is not set again
            g.flag(FLAG_V) = 0;
        });
        ASSERT_TRUE(m.call(c.entry));
        ASSERT_EQ(seen.size(), 12u);
        for (uint32_t offset = 36; offset < 48; ++offset) {
            const uint8_t expected = offset == 41 ? c.flags_41_seen : 0xFF;
            EXPECT_EQ(seen[offset - 36], expected) << "byte +" << offset << " at the call";
            EXPECT_EQ(m.read8(FLOW + offset), expected) << "byte +" << offset << " after";
        }
    }
}

}  // namespace
