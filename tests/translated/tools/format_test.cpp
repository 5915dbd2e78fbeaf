// Instruction texts as the assertions quote them, and how two texts are compared.
#include <gtest/gtest.h>

#include "common/code_reader.h"
#include "image_fixture.h"

namespace {

// The branch cases depend on the words being placed at $1000: BEQ.W adds its displacement $0018 to
// $1002, the address of its extension word, which gives $00101A, and DBF adds $FFFE, read as -2,
// which gives $001000. Placing the words elsewhere changes both texts.
TEST(InstructionText, WritesTheAssertionSyntax) {
    struct Case {
        std::initializer_list<uint16_t> words;
        const char* text;
    };
    // Displacements and MOVEQ data are signed: the word $8100 is written as -$7F00, and the low
    // byte $FF of 0x7EFF as -1.
    const Case cases[] = {
        {{0x002E, 0x00F9, 0x0010}, "ORI.B #$F9,$10(A6)"},
        {{0x003C, 0x00ED}, "ORI #$ED,CCR"},
        {{0xD6BC, 0x6700, 0xFFD0}, "ADD.L #$6700FFD0,D3"},
        {{0x49ED, 0x8100}, "LEA -$7F00(A5),A4"},
        {{0x3372, 0x1004, 0x0004}, "MOVE.W $4(A2,D1.W),$4(A1)"},
        {{0x7EFF}, "MOVEQ #-1,D7"},
        {{0xE958}, "ROL.W #4,D0"},
        {{0x4EB8, 0x1372}, "JSR $1372.W"},
        {{0x3239, 0x0010, 0x418A}, "MOVE.W $10418A.L,D1"},
        {{0x48E7, 0xF008}, "MOVEM.L D0-D3/A4,-(A7)"},
        {{0x6700, 0x0018}, "BEQ.W $00101A"},
        {{0x51C8, 0xFFFE}, "DBF D0,$001000"},
        {{0x0101}, "BTST D0,D1"},
        {{0x4AFC}, "ILLEGAL"},
    };
    for (const Case& c : cases) {
        // Fresh images for each case keep the extension words of a longer case from lying behind a
        // shorter one.
        tools::RomImages images = empty_images();
        place_words(images, 0x1000, c.words);
        M68kInstr in;
        tools::decode_at(images, 0x1000, in);
        EXPECT_EQ(tools::format_instruction(in), c.text);
    }
}

TEST(InstructionText, ComparesNumbersByValue) {
    using tools::normalize_instruction_text;
    // Letter case, the space after the comma and the number base all differ here, yet $0F is 15
    // and $10 is 16.
    EXPECT_EQ(normalize_instruction_text("ori.b #$0F, $10(a6)"), normalize_instruction_text("ORI.B #15,16(A6)"));
    EXPECT_EQ(normalize_instruction_text("LEA -$7F00(A5),A4"), normalize_instruction_text("LEA -32512(A5),A4"));
    // The normal form must still tell apart operand sizes, register lists and immediates that
    // differ by one.
    EXPECT_NE(normalize_instruction_text("MOVE.B D4,D0"), normalize_instruction_text("MOVE.W D4,D0"));
    EXPECT_NE(normalize_instruction_text("MOVEM.L D0-D3,-(A7)"), normalize_instruction_text("MOVEM.L D0-D2,-(A7)"));
    EXPECT_NE(normalize_instruction_text("ORI.B #$F9,(A6)+"), normalize_instruction_text("ORI.B #$F8,(A6)+"));
    // A first operand that starts with a number, right after the size suffix.
    EXPECT_EQ(normalize_instruction_text("MOVE.B 5(A2),(A4)+"), normalize_instruction_text("MOVE.B $5(A2),(A4)+"));
    // $1372 is 4978, and the .W after the address must not be taken for a part of the number.
    EXPECT_EQ(normalize_instruction_text("JSR $1372.W"), normalize_instruction_text("jsr  4978.w"));
    EXPECT_NE(normalize_instruction_text("MOVE.B 5(A2),D0"), normalize_instruction_text("MOVE.B 6(A2),D0"));
    EXPECT_EQ(normalize_instruction_text(" RTS "), normalize_instruction_text("RTS"));
}

}  // namespace
