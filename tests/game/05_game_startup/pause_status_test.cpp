// The pause step of a home game (both paths) and the two per-pass status texts: which services
// they call with which parameters and return addresses, what they write, the Z flag the main
// loop reads, and the routines that begin at instructions inside them. The text-queue, sound
// and settings services belong to other code: the tests stand in for them, record what the
// caller passed and return with the registers and flags scrambled and no cycles charged, so
// that the cycles and instructions counted are the routine's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

constexpr uint32_t ARCADE_MODE = 0x10FD82;            // system work area: 0 = home operation
constexpr uint32_t START_BUTTONS_PRESSED = 0x10FDAD;  // bit 1 player 1's select, bit 3 player 2's
constexpr uint32_t LEVEL_NOTICE_OFF = 0x10FD91;       // a byte of the system's game settings

// The three routines under test. The addresses used directly in the entry tables further down lie
// inside or just behind them.
constexpr uint32_t UPDATE_PAUSE = 0x009ED6;
constexpr uint32_t DRAW_HOME_CREDITS = 0x009D8A;
constexpr uint32_t DRAW_LEVEL_NOTICE = 0x009E44;

constexpr uint32_t QUEUE_TEXT = 0x001686;
constexpr uint32_t QUEUE_TEXT_BLOCK = 0x0016B6;
constexpr uint32_t QUEUE_TEXT_FONT_A = 0x0016E4;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
constexpr uint32_t ADJUST_PICKED_SETTINGS = 0x05B6C0;

// The texts in program ROM.
constexpr uint32_t CHARACTER_ROW = 0x00A692;
constexpr uint32_t LABEL_ONE = 0x00A69C;
constexpr uint32_t LABEL_MANY = 0x00A6A4;
constexpr uint32_t PAUSE_TEXT = 0x00A6AC;
constexpr uint32_t SETTING_8_TEXT = 0x00A6B1;
constexpr uint32_t LEVEL_LABEL = 0x00A6B8;

// One call of a stood-in service with the parameters it takes (the others recorded as 0).
struct ServiceCall {
    uint32_t target;
    // Read from the stack at the moment of the call. It tells apart several calls of the same
    // service, so the expected lists fix the call site as well as the order.
    uint32_t return_address;
    uint16_t d0, d1, d2, d3;
    uint32_t a0;
    // Lets the tests compare whole call lists at once, including their order and length.
    bool operator==(const ServiceCall&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to show a mismatch in
// hexadecimal instead of raw bytes.
void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << " d1 $" << c.d1
        << " d2 $" << c.d2 << " d3 $" << c.d3 << " a0 $" << c.a0 << "}";
}

// D2 is recorded for this service, so the 0 in its place is a real expectation and not a gap.
ServiceCall text(uint32_t ret, uint16_t d0, uint16_t d1, uint16_t d3, uint32_t a0) {
    return {QUEUE_TEXT, ret, d0, d1, 0, d3, a0};
}
// Here D0 is the parameter left out: the observer does not record it and reports 0. D2 is recorded
// and must be 0.
ServiceCall text_block(uint32_t ret, uint16_t d1, uint16_t d3, uint32_t a0) {
    return {QUEUE_TEXT_BLOCK, ret, 0, d1, 0, d3, a0};
}
ServiceCall pause_text(uint32_t ret) { return {QUEUE_TEXT_FONT_A, ret, 0xA000, 4, 1, 0x7239, PAUSE_TEXT}; }
// D0 and A0 are not recorded for the blanking service. D2 must be 1.
ServiceCall blank(uint32_t ret, uint16_t d1, uint16_t d3) { return {QUEUE_FILL_BLANK, ret, 0, d1, 1, d3, 0}; }
ServiceCall sound_61(uint32_t ret) { return {QUEUE_SOUND_COMMAND, ret, 0x0061, 0, 0, 0, 0}; }
ServiceCall adjust_settings() { return {ADJUST_PICKED_SETTINGS, 0x009F9E, 0, 0, 0, 0, 0}; }

struct Write {
    uint32_t addr;
    uint32_t value;
    bool operator==(const Write&) const = default;
};

void PrintTo(const Write& w, std::ostream* os) { *os << std::hex << "{$" << w.addr << " := $" << w.value << "}"; }

// What one run of a routine did, measured from its entry to its return. The flag and D0 are read
// after the return, so they show what a caller would find.
struct Outcome {
    std::vector<ServiceCall> calls;
    std::vector<Write> writes;  // byte writes outside the stack, in order
    int64_t cycles = 0;
    uint64_t instructions = 0;
    bool z = false;
    uint32_t d0 = 0;
};

// A machine with every service the three routines call stood in for.
class StatusMachine {
public:
    // Public, so that a test can set up memory and registers before run and inspect them
    // afterwards.
    GameMachine m;

    StatusMachine() {
        // The five flags stand for D0, D1, D2, D3 and A0 and say which of them the service takes.
        // The others are recorded as 0, so leftovers in them cannot fail a comparison.
        observe(QUEUE_TEXT, true, true, true, true, true);
        observe(QUEUE_TEXT_BLOCK, false, true, true, true, true);
        observe(QUEUE_TEXT_FONT_A, true, true, true, true, true);
        observe(QUEUE_FILL_BLANK, false, true, true, true, false);
        observe(QUEUE_SOUND_COMMAND, true, false, false, false, false);
        observe(ADJUST_PICKED_SETTINGS, false, false, false, false, false);
    }

    // Runs the routine at entry as a subroutine until it returns.
    Outcome run(uint32_t entry) {
        // One machine can be run several times, as in the pause and resume test; each outcome must
        // hold only its own calls.
        calls_.clear();
        Outcome r;
        // Taken as a difference for the same reason: a second run on this machine starts with
        // counters that are already advanced.
        const int64_t cycles_before = cpu.cycles;
        const uint64_t instructions_before = cpu.instr_count;
        access_log_begin();
        const bool returned = m.call(entry, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        // A non-fatal check, because the fatal kind can only be used in functions that return
        // void. The outcome is still filled in after a failure.
        EXPECT_TRUE(returned) << "no return from $" << std::hex << entry;
        for (size_t i = 0; i < count; ++i) {
            const AccessLogEntry& e = log[i];
            // The stack starts at $10F000 and grows down, so the 256 bytes below it catch the
            // pushed return addresses. They are left out to keep the expected writes to the game's
            // own variables.
            const bool on_stack = e.addr >= 0x10EF00 && e.addr < 0x10F000;
            if (e.is_write && !on_stack) r.writes.push_back({e.addr, e.value});
        }
        r.calls = calls_;
        r.cycles = cpu.cycles - cycles_before;
        r.instructions = cpu.instr_count - instructions_before;
        r.z = m.flag(FLAG_Z) != 0;
        r.d0 = m.d(0);
        return r;
    }

private:
    std::vector<ServiceCall> calls_;

    void observe(uint32_t target, bool d0, bool d1, bool d2, bool d3, bool a0) {
        m.stand_in(
            target,
            [=, this](GameMachine& g) {
                // Recorded before the registers are scrambled below; the reverse order would log
                // the scramble pattern as parameters.
                calls_.push_back({target, g.read32(g.a(7)), static_cast<uint16_t>(d0 ? g.d(0) : 0),
                                  static_cast<uint16_t>(d1 ? g.d(1) : 0), static_cast<uint16_t>(d2 ? g.d(2) : 0),
                                  static_cast<uint16_t>(d3 ? g.d(3) : 0), a0 ? g.a(0) : 0});
                // The callers rely on nothing in the registers after the return.
                for (int i = 0; i < 8; ++i) g.d(i) = 0xA5A5A500u + static_cast<uint32_t>(i);
                // A5 and A7 are left out: A5 holds the base address that the pause tests check at
                // the end, and A7 is needed for the return.
                for (int i : {0, 1, 2, 3, 4, 6}) g.a(i) = 0x5B5B0000u + static_cast<uint32_t>(i);
                // Z is left set, so a run that ends with Z clear shows that the routine tested
                // something after its last service call.
                g.flag(FLAG_N) = 1;
                g.flag(FLAG_Z) = 1;
                g.flag(FLAG_V) = 1;
                g.flag(FLAG_C) = 1;
            },
            0);
    }
};

// ---- update_pause ---------------------------------------------------------------------------

struct PauseState {
    uint8_t flags_2 = 0x00;  // bit 7: the second path
    uint16_t mode = 13;
    uint8_t paused = 0x00;
    uint8_t owner = 0x00;
    uint8_t players = 0x03;  // both players in the game
    uint8_t pressed = 0x00;
    uint8_t code_block = 0x00;
    uint8_t skip = 0x00;
    uint8_t flags = 0x00;  // bit 3: the second area is blanked on resume

    // Writes every input of the pause step, so a case depends on its own fields and not on what
    // the machine starts with.
    void apply(GameMachine& m) const {
        m.write8(ARCADE_MODE, 0);
        m.write8(game_flags_2, flags_2);
        m.write16(game_mode, mode);
        m.write8(pause_flag, paused);
        m.write8(pause_owner, owner);
        m.write8(players_in_game_bits, players);
        m.write8(START_BUTTONS_PRESSED, pressed);
        m.write8(code_entry_block, code_block);
        m.write8(task_pass_skip, skip);
        m.write8(game_flags, flags);
        m.write8(task_pass_held, 0x5A);  // shows the clear at the start
    }
};

struct PauseCase {
    const char* what;
    PauseState state;
    std::vector<ServiceCall> calls;
    std::vector<Write> writes;
    // Z at the return. On the first path it is set while the game runs and clear while it is
    // paused; on the second path it is also set for the single pass that player 2 lets through.
    bool z;
    int64_t cycles;
    uint64_t instructions;
};

// The first write in every case that enters at UPDATE_PAUSE, even where nothing else happens.
const Write HELD_CLEARED{task_pass_held, 0x00};
const Write HELD_SET{task_pass_held, 0xFF};

// Sets the inputs that matter on the first path; flags_2 keeps its default of 0, which selects
// that path.
PauseState first_path(uint16_t mode, uint8_t paused, uint8_t owner, uint8_t players, uint8_t pressed) {
    PauseState s;
    s.mode = mode;
    s.paused = paused;
    s.owner = owner;
    s.players = players;
    s.pressed = pressed;
    return s;
}

// Mode 13 is required to pause but not to resume. A select counts only if its player is in the
// game: pressed $02 with players $02 is player 1's button while only player 2 plays. Either player
// leaves the mark $FE, and a paused game resumes only when the stored mark matches.
const PauseCase FIRST_PATH_CASES[] = {
    {"running outside mode 13: nothing to do", first_path(12, 0x00, 0x00, 0x03, 0x0A), {}, {HELD_CLEARED}, true, 118, 9},
    {"player 1 pauses in mode 13", first_path(13, 0x00, 0x00, 0x01, 0x02),
     {sound_61(0x009F56), pause_text(0x009F72)},
     {HELD_CLEARED, {pause_owner, 0xFE}, {pause_flag, 0xFF}}, false, 392, 35},
    {"player 2 pauses with the same mark", first_path(13, 0x00, 0x00, 0x02, 0x08),
     {sound_61(0x009F56), pause_text(0x009F72)},
     {HELD_CLEARED, {pause_owner, 0xFE}, {pause_flag, 0xFF}}, false, 392, 35},
    {"both selects at once: one pause", first_path(13, 0x00, 0x00, 0x03, 0x0A),
     {sound_61(0x009F56), pause_text(0x009F72)},
     {HELD_CLEARED, {pause_owner, 0xFE}, {pause_flag, 0xFF}}, false, 386, 34},
    {"a select of a player not in the game", first_path(13, 0x00, 0x00, 0x02, 0x02), {}, {HELD_CLEARED}, true, 206, 18},
    {"only the bits the system ROM keeps ($55)", first_path(13, 0x00, 0x00, 0x03, 0x55), {}, {HELD_CLEARED}, true,
     200, 17},
    {"resumed by the mark's owner in another mode", first_path(5, 0xFF, 0xFE, 0x01, 0x02),
     {blank(0x009F8A, 5, 0x7239)},
     {HELD_CLEARED, {pause_owner, 0x00}, {pause_flag, 0x00}}, true, 398, 36},
    {"another mark cannot resume", first_path(5, 0xFF, 0x00, 0x01, 0x02), {}, {HELD_CLEARED}, false, 310, 28},
    {"paused, no select: the pass stays held", first_path(13, 0xFF, 0xFE, 0x03, 0x00), {}, {HELD_CLEARED}, false,
     200, 17},
};

TEST(PauseStatusUpdatePause, FirstPathPausesAndResumesOnSelect) {
    for (const PauseCase& c : FIRST_PATH_CASES) {
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        c.state.apply(sm.m);
        const Outcome r = sm.run(UPDATE_PAUSE);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_EQ(r.writes, c.writes);
        EXPECT_EQ(r.z, c.z);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        // The routine must hand back A5 and the stack pointer unchanged whether or not it called a
        // service.
        EXPECT_EQ(sm.m.a(5), base);
        EXPECT_EQ(sm.m.a(7), 0x10F000u);
    }
}

// Bit 7 of flags_2 selects the second path. Mode 2 is enough to show that pausing here is not tied
// to mode 13.
PauseState second_path(uint8_t paused, uint8_t pressed) {
    PauseState s;
    s.flags_2 = 0x80;
    s.mode = 2;  // any mode
    s.paused = paused;
    // An arbitrary value that the test expects to find again, which proves that this path works
    // without the owner mark.
    s.owner = 0x33;  // never read or written on this path
    s.pressed = pressed;
    return s;
}

// This helper and the two below take the state by value and return the changed copy, so they can
// wrap second_path inside the table.
PauseState with_skip(PauseState s) {
    s.skip = 0x01;
    return s;
}
PauseState with_code_block(PauseState s) {
    s.code_block = 0x80;
    return s;
}
PauseState with_second_area(PauseState s) {
    s.flags = 0x08;
    return s;
}

struct SecondPathCase {
    PauseCase base;
    // $A500 is the scramble pattern, so nothing loaded D0 after the last service. Otherwise D0
    // holds the inverted select bit of player 2: 8 when it is not pressed, 0 when it is.
    uint16_t d0;  // D0.W at the return
};

// Card code ends the step before the settings call, with Z set even though the game is paused.
// Otherwise player 1's select turns the pause on or off. While paused, the held byte is set first
// and cleared again only if player 2's select is down, so the order of the writes matters.
const SecondPathCase SECOND_PATH_CASES[] = {
    {{"card code blocks the pause step", with_code_block(second_path(0xFF, 0x0A)), {}, {HELD_CLEARED}, true, 80, 7},
     0x0000},
    {{"running, no select", second_path(0x00, 0x08), {adjust_settings()}, {HELD_CLEARED}, true, 178, 15}, 0x0000},
    {{"running with task_pass_skip: held", with_skip(second_path(0x00, 0x00)), {adjust_settings()},
      {HELD_CLEARED, HELD_SET}, true, 196, 16},
     0x0000},
    {{"player 1 pauses in any mode", second_path(0x00, 0x02),
      {adjust_settings(), sound_61(0x009FBC), pause_text(0x009FD8)},
      {HELD_CLEARED, {pause_flag, 0xFF}, HELD_SET}, false, 278, 22},
     0xA500},
    {{"player 1 resumes", second_path(0xFF, 0x02), {adjust_settings(), blank(0x00A04A, 5, 0x7239)},
      {HELD_CLEARED, {pause_flag, 0x00}}, true, 238, 19},
     0xA500},
    {{"player 1 resumes with the second area shown", with_second_area(second_path(0xFF, 0x02)),
      {adjust_settings(), blank(0x00A038, 7, 0x7210), blank(0x00A04A, 5, 0x7239)},
      {HELD_CLEARED, {pause_flag, 0x00}}, true, 284, 23},
     0xA500},
    {{"paused without player 2's select: held", second_path(0xFF, 0x00), {adjust_settings()},
      {HELD_CLEARED, HELD_SET}, false, 202, 17},
     0x0008},
    {{"paused, player 2's select: this one pass runs", second_path(0xFF, 0x08), {adjust_settings()},
      {HELD_CLEARED, HELD_SET, HELD_CLEARED}, true, 220, 18},
     0x0000},
    {{"paused, only bits the system ROM keeps", second_path(0xFF, 0x55), {adjust_settings()},
      {HELD_CLEARED, HELD_SET}, false, 202, 17},
     0x0008},
};

TEST(PauseStatusUpdatePause, SecondPathHoldsPassesAndLetsPlayerTwoStepOne) {
    for (const SecondPathCase& sc : SECOND_PATH_CASES) {
        const PauseCase& c = sc.base;
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        c.state.apply(sm.m);
        const Outcome r = sm.run(UPDATE_PAUSE);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_EQ(r.writes, c.writes);
        EXPECT_EQ(r.z, c.z);
        // Only the low word is compared.
        EXPECT_EQ(r.d0 & 0xFFFF, sc.d0);
        EXPECT_EQ(sm.m.read8(pause_owner), 0x33);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// The three passes share one machine, so the flag and the owner mark written by the first pass are
// what the later ones work from.
TEST(PauseStatusUpdatePause, PauseThenResumeRestoresTheGame) {
    StatusMachine sm;
    first_path(13, 0x00, 0x00, 0x01, 0x02).apply(sm.m);
    EXPECT_FALSE(sm.run(UPDATE_PAUSE).z);
    // Held passes in between: no select.
    sm.m.write8(START_BUTTONS_PRESSED, 0x00);
    // Without a select the pause must survive the pass: Z stays clear and the flag keeps $FF.
    EXPECT_FALSE(sm.run(UPDATE_PAUSE).z);
    EXPECT_EQ(sm.m.read8(pause_flag), 0xFF);
    // The same player resumes.
    sm.m.write8(START_BUTTONS_PRESSED, 0x02);
    const Outcome r = sm.run(UPDATE_PAUSE);
    EXPECT_TRUE(r.z);
    EXPECT_EQ(r.calls, std::vector<ServiceCall>{blank(0x009F8A, 5, 0x7239)});
    EXPECT_EQ(sm.m.read8(pause_flag), 0x00);
    EXPECT_EQ(sm.m.read8(pause_owner), 0x00);
}

// The routines that begin inside update_pause, from their first instruction with the state
// they find there.
struct InnerEntryCase {
    const char* what;
    uint32_t entry;
    PauseState state;
    // D0 and D1 as the code before the entry would have left them. Only some entries read them,
    // for example the mark test, which takes its mark from D1.
    uint32_t d0, d1;
    // Z on entry. The entry at $00A010 is a branch and goes by this flag alone.
    bool z_in;
    std::vector<ServiceCall> calls;
    std::vector<Write> writes;
    bool z;
    int64_t cycles;
    uint64_t instructions;
};

// These entries skip the clear at the start of the step, so HELD_CLEARED appears only where a
// single pass is let through. For the test at $00A008, D0 = $0F masks to 8 and inverts to 0, which
// sets Z and releases the pass; $FFFFFFF7 masks to 0, inverts to 8 and leaves it held.
const InnerEntryCase INNER_ENTRY_CASES[] = {
    {"player 2's select test: D0 cleared, player 2 pauses", 0x009F06, first_path(13, 0x00, 0x00, 0x02, 0x08),
     0xFFFFFFFF, 0, false, {sound_61(0x009F56), pause_text(0x009F72)}, {{pause_owner, 0xFE}, {pause_flag, 0xFF}},
     false, 4 + 46 + 16 + 30 + 22 + 68 + 64 + 28, 1 + 4 + 2 + 4 + 2 + 5 + 6 + 2},
    {"mark test with bit 0 in D0: the mark -1", 0x009F24, first_path(13, 0x00, 0x00, 0x03, 0x00), 0x00000001,
     0xFFFFFFFF, false, {sound_61(0x009F56), pause_text(0x009F72)}, {{pause_owner, 0xFF}, {pause_flag, 0xFF}},
     false, 10 + 10 + 22 + 68 + 64 + 28, 2 + 2 + 5 + 6 + 2},
    {"mark test, paused by -1 and resumed by -1", 0x009F24, first_path(13, 0xFF, 0xFF, 0x03, 0x00), 0x00000001,
     0xFFFFFFFF, false, {blank(0x009F8A, 5, 0x7239)}, {{pause_owner, 0x00}, {pause_flag, 0x00}}, true,
     10 + 10 + 52 + 38 + 44 + 28, 2 + 5 + 3 + 4 + 2},
    {"toggle: the flag turns without a select", 0x009F44, first_path(3, 0x00, 0x00, 0x00, 0x00), 0, 0, false,
     {sound_61(0x009F56), pause_text(0x009F72)}, {{pause_flag, 0xFF}}, false, 16 + 12 + 8 + 20 + 64 + 28,
     2 + 2 + 6 + 2},
    {"single-pass test: D0 masked to player 2's select", 0x00A008, second_path(0xFF, 0x00), 0xFFFFFFF7, 0, false,
     {}, {}, false, 8 + 8 + 8 + 16, 4},
    {"single-pass test with the select bit", 0x00A008, second_path(0xFF, 0x00), 0x0000000F, 0, false, {},
     {HELD_CLEARED}, true, 8 + 8 + 10 + 16 + 16, 5},
    {"single-pass branch with Z clear", 0x00A010, second_path(0xFF, 0x00), 0, 0, false, {}, {}, false, 8 + 16, 2},
    {"single-pass branch with Z set", 0x00A010, second_path(0xFF, 0x00), 0, 0, true, {}, {HELD_CLEARED}, true,
     10 + 16 + 16, 3},
    {"wide blank from its first parameter", 0x00A026, second_path(0x00, 0x00), 0, 0, false,
     {blank(0x00A038, 7, 0x7210), blank(0x00A04A, 5, 0x7239)}, {}, true, 24 + 20 + 44 + 28, 4 + 4 + 2},
    {"wide blank from its rows: D1 as found", 0x00A02A, second_path(0x00, 0x00), 0, 0x0003, false,
     {blank(0x00A038, 3, 0x7210), blank(0x00A04A, 5, 0x7239)}, {}, true, 16 + 20 + 44 + 28, 3 + 4 + 2},
    {"wide blank's call: D1-D3 as found", 0x00A032, second_path(0x00, 0x00), 0, 0x0009, false,
     {{QUEUE_FILL_BLANK, 0x00A038, 0, 0x0009, 0xA502, 0xA503, 0}, blank(0x00A04A, 5, 0x7239)}, {}, true,
     20 + 44 + 28, 1 + 4 + 2},
    {"the pause text's blank", 0x00A038, second_path(0xFF, 0x00), 0, 0, false, {blank(0x00A04A, 5, 0x7239)}, {},
     false, 44 + 28, 4 + 2},
};

TEST(PauseStatusUpdatePause, InnerEntriesRunOnFromTheirInstruction) {
    for (const InnerEntryCase& c : INNER_ENTRY_CASES) {
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        c.state.apply(sm.m);
        // Gives every data register a recognisable value. The case that enters right at the wide
        // blank's call expects $A502 and $A503 for D2 and D3, the low words set here.
        for (int i = 0; i < 8; ++i) sm.m.d(i) = 0xA5A5A500u + static_cast<uint32_t>(i);
        // Must follow the loop, which would otherwise overwrite the case's own D0 and D1.
        sm.m.d(0) = c.d0;
        sm.m.d(1) = c.d1;
        sm.m.flag(FLAG_Z) = c.z_in ? 1 : 0;
        const Outcome r = sm.run(c.entry);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_EQ(r.writes, c.writes);
        EXPECT_EQ(r.z, c.z);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// A single RTS that can be entered by itself: one instruction, 16 cycles, no effect.
TEST(PauseStatusUpdatePause, LoneReturnAfterThePauseCode) {
    StatusMachine sm;
    const Outcome r = sm.run(0x00A056);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_TRUE(r.writes.empty());
    EXPECT_EQ(r.cycles, 16);
    EXPECT_EQ(r.instructions, 1u);
}

// ---- draw_home_credits ----------------------------------------------------------------------

struct ScreenState {
    // The defaults describe a home game in mode 13 with no special screen, a state in which the
    // credits are drawn. Each case changes only what it is about.
    uint8_t arcade = 0x00;
    uint8_t screen = 0x00;
    uint16_t mode = 13;
    uint8_t notice_off = 0x00;
    uint16_t level = 3;
    uint8_t p1 = 1, p2 = 2;

    // Sets the inputs of both drawing routines, so credits and level cases can share this type.
    void apply(GameMachine& m) const {
        m.write8(ARCADE_MODE, arcade);
        m.write8(screen_state, screen);
        m.write16(game_mode, mode);
        m.write8(LEVEL_NOTICE_OFF, notice_off);
        m.write16(level_setting, level);
        m.write8(home_credits_p1, p1);
        m.write8(home_credits_p2, p2);
    }
};

ScreenState screen(uint8_t arcade, uint8_t state, uint16_t mode) {
    ScreenState s;
    s.arcade = arcade;
    s.screen = state;
    s.mode = mode;
    return s;
}
ScreenState credits(uint8_t p1, uint8_t p2) {
    ScreenState s;
    s.p1 = p1;
    s.p2 = p2;
    return s;
}

// The count is compared as a signed byte: $7F is 127 and takes LABEL_MANY, while $80 is -128 and
// $FF is -1, so both take LABEL_ONE, as 0 and 1 do.
uint32_t label_for(uint8_t count) { return static_cast<int8_t>(count) <= 1 ? LABEL_ONE : LABEL_MANY; }

// The four texts of a drawn pass.
std::vector<ServiceCall> credit_texts(uint8_t p1, uint8_t p2) {
    // Both labels come before both digits. The digit's address uses the count as an unsigned byte,
    // unlike the label choice: $FF points 255 characters into the row and not one before it.
    return {text(0x009DD6, 0x0E00, 6, 0x707D, label_for(p1)), text(0x009DFE, 0x0E00, 6, 0x73BD, label_for(p2)),
            text(0x009E20, 0x0E00, 0, 0x715D, CHARACTER_ROW + p1), text(0x009E42, 0x0E00, 0, 0x749D, CHARACTER_ROW + p2)};
}

// Cycles of a drawn pass: the four tests, a label pass of 84 (count up to 1) or 98 (above),
// two digits of 82 and the RTS.
int64_t drawn_cycles(uint8_t p1, uint8_t p2) {
    // With counts 1 and 2 the pass costs 104 + 84 + 98 + 82 + 82 + 16 = 466 cycles, and the
    // function below gives 8 + 8 + 9 + 9 + 9 + 1 = 44 instructions. The higher label figure
    // belongs to the plural.
    auto label = [](uint8_t n) { return static_cast<int8_t>(n) <= 1 ? 84 : 98; };
    return 104 + label(p1) + label(p2) + 82 + 82 + 16;
}
uint64_t drawn_instructions(uint8_t p1, uint8_t p2) {
    auto label = [](uint8_t n) { return static_cast<int8_t>(n) <= 1 ? 8u : 9u; };
    return 8 + label(p1) + label(p2) + 9 + 9 + 1;
}

struct SuppressCase {
    const char* what;
    ScreenState state;
    int64_t cycles;
    uint64_t instructions;
};

// The growing totals fix the order of the tests: arcade operation, negative screen state, mode 21,
// mode 22, each adding two instructions. State $7F in the last case is still positive and gets
// past the second test.
const SuppressCase HOME_CREDITS_SUPPRESSED[] = {
    {"arcade operation", screen(0x01, 0x00, 13), 38, 3},
    {"a screen with its own texts (negative state)", screen(0x00, 0x80, 13), 62, 5},
    {"game mode 21", screen(0x00, 0x00, 21), 90, 7},
    {"game mode 22", screen(0x00, 0x7F, 22), 118, 9},
};

TEST(PauseStatusHomeCredits, NothingOutsideTheHomeGameScreens) {
    for (const SuppressCase& c : HOME_CREDITS_SUPPRESSED) {
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        c.state.apply(sm.m);
        const Outcome r = sm.run(DRAW_HOME_CREDITS);
        EXPECT_TRUE(r.calls.empty());
        EXPECT_TRUE(r.writes.empty());
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(PauseStatusHomeCredits, LabelsFollowTheSignedCountsAndDigitsIndexTheRow) {
    // The pairs cover both sides of the limit between one and many, and both ends of the signed
    // range, for either player.
    const struct {
        uint8_t p1, p2;
    } counts[] = {{0, 1}, {1, 2}, {2, 9}, {0x7F, 0x80}, {0xFF, 0x01}};
    for (const auto& c : counts) {
        // Converted to int, because a uint8_t would be printed as a character.
        SCOPED_TRACE(testing::Message() << int{c.p1} << " " << int{c.p2});
        StatusMachine sm;
        credits(c.p1, c.p2).apply(sm.m);
        const Outcome r = sm.run(DRAW_HOME_CREDITS);
        EXPECT_EQ(r.calls, credit_texts(c.p1, c.p2));
        EXPECT_TRUE(r.writes.empty());
        EXPECT_EQ(r.cycles, drawn_cycles(c.p1, c.p2));
        EXPECT_EQ(r.instructions, drawn_instructions(c.p1, c.p2));
    }
}

// Only a negative screen state suppresses the credits, and mode 20 lies just below the two
// excluded modes, so state 1 in mode 20 must draw all four texts.
TEST(PauseStatusHomeCredits, AnyOtherScreenStateStillDraws) {
    StatusMachine sm;
    ScreenState s = credits(1, 1);
    s.screen = 0x01;
    s.mode = 20;
    s.apply(sm.m);
    EXPECT_EQ(sm.run(DRAW_HOME_CREDITS).calls, credit_texts(1, 1));
}

struct CreditsEntryCase {
    const char* what;
    uint32_t entry;
    // D1 on entry. The digit code replaces only its low byte, so whatever stands above it goes
    // into the text address.
    uint32_t d1;
    std::vector<ServiceCall> calls;
    int64_t cycles;
    uint64_t instructions;
};

// The two digit entries skip the instruction that clears D1, hence 78 cycles instead of 82. With
// D1 = $00123400 player 1's address is moved by that amount, while player 2's digit is normal
// again because D1 is cleared before it.
const CreditsEntryCase CREDITS_ENTRY_CASES[] = {
    {"the plural label for player 1 whatever the count", 0x009DBC, 0,
     {text(0x009DD6, 0x0E00, 6, 0x707D, LABEL_MANY), credit_texts(0, 0)[1], credit_texts(0, 0)[2],
      credit_texts(0, 0)[3]},
     12 + 32 + 18 + 84 + 82 + 82 + 16, 6 + 8 + 9 + 9 + 1},
    {"player 1's digit: the upper bytes of D1 as found", 0x009E00, 0x00123400,
     {text(0x009E20, 0x0E00, 0, 0x715D, CHARACTER_ROW + 0x00123400), credit_texts(0, 0)[3]}, 78 + 82 + 16,
     8 + 9 + 1},
    {"player 2's digit", 0x009E22, 0x00000100, {text(0x009E42, 0x0E00, 0, 0x749D, CHARACTER_ROW + 0x100)}, 78 + 16,
     8 + 1},
    {"the closing return", 0x009E42, 0, {}, 16, 1},
};

TEST(PauseStatusHomeCredits, InnerEntriesRunOnFromTheirInstruction) {
    for (const CreditsEntryCase& c : CREDITS_ENTRY_CASES) {
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        // Both counts are zero, so the low byte adds nothing and an offset in the text address can
        // only come from D1.
        credits(0, 0).apply(sm.m);
        sm.m.d(1) = c.d1;
        const Outcome r = sm.run(c.entry);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// ---- draw_level_notice ----------------------------------------------------------------------

ScreenState level_screen(uint8_t arcade, uint8_t state, uint16_t mode, uint8_t off, uint16_t level) {
    // Extends the common screen state with the two inputs that only the level notice reads here.
    ScreenState s = screen(arcade, state, mode);
    s.notice_off = off;
    s.level = level;
    return s;
}

struct LevelCase {
    const char* what;
    ScreenState state;
    std::vector<ServiceCall> calls;
    int64_t cycles;
    uint64_t instructions;
};

// The digit is queued before its label. The row is indexed by the level plus one: level 0 takes
// the character at $00A693 and level 7 the one at $00A69A.
std::vector<ServiceCall> level_texts(uint16_t level) {
    return {text(0x009E9E, 0x0E00, 0, 0x72DD, CHARACTER_ROW + level + 1u), text_block(0x009EB6, 4, 0x723D, LEVEL_LABEL)};
}
// Must stay above LEVEL_CASES: objects in one source file are initialised in the order of their
// definition, and the table copies this list. The text goes to the same D3 position as the normal
// label.
const std::vector<ServiceCall> SETTING_8 = {text(0x009ED4, 0x6F00, 5, 0x723D, SETTING_8_TEXT)};

// Setting 8 is tested first, which is why it shows its text in any operation and mode at the same
// 106 cycles. After it come home operation, screen state, the system's setting and modes 21 and
// 22, two more instructions each. Unlike the credits, the notice is hidden by any non-zero screen
// state.
const LevelCase LEVEL_CASES[] = {
    {"arcade game: label and digit", level_screen(0x01, 0x00, 13, 0x00, 3), level_texts(3), 316, 28},
    {"level 0 shows the row's second character", level_screen(0x01, 0x00, 13, 0x00, 0), level_texts(0), 316, 28},
    {"level 7", level_screen(0x01, 0x00, 13, 0x00, 7), level_texts(7), 316, 28},
    {"home operation: nothing", level_screen(0x00, 0x00, 13, 0x00, 3), {}, 66, 5},
    {"any screen state hides it", level_screen(0x01, 0x01, 13, 0x00, 3), {}, 90, 7},
    {"the system's setting hides it", level_screen(0x01, 0x00, 13, 0x01, 3), {}, 118, 9},
    {"game mode 21", level_screen(0x01, 0x00, 21, 0x00, 3), {}, 146, 11},
    {"game mode 22", level_screen(0x01, 0x00, 22, 0x00, 3), {}, 174, 13},
    {"setting 8 in arcade operation", level_screen(0x01, 0x00, 13, 0x00, 8), SETTING_8, 106, 10},
    {"setting 8 in home operation on a screen of its own", level_screen(0x00, 0xFF, 21, 0xFF, 8), SETTING_8, 106,
     10},
};

TEST(PauseStatusLevelNotice, DigitLabelOrTheTextOfSettingEight) {
    for (const LevelCase& c : LEVEL_CASES) {
        SCOPED_TRACE(c.what);
        StatusMachine sm;
        c.state.apply(sm.m);
        const Outcome r = sm.run(DRAW_LEVEL_NOTICE);
        EXPECT_EQ(r.calls, c.calls);
        EXPECT_TRUE(r.writes.empty());
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(PauseStatusLevelNotice, LabelCallTakesTheRegistersAsFound) {
    StatusMachine sm;
    // Values that the normal path does not load. Finding them in the recorded call shows that this
    // entry lies behind the loads of D1, D3 and A0.
    sm.m.d(1) = 0x00000002;
    sm.m.d(3) = 0x00007000;
    sm.m.a(0) = 0x00A000;
    const Outcome r = sm.run(0x009EAE);
    EXPECT_EQ(r.calls, std::vector<ServiceCall>{text_block(0x009EB6, 2, 0x7000, 0x00A000)});
    EXPECT_EQ(r.cycles, 4 + 20 + 16);
    EXPECT_EQ(r.instructions, 3u);
}

}  // namespace
