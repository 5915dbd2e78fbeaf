// Marking the accepted players of an arcade start (accept_player_start's last step entered on
// its own and inside its instructions), and the per-pass credit request with the system's answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t MARK = 0x00A880;
constexpr uint32_t MARK_P2 = 0x00A8A0;
constexpr uint32_t MARK_LAST = 0x00A8BA;
constexpr uint32_t MARK_MISALIGNED_A = 0x00A88A;
constexpr uint32_t MARK_MISALIGNED_B = 0x00A896;
constexpr uint32_t MARK_MISALIGNED_C = 0x00A8AA;

constexpr uint32_t REQUEST_CREDITS = 0x00A8C2;
constexpr uint32_t REQUEST_CREDITS_P1 = 0x00A8E6;
constexpr uint32_t REQUEST_CREDITS_MISALIGNED_A = 0x00A900;
constexpr uint32_t REQUEST_CREDITS_MISALIGNED_B = 0x00A908;
constexpr uint32_t AFTER_CHECK_CREDITS = 0x00A912;
constexpr uint32_t SYS_CHECK_CREDITS_SLOT = 0xC00450;

constexpr uint32_t RETURN_ADDRESS = 0x0F8000;  // a caller's return address that no code uses
constexpr uint32_t STACK = 0x10F000;           // A7 as GameMachine leaves it

void push_return(GameMachine& m) {
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
}

struct Write {
    uint32_t address;
    uint8_t size;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

// The writes of one block, leaving out the stack.
std::vector<Write> writes_of_block(GameMachine& m, uint32_t entry) {
    access_log_begin();
    m.run_block(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i) {
        if (!log[i].is_write || (log[i].addr >= STACK - 0x100 && log[i].addr < STACK)) continue;
        writes.push_back({log[i].addr, log[i].size, log[i].value});
    }
    return writes;
}

// ---- The marking step ---------------------------------------------------------------------

// Every marking case starts from: both states 0, game_phase 1, bit 7 in players_in_game_bits,
// no last player, D1 = $12345600, X, N, V and C set, A3 = $100000, players_starting $55. A store
// clears N, V and C; the bit tests change only Z.
struct MarkCase {
    const char* what;
    uint32_t entry;
    uint32_t d7;
    // Expected:
    uint8_t p1_state, p2_state, phase, in_game, last;
    uint8_t d1_low;
    uint8_t z;    // Z at the exit: the last instruction run
    uint8_t nvc;  // N, V and C at the exit: 1 when nothing was stored
    int64_t cycles;
    uint64_t instructions;
};

const MarkCase MARK_CASES[] = {
    // what                                     entry  D7          p1 p2 ph  bits  last d1   Z  NVC cyc  n
    {"both players: player 2 last", MARK, 0x00000003, 1, 1, 2, 0x83, 2, 0x00, 0, 0, 196, 13},
    {"player 1 alone", MARK, 0x00000001, 1, 0, 2, 0x81, 1, 0x00, 1, 0, 126, 9},
    {"player 2 alone", MARK, 0x00000002, 0, 1, 2, 0x82, 2, 0x00, 0, 0, 126, 9},
    {"nobody: nothing written", MARK, 0x00000000, 0, 0, 1, 0x80, 0, 0x00, 1, 1, 56, 5},
    {"only the low two bits of D7 count", MARK, 0xFFFFFFFC, 0, 0, 1, 0x80, 0, 0x00, 1, 1, 56, 5},
    {"player 2's half alone", MARK_P2, 0x00000003, 0, 1, 2, 0x82, 2, 0x00, 0, 0, 106, 7},
    {"player 2's half, player 2 not accepted", MARK_P2, 0x00000001, 0, 0, 1, 0x80, 0, 0x00, 1, 1, 36, 3},
    {"the last store alone", MARK_LAST, 0x00000000, 0, 0, 1, 0x80, 2, 0x00, 0, 0, 32, 2},
    // The words inside instructions: ORI.B #imm,D1, then the next store of the step on.
    {"inside player 1's state move, then both halves", MARK_MISALIGNED_A, 0x00000002, 0, 1, 2, 0x83, 2, 0xB6, 0, 0, 166, 11},
    {"inside player 1's state move, player 2 not accepted", MARK_MISALIGNED_A, 0x00000000, 0, 0, 2, 0x81, 1, 0xB6, 1, 0, 96, 7},
    {"inside player 1's ORI, player 2 not accepted", MARK_MISALIGNED_B, 0x00000000, 0, 0, 1, 0x80, 1, 0x24, 1, 0, 60, 5},
    {"inside player 2's state move", MARK_MISALIGNED_C, 0x00000000, 0, 0, 2, 0x82, 2, 0xB7, 0, 0, 76, 5},
};

TEST(StartMarking, MarksTheAcceptedPlayers) {
    for (const MarkCase& c : MARK_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(Sys::game_phase, 1);
        m.write8(Sys::players_starting, 0x55);
        m.write8(players_in_game_bits, 0x80);
        m.a(3) = game_globals_block;
        m.d(1) = 0x12345600;
        m.d(7) = c.d7;
        m.flag(FLAG_X) = 1;
        m.flag(FLAG_N) = 1;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;
        push_return(m);
        const Counters before = counters();
        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.read8(Sys::player1_state), c.p1_state);
        EXPECT_EQ(m.read8(Sys::player2_state), c.p2_state);
        EXPECT_EQ(m.read8(Sys::game_phase), c.phase);
        EXPECT_EQ(m.read8(players_in_game_bits), c.in_game);
        EXPECT_EQ(m.read8(last_started_player), c.last);
        EXPECT_EQ(m.read8(Sys::players_starting), 0x55) << "handed back before this step";
        EXPECT_EQ(m.d(1), 0x12345600u | c.d1_low);
        EXPECT_EQ(m.d(7), c.d7);
        EXPECT_EQ(m.flag(FLAG_Z), c.z);
        EXPECT_EQ(m.flag(FLAG_N), c.nvc);
        EXPECT_EQ(m.flag(FLAG_V), c.nvc);
        EXPECT_EQ(m.flag(FLAG_C), c.nvc);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        expect_added(before, c.cycles, c.instructions);
    }
}

// Player 1's four stores before player 2's, the player bits through A3, game_phase twice.
TEST(StartMarking, StoresInOrderThroughA3) {
    GameMachine m;
    constexpr uint32_t other_block = 0x100100;
    m.write8(other_block + 0x24, 0x10);
    m.a(3) = other_block;
    m.d(7) = 3;
    push_return(m);
    const std::vector<Write> writes = writes_of_block(m, MARK);
    const std::vector<Write> expected = {
        {Sys::player1_state, 1, 1}, {Sys::game_phase, 1, 2}, {other_block + 0x24, 1, 0x11},
        {other_block + 0x25, 1, 1}, {Sys::player2_state, 1, 1}, {Sys::game_phase, 1, 2},
        {other_block + 0x24, 1, 0x13}, {other_block + 0x25, 1, 2},
    };
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(m.read8(players_in_game_bits), 0x00);
    EXPECT_EQ(m.read8(last_started_player), 0x00);
}

// ---- The credit request -------------------------------------------------------------------

// Arcade mode, from the first instruction up to the system call: what is asked for each set of
// players already in the game. Every case starts from player_can_start $0101 and the build bytes
// and credit_request $5A5A.
struct RequestCase {
    const char* what;
    uint8_t in_game;
    uint16_t request;  // credit_request and credit_request_build when the system is called
    int64_t cycles;
    uint64_t instructions;
};

const RequestCase REQUEST_CASES[] = {
    {"nobody in the game: both ask", 0x00, 0x0101, 234, 14},
    {"player 1 in: player 2 asks", 0x01, 0x0001, 216, 13},
    {"player 2 in: player 1 asks", 0x02, 0x0100, 216, 13},
    {"both in: nobody asks", 0x03, 0x0000, 198, 12},
    {"other bits do not count", 0xFC, 0x0101, 234, 14},
};

TEST(StartMarking, CreditRequestAsksForThePlayersNotInTheGame) {
    for (const RequestCase& c : REQUEST_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(Sys::arcade_mode, 0x80);
        m.write8(players_in_game_bits, c.in_game);
        m.write16(player_can_start, 0x0101);
        m.write16(credit_request_build, 0x5A5A);
        m.write16(Sys::credit_request, 0x5A5A);
        push_return(m);
        const Counters before = counters();
        m.run_block(REQUEST_CREDITS);

        EXPECT_EQ(m.pc(), SYS_CHECK_CREDITS_SLOT);
        EXPECT_EQ(m.a(7), STACK - 8);
        EXPECT_EQ(m.read32(STACK - 8), AFTER_CHECK_CREDITS);
        EXPECT_EQ(m.read16(player_can_start), 0x0000);
        EXPECT_EQ(m.read16(credit_request_build), c.request);
        EXPECT_EQ(m.read16(Sys::credit_request), c.request);
        EXPECT_EQ(m.flag(FLAG_Z), c.request == 0 ? 1 : 0) << "from the copy";
        expect_added(before, c.cycles, c.instructions);
    }
}

TEST(StartMarking, CreditRequestDoesNothingOutsideArcadeMode) {
    GameMachine m;
    m.write8(Sys::arcade_mode, 0);
    m.write16(player_can_start, 0x0101);  // the home-mode value
    m.write16(credit_request_build, 0x5A5A);
    m.write16(Sys::credit_request, 0x1234);
    push_return(m);
    const Counters before = counters();
    const std::vector<Write> writes = writes_of_block(m, REQUEST_CREDITS);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.read16(player_can_start), 0x0101);
    EXPECT_EQ(m.read16(Sys::credit_request), 0x1234);
    expect_added(before, 44, 3);
}

// Player 1's build byte is written three times: the word clear, the byte clear, the request.
TEST(StartMarking, CreditRequestWritesInItsOrder) {
    GameMachine m;
    m.write8(Sys::arcade_mode, 1);
    m.write8(players_in_game_bits, 0x00);
    push_return(m);
    const std::vector<Write> writes = writes_of_block(m, REQUEST_CREDITS);
    const std::vector<Write> expected = {
        {player_can_start, 2, 0x0000},      {credit_request_build, 2, 0x0000},
        {credit_request_build, 1, 0x00},    {credit_request_build, 1, 0x01},
        {credit_request_build + 1, 1, 0x00}, {credit_request_build + 1, 1, 0x01},
        {Sys::credit_request, 2, 0x0101},
    };
    EXPECT_EQ(writes, expected);
}

// The return point: A5 comes back as the system left it and is loaded again; the answer, byte
// for byte, becomes player_can_start.
TEST(StartMarking, AnswerBecomesPlayerCanStart) {
    for (uint16_t answer : {0x0000, 0x0100, 0x0001, 0x0101}) {
        SCOPED_TRACE(answer);
        GameMachine m;
        m.a(5) = Sys::sys_a5_base;
        m.write16(Sys::credit_request, answer);
        m.write16(player_can_start, 0x5A5A);
        push_return(m);
        const Counters before = counters();
        m.run_block(AFTER_CHECK_CREDITS);
        EXPECT_EQ(m.a(5), base);
        EXPECT_EQ(m.read16(player_can_start), answer);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        expect_added(before, 52, 3);
    }
}

// A whole pass through the system's answer, the system standing in: the request is what it sees,
// it may clear a byte, and it returns with its own A5.
TEST(StartMarking, CreditRequestThroughAStandInSystem) {
    struct Case {
        const char* what;
        uint8_t in_game;
        uint16_t refuse_mask;  // bytes the system clears
        uint16_t seen, can_start;
    };
    const Case cases[] = {
        {"both asked, both may start", 0x00, 0x0000, 0x0101, 0x0101},
        {"both asked, player 2 refused", 0x00, 0x00FF, 0x0101, 0x0100},
        {"player 2 asked alone and refused", 0x01, 0x00FF, 0x0001, 0x0000},
        {"player 1 asked alone, may start", 0x02, 0x0000, 0x0100, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        uint16_t seen = 0xFFFF;
        m.stand_in(SYS_CHECK_CREDITS_SLOT, [&](GameMachine& g) {
            seen = g.read16(Sys::credit_request);
            g.write16(Sys::credit_request, static_cast<uint16_t>(seen & ~c.refuse_mask));
            g.a(5) = Sys::sys_a5_base;
        });
        m.write8(Sys::arcade_mode, 1);
        m.write8(players_in_game_bits, c.in_game);
        ASSERT_TRUE(m.call(REQUEST_CREDITS, 10'000));
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(m.read16(player_can_start), c.can_start);
        EXPECT_EQ(m.a(5), base);
    }
}

// The same through the system's own credit check: one credit in backup RAM, a game under way.
TEST(StartMarking, CreditRequestThroughTheSystemsCheck) {
    struct Case {
        const char* what;
        uint8_t credits, in_game;
        uint16_t can_start;
    };
    const Case cases[] = {
        {"one credit, both ask: player 1 first", 0x01, 0x00, 0x0100},
        {"two credits, both ask", 0x02, 0x00, 0x0101},
        {"no credit", 0x00, 0x00, 0x0000},
        {"one credit, player 2 asks alone", 0x01, 0x01, 0x0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        get_backup_ram()[0x0034] = c.credits;  // backup_credits $D00034
        m.write8(Sys::arcade_mode, 1);
        m.write8(Sys::game_phase, 2);
        m.write8(players_in_game_bits, c.in_game);
        ASSERT_TRUE(m.call(REQUEST_CREDITS, 10'000));
        EXPECT_EQ(m.read16(player_can_start), c.can_start);
        EXPECT_EQ(m.a(5), base);
        EXPECT_EQ(get_backup_ram()[0x0034], c.credits) << "only checked, not taken";
    }
}

// Player 1's request entered at its store: it asks even when player 1 is in the game.
TEST(StartMarking, CreditRequestFromPlayerOnesStore) {
    GameMachine m;
    m.write8(players_in_game_bits, 0x01);
    m.write16(credit_request_build, 0x5A5A);
    push_return(m);
    const Counters before = counters();
    m.run_block(REQUEST_CREDITS_P1);
    EXPECT_EQ(m.read16(credit_request_build), 0x0101);
    EXPECT_EQ(m.read16(Sys::credit_request), 0x0101);
    EXPECT_EQ(m.pc(), SYS_CHECK_CREDITS_SLOT);
    EXPECT_EQ(m.read32(STACK - 8), AFTER_CHECK_CREDITS);
    expect_added(before, 128, 7);
}

// The copy's destination taken as ORI.B #$B0,(A0), then the call with credit_request untouched.
TEST(StartMarking, CreditRequestInsideTheCopy) {
    GameMachine m;
    m.a(0) = 0x104000;
    m.write8(0x104000, 0x05);
    m.write16(Sys::credit_request, 0x1234);
    m.flag(FLAG_Z) = 1;
    m.flag(FLAG_V) = 1;
    m.flag(FLAG_C) = 1;
    m.flag(FLAG_X) = 1;
    push_return(m);
    const Counters before = counters();
    m.run_block(REQUEST_CREDITS_MISALIGNED_B);
    EXPECT_EQ(m.read8(0x104000), 0xB5);
    EXPECT_EQ(m.read16(Sys::credit_request), 0x1234);
    EXPECT_EQ(m.flag(FLAG_N), 1);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.flag(FLAG_V), 0);
    EXPECT_EQ(m.flag(FLAG_C), 0);
    EXPECT_EQ(m.flag(FLAG_X), 1);
    EXPECT_EQ(m.pc(), SYS_CHECK_CREDITS_SLOT);
    EXPECT_EQ(m.read32(STACK - 8), AFTER_CHECK_CREDITS);
    expect_added(before, 36, 2);
}

// Player 2's displacement $6067 taken as BRA.S: the routine leaves with the odd PC; what runs
// there is the interpreter's business.
TEST(StartMarking, CreditRequestDisplacementBranchesToAnOddAddress) {
    GameMachine m;
    push_return(m);
    const Counters before = counters();
    m.run_block(REQUEST_CREDITS_MISALIGNED_A);
    EXPECT_EQ(m.pc(), 0x00A969u);
    EXPECT_EQ(m.a(7), STACK - 4);
    expect_added(before, 10, 1);
}

}  // namespace
