// The per-frame work of the vertical-blank interrupt: a sent frame releases the main loop and
// calls its outputs in their fixed order, a lag frame only keeps a raster effect going, and the
// palette-bank request is taken once (bank 1) or held (bank 0). The services it calls belong to
// other code; they are stood in for by returning at once, so that only the frame work's own
// blocks run and their costs add up to its path totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "machine/palette.h"

namespace {

constexpr uint32_t FRAME_WORK = 0x001044;
constexpr uint32_t BANK_AND_SLOTS = 0x001090;
constexpr uint32_t HANDLER_RETURN = 0x001038;  // where the vertical-blank handler goes on

constexpr uint32_t PALETTE_COPY_REQUEST = 0x10418D;
constexpr uint32_t SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t PALETTE_BANK_SELECT = 0x1056B9;

constexpr uint32_t RUN_PALETTE_COPY_QUEUE = 0x009A34;
constexpr uint32_t BUILD_SPRITE_BLOCKS = 0x002850;
constexpr uint32_t RUN_TRANSFER_QUEUE = 0x001BAC;
constexpr uint32_t SOUND_COMMAND_OUTPUT = 0x07535A;
constexpr uint32_t COPY_PALETTE_SLOTS = 0x073224;
constexpr uint32_t SPRITE_BLOCKS_SECOND_HALF = 0x002C00;
constexpr uint32_t RUN_RASTER_FRAME_ROUTINE = 0x0010DA;
constexpr uint32_t RUN_RASTER_LAG_ROUTINE = 0x001152;

constexpr uint32_t STOOD_IN[] = {RUN_PALETTE_COPY_QUEUE, BUILD_SPRITE_BLOCKS,     RUN_TRANSFER_QUEUE,
                                 SOUND_COMMAND_OUTPUT,   COPY_PALETTE_SLOTS,      SPRITE_BLOCKS_SECOND_HALF,
                                 RUN_RASTER_FRAME_ROUTINE, RUN_RASTER_LAG_ROUTINE};

struct ServiceCall {
    uint32_t target;
    uint32_t return_address;
    uint32_t a5;
    uint32_t d0;
    bool operator==(const ServiceCall&) const = default;
};

// The call of the frame work by the vertical-blank handler.
void push_handler_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), HANDLER_RETURN);
}

// Runs the frame work's blocks from pc until it returns to the handler; each call of a stood-in
// service is recorded and returned from at once.
std::vector<ServiceCall> run_frame_work(GameMachine& m, uint32_t pc) {
    std::vector<ServiceCall> calls;
    m.pc() = pc;
    for (int blocks = 0; (m.pc() & 0xFFFFFF) != HANDLER_RETURN; ++blocks) {
        if (blocks > 64) {
            ADD_FAILURE() << "the frame work does not return";
            break;
        }
        const uint32_t at = m.pc() & 0xFFFFFF;
        if (std::find(std::begin(STOOD_IN), std::end(STOOD_IN), at) != std::end(STOOD_IN)) {
            calls.push_back({at, m.read32(m.a(7)), m.a(5), m.d(0)});
            m.pc() = m.read32(m.a(7));
            m.a(7) += 4;
            continue;
        }
        m.run_block(at);
        if (::testing::Test::HasFatalFailure()) break;
    }
    return calls;
}

ServiceCall sent(uint32_t target, uint32_t return_address, uint32_t d0) {
    return {target, return_address, 0x108000, d0};
}

void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " a5 $" << c.a5 << " d0 $" << c.d0
        << "}";
}

struct FrameCase {
    const char* what;
    uint8_t copy_request, mode, bank_select;
    uint32_t d0;
    std::vector<ServiceCall> calls;
    uint8_t copy_request_after, bank_select_after;
    int palette_bank_before, palette_bank_after;
    uint32_t d0_after;
    int64_t cycles;
    uint64_t instructions;
};

const FrameCase FRAME_CASES[] = {
    {"a sent frame without raster mode or bank request", 0xFF, 0, 0x00, 0x5555AAAA,
     {sent(RUN_PALETTE_COPY_QUEUE, 0x001056, 0x5555AAAA), sent(BUILD_SPRITE_BLOCKS, 0x00105C, 0x5555AAAA),
      sent(RUN_TRANSFER_QUEUE, 0x001062, 0x5555AAAA), sent(COPY_PALETTE_SLOTS, 0x0010B0, 0x5555AAAA),
      sent(SOUND_COMMAND_OUTPUT, 0x00106C, 0x5555AAAA)},
     0x00, 0x00, 1, 1, 0x00000000, 60 + 20 + 20 + 18 + 42 + 16 + 20 + 42, 4 + 1 + 1 + 1 + 3 + 1 + 1 + 4},
    {"any non-zero request sends the frame; mode 4 runs the raster frame routine", 0x01, 4, 0x00, 0x5555AAAA,
     {sent(RUN_PALETTE_COPY_QUEUE, 0x001056, 0x5555AAAA), sent(BUILD_SPRITE_BLOCKS, 0x00105C, 0x5555AAAA),
      sent(RUN_TRANSFER_QUEUE, 0x001062, 0x5555AAAA), sent(COPY_PALETTE_SLOTS, 0x0010B0, 0x5555AAAA),
      sent(SOUND_COMMAND_OUTPUT, 0x00106C, 0x5555AAAA), sent(RUN_RASTER_FRAME_ROUTINE, 0x00107A, 4)},
     0x00, 0x00, 0, 0, 0x00000004, 60 + 20 + 20 + 18 + 42 + 16 + 20 + 46 + 16,
     4 + 1 + 1 + 1 + 3 + 1 + 1 + 4 + 1},
    {"bank request $80: bank 1 once, then the slot copy", 0xFF, 12, 0x80, 0xFFFFFFFF,
     {sent(RUN_PALETTE_COPY_QUEUE, 0x001056, 0xFFFFFFFF), sent(BUILD_SPRITE_BLOCKS, 0x00105C, 0xFFFFFFFF),
      sent(RUN_TRANSFER_QUEUE, 0x001062, 0xFFFFFFFF), sent(COPY_PALETTE_SLOTS, 0x0010B0, 0xFFFFFFFF),
      sent(SOUND_COMMAND_OUTPUT, 0x00106C, 0xFFFFFFFF), sent(RUN_RASTER_FRAME_ROUTINE, 0x00107A, 12)},
     0x00, 0x00, 0, 1, 12, 60 + 20 + 20 + 18 + 96 + 16 + 20 + 46 + 16, 4 + 1 + 1 + 1 + 6 + 1 + 1 + 4 + 1},
    {"bank request $81: bank 0, the choice kept, no slot copy", 0xFF, 0, 0x81, 7,
     {sent(RUN_PALETTE_COPY_QUEUE, 0x001056, 7), sent(BUILD_SPRITE_BLOCKS, 0x00105C, 7),
      sent(RUN_TRANSFER_QUEUE, 0x001062, 7), sent(SOUND_COMMAND_OUTPUT, 0x00106C, 7)},
     0x00, 0x01, 1, 0, 0, 60 + 20 + 20 + 18 + 90 + 20 + 42, 4 + 1 + 1 + 1 + 6 + 1 + 4},
    {"the held choice $01 selects bank 0 again on the next frame", 0xFF, 0, 0x01, 7,
     {sent(RUN_PALETTE_COPY_QUEUE, 0x001056, 7), sent(BUILD_SPRITE_BLOCKS, 0x00105C, 7),
      sent(RUN_TRANSFER_QUEUE, 0x001062, 7), sent(SOUND_COMMAND_OUTPUT, 0x00106C, 7)},
     0x00, 0x01, 1, 0, 0, 60 + 20 + 20 + 18 + 90 + 20 + 42, 4 + 1 + 1 + 1 + 6 + 1 + 4},
    {"a lag frame without raster mode does nothing", 0x00, 0, 0x80, 0x12345678, {}, 0x00, 0x80, 1, 1, 0x12345600,
     60, 5},
    {"a lag frame in mode 4 keeps D0's upper bytes for the lag routine", 0x00, 4, 0x80, 0x12345678,
     {sent(SPRITE_BLOCKS_SECOND_HALF, 0x00108A, 0x12345604), sent(RUN_RASTER_LAG_ROUTINE, 0x00108E, 0x12345604)},
     0x00, 0x80, 1, 1, 0x12345604, 66 + 18 + 16, 5 + 1 + 1},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class FrameWork : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameWork, SendsOrKeepsTheFrame) {
    const FrameCase& c = GetParam();
    GameMachine m;
    m.write8(PALETTE_COPY_REQUEST, c.copy_request);
    m.write8(SPRITE_PASS_ENABLE, c.mode);
    m.write8(PALETTE_BANK_SELECT, c.bank_select);
    m.d(0) = c.d0;
    m.flag(FLAG_X) = 1;
    palette_select_bank(c.palette_bank_before);
    const uint32_t sp = m.a(7);
    push_handler_return(m);

    std::vector<uint8_t> ram_before(get_work_ram(), get_work_ram() + 0x10000);
    const std::vector<ServiceCall> calls = run_frame_work(m, FRAME_WORK);

    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(m.read8(PALETTE_COPY_REQUEST), c.copy_request_after);
    EXPECT_EQ(m.read8(PALETTE_BANK_SELECT), c.bank_select_after);
    EXPECT_EQ(palette_state.palette_bank, c.palette_bank_after);
    EXPECT_EQ(m.d(0), c.d0_after);
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(m.a(5), 0x108000u);
    EXPECT_EQ(cpu.cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count, c.instructions);
    // Every path ends on the test of the raster mode or after a call; X is never touched.
    EXPECT_EQ(m.flag(FLAG_X), 1);
    EXPECT_EQ(m.flag(FLAG_V), 0);
    EXPECT_EQ(m.flag(FLAG_C), 0);
    if (c.copy_request == 0 && c.mode == 0) {
        // Nothing written, not even the stack: the work RAM is as it was.
        EXPECT_TRUE(std::equal(ram_before.begin(), ram_before.end(), get_work_ram()));
        EXPECT_EQ(m.flag(FLAG_Z), 1);
        EXPECT_EQ(m.flag(FLAG_N), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameWork, ::testing::ValuesIn(FRAME_CASES));

// Resumed at a return point or where a raster-timer interrupt returned: the block runs from
// there with the flags as found and leaves at the stated next PC.
struct ResumeCase {
    const char* what;
    uint32_t entry;
    uint8_t z_on_entry;
    uint8_t bank_select;
    int palette_bank_before;
    uint32_t next_pc;
    uint32_t pushed;  // the return address the block pushed, 0 when it returned
    uint8_t bank_select_after;
    int palette_bank_after;
    int64_t cycles;
    uint64_t instructions;
};

constexpr ResumeCase RESUME_CASES[] = {
    {"lag test resumed with Z set returns", 0x001080, 1, 0, 1, HANDLER_RETURN, 0, 0, 1, 26, 2},
    {"lag test resumed with Z clear runs the second half", 0x001080, 0, 0, 1, SPRITE_BLOCKS_SECOND_HALF, 0x00108A, 0,
     1, 32, 2},
    {"after the second half comes the lag routine", 0x00108A, 0, 0, 1, RUN_RASTER_LAG_ROUTINE, 0x00108E, 0, 1, 18, 1},
    {"after the transfer queue comes the bank update", 0x001062, 0, 0, 1, BANK_AND_SLOTS, 0x001066, 0, 1, 18, 1},
    {"bank test resumed with Z set goes straight to the slot copy", 0x001094, 1, 0x80, 0, COPY_PALETTE_SLOTS,
     0x0010B0, 0x80, 0, 30, 2},
    {"bank test resumed with Z clear takes a request of $80", 0x001094, 0, 0x80, 0, COPY_PALETTE_SLOTS, 0x0010B0,
     0x00, 1, 84, 5},
    {"bank test resumed with Z clear holds a choice", 0x001094, 0, 0x83, 1, HANDLER_RETURN, 0, 0x03, 0, 78, 5},
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.what; }

class FrameWorkResume : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(FrameWorkResume, RunsItsBlockFromThere) {
    const ResumeCase& c = GetParam();
    GameMachine m;
    m.write8(PALETTE_BANK_SELECT, c.bank_select);
    palette_select_bank(c.palette_bank_before);
    m.flag(FLAG_Z) = c.z_on_entry;
    push_handler_return(m);
    const uint32_t sp = m.a(7);

    m.run_block(c.entry);
    EXPECT_EQ(m.pc(), c.next_pc);
    if (c.pushed) {
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
    } else {
        EXPECT_EQ(m.a(7), sp + 4);
    }
    EXPECT_EQ(m.read8(PALETTE_BANK_SELECT), c.bank_select_after);
    EXPECT_EQ(palette_state.palette_bank, c.palette_bank_after);
    EXPECT_EQ(cpu.cycles, c.cycles);
    EXPECT_EQ(cpu.instr_count, c.instructions);
}

INSTANTIATE_TEST_SUITE_P(Entries, FrameWorkResume, ::testing::ValuesIn(RESUME_CASES));

}  // namespace
