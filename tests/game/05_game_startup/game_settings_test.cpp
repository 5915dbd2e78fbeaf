// The game's settings variables: taken over from the system's settings in arcade mode (with the
// setting byte counted into BCD and the sound choice turned into a sound request), or set to
// fixed home values and a region record in home mode; each routine leaves everything alone in
// the other mode. The sound request queue belongs to other code: the tests stand in for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t APPLY_SYSTEM_GAME_SETTINGS = 0x00AD52;
constexpr uint32_t SETTINGS_TAIL = 0x00ADE0;
constexpr uint32_t SETTINGS_SOUND_RETURN = 0x00ADF2;
constexpr uint32_t SETTINGS_MISALIGNED = 0x00ADB0;
constexpr uint32_t APPLY_HOME_GAME_SETTINGS = 0x00ADF4;
constexpr uint32_t HOME_SETTINGS_REGION = 0x00AE04;
constexpr uint32_t HOME_SETTINGS_TABLE = 0x00AE4E;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;

constexpr uint32_t BACKUP_SOUND_SETTING = 0xD00046;

// The system's settings bytes the arcade routine reads (choice numbers 0-15 but the first).
constexpr uint32_t SETTING_COUNTED = Sys::game_settings + 4;  // $10FD88: counted into BCD
constexpr uint32_t CHOICE_SOUND = Sys::game_settings + 7;     // $10FD8B
constexpr uint32_t CHOICE_LEVEL = Sys::game_settings + 9;     // $10FD8D
constexpr uint32_t CHOICE_DOUBLE_START = Sys::game_settings + 11;  // $10FD8F
constexpr uint32_t CHOICE_E055 = Sys::game_settings + 14;     // $10FD92
constexpr uint32_t CHOICE_SELECTOR = Sys::game_settings + 15;  // $10FD93

// The saved data around the settings, filled with a mark so that every byte left alone shows.
constexpr uint32_t MARKED_FROM = 0x10E000;
constexpr uint32_t MARKED_TO = 0x10E080;
constexpr uint8_t MARK = 0xA5;

struct Write {
    uint32_t address;
    int size;  // 1 byte, 2 word
    uint32_t value;
    bool operator==(const Write&) const = default;
};

void PrintTo(const Write& w, std::ostream* os) {
    *os << std::hex << "{$" << w.address << (w.size == 1 ? ".b" : ".w") << " = $" << w.value << "}";
}

struct SoundRequest {
    uint16_t command;
    uint32_t return_address;
    bool operator==(const SoundRequest&) const = default;
};

void PrintTo(const SoundRequest& s, std::ostream* os) {
    *os << std::hex << "{$" << s.command << " ret $" << s.return_address << "}";
}

// The game as the main flow or the request handler calls the settings routines: A5 = $108000,
// the saved data marked, the sound request queue observed.
struct SettingsMachine {
    GameMachine m;
    std::vector<SoundRequest> sound_requests;

    SettingsMachine() {
        m.stand_in(QUEUE_SOUND_COMMAND, [this](GameMachine& g) {
            sound_requests.push_back({static_cast<uint16_t>(g.d(0)), g.read32(g.a(7))});
        });
        for (uint32_t a = MARKED_FROM; a < MARKED_TO; ++a) m.write8(a, MARK);
    }

    void set_backup_sound_setting(uint8_t value) {
        m.write8(BACKUP_RAM_UNLOCK, 0);
        m.write8(BACKUP_SOUND_SETTING, value);
        m.write8(BACKUP_RAM_LOCK, 0);
    }

    // The three region records of the home table: byte for $10E055, selector, word for $10E050.
    // The records of regions 1 and 2 are placed code, alike in the ROM ($01, $01, $005F), which the
    // routine reads as data: records that differ show which one each region takes.
    void put_home_table() {
        m.patch_rom(HOME_SETTINGS_TABLE, {0x1121, 0x0131});
        m.patch_placed_rom(HOME_SETTINGS_TABLE + 4, {0x1222, 0x0232, 0x1323, 0x0333});
    }

    // Calls the routine and returns the writes it made to the saved data, in order.
    std::vector<Write> call_recording(uint32_t entry) {
        access_log_begin();
        const bool returned = m.call(entry, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_TRUE(returned);
        std::vector<Write> writes;
        for (size_t i = 0; i < count; ++i)
            if (log[i].is_write && log[i].addr >= MARKED_FROM && log[i].addr < MARKED_TO)
                writes.push_back({log[i].addr, log[i].size, log[i].value});
        return writes;
    }

    void expect_marked(uint32_t from, uint32_t to) {
        for (uint32_t a = from; a < to; ++a) EXPECT_EQ(m.read8(a), MARK) << std::hex << "$" << a;
    }
};

// The system's settings in arcade mode, with choices that tell every source byte apart.
void put_arcade_settings(SettingsMachine& s, uint8_t region, uint8_t counted, uint8_t selector_choice) {
    GameMachine& m = s.m;
    m.write8(Sys::arcade_mode, 0x80);
    m.write8(Sys::region_code, region);
    m.write8(SETTING_COUNTED, counted);
    m.write8(CHOICE_SOUND, 0);
    m.write8(CHOICE_LEVEL, 15);
    m.write8(CHOICE_DOUBLE_START, 3);
    m.write8(CHOICE_E055, 9);
    m.write8(CHOICE_SELECTOR, selector_choice);
}

TEST(GameSettings, ArcadeModeCountsTheSettingByteIntoBcd) {
    struct Case {
        uint8_t counted;
        uint8_t bcd;
    };
    // Below 10 and from 100 to 109 the count lands under $10 and is raised; past each wrap the
    // decimal carry adds one more; 0 counts 256 passes starting with the carry set.
    const Case cases[] = {{1, 0x10},  {5, 0x10},   {9, 0x10},   {10, 0x10},  {15, 0x15}, {60, 0x60},
                          {99, 0x99}, {100, 0x10}, {101, 0x10}, {150, 0x51}, {255, 0x57}, {0, 0x59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.counted));
        SettingsMachine s;
        put_arcade_settings(s, 0, c.counted, 0);
        ASSERT_TRUE(s.m.call(APPLY_SYSTEM_GAME_SETTINGS));
        EXPECT_EQ(s.m.read8(settings_bcd_value), c.bcd);
        EXPECT_EQ(s.m.d(2), static_cast<uint32_t>(c.bcd));
        EXPECT_EQ(s.m.d(1), 1u);
    }
}

TEST(GameSettings, ArcadeModeTakesTheSettingsByRegion) {
    struct Case {
        const char* name;
        uint8_t region;
        uint8_t selector_choice;
        uint8_t selector;
        std::vector<Write> region_writes;  // after the common writes, in order
    };
    const Case cases[] = {
        {"region 0", 0, 7, 0, {}},
        {"region 1", 1, 7, 1, {{settings_word_e050, 2, 95}, {settings_selector, 1, 1}}},
        {"region 2, selector choice 0", 2, 0, 0,
         {{settings_word_e050, 2, 95}, {settings_selector, 1, 1}, {settings_selector, 1, 0}}},
        {"region 2, selector choice 3", 2, 3, 3,
         {{settings_word_e050, 2, 95}, {settings_selector, 1, 1}, {settings_selector, 1, 3},
          {settings_word_e050, 2, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsMachine s;
        GameMachine& m = s.m;
        put_arcade_settings(s, c.region, 60, c.selector_choice);
        const std::vector<Write> writes = s.call_recording(APPLY_SYSTEM_GAME_SETTINGS);

        std::vector<Write> expected = {
            {sound_choice, 1, 0},       {settings_bcd_value, 1, 0x60}, {level_setting, 2, 15},
            {double_start_rule, 2, 3},  {settings_byte_e055, 1, 0},    {settings_byte_e055, 1, 9},
            {settings_word_e050, 2, 47}, {settings_selector, 1, 0}};
        expected.insert(expected.end(), c.region_writes.begin(), c.region_writes.end());
        EXPECT_EQ(writes, expected);

        EXPECT_EQ(m.read16(level_setting), 15);
        EXPECT_EQ(m.read8(settings_bcd_value), 0x60);
        EXPECT_EQ(m.read8(settings_selector), c.selector);
        EXPECT_EQ(m.read16(settings_word_e050), c.region == 0 ? 47 : 95);
        EXPECT_EQ(m.read16(double_start_rule), 3);
        EXPECT_EQ(m.read8(sound_choice), 0);
        EXPECT_EQ(m.read8(settings_byte_e055), 9);
        s.expect_marked(settings_byte_e056, button_map_b + 2);
        s.expect_marked(home_credits_p1, home_credits_p2 + 1);
        EXPECT_TRUE(s.sound_requests.empty());
        EXPECT_EQ(m.a(0), Sys::game_settings);
        EXPECT_EQ(m.d(0), 3u);  // the double-start choice, zero-extended
        EXPECT_EQ(m.d(1), 1u);
        EXPECT_EQ(m.d(2), 0x60u);
    }
}

TEST(GameSettings, SoundChoiceAsksForOneSoundRequest) {
    struct Case {
        uint8_t choice;
        uint8_t backup;
        uint8_t sound_choice;
    };
    const Case cases[] = {{0, 0, 0}, {2, 0, 2}, {0, 1, 1}, {2, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << int(c.choice) << ", backup " << int(c.backup));
        SettingsMachine s;
        put_arcade_settings(s, 1, 60, 0);
        s.m.write8(CHOICE_SOUND, c.choice);
        s.set_backup_sound_setting(c.backup);
        ASSERT_TRUE(s.m.call(APPLY_SYSTEM_GAME_SETTINGS));
        EXPECT_EQ(s.m.read8(sound_choice), c.sound_choice);
        if (c.sound_choice == 0) {
            EXPECT_TRUE(s.sound_requests.empty());
            EXPECT_EQ(s.m.d(0), 3u);
        } else {
            EXPECT_EQ(s.sound_requests, (std::vector<SoundRequest>{{4, SETTINGS_SOUND_RETURN}}));
            EXPECT_EQ(s.m.d(0), 4u);
        }
    }
}

TEST(GameSettings, HomeModeSetsFixedValuesAndTheRegionRecord) {
    for (uint8_t region = 0; region < 3; ++region) {
        SCOPED_TRACE(static_cast<int>(region));
        SettingsMachine s;
        GameMachine& m = s.m;
        s.put_home_table();
        m.write8(Sys::arcade_mode, 0);
        m.write8(Sys::region_code, region);
        const std::vector<Write> writes = s.call_recording(APPLY_HOME_GAME_SETTINGS);

        const uint8_t e055 = 0x11 + region;
        const uint8_t selector = 0x21 + region;
        const uint16_t e050 = 0x0131 + 0x0101 * region;
        const std::vector<Write> expected = {
            {sound_choice, 1, 0},        {double_start_rule, 2, 0},  {settings_byte_e055, 1, e055},
            {settings_selector, 1, selector}, {settings_word_e050, 2, e050}, {settings_bcd_value, 1, 0x60},
            {settings_byte_e056, 1, 1},  {level_setting, 2, 2},      {settings_byte_e057, 1, 2},
            {button_map_a, 2, 0},        {button_map_b, 2, 0},       {home_credits_p1, 1, 4},
            {home_credits_p2, 1, 4}};
        EXPECT_EQ(writes, expected);
        EXPECT_EQ(m.read16(settings_word_e050), e050);
        EXPECT_EQ(m.read8(home_credits_p1), 4);
        EXPECT_EQ(m.read8(home_credits_p2), 4);
        EXPECT_TRUE(s.sound_requests.empty());
        EXPECT_EQ(m.a(0), 0x00AE52u + 4 * region);
        EXPECT_EQ(m.d(0), 4u * region);
    }
}

// Each routine in the other mode: the mode test, its branch and the RTS, nothing written.
TEST(GameSettings, EachRoutineLeavesTheOtherModeAlone) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t arcade_mode;
    };
    const Case cases[] = {{"arcade routine, home mode", APPLY_SYSTEM_GAME_SETTINGS, 0x00},
                          {"home routine, arcade mode $80", APPLY_HOME_GAME_SETTINGS, 0x80},
                          {"home routine, arcade mode 1", APPLY_HOME_GAME_SETTINGS, 0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsMachine s;
        GameMachine& m = s.m;
        s.put_home_table();
        put_arcade_settings(s, 2, 60, 3);
        m.write8(Sys::arcade_mode, c.arcade_mode);
        m.write8(CHOICE_SOUND, 1);
        m.d(0) = 0x11111111;
        m.a(0) = 0x22222222;
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        EXPECT_TRUE(s.call_recording(c.entry).empty());
        s.expect_marked(MARKED_FROM, MARKED_TO);
        EXPECT_TRUE(s.sound_requests.empty());
        EXPECT_EQ(m.d(0), 0x11111111u);
        EXPECT_EQ(m.a(0), 0x22222222u);
        EXPECT_EQ(cpu.cycles - cycles, 38);
        EXPECT_EQ(cpu.instr_count - instructions, 3u);
    }
}

TEST(GameSettings, EntriesInsideTheRoutines) {
    {
        SCOPED_TRACE("the tail with no sound choice");
        SettingsMachine s;
        s.m.write8(sound_choice, 0);
        EXPECT_TRUE(s.call_recording(SETTINGS_TAIL).empty());
        EXPECT_TRUE(s.sound_requests.empty());
    }
    {
        SCOPED_TRACE("the tail with a sound choice");
        SettingsMachine s;
        s.m.write8(sound_choice, 2);
        EXPECT_TRUE(s.call_recording(SETTINGS_TAIL).empty());
        EXPECT_EQ(s.sound_requests, (std::vector<SoundRequest>{{4, SETTINGS_SOUND_RETURN}}));
    }
    {
        SCOPED_TRACE("the return after the sound request");
        SettingsMachine s;
        const uint64_t instructions = cpu.instr_count;
        EXPECT_TRUE(s.call_recording(SETTINGS_SOUND_RETURN).empty());
        EXPECT_EQ(cpu.instr_count - instructions, 1u);
    }
    {
        // Entered at the region read the home routine skips the mode test and the two clears.
        SCOPED_TRACE("the home routine's region part");
        SettingsMachine s;
        s.put_home_table();
        s.m.write8(Sys::arcade_mode, 0x80);
        s.m.write8(Sys::region_code, 1);
        const std::vector<Write> writes = s.call_recording(HOME_SETTINGS_REGION);
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.front(), (Write{settings_byte_e055, 1, 0x12}));
        EXPECT_EQ(s.m.read8(sound_choice), MARK);
        EXPECT_EQ(s.m.read16(double_start_rule), MARK * 0x101);
        EXPECT_EQ(s.m.read16(settings_word_e050), 0x0232);
        EXPECT_EQ(s.m.read16(level_setting), 2);
    }
    {
        // The selector clear's displacement $604F taken as BRA.S: off to an odd address.
        SCOPED_TRACE("the misaligned entry");
        SettingsMachine s;
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        s.m.run_block(SETTINGS_MISALIGNED);
        EXPECT_EQ(s.m.pc(), 0x00AE01u);
        EXPECT_EQ(cpu.cycles - cycles, 10);
        EXPECT_EQ(cpu.instr_count - instructions, 1u);
        s.expect_marked(MARKED_FROM, MARKED_TO);
    }
}

// call() gives each block a budget of one cycle, so the count resumes at its loop head after
// every pass; one uncut block must end in the same state at the same time.
TEST(GameSettings, BcdCountResumesAtItsLoopHead) {
    struct Result {
        uint32_t d0, d1, d2, a0;
        uint8_t bcd;
        int64_t cycles;
        uint64_t instructions;
    };
    auto run = [](bool cut) {
        SettingsMachine s;
        put_arcade_settings(s, 2, 0, 3);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        if (cut) {
            EXPECT_TRUE(s.m.call(APPLY_SYSTEM_GAME_SETTINGS));
        } else {
            s.m.a(7) -= 4;
            s.m.write32(s.m.a(7), GameMachine::RETURN_SENTINEL);
            s.m.run_block(APPLY_SYSTEM_GAME_SETTINGS);
            EXPECT_EQ(s.m.pc(), GameMachine::RETURN_SENTINEL);
        }
        return Result{s.m.d(0), s.m.d(1), s.m.d(2), s.m.a(0), s.m.read8(settings_bcd_value),
                      cpu.cycles - cycles, cpu.instr_count - instructions};
    };
    const Result cut = run(true);
    const Result whole = run(false);
    EXPECT_EQ(cut.bcd, 0x59);
    EXPECT_EQ(whole.bcd, 0x59);
    EXPECT_EQ(cut.d0, whole.d0);
    EXPECT_EQ(cut.d1, whole.d1);
    EXPECT_EQ(cut.d2, whole.d2);
    EXPECT_EQ(cut.a0, whole.a0);
    EXPECT_EQ(cut.cycles, whole.cycles);
    EXPECT_EQ(cut.instructions, whole.instructions);
    EXPECT_EQ(whole.instructions, 11u + 2 * 256 + 24);  // 256 passes of ABCD and DBRA
}

// Request 1 entered directly calls the home routine with the system's A5 ($10F300): the same
// displacements then reach the mirrored work RAM ($11xxxx shows $10xxxx), not the game's data.
TEST(GameSettings, HomeRoutineFollowsA5) {
    SettingsMachine s;
    GameMachine& m = s.m;
    s.put_home_table();
    constexpr uint32_t other_a5 = Sys::sys_a5_base;
    auto shifted = [](uint32_t game_address) { return (game_address - base + other_a5) & 0x10FFFF; };
    m.a(5) = other_a5;
    m.write8(shifted(Sys::arcade_mode), 0);
    m.write8(shifted(Sys::region_code), 2);
    m.write8(Sys::arcade_mode, 0x80);
    ASSERT_TRUE(m.call(APPLY_HOME_GAME_SETTINGS));
    EXPECT_EQ(m.read8(shifted(settings_bcd_value)), 0x60);
    EXPECT_EQ(m.read16(shifted(settings_word_e050)), 0x0333);
    EXPECT_EQ(m.read8(shifted(home_credits_p1)), 4);
    s.expect_marked(MARKED_FROM, MARKED_TO);
}

}  // namespace
