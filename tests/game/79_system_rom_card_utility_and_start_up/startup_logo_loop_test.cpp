// The system's start-up logo loop. The frame wait is a stand-in (one call per frame), and the
// ten-entry step table points at stand-in step routines that a test scripts: each may set the
// next step, request a palette change or raise an exit condition.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t LOGO_LOOP = 0xC17E26;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC112D2;
constexpr uint32_t CLEAN_HAND_OVER = 0xC182CA;  // the logo library's continuation after the clear
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t STEP_TABLE = 0xC17EC8;
constexpr uint32_t LOGO_RECORD = 0xC17EF0;
constexpr uint32_t FIRST_STEP_ROUTINE = 0xC1E000;  // stand-ins, 16 bytes apart

constexpr uint32_t STARTUP_SCREEN_STATE = 0x10FCD8;
constexpr uint32_t LOGO_PALETTE_REQUEST = 0x10FCE6;
constexpr uint32_t LOGO_PALETTE_SOURCE = 0x10FCE8;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t START_BUTTONS_PRESSED = 0x10FDAD;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t P1_PRESSED_COPY = 0x10FEEB;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t BACKUP_CREDITS = 0x34;  // offset into backup RAM (locked to the bus)
constexpr uint32_t COLOURS = 0x4001E0;  // colour 240, just before the five targets
constexpr uint32_t LAST_COLOUR = 0x401FFE;
constexpr uint32_t COLOURS_1_2 = 0x400002;
constexpr uint32_t COLOUR_SOURCE = 0x108000;  // six colour words in work RAM

constexpr uint8_t KEY_A = 0x10, KEY_D = 0x80;

void set_credits(uint16_t word) {
    get_backup_ram()[BACKUP_CREDITS] = static_cast<uint8_t>(word >> 8);
    get_backup_ram()[BACKUP_CREDITS + 1] = static_cast<uint8_t>(word);
}

struct LogoFixture {
    GameMachine m;
    services::GameServices record{m};
    std::function<void(GameMachine&, int)> step = [](GameMachine& g, int n) {
        g.write16(STARTUP_SCREEN_STATE, static_cast<uint16_t>(n < 9 ? n + 1 : 9));
    };

    LogoFixture() {
        std::vector<uint16_t> table;
        for (uint32_t n = 0; n < 10; ++n) {
            const uint32_t at = FIRST_STEP_ROUTINE + 16 * n;
            table.push_back(static_cast<uint16_t>(at >> 16));
            table.push_back(static_cast<uint16_t>(at));
            record.stand_in(at, [this, n](services::ServiceContext& g) { step(g.m, static_cast<int>(n)); });
        }
        m.patch_rom(STEP_TABLE, table);
        record.stand_in(WAIT_FRAME);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(STARTUP_SCREEN_STATE, 7);  // cleared at entry
        m.write16(LOGO_PALETTE_REQUEST, 1);  // likewise: no stale change is applied
        m.write32(LOGO_PALETTE_SOURCE, COLOUR_SOURCE);
    }

    // The step of each call, in order, and the frame waits.
    std::vector<int> steps_called() const {
        std::vector<int> found;
        for (const services::ServiceCall& c : record.calls()) {
            const uint32_t n = (c.routine - FIRST_STEP_ROUTINE) / 16;
            if (c.routine >= FIRST_STEP_ROUTINE && n < 10 && c.routine == FIRST_STEP_ROUTINE + 16 * n)
                found.push_back(static_cast<int>(n));
        }
        return found;
    }
    int frames() const { return record.count(WAIT_FRAME); }

    // Runs the loop until the PC reaches `stop`.
    bool run(uint32_t stop = RETURN_TO_SYSTEM) {
        m.pc() = LOGO_LOOP;  // entered by a jump
        return m.run_until(stop, 5'000'000);
    }

    int queued_records() const {
        int n = 0;
        for (uint32_t p = MESSAGE_LIST; p < m.read32(MESSAGE_LIST_END); p += 4, ++n)
            EXPECT_EQ(m.read32(p), LOGO_RECORD);
        return n;
    }
};

TEST(SysStartupLogoLoop, HomeUseSkipKeysEndTheFirstPassBeforeAnyStep) {
    struct Case {
        const char* what;
        uint8_t p1_pressed, start_pressed;
    } cases[] = {
        {"button A", KEY_A, 0}, {"button D", KEY_D, 0}, {"start 1", 0, 0x01},
    };
    for (const auto& c : cases) {
        LogoFixture f;
        f.m.write8(P1_PRESSED_COPY, c.p1_pressed);
        f.m.write8(START_BUTTONS_PRESSED, c.start_pressed);
        ASSERT_TRUE(f.run()) << c.what;
        EXPECT_TRUE(f.steps_called().empty()) << c.what;
        EXPECT_EQ(f.frames(), 2) << c.what;  // the first wait and the pass's wait
        EXPECT_EQ(f.queued_records(), 1) << c.what;
        EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0) << c.what;
        EXPECT_EQ(f.m.read16(STARTUP_SCREEN_STATE), 0) << c.what;
        EXPECT_EQ(f.m.flag(7), 0) << c.what;  // every interrupt level unmasked
        EXPECT_EQ(f.m.a(5), 0x10F300u) << c.what;
    }
}

TEST(SysStartupLogoLoop, HomeUseOtherInputsDoNotSkip) {
    LogoFixture f;
    f.step = [](GameMachine& g, int n) {
        g.write16(STARTUP_SCREEN_STATE, static_cast<uint16_t>(n + 1));
        // Directions and the other start and select bits never skip; a press in step 3 does.
        g.write8(P1_PRESSED_COPY, n < 3 ? 0x0F : KEY_A);
        g.write8(START_BUTTONS_PRESSED, 0x54);
    };
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.steps_called(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f.queued_records(), 5);  // one per pass, the exit pass included
}

TEST(SysStartupLogoLoop, CoinOperatedIgnoresButtonsAndRunsEveryStepWithoutCredits) {
    LogoFixture f;
    f.m.write8(ARCADE_MODE, 0x80);
    f.m.write8(P1_PRESSED_COPY, 0xF0);
    f.m.write8(START_BUTTONS_PRESSED, 0x01);
    f.step = [](GameMachine& g, int n) {
        g.write16(STARTUP_SCREEN_STATE, static_cast<uint16_t>(n < 9 ? n + 1 : 9));
        if (n == 9) set_credits(0x0100);  // credits arrive in the last step
    };
    f.m.write8(REGION_CODE, 0);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.steps_called(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A step that leaves D0's upper word set: the next pass still indexes the table by the state word
// alone (D0.W).
TEST(SysStartupLogoLoop, AStepsLeftOverUpperWordOfD0StaysOutOfTheIndex) {
    LogoFixture f;
    f.m.write8(ARCADE_MODE, 0x80);
    f.step = [](GameMachine& g, int n) {
        g.write16(STARTUP_SCREEN_STATE, static_cast<uint16_t>(n < 9 ? n + 1 : 9));
        g.d(0) = 0xFFFF0000;
        if (n == 9) set_credits(0x0100);
    };
    f.m.write8(REGION_CODE, 0);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.steps_called(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SysStartupLogoLoop, CreditsEndTheLogoCleanlyOnlyInStep9WithARegion) {
    struct Case {
        const char* what;
        uint16_t state;
        uint8_t region;
        bool clean;
    } cases[] = {
        {"step 9, region set", 9, 1, true},
        {"step 9, region 0", 9, 0, false},
        {"step 4, region set", 4, 1, false},
        {"step 0, region set", 0, 0x80, false},
    };
    for (const auto& c : cases) {
        LogoFixture f;
        f.m.write8(ARCADE_MODE, 1);
        f.m.write8(REGION_CODE, c.region);
        f.m.write32(COLOURS_1_2, 0x12345678);
        video_state.vram[vram_index(0x7123)] = 0x4321;
        const uint16_t state = c.state;
        f.step = [state](GameMachine& g, int) {
            g.write16(STARTUP_SCREEN_STATE, state);
            set_credits(0x0001);
        };
        ASSERT_TRUE(f.run(c.clean ? CLEAN_HAND_OVER : RETURN_TO_SYSTEM)) << c.what;
        EXPECT_EQ(f.steps_called().size(), 1u) << c.what;
        EXPECT_EQ(f.m.read32(COLOURS_1_2), c.clean ? 0u : 0x12345678u) << c.what;
        EXPECT_EQ(video_state.vram[vram_index(0x7123)], c.clean ? 0x0020 : 0x4321) << c.what;
    }
}

TEST(SysStartupLogoLoop, APaletteRequestWritesSixColoursOnce) {
    LogoFixture f;
    const uint16_t colours[6] = {0x0111, 0x0222, 0x0333, 0x0444, 0x0555, 0x0666};
    for (int i = 0; i < 6; ++i) f.m.write16(COLOUR_SOURCE + 2 * i, colours[i]);
    f.m.write16(COLOUR_SOURCE + 12, 0x0777);  // a seventh word that must stay out
    f.m.write16(COLOURS, 0x0AAA);
    f.m.write16(COLOURS + 12, 0x0BBB);
    f.m.write16(LAST_COLOUR, 0x0CCC);
    std::vector<uint16_t> request_seen;
    f.step = [&](GameMachine& g, int n) {
        request_seen.push_back(g.read16(LOGO_PALETTE_REQUEST));
        if (n == 0) {
            EXPECT_EQ(g.read16(COLOURS + 2), 0x0000);  // the stale request was dropped at entry
            g.write16(LOGO_PALETTE_REQUEST, 1);
            g.write16(STARTUP_SCREEN_STATE, 1);
        } else if (n == 1) {
            for (int i = 0; i < 5; ++i) EXPECT_EQ(g.read16(COLOURS + 2 + 2 * i), colours[i]) << i;
            EXPECT_EQ(g.read16(LAST_COLOUR), colours[5]);
            g.write16(COLOURS + 2, 0x0DDD);  // not written again by a cleared request
            g.write16(STARTUP_SCREEN_STATE, 2);
        } else {
            g.write8(P1_PRESSED_COPY, KEY_A);
        }
    };
    f.m.write16(COLOURS + 2, 0);
    f.m.d(1) = 0xFFFF;  // the request is cleared from the zeroed D0, whatever D1 holds
    ASSERT_TRUE(f.run());
    EXPECT_EQ(request_seen, (std::vector<uint16_t>{0, 0, 0}));
    EXPECT_EQ(f.m.read16(COLOURS + 2), 0x0DDD);
    EXPECT_EQ(f.m.read16(COLOURS), 0x0AAA);
    EXPECT_EQ(f.m.read16(COLOURS + 12), 0x0BBB);
    EXPECT_EQ(f.m.d(6) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(f.m.a(1), 0x4001ECu);
}

}  // namespace
