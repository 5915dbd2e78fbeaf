// emit_table_piece_row: five one-tile sprites of an object, the first at its X and four more at X
// plus offsets from a record of the row table (negated for a mirrored object, then scaled);
// how the table entry and the record are found; and the natives entered at later instructions
// and inside instructions, each leaving at its call or return with the stated costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t ROUTINE = 0x003070;
constexpr uint32_t WRITER = 0x00329E, SCALER = 0x0032F8;
constexpr uint32_t OBJECT = 0x100400, SECOND = 0x100500;  // A4, A3
constexpr uint32_t ROW_TABLE = 0x10A000;                  // A2; a copy of bank 1's table in work RAM
constexpr uint16_t X = 0x00A0, Y = 0x0123, FIRST_SPRITE = 380;
constexpr uint32_t RAM = 0x106000;                        // scratch bytes for the decoded ORs and bit operations

// The writer's inputs in field order: D0, D5, D6, D1 and D7, low words only. The return address
// tells which of the routine's call sites made the call.
struct Piece {
    uint16_t x, attribute, tile, y, sprite;
    uint32_t return_address;
    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages, in
// place of a dump of the raw bytes.
void PrintTo(const Piece& p, std::ostream* os) {
    *os << std::hex << "{x $" << p.x << " attr $" << p.attribute << " tile $" << p.tile << " y $" << p.y
        << " sprite $" << p.sprite << " ret $" << p.return_address << "}";
}

struct Scaling {
    uint16_t offset;  // D0.w as the scaler receives it
    uint8_t ccr;
    uint32_t return_address;
    bool operator==(const Scaling&) const = default;
};

// The flags are widened to int because a uint8_t would be streamed as a character.
void PrintTo(const Scaling& s, std::ostream* os) {
    *os << std::hex << "{offset $" << s.offset << " ccr $" << int{s.ccr} << " ret $" << s.return_address << "}";
}

// The writer lowers D7 by one per sprite; the test's scaler halves the offset with an arithmetic
// shift, which rounds towards minus infinity and so tells negate-then-scale from scale-then-negate.
// Both cost nothing here, so a call adds only the routine's own cycles.
struct Callees {
    std::vector<Piece> pieces;
    std::vector<Scaling> scalings;
};

void stand_in_callees(GameMachine& m, Callees& seen) {
    m.stand_in(
        WRITER,
        [&seen](GameMachine& g) {
            seen.pieces.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(5)),
                                   static_cast<uint16_t>(g.d(6)), static_cast<uint16_t>(g.d(1)),
                                   static_cast<uint16_t>(g.d(7)), g.read32(g.a(7))});
            // Only the low word counts down; the upper word stays, so a test can check that the
            // routine leaves it alone too.
            g.d(7) = (g.d(7) & 0xFFFF0000u) | static_cast<uint16_t>(g.d(7) - 1);
        },
        0);
    m.stand_in(
        SCALER,
        [&seen](GameMachine& g) {
            seen.scalings.push_back({static_cast<uint16_t>(g.d(0)), ccr(), g.read32(g.a(7))});
            // For offset -3 of a mirrored object, negating first gives 3 >> 1 = 1, while scaling
            // first would give -3 >> 1 = -2 and then 2. The expected X + 1 accepts only the first
            // order.
            const auto half = static_cast<uint16_t>(static_cast<int16_t>(g.d(0)) >> 1);
            g.d(0) = (g.d(0) & 0xFFFF0000u) | half;
        },
        0);
}

// An object of `type` drawing against a second object whose type picks record `record`.
void place_objects(GameMachine& m, uint16_t type, uint16_t record, bool mirrored) {
    // The word at +16 is used differently in the two objects: in OBJECT it picks the table entry,
    // 4 bytes per type, and in SECOND it picks the record, counted from 1.
    m.write16(OBJECT + 16, type);
    m.write16(OBJECT + 32, X);
    m.write8(OBJECT + 88, mirrored ? 0x80 : 0x7F);  // only bit 7 counts
    m.write16(SECOND + 16, record);
    m.a(4) = OBJECT;
    m.a(3) = SECOND;
    m.a(2) = ROW_TABLE;
    // The marked upper words of D1 and D7 must survive: D1 is compared whole as a kept register,
    // and D7 is checked with its $5555 at the end of a full call.
    m.d(1) = 0xCAFE0000u | Y;
    m.d(7) = 0x55550000u | FIRST_SPRITE;
    m.a(1) = 0x100A00;
    m.a(6) = 0x3C0000;
}

void write_record(GameMachine& m, uint32_t at, std::vector<uint16_t> words) {
    for (uint16_t w : words) m.write16(at, w), at += 2;
}

uint16_t half(int offset) { return static_cast<uint16_t>(offset >> 1); }

// One call per direction checks the arguments of each writer and scaler call, the total cost and
// the registers left behind.
TEST(EmitTablePieceRow, FivePiecesAtXAndTheScaledOffsets) {
    struct Case {
        const char* what;
        bool mirrored;
        std::vector<uint16_t> offsets;
        std::vector<Scaling> scalings;
        std::vector<uint16_t> xs;
        int64_t cycles;
        uint64_t instructions;
    };
    // The costs add up from the stretches of the natives test. Facing right: 176 + 4 x (26 + 38) +
    // 16 = 448 cycles and 15 + 4 x (2 + 3) + 1 = 36 instructions. Mirrored: 174 + 4 x (30 + 38) +
    // 16 = 462 cycles and 15 + 4 x (3 + 3) + 1 = 40 instructions, the NEG being the extra one in
    // each offset.
    const Case cases[] = {
        {"facing right: offsets as they are",
         false,
         {0x0010, 0xFFFD, 0x0000, 0x0021},
         {{0x0010, 0, 0x0030A6}, {0xFFFD, 0, 0x0030B8}, {0x0000, 0, 0x0030CA}, {0x0021, 0, 0x0030DC}},
         {X, static_cast<uint16_t>(X + 8), static_cast<uint16_t>(X + half(-3)), X, static_cast<uint16_t>(X + 16)},
         448,
         36},
        // NEG.W: X = C = operand non-zero, V for $8000, which stays $8000.
        {"mirrored: each offset negated before it is scaled",
         true,
         {0x0010, 0xFFFD, 0x0000, 0x8000},
         {{0xFFF0, 0x19, 0x0030FE}, {0x0003, 0x11, 0x003112}, {0x0000, 0x04, 0x003126}, {0x8000, 0x1B, 0x00313A}},
         {X, static_cast<uint16_t>(X - 8), static_cast<uint16_t>(X + 1), X, static_cast<uint16_t>(X + half(-0x8000))},
         462,
         40},
    };
    // The attributes belong to the position in the row and are the same in both directions;
    // mirroring changes only the X values.
    const uint16_t attributes[] = {0xE000, 0xE700, 0xE100, 0xE400, 0xE500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Callees seen;
        stand_in_callees(m, seen);
        place_objects(m, 2, 3, c.mirrored);
        // Type 2 selects the long at 2 x 4 = 8 in the table, and record 3 starts 10 x (3 - 1) = 20
        // bytes into the block that long points to.
        m.write32(ROW_TABLE + 8, 0x10B000);
        std::vector<uint16_t> record = c.offsets;
        record.push_back(0xBEEF);  // the fifth word, never read
        write_record(m, 0x10B000 + 20, record);
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = m.a(7);
        Counters start = counters();

        ASSERT_TRUE(m.call(ROUTINE));

        std::vector<Piece> expected;
        // Each direction has its own five call sites. They lie 18 bytes apart facing right and 20
        // bytes apart mirrored, where the two-byte NEG is added to each step.
        const uint32_t returns_plain[] = {0x0030A0, 0x0030B2, 0x0030C4, 0x0030D6, 0x0030E8};
        const uint32_t returns_mirrored[] = {0x0030F6, 0x00310A, 0x00311E, 0x003132, 0x003146};
        for (int i = 0; i < 5; ++i)
            expected.push_back({c.xs[i], attributes[i], 0x003A, Y, static_cast<uint16_t>(FIRST_SPRITE - i),
                                c.mirrored ? returns_mirrored[i] : returns_plain[i]});
        EXPECT_EQ(seen.pieces, expected);
        if (c.mirrored) {
            EXPECT_EQ(seen.scalings, c.scalings);
        } else {
            // Not mirrored the flags are not part of the hand-over.
            ASSERT_EQ(seen.scalings.size(), c.scalings.size());
            for (size_t i = 0; i < c.scalings.size(); ++i) {
                EXPECT_EQ(seen.scalings[i].offset, c.scalings[i].offset);
                EXPECT_EQ(seen.scalings[i].return_address, c.scalings[i].return_address);
            }
        }
        expect_added(start, c.cycles, c.instructions);

        EXPECT_EQ(m.a(2), ROW_TABLE + 8) << "left on the table entry";
        // Four offset words of 2 bytes each have been read, so A0 stops at the fifth word, $BEEF.
        EXPECT_EQ(m.a(0), 0x10B000u + 20 + 8) << "record start + 8";
        EXPECT_EQ(m.d(0) & 0xFFFF, c.xs[4]);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0xE500u);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0x003Au);
        EXPECT_EQ(m.d(7), 0x55550000u | (FIRST_SPRITE - 5));
        EXPECT_EQ(m.a(7), stack);
        // Indices 0 to 7 are D0 to D7 and 8 onwards the address registers, so D0, D5, D6, D7, A0
        // and A2 may change and the others may not.
        expect_registers_kept(before, {0, 5, 6, 7, 8, 10});
    }
}

// The table entry is 4 x type as a sign-extended word from A2; the record is 10 x (number - 1),
// of which only the low word counts, sign-extended, from the entry's pointer.
TEST(EmitTablePieceRow, EntryAndRecordAreFoundWithWordArithmetic) {
    struct Case {
        const char* what;
        uint16_t type, record;
        uint32_t entry, block, record_start;
    };
    // Worked values: record 0 gives 10 x -1 = -10. Record 3278 gives 10 x 3277 = 32770 = $8002,
    // which is -32766 as a signed word. Type $2000 gives 4 x $2000 = $8000, or -32768, and type
    // $4000 gives $10000, whose low word is 0.
    const Case cases[] = {
        {"type 0, record 1: the first record of the first entry", 0, 1, ROW_TABLE, 0x10C000, 0x10C000},
        {"record 0: the 10 bytes before the block", 1, 0, ROW_TABLE + 4, 0x10C000, 0x10C000 - 10},
        {"record 3278: $8002 reaches 32,766 bytes back", 1, 3278, ROW_TABLE + 4, 0x10C000, 0x10C000 - 32766},
        {"type $2000: the word $8000, 32,768 bytes before A2", 0x2000, 2, ROW_TABLE - 0x8000, 0x10D000, 0x10D000 + 10},
        {"type $4000: the word 0, the entry at A2 itself", 0x4000, 2, ROW_TABLE, 0x10D000, 0x10D000 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Callees seen;
        stand_in_callees(m, seen);
        place_objects(m, c.type, c.record, false);
        m.write32(c.entry, c.block);
        // Four different offsets show that the words come from this record and in this order.
        write_record(m, c.record_start, {0x0002, 0x0004, 0x0006, 0x0008});

        ASSERT_TRUE(m.call(ROUTINE));

        ASSERT_EQ(seen.scalings.size(), 4u);
        // The offsets are compared as the scaler receives them, before halving, so they equal the
        // record's words 2, 4, 6 and 8.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(seen.scalings[i].offset, 2 * (i + 1)) << "offset " << i;
        EXPECT_EQ(m.a(2), c.entry);
        EXPECT_EQ(m.a(0), c.record_start + 8);
    }
}

// Every native from its entry to its call or return: where it goes, what it pushed, its cost,
// and for those entered inside an instruction what the decoded words do on the way.
TEST(EmitTablePieceRow, NativesLeaveAtTheirCallsWithTheStatedCosts) {
    struct Case {
        const char* what;
        uint32_t entry;
        bool mirrored;
        uint32_t next_pc, pushed;  // pushed 0: a return
        int64_t cycles;
        uint64_t instructions;
        std::function<void(GameMachine&)> set_up = nullptr;
        std::function<void(GameMachine&)> check = nullptr;
    };
    // Entries inside an instruction run its later words as opcodes until the code falls back into
    // step. The shifts there are the attribute words themselves: $E000 reads as ASR.B #8,D0, $E700
    // as ASL.B #3,D0, $E100 as ASL.B #8,D0, $E400 as ASR.B #2,D0 and $E500 as ASL.B #2,D0.
    const Case cases[] = {
        {"$003070 facing right", 0x003070, false, WRITER, 0x0030A0, 176, 15},
        {"$003070 mirrored", 0x003070, true, WRITER, 0x0030F6, 174, 15},
        {"$003080 facing right", 0x003080, false, WRITER, 0x0030A0, 124, 9},
        {"$003080 mirrored", 0x003080, true, WRITER, 0x0030F6, 122, 9},
        {"$0030A0: offset and scaler", 0x0030A0, false, SCALER, 0x0030A6, 26, 2},
        {"$0030D6: offset and scaler", 0x0030D6, false, SCALER, 0x0030DC, 26, 2},
        {"$0030A6: add X, $E700, writer", 0x0030A6, false, WRITER, 0x0030B2, 38, 3, nullptr,
         [](GameMachine& g) { EXPECT_EQ(g.d(5) & 0xFFFF, 0xE700u); }},
        {"$0030DC: add X, $E500, writer", 0x0030DC, false, WRITER, 0x0030E8, 38, 3, nullptr,
         [](GameMachine& g) { EXPECT_EQ(g.d(5) & 0xFFFF, 0xE500u); }},
        {"$0030F6: offset, negate, scaler", 0x0030F6, true, SCALER, 0x0030FE, 30, 3},
        {"$003132: offset, negate, scaler", 0x003132, true, SCALER, 0x00313A, 30, 3},
        {"$003112: add X, $E100, writer", 0x003112, true, WRITER, 0x00311E, 38, 3, nullptr,
         [](GameMachine& g) { EXPECT_EQ(g.d(5) & 0xFFFF, 0xE100u); }},
        {"$0030E8: return", 0x0030E8, false, GameMachine::RETURN_SENTINEL, 0, 16, 1},
        {"$003146: return", 0x003146, true, GameMachine::RETURN_SENTINEL, 0, 16, 1},
        {"$0030C0: writer alone", 0x0030C0, false, WRITER, 0x0030C4, 18, 1},
        {"$0030F2: writer alone", 0x0030F2, true, WRITER, 0x0030F6, 18, 1},
        {"$003102: $E700 and writer", 0x003102, true, WRITER, 0x00310A, 26, 2, nullptr,
         [](GameMachine& g) { EXPECT_EQ(g.d(5) & 0xFFFF, 0xE700u); }},
        {"$003122: scaler alone", 0x003122, true, SCALER, 0x003126, 18, 1},
        {"$003092: ORI.W #$302C,(A0)+; ORI.B #$3C,-(A0); ASR.B #8,D0", 0x003092, false, WRITER, 0x0030A0, 74, 4,
         [](GameMachine& g) {
             // The word OR moves A0 on to RAM + 2 and the byte OR steps back to RAM + 1, so both
             // change the same word: $0001 becomes $302D, then its low byte $2D | $3C = $3D.
             g.a(0) = RAM;
             g.write16(RAM, 0x0001);
             g.d(0) = 0x12345680;
         },
         [](GameMachine& g) {
             EXPECT_EQ(g.read16(RAM), 0x303Du) << "$0001 | $302C, then | $3C in its low byte";
             EXPECT_EQ(g.a(0), RAM + 1);
             EXPECT_EQ(g.d(0), 0x123456FFu) << "bit 7 spread";
         }},
        {"$0030CC: ORI.B #$3C,-(A0); ASR.B #2,D0", 0x0030CC, false, WRITER, 0x0030D6, 46, 3,
         [](GameMachine& g) {
             // A0 starts one byte above the target because -(A0) decrements before the access: $41
             // | $3C = $7D lands at RAM.
             g.a(0) = RAM + 1;
             g.write8(RAM, 0x41);
             g.d(0) = 0x12345680;
         },
         [](GameMachine& g) {
             EXPECT_EQ(g.read8(RAM), 0x7Du);
             EXPECT_EQ(g.a(0), RAM);
             // Shifting $80 right by 2 with its sign gives $E0; a byte shift leaves the upper 24
             // bits of D0 alone.
             EXPECT_EQ(g.d(0), 0x123456E0u);
         }},
        {"$003100: ORI.B #$3C,-(A0); ASL.B #3,D0", 0x003100, true, WRITER, 0x00310A, 48, 3,
         [](GameMachine& g) {
             g.a(0) = RAM + 1;
             g.d(0) = 0x12345631;
         },
         [](GameMachine& g) {
             EXPECT_EQ(g.read8(RAM), 0x3Cu);
             // $31 << 3 is $188, of which the byte shift keeps $88.
             EXPECT_EQ(g.d(0), 0x12345688u);
         }},
        {"$003110: BSET D0,-$2F94(A0); ORI.B #$3C,-(A0); ASL.B #8,D0", 0x003110, true, WRITER, 0x00311E, 74, 4,
         [](GameMachine& g) {
             // A0 is placed so that the displacement -$2F94 reaches RAM exactly. The OR that
             // follows then hits the byte just below A0, at RAM + $2F93.
             g.a(0) = RAM + 0x2F94;
             g.write8(RAM, 0x01);
             g.d(0) = 0x1234560B;  // bit 11 mod 8 = 3
         },
         [](GameMachine& g) {
             // For a bit operation on memory the number counts modulo 8, so $0B sets bit 3: $01 |
             // $08 = $09.
             EXPECT_EQ(g.read8(RAM), 0x09u);
             EXPECT_EQ(g.read8(RAM + 0x2F93), 0x3Cu);
             EXPECT_EQ(g.a(0), RAM + 0x2F93);
             EXPECT_EQ(g.d(0), 0x12345600u) << "shifted out entirely";
         }},
        {"$00311C: BCLR D0,D2, then offset, negate, scaler", 0x00311C, true, SCALER, 0x003126, 40, 4,
         [](GameMachine& g) {
             // On a data register the bit number counts modulo 32, so bit 31 of D2 is cleared. The
             // code then reads the offset 5 at A0 and negates it to $FFFB.
             g.d(0) = 0x0000003F;  // 63 mod 32 = 31
             g.d(2) = 0xFFFFFFFF;
             g.a(0) = RAM;
             g.write16(RAM, 0x0005);
         },
         [](GameMachine& g) {
             EXPECT_EQ(g.d(2), 0x7FFFFFFFu);
             EXPECT_EQ(g.d(0) & 0xFFFF, 0xFFFBu);
             EXPECT_EQ(g.a(0), RAM + 2);
         }},
        {"$003140: ASL.B #2,D0", 0x003140, true, WRITER, 0x003146, 28, 2,
         [](GameMachine& g) { g.d(0) = 0x12345641; },
         [](GameMachine& g) { EXPECT_EQ(g.d(0), 0x12345604u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        place_objects(m, 0, 1, c.mirrored);
        m.write32(ROW_TABLE, 0x10C000);
        write_record(m, 0x10C000, {1, 2, 3, 4});
        // Entries behind the record lookup expect A0 to point at an offset already. It is set
        // before set_up runs, so that a case can put its own address there.
        m.a(0) = 0x10C000;
        if (c.set_up) c.set_up(m);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        // Taken after the sentinel is pushed: a call then leaves A7 4 bytes lower, and a return
        // that takes the sentinel leaves it 4 bytes higher.
        const uint32_t stack = m.a(7);
        Counters start = counters();

        m.run_block(c.entry);

        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
            EXPECT_EQ(m.a(7), stack - 4);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
        expect_added(start, c.cycles, c.instructions);
        if (c.check) c.check(m);
    }
}

}  // namespace
