// Entries in the data words at $000958-$000A35: each runs what its words decode to, up to the
// first transfer of control. The branch at $000A22 runs on into the text-layer code's notice
// step, whose return at $001D32 is the live entry of the stretch.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/entry_lookup.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDEF;
constexpr uint32_t GLOBALS = 0x108000;           // A5
constexpr uint32_t GAME_MODE = 0x1041D0;         // -$3E30(A5)
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t NOTICE_SETTING = 0x10FD8E;    // non-zero: no notice
constexpr uint32_t NOTICE_TEXT = 0x0022AA;       // draw_arcade_notice_text
constexpr uint32_t NOTICE_RETURN = 0x001D32;
constexpr uint32_t ODD_BRANCH_TARGET = 0x000058E1;

constexpr uint32_t TARGET_BYTE = 0x10A001;  // A0: odd, as a byte access may be
constexpr uint32_t OBJECT = 0x10B000;       // A4
constexpr uint32_t OBJECT_WORD = OBJECT + 0x04BC;

uint16_t ccr() { return compose_sr(cpu.m68k_flags) & 0x1F; }

// Distinct values in every register, so that a register that changes shows.
void fill_registers(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0110u * static_cast<uint32_t>(i + 1);
    m.a(5) = GLOBALS;
}

void expect_log(const AccessLogEntry* log, size_t count, const std::vector<AccessLogEntry>& expected) {
    ASSERT_EQ(count, expected.size());
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "access " << i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, expected[i].size);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
}

// ---- The branch into the text-layer code and its tail -----------------------------------------

// How the tail from $000A22 goes: on the Z flag that the entry's prefix leaves, then on the
// settings byte and game_mode.
enum class Tail { z_clear, setting_set, mode_21, mode_22, notice };

struct TailCase {
    const char* what;
    Tail tail;
    uint8_t setting;
    uint16_t game_mode;
    uint16_t ccr_after;  // X set at entry stays set
    int64_t cycles;
    uint64_t instructions;
};

struct Prefix {
    uint32_t entry;
    int64_t cycles;
    uint64_t instructions;
};

// Sets D0, the word at A4 + $04BC and the word at A5 so that the prefix of the entry leaves Z
// as the tail needs; returns D0 as the prefix leaves it.
uint32_t prepare_compare(GameMachine& m, uint32_t entry, bool equal) {
    const uint16_t compared = 0x0C28;  // the word at A5
    switch (entry) {
    case 0x000A10:
    case 0x000A12: {
        // D0's low word := the word at A4 + $04BC AND $4EB9; bits outside $4EB9 drop out.
        const uint16_t object_word = equal ? 0xBD6E : 0x0001;  // $BD6E AND $4EB9 = $0C28
        m.write16(OBJECT_WORD, object_word);
        m.write16(GLOBALS, compared);
        return (m.d(0) & 0xFFFF0000u) | (object_word & 0x4EB9u);
    }
    case 0x000A1A:
        m.d(0) = (m.d(0) & 0xFFFF0000u) | (equal ? 0xBD6Eu : 0x0001u);
        m.write16(GLOBALS, compared);
        return (m.d(0) & 0xFFFF0000u) | (m.d(0) & 0x4EB9u);
    case 0x000A1E:
        m.d(0) = (m.d(0) & 0xFFFF0000u) | (equal ? compared : 0x0001u);
        m.write16(GLOBALS, compared);
        return m.d(0);
    default:
        set_sr(equal ? 0x2714 : 0x2710);  // $000A22 branches on Z as found
        return m.d(0);
    }
}

TEST(DataWords0958, PrefixesThenTheNoticeStepOfTheTextLayerCode) {
    const Prefix prefixes[] = {
        {0x000A10, 44, 4}, {0x000A12, 40, 4}, {0x000A1A, 20, 2}, {0x000A1E, 12, 1}, {0x000A22, 0, 0},
    };
    // Flags: CMPI.W #22 with 5 leaves N = 1, C = 1, and with $8000 V = 1; X stays set throughout.
    const TailCase tails[] = {
        {"Z clear: the branch to the odd address", Tail::z_clear, 0, 5, 0x11, 22, 2},
        {"settings byte $80: no notice", Tail::setting_set, 0x80, 5, 0x18, 78, 6},
        {"settings byte $01: no notice", Tail::setting_set, 0x01, 5, 0x10, 78, 6},
        {"game_mode 21", Tail::mode_21, 0, 21, 0x14, 106, 8},
        {"game_mode 22", Tail::mode_22, 0, 22, 0x14, 134, 10},
        {"game_mode 5: the notice is drawn", Tail::notice, 0, 5, 0x19, 140, 10},
        {"game_mode $8000: the notice is drawn", Tail::notice, 0, 0x8000, 0x12, 140, 10},
    };
    for (const Prefix& p : prefixes) {
        for (const TailCase& t : tails) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << p.entry << ": " << t.what);
            GameMachine m;
            fill_registers(m);
            set_sr(0x2711);  // X and C set
            m.a(0) = TARGET_BYTE;
            m.a(4) = OBJECT;
            m.write8(TARGET_BYTE, 0x05);
            m.write8(NOTICE_SETTING, t.setting);
            m.write16(GAME_MODE, t.game_mode);
            m.a(7) = STACK - 4;
            m.write32(STACK - 4, RETURN_ADDRESS);
            const uint32_t d0_after = prepare_compare(m, p.entry, t.tail != Tail::z_clear);
            const std::vector<uint32_t> before = registers();
            const Counters start = counters();

            m.run_block(p.entry);

            EXPECT_EQ(m.d(0), d0_after);
            if (p.entry == 0x000A10) {
                EXPECT_EQ(m.d(1), 4u);
                expect_registers_kept(before, {0, 1});
            } else {
                expect_registers_kept(before, {0});
            }
            const bool z_clear = t.tail == Tail::z_clear;
            EXPECT_EQ(m.read8(TARGET_BYTE), z_clear ? 0x05 : 0x87) << "ORI.B #$82,(A0)";
            expect_added(start, p.cycles + t.cycles, p.instructions + t.instructions);
            switch (t.tail) {
            case Tail::z_clear:
                EXPECT_EQ(m.pc(), ODD_BRANCH_TARGET);
                EXPECT_EQ(m.a(7), STACK - 4);
                // The compares leave borrow and sign of $0001 - $0C28; $000A22 keeps the flags.
                EXPECT_EQ(ccr(), p.entry == 0x000A22 ? 0x10 : 0x19);
                break;
            case Tail::notice:
                EXPECT_EQ(m.pc(), NOTICE_TEXT);
                EXPECT_EQ(m.a(7), STACK - 8);
                EXPECT_EQ(m.read32(STACK - 8), NOTICE_RETURN);
                EXPECT_EQ(m.read32(STACK - 4), RETURN_ADDRESS);
                EXPECT_EQ(ccr(), t.ccr_after);
                break;
            default:
                EXPECT_EQ(m.pc(), RETURN_ADDRESS);
                EXPECT_EQ(m.a(7), STACK);
                EXPECT_EQ(ccr(), t.ccr_after);
                break;
            }
        }
    }
}

// The bus accesses from $000A22, in order. The longest path reads the byte at A0 and writes it
// back, reads the settings byte and game_mode twice, then pushes the return address, high word
// first; with Z clear the branch to the odd address touches nothing.
TEST(DataWords0958, AccessesFromTheBranchInOrder) {
    struct Case {
        const char* what;
        uint16_t sr;
        uint32_t next_pc;
        std::vector<AccessLogEntry> accesses;
    };
    const Case cases[] = {
        {"Z set, game_mode 5", 0x2704, NOTICE_TEXT,
         {
             {0, 1, TARGET_BYTE, 0x7F},
             {1, 1, TARGET_BYTE, 0xFF},
             {0, 1, NOTICE_SETTING, 0x00},
             {0, 2, GAME_MODE, 0x0005},
             {0, 2, GAME_MODE, 0x0005},
             {1, 2, STACK - 4, 0x0000},
             {1, 2, STACK - 2, 0x1D32},
         }},
        {"Z clear", 0x2700, ODD_BRANCH_TARGET, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        set_sr(c.sr);
        m.a(0) = TARGET_BYTE;
        m.write8(TARGET_BYTE, 0x7F);
        m.write16(GAME_MODE, 5);

        access_log_begin();
        m.run_block(0x000A22);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count, c.accesses);
        EXPECT_EQ(m.pc(), c.next_pc);
    }
}

// $001D32 is the text-layer code's return: the dispatcher enters the routine there when
// draw_arcade_notice_text returns. Only the RTS runs.
TEST(TextLayerNoticeReturn, ReturnsToTheTextLayerCodesCaller) {
    const uint16_t status_words[] = {0x2700, 0x271F, 0x2015};
    for (uint16_t sr : status_words) {
        SCOPED_TRACE(testing::Message() << std::hex << "SR $" << sr);
        GameMachine m;
        fill_registers(m);
        set_sr(sr);
        m.write32(STACK, 0x00001234);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        access_log_begin();
        m.run_block(NOTICE_RETURN);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        expect_log(log, count, {{0, 2, STACK, 0x0000}, {0, 2, STACK + 2, 0x1234}});
        EXPECT_EQ(m.pc(), 0x00001234u);
        EXPECT_EQ(m.a(7), STACK + 4);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), sr);
        expect_registers_kept(before, {});
        expect_added(start, 16, 1);
    }
}

// The whole road through the dispatcher: from $000A22 into the notice step, the call of
// draw_arcade_notice_text (a test-only stand-in takes its place, so that the translated routine
// does not run) and back through $001D32 to the caller.
TEST(TextLayerNoticeReturn, CallOfTheNoticeTextComesBackThroughTheReturnPoint) {
    GameMachine m;
    m.stand_in(NOTICE_TEXT);
    fill_registers(m);
    set_sr(0x2704);
    m.a(0) = TARGET_BYTE;
    m.write16(GAME_MODE, 5);
    const Counters start = counters();

    ASSERT_TRUE(m.call(0x000A22));

    EXPECT_EQ(m.a(7), STACK);
    EXPECT_EQ(m.read8(TARGET_BYTE), 0x82);
    // The stand-in charges an RTS's 16 cycles; the translated instruction counter does not see it.
    expect_added(start, 140 + 16 + 16, 10 + 1);
}

// ---- The other entries ---------------------------------------------------------------------

TEST(DataWords0958, OtherEntriesRunTheirWordsToTheFirstTransfer) {
    constexpr uint32_t LONG_SOURCE = 0x10C000;  // A2 - $51AE, the long ADDA.L adds to A0
    constexpr uint32_t CLEARED_BYTE = GLOBALS + 0x4EB9;
    constexpr uint32_t COPY_FROM = 0x10A011;    // A0 for MOVE.B -(A0),(A1)+
    constexpr uint32_t COPY_TO = 0x10A021;      // A1
    struct Case {
        uint32_t entry;
        uint32_t next_pc;         // 0: popped from the stack
        uint32_t pushed;          // 0: nothing pushed
        std::initializer_list<int> changed;
        uint16_t ccr_after;       // X set at entry
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x000958, 0, 0, {}, 0x18, 36, 2},
        {0x000986, 0, 0, {0}, 0x18, 32, 3},
        {0x00098A, 0, 0, {0}, 0x18, 24, 2},
        {0x00098E, 0, 0, {}, 0x15, 16, 1},
        {0x0009A4, 0, 0, {}, 0x15, 16, 1},
        {0x0009B0, 0x000A0002, 0x0009BA, {0}, 0x18, 28, 2},
        {0x0009B4, 0x000A0002, 0x0009BA, {}, 0x15, 20, 1},
        {0x0009BA, 0, 0, {8}, 0x14, 50, 3},
        {0x0009C2, 0, 0, {}, 0x15, 16, 1},
        {0x0009EC, 0x3B7C0003, 0, {}, 0x15, 12, 1},
        {0x000A1C, 0xB06D0000, 0x000A22, {}, 0x15, 20, 1},
        {0x000A24, ODD_BRANCH_TARGET, 0, {8, 9}, 0x18, 24, 2},
        {0x000A26, ODD_BRANCH_TARGET, 0, {}, 0x15, 10, 1},
        {0x000A28, 0x61000002, 0x000A2E, {}, 0x15, 20, 1},
        {0x000A2A, 0x00000A2E, 0x000A2E, {}, 0x15, 18, 1},
        {0x000A2E, 0, 0, {}, 0x15, 16, 1},
        {0x000A32, 0, 0, {}, 0x15, 16, 1},
        {0x000A34, 0, 0, {}, 0x15, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        fill_registers(m);
        m.d(0) = 0x12340042;
        m.a(0) = COPY_FROM;
        m.a(1) = COPY_TO;
        m.a(2) = LONG_SOURCE + 0x51AE;
        m.a(4) = OBJECT;
        set_sr(0x2715);  // X, Z and C set
        m.write32(LONG_SOURCE, 0x00012345);
        m.write8(CLEARED_BYTE, 0x99);
        m.write8(COPY_FROM - 1, 0x80);
        m.write32(OBJECT, 0x11111111);
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, RETURN_ADDRESS);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(c.entry);

        if (c.next_pc == 0) {
            EXPECT_EQ(m.pc(), RETURN_ADDRESS);
            EXPECT_EQ(m.a(7), STACK);
        } else {
            EXPECT_EQ(m.pc(), c.next_pc);
            if (c.pushed != 0) {
                EXPECT_EQ(m.a(7), STACK - 8);
                EXPECT_EQ(m.read32(STACK - 8), c.pushed);
            } else {
                EXPECT_EQ(m.a(7), STACK - 4);
            }
        }
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, c.changed);
        expect_added(start, c.cycles, c.instructions);

        EXPECT_EQ(m.read32(OBJECT), c.entry == 0x000958 ? 0xD1EA0004u : 0x11111111u);
        EXPECT_EQ(m.read8(CLEARED_BYTE), c.entry == 0x0009BA ? 0x00 : 0x99);
        EXPECT_EQ(m.read8(COPY_TO), c.entry == 0x000A24 ? 0x80 : 0x00);
        switch (c.entry) {
        case 0x000986:
        case 0x00098A: EXPECT_EQ(m.d(0), 0x123400FBu); break;
        case 0x0009B0: EXPECT_EQ(m.d(0), 0x123400FEu); break;
        case 0x0009BA: EXPECT_EQ(m.a(0), COPY_FROM + 0x00012345u); break;
        case 0x000A24:
            EXPECT_EQ(m.a(0), COPY_FROM - 1);
            EXPECT_EQ(m.a(1), COPY_TO + 1);
            break;
        default: break;
        }
    }
}

// The instruction at $000986 is known only by its effect. The hand-written routine must leave
// what the interpreter leaves for every encoding that fits: a four-byte, 8-cycle instruction
// that changes only bits of $B9 in D0's low byte, followed by ORI.B #$B9,D0 and RTS.
TEST(DataWords0958, EntryAt986MatchesTheInterpreterOnEveryFittingEncoding) {
    struct Encoding {
        const char* what;
        uint16_t opcode;
        uint16_t immediate;
    };
    const Encoding encodings[] = {
        {"ORI.B #$B9,D0", 0x0000, 0x00B9},   {"ORI.B #$08,D0", 0x0000, 0x4E08},
        {"ANDI.B #$46,D0", 0x0200, 0x0046},  {"ANDI.B #$FF,D0", 0x0200, 0x00FF},
        {"EORI.B #$B9,D0", 0x0A00, 0x00B9},  {"CMPI.B #$10,D0", 0x0C00, 0x0010},
    };
    const uint32_t d0_values[] = {0x12345600, 0xFFFFFFFF, 0x00000046};
    const uint16_t status_words[] = {0x2700, 0x2715, 0x271F};
    for (const Encoding& e : encodings) {
        for (uint32_t d0 : d0_values) {
            for (uint16_t sr : status_words) {
                SCOPED_TRACE(testing::Message() << e.what << std::hex << ", D0 $" << d0 << ", SR $" << sr);
                auto prepare = [&](GameMachine& m) {
                    fill_registers(m);
                    m.d(0) = d0;
                    set_sr(sr);
                    m.a(7) = STACK - 4;
                    m.write32(STACK - 4, RETURN_ADDRESS);
                    m.pc() = 0x000986;
                };
                GameMachine native;
                prepare(native);
                const Counters start = counters();
                native.run_block(0x000986);
                const int64_t native_cycles = cpu.cycles - start.cycles;
                EXPECT_EQ(cpu.instr_count - start.instructions, 3u);
                const std::vector<uint32_t> native_regs = registers();
                const uint16_t native_sr = compose_sr(cpu.m68k_flags);

                GameMachine interpreted;
                interpreted.patch_rom(0x000986, {e.opcode, e.immediate});
                prepare(interpreted);
                interp_load_state();
                int64_t cycles = 0;
                for (int i = 0; i < 3; ++i) cycles += m68k_execute(1);
                interp_store_state();

                EXPECT_EQ(native_cycles, cycles);
                EXPECT_EQ(native_regs, registers());
                EXPECT_EQ(native_sr, compose_sr(cpu.m68k_flags));
            }
        }
    }
}

TEST(DataWords0958DeathTest, StopTheRunWhenEnteredAtAnotherAddress) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        uint32_t entry;
        uint32_t wrong_pc;
    } cases[] = {{0x000986, 0x000988}, {0x000A12, 0x001D04}};
    for (const auto& c : cases) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(c.entry);
        ASSERT_NE(routine, nullptr);
        m.pc() = c.wrong_pc;
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

}  // namespace
