// emit_piece_group and emit_piece_group_mirrored: the four corner sprites of one group record,
// scaled and placed around the object, with the mirrored twin's negated horizontal offsets and
// swapped column tiles; A0 walked back one record; each stretch's exit and cost; and the three
// entries that start inside an instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t EMIT = 0x003182, EMIT_MIRRORED = 0x0031FE;
constexpr uint32_t WRITE_ONE_TILE_SPRITE = 0x00329E;
constexpr uint32_t OBJECT = 0x100400;
constexpr uint32_t POS_X = OBJECT + 32, POS_Y = OBJECT + 36, HEIGHT = OBJECT + 40;
constexpr uint32_t SCALE_BYTE = OBJECT + 115;
constexpr uint32_t RECORD = 0x100800;  // group records; the ROM table in the game
constexpr uint32_t STACK_TOP = 0x10F000;
constexpr uint16_t FIRST_SLOT = 380;
constexpr int64_t WRITER_CYCLES = 334;  // what the stand-in charges per sprite

// What write_one_tile_sprite is handed for one sprite, and whether the first sprite's vertical
// long lies on the stack under the return address at that moment.
struct Sprite {
    uint16_t x;
    uint16_t y;
    uint16_t tile;
    uint16_t slot;
    bool long_on_stack;
    bool operator==(const Sprite&) const = default;
};

void PrintTo(const Sprite& s, std::ostream* os) {
    *os << std::hex << "{x $" << s.x << " y $" << s.y << " tile $" << s.tile << " slot " << std::dec << s.slot
        << (s.long_on_stack ? " long" : "") << "}";
}

struct GroupRecord {
    uint16_t second_vertical, first_vertical, first_horizontal, second_horizontal;
};

void put_record(GameMachine& m, uint32_t at, const GroupRecord& r) {
    m.write16(at + 0, r.second_vertical);
    m.write16(at + 2, r.first_vertical);
    m.write16(at + 4, r.first_horizontal);
    m.write16(at + 6, r.second_horizontal);
}

struct Object {
    uint16_t pos_x, pos_y, height;
    uint8_t scale;
};

// The object in A4, A0 on the last word of the record at RECORD, the sprite registers as the
// sprite-block routine leaves them, a return address on the stack.
void prepare(GameMachine& m, const Object& o, const GroupRecord& r) {
    for (int n = 0; n < 8; ++n) m.d(n) = 0x01010101u * static_cast<uint32_t>(n + 0x30);
    m.d(1) = 0xABCD0000;
    m.d(5) = 0x1111E500;
    m.d(7) = 0x22220000u | FIRST_SLOT;
    m.a(0) = RECORD + 6;
    m.a(1) = 0x100A00;
    m.a(2) = 0x100200;
    m.a(3) = 0x100500;
    m.a(4) = OBJECT;
    m.a(6) = 0x3C0000;
    m.write16(POS_X, o.pos_x);
    m.write16(POS_Y, o.pos_y);
    m.write16(HEIGHT, o.height);
    m.write8(SCALE_BYTE, o.scale);
    put_record(m, RECORD, r);
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// Stands in for write_one_tile_sprite: records what it is handed and lowers D7.w by one.
void record_sprites(GameMachine& m, std::vector<Sprite>& sprites, uint32_t pushed_long_at) {
    m.stand_in(
        WRITE_ONE_TILE_SPRITE,
        [&sprites, pushed_long_at](GameMachine& g) {
            sprites.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                               static_cast<uint16_t>(g.d(6)), static_cast<uint16_t>(g.d(7)),
                               g.a(7) + 4 == pushed_long_at});
            EXPECT_EQ(g.d(5), 0x1111E500u) << "the attribute word goes through unchanged";
            g.d(7) = (g.d(7) & 0xFFFF0000u) | static_cast<uint16_t>(g.d(7) - 1);
        },
        WRITER_CYCLES);
}

struct GroupCase {
    const char* what;
    bool mirrored;
    Object object;
    GroupRecord record;
    Sprite sprites[4];  // slots 380 down to 377
    uint32_t d1_out;    // the first sprite's vertical long, taken back from the stack
};

TEST(PieceGroupEmitters, DrawTheFourCornersOfOneGroupRecord) {
    // Record: second vertical -24, first vertical 8, first horizontal -16, second horizontal 20.
    const GroupRecord sample{0xFFE8, 0x0008, 0xFFF0, 0x0014};
    const GroupCase cases[] = {
        {"full size", false, {100, 200, 16, 0xFF}, sample,
         {{84, 224, 0x3F, 380, true}, {84, 192, 0x3D, 379, true}, {120, 192, 0x3C, 378, true},
          {120, 224, 0x3E, 377, false}},
         0xABCD00E0},
        {"full size, mirrored", true, {100, 200, 16, 0xFF}, sample,
         {{116, 224, 0x3E, 380, true}, {116, 192, 0x3C, 379, true}, {80, 192, 0x3D, 378, true},
          {80, 224, 0x3F, 377, false}},
         0xABCD00E0},
        // scale $7F: offset x 128 / 256, so -16 -> -8, 8 -> 4, -24 -> -12, 20 -> 10
        {"half size", false, {100, 200, 16, 0x7F}, sample,
         {{92, 220, 0x3F, 380, true}, {92, 204, 0x3D, 379, true}, {110, 204, 0x3C, 378, true},
          {110, 220, 0x3E, 377, false}},
         0x000000DC},
        {"half size, mirrored", true, {100, 200, 16, 0x7F}, sample,
         {{108, 220, 0x3E, 380, true}, {108, 204, 0x3C, 379, true}, {90, 204, 0x3D, 378, true},
          {90, 220, 0x3F, 377, false}},
         0x000000DC},
        // scale 0: offset >> 8 arithmetic, so the negative offsets give -1 and the others 0
        {"smallest", false, {100, 200, 16, 0x00}, sample,
         {{99, 216, 0x3F, 380, true}, {99, 215, 0x3D, 379, true}, {100, 215, 0x3C, 378, true},
          {100, 216, 0x3E, 377, false}},
         0x000000D8},
        {"smallest, mirrored", true, {100, 200, 16, 0x00}, sample,
         {{100, 216, 0x3E, 380, true}, {100, 215, 0x3C, 379, true}, {99, 215, 0x3D, 378, true},
          {99, 216, 0x3F, 377, false}},
         0x000000D8},
        // 16-bit sums wrap: $7FF0 + $0020 = $8010, $FFF0 + $0020 + $7FF0 = $8000
        {"wrapping sums", false, {0x7FF0, 0xFFF0, 0x0020, 0xFF}, {0x7FF0, 0x0000, 0x0020, 0x8000},
         {{0x8010, 0x0010, 0x3F, 380, true}, {0x8010, 0x8000, 0x3D, 379, true},
          {0xFFF0, 0x8000, 0x3C, 378, true}, {0xFFF0, 0x0010, 0x3E, 377, false}},
         0xABCD0010},
        // -$8000 is $8000 again; -1 puts the second column one left of the object
        {"mirrored $8000", true, {0x0010, 0, 0, 0xFF}, {0, 0, 0x8000, 0x0001},
         {{0x8010, 0, 0x3E, 380, true}, {0x8010, 0, 0x3C, 379, true}, {0x000F, 0, 0x3D, 378, true},
          {0x000F, 0, 0x3F, 377, false}},
         0xABCD0000},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.object, c.record);
        std::vector<Sprite> sprites;
        record_sprites(m, sprites, STACK_TOP - 8);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.pc() = c.mirrored ? EMIT_MIRRORED : EMIT;
        ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
        EXPECT_EQ(sprites, std::vector<Sprite>(std::begin(c.sprites), std::end(c.sprites)));
        EXPECT_EQ(m.a(0), RECORD - 2) << "on the last word of the record before";
        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(m.d(7), 0x22220000u | (FIRST_SLOT - 4));
        EXPECT_EQ(m.d(6) & 0xFFFF, c.mirrored ? 0x3Fu : 0x3Eu);
        EXPECT_EQ(m.d(0) & 0xFFFF, c.sprites[3].x);
        EXPECT_EQ(m.d(1), c.d1_out);
        expect_registers_kept(before, {0, 1, 3, 6, 7, 8});
        // The routine's own 352 / 26 (mirrored 360 / 28), four scaler calls and four sprites.
        const bool full_size = c.object.scale == 0xFF;
        const int64_t scaler_cycles = full_size ? 46 : 110;
        const uint64_t scaler_instructions = full_size ? 5 : 7;
        expect_added(start, (c.mirrored ? 360 : 352) + 4 * scaler_cycles + 4 * WRITER_CYCLES,
                     (c.mirrored ? 28 : 26) + 4 * scaler_instructions);
    }
}

// The three calls of emit_table_piece_groups: A0 starts on the last word of a 24-byte record
// and each call takes the group record below the one before.
TEST(PieceGroupEmitters, ThreeCallsTakeA24ByteRecordFromItsLastGroup) {
    GameMachine m;
    prepare(m, {0, 0, 0, 0xFF}, {});
    for (uint16_t group = 0; group < 3; ++group) {
        put_record(m, RECORD + 8u * group, {0, 0, static_cast<uint16_t>(0x100 * (group + 1)), 0});
    }
    m.a(0) = RECORD + 22;
    std::vector<Sprite> sprites;
    record_sprites(m, sprites, 0);
    for (int call = 0; call < 3; ++call) {
        ASSERT_TRUE(m.call(EMIT));
    }
    ASSERT_EQ(sprites.size(), 12u);
    EXPECT_EQ(sprites[0].x, 0x300);
    EXPECT_EQ(sprites[4].x, 0x200);
    EXPECT_EQ(sprites[8].x, 0x100);
    EXPECT_EQ(sprites[11].slot, FIRST_SLOT - 11);
    EXPECT_EQ(m.a(0), RECORD - 2);
    EXPECT_EQ(m.d(7) & 0xFFFF, FIRST_SLOT - 12u);
}

// Every native from every entry: where it leaves to, the return address it pushes, how far the
// stack moves, and what it adds to the counters.
TEST(PieceGroupEmitters, EachEntryRunsToItsExit) {
    constexpr uint32_t SCALE_X = 0x0032F8, SCALE_Y = 0x00330A, RETURN = 0;
    struct Exit {
        uint32_t entry;
        uint32_t next_pc;          // a call target, or RETURN
        uint32_t return_address;   // pushed by the call
        int stack_change;          // bytes A7 moves, the pushed return address included
        int64_t cycles;
        uint64_t instructions;
    };
    const Exit exits[] = {
        {0x003182, SCALE_X, 0x00318A, -4, 30, 2},
        {0x003186, SCALE_X, 0x00318A, -4, 18, 1},
        {0x00318A, SCALE_Y, 0x003196, -4, 42, 3},
        {0x003196, WRITE_ONE_TILE_SPRITE, 0x0031AA, -8, 66, 5},
        {0x0031AA, SCALE_Y, 0x0031B2, -4, 30, 2},
        {0x0031B2, WRITE_ONE_TILE_SPRITE, 0x0031C2, -4, 50, 4},
        {0x0031C2, SCALE_X, 0x0031C8, -4, 26, 2},
        {0x0031C8, WRITE_ONE_TILE_SPRITE, 0x0031D4, -4, 38, 3},
        {0x0031D4, WRITE_ONE_TILE_SPRITE, 0x0031E0, 0, 46, 3},
        {0x0031E0, RETURN, 0, 4, 24, 2},
        {0x0031E4, EMIT_MIRRORED, 0x0031EC, -4, 26, 2},
        {0x0031FE, SCALE_X, 0x003208, -4, 34, 3},
        {0x003202, SCALE_X, 0x003208, -4, 22, 2},
        {0x003204, SCALE_X, 0x003208, -4, 18, 1},
        {0x003208, SCALE_Y, 0x003214, -4, 42, 3},
        {0x003210, SCALE_Y, 0x003214, -4, 18, 1},
        {0x003214, WRITE_ONE_TILE_SPRITE, 0x003228, -8, 66, 5},
        {0x003218, WRITE_ONE_TILE_SPRITE, 0x003228, -8, 54, 4},
        {0x00321E, WRITE_ONE_TILE_SPRITE, 0x003228, -4, 30, 3},
        {0x003228, SCALE_Y, 0x003230, -4, 30, 2},
        {0x00322C, SCALE_Y, 0x003230, -4, 18, 1},
        {0x003230, WRITE_ONE_TILE_SPRITE, 0x003240, -4, 50, 4},
        {0x003232, WRITE_ONE_TILE_SPRITE, 0x003240, -4, 56, 3},
        {0x003234, WRITE_ONE_TILE_SPRITE, 0x003240, -4, 38, 3},
        {0x00323C, WRITE_ONE_TILE_SPRITE, 0x003240, -4, 18, 1},
        {0x003240, SCALE_X, 0x003248, -4, 30, 3},
        {0x003242, SCALE_X, 0x003248, -4, 22, 2},
        {0x003248, WRITE_ONE_TILE_SPRITE, 0x003254, -4, 38, 3},
        {0x003254, WRITE_ONE_TILE_SPRITE, 0x003260, 0, 46, 3},
        {0x00325E, RETURN, 0, 4, 24, 2},
        {0x003260, RETURN, 0, 4, 24, 2},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << e.entry);
        GameMachine m;
        prepare(m, {100, 200, 16, 0x7F}, {0xFFE8, 0x0008, 0xFFF0, 0x0014});
        m.a(7) = STACK_TOP - 8;  // a long to pop under the return address
        m.write32(m.a(7), 0x0FFFE0);
        const Counters start = counters();
        m.run_block(e.entry);
        EXPECT_EQ(m.a(7), static_cast<uint32_t>(STACK_TOP - 8 + e.stack_change));
        if (e.next_pc == RETURN) {
            EXPECT_EQ(m.pc(), 0x0FFFE0u);
        } else {
            EXPECT_EQ(m.pc(), e.next_pc);
            EXPECT_EQ(m.read32(m.a(7)), e.return_address);
        }
        expect_added(start, e.cycles, e.instructions);
    }
}

// The first two instructions of the caller's mirrored branch: the first attribute word, whose
// move sets N and clears Z, V and C (X kept), and the call of the mirrored emitter.
TEST(PieceGroupEmitters, MirroredBranchHeadLoadsTheFirstAttributeWord) {
    for (const uint8_t ccr_in : {0x00, 0x1F}) {
        GameMachine m;
        prepare(m, {}, {});
        m.d(5) = 0x12345678;
        set_ccr(m, ccr_in);
        m.run_block(0x0031E4);
        EXPECT_EQ(m.d(5), 0x1234E700u);
        EXPECT_EQ(ccr(), 0x08 | (ccr_in & 0x10));
    }
}

// The mirror's negation, seen where the block ends at the x scaler's call.
TEST(PieceGroupEmitters, MirroredNegationFlags) {
    struct Negation {
        uint16_t offset, negated;
        uint8_t ccr;  // X N Z V C
    };
    const Negation cases[] = {
        {0x0000, 0x0000, 0x04},  // Z; X = C = 0
        {0x0001, 0xFFFF, 0x19},
        {0xFFF0, 0x0010, 0x11},
        {0x8000, 0x8000, 0x1B},  // overflows to itself with V set
    };
    for (const Negation& c : cases) {
        for (const uint32_t entry : {uint32_t{0x0031FE}, uint32_t{0x003240}}) {
            SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry << " offset $" << c.offset);
            GameMachine m;
            prepare(m, {}, {});
            m.write16(entry == 0x0031FE ? RECORD + 4 : RECORD + 6, c.offset);
            m.run_block(entry);
            EXPECT_EQ(m.d(0) & 0xFFFF, c.negated);
            EXPECT_EQ(ccr(), c.ccr);
        }
    }
}

// $00321E starts on the register mask of the push and runs it as NEGX.B D0; only X survives
// the tile load that follows. No long is pushed.
TEST(PieceGroupEmitters, EntryInsideThePushRunsNegx) {
    struct Negx {
        uint8_t d0, x_in, d0_out, x_out;
    };
    const Negx cases[] = {{0x01, 1, 0xFE, 1}, {0x00, 0, 0x00, 0}, {0x00, 1, 0xFF, 1}, {0x80, 0, 0x80, 1}};
    for (const Negx& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "D0.b $" << int{c.d0} << " X " << int{c.x_in});
        GameMachine m;
        prepare(m, {}, {});
        m.d(0) = 0x12345600u | c.d0;
        set_ccr(m, c.x_in ? 0x10 : 0x0F);
        m.run_block(0x00321E);
        EXPECT_EQ(m.d(0), 0x12345600u | c.d0_out);
        EXPECT_EQ(m.flag(FLAG_X), c.x_out);
        EXPECT_EQ(m.d(6) & 0xFFFF, 0x3Eu);
        EXPECT_EQ(m.a(7), STACK_TOP - 8) << "only the return address";
    }
}

// Entered there, the rest of the group runs with nothing of its own on the stack: the pop before
// the fourth sprite takes whatever long lies on top, and the return takes the one below it.
TEST(PieceGroupEmitters, EntryInsideThePushPopsTheLongAlreadyOnTheStack) {
    GameMachine m;
    prepare(m, {100, 200, 16, 0xFF}, {0xFFE8, 0x0008, 0xFFF0, 0x0014});
    m.a(7) = STACK_TOP - 8;
    m.write32(STACK_TOP - 8, 0x13572468u);  // a long of the caller's on top
    m.write32(STACK_TOP - 4, GameMachine::RETURN_SENTINEL);
    m.d(0) = 0x00000010;  // NEGX.B with X clear: $F0
    set_ccr(m, 0x00);
    std::vector<Sprite> sprites;
    record_sprites(m, sprites, 0);
    m.pc() = 0x00321E;
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL));
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0].tile, 0x3E);
    EXPECT_EQ(sprites[0].x, 0xF0) << "NEGX.B's result, where the x sum would have been";
    EXPECT_EQ(sprites[3].y, 0x2468) << "the low word of the caller's long";
    EXPECT_EQ(m.d(1), 0x13572468u);
    EXPECT_EQ(m.a(7), STACK_TOP);
    EXPECT_EQ(m.a(0), RECORD - 2);
}

// $003232 runs B5's displacement and the next words as ORI.B #$6C,-(A4) and
// ORI.B #$3C,60(A0) before the call; $00325E runs the last call's displacement and the SUBQ's
// word as ORI.W #$5148,D0 and returns with A0 where it was.
TEST(PieceGroupEmitters, EntriesInsideAdditionAndCall) {
    {
        GameMachine m;
        prepare(m, {}, {});
        m.write8(OBJECT - 1, 0x81);
        m.write8(RECORD + 6 + 60, 0x02);
        set_ccr(m, 0x1F);
        m.run_block(0x003232);
        EXPECT_EQ(m.a(4), OBJECT - 1);
        EXPECT_EQ(m.read8(OBJECT - 1), 0xED);
        EXPECT_EQ(m.read8(RECORD + 6 + 60), 0x3E);
        EXPECT_EQ(ccr(), 0x10) << "flags of the second ORI.B, X kept";
        EXPECT_EQ(m.pc(), WRITE_ONE_TILE_SPRITE);
    }
    struct OrCase {
        uint32_t d0, d0_out;
        uint8_t ccr_in, ccr_out;
    };
    const OrCase cases[] = {{0xFFFF0001, 0xFFFF5149, 0x0F, 0x00}, {0x00008000, 0x0000D148, 0x17, 0x18}};
    for (const OrCase& c : cases) {
        GameMachine m;
        prepare(m, {}, {});
        m.d(0) = c.d0;
        set_ccr(m, c.ccr_in);
        m.run_block(0x00325E);
        EXPECT_EQ(m.d(0), c.d0_out);
        EXPECT_EQ(ccr(), c.ccr_out);
        EXPECT_EQ(m.a(0), RECORD + 6);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

}  // namespace
