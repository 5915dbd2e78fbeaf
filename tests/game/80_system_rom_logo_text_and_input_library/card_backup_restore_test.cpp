// The memory-card backup restore from its start: the clears and set-up, the wait for a signed
// card, the page screen with its page steps, taking the card out, and the restore that copies the
// page shown into backup RAM and halts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "card_backup_restore_run.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/gfx.h"

namespace {

using namespace card_backup;

TEST(SysCardBackupRestore, StartClearsTheMachineAndShowsTheNoCardScreen) {
    RestoreRun r(3);
    r.card.set_detect(NO_CARD);
    for (int n = 0; n < 8; ++n) r.m.d(n) = 0xC0DE0000u + static_cast<uint32_t>(n);  // D0-D3 become the fill
    for (uint32_t a : {0x100000u, 0x100004u, 0x100008u, 0x10000Cu, 0x108000u, 0x10F2FEu, 0x10FCD8u, 0x10FEEAu}) r.m.write32(a, 0xA5A5A5A5);
    r.m.write8(0x3A000F, 0);  // palette bank 1
    r.m.write16(0x400000, 0x1234);
    r.m.write16(0x401FFE, 0x4321);
    r.m.write8(0x3A001F, 0);  // palette bank 0
    r.m.write16(0x400000, 0x5678);
    r.m.write16(0x400004, 0x1111);
    r.m.write16(0x401FFE, 0x8765);
    r.start();

    EXPECT_EQ(r.calls(), (std::vector<RecordedCall>{{INIT_CONTROLLER_KINDS, 0xC1B5A6}, {VRAM_CLEAR_RUN, 0xC1B5EE}}));
    EXPECT_EQ(r.m.read32(r.m.a(7)), WAITING);
    for (uint32_t a : {0x100000u, 0x100004u, 0x100008u, 0x10000Cu, 0x108000u, 0x10F2FEu, 0x10FCD8u, 0x10FEEAu}) EXPECT_EQ(r.m.read32(a), 0u) << std::hex << a;
    EXPECT_EQ(r.m.read16(0x400000), 0);
    EXPECT_EQ(r.m.read32(0x400002), 0x0EEE0000u);
    EXPECT_EQ(r.m.read32(0x400022), 0x0E000000u);
    EXPECT_EQ(r.m.read16(0x401FFE), 0);
    r.m.write8(0x3A000F, 0);
    EXPECT_EQ(r.m.read16(0x400000), 0);
    EXPECT_EQ(r.m.read16(0x401FFE), 0);
    r.m.write8(0x3A001F, 0);

    EXPECT_EQ(r.m.a(5), 0x10F300u);
    EXPECT_EQ(r.m.read8(0x10FEE6), 1);
    EXPECT_EQ(r.m.read8(COIN_SOUND_BY_SYSTEM), 0xFF);
    EXPECT_EQ(r.m.read8(0x10FEBC), 1);
    EXPECT_EQ(r.m.read8(REGION_CODE), r.m.read8(SYS_ROM_REGION));
    EXPECT_EQ(r.m.read8(ARCADE_MODE), 0x80);
    EXPECT_EQ(r.m.read32(MESSAGE_LIST), NO_CARD_SCREEN);
    EXPECT_EQ(r.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 4);
    EXPECT_EQ(r.m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(r.page(), 0);
    EXPECT_EQ(r.m.flag(FLAG_MASK), 0);
    EXPECT_EQ(r.m.flag(FLAG_S), 1);
}

// The region store is entered inside its instruction too: its last two words run as
// SUBI.B #$83,D1, region_code is left alone, and the rest of the set-up follows up to the SR
// write (which sets the flags anew).
TEST(SysCardBackupRestore, EnteredInsideTheRegionStore) {
    RestoreRun r(1);
    r.m.a(5) = 0x10F300;
    r.m.write8(REGION_CODE, 0x5C);
    r.m.d(1) = 0x11223380;
    r.m.run_block(0xC1B5BC);
    EXPECT_EQ(r.m.d(1), 0x112233FDu);
    EXPECT_EQ(r.m.read8(REGION_CODE), 0x5C);
    EXPECT_EQ(r.m.read8(ARCADE_MODE), 0x80);
    EXPECT_EQ(r.m.flag(FLAG_MASK), 0);
    EXPECT_EQ(r.m.pc(), 0xC1B5E2u);
}

TEST(SysCardBackupRestore, WaitsForASignedCardAndStartsAtPageZero) {
    RestoreRun r(3);
    r.card.set_detect(NO_CARD);
    r.start();
    r.record.clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.frame(), WAITING) << i;
    r.card.put16(PAGE_COUNT, 0);  // a card without pages is not taken either
    r.card.set_detect(0);
    EXPECT_EQ(r.frame(), WAITING);
    EXPECT_TRUE(r.calls().empty());
    r.card.put16(PAGE_COUNT, 3);
    r.m.write16(RESTORE_PAGE, 2);
    EXPECT_EQ(r.frame(), PAGE_SCREEN);
    EXPECT_EQ(r.page(), 0);
    EXPECT_EQ(r.calls(), (std::vector<RecordedCall>{{VRAM_CLEAR_RUN, 0xC1B61C}}));
}

TEST(SysCardBackupRestore, EachPageScreenFrameDrawsAndChecksTheCard) {
    RestoreRun r(3);
    r.to_page(1);
    EXPECT_EQ(r.frame(), PAGE_SCREEN);
    EXPECT_EQ(r.calls(), (std::vector<RecordedCall>{{RUN_MESSAGE_LIST, 0xC1B6AA}}));
    ASSERT_EQ(r.engine_lists().size(), 1u);
    EXPECT_EQ(r.engine_lists()[0].size(), 18u);  // the page screen and its digit
    EXPECT_EQ(r.m.read32(MESSAGE_LIST), 0u);  // the slot lines wait for the vertical blank
    EXPECT_EQ(r.page(), 1);
}

struct StepCase {
    const char* what;
    uint16_t pages, from;
    uint8_t held, pressed;
    uint16_t to;
};

TEST(SysCardBackupRestore, UpAndDownStepThroughThePagesAndWrap) {
    const StepCase cases[] = {
        {"up", 3, 0, 0, UP, 1},
        {"down", 3, 2, 0, DOWN, 1},
        {"up on the last page wraps to 0", 3, 2, 0, UP, 0},
        {"down on page 0 wraps to the last", 3, 0, 0, DOWN, 2},
        {"up wins when both are pressed", 3, 1, 0, UP | DOWN, 2},
        {"up with one page stays", 1, 0, 0, UP, 0},
        {"other buttons pressed do nothing", 3, 1, 0, 0xFC, 1},
        {"three of A, B, C, D held do nothing", 3, 1, KEY_A | KEY_B | KEY_C, 0, 1},
        {"held buttons do not step", 3, 1, UP | DOWN | KEY_D, 0, 1},
        {"only the low byte steps: up from 255 of 300 is 0", 300, 255, 0, UP, 0},
        {"down from 0 of 300 is 255", 300, 0, 0, DOWN, 255},
        {"up from 256 of 300", 300, 256, 0, UP, 257},
        {"up from 299 of 300 wraps within the high byte", 300, 299, 0, UP, 256},
    };
    for (const auto& c : cases) {
        RestoreRun r(c.pages);
        r.to_page(c.from);
        EXPECT_EQ(r.frame(c.held, c.pressed), PAGE_SCREEN) << c.what;
        EXPECT_EQ(r.page(), c.to) << c.what;
        const bool stepped = (c.pressed & (UP | DOWN)) != 0;
        std::vector<RecordedCall> expected{{RUN_MESSAGE_LIST, 0xC1B6AA}};
        if (stepped) expected.push_back({VRAM_CLEAR_RUN, 0xC1B66E});
        EXPECT_EQ(r.calls(), expected) << c.what;
    }
}

// A page step that passes 254 byte values cuts at the loop head when the budget runs out, and
// resumes there with the same result.
TEST(SysCardBackupRestore, LongPageStepResumesAtItsLoopHead) {
    RestoreRun r(3);
    r.to_page(2);
    r.m.write8(P1_HELD, 0);
    r.m.write8(P1_PRESSED, UP);
    r.m.d(5) = 1;
    r.m.run_block(0xC1B62A, 0);
    EXPECT_EQ(r.m.pc(), 0xC1B65Cu);
    int passes = 1;
    while (r.m.pc() == 0xC1B65C && passes < 1000) {
        r.m.run_block(0xC1B65C, 0);
        ++passes;
    }
    EXPECT_EQ(passes, 254);
    EXPECT_EQ(r.m.pc(), VRAM_CLEAR_RUN);
    EXPECT_EQ(r.page(), 0);
}

TEST(SysCardBackupRestore, TakingTheCardOutGoesBackToWaiting) {
    RestoreRun r(3);
    r.to_page(2);
    r.card.set_detect(0x20);
    EXPECT_EQ(r.frame(), WAITING);
    EXPECT_EQ(r.calls(), (std::vector<RecordedCall>{{RUN_MESSAGE_LIST, 0xC1B6AA}, {VRAM_CLEAR_RUN, 0xC1B5EE}}));
    EXPECT_EQ(r.m.read32(MESSAGE_LIST), NO_CARD_SCREEN);
    EXPECT_EQ(r.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 4);
    EXPECT_EQ(r.m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(r.frame(), WAITING);
    r.card.set_detect(0);
    EXPECT_EQ(r.frame(), PAGE_SCREEN);
    EXPECT_EQ(r.page(), 0);
}

uint8_t page_byte(uint32_t page, uint32_t offset) { return static_cast<uint8_t>(offset * 7 + page * 0x35 + (offset >> 8) + 1); }

// A+B+C+D restore the page shown (also with an up press in the same frame): its three blocks,
// the card's header long and the page number go to backup RAM, used slots are marked, backup
// RAM is locked again, the closing message is drawn at once with interrupts masked and the
// machine halts. Bytes around the blocks keep what they held.
TEST(SysCardBackupRestore, RestoreCopiesThePageShownAndHalts) {
    RestoreRun r(3);
    for (uint32_t n = 0; n < 3; ++n)
        for (uint32_t i = 0; i < PAGE_SIZE; ++i) r.card.put8(SignedCard::page(n) + i, page_byte(n, i));
    const uint32_t p = SignedCard::page(2);
    for (uint32_t k = 0; k < 8; ++k) r.card.put16(p + SLOT_WORDS + 4 * k, 0);
    r.card.put16(p + SLOT_WORDS + 4 * 1, 0x0001);
    r.card.put16(p + SLOT_WORDS + 4 * 6, 0x8000);
    r.card.put32(HEADER_LONG, 0x13579BDF);
    uint8_t* backup = get_backup_ram();
    for (uint32_t i = 0; i < 0x10000; ++i) backup[i] = 0x77;

    r.to_page(2);
    r.m.a(3) = 0x10E000;  // the copier kicks the watchdog through A3, not here
    r.m.write8(0x10E000, 0xAA);
    r.m.write8(P1_HELD, ABCD);
    r.m.write8(P1_PRESSED, UP);
    r.m.pc() = r.m.read32(r.m.a(7));
    r.m.a(7) += 4;
    ASSERT_TRUE(r.m.run_until(HALT_LOOP, 3'000'000));

    EXPECT_EQ(r.calls(), (std::vector<RecordedCall>{{RUN_MESSAGE_LIST, 0xC1B6AA}, {RUN_MESSAGE_LIST, HALT_LOOP}}));
    // The closing message goes after the page's slot lines, which were still pending: a zero
    // long, the text address, two lines of 30 bytes and the group's end word.
    ASSERT_EQ(r.engine_lists().size(), 2u);
    const std::vector<uint8_t> closing = r.engine_lists()[1];
    ASSERT_EQ(closing.size(), 4u + 4 + 2 * 30 + 2 + 4);
    EXPECT_EQ(std::vector<uint8_t>(closing.end() - 4, closing.end()), (std::vector<uint8_t>{0x00, 0xC1, 0xB8, 0x5A}));
    EXPECT_EQ(std::vector<uint8_t>(closing.begin() + 14, closing.begin() + 18), (std::vector<uint8_t>{'S', 'L', 'O', 'T'}));
    EXPECT_EQ(r.m.flag(FLAG_MASK), 7);
    EXPECT_EQ(r.page(), 2);

    std::vector<uint8_t> expected(backup, backup + 0x10000);
    std::fill(expected.begin(), expected.end(), 0x77);
    auto put = [&](uint32_t at, uint32_t from, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) expected[at + i] = page_byte(2, from + i);
    };
    expected[0x1AC] = 0x13, expected[0x1AD] = 0x57, expected[0x1AE] = 0x9B, expected[0x1AF] = 0xDF;
    expected[0x1B0] = 0x00, expected[0x1B1] = 0x02;
    put(0x104, 0, 8);
    put(0x11A, 8, 74);
    put(0x200, 0x52, 288);
    put(0x8320, 0x172, 8672);
    for (uint32_t k = 0; k < 8; ++k) {
        expected[0x124 + 4 * k] = 0, expected[0x125 + 4 * k] = 0;  // the zeroed slot words
    }
    expected[0x125 + 4 * 1] = 0x01;
    expected[0x124 + 4 * 6] = 0x80;
    expected[0x126 + 4 * 1] = 0x80;
    expected[0x126 + 4 * 6] = 0x80;
    for (uint32_t i = 0; i < 0x10000; ++i) {
        if (backup[i] != expected[i]) {
            ADD_FAILURE() << "backup RAM +$" << std::hex << i << " is $" << int(backup[i]) << ", expected $" << int(expected[i]);
            break;
        }
    }
    EXPECT_EQ(r.m.a(3), 0x300001u);
    EXPECT_EQ(r.m.read8(0x10E000), 0xAA);
    r.m.write8(0xD00000, 0x12);  // locked again
    EXPECT_EQ(r.m.read8(0xD00000), 0x77);

    // Halted: nothing more is drawn, the loop only kicks the watchdog.
    EXPECT_FALSE(r.m.run_until(0xFFFFFE, 50'000));
    EXPECT_GE(r.m.pc() & 0xFFFFFF, HALT_LOOP);
    EXPECT_LT(r.m.pc() & 0xFFFFFF, COPY_WORDS);
    EXPECT_EQ(r.calls().size(), 2u);
}

// The word copier alone: D7.l words, a watchdog byte before each, both pointers advanced. A
// count above $FFFF shows the count is a long.
TEST(SysCardCopyWords, CopiesD7WordsKickingBeforeEach) {
    for (uint32_t count : {1u, 3u, 0x10001u}) {
        GameMachine m;
        SignedCard card(m, 1);  // the card window as plain memory to copy into
        uint8_t* backup = get_backup_ram();
        for (uint32_t i = 0; i < 0x10000; ++i) backup[i] = static_cast<uint8_t>(i * 3 + 1);
        std::fill(card.bytes(), card.bytes() + 0x20000, 0xEE);
        m.a(0) = 0xD00010;
        m.a(1) = CARD;
        m.a(3) = 0x10FF80;
        m.d(0) = 0xABCDEF5A;
        m.d(7) = count;
        ASSERT_TRUE(m.call(COPY_WORDS, 50'000'000)) << count;
        EXPECT_EQ(m.d(7), 0u) << count;
        EXPECT_EQ(m.a(0), 0xD00010 + 2 * count) << count;
        EXPECT_EQ(m.a(1), CARD + 2 * count) << count;
        EXPECT_EQ(m.read8(0x10FF80), 0x5A) << count;
        EXPECT_EQ(card.bytes()[0], 0x10 * 3 + 1) << count;
        if (count < 0x10000) {
            EXPECT_EQ(m.read16(CARD + 2 * (count - 1)), m.read16(0xD00010 + 2 * (count - 1))) << count;
            EXPECT_EQ(m.read16(CARD + 2 * count), 0xEEEE) << count;  // one word too many would show
        }
    }
}

// Start of the backup restore: the number of passes of each clear loop, the two system latches
// it sets first (vectors and text layer from the system's own ROMs), and the set-up before the
// interrupt mask opens.

constexpr uint32_t WORK_RAM_LOOP = 0xC1B50E;
constexpr uint32_t BANK_1_LOOP = 0xC1B548;
constexpr uint32_t BANK_0_LOOP = 0xC1B572;

// With a budget of 0 every pass but a loop's last ends at its head, so the resumes count the
// passes: 512 of the work-RAM clear, 128 of each palette clear (a pass more would clear below
// the palette, a pass less would leave its first 64 bytes).
TEST(SysCardBackupRestoreStart, EachClearLoopRunsItsStatedPasses) {
    RestoreRun r(1);
    int resumes_work = 0, resumes_bank_1 = 0, resumes_bank_0 = 0;
    r.m.run_block(RESTORE, 0);
    for (int blocks = 0; blocks < 2000; ++blocks) {
        const uint32_t pc = r.m.pc() & 0xFFFFFF;
        if (pc == WORK_RAM_LOOP) ++resumes_work;
        else if (pc == BANK_1_LOOP) ++resumes_bank_1;
        else if (pc == BANK_0_LOOP) ++resumes_bank_0;
        else break;
        r.m.run_block(pc, 0);
    }
    EXPECT_EQ(resumes_work, 511);  // passes 1-511 end at the head; the 512th runs on
    EXPECT_EQ(resumes_bank_1, 127);
    EXPECT_EQ(resumes_bank_0, 127);
    EXPECT_EQ(r.m.pc(), INIT_CONTROLLER_KINDS);
}

TEST(SysCardBackupRestoreStart, SelectsTheSystemVectorsAndTextTiles) {
    RestoreRun r(1);
    r.card.set_detect(NO_CARD);
    // The images leave both vector tables unplaced, so look at the page the bus reads there:
    // the cartridge's program image before, the system's vector page after.
    const uint8_t* cartridge_vectors = read_pages[0];
    gfx_cache.fix_use_board_rom = 0;
    r.start();
    EXPECT_NE(read_pages[0], cartridge_vectors);
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 1);
    gfx_cache.fix_use_board_rom = 1;
}

// Up to the SR write: the message list is emptied and every pending interrupt request is
// acknowledged before the mask opens (the text-layer clear that follows would hide the first).
TEST(SysCardBackupRestoreStart, ListEmptiedAndRequestsAcknowledgedBeforeTheMaskOpens) {
    RestoreRun r(1);
    r.m.pc() = RESTORE;
    irq_pending = IRQ_RESET | IRQ_TIMER | IRQ_VBLANK;
    ASSERT_TRUE(r.m.run_until(0xC1B5E2, 2'000'000));
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(r.m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(r.m.read16(MESSAGE_LIST_END - 2), 0);
    EXPECT_EQ(r.m.flag(FLAG_MASK), 0);
}

}  // namespace
