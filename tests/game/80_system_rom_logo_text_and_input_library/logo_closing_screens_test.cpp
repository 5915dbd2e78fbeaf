// The start-up logo's last two steps: step 8 holds the logo, then picks a closing screen or the
// return to the system by mode and region; step 9 holds the closing screen and ends with the
// return or, after the region-1 screen, with the hand-over to the cartridge. The sound wait, the
// frame wait and the text-layer clear are stand-ins that record their calls; the clear empties
// the message list as the real one does. Runs stop at sys_return_to_system.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/palette.h"
#include "machine/sound.h"
#include "machine/sound_state.h"

namespace {

constexpr uint32_t PHASE_8 = 0xC18208;
// This entry and HAND_OVER lie inside the routines of steps 8 and 9. HAND_OVER is also the return
// address of step 9's text-layer clear, so a jump there gets everything after the clear but not
// the clear itself.
constexpr uint32_t PHASE_8_FROM_REGION_BRANCH = 0xC18220;
constexpr uint32_t PHASE_9 = 0xC182A6;
constexpr uint32_t HAND_OVER = 0xC182CA;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC112D2;

// The table holds 16 colour words, 32 bytes, and ends exactly where the region-1 record begins at
// $C1F5AA. A longer patch would overwrite that record.
constexpr uint32_t REGION_1_COLOURS = 0xC1F58A;
constexpr uint32_t REGION_1_RECORD = 0xC1F5AA;
constexpr uint32_t REGION_0_RECORD = 0xC1F652;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t SCREEN_PHASE = 0x10FCD8;
constexpr uint32_t SCREEN_TIMER = 0x10FCDC;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t COIN_SOUND_BY_SYSTEM = 0x10FE8D;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

// Fills the palette before each run so that an entry nobody wrote can be told from one set to 0.
// It must differ from $0EEE and from the test colours, which run from $1100 to $20FF.
constexpr uint16_t UNTOUCHED = 0xA55A;

enum class Outcome { ReturnAtOnce, Region0Screen, Region1Screen };

// Cartridge vectors: page 0 is the program image's first page, which page 1 follows.
bool cartridge_vectors() { return read_pages[0] + 0x10000 == read_pages[1]; }
// The text tiles and the sound ROM are switched separately, so both flags are tested. This is not
// the opposite of system_sources(): when only one of the two has been switched, both functions
// return false.
bool cartridge_sources() { return gfx_cache.fix_use_board_rom == 0 && sound_cpu.sound_rom_is_board == 0; }
bool system_sources() { return gfx_cache.fix_use_board_rom == 1 && sound_cpu.sound_rom_is_board == 1; }

uint16_t region_1_colour(int i) { return static_cast<uint16_t>(0x1100 + 0x111 * i); }

struct LogoEnd {
    GameMachine m;
    std::vector<RecordedCall> calls;
    std::vector<uint8_t> lock_at_call;

    LogoEnd(uint8_t arcade, uint8_t region, uint16_t phase, uint16_t timer) {
        m.a(5) = SYS_A5;
        m.a(7) = 0x10F300 - 0x40;
        m.write8(ARCADE_MODE, arcade);
        m.write8(REGION_CODE, region);
        m.write16(SCREEN_PHASE, phase);
        m.write16(SCREEN_TIMER, timer);
        // Left in the list on purpose: a closing screen must show only its own record afterwards,
        // which proves that the clear ran before the new record was queued. On an immediate return
        // this one must still be there.
        m.write32(MESSAGE_LIST, 0x00C1F30E);  // the logo's own record, still queued
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 4);
        m.write8(MESSAGE_LIST_LOCK, 0);
        // Neither 0 nor $FF, the two values the closing steps store, so any write to this byte
        // shows.
        m.write8(COIN_SOUND_BY_SYSTEM, 0x5A);
        std::vector<uint16_t> colours;
        for (int i = 0; i < 16; ++i) colours.push_back(region_1_colour(i));
        m.patch_rom(REGION_1_COLOURS, colours);
        for (auto& colour : palette_state.palette_raw[0]) colour = UNTOUCHED;
        palette_select_bank(0);
        // Vectors, text tiles and sound all start on the cartridge's side. A switch to the system
        // ROM is therefore a visible change, and the region-0 screen can be checked for making
        // none.
        select_vectors(0);
        fix_select_board(GAME_FIX_ROM);
        sound_rom_select(GAME_SOUND_ROM);
        sound_cpu.sound_cmd = 0;
        sound_cpu.sound_cmd_pending = 0;
        sound_cpu.z80_nmi_enabled = 0;
        for (uint32_t service : {SOUND_INIT_WAIT, WAIT_FRAME, VRAM_CLEAR_RUN}) {
            m.stand_in(service, [this, service](GameMachine& g) {
                // On entry the top of the stack holds the return address, which tells the call
                // sites of one service apart: the clear returns to $C18296 for the region-0 screen
                // and to $C18264 for region 1.
                calls.push_back({service, g.read32(g.a(7))});
                lock_at_call.push_back(g.read8(MESSAGE_LIST_LOCK));
                if (service == VRAM_CLEAR_RUN) g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
            });
        }
    }

    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> records;
        // The list holds 4-byte record addresses up to the end pointer, which is exclusive. An end
        // equal to MESSAGE_LIST gives an empty result, and MESSAGE_LIST + 4 gives one record.
        for (uint32_t p = MESSAGE_LIST; p < m.read32(MESSAGE_LIST_END); p += 4) records.push_back(m.read32(p));
        return records;
    }
};

// Shared by the normal path and the entry at the region branch. Besides the new screen it checks
// what must stay the same: palette 1, the coin sound byte and the cartridge vectors.
void expect_region_0_screen(const LogoEnd& e, const char* what) {
    EXPECT_EQ(e.calls, (std::vector<RecordedCall>{{VRAM_CLEAR_RUN, 0xC18296}})) << what;
    EXPECT_EQ(palette_state.palette_raw[0][1], 0x0EEE) << what;
    EXPECT_EQ(palette_state.palette_raw[0][2], 0) << what;
    EXPECT_EQ(palette_state.palette_raw[0][16], UNTOUCHED) << what;
    EXPECT_EQ(e.queued(), std::vector<uint32_t>{REGION_0_RECORD}) << what;
    EXPECT_EQ(e.m.read8(MESSAGE_LIST_LOCK), 0) << what;
    EXPECT_EQ(e.m.read16(SCREEN_TIMER), 300) << what;
    EXPECT_EQ(e.m.read16(SCREEN_PHASE), 9) << what;
    EXPECT_EQ(e.m.read8(COIN_SOUND_BY_SYSTEM), 0x5A) << what;
    EXPECT_TRUE(cartridge_vectors()) << what;
}

}  // namespace

TEST(SysLogoPhase8, HoldsTheLogoUntilItsTimerRunsOut) {
    LogoEnd e(1, 1, 8, 180);
    // The 179 calls bring the timer from 180 down to 1, and none may do more than count. The call
    // that reaches 0 is the one that acts, as the next test shows with a timer of 1.
    for (int call = 1; call < 180; ++call) {
        ASSERT_TRUE(e.m.call(PHASE_8)) << call;
        ASSERT_EQ(e.m.read16(SCREEN_TIMER), 180 - call) << call;
    }
    EXPECT_TRUE(e.calls.empty());
    EXPECT_EQ(e.m.read16(SCREEN_PHASE), 8);
    EXPECT_EQ(e.queued(), std::vector<uint32_t>{0x00C1F30E});
    EXPECT_EQ(palette_state.palette_raw[0][1], UNTOUCHED);
}

TEST(SysLogoPhase8, ModeAndRegionChooseTheClosingScreen) {
    struct Case {
        const char* what;
        uint8_t arcade, region;
        Outcome outcome;
    } cases[] = {
        {"home use, region 0", 0, 0, Outcome::Region0Screen},
        {"coin-operated, region 0", 0x80, 0, Outcome::Region0Screen},
        {"coin-operated, region 1", 1, 1, Outcome::Region1Screen},
        {"home use, region 1", 0, 1, Outcome::ReturnAtOnce},
        {"coin-operated, region 2", 1, 2, Outcome::ReturnAtOnce},
        {"home use, region 2", 0, 2, Outcome::ReturnAtOnce},
        {"coin-operated, region $81", 1, 0x81, Outcome::ReturnAtOnce},
    };
    // Region 0 gets its screen in either mode, but region 1 only when coin-operated. Region $81
    // must return at once, which rules out a test of bit 0 alone.
    for (const auto& c : cases) {
        LogoEnd e(c.arcade, c.region, 8, 1);
        e.m.stand_in(RETURN_TO_SYSTEM, nullptr);  // pops the sentinel as if jumped to by a call
        const uint32_t stack = e.m.a(7);
        ASSERT_TRUE(e.m.call(PHASE_8)) << c.what;
        // Both closing screens reload the timer with 300, so a timer of 0 after the call means
        // that no screen was set up.
        EXPECT_EQ(e.m.read16(SCREEN_TIMER) == 0, c.outcome == Outcome::ReturnAtOnce) << c.what;
        switch (c.outcome) {
            case Outcome::ReturnAtOnce:
                EXPECT_TRUE(e.calls.empty()) << c.what;
                EXPECT_EQ(e.m.read16(SCREEN_PHASE), 8) << c.what;
                EXPECT_EQ(e.queued(), std::vector<uint32_t>{0x00C1F30E}) << c.what;
                EXPECT_EQ(palette_state.palette_raw[0][1], UNTOUCHED) << c.what;
                break;
            case Outcome::Region0Screen:
                expect_region_0_screen(e, c.what);
                break;
            case Outcome::Region1Screen:
                // The order matters as well as the set of calls: the sound wait comes first, then
                // the frame wait, and the text layer is cleared last. The second number of each
                // pair is the address the call returns to.
                EXPECT_EQ(e.calls, (std::vector<RecordedCall>{{SOUND_INIT_WAIT, 0xC18230},
                                                              {WAIT_FRAME, 0xC18234},
                                                              {VRAM_CLEAR_RUN, 0xC18264}}))
                    << c.what;
                EXPECT_EQ(e.m.read8(COIN_SOUND_BY_SYSTEM), 0xFF) << c.what;
                EXPECT_FALSE(cartridge_vectors()) << c.what;
                EXPECT_TRUE(system_sources()) << c.what;
                EXPECT_EQ(palette_state.palette_raw[0][1], 0) << c.what;
                EXPECT_EQ(palette_state.palette_raw[0][2], 0) << c.what;
                EXPECT_EQ(palette_state.palette_raw[0][15], UNTOUCHED) << c.what;
                // Palette 1 is entries 16 to 31 and receives the whole table. Entries 15 and 32 on
                // either side must keep the marker, so a copy that starts early or runs long is
                // caught.
                for (int i = 0; i < 16; ++i)
                    EXPECT_EQ(palette_state.palette_raw[0][16 + i], region_1_colour(i)) << c.what << " " << i;
                EXPECT_EQ(palette_state.palette_raw[0][32], UNTOUCHED) << c.what;
                EXPECT_EQ(e.queued(), std::vector<uint32_t>{REGION_1_RECORD}) << c.what;
                EXPECT_EQ(e.m.read8(MESSAGE_LIST_LOCK), 0) << c.what;
                EXPECT_EQ(e.m.read16(SCREEN_TIMER), 300) << c.what;
                EXPECT_EQ(e.m.read16(SCREEN_PHASE), 9) << c.what;
                EXPECT_EQ(sound_cpu.sound_cmd_pending, 0u) << c.what;  // no sound command of its own
                break;
        }
        EXPECT_EQ(e.m.a(7), stack) << c.what;
        EXPECT_EQ(e.m.a(5), SYS_A5) << c.what;
    }
}

// Entered at the branch on the region test, Z decides: set runs the region-0 screen, clear goes
// back to the system.
TEST(SysLogoPhase8, TheCopyAtTheRegionBranchFollowsTheZFlag) {
    for (bool z : {true, false}) {
        // Mode and region are set for the region-1 screen on purpose. Getting the region-0 screen
        // with Z set shows that this entry does not read the region again.
        LogoEnd e(1, 1, 8, 0);
        // Writes a marker into the timer to show that the return was reached. With Z set the timer
        // must read 300 instead, so the two ways cannot be confused.
        e.m.stand_in(RETURN_TO_SYSTEM, [](GameMachine& g) { g.write16(SCREEN_TIMER, 0xDEAD); });
        // Bit 2 of the 68000 condition codes is Z, hence $04.
        set_ccr(e.m, z ? 0x04 : 0x00);
        ASSERT_TRUE(e.m.call(PHASE_8_FROM_REGION_BRANCH)) << z;
        if (z) {
            expect_region_0_screen(e, "Z set");
        } else {
            EXPECT_EQ(e.m.read16(SCREEN_TIMER), 0xDEAD);
            EXPECT_TRUE(e.calls.empty());
            EXPECT_EQ(palette_state.palette_raw[0][1], UNTOUCHED);
        }
    }
}

// The hand-over needs both step 9 and a nonzero region. Unlike step 8, any nonzero value will do,
// as $40 shows; region 0 or another step number ends with the plain return.
TEST(SysLogoPhase9, HoldsTheClosingScreenThenEndsByRegion) {
    struct Case {
        const char* what;
        uint16_t phase;
        uint8_t region;
        bool hand_over;
    } cases[] = {
        {"region 1 screen", 9, 1, true},
        {"another region set", 9, 0x40, true},
        {"region 0 screen", 9, 0, false},
        {"entered in another step", 8, 1, false},
    };
    for (const auto& c : cases) {
        LogoEnd e(1, c.region, c.phase, 3);
        // This and the three selections below recreate what the region-1 screen leaves: coin sound
        // byte $FF and the system's vectors, tiles and sound. The hand-over has to undo all of it,
        // while the plain return must leave it as it is.
        e.m.write8(COIN_SOUND_BY_SYSTEM, 0xFF);
        select_vectors(1);
        fix_select_board(BOARD_FIX_ROM);
        sound_rom_select(BOARD_SOUND_ROM);
        // Two calls take the timer from 3 to 1 without any service call. The third pass is run
        // separately below because it ends in the return to the system.
        for (int call = 1; call < 3; ++call) ASSERT_TRUE(e.m.call(PHASE_9)) << c.what;
        EXPECT_EQ(e.m.read16(SCREEN_TIMER), 1) << c.what;
        EXPECT_TRUE(e.calls.empty()) << c.what;

        // The last pass is started by hand so that it can be stopped at sys_return_to_system. The
        // sentinel takes the place of the return address that call() would have supplied.
        e.m.a(7) -= 4;
        e.m.write32(e.m.a(7), GameMachine::RETURN_SENTINEL);
        e.m.pc() = PHASE_9;
        ASSERT_TRUE(e.m.run_until(RETURN_TO_SYSTEM)) << c.what;
        EXPECT_EQ(e.m.read16(SCREEN_TIMER), 0) << c.what;
        if (c.hand_over) {
            // The clear returns to HAND_OVER itself, so the sound wait and frame wait that follow
            // are the same code that the driver can enter directly.
            EXPECT_EQ(e.calls, (std::vector<RecordedCall>{{VRAM_CLEAR_RUN, HAND_OVER},
                                                          {SOUND_INIT_WAIT, 0xC182CE},
                                                          {WAIT_FRAME, 0xC182D2}}))
                << c.what;
            EXPECT_EQ(palette_state.palette_raw[0][1], 0) << c.what;
            EXPECT_EQ(palette_state.palette_raw[0][2], 0) << c.what;
            // Checked together with the command value: the number alone would not show that the
            // command was actually sent to the sound CPU.
            EXPECT_NE(sound_cpu.sound_cmd_pending, 0u) << c.what;
            EXPECT_EQ(sound_cpu.sound_cmd, 0x03u) << c.what;
            EXPECT_TRUE(cartridge_vectors()) << c.what;
            EXPECT_TRUE(cartridge_sources()) << c.what;
            EXPECT_EQ(e.m.read8(COIN_SOUND_BY_SYSTEM), 0) << c.what;
        } else {
            EXPECT_TRUE(e.calls.empty()) << c.what;
            EXPECT_EQ(palette_state.palette_raw[0][1], UNTOUCHED) << c.what;
            EXPECT_EQ(sound_cpu.sound_cmd_pending, 0u) << c.what;
            EXPECT_FALSE(cartridge_vectors()) << c.what;
            EXPECT_TRUE(system_sources()) << c.what;
            EXPECT_EQ(e.m.read8(COIN_SOUND_BY_SYSTEM), 0xFF) << c.what;
        }
    }
}

// The driver enters the hand-over itself when credits cut the logo short.
TEST(SysLogoPhase9, TheHandOverEnteredDirectlySelectsTheCartridge) {
    LogoEnd e(1, 1, 9, 250);
    e.m.write8(COIN_SOUND_BY_SYSTEM, 0xFF);
    select_vectors(1);
    fix_select_board(BOARD_FIX_ROM);
    sound_rom_select(BOARD_SOUND_ROM);
    // The PC is set without pushing a return address, since the run is stopped at
    // sys_return_to_system and never returns to a caller.
    e.m.pc() = HAND_OVER;
    ASSERT_TRUE(e.m.run_until(RETURN_TO_SYSTEM));
    // Only the two waits appear, because the clear lies before this entry. The timer still reads
    // 250 at the end: the hand-over neither waits for it nor resets it.
    EXPECT_EQ(e.calls, (std::vector<RecordedCall>{{SOUND_INIT_WAIT, 0xC182CE}, {WAIT_FRAME, 0xC182D2}}));
    EXPECT_EQ(sound_cpu.sound_cmd, 0x03u);
    EXPECT_TRUE(cartridge_vectors());
    EXPECT_TRUE(cartridge_sources());
    EXPECT_EQ(e.m.read8(COIN_SOUND_BY_SYSTEM), 0);
    EXPECT_EQ(e.m.read16(SCREEN_TIMER), 250);
}
