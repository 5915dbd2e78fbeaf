// The player status panel: which queue records it asks for, in which order, with which
// registers and return addresses, and the digit helper with the routines that begin inside it.
// The two queue writers belong to other code: the tests stand in for them, record what the
// caller passed, change the registers the writers may change and charge no cycles, so that the
// cycles and instructions counted are the panel's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;

constexpr uint32_t PLAYER1_STATE = 0x10FDB6;  // system work area
constexpr uint32_t PLAYER2_STATE = 0x10FDB7;

constexpr uint32_t DRAW_PLAYER_STATUS = 0x00A922;
constexpr uint32_t DRAW_PLAYER_STATUS_CALL = 0x00A93C;
constexpr uint32_t PLAYER_BITS_TO_DIGITS = 0x00A9EC;
constexpr uint32_t PLAYER_BITS_TO_DIGITS_TAIL = 0x00AA02;
constexpr uint32_t PLAYER_BITS_MISALIGNED_A = 0x00AA00;
constexpr uint32_t PLAYER_BITS_MISALIGNED_B = 0x00AA04;
constexpr uint32_t STATUS_LABEL_TEXT = 0x00A9DE;

constexpr uint32_t QUEUE_TEXT = 0x001686;
constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C;

// One queue record asked for: the writer, its return address and the registers it takes.
struct Record {
    uint32_t target;
    uint32_t return_address;
    uint16_t d0, d1, d2, d3;
    uint32_t d7;  // hex numbers only
    uint32_t a0;  // text only
    bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os) {
    *os << std::hex << "{$" << r.target << " ret $" << r.return_address << " d0 $" << r.d0 << " d1 $" << r.d1
        << " d2 $" << r.d2 << " d3 $" << r.d3 << " d7 $" << r.d7 << " a0 $" << r.a0 << "}";
}

Record hex(uint32_t ret, uint16_t attribute, uint16_t digits_minus_1, uint16_t vram, uint32_t d7, uint16_t d2) {
    return {QUEUE_HEX_NUMBER, ret, attribute, digits_minus_1, d2, vram, d7, 0};
}

// What a hex-number record shows: the lowest D1 + 1 digits of D7, the last one bits 0-3.
std::string shown_digits(const Record& r) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (int i = r.d1; i >= 0; --i) s += digits[(r.d7 >> (4 * i)) & 0xF];
    return s;
}

struct Outcome {
    std::vector<Record> records;
    int writes_off_stack = 0;
    int64_t cycles = 0;
    uint64_t instructions = 0;
};

// A machine with both queue writers stood in for.
class PanelMachine {
public:
    GameMachine m;

    PanelMachine() {
        m.stand_in(
            QUEUE_HEX_NUMBER,
            [this](GameMachine& g) {
                records_.push_back(hex(g.read32(g.a(7)), static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                       static_cast<uint16_t>(g.d(3)), g.d(7), static_cast<uint16_t>(g.d(2))));
                // The writer changes D0-D2, D7 and A1.
                for (int i : {0, 1, 2, 7}) g.d(i) = 0xC6C6C600u + static_cast<uint32_t>(i);
                g.a(1) = 0x6C6C0001u;
            },
            0);
        m.stand_in(
            QUEUE_TEXT,
            [this](GameMachine& g) {
                records_.push_back({QUEUE_TEXT, g.read32(g.a(7)), static_cast<uint16_t>(g.d(0)),
                                    static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                                    static_cast<uint16_t>(g.d(3)), 0, g.a(0)});
                // The caller relies on nothing in the registers after the return.
                for (int i = 0; i < 8; ++i) g.d(i) = 0xA5A5A500u + static_cast<uint32_t>(i);
                for (int i : {0, 1, 2, 3, 4, 6}) g.a(i) = 0x5B5B0000u + static_cast<uint32_t>(i);
            },
            0);
    }

    // Runs the routine at entry as a subroutine until it returns.
    Outcome run(uint32_t entry) {
        records_.clear();
        Outcome r;
        const int64_t cycles_before = cpu.cycles;
        const uint64_t instructions_before = cpu.instr_count;
        access_log_begin();
        const bool returned = m.call(entry, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_TRUE(returned) << "no return from $" << std::hex << entry;
        for (size_t i = 0; i < count; ++i) {
            const bool on_stack = log[i].addr >= 0x10EF00 && log[i].addr < 0x10F000;
            if (log[i].is_write && !on_stack) ++r.writes_off_stack;
        }
        r.records = records_;
        r.cycles = cpu.cycles - cycles_before;
        r.instructions = cpu.instr_count - instructions_before;
        return r;
    }

private:
    std::vector<Record> records_;
};

struct PanelValues {
    uint8_t p1_state, p2_state, in_game, bits_28, bits_29, active;
};

void put_panel(GameMachine& m, const PanelValues& v) {
    m.write8(status_display_enable, 0x01);
    m.write8(PLAYER1_STATE, v.p1_state);
    m.write8(PLAYER2_STATE, v.p2_state);
    m.write8(players_in_game_bits, v.in_game);
    m.write8(player_bits_28, v.bits_28);
    m.write8(player_bits_29, v.bits_29);
    m.write8(active_player_bits, v.active);
}

// The seven records of a full panel; the D2 of a hex record is what the previous writer left.
std::vector<Record> panel_records(const PanelValues& v, uint32_t d7_upper, uint16_t d2_first) {
    const uint16_t d2_after_hex = 0xC602;
    const uint16_t d2_after_text = 0xA502;
    auto bits = [](uint8_t b) -> uint32_t { return ((b & 2) ? 0x10u : 0u) | (b & 1u); };
    return {
        hex(0x00A942, 0x7F00, 0, 0x71FD, d7_upper | v.p1_state, d2_first),
        hex(0x00A958, 0x7F00, 0, 0x731D, 0xC6C6C600u | v.p2_state, d2_after_hex),
        {QUEUE_TEXT, 0x00A974, 0xC300, 0x000D, 0, 0x71BC, 0, STATUS_LABEL_TEXT},
        hex(0x00A98E, 0x6F00, 1, 0x71DC, bits(v.in_game), d2_after_text),
        hex(0x00A9A8, 0x6F00, 1, 0x725C, bits(v.bits_28), d2_after_hex),
        hex(0x00A9C2, 0x6F00, 1, 0x72DC, bits(v.bits_29), d2_after_hex),
        hex(0x00A9DC, 0x6F00, 1, 0x735C, bits(v.active), d2_after_hex),
    };
}

// ---- draw_player_status ---------------------------------------------------------------------

TEST(StatusDisplayPanel, NothingQueuedWhileTheDisplayIsOff) {
    PanelMachine pm;
    put_panel(pm.m, {0x13, 0x02, 3, 3, 3, 3});
    pm.m.write8(status_display_enable, 0x00);
    const Outcome r = pm.run(DRAW_PLAYER_STATUS);
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(r.writes_off_stack, 0);
    EXPECT_EQ(r.cycles, 40);  // TST.B, BNE.W not taken, RTS
    EXPECT_EQ(r.instructions, 3u);
}

TEST(StatusDisplayPanel, SevenRecordsInStepOrderWithTheirDigits) {
    struct Case {
        PanelValues v;
        uint8_t enable;
        std::vector<std::string> digits;  // of the six hex records, in order
        int64_t cycles;
        uint64_t instructions;
    };
    // 510 cycles and 43 instructions of the panel, plus the helper's path for each bit byte:
    // 60 (no bit), 70 (one bit), 80 (both).
    const Case cases[] = {
        {{0x13, 0x02, 2, 0, 0, 0}, 0x01, {"3", "2", "10", "00", "00", "00"}, 510 + 70 + 60 * 3, 43 + 7 + 6 * 3},
        {{0x00, 0xFF, 1, 2, 3, 0}, 0x80, {"0", "F", "01", "10", "11", "00"}, 510 + 70 + 70 + 80 + 60, 43 + 28},
        {{0x9A, 0x41, 0xFC, 0xFD, 0xFE, 0xFF}, 0xFF, {"A", "1", "00", "01", "10", "11"}, 510 + 60 + 70 + 70 + 80,
         43 + 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player1_state $" << std::hex << int(c.v.p1_state));
        PanelMachine pm;
        put_panel(pm.m, c.v);
        pm.m.write8(status_display_enable, c.enable);
        pm.m.d(7) = 0x12345600;
        pm.m.d(2) = 0x00009999;
        const Outcome r = pm.run(DRAW_PLAYER_STATUS);
        EXPECT_EQ(r.records, panel_records(c.v, 0x12345600, 0x9999));
        std::vector<std::string> shown;
        for (const Record& rec : r.records)
            if (rec.target == QUEUE_HEX_NUMBER) shown.push_back(shown_digits(rec));
        EXPECT_EQ(shown, c.digits);
        EXPECT_EQ(r.writes_off_stack, 0);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

TEST(StatusDisplayPanel, WordMovesKeepTheUpperHalves) {
    GameMachine m;
    m.write8(status_display_enable, 0x01);
    m.write8(PLAYER1_STATE, 0x13);
    m.d(0) = 0x11110000;
    m.d(1) = 0x2222FFFF;
    m.d(3) = 0x33330000;
    m.d(7) = 0x77777777;
    const uint32_t sp = m.a(7);
    m.pc() = DRAW_PLAYER_STATUS;
    m.run_block(DRAW_PLAYER_STATUS);
    EXPECT_EQ(m.pc(), QUEUE_HEX_NUMBER);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(m.a(7)), 0x00A942u);
    EXPECT_EQ(m.d(0), 0x11117F00u);
    EXPECT_EQ(m.d(1), 0x22220000u);
    EXPECT_EQ(m.d(3), 0x333371FDu);
    EXPECT_EQ(m.d(7), 0x77777713u);
    // Flags of the last move: $7F00.
    EXPECT_EQ(m.flag(FLAG_N), 0);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.flag(FLAG_V), 0);
    EXPECT_EQ(m.flag(FLAG_C), 0);
}

// Each return point runs the rest of the panel; the points behind the helper's BSR take D7 as
// they find it, and the first call's entry takes every register as found.
TEST(StatusDisplayPanel, ReturnPointsRunTheRestOfThePanel) {
    const PanelValues v{0x05, 0x06, 1, 2, 3, 1};
    const std::vector<Record> full = panel_records(v, 0x12345600, 0x9999);
    struct Case {
        uint32_t entry;
        size_t first_record;  // index into the full panel
        bool d7_as_found;
    };
    const Case cases[] = {
        {0x00A942, 1, false}, {0x00A958, 2, false}, {0x00A974, 3, false}, {0x00A97C, 3, true},
        {0x00A98E, 4, false}, {0x00A996, 4, true},  {0x00A9A8, 5, false}, {0x00A9B0, 5, true},
        {0x00A9C2, 6, false}, {0x00A9CA, 6, true},  {0x00A9DC, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry);
        PanelMachine pm;
        put_panel(pm.m, v);
        pm.m.write8(status_display_enable, 0x00);  // tested only at the start
        pm.m.d(2) = 0x9999;
        pm.m.d(7) = 0x0000ABCD;
        const Outcome r = pm.run(c.entry);
        std::vector<Record> expected(full.begin() + static_cast<std::ptrdiff_t>(c.first_record), full.end());
        if (!expected.empty() && expected.front().target == QUEUE_HEX_NUMBER) {
            Record& first = expected.front();
            first.d2 = 0x9999;
            if (c.d7_as_found) first.d7 = 0x0000ABCD;
            if (c.entry == 0x00A942) first.d7 = 0x0000AB00u | v.p2_state;  // the byte move keeps the rest
        }
        EXPECT_EQ(r.records, expected);
    }
}

TEST(StatusDisplayPanel, FirstCallEntryTakesTheRegistersAsFound) {
    GameMachine m;
    m.pc() = DRAW_PLAYER_STATUS_CALL;
    const uint32_t sp = m.a(7);
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    m.run_block(DRAW_PLAYER_STATUS_CALL);
    EXPECT_EQ(m.pc(), QUEUE_HEX_NUMBER);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(sp - 4), 0x00A942u);
    EXPECT_EQ(cpu.cycles - cycles, 20);
    EXPECT_EQ(cpu.instr_count - instructions, 1u);
}

// ---- player_bits_to_digits and the entries inside it ------------------------------------------

TEST(StatusDisplayDigits, BitsZeroAndOneBecomeTwoDigits) {
    struct Case {
        uint32_t d1;
        uint32_t d7;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00, 0x00, 60, 6},       {0x01, 0x01, 70, 7},       {0x02, 0x10, 70, 7},
        {0x03, 0x11, 80, 8},       {0xFFFFFFFC, 0x00, 60, 6}, {0x12345681, 0x01, 70, 7},
        {0x000000FE, 0x10, 70, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d1 $" << std::hex << c.d1);
        PanelMachine pm;
        pm.m.d(1) = c.d1;
        pm.m.d(7) = 0xFFFFFFFF;
        pm.m.flag(FLAG_X) = 1;
        const Outcome r = pm.run(PLAYER_BITS_TO_DIGITS);
        EXPECT_EQ(pm.m.d(7), c.d7);
        EXPECT_EQ(pm.m.d(1), c.d1);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
        EXPECT_EQ(r.writes_off_stack, 0);
        EXPECT_EQ(pm.m.flag(FLAG_N), 0);
        EXPECT_EQ(pm.m.flag(FLAG_Z), (c.d1 & 2) ? 0 : 1);  // the bit-1 test's result, or the ORI's
        EXPECT_EQ(pm.m.flag(FLAG_V), 0);
        EXPECT_EQ(pm.m.flag(FLAG_C), 0);
        EXPECT_EQ(pm.m.flag(FLAG_X), 1);
    }
}

TEST(StatusDisplayDigits, TailSetsTheHighDigitOnly) {
    PanelMachine pm;
    pm.m.d(7) = 0xABCD0001;
    const Outcome r = pm.run(PLAYER_BITS_TO_DIGITS_TAIL);
    EXPECT_EQ(pm.m.d(7), 0xABCD0011u);
    EXPECT_EQ(r.cycles, 24);
    EXPECT_EQ(r.instructions, 2u);
}

// The entries inside the last branch and inside the ORI.W: ORI.B #$47,D6 (from $00AA00 only),
// then ORI.B #$75 on the byte at A0, then the RTS behind.
TEST(StatusDisplayDigits, MisalignedEntriesOrIntoD6AndTheByteAtA0) {
    struct Case {
        uint32_t entry;
        uint8_t byte;
        uint32_t d6_after;
        uint8_t n_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {PLAYER_BITS_MISALIGNED_A, 0x00, 0x12345647, 0, 40, 3},
        {PLAYER_BITS_MISALIGNED_A, 0x80, 0x12345647, 1, 40, 3},
        {PLAYER_BITS_MISALIGNED_B, 0x0A, 0x12345600, 0, 32, 2},
    };
    constexpr uint32_t BYTE_ADDRESS = 0x104500;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry $" << std::hex << c.entry << " byte $" << int(c.byte));
        PanelMachine pm;
        pm.m.d(6) = 0x12345600;
        pm.m.a(0) = BYTE_ADDRESS;
        pm.m.write8(BYTE_ADDRESS, c.byte);
        pm.m.flag(FLAG_C) = 1;
        pm.m.flag(FLAG_V) = 1;
        pm.m.flag(FLAG_Z) = 1;
        const Outcome r = pm.run(c.entry);
        EXPECT_EQ(pm.m.d(6), c.d6_after);
        EXPECT_EQ(pm.m.read8(BYTE_ADDRESS), c.byte | 0x75);
        EXPECT_EQ(pm.m.a(0), BYTE_ADDRESS);
        EXPECT_EQ(r.writes_off_stack, 1);
        EXPECT_EQ(pm.m.flag(FLAG_N), c.n_after);
        EXPECT_EQ(pm.m.flag(FLAG_Z), 0);
        EXPECT_EQ(pm.m.flag(FLAG_V), 0);
        EXPECT_EQ(pm.m.flag(FLAG_C), 0);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

}  // namespace
