// Starting an action and the per-frame update family: set_object_action records the action and
// resets the animation state; each update member calls its chain of object steps in order; the
// facing step derives not_mirrored from bit 7 of facing_flags.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "access_recorder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "routine_index.h"
#include "task_block.h"

namespace {

constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t UPDATE_OBJECT_FACING = 0x00EA30;
constexpr uint32_t OBJECT = 0x100300;        // A4: a task block of the pool
constexpr uint32_t OTHER_OBJECT = 0x100400;  // A2 for the entry inside the reset
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint32_t CALLER = 0x0F0000;  // a return address with no routine; never run

using Block = std::array<uint8_t, task_block::SIZE>;

// A block whose every byte is non-zero, with an animation that had ended (bit 7 of anim_flags),
// a frame on its way and an old action loaded.
Block used_object() {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x5A + 7 * i) | 0x01;
    b[task_block::ACTION] = 0x00;
    b[task_block::ACTION + 1] = 0x07;
    b[task_block::SEQUENCE] = 0x00;
    b[task_block::SEQUENCE + 1] = 0x0C;
    b[task_block::LOADED_SEQUENCE] = 0x00;
    b[task_block::LOADED_SEQUENCE + 1] = 0x0C;
    b[task_block::FRAME_INDEX] = 3;
    b[task_block::FRAME_FLAGS] = 0x60;
    b[task_block::ACTION_FLAGS] = 0x05;
    b[task_block::FRAME_TIMER] = 9;
    b[task_block::ANIM_FLAGS] = 0xB0;
    return b;
}

void put_block(GameMachine& m, uint32_t at, const Block& b) {
    for (size_t i = 0; i < b.size(); ++i) m.write8(at + static_cast<uint32_t>(i), b[i]);
}

Block get_block(const GameMachine& m, uint32_t at) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = m.read8(at + static_cast<uint32_t>(i));
    return b;
}

void expect_block(const Block& got, const Block& want) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "byte +" << i;
}

void set_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x10101010u * static_cast<uint32_t>(i + 1) + 0x0F;
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0800u * static_cast<uint32_t>(i + 1);
    m.a(2) = OTHER_OBJECT;
    m.a(4) = OBJECT;
    m.a(5) = 0x108000;
}

// The change that set_object_action makes to a block, for the action in d0.
void apply_action_start(Block& b, uint16_t action) {
    b[task_block::ACTION] = static_cast<uint8_t>(action >> 8);
    b[task_block::ACTION + 1] = static_cast<uint8_t>(action);
    b[task_block::LOADED_SEQUENCE] = 0xFF;
    b[task_block::LOADED_SEQUENCE + 1] = 0xFF;
    b[task_block::FRAME_INDEX] = 0;
    b[task_block::ACTION_FLAGS] = 0;
    b[task_block::FRAME_TIMER] = 0;
    b[task_block::FRAME_FLAGS] = 0;
    b[task_block::ANIM_FLAGS] = 0;
}

// Each entry of set_object_action, called as a subroutine: what it changes in the object (and,
// for the entry inside the reset, in the word at A2 + 126), flags, cycles and instructions.
TEST(ObjectUpdateSetAction, EveryEntryEndsAsStated) {
    enum class Effect { whole_reset, second_half, ori_at_a2 };
    struct Case {
        uint32_t entry;
        Effect effect;
        uint8_t ccr_in;
        uint16_t word_at_a2;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00E9DC, Effect::whole_reset, 0x1B, 0x0000, 0x14, 108, 7},  // X kept
        {0x00E9DC, Effect::whole_reset, 0x0B, 0x0000, 0x04, 108, 7},
        {0x00E9EE, Effect::second_half, 0x1B, 0x0000, 0x14, 48, 3},
        {0x00E9F0, Effect::ori_at_a2, 0x17, 0x8001, 0x18, 36, 2},     // result $C22D
        {0x00E9F0, Effect::ori_at_a2, 0x07, 0x0010, 0x00, 36, 2},     // result $423C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry << " ccr $"
                                        << int{c.ccr_in});
        GameMachine m;
        const Block before = used_object();
        put_block(m, OBJECT, before);
        m.write16(OTHER_OBJECT + 126, c.word_at_a2);
        set_registers(m);
        m.d(0) = 0xABCD1234;
        set_ccr(m, c.ccr_in);
        std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        ASSERT_TRUE(m.call(c.entry, 1000));

        EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
        EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
        EXPECT_EQ(ccr(), c.ccr_out);
        for (int r = 0; r < 16; ++r) EXPECT_EQ(cpu.m68k_regs[r], regs[r]) << "register " << r;
        Block want = before;
        if (c.effect == Effect::whole_reset) apply_action_start(want, 0x1234);
        if (c.effect == Effect::second_half) {
            want[task_block::FRAME_FLAGS] = 0;
            want[task_block::ANIM_FLAGS] = 0;
        }
        expect_block(get_block(m, OBJECT), want);
        const uint16_t at_a2 = c.effect == Effect::ori_at_a2 ? c.word_at_a2 | 0x422C : c.word_at_a2;
        EXPECT_EQ(m.read16(OTHER_OBJECT + 126), at_a2);
    }
}

// The stores in their order and sizes, with no reads of the object, then the return.
TEST(ObjectUpdateSetAction, BusAccessesInOrder) {
    GameMachine m;
    put_block(m, OBJECT, used_object());
    set_registers(m);
    m.d(0) = 0x00000021;
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), CALLER);

    access_log_begin();
    m.run_block(SET_OBJECT_ACTION);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_EQ(m.pc(), CALLER);
    EXPECT_EQ(m.a(7), STACK_TOP);

    const Access expected[] = {
        {1, 2, OBJECT + task_block::ACTION, 0x0021},
        {1, 2, OBJECT + task_block::LOADED_SEQUENCE, 0xFFFF},
        {1, 1, OBJECT + task_block::FRAME_INDEX, 0x00},
        {1, 2, OBJECT + task_block::ACTION_FLAGS, 0x0000},
        {1, 1, OBJECT + task_block::FRAME_FLAGS, 0x00},
        {1, 1, OBJECT + task_block::ANIM_FLAGS, 0x00},
        {0, 2, STACK_TOP - 4, CALLER >> 16},
        {0, 2, STACK_TOP - 2, CALLER & 0xFFFF},
    };
    expect_log(log, count, expected);
}

// Changing the action twice before the next animation step leaves exactly what one call with the
// second action leaves: only that one will be loaded. The sequence word and the display fields
// of the old action are not touched, so the old frame stays on show until the load.
TEST(ObjectUpdateSetAction, SecondCallOnlyReplacesTheAction) {
    GameMachine m;
    const Block before = used_object();
    put_block(m, OBJECT, before);
    set_registers(m);
    m.d(0) = 0x0005;
    ASSERT_TRUE(m.call(SET_OBJECT_ACTION, 1000));
    m.d(0) = 0x0009;
    ASSERT_TRUE(m.call(SET_OBJECT_ACTION, 1000));

    Block want = before;
    apply_action_start(want, 0x0009);
    expect_block(get_block(m, OBJECT), want);
    EXPECT_EQ(m.read16(OBJECT + task_block::SEQUENCE), 0x000C);
}

// Each member from its first entry: one block per call, the step's return simulated by popping
// the pushed address, until the member returns to its caller. Every call entry costs 18 cycles
// and pushes the next entry; the final RTS costs 16; registers and flags pass through untouched.
TEST(ObjectUpdateFamily, MembersCallTheirStepsInOrder) {
    struct Member {
        const char* name;
        uint32_t entry;
        std::vector<uint32_t> steps;
    };
    const Member members[] = {
        {"update_object", 0x00E9F8, {0x00EA30, 0x00ED92, 0x00EA42, 0x00EEFE}},
        {"update_object_in_place", 0x00EA0A, {0x00EA30, 0x00EA42}},
        {"update_fighter_object", 0x00EA14, {0x00EA30, 0x00ECFA, 0x00EA42}},
        {"update_object_display", 0x00EA22, {0x00EEFE, 0x00EDC6, 0x00EEB0}},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        GameMachine m;
        put_block(m, OBJECT, used_object());
        set_registers(m);
        set_ccr(m, 0x15);
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), CALLER);
        std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);

        uint32_t pc = member.entry;
        for (uint32_t step : member.steps) {
            SCOPED_TRACE(testing::Message() << "entry $" << std::hex << pc);
            const int64_t cycles0 = cpu.cycles;
            const uint64_t instr0 = cpu.instr_count;
            m.run_block(pc);
            EXPECT_EQ(cpu.cycles - cycles0, 18);
            EXPECT_EQ(cpu.instr_count - instr0, 1u);
            ASSERT_EQ(m.pc(), step);
            ASSERT_EQ(m.a(7), STACK_TOP - 8);
            EXPECT_EQ(m.read32(m.a(7)), pc + 4) << "the return address is the next entry";
            EXPECT_EQ(ccr(), 0x15);
            pc = m.read32(m.a(7));  // the step returns
            m.a(7) += 4;
        }
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;
        m.run_block(pc);
        EXPECT_EQ(cpu.cycles - cycles0, 16);
        EXPECT_EQ(cpu.instr_count - instr0, 1u);
        EXPECT_EQ(m.pc(), CALLER);
        EXPECT_EQ(ccr(), 0x15);
        for (int r = 0; r < 16; ++r) EXPECT_EQ(cpu.m68k_regs[r], regs[r] + (r == REG_A7 ? 4 : 0))
            << "register " << r;
        expect_block(get_block(m, OBJECT), used_object());
    }
}

// not_mirrored is 1 exactly when bit 7 of facing_flags is clear; D0 holds it in all 32 bits,
// D1's low byte the flag byte.
TEST(ObjectUpdateFacing, NotMirroredFollowsBit7) {
    struct Case {
        uint8_t facing;
        uint8_t not_mirrored;
        uint8_t ccr_in;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00, 1, 0x1F, 0x10, 60, 6},
        {0x7F, 1, 0x0F, 0x00, 60, 6},
        {0x01, 1, 0x04, 0x00, 60, 6},
        {0x80, 0, 0x1B, 0x14, 54, 5},
        {0xFF, 0, 0x0B, 0x04, 54, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing $" << std::hex << int{c.facing});
        GameMachine m;
        Block before = used_object();
        before[task_block::FACING] = c.facing;
        before[task_block::NOT_MIRRORED] = 0x5A;
        put_block(m, OBJECT, before);
        set_registers(m);
        m.d(0) = 0xFFFFFFFF;
        m.d(1) = 0x12345678;
        set_ccr(m, c.ccr_in);
        std::vector<uint32_t> regs(cpu.m68k_regs, cpu.m68k_regs + 16);
        const int64_t cycles0 = cpu.cycles;
        const uint64_t instr0 = cpu.instr_count;

        ASSERT_TRUE(m.call(UPDATE_OBJECT_FACING, 1000));

        EXPECT_EQ(cpu.cycles - cycles0, c.cycles);
        EXPECT_EQ(cpu.instr_count - instr0, c.instructions);
        EXPECT_EQ(m.d(0), c.not_mirrored);
        EXPECT_EQ(m.d(1), 0x12345600u | c.facing);
        EXPECT_EQ(ccr(), c.ccr_out);
        for (int r = 2; r < 16; ++r) EXPECT_EQ(cpu.m68k_regs[r], regs[r]) << "register " << r;
        Block want = before;
        want[task_block::NOT_MIRRORED] = c.not_mirrored;
        expect_block(get_block(m, OBJECT), want);
    }
}

const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

// An instruction start that is not an entry stops the program.
TEST(ObjectUpdateDeathTest, WrongEntryIsFatal) {
    struct Case {
        const char* routine;
        uint32_t pc;
        const char* message;
    };
    const Case cases[] = {
        {"set_object_action", 0x00E9E0, "entered at \\$00E9E0, which it does not contain"},
        {"update_object", 0x00EA0A, "entered at \\$00EA0A, which it does not contain"},
        {"update_object_facing", 0x00EA3C, "entered at \\$00EA3C, which it does not contain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        const TranslatedRoutine* r = routine_named(c.routine);
        ASSERT_NE(r, nullptr);
        EXPECT_DEATH(
            {
                cpu.m68k_regs[REG_PC] = c.pc;
                r->routine();
            },
            c.message);
    }
}

}  // namespace
