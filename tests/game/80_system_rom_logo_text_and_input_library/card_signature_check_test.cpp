// The memory-card signature check: D5.l = 1 only for a card in the slot with all eight signature
// bytes, a type word of $2x and at least one page. Each case spoils one thing of a signed card.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "card_backup_card.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace card_backup;

constexpr uint32_t CHECK = 0xC1B6FE;
constexpr uint32_t CHECK_RTS = 0xC1B70C;
constexpr uint32_t COMPARE_LOOP = 0xC1B71E;

struct CheckCase {
    const char* what;
    std::function<void(SignedCard&)> spoil;
    uint32_t d5;
};

TEST(SysCheckCardSignature, OneSpoiledFieldRefusesTheCard) {
    const CheckCase cases[] = {
        {"signed card", [](SignedCard&) {}, 1},
        {"high bytes of the signature words do not count",
         [](SignedCard& c) { for (uint32_t k = 0; k < 8; ++k) c.put8(SIGNATURE_WORDS + 4 * k, 0x00); }, 1},
        {"bytes between the signature words do not count",
         [](SignedCard& c) { for (uint32_t k = 0; k < 8; ++k) c.put16(SIGNATURE_WORDS + 4 * k + 2, 0x1234); }, 1},
        {"type $20", [](SignedCard& c) { c.put16(TYPE_WORD, 0x0020); }, 1},
        {"type $2F", [](SignedCard& c) { c.put16(TYPE_WORD, 0xFF2F); }, 1},
        {"type $10", [](SignedCard& c) { c.put16(TYPE_WORD, 0x0010); }, 0},
        {"type $30", [](SignedCard& c) { c.put16(TYPE_WORD, 0x0030); }, 0},
        {"type $02", [](SignedCard& c) { c.put16(TYPE_WORD, 0x2002); }, 0},
        {"no pages", [](SignedCard& c) { c.put16(PAGE_COUNT, 0); }, 0},
        {"page count only in its high byte", [](SignedCard& c) { c.put16(PAGE_COUNT, 0x8000); }, 1},
        {"card-detect bit 4 set", [](SignedCard& c) { c.set_detect(0x10); }, 0},
        {"card-detect bit 5 set", [](SignedCard& c) { c.set_detect(0x20); }, 0},
        {"other status bits do not count", [](SignedCard& c) { c.set_detect(0xCF); }, 1},
    };
    for (const auto& c : cases) {
        GameMachine m;
        SignedCard card(m, 3);
        c.spoil(card);
        m.d(5) = 0xA5A5A5A5;
        ASSERT_TRUE(m.call(CHECK)) << c.what;
        EXPECT_EQ(m.d(5), c.d5) << c.what;
    }
}

// Each of the eight bytes is compared: the loop stops at the first that differs, with A0 on its
// word and A1 past its table byte.
TEST(SysCheckCardSignature, EverySignatureByteIsCompared) {
    for (uint32_t k = 0; k < 8; ++k) {
        GameMachine m;
        SignedCard card(m, 1);
        card.put8(SIGNATURE_WORDS + 4 * k + 1, static_cast<uint8_t>(SIGNATURE[k] ^ 0x01));
        m.d(5) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(CHECK)) << k;
        EXPECT_EQ(m.d(5), 0u) << k;
        EXPECT_EQ(m.a(0), CARD + SIGNATURE_WORDS + 4 * k) << k;
        EXPECT_EQ(m.a(1), SIGNATURE_TABLE + k + 1) << k;
        EXPECT_EQ(m.d(7) & 0xFFFF, 7 - k) << k;
    }
}

TEST(SysCheckCardSignature, PassingCardLeavesThePointersPastTheSignature) {
    GameMachine m;
    SignedCard card(m, 2);
    auto before = registers();
    ASSERT_TRUE(m.call(CHECK));
    EXPECT_EQ(m.d(5), 1u);
    EXPECT_EQ(m.a(6), CARD);
    EXPECT_EQ(m.a(0), CARD + SIGNATURE_WORDS + 32);
    EXPECT_EQ(m.a(1), SIGNATURE_TABLE + 8);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(m.d(0) & 0xFF, 0x20u);
    expect_registers_kept(before, {0, 5, 7, 8, 9, 14});
}

// The board as emulated: the detect bits read 1 and the window reads $FF. Refused at once, with
// nothing of the card read: A0, A1, A6 and D7 keep their values.
TEST(SysCheckCardSignature, EmptySlotIsRefusedBeforeTheWindowIsRead) {
    GameMachine m;
    m.patch_rom(SIGNATURE_TABLE, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});  // would match the empty window
    m.d(5) = 0x12345678;
    auto before = registers();
    ASSERT_TRUE(m.call(CHECK));
    EXPECT_EQ(m.d(5), 0u);
    EXPECT_EQ(m.d(0) & 0xFF, 0x30u);
    expect_registers_kept(before, {0, 5});
}

// Resumes: a budget of 0 ends a pass at the compare loop's back edge, and a refusal at the
// shared RTS; run from there, the result is as from an uncut call.
TEST(SysCheckCardSignature, BudgetExitsResumeAtTheLoopHeadAndTheReturn) {
    GameMachine m;
    SignedCard card(m, 1);
    card.put8(SIGNATURE_WORDS + 4 * 2 + 1, 0x00);  // third byte differs
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(CHECK, 0);
    EXPECT_EQ(m.pc(), COMPARE_LOOP);
    m.run_block(COMPARE_LOOP, 0);
    EXPECT_EQ(m.pc(), COMPARE_LOOP);
    m.run_block(COMPARE_LOOP, 0);
    EXPECT_EQ(m.pc(), CHECK_RTS);
    m.run_block(CHECK_RTS, 0);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.d(5), 0u);
}

}  // namespace
