// The reach box test over box tables patched into bank 1 of the banked window: its preconditions,
// the inclusive signed bounds with and without mirroring, bank 0 selected again afterwards, the
// resume entries, the stops at the two loop heads and the error stop when a bank never answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "machine/bus.h"
#include "page_override.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

constexpr uint32_t MIRRORED_RESUME = 0x06820A, BANK_0_LOOP = 0x068214, BANK_0_WRITE = 0x068220;
constexpr uint32_t BANK_1_LOOP = 0x068182, GAME_ERROR_STOP = 0x00AACE;
constexpr uint32_t BASE_TABLE = 0x200F78, CARD_BASE_TABLE = 0x200010;

void patch_bank1_long(GameMachine& m, uint32_t address, uint32_t value) {
    m.patch_rom(banked_image_offset(address, 1), {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

// The actor (type 2) at x 100, height 50; the related object (type 1) in reach of its
// preconditions. The box of that pair, read backwards from its end: e0 20, e1 -10, e2 30, e3 5.
// The card tables hold another box, which an empty slot never selects.
// A card in the slot, which the machine never emulates: the pages of START_SELECT_STATUS and of
// the card window answer from plain memory while it lives (the status byte and the card's long at
// $800100, every other byte $FF), and the device pages come back when it ends.
struct PresentedCard {
    static constexpr uint32_t STATUS_PAGE = 0x38, CARD_PAGE = 0x80;
    uint8_t status[0x10000];
    uint8_t card[0x10000];
    PageOverride status_page{STATUS_PAGE, status, write_pages[STATUS_PAGE]};
    PageOverride card_page{CARD_PAGE, card, write_pages[CARD_PAGE]};
    PresentedCard(uint8_t status_byte, uint32_t long_at_100) {
        std::memset(status, 0xFF, sizeof status);
        std::memset(card, 0xFF, sizeof card);
        status[0] = status_byte;
        for (int n = 0; n < 4; ++n) card[0x100 + n] = static_cast<uint8_t>(long_at_100 >> (24 - 8 * n));
    }
};

struct BoxRun : ChainRun {
    BoxRun() {
        give_banks_their_ids(m);
        patch_bank1_long(m, BASE_TABLE + 28, 0x201000);
        patch_bank1_long(m, 0x201000 + 2 * 4, 0x201200);
        m.patch_rom(banked_image_offset(0x201200 + 24 - 8, 1), {20, static_cast<uint16_t>(-10), 30, 5});
        patch_bank1_long(m, CARD_BASE_TABLE + 28, 0x202000);
        patch_bank1_long(m, 0x202000 + 2 * 4, 0x202200);
        m.patch_rom(banked_image_offset(0x202200 + 24 - 8, 1), {1, 0, 1, 0});
        m.write16(ACTOR + TYPE, 2);
        m.write16(OTHER + TYPE, 1);
        m.write32(ACTOR + POS_X, 100 << 16);
        m.write32(ACTOR + HEIGHT, 50 << 16);
        m.write32(OTHER + POS_Y, 0x00180000);
        place_related(110, 50);
        s.record(GAME_ERROR_STOP);
    }
    void place_related(int16_t x, int16_t h) {
        m.write16(OTHER + POS_X, static_cast<uint16_t>(x));
        m.write16(OTHER + HEIGHT, static_cast<uint16_t>(h));
    }
    uint32_t test() {
        EXPECT_TRUE(m.call(TEST_REACH_BOX));
        return m.d(0);
    }
};

TEST(ReachBox, BoundsAreInclusiveAndTheFacingMirrorsTheBox) {
    struct Case {
        uint8_t facing;
        int16_t x, h;
        bool inside;
    };
    const Case cases[] = {
        {0x00, 105, 40, true},  {0x00, 130, 70, true},  {0x00, 104, 50, false}, {0x00, 131, 50, false},
        {0x00, 110, 39, false}, {0x00, 110, 71, false}, {0x80, 70, 50, true},   {0x80, 95, 40, true},
        {0x80, 96, 50, false},  {0x80, 69, 50, false},  {0x80, 80, 71, false},  {0x01, 80, 70, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " x " << c.x << " h " << c.h);
        BoxRun r;
        r.m.write8(ACTOR + FACING, c.facing);
        r.place_related(c.x, c.h);
        EXPECT_EQ(r.test(), c.inside ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(ccr() & 0x0C, c.inside ? 0x04 : 0x08);
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.m.read16(BANK_ID), 0);  // bank 0 selected again
        EXPECT_EQ(r.targets(), std::vector<uint32_t>{});
    }
}

TEST(ReachBox, BoundsPastThe16BitRangeWrap) {
    BoxRun r;
    r.m.write16(ACTOR + POS_X, 0x7FF0);  // far x bound $7FF0 + 30 wraps negative
    r.place_related(0x7FF8, 50);
    EXPECT_EQ(r.test(), 0xFFFFFFFFu);
}

TEST(ReachBox, BoundsCompareAsSignedWordsAcrossZero) {
    // The actor at x -10, height -15: the box is x -5..20 and height -25..5, each across 0, so an
    // unsigned compare of any bound would put the related object outside. At height -52 the upper
    // height bound is -32: a related height of 32752 lies above it, though -32 - 32752 overflows.
    struct Case {
        int16_t actor_x, actor_h, x, h;
        bool inside;
    };
    const Case cases[] = {{-10, -15, 3, 3, true}, {-10, -15, -3, -3, true}, {100, -52, 110, 32752, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actor_x << " " << c.actor_h << " " << c.x << " " << c.h);
        BoxRun r;
        r.m.write32(ACTOR + POS_X, static_cast<uint32_t>(static_cast<uint16_t>(c.actor_x)) << 16);
        r.m.write32(ACTOR + HEIGHT, static_cast<uint32_t>(static_cast<uint16_t>(c.actor_h)) << 16);
        r.place_related(c.x, c.h);
        EXPECT_EQ(r.test(), c.inside ? 0u : 0xFFFFFFFFu);
    }
}

TEST(ReachBox, EachPreconditionFailsAtOnce) {
    struct Case {
        uint32_t address, value;
        int size;
    };
    const Case cases[] = {{OTHER + HEIGHT, 0, 4},      {ACTOR + HEIGHT, 0, 4},       {OTHER + 135, 1, 1},
                          {OTHER + POS_Y, 0x00180001, 4}, {OTHER + POS_Y, 0x00170000, 4}, {OTHER + 140, 0x80, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " " << c.value);
        BoxRun r;
        if (c.size == 4) r.m.write32(c.address, c.value);
        else r.m.write8(c.address, static_cast<uint8_t>(c.value));
        r.m.d(1) = 0x1111;
        EXPECT_EQ(r.test(), 0xFFFFFFFFu);
        EXPECT_EQ(r.m.d(1), 0x1111u);  // the table was not read
    }
}

TEST(ReachBox, PreconditionsAreReadInTheirOrderAndTheFirstThatFailsEndsTheTest) {
    // The fields in the order the test reads them, with a value that fails each.
    struct Field {
        uint32_t address, failing;
        int size;
    };
    const Field fields[] = {{OTHER + HEIGHT, 0, 4}, {ACTOR + HEIGHT, 0, 4},       {OTHER + 135, 1, 1},
                            {OTHER + POS_Y, 0x00180001, 4}, {OTHER + 140, 1, 1}};
    for (size_t failing = 0; failing <= std::size(fields); ++failing) {
        SCOPED_TRACE(failing);
        BoxRun r;
        if (failing < std::size(fields)) {
            const Field& f = fields[failing];
            if (f.size == 4) r.m.write32(f.address, f.failing);
            else r.m.write8(f.address, static_cast<uint8_t>(f.failing));
        }
        const uint32_t stack = r.m.a(7);
        access_log_begin();
        r.test();
        std::vector<uint32_t> read;
        bool bank_selected = false;
        for (const LoggedAccess& a : end_access_log(stack, 64)) {
            if (a.write && (a.addr & 0xFFFFFE) == ROM_BANK_SELECT) bank_selected = true;
            for (const Field& f : fields)
                if (!bank_selected && !a.write && a.addr == f.address) read.push_back(a.addr);
        }
        std::vector<uint32_t> expected;
        for (size_t n = 0; n < std::size(fields) && n <= failing; ++n) expected.push_back(fields[n].address);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(bank_selected, failing == std::size(fields));  // a failed precondition switches no bank
    }
}

TEST(ReachBox, ResumeEntriesFinishTheComputationWithTheRegistersTheyFind) {
    BoxRun r;
    r.m.write16(0x100900, 4);                        // e0
    r.m.write16(0x100902, static_cast<uint16_t>(-6));  // e1
    r.m.write16(0x100904, 10);                       // e2
    r.m.a(0) = 0x100906;
    r.m.a(3) = OTHER;
    r.m.d(1) = 120;
    r.m.d(2) = 100;
    r.m.d(3) = 50;
    r.m.d(4) = 50;
    r.place_related(95, 52);
    ASSERT_TRUE(r.m.call(MIRRORED_RESUME));
    EXPECT_EQ(r.m.d(2) & 0xFFFF, 90u);
    EXPECT_EQ(r.m.d(4) & 0xFFFF, 44u);
    EXPECT_EQ(r.m.d(3) & 0xFFFF, 54u);
    EXPECT_EQ(r.m.d(0), 0u);  // 90 <= 95 <= 120 and 44 <= 52 <= 54

    r.m.d(0) = 5;
    r.place_related(130, 52);
    ASSERT_TRUE(r.m.call(BANK_0_WRITE));
    EXPECT_EQ(r.m.d(0), 0xFFFFFFFFu);
}

TEST(ReachBox, SpentBudgetStopsAtTheLoopHeadsAndABankThatNeverAnswersStopsTheGame) {
    {
        BoxRun r;
        r.m.patch_rom(banked_image_offset(BANK_ID, 1), {0x0005});
        r.m.run_block(TEST_REACH_BOX, 0);
        EXPECT_EQ(r.m.pc(), BANK_1_LOOP);
        ASSERT_TRUE(r.m.call(BANK_1_LOOP));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GAME_ERROR_STOP}));
        EXPECT_EQ(r.m.d(0) & 0xFFFF, 0xFFFFu);
    }
    {
        BoxRun r;
        r.m.patch_rom(banked_image_offset(BANK_ID, 0), {0x0007});
        r.m.run_block(TEST_REACH_BOX, 0);
        EXPECT_EQ(r.m.pc(), BANK_0_LOOP);
        ASSERT_TRUE(r.m.call(BANK_0_LOOP));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GAME_ERROR_STOP}));
    }
}

TEST(ReachBox, LoopHeadsCountTheirWritesDownAsAnUnsignedWord) {
    // Entered at a loop head, the count in D0.w runs out only when it was 0 (a borrow); a count
    // of $8000 and up is a long count, not a spent one.
    for (uint32_t head : {BANK_1_LOOP, BANK_0_LOOP}) {
        for (uint32_t count : {0x0000u, 0x0001u, 0x8001u, 0xFFFFu}) {
            SCOPED_TRACE(testing::Message() << std::hex << head << " count " << count);
            BoxRun r;
            r.m.a(3) = OTHER;
            r.m.d(0) = count;
            r.m.d(1) = 200;  // a box round the related object for the bank-0 entry
            r.m.d(2) = 0;
            r.m.d(3) = 200;
            r.m.d(4) = 0;
            ASSERT_TRUE(r.m.call(head));
            if (count == 0) {
                EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GAME_ERROR_STOP}));
            } else {
                EXPECT_EQ(r.targets(), std::vector<uint32_t>{});
                EXPECT_EQ(r.m.d(0), 0u);  // inside
                EXPECT_EQ(r.m.read16(BANK_ID), 0);
            }
        }
    }
}

TEST(ReachBox, ABank0ThatNeverAnswersIsWrittenExactly8289TimesBeforeTheErrorStop) {
    BoxRun r;
    r.m.patch_rom(banked_image_offset(BANK_ID, 0), {0x0007});
    access_log_begin();
    ASSERT_TRUE(r.m.call(TEST_REACH_BOX));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    size_t bank_0_writes = 0;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && (log[i].addr & 0xFFFFFE) == ROM_BANK_SELECT && log[i].value == 0)
            ++bank_0_writes;
    EXPECT_EQ(bank_0_writes, 0x2061u);
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{GAME_ERROR_STOP}));
}

TEST(ReachBox, OnlyACardPresentThatAnswersCompSelectsTheSecondTables) {
    // The card tables' box (e0 1, e1 0, e2 1, e3 0) holds a related object at the actor's own
    // x and height; the base box (x 105-130) does not.
    constexpr uint32_t COMP = 0x434F4D50;
    struct Case {
        uint8_t status;
        uint32_t card_long;
        bool card_tables;
    };
    const Case cases[] = {{0x00, COMP, true},         {0xCF, COMP, true},  {0x00, 0x434F4D51, false},
                          {0x00, 0xFFFFFFFF, false},  {0x10, COMP, false}, {0x20, COMP, false},
                          {0x30, COMP, false},        {0xFF, COMP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.status) << " " << c.card_long);
        BoxRun r;
        r.place_related(100, 50);
        auto card = std::make_unique<PresentedCard>(c.status, c.card_long);
        EXPECT_EQ(r.test(), c.card_tables ? 0u : 0xFFFFFFFFu);
        card.reset();
        EXPECT_EQ(r.m.read16(BANK_ID), 0);
    }
}

}  // namespace
