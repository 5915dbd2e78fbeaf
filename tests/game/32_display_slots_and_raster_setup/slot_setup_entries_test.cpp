// The display-slot set-ups after slot 0 and the ending of the raster parameter-list routine,
// entered at their instruction starts and inside their instructions: each runs to the next call
// of init_display_slot, to its write of SR, or to one of the two returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Runs single blocks of the slot set-up code from many entry words and checks the registers,
// memory, stack and counters they leave. Every test begins with prepare, which fills the fields
// the code may write with marker values, so both a missing write and an unwanted one show up. The
// first tests stop at the call of the slot set-up or at the write of SR, without running the
// called routine; the last two go through the handler choice and the return.
constexpr uint32_t SCROLL_BLOCK = 0x100A00, REQUEST_CODE = 0x1051DE;
constexpr uint32_t INIT_DISPLAY_SLOT = 0x01007A, RETURN_ADDRESS = 0x00ABCDE0, STACK = 0x10F000;
constexpr uint32_t HANDLER_B = 0x010126, HANDLER_A = 0x0101D8;
constexpr uint32_t SLOT_RECORD = 0x106000;  // the A3 found
constexpr uint32_t PARAMETERS = 0x106400;   // A0
constexpr uint32_t WORDS = 0x106800;        // A6

// Puts the machine in a known state: data registers zero, $5555 in the +68 word of all six
// records, and a return address at STACK - 4. From there a call leaves A7 at STACK - 8 and a
// return leaves it at STACK. Tests set their own registers and memory after this, since it would
// overwrite them.
void prepare(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0;
    m.a(0) = PARAMETERS;
    m.a(3) = SLOT_RECORD;
    m.a(4) = SCROLL_BLOCK;
    m.a(6) = WORDS;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
    m.write16(SLOT_RECORD + 68, 0x5555);
    for (uint32_t slot = 0x100B00; slot <= 0x100F00; slot += 0x100) m.write16(slot + 68, 0x5555);
    m.write32(SCROLL_BLOCK, 0x12345678);
    m.write32(SCROLL_BLOCK + 64, 0xFFFFFFFF);
}

// Entries that run to a call of init_display_slot: which record gets which number, and where
// the call returns to.
TEST(SlotSetupEntries, EachEntryNumbersItsRecordAndCallsTheSetUp) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t record;      // whose +68 is written; 0: none
        uint16_t number;
        uint32_t a3;          // A3 at the call
        uint32_t returns_to;
        int64_t cycles;
        uint64_t instructions;
    };
    // An entry past a lea keeps the A3 it found, so the number goes to SLOT_RECORD instead of the
    // slot's own block. An entry inside a call loses that call and runs on into the next slot:
    // $010010 lies before slot 0's call, yet number 1 is written and the return address is slot
    // 1's, $010024. Where the store itself is entered late, no number is written at all.
    const Case cases[] = {
        {"$010000: the scroll word, then slot 0", 0x010000, 0x100B00, 0, 0x100B00, 0x010016, 74, 5},
        {"$010008", 0x010008, 0x100B00, 0, 0x100B00, 0x010016, 42, 3},
        {"$01000A: sbcd, the lea skipped", 0x01000A, SLOT_RECORD, 0, SLOT_RECORD, 0x010016, 40, 3},
        {"$010010: slot 0 skipped", 0x010010, SLOT_RECORD, 1, SLOT_RECORD, 0x010024, 64, 5},
        {"$010018", 0x010018, SLOT_RECORD, 1, SLOT_RECORD, 0x010024, 38, 3},
        {"$01001A", 0x01001A, SLOT_RECORD, 1, SLOT_RECORD, 0x010024, 34, 2},
        {"$01001C: +68 kept", 0x01001C, 0, 0, SLOT_RECORD, 0x010024, 26, 2},
        {"$01001E: slot 1 skipped", 0x01001E, SLOT_RECORD, 2, SLOT_RECORD, 0x010032, 64, 5},
        {"$010022", 0x010022, SLOT_RECORD, 2, SLOT_RECORD, 0x010032, 56, 4},
        {"$010026", 0x010026, SLOT_RECORD, 2, SLOT_RECORD, 0x010032, 40, 3},
        {"$010028", 0x010028, SLOT_RECORD, 2, SLOT_RECORD, 0x010032, 34, 2},
        {"$01002A: +68 kept", 0x01002A, 0, 0, SLOT_RECORD, 0x010032, 26, 2},
        {"$01002E", 0x01002E, 0, 0, SLOT_RECORD, 0x010032, 18, 1},
        {"$010036", 0x010036, SLOT_RECORD, 3, SLOT_RECORD, 0x010040, 34, 2},
        {"$010038: +68 kept", 0x010038, 0, 0, SLOT_RECORD, 0x010040, 26, 2},
        {"$01003A: slot 3 skipped", 0x01003A, SLOT_RECORD, 4, SLOT_RECORD, 0x01004E, 68, 5},
        {"$01003C", 0x01003C, 0, 0, SLOT_RECORD, 0x010040, 18, 1},
        {"$01003E", 0x01003E, SLOT_RECORD, 4, SLOT_RECORD, 0x01004E, 60, 4},
        {"$010040: the return from slot 3", 0x010040, 0x100F00, 4, 0x100F00, 0x01004E, 42, 3},
        {"$010046: +68 kept", 0x010046, 0, 0, SLOT_RECORD, 0x01004E, 26, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), INIT_DISPLAY_SLOT);
        EXPECT_EQ(m.a(7), STACK - 8);
        EXPECT_EQ(m.read32(STACK - 8), c.returns_to);
        EXPECT_EQ(m.a(3), c.a3);
        // All six records are checked, so a number written to the wrong one fails even when the
        // right one is correct. With record 0 none matches and all must keep $5555.
        for (uint32_t r : {SLOT_RECORD, 0x100B00u, 0x100C00u, 0x100D00u, 0x100E00u, 0x100F00u}) {
            const uint16_t expected = r == c.record ? c.number : 0x5555;
            EXPECT_EQ(m.read16(r + 68), expected) << std::hex << r;
        }
    }
}

TEST(SlotSetupEntries, DecodedInstructionsChangeWhatTheirWordsSay) {
    {
        SCOPED_TRACE("$010002: ori.b into the byte below A4, then ori to SR");
        GameMachine m;
        prepare(m);
        m.flag(FLAG_MASK) = 0;
        set_ccr(m, 0x00);
        // The OR turns $81 into $ED by setting the bits of $6C; the bits already there stay.
        m.write8(SCROLL_BLOCK - 1, 0x81);
        const Counters start = counters();
        m.run_block(0x010002);
        expect_added(start, 38, 2);
        EXPECT_EQ(m.pc(), 0x01000Au);
        EXPECT_EQ(m.a(4), SCROLL_BLOCK - 1);
        EXPECT_EQ(m.read8(SCROLL_BLOCK - 1), 0xED);
        EXPECT_EQ(m.flag(FLAG_MASK), 7);
        EXPECT_EQ(ccr(), 0x0D) << "N Z C set, X V kept clear";
        // $47ED has bit 13 clear, but an OR cannot clear S, so supervisor mode is kept.
        EXPECT_EQ(m.flag(FLAG_S), 1);
    }
    {
        SCOPED_TRACE("$010010: two ORs and or.b D0,D6");
        GameMachine m;
        prepare(m);
        // The three results are $0011 OR $6100 = $6111 with the upper word of D4 kept, $0002 OR
        // $47ED = $47EF in memory, and $F0 OR $0F = $FF in D6.
        m.d(4) = 0xAAAA0011;
        m.d(0) = 0x0F;
        m.d(6) = 0xF0;
        m.write16(WORDS - 2, 0x0002);
        m.run_block(0x010010);
        EXPECT_EQ(m.d(4), 0xAAAA6111u);
        EXPECT_EQ(m.a(6), WORDS - 2);
        EXPECT_EQ(m.read16(WORDS - 2), 0x47EF);
        EXPECT_EQ(m.d(6), 0xFFu);
    }
    {
        SCOPED_TRACE("$01001C: ori.b #$44,D1");
        GameMachine m;
        prepare(m);
        // Number 1 and displacement 68 of the store are taken as this instruction, so D1 changes,
        // $01 OR $44 = $45, and the record's +68 does not.
        m.d(1) = 0x12345601;
        m.run_block(0x01001C);
        EXPECT_EQ(m.d(1), 0x12345645u);
    }
    {
        SCOPED_TRACE("$010022: ori.w #$47ED,(A0)+ moves the parameter list on");
        GameMachine m;
        prepare(m);
        // $8000 OR $47ED = $C7ED. The postincrement moves A0 by one word, so the set-up called
        // next gets a list pointer 2 bytes further on.
        m.write16(PARAMETERS, 0x8000);
        m.run_block(0x010022);
        EXPECT_EQ(m.read16(PARAMETERS), 0xC7ED);
        EXPECT_EQ(m.a(0), PARAMETERS + 2);
    }
    {
        SCOPED_TRACE("$01003E: ori #$ED,CCR sets X for the sbcd only through its borrow");
        GameMachine m;
        prepare(m);
        // Bit 4 of $ED is clear, so the ORI leaves X at the 1 set here and the subtraction takes
        // it off as well. No borrow results, which clears X afterwards.
        set_ccr(m, 0x10);
        m.d(7) = 0x42;
        m.d(0) = 0x13;
        m.run_block(0x01003E);
        EXPECT_EQ(m.d(7), 0x28u) << "42 - 13 - X(1)";
        EXPECT_EQ(m.flag(FLAG_X), 0);
    }
}

TEST(SlotSetupEntries, DecimalSubtractionAt01000A) {
    // Operands and result are packed decimal, two digits to a byte; x is the borrow going in and
    // borrow the one coming out in X.
    struct Case {
        uint8_t d5, d0, x;
        uint8_t result, borrow;
    };
    // 13 - 42 is -29, which wraps to 100 - 29 = 71 with a borrow. With X set, 42 - 13 - 1 gives
    // 28.
    const Case cases[] = {{0x42, 0x13, 0, 0x29, 0}, {0x13, 0x42, 0, 0x71, 1}, {0x42, 0x13, 1, 0x28, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.d5) << " - " << int(c.d0) << " - " << int(c.x));
        GameMachine m;
        prepare(m);
        // The upper three bytes are filled because the subtraction may change only the low byte of
        // D5.
        m.d(5) = 0xABCDEF00u | c.d5;
        m.d(0) = c.d0;
        set_ccr(m, c.x ? 0x10 : 0);
        m.run_block(0x01000A);
        EXPECT_EQ(m.d(5), 0xABCDEF00u | c.result);
        EXPECT_EQ(m.flag(FLAG_X), c.borrow);
        EXPECT_EQ(m.read16(SLOT_RECORD + 68), 0);
    }
}

// The ending: slot_release cleared (from $010054 on), the request code taken and cleared, and
// the slot handler chosen by it; the entries past the read decide on what they find.
TEST(SlotSetupEntries, EndingInstallsTheSlotHandler) {
    // The condition codes matter to the entry at $010064, which begins at the branch; the others
    // compare D0 first.
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t code;
        uint32_t d0;
        uint8_t ccr;
        uint32_t handler;
        uint8_t code_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // At $010052 D0 starts as $FE, but setting bit 0 makes it $FF, so handler b is chosen. From
    // $01005A the code is cleared without being read, and D0 as found decides. The two $010064
    // rows pair D0 with the opposite Z, which shows that the flag alone counts there. Between rows
    // of the same entry, handler b costs two cycles more.
    const Case cases[] = {
        {"$010048 with code $FE: bit 0 of D0 set, handler b", 0x010048, 0xFE, 0, 0, HANDLER_B, 0, 140, 10},
        {"$010052 with code $FE: handler b", 0x010052, 0xFE, 0xFE, 0, HANDLER_B, 0, 112, 8},
        {"$010058 with code $FE", 0x010058, 0xFE, 0, 0, HANDLER_A, 0, 82, 6},
        {"$010058 with code $FF", 0x010058, 0xFF, 0, 0, HANDLER_B, 0, 84, 6},
        {"$01005A with D0 = $FE, code $80", 0x01005A, 0x80, 0xFE, 0, HANDLER_A, 0, 84, 6},
        {"$01005A with D0 = $7E, code $FE", 0x01005A, 0xFE, 0x7E, 0, HANDLER_B, 0, 86, 6},
        {"$010064 with Z set", 0x010064, 0xFE, 0, 0x04, HANDLER_A, 0xFE, 46, 3},
        {"$010064 with Z clear", 0x010064, 0xFE, 0xFE, 0x00, HANDLER_B, 0xFE, 48, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        m.write8(REQUEST_CODE, c.code);
        // The neighbouring byte shows that the clear is one byte wide.
        m.write8(REQUEST_CODE + 1, 0x12);
        m.d(0) = c.d0;
        set_ccr(m, c.ccr);
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), RETURN_ADDRESS);
        EXPECT_EQ(m.a(7), STACK);
        EXPECT_EQ(m.read32(SCROLL_BLOCK), c.handler);
        EXPECT_EQ(m.read8(REQUEST_CODE), c.code_after);
        EXPECT_EQ(m.read8(REQUEST_CODE + 1), 0x12);
        EXPECT_EQ(m.read32(SCROLL_BLOCK + 64), 0xFFFFFFFFu) << "slot_release lies before these entries";
    }
}

// The entry is the rts itself: one instruction, 16 cycles, and the handler long keeps the marker
// from prepare.
TEST(SlotSetupEntries, LoneReturnOnlyReturns) {
    GameMachine m;
    prepare(m);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    m.run_block(0x01006E);
    expect_added(start, 16, 1);
    EXPECT_EQ(m.pc(), RETURN_ADDRESS);
    expect_registers_kept(before, {});
    EXPECT_EQ(m.read32(SCROLL_BLOCK), 0x12345678u);
}

}  // namespace
