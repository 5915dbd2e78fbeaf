// The leading-side presenter: type copies with the side ahead first, the side's record and
// action, eight 32-pixel slide moves, the placement at x 104 or 216, the 60- or 120-pass hold and
// the end code $FFF0 in the dispatcher's word +34.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t PRESENTER = 0x01A84E;
constexpr uint32_t DISPATCHER = 0x100700;
constexpr uint32_t OPPONENT_TYPE = 0x105662, PLAYER_TYPE = 0x105664, ALT_ACTION = 0x10E052;
constexpr uint32_t TYPE_P1 = 0x100410, TYPE_P2 = 0x100510;

struct Presenter {
    GameMachine m;
    Services s;
    std::vector<uint16_t> types_at_init;  // opponent and player type when the record was read
    explicit Presenter(uint8_t side_ahead, uint16_t alt_action = 0) {
        object_machine(m, s);
        m.a(4) = 0x100800;  // the fighters' blocks stay clear of the presenter
        s.stand_in(INIT_OBJECT, [this](services::ServiceContext& g) {
            types_at_init = {g.read16(OPPONENT_TYPE), g.read16(PLAYER_TYPE)};
            g.write32(g.a(4) + POS_X, 0x00100000);
            g.write32(g.a(4) + VEL_X, 0);
        }, 16, true);
        m.write16(0x100800 + 10, DISPATCHER & 0xFFFF);
        m.write8(DISPATCHER + 45, side_ahead);
        m.write16(TYPE_P1, 0x0011);
        m.write16(TYPE_P2, 0x0022);
        m.write16(ALT_ACTION, alt_action);
        m.write32(0x100800, PRESENTER);
    }
    uint32_t block() { return 0x100800; }
    void pass() { ASSERT_TRUE(m.call(m.read32(block()))); }
};

TEST(LeadingSidePresenter, SlidesPlacesHoldsAndSignals) {
    struct Case {
        uint8_t side_ahead;
        uint32_t record;
        uint16_t opponent, player;
        uint32_t velocity, placed_x;
        int hold;
        uint32_t hold_handler;
    };
    for (const Case& c : {Case{1, 0x01A9A6, 0x11, 0x22, 0x00200000, 0x00680000, 60, 0x01A8D6},
                          Case{0, 0x01A9A6, 0x11, 0x22, 0x00200000, 0x00680000, 60, 0x01A8D6},
                          Case{3, 0x01A9A6, 0x11, 0x22, 0x00200000, 0x00680000, 60, 0x01A8D6},
                          Case{2, 0x01A9B4, 0x22, 0x11, 0xFFE00000, 0x00D80000, 120, 0x01A978}}) {
        SCOPED_TRACE(int(c.side_ahead));
        Presenter p(c.side_ahead);
        p.pass();
        EXPECT_EQ(p.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(p.types_at_init, (std::vector<uint16_t>{c.opponent, c.player}));
        EXPECT_EQ(p.s.actions(), std::vector<uint16_t>{0x13B});
        EXPECT_FALSE(p.s.action_without_bit_6());
        EXPECT_EQ(p.m.read32(p.block() + VEL_X), c.velocity);
        EXPECT_EQ(p.m.read16(p.block() + COUNTDOWN), 7);
        // Moved in the first pass and the seven slide passes after it.
        for (int i = 1; i < 8; ++i) p.pass();
        EXPECT_EQ(p.m.read32(p.block() + POS_X), 0x00100000 + 8 * c.velocity);
        EXPECT_EQ(p.s.count(DISPLAY), 8);
        p.pass();  // ninth pass: placed, still, drawn
        EXPECT_EQ(p.m.read32(p.block() + POS_X), c.placed_x);
        EXPECT_EQ(p.m.read32(p.block() + VEL_X), 0u);
        EXPECT_EQ(p.m.read16(p.block() + COUNTDOWN), c.hold - 1);
        EXPECT_EQ(p.m.read32(p.block() + HANDLER), c.hold_handler);
        EXPECT_EQ(p.s.count(DISPLAY), 9);
        int passes = 0;
        while (p.m.read16(DISPATCHER + 34) != 0xFFF0 && passes < 1000) {
            p.pass();
            ++passes;
        }
        EXPECT_EQ(passes, c.hold);
        EXPECT_EQ(p.m.read32(p.block() + POS_X), c.placed_x);
        EXPECT_EQ(p.s.count(DISPLAY), 9 + c.hold);  // the signalling pass still draws
        EXPECT_EQ(p.m.read32(p.block() + HANDLER), REMOVE_TASK);
        EXPECT_EQ(p.s.count(REMOVE_TASK), 0);
    }
}

TEST(LeadingSidePresenter, AlternativeActionOnBothSides) {
    for (uint8_t side : {1, 2}) {
        SCOPED_TRACE(int(side));
        Presenter p(side, 0x8000);
        p.pass();
        EXPECT_EQ(p.s.actions(), std::vector<uint16_t>{0x132});
    }
}

// The slide ends on the borrow of its count only: a count of $8000 goes on sliding.
TEST(LeadingSidePresenter, SlideEndsOnTheBorrowOnly) {
    for (uint32_t slide : {0x01A8A8u, 0x01A94Au}) {
        SCOPED_TRACE(slide);
        Presenter p(1);
        p.m.write32(p.block(), slide);
        p.m.write16(p.block() + COUNTDOWN, 0x8000);
        p.pass();
        EXPECT_EQ(p.m.read16(p.block() + COUNTDOWN), 0x7FFF);
        EXPECT_EQ(p.m.read32(p.block()), slide);
    }
}

// $01A900 lies in the store of remove_task: MOVE.B -(A6),-(A1), then the RTS.
TEST(LeadingSidePresenter, EntryInsideTheRemoveStore) {
    GameMachine m;
    m.a(6) = 0x104011;
    m.a(1) = 0x104021;
    m.write8(0x104010, 0x80);
    ASSERT_TRUE(m.call(0x01A900));
    EXPECT_EQ(m.a(6), 0x104010u);
    EXPECT_EQ(m.a(1), 0x104020u);
    EXPECT_EQ(m.read8(0x104020), 0x80);
    EXPECT_EQ(ccr() & 0x0C, 0x08);  // N from the byte
}

// The two init records entered as code run the ROM's words: with stand-in words of the stated
// shape (ORI.B into (A0), the D0 step, then the spawner) a verified replay shows no difference.
TEST(LeadingSidePresenter, RecordsAsCodeShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x01A9A6u, 0x01A9B4u}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        const std::vector<uint16_t> d0_step = {0x0000, 0x00FF, 0x4000, 0x4E71, 0x4E71};
        std::vector<uint16_t> words = {0x0010, 0x0068};
        words.insert(words.end(), d0_step.begin(), d0_step.end());
        words.insert(words.end(), {0x0010, 0x00D8});
        words.insert(words.end(), d0_step.begin(), d0_step.end());
        m.patch_rom(0x01A9A6, words);  // then the spawner's own placed code
        m.a(0) = 0x104000;
        m.write8(0x104000, 0x01);
        m.d(0) = 0x12345678;
        m.a(7) = 0x10EFFC;
        m.write32(0x10EFFC, 0x000400);
        expect_verified_block(m, entry);
    }
}

}  // namespace
