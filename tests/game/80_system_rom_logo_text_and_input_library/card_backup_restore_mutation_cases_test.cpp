// Start of the backup restore: the number of passes of each clear loop and the two system
// latches it sets first (vectors and text layer from the system's own ROMs).
#include <gtest/gtest.h>

#include <cstdint>

#include "card_backup_restore_run.h"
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

}  // namespace
