// The hidden sound test and the four-button check: the unlock sequence while paused, the open
// test's editing of the sound code, its display and sound calls with their parameters and return
// addresses, the close when the pause ends, the routines that begin inside the test's code and
// table, and the four-button clears. The queue writers and the sound queue belong to other code:
// the tests stand in for them, record what the caller passed and scramble the registers the
// callers may not rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

// Every other entry address used below, $A070 up to $A222, lies between these two, so those cases
// start partway through the code or table that belongs to the sound test.
constexpr uint32_t SOUND_TEST_STEP = 0x00A05A;
constexpr uint32_t CHECK_FOUR_BUTTONS_HELD = 0x00A224;

constexpr uint32_t QUEUE_TEXT = 0x001686;
constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;

// Player inputs of the system work area.
constexpr uint32_t P1_HELD = 0x10FD96;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t P1_REPEAT = 0x10FD98;
constexpr uint32_t P2_HELD = 0x10FD9C;

// Directions fill the low four bits and buttons the high four. The sequence check depends on this
// split: $85, button D with left and up, counts as $80, while a value with an empty high half is
// no step at all.
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08;
constexpr uint8_t BUTTON_A = 0x10, BUTTON_B = 0x20, BUTTON_C = 0x40, BUTTON_D = 0x80;

// ROM data read at run time. The images leave the sequence unplaced, and of the category table
// only the bytes its decode as code fixes; the tests put a sequence and the two missing bytes in.
constexpr uint32_t UNLOCK_SEQUENCE = 0x00A0A0;
// The title starts directly after the fifth sequence byte at $A0A4, so the sequence has no room to
// grow.
constexpr uint32_t SOUND_TEST_TITLE = 0x00A0A5;
// These two bytes are entries 2 and 3 of the table that starts at $A1FA. When the table is entered
// as code, the same word is the immediate of its first instruction, which is why the decode tests
// patch it with values of their own.
constexpr uint32_t CATEGORY_MISSING_WORD = 0x00A1FC;
// One byte per step, compared with the buttons of a single frame. The third step is $30, so A and
// B must arrive in the same frame; B alone breaks the sequence.
constexpr uint8_t SEQUENCE[5] = {BUTTON_A, BUTTON_D, BUTTON_A | BUTTON_B, BUTTON_C, BUTTON_B};
// Indexed by category 0-8. The byte becomes the high half of the sound code on each frame of the
// open test, so category 4 turns $12F3 into $1EF3.
constexpr uint8_t CATEGORY_HIGH[9] = {0x00, 0x18, 0x5C, 0x2A, 0x1E, 0x1B, 0x14, 0x15, 0x19};

// The progress word counts 1 to 4 through the first four steps and then jumps to this value
// instead of 5. Any non-zero value counts as something to clear and blank once the pause is over.
constexpr uint16_t OPEN = 23;

// The four-button check clears the mark on the other side: player 1's buttons act on object 2's
// byte and player 2's on object 1's.
constexpr uint32_t player_object_1_mark = player_object_1 + 137;
constexpr uint32_t player_object_2_mark = player_object_2 + 137;

// One call of a stood-in service with the parameters it takes (the others recorded as 0).
struct ServiceCall {
    // Records are compared whole, so a test checks the order of the calls, their parameters and
    // the place they came from in one comparison.
    uint32_t target;
    // Taken from the top of the stack on entry to the service. It tells apart calls to the same
    // routine, such as the code digits returning to $A1C4 and the low cursor returning to $A1E2.
    uint32_t return_address;
    // Only the low words are kept, so differences in the upper halves of the registers go
    // unnoticed here.
    uint16_t d0, d1, d2, d3, d7;
    uint32_t a0;
    bool operator==(const ServiceCall&) const = default;
};

// GoogleTest finds this by name when a comparison fails and prints the fields in hex instead of
// raw bytes.
void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << " d1 $" << c.d1
        << " d2 $" << c.d2 << " d3 $" << c.d3 << " d7 $" << c.d7 << " a0 $" << c.a0 << "}";
}

ServiceCall title() { return {QUEUE_TEXT, 0x00A0D0, 0xDF00, 9, 0, 0x71EA, 0, SOUND_TEST_TITLE}; }
// Uses the same D1 and D3 as the title call, 9 and $71EA. D0 is not a parameter of this service,
// so its field stays 0 rather than showing what the register held.
ServiceCall blank() { return {QUEUE_FILL_BLANK, 0x00A222, 0, 9, 1, 0x71EA, 0, 0}; }
ServiceCall sound(uint16_t code) { return {QUEUE_SOUND_COMMAND, 0x00A1AE, code, 0, 0, 0, 0, 0}; }
ServiceCall code_digits(uint16_t code) { return {QUEUE_HEX_NUMBER, 0x00A1C4, 0x6F00, 3, 0, 0x724B, code, 0}; }
// Passes the whole code word in D7, not a masked digit: for $1EF3 the expected value is $1EF3. The
// D3 value is what separates it from the high cursor.
ServiceCall low_cursor(uint16_t value) { return {QUEUE_HEX_NUMBER, 0x00A1E2, 0x5F00, 0, 0, 0x72AB, value, 0}; }
// The code is shifted down one digit first, so $1EF3 is passed as $01EF. The shift is on the word
// alone: bits from D7's upper half must not appear in the top digit.
ServiceCall high_cursor(uint16_t value) {
    return {QUEUE_HEX_NUMBER, 0x00A1F8, 0x5F00, 0, 0, 0x728B, static_cast<uint16_t>(value >> 4), 0};
}
// The open test's display: the code, then its selected digit highlighted.
std::vector<ServiceCall> display(uint16_t code, bool high_digit) {
    return {code_digits(code), high_digit ? high_cursor(code) : low_cursor(code)};
}

// The size is part of the comparison, because the edits differ in it: a carry into the high byte
// needs a word write, while a digit that wraps on its own is a byte write.
struct Write {
    uint32_t addr;
    uint32_t value;
    uint8_t size;
    bool operator==(const Write&) const = default;
};

void PrintTo(const Write& w, std::ostream* os) {
    *os << std::hex << "{$" << w.addr << (w.size == 1 ? ".b" : ".w") << " := $" << w.value << "}";
}

Write byte_write(uint32_t addr, uint32_t value) { return {addr, value, 1}; }
Write word_write(uint32_t addr, uint32_t value) { return {addr, value, 2}; }

// A machine with the test's ROM data and every service the test calls stood in for.
class SoundTestMachine {
public:
    GameMachine m;
    std::vector<ServiceCall> calls;
    std::vector<Write> writes;  // outside the stack, in order

    // ROM is patched in big-endian words, so the sequence goes in as $1080, $3040 and $20FF. The
    // last word's low byte falls on $A0A5, the title's first byte; the tests check only the
    // title's address, not its text.
    SoundTestMachine() {
        m.patch_rom(UNLOCK_SEQUENCE, {static_cast<uint16_t>(SEQUENCE[0] << 8 | SEQUENCE[1]),
                                      static_cast<uint16_t>(SEQUENCE[2] << 8 | SEQUENCE[3]),
                                      static_cast<uint16_t>(SEQUENCE[4] << 8 | 0xFF)});
        m.patch_rom(CATEGORY_MISSING_WORD, {static_cast<uint16_t>(CATEGORY_HIGH[2] << 8 | CATEGORY_HIGH[3])});
        // Each list names the data registers that are parameters of the service. The first flag
        // adds A0 to the record, the second selects the milder scrambling that the hex number
        // writer gets.
        observe(QUEUE_TEXT, {0, 1, 2, 3}, true, false);
        observe(QUEUE_HEX_NUMBER, {0, 1, 3, 7}, false, true);
        observe(QUEUE_FILL_BLANK, {1, 2, 3}, false, false);
        observe(QUEUE_SOUND_COMMAND, {0}, false, false);
    }

    // Runs entry as a subroutine until it returns.
    void call(uint32_t entry) {
        // Clearing here means the records describe the latest call alone, so tests that step
        // through several frames must look at them after each one.
        calls.clear();
        writes.clear();
        // Logging starts after the fixture has been written and stops as soon as the routine
        // returns, so only the routine's own accesses are examined.
        access_log_begin();
        const bool returned = m.call(entry, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_TRUE(returned) << "no return from $" << std::hex << entry;
        for (size_t i = 0; i < count; ++i) {
            const AccessLogEntry& e = log[i];
            // Pushes of return addresses land in this range. Leaving them out lets the expected
            // write lists hold just the changes to the game's data.
            const bool on_stack = e.addr >= 0x10EF00 && e.addr < 0x10F000;
            if (e.is_write && !on_stack) writes.push_back({e.addr, e.value, e.size});
        }
    }

private:
    // queue_hex_number changes D0-D2, D7 and A1; the other services leave nothing to rely on.
    void observe(uint32_t target, std::vector<int> data_args, bool a0_arg, bool hex) {
        m.stand_in(
            target,
            [=, this](GameMachine& g) {
                ServiceCall c{target, g.read32(g.a(7)), 0, 0, 0, 0, 0, 0};
                // Maps a data register number to its field. D4, D5 and D6 have none, so naming one
                // of them as a parameter would dereference a null pointer; extend the record
                // before adding such a service.
                uint16_t* slot[8] = {&c.d0, &c.d1, &c.d2, &c.d3, nullptr, nullptr, nullptr, &c.d7};
                for (int n : data_args) *slot[n] = static_cast<uint16_t>(g.d(n));
                if (a0_arg) c.a0 = g.a(0);
                calls.push_back(c);
                // Parameters are recorded before this point, since the scrambling destroys them.
                // After the hex number writer D3-D6 keep their values, which the $A104 case relies
                // on when it checks D4 at the end.
                for (int i : hex ? std::vector<int>{0, 1, 2, 7} : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})
                    g.d(i) = 0xA5A5A500u + static_cast<uint32_t>(i);
                // A5 and A7 are spared in both cases: A5 is still needed as the base for the
                // game's variables and A7 must point at the return address.
                if (hex) g.a(1) = 0x5B5B0001u;
                else
                    for (int i : {0, 1, 2, 3, 4, 6}) g.a(i) = 0x5B5B0000u + static_cast<uint32_t>(i);
                // With N, Z, V and C all set, a caller that branches on flags left from before the
                // call takes a path the expected results do not allow for. X is left alone.
                g.flag(FLAG_N) = 1;
                g.flag(FLAG_Z) = 1;
                g.flag(FLAG_V) = 1;
                g.flag(FLAG_C) = 1;
            },
            0);
    }
};

// ---- sound_test_step: the unlock sequence and the close ---------------------------------------

struct SequenceCase {
    // The defaults describe a paused, unblocked frame with no progress and no input, so each case
    // names only what differs. An unset result means progress 0 and no service call.
    const char* what;
    uint8_t pause = 0xFF;
    uint8_t block = 0;
    uint16_t progress = 0;
    uint8_t held = 0;
    uint8_t pressed = 0;
    uint16_t progress_after = 0;
    std::vector<ServiceCall> calls = {};
};

// The cases fix the order of the decisions. Ending the pause is handled first, so the block byte
// cannot prevent a close; while paused, the block stops everything, even an open test. After that,
// the frame's new buttons must equal the byte for the current progress: at progress 2, $30
// advances to 3, $20 clears and blanks, and $00 leaves it at 2.
TEST(SoundTestStep, UnlockSequenceAndClose) {
    const SequenceCase cases[] = {
        {.what = "not paused, closed: nothing", .pause = 0, .pressed = SEQUENCE[0]},
        {.what = "not paused, open: closed and blanked", .pause = 0, .progress = OPEN, .calls = {blank()}},
        {.what = "not paused, half-way: cleared and blanked", .pause = 0, .progress = 3, .calls = {blank()}},
        {.what = "blocked: nothing, also when open",
         .block = 1,
         .progress = OPEN,
         .pressed = BUTTON_A,
         .progress_after = OPEN},
        {.what = "blocked while not paused: still closes", .pause = 0, .block = 1, .progress = OPEN, .calls = {blank()}},
        {.what = "first step", .pressed = SEQUENCE[0], .progress_after = 1},
        {.what = "directions beside the right button", .progress = 1, .pressed = BUTTON_D | LEFT | UP, .progress_after = 2},
        {.what = "two buttons on one frame form one step", .progress = 2, .pressed = BUTTON_A | BUTTON_B, .progress_after = 3},
        {.what = "one of the two is a wrong step", .progress = 2, .pressed = BUTTON_B, .calls = {blank()}},
        {.what = "wrong button breaks the sequence", .progress = 2, .pressed = BUTTON_D, .calls = {blank()}},
        {.what = "only directions keep the progress", .progress = 2, .pressed = UP | DOWN | LEFT | RIGHT, .progress_after = 2},
        {.what = "nothing pressed keeps the progress", .progress = 2, .progress_after = 2},
        {.what = "held buttons are not presses", .progress = 0, .held = SEQUENCE[0], .progress_after = 0},
        {.what = "fifth step opens and shows the title", .progress = 4, .pressed = SEQUENCE[4], .progress_after = OPEN, .calls = {title()}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoundTestMachine t;
        t.m.write8(pause_flag, c.pause);
        t.m.write8(code_entry_block, c.block);
        t.m.write16(code_entry_progress, c.progress);
        t.m.write8(P1_HELD, c.held);
        t.m.write8(P1_PRESSED, c.pressed);
        // The value is not one the table could produce for category 0, so an edit would show in
        // the high byte. It must also survive the frame that opens the test: editing begins with
        // the following call.
        t.m.write16(sound_test_code, 0x1234);
        t.call(SOUND_TEST_STEP);
        EXPECT_EQ(t.m.read16(code_entry_progress), c.progress_after);
        EXPECT_EQ(t.calls, c.calls);
        EXPECT_EQ(t.m.read16(sound_test_code), 0x1234) << "the code is edited only while open";
    }
}

// The whole sequence frame by frame, with empty and direction-only frames in between.
TEST(SoundTestStep, FiveStepsOverManyFramesOpenTheTest) {
    // One machine serves all frames, because the progress lives in its work RAM between calls.
    SoundTestMachine t;
    t.m.write8(pause_flag, 0xFF);
    int titles = 0;
    for (int step = 0; step < 5; ++step) {
        // Three frames per step: nothing, a direction, then the right button. The first two must
        // neither advance nor break the sequence, so the fifteen calls produce five steps.
        for (uint8_t pressed : {uint8_t{0}, uint8_t{RIGHT}, SEQUENCE[step]}) {
            t.m.write8(P1_PRESSED, pressed);
            t.call(SOUND_TEST_STEP);
            for (const ServiceCall& c : t.calls) titles += c == title();
        }
        EXPECT_EQ(t.m.read16(code_entry_progress), step < 4 ? step + 1 : OPEN);
    }
    // Counting over all fifteen frames shows that the title is queued by the opening step and not
    // again or earlier.
    EXPECT_EQ(titles, 1);
    // Open: the next frames run the test; leaving the pause closes it once.
    t.m.write8(P1_PRESSED, 0);
    t.call(SOUND_TEST_STEP);
    // The code digits and one cursor; with no button A there is no sound call.
    EXPECT_EQ(t.calls.size(), 2u);
    t.m.write8(pause_flag, 0);
    t.call(SOUND_TEST_STEP);
    EXPECT_EQ(t.calls, std::vector<ServiceCall>{blank()});
    EXPECT_EQ(t.m.read16(code_entry_progress), 0);
    // Progress is already 0, so a further unpaused frame must not blank the screen area a second
    // time.
    t.call(SOUND_TEST_STEP);
    EXPECT_TRUE(t.calls.empty());
}

// ---- sound_test_step: the open test -----------------------------------------------------------

struct EditCase {
    // The shared starting point is code $12F3 in category 4 with the low digit selected. The
    // resulting code has no useful default and must be given in each case, while the category and
    // digit expectations assume no change.
    const char* what;
    uint8_t held = 0;
    uint8_t pressed = 0;
    uint8_t repeat = 0;
    uint16_t code = 0x12F3;
    uint8_t category = 4;
    uint8_t high_digit = 0;
    uint16_t code_after = 0;
    uint8_t category_after = 4;
    uint8_t high_digit_after = 0;
    bool sends = false;
    // An absent list skips the check. An empty list would instead demand that the routine writes
    // nothing outside the stack.
    std::optional<std::vector<Write>> writes = std::nullopt;  // when the case is about them
};

constexpr uint8_t high(uint8_t category) { return CATEGORY_HIGH[category]; }
// The high byte of the starting code never survives a frame, so expected codes are built from the
// category and the low byte: category 5 with $F4 is $1BF4.
constexpr uint16_t with_high(uint8_t category, uint8_t low) { return static_cast<uint16_t>(high(category) << 8 | low); }

// One frame works in a fixed order: category step, digit selection, up or down, high byte from the
// table, sound, display. Later parts therefore see earlier changes. With A, C and up together,
// category 4 becomes 5, $12F3 becomes $12F4 and then $1BF4, and that last value is what is sent
// and shown.
TEST(SoundTestStep, OpenTestEditsShowsAndSendsTheCode) {
    // Without B the step is added to the whole word: on the high digit $12F3 + $10 is $1303, and
    // the table then makes it $1E03. With B held only the selected digit of the low byte moves, so
    // $3F up gives $30 and $0A down on the high digit gives $FA. Steps and selection come from the
    // repeat byte, category and sending from the pressed byte, and B from the held byte.
    const EditCase cases[] = {
        {.what = "no input: the high byte from the category", .code_after = with_high(4, 0xF3),
         .writes = std::vector<Write>{byte_write(sound_test_code, high(4))}},
        {.what = "high digit selected: its cursor", .high_digit = 1, .code_after = with_high(4, 0xF3), .high_digit_after = 1},
        {.what = "C steps the category up", .pressed = BUTTON_C, .code_after = with_high(5, 0xF3), .category_after = 5},
        {.what = "D steps it down", .pressed = BUTTON_D, .code_after = with_high(3, 0xF3), .category_after = 3},
        {.what = "C and D together step down", .pressed = BUTTON_C | BUTTON_D, .category = 3, .code_after = with_high(2, 0xF3),
         .category_after = 2},
        {.what = "category 8 and C: wraps to 0", .pressed = BUTTON_C, .category = 8, .code_after = with_high(0, 0xF3),
         .category_after = 0},
        {.what = "category 0 and D: wraps to 8", .pressed = BUTTON_D, .category = 0, .code_after = with_high(8, 0xF3),
         .category_after = 8},
        {.what = "held C is no step", .held = BUTTON_C, .code_after = with_high(4, 0xF3)},
        {.what = "left selects the high digit", .repeat = LEFT, .code_after = with_high(4, 0xF3), .high_digit_after = 1},
        {.what = "right selects the low digit", .repeat = RIGHT, .high_digit = 1, .code_after = with_high(4, 0xF3)},
        {.what = "left and right: left wins", .repeat = LEFT | RIGHT, .code_after = with_high(4, 0xF3), .high_digit_after = 1},
        {.what = "up on the low digit", .repeat = UP, .code_after = with_high(4, 0xF4)},
        {.what = "up and down together: down", .repeat = UP | DOWN, .code_after = with_high(4, 0xF2)},
        {.what = "a direction only pressed, not repeated, does nothing", .pressed = UP, .code_after = with_high(4, 0xF3)},
        {.what = "high digit, up: the whole word gains $10, then the high byte is rewritten",
         .repeat = UP, .high_digit = 1, .code_after = with_high(4, 0x03), .high_digit_after = 1,
         .writes = std::vector<Write>{word_write(sound_test_code, 0x1303), byte_write(sound_test_code, high(4))}},
        {.what = "high digit, B held, up: only that digit wraps",
         .held = BUTTON_B, .repeat = UP, .high_digit = 1, .code_after = with_high(4, 0x03), .high_digit_after = 1,
         .writes = std::vector<Write>{byte_write(sound_test_code + 1, 0x03), byte_write(sound_test_code, high(4))}},
        {.what = "low digit, down from $00: borrows from the high byte", .repeat = DOWN, .code = 0x1200,
         .code_after = with_high(4, 0xFF),
         .writes = std::vector<Write>{word_write(sound_test_code, 0x11FF), byte_write(sound_test_code, high(4))}},
        {.what = "low digit, B held, down from $F0: wraps to $FF", .held = BUTTON_B, .repeat = DOWN, .code = 0x12F0,
         .code_after = with_high(4, 0xFF),
         .writes = std::vector<Write>{byte_write(sound_test_code + 1, 0xFF), byte_write(sound_test_code, high(4))}},
        {.what = "low digit, B held, up from $3F: wraps to $30", .held = BUTTON_B, .repeat = UP, .code = 0x123F,
         .code_after = with_high(4, 0x30)},
        {.what = "high digit, B held, down from $0A: wraps to $FA", .held = BUTTON_B, .repeat = DOWN, .code = 0x120A,
         .high_digit = 1, .code_after = with_high(4, 0xFA), .high_digit_after = 1},
        {.what = "B held alone changes nothing", .held = BUTTON_B, .code_after = with_high(4, 0xF3),
         .writes = std::vector<Write>{byte_write(sound_test_code, high(4))}},
        {.what = "A sends the code with this frame's changes", .pressed = BUTTON_A | BUTTON_C, .repeat = UP,
         .code_after = with_high(5, 0xF4), .category_after = 5, .sends = true},
        {.what = "A held is not sent again", .held = BUTTON_A, .code_after = with_high(4, 0xF3)},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoundTestMachine t;
        t.m.write8(pause_flag, 0xFF);
        t.m.write16(code_entry_progress, OPEN);
        t.m.write8(P1_HELD, c.held);
        t.m.write8(P1_PRESSED, c.pressed);
        t.m.write8(P1_REPEAT, c.repeat);
        t.m.write16(sound_test_code, c.code);
        t.m.write8(sound_test_category, c.category);
        t.m.write8(sound_test_high_digit, c.high_digit);
        // Starts D7 with a non-zero upper half, so code that loads a word or byte into it and then
        // works on the full register would be disturbed by the leftover.
        t.m.d(7) = 0x77770000;
        t.call(SOUND_TEST_STEP);
        EXPECT_EQ(t.m.read16(sound_test_code), c.code_after);
        EXPECT_EQ(t.m.read8(sound_test_category), c.category_after);
        EXPECT_EQ(t.m.read8(sound_test_high_digit), c.high_digit_after);
        EXPECT_EQ(t.m.read16(code_entry_progress), OPEN);
        std::vector<ServiceCall> expected;
        // The sound call must come before the display calls and carry the code after this frame's
        // edits, not the one the frame began with.
        if (c.sends) expected.push_back(sound(c.code_after));
        for (const ServiceCall& d : display(c.code_after, c.high_digit_after)) expected.push_back(d);
        EXPECT_EQ(t.calls, expected);
        // Order and size both count here. For the high digit without B, the word $1303 is written
        // first and the byte $1E after it; the reverse order would leave $13 in the high byte.
        if (c.writes) {
            EXPECT_EQ(t.writes, *c.writes);
        }
    }
}

// The category byte is stepped with signed arithmetic: any value outside 0-8 is taken as it is.
TEST(SoundTestStep, CategoryOutsideItsRangeIndexesOnward) {
    SoundTestMachine t;
    t.m.write8(pause_flag, 0xFF);
    t.m.write16(code_entry_progress, OPEN);
    t.m.write8(sound_test_category, 0x7F);
    t.m.write8(P1_PRESSED, BUTTON_C);  // $7F + 1 overflows to $80: neither below 0 nor above 8
    t.call(SOUND_TEST_STEP);
    EXPECT_EQ(t.m.read8(sound_test_category), 0x80);
    // The category is used as an unsigned index: $80 reads $A27A, far beyond the nine table bytes.
    // Sign extension would read below the table instead.
    EXPECT_EQ(t.m.read8(sound_test_code), t.m.read8(0x00A1FA + 0x80));
}

// ---- Routines that begin inside the test ------------------------------------------------------

struct StrayCase {
    const char* what;
    uint32_t entry;
    // Plain function pointers, so the lambdas cannot capture anything; whatever the check needs
    // must be held in the machine that both receive.
    void (*prepare)(SoundTestMachine&);
    void (*check)(SoundTestMachine&);
};

// Work RAM for the entries whose instructions address memory through registers that their normal
// callers would not have set.
constexpr uint32_t SCRATCH = 0x104000;

// Each case enters past some of the setup and supplies by hand the registers that setup would have
// loaded. The inputs are chosen so that running the skipped part would give a different result.
TEST(SoundTestStep, EntriesInsideTheCodeAndTable) {
    const StrayCase cases[] = {
        {"$A070: BRA.S onto the RTS", 0x00A070, [](SoundTestMachine&) {},
         [](SoundTestMachine& t) {
             EXPECT_TRUE(t.calls.empty());
             EXPECT_TRUE(t.writes.empty());
         }},
        {"$A076: the sequence check without the pause test", 0x00A076,
         [](SoundTestMachine& t) {
             // With the pause off, the normal entry would clear the progress and blank. Reaching 4
             // shows that this entry never looks at the pause flag.
             t.m.write8(pause_flag, 0);
             t.m.write16(code_entry_progress, 3);
             t.m.write8(P1_PRESSED, SEQUENCE[3]);
         },
         [](SoundTestMachine& t) { EXPECT_EQ(t.m.read16(code_entry_progress), 4); }},
        {"$A082: the sequence compare on D0 as found", 0x00A082,
         [](SoundTestMachine& t) {
             t.m.write16(code_entry_progress, 4);
             // No button is pressed in RAM, so the match can only come from D0. Its upper half is
             // filled to show that it plays no part in the comparison.
             t.m.write8(P1_PRESSED, 0);
             t.m.d(0) = 0xFFFF0000u | SEQUENCE[4];
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read16(code_entry_progress), OPEN);
             EXPECT_EQ(t.calls, std::vector<ServiceCall>{title()});
         }},
        {"$A082: a D0 that does not match closes", 0x00A082,
         [](SoundTestMachine& t) {
             t.m.write16(code_entry_progress, 4);
             t.m.d(0) = SEQUENCE[0];
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read16(code_entry_progress), 0);
             EXPECT_EQ(t.calls, std::vector<ServiceCall>{blank()});
         }},
        {"$A08E: BCHG D0,109(A6,D5.W), then the open test from the category step", 0x00A08E,
         [](SoundTestMachine& t) {
             t.m.a(6) = SCRATCH + 0x20;
             // Only the low word counts, sign-extended to -16. The target is $104020 - 16 + 109 =
             // $10407D.
             t.m.d(5) = 0x0001FFF0;  // D5.W = -16
             // For a byte in memory the bit number is taken modulo 8: $23 is 35, which leaves 3,
             // and clearing that bit turns $0F into $07.
             t.m.d(0) = 0x23;        // bit 3
             t.m.write8(SCRATCH + 0x20 - 16 + 109, 0x0F);
             t.m.d(7) = BUTTON_C;  // the step's inputs as found
             t.m.write8(sound_test_category, 2);
             t.m.write16(sound_test_code, 0x0045);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(SCRATCH + 0x20 - 16 + 109), 0x07);
             EXPECT_EQ(t.m.read8(sound_test_category), 3);
             EXPECT_EQ(t.calls, display(with_high(3, 0x45), false));
         }},
        {"$A0C2: the title with D0-D2 as found", 0x00A0C2,
         [](SoundTestMachine& t) {
             t.m.d(0) = 0x1111AAAA;
             t.m.d(1) = 0x2222BBBB;
             t.m.d(2) = 0x3333CCCC;
         },
         [](SoundTestMachine& t) {
             const ServiceCall as_found{QUEUE_TEXT, 0x00A0D0, 0xAAAA, 0xBBBB, 0xCCCC, 0x71EA, 0, SOUND_TEST_TITLE};
             EXPECT_EQ(t.calls, std::vector<ServiceCall>{as_found});
             // The title is queued but the progress stays 0, so the test is not open afterwards:
             // the progress is set before this entry.
             EXPECT_EQ(t.m.read16(code_entry_progress), 0);
         }},
        {"$A0FC: D0 as found without bit 7 steps up", 0x00A0FC,
         [](SoundTestMachine& t) {
             t.m.d(0) = 0x40;
             t.m.d(7) = 0;
             t.m.write8(sound_test_category, 6);
         },
         [](SoundTestMachine& t) { EXPECT_EQ(t.m.read8(sound_test_category), 7); }},
        {"$A0FC: D0 as found with bit 7 steps down", 0x00A0FC,
         [](SoundTestMachine& t) {
             t.m.d(0) = 0x80;
             t.m.d(7) = 0;
             t.m.write8(sound_test_category, 6);
         },
         [](SoundTestMachine& t) { EXPECT_EQ(t.m.read8(sound_test_category), 5); }},
        {"$A100: ORI.L into D0, then a step down", 0x00A100,
         [](SoundTestMachine& t) {
             // D7 holds neither C nor D, so the step from 0 down to 8 comes from the entry itself.
             // The left bit is still honored by the digit step that follows.
             t.m.d(7) = LEFT;
             t.m.write8(sound_test_category, 0);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(sound_test_category), 8);
             EXPECT_EQ(t.m.read8(sound_test_high_digit), 1);
         }},
        {"$A104: ORI.B #$FF,D4, then a step by D1 as found", 0x00A104,
         [](SoundTestMachine& t) {
             // The step is added as found instead of being 1 or -1: 2 + 3 = 5, still inside 0-8,
             // so no wrap hides it.
             t.m.d(1) = 0x00000003;
             t.m.d(4) = 0x44444400;
             t.m.d(7) = 0;
             t.m.write8(sound_test_category, 2);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(sound_test_category), 5);
             EXPECT_EQ(t.m.d(4), 0x444444FFu) << "no service in between touches D4";
         }},
        {"$A120: the category cleared, then the digit step", 0x00A120,
         [](SoundTestMachine& t) {
             t.m.d(7) = LEFT;
             t.m.write8(sound_test_category, 5);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(sound_test_category), 0);
             EXPECT_EQ(t.m.read8(sound_test_high_digit), 1);
             EXPECT_EQ(t.calls, display(with_high(0, 0x00), true));
         }},
        {"$A124: the digit step; C in D7 is no longer seen", 0x00A124,
         [](SoundTestMachine& t) {
             // Left is applied before up within the same pass, so the step is already $10: $0020
             // becomes $0030, and category 5 makes it $1B30.
             t.m.d(7) = BUTTON_C | LEFT | UP;
             t.m.write8(sound_test_category, 5);
             t.m.write16(sound_test_code, 0x0020);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(sound_test_category), 5);
             EXPECT_EQ(t.m.read16(sound_test_code), with_high(5, 0x30));
         }},
        {"$A178: ORI.B #$6D,(A2) and ORI.B #$7C,D0, then the RTS", 0x00A178,
         [](SoundTestMachine& t) {
             t.m.a(2) = SCRATCH;
             t.m.write8(SCRATCH, 0x80);
             t.m.d(0) = 0x12345601;
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(SCRATCH), 0xED);
             EXPECT_EQ(t.m.d(0), 0x1234567Du);
             EXPECT_TRUE(t.calls.empty());
         }},
        {"$A1C8: the low cursor of D7 as found", 0x00A1C8,
         [](SoundTestMachine& t) {
             t.m.d(7) = 0xABCD1234;
             // A code different from D7 shows that the cursor is drawn from the register and not
             // read again from RAM.
             t.m.write16(sound_test_code, 0x5555);
         },
         [](SoundTestMachine& t) { EXPECT_EQ(t.calls, std::vector<ServiceCall>{low_cursor(0x1234)}); }},
        {"$A1C8: the high cursor of D7 as found", 0x00A1C8,
         [](SoundTestMachine& t) {
             // As a word, $1234 shifts to $0123. A shift of the whole register would bring down
             // the D of $ABCD and give $D123.
             t.m.d(7) = 0xABCD1234;
             t.m.write8(sound_test_high_digit, 1);
         },
         [](SoundTestMachine& t) { EXPECT_EQ(t.calls, std::vector<ServiceCall>{high_cursor(0x1234)}); }},
        {"$A200: two moves of the table's last bytes, then the close", 0x00A200,
         [](SoundTestMachine& t) {
             t.m.write16(code_entry_progress, OPEN);
             t.m.a(3) = SCRATCH;
             t.m.a(4) = SCRATCH + 0x100;
             t.m.write8(SCRATCH, 0x9A);
             t.m.d(2) = 0x22222222;
             t.m.write8(base, 0x5E);
         },
         [](SoundTestMachine& t) {
             EXPECT_EQ(t.m.read8(SCRATCH + 0xFF), 0x9A) << "moved to -(A4)";
             EXPECT_EQ(t.calls, std::vector<ServiceCall>{blank()});
             EXPECT_EQ(t.m.read16(code_entry_progress), 0);
         }},
    };
    for (const StrayCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoundTestMachine t;
        // Runs on a fresh machine after the constructor has placed the ROM data, so a case may
        // override any of it without affecting the next one.
        c.prepare(t);
        t.call(c.entry);
        c.check(t);
    }
}

// Instruction counts of the short entries that end without a call.
TEST(SoundTestStep, ShortEntriesRunTheirStatedInstructions) {
    struct Case {
        uint32_t entry;
        uint64_t instructions;
    };
    for (const Case& c : {Case{0x00A070, 2}, Case{0x00A0D0, 1}, Case{0x00A080, 1}, Case{0x00A178, 4}, Case{0x00A1E2, 1},
                          Case{0x00A1F8, 1}, Case{0x00A222, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << c.entry);
        GameMachine m;
        // The $A178 entry ORs a byte into the address in A2, so A2 has to point at writable RAM.
        m.a(2) = SCRATCH;
        // Overwrites the top of the stack with a recognizable return address. Ending there shows
        // that the entry reached its RTS, and running the block directly keeps the count to the
        // entry's own instructions.
        m.write32(m.a(7), 0x00ABCDEE);
        const uint64_t before = cpu.instr_count;
        m.run_block(c.entry);
        EXPECT_EQ(cpu.instr_count - before, c.instructions);
        EXPECT_EQ(m.pc(), 0x00ABCDEEu);
    }
}

// ---- The table entered at its first byte: an ORI.B whose immediate is table data --------------

struct DecodeState {
    // Goes to $A1FC. A byte-sized ORI uses only the low half, so $5C2A ORs $2A and the $5C has no
    // effect.
    uint16_t immediate_word;
    uint16_t progress;
};

void prepare_table_entry(GameMachine& m, const DecodeState& s) {
    m.patch_rom(CATEGORY_MISSING_WORD, {s.immediate_word});
    // 29 is odd, so 256 neighboring addresses all get different bytes and an access that is off by
    // a few bytes shows. The bytes used here are $D3 at A0, $83 at A3 and $A0 right after it.
    for (uint32_t a = SCRATCH; a < SCRATCH + 0x200; ++a) m.write8(a, static_cast<uint8_t>(a * 29 + 3));
    m.d(2) = 0x22222222;
    m.d(7) = 0x77777777;
    // The three pointers lie far enough apart inside the filled 512 bytes that their accesses
    // never overlap, including the one byte below A4.
    m.a(0) = SCRATCH + 0x10;
    m.a(3) = SCRATCH + 0x80;
    m.a(4) = SCRATCH + 0x180;
    m.write8(base, 0xC4);
    m.write16(code_entry_progress, s.progress);
    m.write32(m.a(7), 0x00ABCDEE);
    // The interpreter starts from the stored state, so the PC must be set here; the native run is
    // given its address separately.
    m.pc() = 0x00A1FA;
    set_sr(0x2710);  // X set: none of the instructions may touch it
}

TEST(SoundCategoryDecode, OriWithTheRomsImmediateThenMovesThenTheClose) {
    // The two values take the two ways out: 0 returns at once, any other value clears the progress
    // and goes on to the blanking call.
    for (uint16_t progress : {uint16_t{0}, OPEN}) {
        SCOPED_TRACE(progress);
        GameMachine m;
        prepare_table_entry(m, {0x0024, progress});  // bits the byte at A0 lacks
        const uint8_t at_a0 = m.read8(SCRATCH + 0x10);
        const uint8_t at_a3 = m.read8(SCRATCH + 0x80);
        const uint8_t at_a3_next = m.read8(SCRATCH + 0x81);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        access_log_begin();
        m.run_block(0x00A1FA);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.read8(SCRATCH + 0x10), at_a0 | 0x24);
        // Guards the check above: $D3 has neither bit of $24, so the OR must change it to $F7.
        // With both bits already present a missing write would pass.
        EXPECT_NE(at_a0 | 0x24, at_a0);
        EXPECT_EQ(m.a(0), SCRATCH + 0x11);
        EXPECT_EQ(m.d(7), 0x77777700u | at_a3);
        // Two moves read through A3 with post-increment. The first byte ends up in D7, the second
        // goes to the address just below the starting A4.
        EXPECT_EQ(m.a(3), SCRATCH + 0x82);
        EXPECT_EQ(m.a(4), SCRATCH + 0x17F);
        EXPECT_EQ(m.read8(SCRATCH + 0x17F), at_a3_next);
        EXPECT_EQ(m.flag(FLAG_X), 1);
        // ORI 16, MOVE 8, 8, 12, TST.W 12, then BEQ.W taken 10 + RTS 16, or BEQ.W 12, CLR.W 16,
        // three MOVE.W #,Dn 24 and JSR 20.
        if (progress == 0) {
            EXPECT_EQ(m.pc(), 0x00ABCDEEu);
            EXPECT_EQ(m.d(2), 0x222222C4u);
            // 16 + 8 + 8 + 12 + 12 is the common 56. The seven instructions are the ORI, three
            // moves, the test, the taken branch and the return.
            EXPECT_EQ(cpu.cycles - cycles, 56 + 26);
            EXPECT_EQ(cpu.instr_count - instructions, 7u);
        } else {
            EXPECT_EQ(m.pc(), QUEUE_FILL_BLANK);
            EXPECT_EQ(m.read32(m.a(7)), 0x00A222u);
            EXPECT_EQ(m.d(1) & 0xFFFF, 9u);
            EXPECT_EQ(m.d(2) & 0xFFFF, 1u);
            EXPECT_EQ(m.d(3) & 0xFFFF, 0x71EAu);
            EXPECT_EQ(m.read16(code_entry_progress), 0);
            EXPECT_EQ(cpu.cycles - cycles, 56 + 72);
            EXPECT_EQ(cpu.instr_count - instructions, 11u);
        }
        // No fetch of the immediate among the accesses: the ORI's read and write come first.
        ASSERT_GE(count, 2u);
        EXPECT_EQ(log[0].addr, SCRATCH + 0x10);
        EXPECT_FALSE(log[0].is_write);
        EXPECT_EQ(log[1].addr, SCRATCH + 0x10);
        EXPECT_TRUE(log[1].is_write);
    }
}

// Whatever the table holds there, the written routine leaves what the 68000 leaves.
TEST(SoundCategoryDecode, MatchesTheInterpreterForAnyImmediate) {
    // The words cover an immediate that changes nothing, two with an empty or filled high half
    // that must be ignored, and the word the other tests place in the table.
    for (uint16_t word : {uint16_t{0x0000}, uint16_t{0x00C3}, uint16_t{0x5C2A}, uint16_t{0xFF81}}) {
        for (uint16_t progress : {uint16_t{0}, uint16_t{3}, OPEN}) {
            SCOPED_TRACE(testing::Message() << std::hex << "word $" << word << ", progress " << std::dec << progress);
            GameMachine native;
            prepare_table_entry(native, {word, progress});
            const int64_t start = cpu.cycles;
            const uint64_t start_instructions = cpu.instr_count;
            native.run_block(0x00A1FA);
            const int64_t native_cycles = cpu.cycles - start;
            const uint64_t native_instructions = cpu.instr_count - start_instructions;
            // The CPU state and work RAM are shared by all machines, so the native results must be
            // copied out before the second machine is built over them.
            const std::vector<uint32_t> native_regs(cpu.m68k_regs, cpu.m68k_regs + 18);
            const uint16_t native_sr = compose_sr(cpu.m68k_flags);
            const std::vector<uint8_t> native_ram(get_work_ram(), get_work_ram() + 0x10000);

            GameMachine interpreted;
            prepare_table_entry(interpreted, {word, progress});
            interp_load_state();
            int64_t cycles = 0;
            // Executes one instruction per round for as many as the native run reported. A wrong
            // native count would stop the interpreter elsewhere and show up as differing registers
            // or cycles.
            for (uint64_t i = 0; i < native_instructions; ++i) cycles += m68k_execute(1);
            // Copies the interpreter's registers and flags back to the shared state; without it
            // the comparisons below would look at the prepared values.
            interp_store_state();

            EXPECT_EQ(native_cycles, cycles);
            EXPECT_EQ(native_regs, std::vector<uint32_t>(cpu.m68k_regs, cpu.m68k_regs + 18));
            EXPECT_EQ(native_sr, compose_sr(cpu.m68k_flags));
            // Compares all 64 KB, so a stray write fails too. The plain truth check keeps a
            // failure from printing both memories.
            EXPECT_TRUE(native_ram == std::vector<uint8_t>(get_work_ram(), get_work_ram() + 0x10000))
                << "work RAM differs";
        }
    }
}

// ---- check_four_buttons_held ------------------------------------------------------------------

TEST(CheckFourButtonsHeld, AllFourButtonsClearTheOtherSidesMark) {
    // Only the upper four bits decide, and all of them must be set: $BF lacks C and clears
    // nothing, $FF passes despite the directions. The players are checked independently, so both
    // marks can be cleared in one call.
    struct Case {
        const char* what;
        uint8_t p1, p2;
        bool clears_object_2, clears_object_1;
    };
    const Case cases[] = {
        {"player 1 holds A B C D", 0xF0, 0x00, true, false},
        {"player 1 with all directions too", 0xFF, 0x70, true, false},
        {"player 1 three buttons", 0x70, 0x00, false, false},
        {"player 1 A B D and directions", 0xBF, 0x00, false, false},
        {"player 2 holds A B C D and up", 0x00, 0xF1, false, true},
        {"both", 0xF0, 0xF8, true, true},
        {"nothing", 0x00, 0x0F, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write8(player_object_1_mark, 0x5A);
        m.write8(player_object_2_mark, 0xA5);
        // A byte below one mark and a byte above the other are set as sentinels, so a clear that
        // is wider than a byte or off by one in those directions is caught.
        m.write8(player_object_1_mark - 1, 0x11);
        m.write8(player_object_2_mark + 1, 0x22);
        m.write8(P1_HELD, c.p1);
        m.write8(P2_HELD, c.p2);
        ASSERT_TRUE(m.call(CHECK_FOUR_BUTTONS_HELD));
        EXPECT_EQ(m.read8(player_object_2_mark), c.clears_object_2 ? 0x00 : 0xA5);
        EXPECT_EQ(m.read8(player_object_1_mark), c.clears_object_1 ? 0x00 : 0x5A);
        EXPECT_EQ(m.read8(player_object_1_mark - 1), 0x11);
        EXPECT_EQ(m.read8(player_object_2_mark + 1), 0x22);
    }
}

}  // namespace
