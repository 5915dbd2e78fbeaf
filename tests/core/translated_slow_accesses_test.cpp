// The shared slow accesses of the translated routines: what reaches the bus, in which order and
// with which counters, and (on x86-64) that the bare-call entries keep every general register.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bus_fixture.h"
#include "translated/runtime/slow_accesses.h"

namespace {

enum class Kind { READ8, READ16, READ32, WRITE8, WRITE16, WRITE32 };

struct Logged {
    uint8_t is_write, size;
    uint32_t addr, value;
};

// Work RAM is plain memory at $100000; while accesses are recorded every page is a device page.
constexpr uint32_t RAM_END = 0x10FFFE;
constexpr int64_t CYCLES = 123456789012;
constexpr uint64_t INSTRUCTIONS = 987654321;

struct Case {
    const char* name;
    Kind kind;
    uint32_t addr;
    uint32_t value;                 // written, or expected read
    std::vector<Logged> accesses;  // as recorded, in order
};

// Sets up the bytes $10FFFE-$110001 as 12 34 56 78 (whatever $110000 maps, it is written
// through the tables) and records the accesses of one call.
struct Recorder : BusFixture {
    Recorder() {
        mem_write16(0x10FFFE, 0x1234);
        mem_write16(0x110000, 0x5678);
    }
};

#if defined(__x86_64__)
struct Registers {
    uint64_t rdi, rsi, rdx, rcx, rax, r8, r9, r10, r11;
};

constexpr uint64_t R8 = 0x0808080808080808u, R9 = 0x0909090909090909u, R10 = 0x1010101010101010u,
                   R11 = 0x1111111111111111u, RAX = 0xAAAAAAAAAAAAAAAAu;

// The bare call of one entry, with r8-r11 set inside the same asm so that nothing else can
// touch them between setting, calling and reading them back.
#define CALL_KEEPING_REGS(entry, r)                                                              \
    do {                                                                                         \
        register uint64_t r8 asm("r8");                                                          \
        register uint64_t r9 asm("r9");                                                          \
        register uint64_t r10 asm("r10");                                                        \
        register uint64_t r11 asm("r11");                                                        \
        asm volatile("movabs %[s8], %%r8\n\tmovabs %[s9], %%r9\n\tmovabs %[s10], %%r10\n\t"        \
                     "movabs %[s11], %%r11\n\t"                                                  \
                     "lea -128(%%rsp), %%rsp\n\tcall " entry "\n\tlea 128(%%rsp), %%rsp"          \
                     : "+D"(r.rdi), "+S"(r.rsi), "+d"(r.rdx), "+c"(r.rcx), "+a"(r.rax), "=r"(r8), \
                       "=r"(r9), "=r"(r10), "=r"(r11)                                            \
                     : [s8] "i"(R8), [s9] "i"(R9), [s10] "i"(R10), [s11] "i"(R11)                \
                     : "memory");                                                                \
        r.r8 = r8;                                                                               \
        r.r9 = r9;                                                                               \
        r.r10 = r10;                                                                             \
        r.r11 = r11;                                                                             \
    } while (0)

// Calls the bare-call entry of `kind` and gives back what it read; fails the test for any
// general register it does not keep.
uint32_t call_keeping_regs(Kind kind, int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    Registers r{static_cast<uint64_t>(cyc), icount, a, v, RAX, 0, 0, 0, 0};
    switch (kind) {
    case Kind::READ8: CALL_KEEPING_REGS("tr_slow_read8_keep_regs", r); break;
    case Kind::READ16: CALL_KEEPING_REGS("tr_slow_read16_keep_regs", r); break;
    case Kind::READ32: CALL_KEEPING_REGS("tr_slow_read32_keep_regs", r); break;
    case Kind::WRITE8: CALL_KEEPING_REGS("tr_slow_write8_keep_regs", r); break;
    case Kind::WRITE16: CALL_KEEPING_REGS("tr_slow_write16_keep_regs", r); break;
    case Kind::WRITE32: CALL_KEEPING_REGS("tr_slow_write32_keep_regs", r); break;
    }
    EXPECT_EQ(r.rdi, static_cast<uint64_t>(cyc));
    EXPECT_EQ(r.rsi, icount);
    EXPECT_EQ(r.rdx, a);
    EXPECT_EQ(r.rcx, v);
    EXPECT_EQ(r.r8, R8);
    EXPECT_EQ(r.r9, R9);
    EXPECT_EQ(r.r10, R10);
    EXPECT_EQ(r.r11, R11);
    bool is_read = kind == Kind::READ8 || kind == Kind::READ16 || kind == Kind::READ32;
    if (!is_read) {
        EXPECT_EQ(r.rax, RAX) << "a write keeps rax too";
    }
    return static_cast<uint32_t>(r.rax);
}
#undef CALL_KEEPING_REGS
#endif

uint32_t call_plain(Kind kind, int64_t cyc, uint64_t icount, uint32_t a, uint32_t v) {
    switch (kind) {
    case Kind::READ8: return tr_slow_read8(cyc, icount, a);
    case Kind::READ16: return tr_slow_read16(cyc, icount, a);
    case Kind::READ32: return tr_slow_read32(cyc, icount, a);
    case Kind::WRITE8: tr_slow_write8(cyc, icount, a, v); break;
    case Kind::WRITE16: tr_slow_write16(cyc, icount, a, v); break;
    case Kind::WRITE32: tr_slow_write32(cyc, icount, a, v); break;
    }
    return 0;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"byte read", Kind::READ8, 0x10FFFF, 0x34, {{0, 1, 0x10FFFF, 0x34}}},
        {"word read", Kind::READ16, RAM_END, 0x1234, {{0, 2, RAM_END, 0x1234}}},
        // A long as two words, high first; the address passes unmasked and each word masks it.
        {"long read across pages", Kind::READ32, 0xFF10FFFE, 0x12345678,
         {{0, 2, RAM_END, 0x1234}, {0, 2, 0x110000, 0x5678}}},
        {"byte write", Kind::WRITE8, 0x10FFFE, 0xAB, {{1, 1, 0x10FFFE, 0xAB}}},
        {"word write", Kind::WRITE16, RAM_END, 0xBEEF, {{1, 2, RAM_END, 0xBEEF}}},
        {"long write across pages", Kind::WRITE32, 0xFF10FFFE, 0xCAFEF00D,
         {{1, 2, RAM_END, 0xCAFE}, {1, 2, 0x110000, 0xF00D}}},
    };
    return all;
}

void check(const Case& c, bool keep_regs) {
    SCOPED_TRACE(c.name);
    Recorder machine;
    access_log_begin();
    uint32_t got = 0;
#if defined(__x86_64__)
    if (keep_regs) got = call_keeping_regs(c.kind, CYCLES, INSTRUCTIONS, c.addr, c.value);
    else got = call_plain(c.kind, CYCLES, INSTRUCTIONS, c.addr, c.value);
#else
    (void)keep_regs;
    got = call_plain(c.kind, CYCLES, INSTRUCTIONS, c.addr, c.value);
#endif
    const AccessLogEntry* log = nullptr;
    size_t n = access_log_end(&log);
    bool is_read = c.kind == Kind::READ8 || c.kind == Kind::READ16 || c.kind == Kind::READ32;
    if (is_read) {
        EXPECT_EQ(got, c.value);
    }
    ASSERT_EQ(n, c.accesses.size());
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, c.accesses[i].is_write);
        EXPECT_EQ(log[i].size, c.accesses[i].size);
        EXPECT_EQ(log[i].addr, c.accesses[i].addr);
        EXPECT_EQ(log[i].value, c.accesses[i].value);
        EXPECT_EQ(log[i].cycles, CYCLES) << "the routine's counters reach the bus";
        EXPECT_EQ(log[i].instructions, INSTRUCTIONS);
    }
    EXPECT_EQ(cpu.cycles, CYCLES);
    EXPECT_EQ(cpu.instr_count, INSTRUCTIONS);
}

}  // namespace

TEST(TranslatedSlowAccesses, ReachTheBusInOrderWithTheRoutinesCounters) {
    for (const Case& c : cases()) check(c, false);
}

#if defined(__x86_64__)
TEST(TranslatedSlowAccesses, BareCallEntriesKeepEveryGeneralRegister) {
    for (const Case& c : cases()) check(c, true);
}
#endif

// Outside recording, the halves of a long across pages that lie in plain memory go through the
// page tables, not the device paths: a write then reads back from either side.
TEST(TranslatedSlowAccesses, LongAcrossPagesInPlainMemory) {
    Recorder machine;
    tr_slow_write32(0, 0, RAM_END, 0x89ABCDEF);
    EXPECT_EQ(mem_read16(RAM_END), 0x89ABu);
    EXPECT_EQ(mem_read16(0x110000), 0xCDEFu);
    EXPECT_EQ(tr_slow_read32(0, 0, RAM_END), 0x89ABCDEFu);
}
