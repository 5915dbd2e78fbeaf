// Start of the backup restore: the number of passes of each clear loop, the two system latches
// it sets first (vectors and text layer from the system's own ROMs), and the set-up before the
// interrupt mask opens.
#include <gtest/gtest.h>

#include <cstdint>

#include "card_backup_restore_run.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/gfx.h"

namespace {

using namespace card_backup;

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
