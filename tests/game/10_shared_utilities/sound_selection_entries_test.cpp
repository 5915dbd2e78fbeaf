// The entries that other code reaches inside the sound-selection routines: the decodes that
// start inside an instruction, and the copies that start at a later instruction with the
// registers as the caller left them, so that bits which the skipped clears would have removed
// enter the index or the table address.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_selection;

constexpr uint32_t CALLER = 0x00ABCDEE;

// Each decode runs one instruction on one register, then an RTS. Flags: SUBQ.B sets all five,
// ORI.B clears V and C, sets N and Z by the byte and keeps X.
TEST(SoundSelectionEntries, DecodesInsideInstructionsThenReturn) {
    struct Case {
        const char* what;
        uint32_t entry;
        int reg;
        uint32_t before, after;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {"$070626 SUBQ.B #1,D2 borrows", 0x070626, 2, 0x12345600, 0x123456FF, 0x00, 0x19},
        {"$070626 SUBQ.B #1,D2 overflows", 0x070626, 2, 0x12345680, 0x1234567F, 0x1F, 0x02},
        {"$070708 ORI.B #$04,D4", 0x070708, 4, 0xAB000080, 0xAB000084, 0x17, 0x18},
        {"$070A0A ORI.B #$02,D7", 0x070A0A, 7, 0x00000010, 0x00000012, 0x07, 0x00},
        {"$0708AC the zero word's RTS", 0x0708AC, 0, 0x00000000, 0x00000000, 0x15, 0x15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMachine s(1);
        s.mark_registers();
        s.m.d(c.reg) = c.before;
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), CALLER);
        const uint32_t sp = s.m.a(7);
        set_ccr(s.m, c.ccr_before);
        const std::vector<uint32_t> before = registers();

        s.m.run_block(c.entry);
        EXPECT_EQ(s.m.pc(), CALLER);
        EXPECT_EQ(s.m.a(7), sp + 4);
        EXPECT_EQ(s.m.d(c.reg), c.after);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {c.reg});
        EXPECT_TRUE(s.requests.empty());
    }
}

struct Copy {
    const char* what;
    uint32_t entry;
    uint16_t type;
    uint8_t move_step, move_step_b, hit_code;
    std::function<void(SoundMachine&)> set_up;  // registers, flags, table words
    std::vector<Request> expected;
    uint8_t move_step_after, move_step_b_after;
};

TEST(SoundSelectionEntries, CopiesRunOnWithTheCallersRegisters) {
    const Copy copies[] = {
        {"$070612: D0's high word stays", 0x070612, 3, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0xABCD0000;
             s.m.patch_rom(0x07062A + 3 * 2, {0x0E03});
         },
         {{0x0E03, 0x070628}}, 0, 0},
        // Type 0, step 0: only D1's bits 8-15 (x 4) and D0's high word place the pair.
        {"$07064A: D1 bits 8-15 and D0's high word", 0x07064A, 0, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00010000;
             s.m.d(1) = 0x00000100;
             s.m.patch_rom(0x07068C + 0x10000 + 0x400, {0x0A8C, 0x0A8D});
         },
         {{0x0A8C, 0x07067C}, {0x0A8D, 0x07068A}}, 1, 0},
        // Type 1, both steps 0: the index is D1 bits 8-15 x 4 plus D2 bits 8-15 x 2.
        {"$070702: D1 and D2 bits 8-15", 0x070702, 1, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0x00000100;
             s.m.d(2) = 0x00000200;
             // $070748 + $800 is placed code: the word queued is the ROM's own, $0401.
         },
         {{0x0401, 0x070746}}, 0, 1},
        // The limit branch on the caller's flags: N different from V continues, with D2 as the
        // caller left it as the column and +186 advanced although it is past the limit.
        {"$07070A: N != V continues", 0x07070A, 1, 0, 7, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0;
             s.m.d(2) = 1;
             set_ccr(s.m, 0x08);
             s.m.patch_rom(0x070748 + 2, {0x0C02});
         },
         {{0x0C02, 0x070746}}, 0, 8},
        {"$07070A: N == V returns", 0x07070A, 1, 0, 7, 0,
         [](SoundMachine& s) {
             s.m.d(2) = 1;
             set_ccr(s.m, 0x0A);
             s.m.patch_rom(0x070748 + 2, {0x0C02});
         },
         {}, 0, 7},
        // Hit code 0 with D0 = $0100: $0100 - 31 passes the limit; column ($E1 + 32) AND 3 = 1.
        {"$0709D8: D0 bits 8-15 in the limit test", 0x0709D8, 0, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00000100;
             s.m.patch_rom(0x070A50 + 2, {0x0A52});
         },
         {{0x0A52, 0x070A0E}}, 0, 0},
        // D0 = $8000, hit code 0: $8000 - 31 overflows to $7FE1 with no borrow, but $8000 is
        // below 31 as a signed word, so it returns; column 1 would have queued the word.
        {"$0709D8: a negative word returns at the limit", 0x0709D8, 0, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(0) = 0x00008000;
             s.m.patch_rom(0x070A50 + 2, {0x0A52});
         },
         {}, 0, 0},
        // Entered at a call, the word the caller left goes to the queue untested, zero too.
        {"$070A08: the direct path's call", 0x070A08, 0, 0, 0, 0,
         [](SoundMachine& s) { s.m.d(0) = 0x000077AA; }, {{0x77AA, 0x070A0E}}, 0, 0},
        {"$070A48: the list path's call", 0x070A48, 0, 0, 0, 0,
         [](SoundMachine& s) { s.m.d(0) = 0x12340000; }, {{0x0000, 0x070A4E}}, 0, 0},
        // ORI.B #$41,D1 and one doubling: D1 = 0 becomes $82, so the list address is the long
        // at $070AC0 + $82.
        {"$070A14: the list path after the decoded ORI", 0x070A14, 0, 0, 0, 0,
         [](SoundMachine& s) {
             s.m.d(1) = 0;
             s.m.patch_rom(0x070AC0 + 0x82, {0x000F, 0xF000});
             s.m.patch_rom(0x0FF000, {0x0100, 0x0B42});
             s.m.stand_in(RANDOM_BYTE, [](GameMachine& g) { g.d(0) = 0x5A; });
         },
         {{0x0B42, 0x070A4E}}, 0, 0},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.what);
        SoundMachine s(c.type, c.move_step, c.move_step_b);
        s.m.write8(HIT_CODE, c.hit_code);
        c.set_up(s);
        s.run(c.entry);
        EXPECT_EQ(s.requests, c.expected);
        EXPECT_EQ(s.m.read8(MOVE_STEP), c.move_step_after);
        EXPECT_EQ(s.m.read8(MOVE_STEP_B), c.move_step_b_after);
    }
}

}  // namespace
