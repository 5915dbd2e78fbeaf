// The animation step: a changed sequence has its script and first frame loaded; otherwise the
// frame timer runs down and, once it has passed zero, the frame flags move the animation on,
// loop it to frame 0 or end it. The two loaders belong to other code and are stood in for here:
// the script load stores the sequence into both sequence words and zeroes the index and flag
// bytes (the pointers it stores hold plain addresses), the frame load copies the timing word and
// the flag byte of the indexed frame. Only the step's own blocks run, so their costs add up to
// its path totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "task_block.h"

namespace {

namespace tb = task_block;

constexpr uint32_t STEP = 0x00EA42;
constexpr uint32_t LOAD_SCRIPT = 0x00EABE;
constexpr uint32_t LOAD_FRAME = 0x00EC50;
constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t OBJECT = 0x100600;
constexpr uint32_t D0_ON_ENTRY = 0x12345678;

struct Frame {
    uint8_t action_flags, duration, frame_flags;
};

struct Animation {
    uint16_t sequence;  // what the script load resolves the action to
    std::vector<Frame> frames;
};

struct LoaderCall {
    uint32_t target;
    uint32_t return_address;
    uint8_t frame_index;  // +102 when the loader is entered
    bool operator==(const LoaderCall&) const = default;
};

void PrintTo(const LoaderCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " frame " << std::dec
        << int(c.frame_index) << "}";
}

// What the stood-in loaders leave in the object.
void stand_in_script_load(GameMachine& m, const Animation& anim) {
    m.write16(OBJECT + tb::SEQUENCE, anim.sequence);
    m.write16(OBJECT + tb::LOADED_SEQUENCE, anim.sequence);
    m.write8(OBJECT + tb::FRAME_INDEX, 0);
    m.write8(OBJECT + tb::FRAME_FLAGS, 0);
}

void stand_in_frame_load(GameMachine& m, const Animation& anim) {
    const Frame& f = anim.frames[m.read8(OBJECT + tb::FRAME_INDEX) % anim.frames.size()];
    m.write8(OBJECT + tb::ACTION_FLAGS, f.action_flags);
    m.write8(OBJECT + tb::FRAME_TIMER, f.duration);
    m.write8(OBJECT + tb::FRAME_FLAGS, f.frame_flags);
}

// One animation step of the object, run as a subroutine block by block until it returns.
std::vector<LoaderCall> step(GameMachine& m, const Animation& anim) {
    std::vector<LoaderCall> calls;
    m.a(4) = OBJECT;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = STEP;
    for (int blocks = 0; (m.pc() & 0xFFFFFF) != GameMachine::RETURN_SENTINEL; ++blocks) {
        if (blocks > 16) {
            ADD_FAILURE() << "the animation step does not return";
            break;
        }
        const uint32_t at = m.pc() & 0xFFFFFF;
        if (at == LOAD_SCRIPT || at == LOAD_FRAME) {
            calls.push_back({at, m.read32(m.a(7)), m.read8(OBJECT + tb::FRAME_INDEX)});
            if (at == LOAD_SCRIPT) stand_in_script_load(m, anim);
            else stand_in_frame_load(m, anim);
            m.pc() = m.read32(m.a(7));
            m.a(7) += 4;
            continue;
        }
        m.run_block(at);
        if (::testing::Test::HasFatalFailure()) break;
    }
    return calls;
}

// The frames used by the single-step cases: frame i has action flags $10 + i, duration 4 + i.
const Animation THREE_FRAMES = {0x0007, {{0x10, 4, 0x00}, {0x11, 5, 0x00}, {0x12, 6, 0x00}}};

struct StepCase {
    const char* what;
    uint8_t anim_flags;
    uint16_t sequence, loaded_sequence;
    uint8_t frame_index, frame_flags, frame_timer;
    std::vector<LoaderCall> calls;
    uint8_t anim_flags_after, frame_index_after, frame_flags_after;
    uint16_t timing_word_after;  // action_flags and frame_timer ($5A and the timer before)
    uint8_t ccr_after;           // entered with all five flags set
    int64_t cycles;
    uint64_t instructions;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

LoaderCall frame_load(uint32_t return_address, uint8_t index) { return {LOAD_FRAME, return_address, index}; }

const StepCase STEP_CASES[] = {
    {"held: nothing changes", 0x80, 7, 7, 1, 0x00, 3, {}, 0x80, 1, 0x00, 0x5A03, 0x1B, 40, 3},
    {"ended with other bits: still held", 0xB0, 7, 3, 1, 0x20, 0, {}, 0xB0, 1, 0x20, 0x5A00, 0x1B, 40, 3},
    {"a new action: script and frame 0, not counted down", 0x00, 5, 0xFFFF, 2, 0x40, 0,
     {{LOAD_SCRIPT, 0x00EA5E, 2}, frame_load(0x00EA62, 0)}, 0x00, 0, 0x00, 0x1004, 0x11, 80 + 18 + 16, 8},
    {"counting down", 0x00, 7, 7, 1, 0x00, 3, {}, 0x00, 1, 0x00, 0x5A02, 0x00, 116, 9},
    {"reached zero with the end bit: ends", 0x30, 7, 7, 1, 0x20, 1, {}, 0xB0, 1, 0x20, 0x5A00, 0x04, 148, 11},
    {"reached zero without the end bit: waits", 0x00, 7, 7, 1, 0x00, 1, {}, 0x00, 1, 0x00, 0x5A00, 0x04, 130, 10},
    {"end and loop bits at zero: ends, no loop", 0x00, 7, 7, 2, 0x60, 1, {}, 0x80, 2, 0x60, 0x5A00, 0x04, 148, 11},
    {"wrapped, loop bit on frame 0: ends", 0x00, 7, 7, 0, 0x40, 0, {}, 0x80, 0, 0x40, 0x5AFF, 0x14, 182, 14},
    {"wrapped, loop bit: back to frame 0", 0x00, 7, 7, 2, 0x40, 0, {frame_load(0x00EAB4, 0)}, 0x00, 0, 0x00, 0x1004,
     0x14, 214 + 16, 17},
    {"wrapped, loop bit wins over the end bit", 0x00, 7, 7, 2, 0x60, 0, {frame_load(0x00EAB4, 0)}, 0x00, 0, 0x00,
     0x1004, 0x14, 214 + 16, 17},
    {"wrapped, end bit: ends on the wrapped counter", 0x00, 7, 7, 1, 0x20, 0, {}, 0x80, 1, 0x20, 0x5AFF, 0x1D, 188, 14},
    {"wrapped: next frame", 0x00, 7, 7, 1, 0x00, 0, {frame_load(0x00EA9A, 2)}, 0x00, 2, 0x00, 0x1206, 0x00, 188 + 16,
     15},
    {"frame 255 moves on to frame 0", 0x00, 7, 7, 255, 0x00, 0, {frame_load(0x00EA9A, 0)}, 0x00, 0, 0x00, 0x1004, 0x15,
     188 + 16, 15},
    // set_object_action while the sequence word already held $FFFF: no script load; the cleared
    // timer wraps at once and the animation moves to frame 1 of whatever pointers it holds.
    {"sequence $FFFF equals the cleared request: no reload", 0x00, 0xFFFF, 0xFFFF, 0, 0x00, 0,
     {frame_load(0x00EA9A, 1)}, 0x00, 1, 0x00, 0x1105, 0x00, 188 + 16, 15},
};

class StepObjectAnimationPaths : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepObjectAnimationPaths, OneStep) {
    const StepCase& c = GetParam();
    GameMachine m;
    m.write8(OBJECT + tb::ANIM_FLAGS, c.anim_flags);
    m.write16(OBJECT + tb::SEQUENCE, c.sequence);
    m.write16(OBJECT + tb::LOADED_SEQUENCE, c.loaded_sequence);
    m.write32(OBJECT + tb::FRAME_PTR, static_cast<uint32_t>(c.frame_index) << 24 | 0x200400);
    m.write32(OBJECT + tb::FRAME_DATA_PTR, static_cast<uint32_t>(c.frame_flags) << 24 | 0x200800);
    m.write8(OBJECT + tb::ACTION_FLAGS, 0x5A);
    m.write8(OBJECT + tb::FRAME_TIMER, c.frame_timer);
    m.d(0) = D0_ON_ENTRY;
    set_ccr(m, 0x1F);
    const uint32_t sp = m.a(7);

    const std::vector<LoaderCall> calls = step(m, THREE_FRAMES);

    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(m.read8(OBJECT + tb::ANIM_FLAGS), c.anim_flags_after);
    EXPECT_EQ(m.read8(OBJECT + tb::FRAME_INDEX), c.frame_index_after);
    EXPECT_EQ(m.read8(OBJECT + tb::FRAME_FLAGS), c.frame_flags_after);
    EXPECT_EQ(m.read16(OBJECT + tb::ACTION_FLAGS), c.timing_word_after);
    // The pointers' address bytes are never touched by the step.
    EXPECT_EQ(m.read32(OBJECT + tb::FRAME_PTR) & 0xFFFFFF, 0x200400u);
    EXPECT_EQ(m.read32(OBJECT + tb::FRAME_DATA_PTR) & 0xFFFFFF, 0x200800u);
    EXPECT_EQ(ccr(), c.ccr_after);
    EXPECT_EQ(m.d(0), (c.anim_flags & 0x80) ? D0_ON_ENTRY : (D0_ON_ENTRY & 0xFFFF0000u) | c.sequence);
    EXPECT_EQ(m.a(4), OBJECT);
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(cpu.cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count, c.instructions);
}

INSTANTIATE_TEST_SUITE_P(StepObjectAnimation, StepObjectAnimationPaths, ::testing::ValuesIn(STEP_CASES));

// Step after step from a freshly set action: what the frame index and timer read after each
// step, and whether the animation has ended.
struct After {
    uint8_t frame_index, frame_timer;
    bool ended;
    bool operator==(const After&) const = default;
};

void PrintTo(const After& a, std::ostream* os) {
    *os << "{frame " << int(a.frame_index) << " timer " << int(a.frame_timer) << (a.ended ? " ended}" : "}");
}

struct Timeline {
    const char* what;
    std::vector<Frame> frames;
    std::vector<After> after_each_step;
};

const Timeline TIMELINES[] = {
    {"duration 3 is shown for 4 steps, then the next frame; its end bit ends it",
     {{0, 3, 0x00}, {0, 1, 0x20}},
     {{0, 3, false}, {0, 2, false}, {0, 1, false}, {0, 0, false}, {1, 1, false}, {1, 0, true}, {1, 0, true}}},
    {"duration 3 with the end bit ends on the third step after the load",
     {{0, 3, 0x20}},
     {{0, 3, false}, {0, 2, false}, {0, 1, false}, {0, 0, true}, {0, 0, true}}},
    {"duration 0 with the end bit ends on the first step, through the wrap",
     {{0, 0, 0x20}},
     {{0, 0, false}, {0, 0xFF, true}, {0, 0xFF, true}}},
    {"a two-frame loop",
     {{0, 1, 0x00}, {0, 0, 0x40}},
     {{0, 1, false}, {0, 0, false}, {1, 0, false}, {0, 1, false}, {0, 0, false}, {1, 0, false}, {0, 1, false}}},
    {"a one-frame loop ends at its wrap",
     {{0, 2, 0x40}},
     {{0, 2, false}, {0, 1, false}, {0, 0, false}, {0, 0xFF, true}, {0, 0xFF, true}}},
    {"end and loop bits on the last frame: ends at zero",
     {{0, 1, 0x00}, {0, 2, 0x60}},
     {{0, 1, false}, {0, 0, false}, {1, 2, false}, {1, 1, false}, {1, 0, true}}},
};

void PrintTo(const Timeline& t, std::ostream* os) { *os << t.what; }

// The state set_object_action leaves: a reload requested, index, flags, timing word and
// animation flags cleared; the sequence word still the previous action's.
void fresh_action(GameMachine& m) {
    m.write16(OBJECT + tb::SEQUENCE, 0x0003);
    m.write16(OBJECT + tb::LOADED_SEQUENCE, 0xFFFF);
    m.write32(OBJECT + tb::FRAME_PTR, 0x00200400);
    m.write32(OBJECT + tb::FRAME_DATA_PTR, 0x00200800);
    m.write16(OBJECT + tb::ACTION_FLAGS, 0);
    m.write8(OBJECT + tb::ANIM_FLAGS, 0);
}

After state_after(GameMachine& m) {
    return {m.read8(OBJECT + tb::FRAME_INDEX), m.read8(OBJECT + tb::FRAME_TIMER),
            (m.read8(OBJECT + tb::ANIM_FLAGS) & 0x80) != 0};
}

class StepObjectAnimationTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(StepObjectAnimationTimeline, StepByStep) {
    const Timeline& t = GetParam();
    const Animation anim{0x0009, t.frames};
    GameMachine m;
    fresh_action(m);
    std::vector<After> seen;
    for (size_t i = 0; i < t.after_each_step.size(); ++i) {
        const std::vector<LoaderCall> calls = step(m, anim);
        if (i == 0) {
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[0].target, LOAD_SCRIPT) << "the first step loads the script";
        } else {
            for (const LoaderCall& c : calls) EXPECT_EQ(c.target, LOAD_FRAME) << "one script load per action";
        }
        seen.push_back(state_after(m));
    }
    EXPECT_EQ(seen, t.after_each_step);
}

INSTANTIATE_TEST_SUITE_P(StepObjectAnimation, StepObjectAnimationTimeline, ::testing::ValuesIn(TIMELINES));

// An ended animation stays ended until the object starts an action: set_object_action clears the
// end bit and asks for a reload, and the next step starts the new script at frame 0.
TEST(StepObjectAnimationRestart, SetObjectActionRestartsAnEndedAnimation) {
    const Animation first{0x0002, {{0, 0, 0x20}}};
    const Animation second{0x0005, {{0x01, 2, 0x00}}};
    GameMachine m;
    fresh_action(m);
    step(m, first);
    step(m, first);
    ASSERT_TRUE(state_after(m).ended);
    EXPECT_TRUE(step(m, first).empty());

    m.a(4) = OBJECT;
    m.d(0) = 0x0021;
    ASSERT_TRUE(m.call(SET_OBJECT_ACTION));
    EXPECT_EQ(m.read16(OBJECT + tb::ACTION), 0x0021);

    const std::vector<LoaderCall> calls = step(m, second);
    const std::vector<LoaderCall> expected = {{LOAD_SCRIPT, 0x00EA5E, 0}, frame_load(0x00EA62, 0)};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(state_after(m), (After{0, 2, false}));
    EXPECT_EQ(m.read16(OBJECT + tb::SEQUENCE), 0x0005);
    EXPECT_EQ(m.read8(OBJECT + tb::ACTION_FLAGS), 0x01);
}

// One block from each resume entry, with the flags as found: the next PC, the return address it
// pushed (0 for a return), the fields it changed and its cost.
struct EntryCase {
    const char* what;
    uint32_t entry;
    uint8_t ccr_in;
    uint8_t frame_index, frame_flags;
    uint32_t next_pc, pushed;
    uint8_t anim_flags_after, frame_index_after, frame_flags_after;
    uint16_t timing_word_after;
    int64_t cycles;
    uint64_t instructions;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

constexpr uint32_t RET = GameMachine::RETURN_SENTINEL;

const EntryCase ENTRY_CASES[] = {
    {"after the SUBQ.B, neither Z nor C: return", 0x00EA68, 0x00, 4, 0x20, RET, 0, 0x00, 4, 0x20, 0x3344, 40, 3},
    {"after the SUBQ.B, Z and end bit: ends", 0x00EA68, 0x04, 4, 0x20, RET, 0, 0x80, 4, 0x20, 0x3344, 72, 5},
    {"after the SUBQ.B, Z and C: Z is tested first", 0x00EA68, 0x05, 4, 0x00, RET, 0, 0x00, 4, 0x00, 0x3344, 54, 4},
    {"after the SUBQ.B, C: next frame", 0x00EA68, 0x01, 4, 0x00, LOAD_FRAME, 0x00EA9A, 0x00, 5, 0x00, 0x3344, 112, 8},
    {"after the SUBQ.B, C and loop bit: frame 0", 0x00EA68, 0x01, 4, 0x40, LOAD_FRAME, 0x00EAB4, 0x00, 0, 0x00, 0x0000,
     138, 10},
    {"at the end test, Z set: next frame", 0x00EA8E, 0x04, 4, 0x20, LOAD_FRAME, 0x00EA9A, 0x00, 5, 0x20, 0x3344, 46, 3},
    {"at the end test, Z clear: ends", 0x00EA8E, 0x00, 4, 0x00, RET, 0, 0x80, 4, 0x00, 0x3344, 46, 3},
    {"after the script load: frame 0 is loaded", 0x00EA5E, 0x00, 4, 0x00, LOAD_FRAME, 0x00EA62, 0x00, 4, 0x00, 0x3344,
     18, 1},
    {"after the first frame load", 0x00EA62, 0x00, 4, 0x00, RET, 0, 0x00, 4, 0x00, 0x3344, 16, 1},
    {"after a next-frame load", 0x00EA9A, 0x00, 4, 0x00, RET, 0, 0x00, 4, 0x00, 0x3344, 16, 1},
    {"after a loop load", 0x00EAB4, 0x00, 4, 0x00, RET, 0, 0x00, 4, 0x00, 0x3344, 16, 1},
};

class StepObjectAnimationEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StepObjectAnimationEntry, OneBlock) {
    const EntryCase& c = GetParam();
    GameMachine m;
    m.a(4) = OBJECT;
    m.a(7) -= 4;
    m.write32(m.a(7), RET);
    const uint32_t sp = m.a(7);
    m.write32(OBJECT + tb::FRAME_PTR, static_cast<uint32_t>(c.frame_index) << 24 | 0x200400);
    m.write32(OBJECT + tb::FRAME_DATA_PTR, static_cast<uint32_t>(c.frame_flags) << 24 | 0x200800);
    m.write16(OBJECT + tb::ACTION_FLAGS, 0x3344);
    m.d(0) = D0_ON_ENTRY;
    set_ccr(m, c.ccr_in);

    m.run_block(c.entry);

    EXPECT_EQ(m.pc(), c.next_pc);
    if (c.pushed != 0) {
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
    } else {
        EXPECT_EQ(m.a(7), sp + 4);
    }
    EXPECT_EQ(m.read8(OBJECT + tb::ANIM_FLAGS), c.anim_flags_after);
    EXPECT_EQ(m.read8(OBJECT + tb::FRAME_INDEX), c.frame_index_after);
    EXPECT_EQ(m.read8(OBJECT + tb::FRAME_FLAGS), c.frame_flags_after);
    EXPECT_EQ(m.read16(OBJECT + tb::ACTION_FLAGS), c.timing_word_after);
    EXPECT_EQ(m.d(0), D0_ON_ENTRY) << "resumed after the sequence test, D0 is left alone";
    EXPECT_EQ(cpu.cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count, c.instructions);
}

INSTANTIATE_TEST_SUITE_P(StepObjectAnimation, StepObjectAnimationEntry, ::testing::ValuesIn(ENTRY_CASES));

// Entered inside the first call: its words run as ORI.W #$6100,-(A2) and
// BSET D0,117(A0,D4.L), then the step goes on at the SUBQ.B of the frame timer.
TEST(StepObjectAnimationInsideCall, RunsTheDecodedWordsThenCountsDown) {
    constexpr uint32_t WORD_AT = 0x101000, BYTE_BASE = 0x101100;
    GameMachine m;
    m.a(4) = OBJECT;
    m.a(7) -= 4;
    m.write32(m.a(7), RET);
    m.a(2) = WORD_AT + 2;
    m.write16(WORD_AT, 0x0012);
    m.a(0) = BYTE_BASE;
    m.d(4) = 0x10;
    m.d(0) = 0x0000000B;  // bit 3: the bit number is taken modulo 8
    m.write8(BYTE_BASE + 0x10 + 117, 0x01);
    m.write8(OBJECT + tb::FRAME_TIMER, 3);
    set_ccr(m, 0x1F);

    m.run_block(0x00EA5C);

    EXPECT_EQ(m.a(2), WORD_AT);
    EXPECT_EQ(m.read16(WORD_AT), 0x6112);
    EXPECT_EQ(m.read8(BYTE_BASE + 0x10 + 117), 0x09);
    EXPECT_EQ(m.read8(OBJECT + tb::FRAME_TIMER), 2);
    EXPECT_EQ(m.pc(), RET);
    EXPECT_EQ(ccr(), 0x00) << "the SUBQ.B's flags";
    EXPECT_EQ(m.d(0), 0x0000000Bu);
    EXPECT_EQ(cpu.cycles, 36 + 116 - 60);
    EXPECT_EQ(cpu.instr_count, 2u + 9 - 5);
}

}  // namespace
