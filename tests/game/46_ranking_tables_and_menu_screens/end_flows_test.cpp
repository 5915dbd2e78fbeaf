// The end flows of the fight display: the ten-unit continue countdown in a side's caption slot,
// its skip and its cancelling, the offer of the score to the ranking, the initials entry with its
// 900-frame limit and the 120 frames of the finished name, the storing of the row and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight_display_fixture.h"

namespace {

using namespace fight_display;

// The two end steps are the same flow for the two sides, each with its own bits, counters and
// addresses. The initials frame and the printing of one initial lie below them and are also called
// directly.
constexpr uint32_t P1_END_STEP = 0x02E006, P2_END_STEP = 0x02E158, INITIALS_FRAME = 0x02E34E, PRINT_ONE = 0x02E3FE;
constexpr uint32_t INSERT_RANKING = 0x02C1CE, STORE_RANKING = 0x02C220;
// The two pending bytes are neighbours and hold one bit for each side, bit 0 and bit 1. A flow
// moves from the first byte to the second when its countdown ends, and clears the second when it
// is done.
constexpr uint32_t CONTINUE_PENDING = 0x100028, RANKING_PENDING = 0x100029, END_FLOWS_OFF = 0x100030;
constexpr uint32_t INPUT_1 = 0x10419E, GAME_SETTINGS = 0x10FD8A;
constexpr uint32_t COUNTDOWN_TEXT = 0x02E342, PROMPT = 0x02E446, LETTERS = 0x02E452;

// All that differs between the sides. Both share the byte +58 of one task, so a flow must change
// only its own three bits there: 0, 2 and 4 for the first side, 1, 3 and 5 for the second.
struct Side {
    const char* name;
    uint32_t step;
    int bit;  // of the pending bytes
    int running, entry, finished;  // bits of +58
    uint32_t counter, score, state;
    uint16_t slot, text_at, digit_at;
    uint32_t input;
};
const Side SIDES[] = {
    {"first side", P1_END_STEP, 0, 0, 2, 4, 60, PLAYER_1_SCORE, STATE_1, 0x70C3, 0x70C3, 0x7143, INPUT_1},
    {"second side", P2_END_STEP, 1, 1, 3, 5, 62, PLAYER_2_SCORE, STATE_2, 0x72C3, 0x72C3, 0x7343, INPUT_1 + 4},
};

// The ranking routines stood in: insert_ranking_entry answers `row` (-1: none, with N set).
struct Flows : Display {
    int row = -1;
    Flows() {
        m.patch_rom(0x02E33A, {0x70C3, 0x72C3, 0x7143, 0x7343});
        // The addresses come in pairs, first side then second, one pair for each initial, with $20
        // between one initial and the next.
        m.patch_rom(0x02E3F2, {0x7100, 0x7300, 0x7120, 0x7320, 0x7140, 0x7340});
        std::vector<uint16_t> letters;
        // Code n shows as character $41 + n, two codes to a word with the even one in the high
        // byte. The line below changes codes 4 and 5 to $41 and $9B.
        for (uint8_t c = 0; c < 44; c += 2) letters.push_back(static_cast<uint16_t>((0x41 + c) << 8 | (0x42 + c)));
        letters[2] = 0x419B;  // letter 5 shows as $9B
        m.patch_rom(LETTERS, letters);
        s.stand_in(INSERT_RANKING, [this](services::ServiceContext& g) {
            g.d(7) = static_cast<uint32_t>(row);
            // The flags are set along with D7 because a called routine's answer can be tested
            // without a new compare; a row of -1 sets N.
            g.flag(FLAG_N) = row < 0;
            g.flag(FLAG_Z) = row == 0;
        });
        s.stand_in(STORE_RANKING);
    }
    void step(const Side& side) {
        // The end steps expect these two registers from their caller, so they are loaded before
        // each call.
        m.a(3) = GLOBALS;
        m.a(4) = TASK;
        call(side.step);
    }
    bool bit(uint32_t address, int n) const { return m.read8(address) >> n & 1; }
    // One drawing of the countdown is two queue entries: the caption text and the units as a
    // number at the digit's own address.
    std::vector<Queued> countdown(const Side& side, uint8_t units) const {
        return {text(0x5E00, 11, 0, side.text_at, COUNTDOWN_TEXT),
                {QUEUE_HEX_NUMBER, 0x6E00, 0, 0, side.digit_at, 0, static_cast<uint32_t>(units)}};
    }
};

TEST(FightDisplayEndFlows, NoFlowRunsWhileTheyAreSwitchedOff) {
    for (uint8_t off : {1, 0}) {
        Flows f;
        f.m.write8(END_FLOWS_OFF, off);
        f.m.write8(CONTINUE_PENDING, 3);
        f.call(END_FLOWS);
        // With the switch at 0 both sides start in the one call, which sets bits 0 and 1 of +58
        // and queues two entries for each side.
        EXPECT_EQ(f.m.read8(TASK + 58), off ? 0 : 3) << int(off);
        EXPECT_EQ(f.take().size(), off ? 0u : 4u) << int(off);
    }
}

TEST(FightDisplayEndFlows, WithNothingPendingAFlowDoesNothing) {
    for (const Side& side : SIDES) {
        Flows f;
        f.m.a(2) = 0x100900;  // a byte of set bits where A2 points
        f.m.write32(0x100900 + 38, 0xFFFFFFFF);
        f.step(side);
        EXPECT_TRUE(f.take().empty()) << side.name;
        EXPECT_EQ(f.m.read8(TASK + 58), 0) << side.name;
        // The word read takes in both pending bytes at once.
        EXPECT_EQ(f.m.read16(CONTINUE_PENDING), 0) << side.name;
        EXPECT_EQ(f.m.read16(TASK + 60), 0) << side.name;  // no countdown was started
        EXPECT_EQ(f.m.read16(TASK + 62), 0) << side.name;
    }
}

TEST(FightDisplayEndFlows, TheCountdownShowsNineAtOnceAndRunsOutOnThe611thCall) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Flows f;
        f.m.write8(CONTINUE_PENDING, static_cast<uint8_t>(1 << side.bit));
        // The first call both starts the countdown and draws the nine, so there is no call with an
        // empty caption.
        f.step(side);
        EXPECT_EQ(f.take(), f.countdown(side, 9));
        EXPECT_TRUE(f.bit(TASK + 58, side.running));
        // Bits of the entry left set: the countdown's end clears them with its own.
        f.m.write8(TASK + 58, static_cast<uint8_t>(f.m.read8(TASK + 58) | 1 << side.entry | 1 << side.finished));
        int calls = 1;
        std::vector<uint32_t> units_shown;
        while (f.bit(TASK + 58, side.running) && calls < 1000) {
            f.step(side);
            ++calls;
            // A unit drawn again while it lasts is not recorded twice, so the list holds only the
            // changes.
            for (const Queued& q : f.take())
                if (q.writer == QUEUE_HEX_NUMBER && (units_shown.empty() || units_shown.back() != q.value))
                    units_shown.push_back(q.value);
        }
        // One call starts the countdown, and each of the ten units then lasts 61 calls, as its
        // frame byte runs from 60 past zero: 1 + 10 * 61 = 611.
        EXPECT_EQ(calls, 611);
        EXPECT_EQ(f.m.read8(TASK + 58), 0);
        EXPECT_EQ(units_shown, (std::vector<uint32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        EXPECT_FALSE(f.bit(CONTINUE_PENDING, side.bit));
        // The end of the countdown hands the side over to the ranking by setting its bit there.
        EXPECT_TRUE(f.bit(RANKING_PENDING, side.bit));
    }
}

TEST(FightDisplayEndFlows, AButtonTakesOneUnitAFrame) {
    for (const Side& side : SIDES) {
        // Either of these bits in the second byte of the side's input is enough to take a unit.
        for (uint8_t button : {0x10, 0x80}) {
            Flows f;
            f.m.write8(side.input + 1, button);
            f.m.write8(CONTINUE_PENDING, static_cast<uint8_t>(1 << side.bit));
            int calls = 0;
            do f.step(side), ++calls;
            while (f.bit(TASK + 58, side.running) && calls < 100);
            // The button is held from the start, but the first call only shows the nine; ten more
            // calls take the ten units.
            EXPECT_EQ(calls, 11) << side.name;
            // Taking a unit by button restarts its frame byte at 60, so the next unit would have
            // its full time.
            EXPECT_EQ(f.m.read8(TASK + side.counter + 1), 60) << side.name;
        }
    }
}

TEST(FightDisplayEndFlows, StateThreeOrTheFirstSettingSkipsTheCountdown) {
    struct Case { uint8_t state, setting; };
    for (const Side& side : SIDES)
        for (Case c : {Case{3, 0}, Case{0, 1}}) {
            SCOPED_TRACE(testing::Message() << side.name << " " << int(c.state) << " " << int(c.setting));
            Flows f;
            f.m.write8(side.state, c.state);
            f.m.write8(GAME_SETTINGS, c.setting);
            f.m.write8(CONTINUE_PENDING, static_cast<uint8_t>(1 << side.bit));
            f.m.d(2) = 0xFFFF;  // the blank's height is loaded
            f.step(side);
            // No countdown is drawn at all: the only output is the blank over the side's slot.
            EXPECT_EQ(f.take(), std::vector<Queued>{blank(11, 0, side.slot)});
            EXPECT_TRUE(f.bit(RANKING_PENDING, side.bit));
            EXPECT_EQ(f.m.read8(TASK + 58), 0);
            EXPECT_EQ(f.s.count(INSERT_RANKING), 0);  // the ranking comes with the next call
        }
}

TEST(FightDisplayEndFlows, ClearingThePendingBitDuringTheCountdownDropsTheFlow) {
    for (const Side& side : SIDES) {
        Flows f;
        f.m.write8(CONTINUE_PENDING, static_cast<uint8_t>(1 << side.bit));
        f.step(side);
        f.take();
        f.m.write8(TASK + 58, static_cast<uint8_t>(f.m.read8(TASK + 58) | 1 << side.entry | 1 << side.finished));
        // For either side this comes to $FC: both sides' bits are clear and the six others are
        // set, and they have to survive the call.
        f.m.write8(CONTINUE_PENDING, static_cast<uint8_t>(~(1 << side.bit) & 0xFC));  // other bits stay
        // These three fields are filled with ones so that any bit the flow cleared outside its own
        // state would show.
        f.m.write8(GLOBALS + 38, 0xFF);
        f.m.write8(GLOBALS + 42, 0xFF);
        f.m.write16(TASK + 42, 0xFFFF);
        f.step(side);
        EXPECT_EQ(f.m.read8(GLOBALS + 38), 0xFF) << side.name;
        EXPECT_EQ(f.m.read8(GLOBALS + 42), 0xFF) << side.name;
        EXPECT_EQ(f.m.read16(TASK + 42), 0xFFFF) << side.name;
        EXPECT_EQ(f.m.read8(CONTINUE_PENDING), static_cast<uint8_t>(~(1 << side.bit) & 0xFC)) << side.name;
        EXPECT_TRUE(f.take().empty()) << side.name;
        EXPECT_EQ(f.m.read8(TASK + 58), 0) << side.name;
        // A dropped flow is not offered to the ranking, unlike one whose countdown ran out.
        EXPECT_FALSE(f.bit(RANKING_PENDING, side.bit)) << side.name;
    }
}

TEST(FightDisplayEndFlows, AScoreWithoutARowEndsTheFlowInOneCall) {
    struct Case { uint8_t state, after; uint32_t score; };
    for (const Side& side : SIDES)
        for (Case c : {Case{2, 0, 0x123457F8}, Case{1, 1, 0x123457F9}, Case{3, 3, 0x80000001}, Case{0x81, 0, 0x123457F8}}) {
            SCOPED_TRACE(testing::Message() << side.name << " " << int(c.state));
            Flows f;
            f.m.write8(RANKING_PENDING, static_cast<uint8_t>(1 << side.bit));
            f.m.write32(side.score, c.score);
            f.m.write8(side.state, c.state);
            f.step(side);
            // The ranking gets the whole long in D0, before the score is cut down.
            EXPECT_EQ(f.s.registers(INSERT_RANKING, REG_D0), std::vector<uint32_t>{c.score});
            EXPECT_EQ(f.s.count(STORE_RANKING), 0);
            EXPECT_FALSE(f.bit(RANKING_PENDING, side.bit));
            // States 1 and 3 stay, while 2 and $81 become 0. The last one shows that the whole
            // byte is compared and not its low bits.
            EXPECT_EQ(f.m.read8(side.state), c.after);
            // The upper three bytes are cleared and the low byte stays, so $123457F8 leaves $F8.
            EXPECT_EQ(f.m.read32(side.score), c.score & 0xFF);  // the low byte, all its bits
            EXPECT_TRUE(f.take().empty());
        }
}

TEST(FightDisplayEndFlows, ARankedScoreTakesThreeInitialsShowsThemAndStoresTheRow) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Flows f;
        f.row = 2;
        f.m.write8(RANKING_PENDING, static_cast<uint8_t>(1 << side.bit));
        f.m.write32(side.score, 0x00123400);
        f.step(side);
        EXPECT_TRUE(f.bit(TASK + 58, side.entry));
        // The call that starts the entry also runs its first frame, so the limit has already gone
        // from 900 to 899.
        EXPECT_EQ(f.m.read16(TASK + 146), 899);  // 900, and the entry's first frame
        // The word +140 is the attribute of an ordinary initial and +142 that of the initial at
        // the cursor; the printing chooses between them.
        EXPECT_EQ(f.m.read16(TASK + 140), 0x5E00);
        EXPECT_EQ(f.m.read16(TASK + 142), 0x6E00);
        EXPECT_EQ(f.m.read8(TASK + 133), side.bit);
        std::vector<Queued> q = f.take();
        ASSERT_EQ(q.size(), 4u);
        EXPECT_EQ(q[0], text(0x5E00, 11, 0, side.slot, PROMPT));
        EXPECT_EQ(q[1], text(0x6E00, 0, 0, static_cast<uint16_t>(side.bit ? 0x7300 : 0x7100), LETTERS));  // the cursor's
        EXPECT_EQ(q[2], text(0x5E00, 0, 0, static_cast<uint16_t>(side.bit ? 0x7320 : 0x7120), LETTERS));
        EXPECT_EQ(q[3], text(0x5E00, 0, 0, static_cast<uint16_t>(side.bit ? 0x7340 : 0x7140), LETTERS));
        // The characters fill +136 to +138, so the byte after them has to stay 0.
        EXPECT_EQ(f.m.read8(TASK + 139), 0);  // three characters only
        // Three presses of the forward button finish it; the name shows for 120 frames more.
        for (int press = 0; press < 3; ++press) {
            f.m.write8(side.input + 1, 0x10);
            // One frame with the button set moves the cursor by one, so three steps pass the third
            // initial and finish the name.
            f.step(side);
            f.m.write8(side.input + 1, 0);
        }
        EXPECT_TRUE(f.bit(TASK + 58, side.finished));
        // The finishing call sets the wait to 120 and counts it once.
        EXPECT_EQ(f.m.read16(TASK + 146), 119);
        f.take();
        int calls = 0;
        while (f.s.count(STORE_RANKING) == 0 && calls < 200) f.step(side), ++calls;
        // From 119 the word reaches 0 after 119 calls, and the borrow on the 120th ends the wait.
        EXPECT_EQ(calls, 120);
        EXPECT_EQ(f.take(), std::vector<Queued>{blank(11, 0, side.slot)});
        // The ranking is asked twice with the same score: once to see whether it has a row, and
        // again when the wait is over, just before the row is stored.
        EXPECT_EQ(f.s.registers(INSERT_RANKING, REG_D0), (std::vector<uint32_t>{0x00123400, 0x00123400}));
        EXPECT_EQ(f.s.registers(STORE_RANKING, REG_D0 + 7), std::vector<uint32_t>{2});
        // The shift drops byte +139. No letter was changed, so all three are code 0, character
        // $41.
        EXPECT_EQ(f.m.read32(TASK + 136) >> 8, 0x414141u);  // the three initials' characters
        EXPECT_FALSE(f.bit(RANKING_PENDING, side.bit));
        EXPECT_FALSE(f.bit(TASK + 58, side.entry));
        // The score's low byte was 0 here, so nothing of it is left.
        EXPECT_EQ(f.m.read32(side.score), 0u);
    }
}

// The finished name's wait ends on the borrow of its word, not on its sign: a word of $8000 and
// above still waits.
TEST(FightDisplayEndFlows, TheFinishedNameWaitsUntilItsWordBorrows) {
    struct Case { uint16_t wait, after; bool stored; };
    for (const Side& side : SIDES)
        for (Case c : {Case{0, 0xFFFF, true}, Case{1, 0, false}, Case{0x8000, 0x7FFF, false}, Case{0x8001, 0x8000, false}}) {
            SCOPED_TRACE(testing::Message() << side.name << " " << std::hex << c.wait);
            Flows f;
            f.row = 4;
            f.m.write8(RANKING_PENDING, static_cast<uint8_t>(1 << side.bit));
            // With both bits set the call goes directly to the wait, without the entry before it.
            f.m.write8(TASK + 58, static_cast<uint8_t>(1 << side.entry | 1 << side.finished));
            f.m.write16(TASK + 146, c.wait);
            f.step(side);
            EXPECT_EQ(f.m.read16(TASK + 146), c.after);
            EXPECT_EQ(f.s.count(STORE_RANKING), c.stored ? 1 : 0);
            EXPECT_EQ(f.take(), c.stored ? std::vector<Queued>{blank(11, 0, side.slot)} : std::vector<Queued>{});
            // The pending bit stays until the row is stored, since it is what keeps the flow
            // running.
            EXPECT_EQ(f.bit(RANKING_PENDING, side.bit), !c.stored);
        }
}

TEST(FightDisplayEndFlows, TheInitialsFrameMovesTheCursorAndEndsOnTheLimit) {
    struct Case { uint8_t cursor, buttons; uint16_t limit; uint8_t new_cursor; bool finished; };
    // Bit $10 moves the cursor forward and $20 back. Cursor 3 means finished, reached from the
    // third initial or set at once when the limit runs out, as from cursor 1 with a limit of 0.
    const Case cases[] = {
        {0, 0x30, 10, 1, false},   // both buttons: forward wins
        {2, 0x10, 10, 3, true},    // the last initial: finished
        {0, 0x20, 10, 0, false},   // back at the first initial: stays
        {2, 0x20, 10, 1, false},
        {1, 0x00, 0, 3, true},     // the limit runs out: finished as it stands
        {1, 0x00, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.cursor) << " $" << std::hex << int(c.buttons) << " " << c.limit);
        Flows f;
        f.m.write8(TASK + 128, c.cursor);
        f.m.write8(TASK + 133, 0);
        f.m.write16(TASK + 146, c.limit);
        f.m.write8(INPUT_1 + 1, c.buttons);
        // D3 brings in the address where the prompt is drawn.
        f.m.d(3) = 0x70C3;
        f.call(INITIALS_FRAME);
        EXPECT_EQ(f.m.read8(TASK + 128), c.new_cursor);
        // Z is the answer to the caller: set when the name is finished.
        EXPECT_EQ(f.m.flag(FLAG_Z), c.finished);
        // The limit is counted in every case, also when a button finishes the name; from 0 it
        // wraps to $FFFF.
        EXPECT_EQ(f.m.read16(TASK + 146), static_cast<uint16_t>(c.limit - 1));
    }
}

TEST(FightDisplayEndFlows, TheInitialsFrameDrawsTheLettersOfItsOwnBlockAtItsSidesAddresses) {
    for (const Side& side : SIDES) {
        SCOPED_TRACE(side.name);
        Flows f;
        f.m.write8(TASK + 128, 0);
        f.m.write8(TASK + 133, static_cast<uint8_t>(side.bit));
        // The letter codes are the three bytes from +130: 6, 8 and 10, all different so that a
        // mixed-up initial would show.
        for (int n = 0; n < 3; ++n) f.m.write8(TASK + 130 + n, static_cast<uint8_t>(6 + 2 * n));
        f.m.write16(TASK + 140, 0x5E00);
        f.m.write16(TASK + 142, 0x6E00);
        f.m.write16(TASK + 146, 10);
        f.m.d(3) = side.slot;
        f.call(INITIALS_FRAME);
        const uint16_t at = side.bit ? 0x7300 : 0x7100;
        EXPECT_EQ(f.take(), (std::vector<Queued>{text(0x5E00, 11, 0, side.slot, PROMPT),
                                                 text(0x6E00, 0, 0, at, LETTERS + 6),
                                                 text(0x5E00, 0, 0, static_cast<uint16_t>(at + 0x20), LETTERS + 8),
                                                 text(0x5E00, 0, 0, static_cast<uint16_t>(at + 0x40), LETTERS + 10)}));
        // Code 6 gives $41 + 6 = $47, and codes 8 and 10 give $49 and $4B.
        EXPECT_EQ(f.m.read32(TASK + 136) >> 8, 0x47494Bu);  // the characters of codes 6, 8 and 10
    }
}

TEST(FightDisplayEndFlows, ALetterShownAs9BIsStoredAsASpace) {
    struct Case { uint8_t code; uint8_t stored; };
    for (Case c : {Case{5, 0x20}, Case{4, 0x41}}) {
        Flows f;
        // A2 is the base of the entry's block: the cursor at +0, the codes from +2 and the
        // characters from +8. D5 is the initial's number and D3 its screen address.
        f.m.a(2) = TASK + 128;
        f.m.write8(TASK + 128, 0);
        f.m.write8(TASK + 130 + 1, c.code);
        f.m.write16(TASK + 140, 0x5E00);
        f.m.write16(TASK + 142, 0x6E00);
        f.m.d(5) = 1;
        f.m.d(3) = 0x7120;
        f.call(PRINT_ONE);
        // Only the stored character is changed: the text drawn still points to the letter's own
        // byte in the table.
        EXPECT_EQ(f.take(), std::vector<Queued>{text(0x5E00, 0, 0, 0x7120, LETTERS + c.code)});
        EXPECT_EQ(f.m.read8(TASK + 137), c.stored) << int(c.code);
    }
}

TEST(FightDisplayEndFlows, AnInitialTakesTheCursorAttributeAtTheCursorAndOnceAllAreEntered) {
    struct Case { uint8_t cursor, initial; uint16_t attr; };
    // With the cursor at 2 only initial 2 matches it. At 3 no initial has that number, yet each
    // takes $6E00, so this case is separate from the compare.
    const Case cases[] = {{2, 2, 0x6E00}, {2, 1, 0x5E00}, {2, 0, 0x5E00}, {3, 0, 0x6E00}, {3, 2, 0x6E00}, {0, 1, 0x5E00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << int(c.cursor) << ", initial " << int(c.initial));
        Flows f;
        f.m.a(2) = TASK + 128;
        f.m.write8(TASK + 128, c.cursor);
        f.m.write8(TASK + 130 + c.initial, 4);
        f.m.write16(TASK + 140, 0x5E00);
        f.m.write16(TASK + 142, 0x6E00);
        f.m.d(5) = c.initial;
        f.m.d(3) = 0x7120;
        f.call(PRINT_ONE);
        EXPECT_EQ(f.take(), std::vector<Queued>{text(c.attr, 0, 0, 0x7120, LETTERS + 4)});
    }
}

// From the branch after the cursor test ($02E408) the attribute in D0 is the one found, unless Z
// is clear and the initial is not the cursor's; from the word before it ($02E406) D0 first takes
// an OR of $6700000E and the branch is a compare of D5 with the cursor.
TEST(FightDisplayEndFlows, AnInitialEnteredInsideItsCursorTestKeepsTheAttributeItFinds) {
    struct Case { uint32_t entry; bool z; uint8_t initial; uint16_t attr; };
    // The cursor is at 1. With Z set the branch is taken and $1234 stays; with Z clear initial 0
    // is not the cursor's and gets $5E00. From $02E406 the OR's immediate is the branch itself,
    // BEQ.W as $6700 with its displacement $000E, so the low word becomes $1234 | $000E = $123E,
    // which initial 1 keeps.
    const Case cases[] = {
        {0x02E408, true, 0, 0x1234},  {0x02E408, false, 0, 0x5E00}, {0x02E408, false, 1, 0x1234},
        {0x02E406, false, 0, 0x5E00}, {0x02E406, false, 1, 0x123E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " z " << c.z << " initial " << int(c.initial));
        Flows f;
        f.m.a(2) = TASK + 128;
        f.m.write8(TASK + 128, 1);
        f.m.write8(TASK + 130 + c.initial, 4);
        f.m.write16(TASK + 140, 0x5E00);
        f.m.write16(TASK + 142, 0x6E00);
        f.m.d(0) = 0x1234;
        f.m.d(5) = c.initial;
        f.m.d(3) = 0x7120;
        // This flag matters only for the entry at the branch; from $02E406 the compare sets Z
        // anew.
        f.m.flag(FLAG_Z) = c.z;
        f.call(c.entry);
        EXPECT_EQ(f.take(), std::vector<Queued>{text(c.attr, 0, 0, 0x7120, LETTERS + 4)});
        // The character is stored whichever way the attribute was chosen.
        EXPECT_EQ(f.m.read8(TASK + 136 + c.initial), 0x41);  // code 4's character
    }
}

}  // namespace
