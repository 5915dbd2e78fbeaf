// The entries inside the standing-task creation of init_task_system: each runs from its address
// (decoding the operand words of an instruction where it lies inside one) to the next call of
// create_task, with the return point pushed and the costs its path gives. The decoded words
// change registers, flags and memory as the 68000 defines them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t CREATE_TASK = 0x00126E;
constexpr uint32_t HEAD = 0x100100, TAIL = 0x100200;
constexpr uint32_t FREE_RING = 0x104100, FREE_TAKE = 0x104180, FREE_PUT = 0x104182, TASK_COUNT = 0x104184;
constexpr uint32_t STACK = 0x10F000;

struct EntryPath {
    uint32_t entry;
    int64_t cycles;
    uint64_t instructions;
    uint32_t return_point;
};

// Every entry with the cost of its path to the call and the return point it pushes (the count
// register D0 of the shift decoded at $001430 is 0 here).
constexpr EntryPath ENTRY_PATHS[] = {
    {0x0013FC, 126, 10, 0x00142C}, {0x001400, 118, 9, 0x00142C}, {0x001402, 106, 9, 0x00142C},
    {0x001406, 98, 8, 0x00142C},   {0x00140C, 82, 7, 0x00142C},  {0x001410, 78, 7, 0x00142C},
    {0x001414, 70, 6, 0x00142C},   {0x001416, 60, 6, 0x00142C},  {0x001418, 54, 5, 0x00142C},
    {0x00141A, 46, 5, 0x00142C},   {0x00141C, 42, 4, 0x00142C},  {0x00141E, 38, 4, 0x00142C},
    {0x001422, 30, 3, 0x00142C},   {0x001424, 30, 3, 0x00142C},  {0x001426, 22, 2, 0x00142C},
    {0x001428, 18, 1, 0x00142C},   {0x00142E, 38, 4, 0x00143C},  {0x001430, 36, 4, 0x00143C},
    {0x001432, 30, 3, 0x00143C},   {0x001434, 26, 3, 0x00143C},  {0x001436, 22, 2, 0x00143C},
    {0x001438, 18, 1, 0x00143C},   {0x00143E, 38, 4, 0x00144C},  {0x001442, 30, 3, 0x00144C},
    {0x001444, 30, 3, 0x00144C},   {0x00145A, 32, 3, 0x001462},  {0x00146A, 30, 3, 0x001474},
    {0x00146C, 32, 2, 0x001474},   {0x001470, 18, 1, 0x001474},  {0x001476, 38, 4, 0x001484},
    {0x001478, 38, 4, 0x001484},   {0x00147A, 30, 3, 0x001484},  {0x00147C, 30, 3, 0x001484},
    {0x00147E, 22, 2, 0x001484},   {0x001480, 18, 1, 0x001484},  {0x001486, 38, 4, 0x001494},
    {0x00148A, 30, 3, 0x001494},   {0x00148C, 26, 3, 0x001494},  {0x00148E, 22, 2, 0x001494},
    {0x001490, 18, 1, 0x001494},   {0x001496, 62, 6, 0x0014AC},  {0x001498, 58, 5, 0x0014AC},
    {0x00149C, 42, 4, 0x0014AC},   {0x00149E, 38, 4, 0x0014AC},  {0x0014A2, 30, 3, 0x0014AC},
    {0x0014A4, 26, 3, 0x0014AC},   {0x0014A6, 22, 2, 0x0014AC},  {0x0014A8, 18, 1, 0x0014AC},
    {0x0014AE, 42, 4, 0x0014BE},   {0x0014B0, 38, 4, 0x0014BE},  {0x0014B4, 30, 3, 0x0014BE},
    {0x0014B8, 22, 2, 0x0014BE},   {0x0014BA, 18, 1, 0x0014BE},  {0x0014C0, 38, 4, 0x0014CE},
    {0x0014C4, 30, 3, 0x0014CE},   {0x0014C6, 26, 3, 0x0014CE},  {0x0014C8, 22, 2, 0x0014CE},
    {0x0014CA, 18, 1, 0x0014CE},   {0x0014D0, 38, 4, 0x0014DE},  {0x0014D4, 30, 3, 0x0014DE},
    {0x0014D8, 22, 2, 0x0014DE},   {0x0014DA, 18, 1, 0x0014DE},  {0x0014E0, 38, 4, 0x0014EE},
    {0x0014E4, 30, 3, 0x0014EE},   {0x0014E6, 26, 3, 0x0014EE},  {0x0014E8, 22, 2, 0x0014EE},
    {0x0014EA, 18, 1, 0x0014EE},   {0x0014F0, 38, 4, 0x0014FE},  {0x0014F4, 30, 3, 0x0014FE},
    {0x0014F8, 22, 2, 0x0014FE},   {0x0014FA, 18, 1, 0x0014FE},  {0x001500, 46, 5, 0x001512},
    {0x001502, 42, 4, 0x001512},   {0x001504, 38, 4, 0x001512},  {0x00150C, 22, 2, 0x001512},
    {0x00150E, 18, 1, 0x001512},   {0x00151E, 18, 1, 0x001522},  {0x00152C, 22, 2, 0x001532},
};

// Registers pointing at harmless work RAM, so that the decoded stores through A0, A2, A3 and A7
// land where the test can see them.
void place_pointers(GameMachine& m) {
    m.a(0) = TAIL;
    m.a(2) = 0x105000;
    m.a(3) = 0x105100;
    m.a(4) = 0x100400;
    m.a(7) = STACK;
}

void set_flags(GameMachine& m, int x, int n, int z, int v, int c) {
    m.flag(FLAG_X) = static_cast<uint8_t>(x);
    m.flag(FLAG_N) = static_cast<uint8_t>(n);
    m.flag(FLAG_Z) = static_cast<uint8_t>(z);
    m.flag(FLAG_V) = static_cast<uint8_t>(v);
    m.flag(FLAG_C) = static_cast<uint8_t>(c);
}

std::array<int, 5> flags(GameMachine& m) {
    return {m.flag(FLAG_X), m.flag(FLAG_N), m.flag(FLAG_Z), m.flag(FLAG_V), m.flag(FLAG_C)};
}

// Runs the one block of entry and checks that it ended at the call: PC at create_task, the
// return point on the stack at the expected depth below the stack pointer it started with.
void run_to_call(GameMachine& m, uint32_t entry, uint32_t return_point, uint32_t stack_used = 4) {
    const uint32_t sp = m.a(7);
    m.run_block(entry);
    EXPECT_EQ(m.pc(), CREATE_TASK) << std::hex << "entry $" << entry;
    EXPECT_EQ(m.a(7), sp - stack_used) << std::hex << "entry $" << entry;
    EXPECT_EQ(m.read32(m.a(7)), return_point) << std::hex << "entry $" << entry;
}

TEST(StandingTaskEntries, EveryEntryRunsToItsCreateTaskCall) {
    for (const EntryPath& p : ENTRY_PATHS) {
        GameMachine m;
        place_pointers(m);
        // $00147C leaves a byte below the stack pointer before the call pushes; $001496 and
        // $001498 push A4 first.
        const uint32_t stack_used = p.entry == 0x00147C ? 6 : p.entry == 0x001496 || p.entry == 0x001498 ? 8 : 4;
        run_to_call(m, p.entry, p.return_point, stack_used);
        EXPECT_EQ(cpu.cycles, p.cycles) << std::hex << "entry $" << p.entry;
        EXPECT_EQ(cpu.instr_count, p.instructions) << std::hex << "entry $" << p.entry;
    }
}

TEST(StandingTaskEntries, EntriesAtTheCallChangeNothingElse) {
    for (uint32_t entry : {0x001428u, 0x001438u, 0x001470u, 0x001480u, 0x001490u, 0x0014A8u, 0x0014BAu,
                           0x0014CAu, 0x0014DAu, 0x0014EAu, 0x0014FAu, 0x00150Eu, 0x00151Eu}) {
        GameMachine m;
        for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
        for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x1000u * static_cast<uint32_t>(i);
        set_flags(m, 1, 1, 0, 1, 1);
        run_to_call(m, entry, entry + 4);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(m.d(i), 0x11111111u * static_cast<uint32_t>(i + 1));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(m.a(i), 0x00100000u + 0x1000u * static_cast<uint32_t>(i));
        EXPECT_EQ(flags(m), (std::array<int, 5>{1, 1, 0, 1, 1})) << std::hex << "entry $" << entry;
        EXPECT_EQ(cpu.cycles, 18);
    }
}

TEST(StandingTaskEntries, TailSetUpFromItsStartLoadsTheFirstTask) {
    GameMachine m;
    m.a(0) = 0;  // the entry loads A0 itself
    m.d(0) = 0xDEADBEEF;
    m.d(6) = 0x12345678;
    m.d(7) = 0xABCD0000;
    set_flags(m, 1, 1, 0, 1, 1);
    run_to_call(m, 0x0013FC, 0x00142C);
    EXPECT_EQ(m.a(0), TAIL);
    EXPECT_EQ(m.read32(TAIL), 0x0000122Au);
    EXPECT_EQ(m.read16(TAIL + 4), 0xFFFF);
    EXPECT_EQ(m.read16(TAIL + 6), 0x0100);
    EXPECT_EQ(m.read16(TAIL + 8), 0xFFFF);
    EXPECT_EQ(m.d(0), 0x00100100u);
    EXPECT_EQ(m.a(6), 0x00031548u);
    EXPECT_EQ(m.d(7), 0xABCD1500u) << "only the low word of D7 is loaded";
    EXPECT_EQ(m.d(6), 0u);
    EXPECT_EQ(flags(m), (std::array<int, 5>{1, 0, 1, 0, 0})) << "MOVEQ #0 sets the flags, X is kept";
}

TEST(StandingTaskEntries, DecodedWordsInTheTailSetUp) {
    {  // $001410: D4's low byte OR $3C, the byte at A0 read and written back; the load of D0
       // lies in those words, so prev gets D0 as found.
        GameMachine m;
        place_pointers(m);
        m.d(0) = 0x00004321;
        m.d(4) = 0x12345601;
        m.write8(TAIL, 0x9A);
        run_to_call(m, 0x001410, 0x00142C);
        EXPECT_EQ(m.d(4), 0x1234563Du);
        EXPECT_EQ(m.read8(TAIL), 0x9A);
        EXPECT_EQ(m.read16(TAIL + 6), 0x4321);
        EXPECT_EQ(m.read16(TAIL + 4), 0x0000) << "the store of next is not on this path";
    }
    {  // $00141A: D6 OR $F9 is overwritten by the MOVEQ; D3's low byte OR $48.
        GameMachine m;
        place_pointers(m);
        m.d(3) = 0xFFFF0001;
        m.d(6) = 0x55555555;
        run_to_call(m, 0x00141A, 0x00142C);
        EXPECT_EQ(m.d(3), 0xFFFF0049u);
        EXPECT_EQ(m.d(6), 0u);
        EXPECT_EQ(m.read16(TAIL + 6), 0x0000) << "the store of prev is behind the entry";
    }
}

TEST(StandingTaskEntries, DecodedByteStoresThroughA2A3AndTheStack) {
    {  // $001424: MOVE.B D0,-(A2).
        GameMachine m;
        place_pointers(m);
        m.d(0) = 0x000000C3;
        run_to_call(m, 0x001424, 0x00142C);
        EXPECT_EQ(m.a(2), 0x104FFFu);
        EXPECT_EQ(m.read8(0x104FFF), 0xC3);
    }
    {  // $001478: MOVE.B D6,(A3)+, then D6 := 0.
        GameMachine m;
        place_pointers(m);
        m.d(6) = 0x0000007E;
        run_to_call(m, 0x001478, 0x001484);
        EXPECT_EQ(m.a(3), 0x105101u);
        EXPECT_EQ(m.read8(0x105100), 0x7E);
        EXPECT_EQ(m.d(6), 0u);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0x1F00u);
    }
    {  // $00147C: MOVE.B D0,-(A7) moves A7 down by two; the call pushes below the byte.
        GameMachine m;
        place_pointers(m);
        m.d(0) = 0x000000A5;
        run_to_call(m, 0x00147C, 0x001484, 6);
        EXPECT_EQ(m.read8(STACK - 2), 0xA5);
        EXPECT_EQ(m.a(7), STACK - 6);
    }
}

TEST(StandingTaskEntries, IndexedByteLoadSkipsTheParentLoad) {
    struct Case {
        uint8_t byte;
        int n, z;
    };
    for (const Case& c : {Case{0x00, 0, 1}, Case{0x80, 1, 0}, Case{0x35, 0, 0}}) {
        GameMachine m;
        place_pointers(m);
        m.a(0) = 0x105000;
        m.d(2) = 0x00000100;  // added as a long: $105000 + $100 + 12
        m.d(3) = 0x77777777;
        m.d(6) = 0x0000BEEF;
        m.d(7) = 0x00001234;
        m.a(4) = 0x00100500;
        m.write8(0x10510C, c.byte);
        set_flags(m, 1, 0, 0, 1, 1);
        run_to_call(m, 0x00146C, 0x001474);
        EXPECT_EQ(m.d(3), 0x77777700u | c.byte);
        EXPECT_EQ(m.d(6), 0x0000BEEFu) << "the MOVE.L A4,D6 is the extension word";
        EXPECT_EQ(flags(m), (std::array<int, 5>{1, c.n, c.z, 0, 0})) << "byte $" << std::hex << int(c.byte);
        EXPECT_EQ(m.d(7), 0x00001234u) << "the priority load lies before the entry";
    }
}

TEST(StandingTaskEntries, DecodedShiftCountsModulo64) {
    struct Case {
        uint32_t d0;
        int x_before;
        uint32_t d2_after;
        int x_after;
        int64_t cycles;
    };
    const Case cases[] = {
        {3, 0, 0xAAAAB458, 1, 42},    // $F68B << 3: the last bit out is 1
        {67, 0, 0xAAAAB458, 1, 42},   // the count is taken modulo 64
        {0, 1, 0xAAAAF68B, 1, 36},    // no shift: X as found
        {0, 0, 0xAAAAF68B, 0, 36},
        {17, 0, 0xAAAA0000, 0, 70},   // every bit out, the last one 0
    };
    for (const Case& c : cases) {
        GameMachine m;
        place_pointers(m);
        m.d(0) = c.d0;
        m.d(2) = 0xAAAAF68B;
        m.flag(FLAG_X) = static_cast<uint8_t>(c.x_before);
        run_to_call(m, 0x001430, 0x00143C);
        EXPECT_EQ(m.d(2), c.d2_after) << "count " << c.d0;
        EXPECT_EQ(m.flag(FLAG_X), c.x_after) << "count " << c.d0;
        EXPECT_EQ(cpu.cycles, c.cycles) << "count " << c.d0;
        EXPECT_EQ(m.d(0), c.d0);
    }
}

TEST(StandingTaskEntries, DecodedNegationsSetX) {
    struct Case {
        uint32_t entry;
        uint8_t byte;
        int x_before;
        uint8_t result;
        int x_after;
    };
    const Case cases[] = {
        {0x0014A4, 0x00, 0, 0x00, 0},  // NEGX.B of 0 with X clear: 0, X stays clear
        {0x0014A4, 0x00, 1, 0xFF, 1},  // with X set: $FF, X set
        {0x0014A4, 0x01, 0, 0xFF, 1},
        {0x0014E6, 0x00, 1, 0x00, 0},  // NEG.B of 0 clears X
        {0x0014E6, 0x05, 0, 0xFB, 1},
        {0x0014C6, 0x5A, 1, 0x00, 1},  // CLR.B leaves X alone
    };
    for (const Case& c : cases) {
        GameMachine m;
        place_pointers(m);
        m.d(0) = 0x12345600u | c.byte;
        m.flag(FLAG_X) = static_cast<uint8_t>(c.x_before);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), CREATE_TASK);
        EXPECT_EQ(m.d(0), 0x12345600u | c.result) << std::hex << "entry $" << c.entry << " byte $" << int(c.byte);
        EXPECT_EQ(m.flag(FLAG_X), c.x_after) << std::hex << "entry $" << c.entry << " byte $" << int(c.byte);
    }
}

TEST(StandingTaskEntries, ParentLoadFromA4SetsTheFlags) {
    struct Case {
        uint32_t a4;
        int n, z;
    };
    for (const Case& c : {Case{0x00100A00, 0, 0}, Case{0x80001234, 1, 0}, Case{0, 0, 1}}) {
        GameMachine m;
        place_pointers(m);
        m.a(4) = c.a4;
        set_flags(m, 1, 0, 0, 1, 1);
        run_to_call(m, 0x0014B8, 0x0014BE);
        EXPECT_EQ(m.d(6), c.a4);
        EXPECT_EQ(flags(m), (std::array<int, 5>{1, c.n, c.z, 0, 0})) << std::hex << "A4 $" << c.a4;
    }
}

TEST(StandingTaskEntries, WordsInsideTheStackMovesLeaveTheStackAsTheyFindIt) {
    {  // $001496 skips the pop of the saved A4, then pushes A4 again: the stack grows by a long.
        GameMachine m;
        place_pointers(m);
        m.a(4) = 0x00100400;
        run_to_call(m, 0x001496, 0x0014AC, 8);
        EXPECT_EQ(m.read32(STACK - 4), 0x00100400u);
        EXPECT_EQ(m.a(4), 0x00100400u);
        EXPECT_EQ(m.a(6), 0x0000FF38u);
    }
    {  // $001500 skips the pop: A4 stays, and only the return point is pushed.
        GameMachine m;
        place_pointers(m);
        m.a(4) = 0x00100A00;
        m.write32(STACK, 0x00123456);
        run_to_call(m, 0x001500, 0x001512);
        EXPECT_EQ(m.a(4), 0x00100A00u);
        EXPECT_EQ(m.a(6), 0x0002FF2Au);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xF000u);
    }
}

// The active list from the head, as block addresses.
std::vector<uint32_t> active_list(GameMachine& m) {
    std::vector<uint32_t> out;
    for (uint32_t b = HEAD;; b = 0x100000 + m.read16(b + 4)) {
        out.push_back(b);
        if (m.read16(b + 4) == 0xFFFF || out.size() > 70) break;
    }
    return out;
}

// Entered at the tail's set-up with the ring and the head as the start of init_task_system
// leaves them, the sequence runs on through create_task and the return points to the end.
TEST(StandingTaskEntries, ResumingAtTheTailSetUpCreatesAllStandingTasks) {
    GameMachine m;
    for (uint32_t i = 0; i < 64; ++i) m.write16(FREE_RING + 2 * i, static_cast<uint16_t>(0x100 * (i + 1)));
    m.write16(FREE_TAKE, 2);
    m.write16(FREE_PUT, 0);
    m.write16(TASK_COUNT, 2);
    m.write32(HEAD, 0x00001228);
    m.write16(HEAD + 4, 0x0200);
    m.write16(HEAD + 6, 0xFFFF);
    m.write16(HEAD + 8, 0x0000);
    m.a(4) = 0x00123400;
    ASSERT_TRUE(m.call(0x0013FC));
    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.a(4), 0x00123400u);
    std::vector<uint32_t> expected{HEAD};
    for (uint32_t b = 0x100300; b <= 0x100F00; b += 0x100) expected.push_back(b);
    for (uint32_t b : {0x101200u, 0x101000u, 0x101100u, TAIL}) expected.push_back(b);
    EXPECT_EQ(active_list(m), expected);
    EXPECT_EQ(m.read16(FREE_TAKE), 18);
    EXPECT_EQ(m.read16(TASK_COUNT), 18);
    EXPECT_EQ(m.read16(0x100600 + 10), 0x0400);
    EXPECT_EQ(m.read16(0x100700 + 10), 0x0500);
    for (uint32_t b = 0x100B00; b <= 0x100F00; b += 0x100) EXPECT_EQ(m.read16(b + 10), 0x0A00);
    EXPECT_EQ(m.read32(0x101200), 0x0006C070u);
    EXPECT_EQ(m.a(6), 0x0006C070u);
}

}  // namespace
