// The shadow: its constructor's choice of handler and size byte by stage, and the per-frame
// copies from the parent with the depth push, the flattened height, the size step, the display
// attribute one below the parent's and the removal once the parent is 56 deep.
#include <gtest/gtest.h>

#include <cstdint>

#include "scenery_object_services.h"

namespace {

using namespace scenery_objects;

// The shadow's block is at $100B00, so the parent at $100C00 lies clear of the highest block
// offset used here, +128.
constexpr uint32_t PARENT = 0x100C00, STAGE_NUMBER = 0x105626, SHADOW_RESET_BYTE = 0x108017;
// FIXED_START is a one-time entry that installs FIXED and does a full frame in the same call;
// FOLLOW is its own handler from the first frame.
constexpr uint32_t FOLLOW = 0x012256, FIXED_START = 0x012302, FIXED = 0x012312, COMPUTE_BYTE_112 = 0x01238C;
constexpr uint32_t DATA = 0x104000;  // the parent's long +118: the bytes compute_byte_112 reads

// A block names its parent by the low word of its address at +10, here $0C00, so the parent has to
// lie in the $100000 bank. A4 holds the running task's block.
void shadow_of_parent(GameMachine& m) {
    m.a(4) = BLOCK;
    m.write16(BLOCK + 10, static_cast<uint16_t>(PARENT - 0x100000));
}

// Sets each parent field that the handlers read. The values mostly differ from one another, so a
// copy taken from the wrong offset shows up in the comparison.
void parent(GameMachine& m, int16_t depth, int16_t height, uint16_t attr) {
    m.write8(PARENT + 88, 0x80);
    m.write32(PARENT + 32, 0x01234567);
    // The cast to 16 bits keeps a negative depth out of signed shifts: -300 becomes $FED4 in the
    // high word. The fraction $8000 shows that the whole long is copied, not just its integer
    // word.
    m.write32(PARENT + 36, static_cast<uint32_t>(static_cast<uint16_t>(depth)) << 16 | 0x8000);
    m.write32(PARENT + 40, static_cast<uint32_t>(static_cast<uint16_t>(height)) << 16);
    m.write16(PARENT + 90, attr);
    m.write16(PARENT + 92, 0x0102);  // bytes +92 = 1, +93 = 2: compute_byte_112 reads DATA + 12
    m.write16(PARENT + 94, 0x5678);
    m.write8(PARENT + 106, 0x9A);
    m.write8(PARENT + 113, 0x01);
    m.write8(PARENT + 115, 0x33);
    m.write32(PARENT + 118, DATA);
    m.write32(PARENT + 84, 0xCAFEF00D);
}

// What both per-frame handlers copy from the parent of `parent` (the depth pushed back).
void expect_parent_copies(GameMachine& m) {
    EXPECT_EQ(m.read8(BLOCK + 88), 0x80);
    EXPECT_EQ(m.read32(BLOCK + 32), 0x01234567u);
    // The push adds 256 to the integer word, so a parent depth of 55 gives 311. It is applied to
    // the copy and leaves the parent's own depth alone.
    EXPECT_EQ(m.read32(BLOCK + 36), m.read32(PARENT + 36) + 0x01000000u);
    EXPECT_EQ(m.read8(BLOCK + 106), 0x9A);
    EXPECT_EQ(m.read16(BLOCK + 92), 0x0102);
    EXPECT_EQ(m.read16(BLOCK + 94), 0x5678);
    EXPECT_EQ(m.read8(BLOCK + 114), 0x33);  // the parent's +115
    EXPECT_EQ(m.read8(BLOCK + 113), 0x01);
    EXPECT_EQ(m.read32(BLOCK + 118), DATA);
    EXPECT_EQ(m.read32(BLOCK + 84), 0xCAFEF00Du);
}

// Stage 10 alone among these cases gets the fixed handler; its neighbour 11 shows that the test is
// for equality, not for a lower limit.
TEST(ShadowTask, ConstructorTagsTheBlockAndPicksTheHandlerByStage) {
    struct Case {
        uint16_t stage;
        uint32_t handler;
    };
    for (const Case& c : {Case{3, FOLLOW}, Case{0, FOLLOW}, Case{10, FIXED_START}, Case{11, FOLLOW}}) {
        SCOPED_TRACE(c.stage);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        // The 16 patched bytes count up from $10, so the size byte names the index that was read:
        // stage 10 must give $1A. They end at $012256, exactly where the follow handler's code
        // begins.
        m.patch_rom(0x012246, {0x1011, 0x1213, 0x1415, 0x1617, 0x1819, 0x1A1B, 0x1C1D, 0x1E1F});
        shadow_of_parent(m);
        m.write16(PARENT + 16, 0x4321);
        m.write16(STAGE_NUMBER, c.stage);
        m.write8(SHADOW_RESET_BYTE, 0xFF);
        ASSERT_TRUE(m.call(0x0121F6));
        EXPECT_EQ(log.records(), std::vector<uint32_t>{0x0123E0});
        EXPECT_EQ(m.read32(BLOCK + 24), 0x20534841u);  // " SHA"
        EXPECT_EQ(m.read32(BLOCK + 28), 0x444F5720u);  // "DOW "
        EXPECT_EQ(m.read8(SHADOW_RESET_BYTE), 0);
        EXPECT_EQ(m.read16(BLOCK + 16), 0x4321);
        EXPECT_EQ(m.read8(BLOCK + 115), 0x10 + c.stage);
        EXPECT_EQ(m.read32(BLOCK), c.handler);
        // The constructor only installs the handler; the first frame is drawn by a later pass.
        EXPECT_EQ(log.displays(), 0);
    }
}

// The step is the parent's height divided by 16, held between 0 and 5: 79 gives 4, 80 gives 5, and
// negative heights give 0. Reaching 5 also sets byte +117 to $84, while lower steps clear it,
// which is why it starts as $55.
TEST(ShadowTask, FollowHandlerSizeStepFromTheParentsHeight) {
    struct Case {
        int16_t height;
        uint8_t step, flags_117;
    };
    const Case cases[] = {{0, 0, 0},  {-1, 0, 0},  {15, 0, 0},     {16, 1, 0},
                          {79, 4, 0}, {80, 5, 0x84}, {32767, 5, 0x84}, {-32768, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        shadow_of_parent(m);
        parent(m, 20, c.height, 0x1234);
        m.write8(BLOCK + 117, 0x55);
        m.write8(DATA + 12, 0x0A);
        ASSERT_TRUE(m.call(FOLLOW));
        EXPECT_EQ(m.read8(BLOCK + 128), c.step);
        EXPECT_EQ(m.read8(BLOCK + 117), c.flags_117);
        // For height 79 this is $EA - $0A + 4 = $E4.
        EXPECT_EQ(m.read8(BLOCK + 112), static_cast<uint8_t>(0xEA - 0x0A + c.step));
        // The shadow's height is 1/32 of the parent's, less 256. Height 79 gives 2.46875, or
        // $00027800, and then $FF027800. Multiplying by 65536 instead of shifting keeps the
        // negative cases defined, and both 16-bit extremes still fit in 32 bits.
        uint32_t height = static_cast<uint32_t>(static_cast<int32_t>(c.height) * 65536 >> 5) - 0x01000000u;
        EXPECT_EQ(m.read32(BLOCK + 40), height);
        EXPECT_EQ(log.displays(), 1);
        EXPECT_EQ(m.read32(BLOCK), 0u);  // the handler is not changed
    }
}

// The limit is a signed compare on the parent's depth before the push: 55 stays, 56 ends, and -300
// is far below the limit, not a large unsigned number.
TEST(ShadowTask, FollowHandlerCopiesTheParentAndEndsAt56Deep) {
    struct Case {
        int16_t depth;
        bool removed;
    };
    for (const Case& c : {Case{55, false}, Case{56, true}, Case{-300, false}, Case{200, true}}) {
        SCOPED_TRACE(c.depth);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        shadow_of_parent(m);
        parent(m, c.depth, 32, 0x1234);
        m.write32(BLOCK, FOLLOW);
        ASSERT_TRUE(m.call(FOLLOW));
        EXPECT_EQ(m.read8(BLOCK + 88), 0x80);
        EXPECT_EQ(m.read32(BLOCK + 32), 0x01234567u);
        // Byte +88 and the longs +32 and +36 are copied before the depth test, so they are present
        // even on the pass that ends the shadow. The push, the other copies and the display come
        // after it and must be skipped.
        if (c.removed) {
            EXPECT_EQ(m.read32(BLOCK), REMOVE_TASK);
            EXPECT_EQ(m.read32(BLOCK + 36), m.read32(PARENT + 36));  // not pushed back
            EXPECT_EQ(log.displays(), 0);
            EXPECT_EQ(m.read32(BLOCK + 84), 0u);  // the later copies did not run
            continue;
        }
        EXPECT_EQ(m.read32(BLOCK), FOLLOW);
        expect_parent_copies(m);
        EXPECT_EQ(m.read16(BLOCK + 90), 0x0233);
        EXPECT_EQ(m.read8(BLOCK + 128), 2);
        EXPECT_EQ(log.displays(), 1);
    }
}

// The subtraction comes before the mask: $0000 - 1 = $FFFF is cut to $0FFF, and $F001 - 1 = $F000
// is cut to 0. Both handlers must agree, and FIXED is called here without its start entry.
TEST(ShadowTask, DisplayAttributeIsOneBelowTheParentsInTwelveBits) {
    struct Case {
        uint16_t parent_attr, attr;
    };
    for (const Case& c : {Case{0x0000, 0x0FFF}, Case{0x1000, 0x0FFF}, Case{0x1234, 0x0233}, Case{0xF001, 0x0000}}) {
        SCOPED_TRACE(c.parent_attr);
        for (uint32_t handler : {FOLLOW, FIXED}) {
            GameMachine m;
            ServiceLog log;
            stand_in_object_services(m, log);
            shadow_of_parent(m);
            parent(m, 0, 0, c.parent_attr);
            ASSERT_TRUE(m.call(handler));
            EXPECT_EQ(m.read16(BLOCK + 90), c.attr);
        }
    }
}

// Stage 10: a fixed size step 0 and byte +117 = $84, no depth test.
TEST(ShadowTask, FixedHandlerKeepsStepZeroAndNeverEnds) {
    GameMachine m;
    ServiceLog log;
    stand_in_object_services(m, log);
    shadow_of_parent(m);
    // Depth 56 would end the follow handler and height 80 would give it step 5, so these values
    // tell the two handlers apart.
    parent(m, 56, 80, 0x0010);
    m.write8(BLOCK + 128, 0x03);
    m.write8(DATA + 12, 0xEB);
    ASSERT_TRUE(m.call(FIXED_START));
    EXPECT_EQ(m.read32(BLOCK), FIXED);
    EXPECT_EQ(m.read8(BLOCK + 128), 0);
    EXPECT_EQ(m.read8(BLOCK + 117), 0x84);
    expect_parent_copies(m);
    // 80 / 32 = 2.5, or $00028000, before the 256 is taken off.
    EXPECT_EQ(m.read32(BLOCK + 40), 0x00028000u - 0x01000000u);
    EXPECT_EQ(m.read8(BLOCK + 112), 0xFF);  // $EA - $EB + 0 wraps
    EXPECT_EQ(log.displays(), 1);
    // A deeper and higher parent on the second frame must still change neither the step nor the
    // handler. The log covers both calls, hence two displays.
    parent(m, 300, 200, 0x0010);
    ASSERT_TRUE(m.call(FIXED));
    EXPECT_EQ(m.read32(BLOCK), FIXED);
    EXPECT_EQ(m.read8(BLOCK + 128), 0);
    EXPECT_EQ(m.read8(BLOCK + 117), 0x84);
    EXPECT_EQ(log.displays(), 2);
}

// The data byte for +112: ((+92 + 1) & 31) x ((+93 + 1) & 31) bytes into the data, twice that
// when bit 6 of +93 is clear, once plus 2 when it is set.
TEST(ShadowTask, ComputeByte112ReadsTheDataAtTheStatedOffset) {
    // The result is $EA - data + step in eight bits. For +92 = 1 and +93 = $42 the factors are 2
    // and $43 & 31 = 3; bit 6 is set, so the offset is 6 + 2 = 8 and the result $EA - $20 = $CA.
    struct Case {
        uint8_t b92, b93, step;
        uint32_t offset;
        uint8_t data, result;
    };
    const Case cases[] = {
        {31, 31, 0, 0, 0x20, 0xCA},     // both factors wrap to 0
        {1, 2, 0, 12, 0x20, 0xCA},      // 2 x 3, twice
        {1, 0x42, 0, 8, 0x20, 0xCA},    // 2 x 3, bit 6 set: once plus 2
        {0xFF, 0x40, 1, 2, 0x10, 0xDB}, // 0 x 1 plus 2, with step 1
        {4, 5, 3, 60, 0xF0, 0xFD},      // $EA - $F0 + 3 wraps
        {0x20, 0x20, 0, 2, 0x20, 0xCA}, // bit 5 masked off: 1 x 1, twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write8(BLOCK + 92, c.b92);
        m.write8(BLOCK + 93, c.b93);
        m.write8(BLOCK + 128, c.step);
        m.write32(BLOCK + 118, DATA);
        m.write8(DATA + c.offset, c.data);
        m.d(0) = 0x12340000;
        ASSERT_TRUE(m.call(COMPUTE_BYTE_112));
        EXPECT_EQ(m.read8(BLOCK + 112), c.result);
        // A0 is left pointing at the byte that was read, which checks the offset directly. D0 may
        // change only in its low word.
        EXPECT_EQ(m.a(0), DATA + c.offset);
        EXPECT_EQ(m.d(0) >> 16, 0x1234u);
    }
}

}  // namespace
