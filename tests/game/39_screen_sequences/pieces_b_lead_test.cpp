// Variant B lead of the animated piece sequence: its whole run in passes from the return point
// of the first claim (waits, colour sequences, the move to x = 128.0, the pieces it creates and
// the texts), the signed stop test, and the two entries that start inside data and operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "39_screen_sequences/piece_sequence_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

constexpr uint32_t CLAIMS_AFTER_CD = 0x01EC5A, CLAIMS_FROM_RECORD = 0x01EC3E, LEAD_START = 0x01EC8C;
constexpr uint32_t WAIT_FIRST_SEQUENCE = 0x01ECEE, AFTER_FIRST_SEQUENCE_OPERANDS = 0x01ED02;
constexpr uint32_t WAIT_MOVE = 0x01ED16, LEAD_MOVE = 0x01ED34, WAIT_SEQUENCES = 0x01ED66;
constexpr uint32_t WAIT_LATE_PIECES = 0x01EDB0, WAIT_TEXTS = 0x01EDF6, LEAD_IDLE = 0x01EE58;
constexpr uint32_t LEAD_MOVING = 128;

// The claims as key (D1) and slot word (D2); claim_palette_slot takes nothing else.
std::vector<std::pair<uint16_t, uint16_t>> claims(const SceneServices& s) {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const PaletteCall& c : s.of(CLAIM_PALETTE)) out.push_back({c.d1, c.d2});
    return out;
}

struct LeadRun {
    GameMachine m;
    SceneServices s;
    int passes = 0;

    LeadRun() {
        piece_sequence::install(m, s);
        m.a(4) = TASK;
        m.write32(TASK + HANDLER, LEAD_START);
        m.write16(TASK + LEAD_MOVING, 0x1234);
        m.write8(TASK + OBJECT_FLAGS, 0);
    }
    void pass() {
        m.a(4) = TASK;
        for (int i = 0; i < 4; ++i) m.d(i) = 0xDEAD0000u | static_cast<uint32_t>(passes + i);  // not kept between passes
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
        ++passes;
    }
    // Runs passes until the handler changes; returns how many passes that took.
    int passes_while(uint32_t handler) {
        int n = 0;
        while (m.read32(TASK + HANDLER) == handler && n < 1000) {
            pass();
            ++n;
        }
        return n;
    }
};

TEST(PiecesBLead, ClaimsTheThreeFurtherSlotsAndArmsTheLeadStart) {
    GameMachine m;
    SceneServices s;
    piece_sequence::install(m, s);
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(CLAIMS_AFTER_CD));
    EXPECT_EQ(claims(s), (std::vector<std::pair<uint16_t, uint16_t>>{{0xCE, 0x0F}, {0xBD, 0x0F}, {0xBF, 0x0F}}));
    EXPECT_EQ(m.read32(TASK + HANDLER), LEAD_START);
    EXPECT_TRUE(s.created().empty());
}

TEST(PiecesBLead, WholeRunInPasses) {
    LeadRun r;
    r.m.write32(TASK + POS_X, 0x00100000);  // x 16.0 from the record
    r.m.write32(TASK + VEL_X, 0);

    r.pass();  // set-up: not drawn, count of 30 stored without a step
    EXPECT_EQ(r.s.records(), (std::vector<uint32_t>{0x01EFDE}));
    EXPECT_EQ(r.s.actions(), (std::vector<uint16_t>{0x163}));
    EXPECT_FALSE(r.s.action_without_bit_6());
    EXPECT_EQ(r.m.read16(TASK + LEAD_MOVING), 0);
    EXPECT_EQ(r.s.created(), (std::vector<Created>{{0x01EE66, 0x9020, TASK},
                                                 {0x01EF8C, 0x9101, 0},
                                                 {0x01EFAE, 0x9102, 0}}));
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 30);
    EXPECT_EQ(r.m.read32(TASK + HANDLER), WAIT_FIRST_SEQUENCE);

    // Sequence 6 on $CE in the 31st pass after the set-up; 45 passes more to the move.
    EXPECT_EQ(r.passes_while(WAIT_FIRST_SEQUENCE), 31);
    EXPECT_EQ(r.s.of(START_SEQUENCE), (std::vector<PaletteCall>{{START_SEQUENCE, 0xCE, 6, 0xB49}}));
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 44) << "the count of 45 is stepped in the same pass";
    EXPECT_EQ(r.passes_while(WAIT_MOVE), 45);
    EXPECT_EQ(r.s.count(DISPLAY), 1) << "unseen until the pass in which it starts moving";
    EXPECT_EQ(r.m.read16(TASK + LEAD_MOVING), 0xFFFF);
    EXPECT_EQ(r.m.read32(TASK + VEL_X), 0x00200000u);
    EXPECT_EQ(r.m.read32(TASK + HANDLER), LEAD_MOVE);
    EXPECT_EQ(r.s.count(UPDATE), 1) << "moves in the pass in which it starts";
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00300000u);

    // 48, 80, 112, 144: the pass that sees 144.0 snaps it back to 128.0 and steps the count.
    EXPECT_EQ(r.passes_while(LEAD_MOVE), 4);
    EXPECT_EQ(r.m.read32(TASK + POS_X), 0x00800000u);
    EXPECT_EQ(r.m.read32(TASK + VEL_X), 0u);
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 19);
    EXPECT_EQ(r.s.count(UPDATE), 5);
    EXPECT_EQ(r.s.count(DISPLAY), 5);

    EXPECT_EQ(r.passes_while(WAIT_SEQUENCES), 20);
    EXPECT_EQ(r.s.of(START_SEQUENCE), (std::vector<PaletteCall>{{START_SEQUENCE, 0xCE, 6, 0xB49},
                                                                {START_SEQUENCE, 0xCE, 5, 0xCE},
                                                                {START_SEQUENCE, 0xCD, 5, 0xCD},
                                                                {START_SEQUENCE, 0xBF, 5, 0xBF}}));
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 29);

    EXPECT_EQ(r.passes_while(WAIT_LATE_PIECES), 30);
    EXPECT_EQ(r.s.created().size(), 5u);
    EXPECT_EQ(r.s.created()[3], (Created{0x01EEEA, 0x9040, TASK}));
    EXPECT_EQ(r.s.created()[4], (Created{0x01EF3E, 0x9050, TASK}));
    EXPECT_EQ(r.m.read16(TASK + COUNTDOWN), 59);
    EXPECT_TRUE(r.s.texts.empty());

    EXPECT_EQ(r.passes_while(WAIT_TEXTS), 60);
    EXPECT_EQ(r.s.texts, (std::vector<TextCall>{{QUEUE_TEXT, 0x9E00, 1, 0, 0x7433, 0x01F2EA},
                                                {QUEUE_TEXT, 0x0200, 9, 2, 0x7079, 0x01F29C},
                                                {QUEUE_TEXT, 0x9300, 0x18, 0, 0x71BB, 0x01F2D1}}));
    EXPECT_EQ(r.m.read32(TASK + HANDLER), LEAD_IDLE);

    // Every pass from the first move on is drawn, the one with the texts included.
    const int drawn = r.passes - 1 - 31 - 44;
    EXPECT_EQ(r.s.count(UPDATE), drawn);
    EXPECT_EQ(r.s.count(DISPLAY), drawn);
    for (int i = 0; i < 3; ++i) r.pass();
    EXPECT_EQ(r.m.read32(TASK + HANDLER), LEAD_IDLE);
    EXPECT_EQ(r.s.count(DISPLAY), drawn + 3);
    EXPECT_EQ(r.s.texts.size(), 3u);
    EXPECT_EQ(r.s.created().size(), 5u);
    EXPECT_EQ(r.s.palette.size(), 4u);
}

// The stop test is a signed long compare with 128.0 made before the pass's move.
TEST(PiecesBLead, StopTestIsSignedAndComesBeforeTheMove) {
    struct Case {
        uint32_t x;
        int moves;  // passes in which it moves before it stops
    };
    for (const Case c : {Case{0x00800000, 0}, Case{0x00A00000, 0}, Case{0x007FFFFF, 1},
                         Case{0x00600000, 1}, Case{0x005FFFFF, 2}, Case{0xFFF00000, 5},
                         Case{0x80000000, 1000}}) {
        SCOPED_TRACE(c.x);
        GameMachine m;
        SceneServices s;
        piece_sequence::install(m, s);
        m.a(4) = TASK;
        m.write32(TASK + POS_X, c.x);
        m.write32(TASK + VEL_X, 0);
        m.write16(TASK + COUNTDOWN, 0);
        ASSERT_TRUE(m.call(WAIT_MOVE));  // the borrow: starts moving in this pass
        int moves = 0;
        while (m.read32(TASK + HANDLER) == LEAD_MOVE && moves < 1000) {
            ++moves;
            m.a(4) = TASK;
            ASSERT_TRUE(m.call(LEAD_MOVE));
        }
        if (c.moves == 1000) {
            EXPECT_EQ(m.read32(TASK + HANDLER), LEAD_MOVE) << "still far left of 128.0";
            continue;
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_SEQUENCES);
        EXPECT_EQ(m.read32(TASK + POS_X), 0x00800000u);
        EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), 19);
    }
}

// A count of 0 found by a wait gives the borrow at once; only the borrow ends a wait ($8000
// steps to $7FFF with an overflow but no borrow).
TEST(PiecesBLead, WaitsEndOnTheBorrowOfACountOfZero) {
    struct Case {
        uint32_t entry;
        uint16_t count;
        uint32_t handler_after;
        int draws;
    };
    for (const Case c : {Case{WAIT_FIRST_SEQUENCE, 1, WAIT_FIRST_SEQUENCE, 0},
                         Case{WAIT_FIRST_SEQUENCE, 0, WAIT_MOVE, 0},
                         Case{WAIT_MOVE, 1, WAIT_MOVE, 0},
                         Case{WAIT_SEQUENCES, 1, WAIT_SEQUENCES, 1},
                         Case{WAIT_SEQUENCES, 0, WAIT_LATE_PIECES, 1},
                         Case{WAIT_LATE_PIECES, 1, WAIT_LATE_PIECES, 1},
                         Case{WAIT_LATE_PIECES, 0, WAIT_TEXTS, 1},
                         Case{WAIT_TEXTS, 1, WAIT_TEXTS, 1},
                         Case{WAIT_TEXTS, 0, LEAD_IDLE, 1},
                         Case{WAIT_FIRST_SEQUENCE, 0x8000, WAIT_FIRST_SEQUENCE, 0},
                         Case{WAIT_MOVE, 0x8000, WAIT_MOVE, 0},
                         Case{WAIT_LATE_PIECES, 0x8000, WAIT_LATE_PIECES, 1},
                         Case{WAIT_SEQUENCES, 0x8000, WAIT_SEQUENCES, 1},
                         Case{WAIT_TEXTS, 0x8000, WAIT_TEXTS, 1}}) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.count);
        GameMachine m;
        SceneServices s;
        piece_sequence::install(m, s);
        m.a(4) = TASK;
        m.write32(TASK + HANDLER, c.entry);
        m.write16(TASK + COUNTDOWN, c.count);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read32(TASK + HANDLER), c.handler_after);
        EXPECT_EQ(s.count(DISPLAY), c.draws);
    }
}

TEST(PiecesBLead, EntryInsideTheSequenceCallOrsIntoD6AndD7ThenSetsTheMoveWait) {
    GameMachine m;
    SceneServices s;
    piece_sequence::install(m, s);
    m.a(4) = TASK;
    m.d(6) = 0x12345600;
    m.d(7) = 0xABCD0001;
    m.write16(TASK + COUNTDOWN, 7);
    m.pc() = AFTER_FIRST_SEQUENCE_OPERANDS;
    ASSERT_TRUE(m.call(AFTER_FIRST_SEQUENCE_OPERANDS));
    EXPECT_EQ(m.d(6), 0x123456B9u);
    EXPECT_EQ(m.d(7), 0xABCD00BFu);
    EXPECT_EQ(m.read16(TASK + COUNTDOWN), 44);
    EXPECT_EQ(m.read32(TASK + HANDLER), WAIT_MOVE);
    EXPECT_TRUE(s.palette.empty());
    EXPECT_EQ(s.count(DISPLAY), 0);
}

TEST(PiecesBLead, EntryAtTheRecordOrsIntoMemoryAndD0BeforeTheFourClaims) {
    GameMachine m;
    SceneServices s;
    piece_sequence::install(m, s);
    m.a(4) = TASK;
    m.a(1) = 0x100700;
    m.write8(0x100700, 0x01);
    m.d(0) = 0x55550004;
    m.a(0) = 0x100880;
    m.d(4) = 0xFFFF0010;  // low word +16: the byte at $100880 + 16 - 128
    m.write8(0x100810, 0x00);
    set_ccr(m, 0x17);
    m.run_block(CLAIMS_FROM_RECORD);
    EXPECT_EQ(m.read8(0x100700), 0x83);
    EXPECT_EQ(m.d(0), 0x5555009Cu);
    EXPECT_EQ(m.read8(0x100810), 0xFF);
    EXPECT_EQ(pending_call(m), (RecordedCall{CLAIM_PALETTE, CLAIMS_AFTER_CD}));
    EXPECT_EQ(ccr(), 0x10) << "after the word loads: N = Z = V = C = 0, X untouched";

}

TEST(PiecesBLead, EntryAtTheRecordMakesTheFourClaims) {
    GameMachine m;
    SceneServices again;
    piece_sequence::install(m, again);
    m.a(4) = TASK;
    m.a(1) = 0x100700;
    m.a(0) = 0x100880;
    m.d(4) = 0xFFFF0010;
    ASSERT_TRUE(m.call(CLAIMS_FROM_RECORD));
    EXPECT_EQ(claims(again), (std::vector<std::pair<uint16_t, uint16_t>>{
                                 {0xCD, 0xB49}, {0xCE, 0x0F}, {0xBD, 0x0F}, {0xBF, 0x0F}}));
    EXPECT_EQ(m.read8(0x100810), 0xFF);
    EXPECT_EQ(m.read32(TASK + HANDLER), LEAD_START);
}

}  // namespace
