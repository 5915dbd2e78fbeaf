// Falling pieces a, b and c: X from a ROM table plus scroll_x (a, b) or plus the anchor X (c),
// a random Y step, then a gravity fall with a landing action (a) or a constant sink (b, c), each
// removed once its animation has ended.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t CREATE_A = 0x01487A, FALL_A = 0x0148F0, REST_A = 0x01492A;
constexpr uint32_t CREATE_B = 0x014942, HANDLER_B = 0x014998, CREATE_C = 0x0149B4, HANDLER_C = 0x0149F0;
constexpr uint32_t WRAP_X = 0x01790E, X_TABLE = 0x0139E4, C_X_TABLE = 0x014A08;
constexpr uint32_t SCROLL_X = 0x100A20, ANCHOR_X = 0x100C20;

struct Piece {
    GameMachine m;
    ServiceLog log;
    std::vector<uint32_t> randoms;
    size_t next_random = 0;
    int wraps = 0;
    explicit Piece(std::vector<uint32_t> random_bytes) : randoms(std::move(random_bytes)) {
        stand_in_object_services(m, log);
        log.stand_in(SET_OBJECT_ACTION, [](services::ServiceContext& g) {
            g.write8(g.a(4) + 126, 0);
        }, 16, true);
        m.stand_in(RANDOM_BYTE, [this](GameMachine& g) { g.d(0) = randoms.at(next_random++); });
        m.stand_in(WRAP_X, [this](GameMachine&) { ++wraps; });
        std::vector<uint16_t> table(64);
        for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint16_t>(0x0100 + 3 * i);
        m.patch_rom(X_TABLE, table);
        m.a(4) = BLOCK;
    }
};

TEST(FallingPieces, VariantASetUp) {
    struct Case {
        uint32_t sound_random, x_random, y_random;
        uint16_t table_word, y_step;
        bool sound;
    };
    for (const Case& c : {Case{0x00, 0x40, 0x1F, 0x0100, 31, true}, Case{0x04, 0x3F, 0x20, 0x0100 + 3 * 63, 0, true},
                          Case{0x01, 0x81, 0xE5, 0x0103, 5, false}, Case{0xFF, 0x00, 0x00, 0x0100, 0, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.sound_random << " " << c.x_random);
        Piece p({c.sound_random, c.x_random, c.y_random});
        p.m.write32(SCROLL_X, 0x0123C000);
        p.m.write32(BLOCK + 32, 0x7777ABCD);
        p.m.write32(BLOCK + 36, 0x00404321);
        p.m.write32(BLOCK + 40, 0x00200000);
        ASSERT_TRUE(p.m.call(CREATE_A));
        EXPECT_EQ(p.log.records(), std::vector<uint32_t>{0x014C7C});
        EXPECT_EQ(p.log.actions(), std::vector<uint16_t>{0x00AC});
        EXPECT_TRUE(p.log.action_flag_set());
        EXPECT_EQ(p.log.sounds(), c.sound ? std::vector<uint16_t>{0x18C3} : std::vector<uint16_t>{});
        EXPECT_EQ(p.m.read32(BLOCK + 32), (uint32_t{c.table_word} << 16) + 0x0123C000u);
        EXPECT_EQ(p.m.read32(BLOCK + 36), 0x00404321u + (uint32_t{c.y_step} << 16));
        EXPECT_EQ(p.m.read32(BLOCK + 72), 0x2000u);
        EXPECT_EQ(p.m.read32(BLOCK + 60), 0xFFFE0000u);  // the first gravity step
        EXPECT_EQ(p.m.read32(BLOCK + 68), 0xFFFDE000u);
        EXPECT_EQ(p.m.read32(BLOCK), FALL_A);
        EXPECT_EQ(p.wraps, 1);
        EXPECT_EQ(p.log.updates(), 1);
        EXPECT_EQ(p.log.displays(), 1);
    }
}

// Variant a tests the height as it was before this pass's motion, not the result of the step.
TEST(FallingPieces, VariantALandsWhenItsHeightIsZeroOrLess) {
    for (uint32_t height : {0x00000001u, 0x00000000u, 0xFFFF0000u}) {
        SCOPED_TRACE(height);
        Piece p({});
        p.m.write32(BLOCK, FALL_A);
        p.m.write32(BLOCK + 40, height);
        p.m.write32(BLOCK + 68, 0xFFF00000);
        p.m.write8(BLOCK + 126, 0x80);
        ASSERT_TRUE(p.m.call(FALL_A));
        const bool landed = height == 0 || height >= 0x80000000u;
        EXPECT_EQ(p.m.read32(BLOCK), landed ? REST_A : FALL_A);
        EXPECT_EQ(p.log.actions(), landed ? std::vector<uint16_t>{0x00AD} : std::vector<uint16_t>{});
        EXPECT_TRUE(p.log.action_flag_set());
        EXPECT_EQ(p.m.read32(BLOCK + 60), landed ? 0u : 0xFFF00000u);
        EXPECT_EQ(p.wraps, landed ? 0 : 1);
        EXPECT_EQ(p.log.updates(), 1);  // the landing pass is drawn: the action cleared bit 7
        EXPECT_EQ(p.log.displays(), 1);
    }
}

TEST(FallingPieces, VariantALandsInItsSetUpPass) {
    Piece p({0x01, 0x00, 0x00});
    p.m.write32(BLOCK + 40, 0);
    ASSERT_TRUE(p.m.call(CREATE_A));
    EXPECT_EQ(p.log.actions(), (std::vector<uint16_t>{0x00AC, 0x00AD}));
    EXPECT_EQ(p.m.read32(BLOCK), REST_A);
    EXPECT_EQ(p.wraps, 0);
}

TEST(FallingPieces, HandlersEndWhenTheAnimationHasEnded) {
    struct Case {
        uint32_t handler;
        int wraps_while_running;
    };
    for (const Case& c : {Case{REST_A, 0}, Case{HANDLER_B, 1}, Case{HANDLER_C, 0}}) {
        for (uint8_t flags : {0x00, 0x7F, 0x80}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.handler << " " << int{flags});
            Piece p({});
            p.m.write32(BLOCK, c.handler);
            p.m.write8(BLOCK + 126, flags);
            ASSERT_TRUE(p.m.call(c.handler));
            const bool ended = (flags & 0x80) != 0;
            EXPECT_EQ(p.m.read32(BLOCK), ended ? REMOVE_TASK : c.handler);
            EXPECT_EQ(p.wraps, ended ? 0 : c.wraps_while_running);
            EXPECT_EQ(p.log.updates(), ended ? 0 : 1);
            EXPECT_EQ(p.log.displays(), ended ? 0 : 1);
        }
    }
}

TEST(FallingPieces, VariantBSetUp) {
    Piece p({0x45, 0x3E});
    p.m.write32(SCROLL_X, 0xFFF08000);
    p.m.write32(BLOCK + 32, 0x7777ABCD);
    p.m.write32(BLOCK + 36, 0x00100000);
    ASSERT_TRUE(p.m.call(CREATE_B));
    EXPECT_EQ(p.log.records(), std::vector<uint32_t>{0x014C7C});
    EXPECT_EQ(p.log.actions(), std::vector<uint16_t>{0x00AE});
    EXPECT_TRUE(p.log.action_flag_set());
    EXPECT_EQ(p.m.read32(BLOCK + 32), ((0x0100u + 3 * 5) << 16) + 0xFFF08000u);
    EXPECT_EQ(p.m.read32(BLOCK + 36), 0x00100000u + (30u << 16));
    EXPECT_EQ(p.m.read32(BLOCK + 60), 0xFFFE4000u);
    EXPECT_EQ(p.m.read32(BLOCK), HANDLER_B);
    EXPECT_TRUE(p.log.sounds().empty());
    EXPECT_EQ(p.wraps, 1);
    EXPECT_EQ(p.log.displays(), 1);
}

// Variant c reads the eight words from $014A08 at even offsets 0-14, plus the anchor X; the
// fraction word of X is not written.
TEST(FallingPieces, VariantCSetUp) {
    for (uint32_t random : {0x00u, 0x0Fu, 0xF1u, 0x06u, 0x08u}) {
        SCOPED_TRACE(random);
        Piece p({random});
        p.m.write16(ANCHOR_X, 0xFF00);
        p.m.write32(BLOCK + 32, 0x1111ABCD);
        ASSERT_TRUE(p.m.call(CREATE_C));
        EXPECT_EQ(p.log.records(), std::vector<uint32_t>{0x014C8A});
        EXPECT_EQ(p.log.actions(), std::vector<uint16_t>{0x00AF});
        EXPECT_TRUE(p.log.action_flag_set());
        const uint16_t x = static_cast<uint16_t>(p.m.read16(C_X_TABLE + (random & 0x0E)) + 0xFF00);
        EXPECT_EQ(p.m.read32(BLOCK + 32), (uint32_t{x} << 16) | 0xABCD);
        EXPECT_EQ(p.m.read32(BLOCK + 60), 0xFFFE0000u);
        EXPECT_EQ(p.m.read32(BLOCK), HANDLER_C);
        EXPECT_EQ(p.log.updates(), 1);
        EXPECT_EQ(p.log.displays(), 1);
    }
}

// Entered inside the action load, the words decode as an ORI.L into the object's flag bytes,
// then the action call with D0 as found and the rest of the set-up.
TEST(FallingPieces, EntryInsideTheActionLoad) {
    Piece p({0x01, 0x00, 0x00});
    p.m.d(0) = 0x12345678;
    p.m.write32(BLOCK + 40, 0x00100000);
    ASSERT_TRUE(p.m.call(0x014884));
    EXPECT_EQ(p.log.actions(), std::vector<uint16_t>{0x5678});
    EXPECT_EQ(p.m.read32(BLOCK), FALL_A);  // then the set-up goes on as from $014892
}

// The Y step keeps all five low bits of the second random byte, the odd ones too.
TEST(FallingPieces, PieceBYStepKeepsFiveLowBits) {
    struct Case {
        uint32_t y_random;
        uint16_t y_step;
    };
    for (const Case& c : {Case{0x1F, 31}, Case{0x01, 1}, Case{0xE5, 5}, Case{0x20, 0}}) {
        SCOPED_TRACE(c.y_random);
        GameMachine m;
        ServiceLog log;
        stand_in_object_services(m, log);
        const std::vector<uint32_t> randoms = {0x00, c.y_random};
        size_t next = 0;
        m.stand_in(RANDOM_BYTE, [&](GameMachine& g) { g.d(0) = randoms.at(next++); });
        m.stand_in(WRAP_X, [](GameMachine&) {});
        m.a(4) = BLOCK;
        m.write32(BLOCK + 36, 0x00404321);
        ASSERT_TRUE(m.call(CREATE_B));
        EXPECT_EQ(m.read32(BLOCK + 36), 0x00404321u + (uint32_t{c.y_step} << 16));
    }
}

}  // namespace
