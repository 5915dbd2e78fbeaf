// The pieces that stay on a figure: the follower piece (hidden while the owner's +130 is set,
// otherwise a copy of the owner's integer positions, flags, scale and facing), the figure piece,
// the jacket and the coats (the owner's whole x position), and the init-record entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs the pieces' handlers on an emulated machine, with the piece in the TASK block and the
// figure it belongs to in the block at OWNER. Some tests use call, which follows a handler through
// its service calls to its return, and read back the piece's fields and what Services recorded.
// Others use run_block, which stops at the first pending call, so that the cost, the routine
// reached and the return address can be checked for one entry. The link at +10 and the owner's
// fields have to be in memory before the code runs.
constexpr uint32_t OWNER = 0x100200;
constexpr uint32_t FOLLOWER = 0x022892, MIRROR = 0x0228C2, FIGURE_PIECE = 0x022906, JACKET = 0x02294E,
                   COAT_A = 0x022986, COAT_B = 0x0229BE, FOLLOW_X = 0x0229F6, RECORD = 0x022A14;
constexpr uint32_t SIDE_FLAGS = 112, SCALE = 114, HIDE = 130;

// The link is the low word of the owner's address: 0x100200 - 0x100000 is stored as 0x0200. The
// handlers reach the owner through it, so it must be written before a handler runs.
void owned(GameMachine& m) { m.write16(TASK + 10, static_cast<uint16_t>(OWNER - 0x100000)); }

// The values are chosen to tell copies apart: each position has a nonzero fraction, so a word copy
// and a long copy give different results, and the height is negative. The hide word at +130 is not
// written here; tests that need a hidden owner set it themselves.
void owner_fields(GameMachine& m) {
    m.write32(OWNER + POS_X, 0x01234567);
    m.write32(OWNER + POS_Y, 0x00458899);
    m.write32(OWNER + HEIGHT, 0xFFF0AABB);
    m.write8(OWNER + DISPLAY_FLAGS, 0xC3);
    m.write16(OWNER + SCALE, 0x0180);
    m.write8(OWNER + FACING, 0x80);
    m.write8(OWNER + SIDE_FLAGS, 0x21);
}

// Returns the eight raw bytes from +24, printable or not, so that the caller can check both the
// text and that no byte was left unset.
std::string tag(GameMachine& m) {
    std::string text;
    for (uint32_t i = 0; i < 8; ++i) text += static_cast<char>(m.read8(TASK + 24 + i));
    return text;
}

TEST(AttachedPieces, FollowerIsHiddenWhileTheOwnerSetsItsWord130) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    owned(m);
    owner_fields(m);
    // This must be set before the constructor runs, because the constructor goes on into the
    // mirror step in the same call. With 0 here the piece would be moved and displayed at once.
    m.write16(OWNER + HIDE, 0xFFFE);
    ASSERT_TRUE(m.call(FOLLOWER));
    EXPECT_EQ(s.records(), (std::vector<uint32_t>{RECORD}));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x018A}));
    EXPECT_FALSE(s.action_without_bit_6());
    EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), 0x21);
    EXPECT_EQ(m.read32(TASK + HANDLER), MIRROR);
    EXPECT_EQ(m.read16(TASK + POS_X), 0) << "not moved while hidden";
    EXPECT_EQ(s.count(DISPLAY), 0);
    m.write16(OWNER + HIDE, 0);
    ASSERT_TRUE(m.call(MIRROR));
    EXPECT_EQ(m.read16(TASK + POS_X), 0x0123) << "at the owner's position on its first visible turn";
    EXPECT_EQ(s.count(DISPLAY), 1);
}

TEST(AttachedPieces, MirrorCopiesTheIntegerWordsFlagsScaleAndFacing) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    owned(m);
    owner_fields(m);
    // These fractions differ from the owner's, so the width of the copy shows: a word copy of x
    // gives 0x0123AAAA, while a long copy would give 0x01234567.
    m.write32(TASK + POS_X, 0x0000AAAA);
    m.write32(TASK + POS_Y, 0x0000BBBB);
    m.write32(TASK + HEIGHT, 0x0000CCCC);
    m.write8(TASK + SIDE_FLAGS, 0x05);
    const Counters before = counters();
    m.run_block(MIRROR);
    expect_added(before, 192, 11);
    EXPECT_EQ(pending_call(m), (RecordedCall{UPDATE, 0x0228FE}));
    EXPECT_EQ(m.read32(TASK + POS_X), 0x0123AAAAu) << "the fractions keep their own values";
    EXPECT_EQ(m.read32(TASK + POS_Y), 0x0045BBBBu);
    EXPECT_EQ(m.read32(TASK + HEIGHT), 0xFFF0CCCCu);
    EXPECT_EQ(m.read8(TASK + DISPLAY_FLAGS), 0xC3);
    EXPECT_EQ(m.read16(TASK + SCALE), 0x0180);
    EXPECT_EQ(m.read8(TASK + FACING), 0x80);
    EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), 0x05) << "the side flags are taken only once";
}

TEST(AttachedPieces, MirrorDoesNothingWhileHidden) {
    // Positive and negative words both hide the piece, so the test is for nonzero and not for the
    // sign. The early return costs 66 cycles and 5 instructions, against 192 and 11 for the copy
    // up to its UPDATE call.
    for (uint16_t hide : {1, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(hide);
        GameMachine m;
        Services s;
        object_machine(m, s);
        owned(m);
        owner_fields(m);
        m.write16(OWNER + HIDE, hide);
        const Counters before = counters();
        m.run_block(MIRROR);
        expect_added(before, 66, 5);
        EXPECT_EQ(m.read32(TASK + POS_X), 0u);
        EXPECT_EQ(m.read16(TASK + SCALE), 0);
    }
}

TEST(AttachedPieces, FigureJacketAndCoatsFollowTheOwnersX) {
    struct Case {
        uint32_t entry;
        uint16_t action;
        bool takes_side_flags;
        // A null tag means that the exact text is not compared; the piece still has to pass the
        // check for eight printable characters.
        const char* tag;
    };
    for (const Case& c : {Case{FIGURE_PIECE, 0x00D8, true, nullptr}, Case{JACKET, 0x009B, false, " JACKET "},
                          Case{COAT_A, 0x00F6, false, " COAT L "}, Case{COAT_B, 0x00F7, false, " COAT L "}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        owned(m);
        owner_fields(m);
        // A nonzero start value shows that the set-up stores the whole attribute word: the result
        // is 0x0100, with nothing of 0x0033 left in it.
        m.write16(TASK + DISPLAY_ATTR, 0x0033);
        ASSERT_TRUE(m.call(c.entry));
        if (c.tag) { EXPECT_EQ(tag(m), c.tag); }
        for (char ch : tag(m)) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "eight characters at +24..+31";
        // These two longs lie at +24 and +28 from 0x108000, the same offsets as the tag in the
        // piece's block. A tag stored through the wrong base register would show up here.
        EXPECT_EQ(m.read32(0x108018), 0u) << "nothing written beside the globals";
        EXPECT_EQ(m.read32(0x10801C), 0u);
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{RECORD}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{c.action}));
        EXPECT_FALSE(s.action_without_bit_6());
        EXPECT_EQ(m.read16(TASK + DISPLAY_ATTR), 0x0100);
        EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), c.takes_side_flags ? 0x21 : 0x00);
        EXPECT_EQ(m.read32(TASK + HANDLER), FOLLOW_X);
        EXPECT_EQ(s.count(DISPLAY), 0) << "not displayed on the set-up turn";
        // The owner's flags change after the set-up. A piece that took 0x21 must keep it and the
        // others must stay at 0, which shows that the follow step does not copy them again.
        m.write8(OWNER + SIDE_FLAGS, 0x42);
        m.write32(TASK + POS_Y, 0x00300000);
        ASSERT_TRUE(m.call(FOLLOW_X));
        EXPECT_EQ(m.read32(TASK + POS_X), 0x01234567u) << "the whole 16.16 x";
        EXPECT_EQ(m.read32(TASK + POS_Y), 0x00300000u) << "nothing else";
        EXPECT_EQ(m.read8(TASK + SIDE_FLAGS), c.takes_side_flags ? 0x21 : 0x00);
        EXPECT_EQ(s.count(UPDATE), 1);
        EXPECT_EQ(s.count(DISPLAY), 1);
    }
}

TEST(AttachedPieces, EntriesAfterTheCallsRunTheirSteps) {
    struct Case {
        uint32_t entry;
        int cycles, instructions;
        uint32_t next, return_address;
    };
    // The later entries join code that the earlier ones also run. 0x0228BC costs 212 cycles and 12
    // instructions, which is the mirror step's 192 and 11 plus the one store of the handler before
    // it.
    for (const Case& c : {Case{COAT_A, 76, 4, INIT_OBJECT, 0x0229A0}, Case{0x0229D8, 48, 3, SET_ACTION, 0x0229E8},
                          Case{FOLLOW_X, 76, 4, UPDATE, 0x022A0C}, Case{0x022A00, 48, 2, UPDATE, 0x022A0C},
                          Case{0x022A04, 46, 3, DISPLAY, 0x022A12}, Case{0x0228BC, 212, 12, UPDATE, 0x0228FE}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        Services s;
        object_machine(m, s);
        owned(m);
        owner_fields(m);
        // 0x022A00 starts after the owner's address has been fetched, so A3 must hold it already.
        // That fetch is the difference between FOLLOW_X at 76 cycles and 4 instructions and
        // 0x022A00 at 48 and 2.
        m.a(3) = OWNER;
        m.a(0) = 0x100801;
        const Counters before = counters();
        m.run_block(c.entry);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(pending_call(m), (RecordedCall{c.next, c.return_address}));
        if (c.entry == 0x022A00 || c.entry == FOLLOW_X) { EXPECT_EQ(m.read32(TASK + POS_X), 0x01234567u); }
        if (c.entry == 0x0228BC) { EXPECT_EQ(m.read32(TASK + HANDLER), MIRROR); }
    }
}

TEST(AttachedPieces, RecordEntriesRunTheRecordWordsIntoTheCode) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    // The prop's record taken as ORI.B #0,(A1); ORI.B #$FF,D4; ORI.B #$40,D0; NEGX.L D0.
    m.patch_rom(0x022884, {0x0011, 0x0000, 0x0004, 0x00FF, 0x0000, 0x0040, 0x4080});
    // The pieces' record: ORI.B #0,(A1); ORI.B #$FF,D0; NEGX.L D0; and a word pair without effect.
    m.patch_rom(RECORD, {0x0011, 0x0000, 0x0000, 0x00FF, 0x4080, 0x0002, 0x0000});
    // ORI.B reads its operand and writes it back, so A1 must point at RAM even though an OR with 0
    // leaves the 0x5C unchanged.
    m.a(1) = 0x100800;
    m.write8(0x100800, 0x5C);
    m.d(0) = 0x00000001;
    m.d(4) = 0;
    // NEGX also subtracts the X flag, so it has to be clear: D0 becomes 1 | 0x40 = 0x41 and then 0
    // - 0x41 = 0xFFFFFFBF. With X set the result would be 0xFFFFFFBE.
    set_ccr(m, 0);
    // The seven patched words take 14 bytes and end at 0x022892, the FOLLOWER entry, so execution
    // runs on into that constructor.
    m.run_block(0x022884);
    EXPECT_EQ(pending_call(m), (RecordedCall{INIT_OBJECT, 0x02289C}));
    EXPECT_EQ(m.a(0), RECORD) << "on into follower_piece_constructor";
    EXPECT_EQ(m.d(4), 0xFFu);
    EXPECT_EQ(m.d(0), 0xFFFFFFBFu) << "NEGX.L of $41";
    EXPECT_EQ(m.read8(0x100800), 0x5C);
    expect_verified_block(m, 0x022884);

    // The placement row 1 of a table in RAM.
    constexpr uint32_t TABLE = 0x100900;
    // A row is four words, so row 1 starts 8 bytes into the table, and the 1 at +128 selects it.
    // The expected x is the sum of the first two words, 0x0040 + 0x0010 = 0x0050, and the last
    // word, 0x0045, is in D0 when SET_ACTION is called.
    const uint16_t row[] = {0x0040, 0x0010, 0x0123, 0x0045};
    for (uint32_t i = 0; i < 4; ++i) m.write16(TABLE + 8 + 2 * i, row[i]);
    m.write16(TASK + 128, 1);
    m.a(1) = TABLE;
    m.a(7) = 0x10F000;
    m.run_block(RECORD);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_ACTION, 0x022A56}));
    EXPECT_EQ(m.read16(TASK + POS_X), 0x0050);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x0045u);
    // A1 and the stack pointer are set again because the run above has left a return address on
    // the stack; the checked run must start from the same state.
    m.a(1) = TABLE;
    m.a(7) = 0x10F000;
    expect_verified_block(m, RECORD);
}

}  // namespace
