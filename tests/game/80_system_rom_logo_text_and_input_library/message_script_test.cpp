// The message script player: the set-up that takes the screen for the system, the commands of a
// script placed at $10F300, the stop on a button A-D of either player, and the hand-back. The
// services it calls are stand-ins that count their calls; the frame wait can press buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "game_machine.h"
#include "core/cpu_state.h"
#include "core/memory.h"
#include "machine/bus.h"
#include "machine/sound_state.h"

namespace {

constexpr uint32_t MESSAGE_SCRIPT = 0xC18914;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t CLEAR_SPRITES = 0xC1839A;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;

constexpr uint32_t SCRIPT = 0x10F300;
constexpr uint32_t SCRIPT_POSITION = 0x10FCEE;
constexpr uint32_t SCRIPT_WAIT_COUNT = 0x10FCF2;
constexpr uint32_t SYS_MODE = 0x10FD80;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t P2_PRESSED = 0x10FD9D;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t COIN_SOUND_BY_SYSTEM = 0x10FE8D;
constexpr uint32_t BYTE_10FEBD = 0x10FEBD;
constexpr uint32_t P1_PRESSED_COPY = 0x10FEEB;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t VECTOR_16 = 0x000040;  // a vector nothing here takes

constexpr uint32_t ROM_PALETTES = 0xC1F3CA;  // palettes 0-13
constexpr uint32_t PAIR_TABLE = 0xC18ADA;
constexpr uint32_t OPENING_RECORDS[6] = {0xC18AFA, 0xC18E06, 0xC18E50, 0xC18E74, 0xC18E96, 0xC18EBC};
constexpr uint32_t PALETTE_0 = 0x400000;
constexpr uint32_t PALETTE_1 = 0x400020;

// Test colours for palettes 0-13: colour c of palette p is $1000 + 16p + c.
uint16_t rom_colour(int palette, int colour) { return static_cast<uint16_t>(0x1000 + 16 * palette + colour); }
// The pairs of the record-choice table: first $C2i000, second $C2i004.
uint32_t pair_record(int pair, int second) { return 0xC20000u + 0x1000u * pair + 4u * second; }

struct Script {
    std::vector<uint16_t> words;
    Script& command(uint32_t c) {
        words.push_back(static_cast<uint16_t>(c >> 16));
        words.push_back(static_cast<uint16_t>(c));
        return *this;
    }
    Script& record(uint32_t address, uint16_t frames) { return command(address).count(frames); }
    Script& wait(uint16_t frames) { return command(0).count(frames); }
    Script& count(uint16_t frames) {
        words.push_back(frames);
        return *this;
    }
};

class MessageScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.write8(ARCADE_MODE, 1);
        m.write8(SYS_MODE, 0x81);
        m.write8(BYTE_10FEBD, 0x55);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        std::vector<uint16_t> colours;
        for (int p = 0; p < 14; ++p)
            for (int c = 0; c < 16; ++c) colours.push_back(rom_colour(p, c));
        m.patch_rom(ROM_PALETTES, colours);
        std::vector<uint16_t> pairs;
        for (int i = 0; i < 4; ++i)
            for (int s = 0; s < 2; ++s) {
                pairs.push_back(static_cast<uint16_t>(pair_record(i, s) >> 16));
                pairs.push_back(static_cast<uint16_t>(pair_record(i, s)));
            }
        m.patch_rom(PAIR_TABLE, pairs);
        m.stand_in(SOUND_INIT_WAIT, [this](GameMachine&) { ++sound_waits; });
        m.stand_in(CLEAR_SPRITES, [this](GameMachine&) { ++sprite_clears; });
        m.stand_in(VRAM_CLEAR_RUN, [this](GameMachine& g) {
            ++text_clears;
            ended_at_frame = frames;
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        });
        m.stand_in(WAIT_FRAME, [this](GameMachine& g) {
            ++frames;
            list_at_frame.push_back(queued());
            if (on_frame) on_frame(g, frames);
        });
        sound_cpu.sound_cmd = 0;
    }

    void load(const Script& s) {
        for (size_t i = 0; i < s.words.size(); ++i) m.write16(SCRIPT + 2 * static_cast<uint32_t>(i), s.words[i]);
    }

    bool run(int64_t max_cycles = 20'000'000) { return m.call(MESSAGE_SCRIPT, max_cycles); }

    // The list entries queued after the six opening records.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> out;
        for (uint32_t at = MESSAGE_LIST + 24; at < m.read32(MESSAGE_LIST_END); at += 4) out.push_back(m.read32(at));
        return out;
    }

    GameMachine m;
    int sound_waits = 0, sprite_clears = 0, text_clears = 0, frames = 0, ended_at_frame = -1;
    std::vector<std::vector<uint32_t>> list_at_frame;
    std::function<void(GameMachine&, int)> on_frame;
};

TEST_F(MessageScriptTest, DoesNothingAtHome) {
    m.write8(ARCADE_MODE, 0);
    ASSERT_TRUE(run());
    EXPECT_EQ(m.read8(SYS_MODE), 0x81);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    EXPECT_EQ(sound_waits + sprite_clears + text_clears + frames, 0);
    EXPECT_EQ(sound_cpu.sound_cmd, 0);
}

TEST_F(MessageScriptTest, EmptyScriptSetsUpTheScreenAndHandsBackWithoutAWait) {
    load(Script{}.command(0));
    m.write16(0x401FFE, 0x0777);
    m.patch_rom(VECTOR_16, {0x1111, 0x2222});       // the cartridge's vector
    m.patch_rom(0xC00000 + VECTOR_16, {0x3333, 0x4444});  // the system's
    irq_pending = IRQ_VBLANK | IRQ_TIMER | IRQ_RESET;  // acknowledged before interrupts are enabled
    std::vector<uint8_t> mode_seen, coin_sound_seen, lock_seen, command_seen;
    std::vector<uint32_t> vector_seen;
    on_frame = [&](GameMachine& g, int) {
        mode_seen.push_back(g.read8(SYS_MODE));
        coin_sound_seen.push_back(g.read8(COIN_SOUND_BY_SYSTEM));
        lock_seen.push_back(g.read8(MESSAGE_LIST_LOCK));
        command_seen.push_back(sound_cpu.sound_cmd);
        vector_seen.push_back(g.read32(VECTOR_16));
        sound_cpu.sound_cmd = 0;
    };
    ASSERT_TRUE(run());
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(lock_seen, (std::vector<uint8_t>{1, 0}));  // the list is left alone until the opening records are in
    EXPECT_EQ(command_seen, (std::vector<uint8_t>{0, 3}));
    EXPECT_EQ(vector_seen, (std::vector<uint32_t>{0x11112222, 0x33334444}));
    EXPECT_EQ(m.read32(VECTOR_16), 0x11112222u);
    EXPECT_EQ(frames, 2);  // one in the set-up, one in the hand-back
    EXPECT_EQ(sound_waits, 2);
    EXPECT_EQ(sprite_clears, 1);
    EXPECT_EQ(text_clears, 1);
    EXPECT_EQ(ended_at_frame, 1);
    EXPECT_EQ(mode_seen, (std::vector<uint8_t>{0x01, 0x01}));
    EXPECT_EQ(coin_sound_seen, (std::vector<uint8_t>{0x00, 0xFF}));
    // Palettes 0-13 from the system ROM, palette 14's first colours, the backdrop; then the end
    // clears colours 1 and 2 of palette 0.
    for (int p = 0; p < 14; ++p)
        for (int c = 0; c < 16; ++c) {
            const uint16_t expected = p == 0 && (c == 1 || c == 2) ? 0 : rom_colour(p, c);
            ASSERT_EQ(m.read16(PALETTE_0 + 32u * p + 2u * c), expected) << p << " " << c;
        }
    EXPECT_EQ(m.read32(0x4001C2), 0x0EEE0000u);
    EXPECT_EQ(m.read16(0x401FFE), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.read32(MESSAGE_LIST + 4u * i), OPENING_RECORDS[i]) << i;
    EXPECT_EQ(m.read32(SCRIPT_POSITION), SCRIPT);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
    EXPECT_EQ(m.read8(SYS_MODE), 0x81);
    EXPECT_EQ(m.read8(COIN_SOUND_BY_SYSTEM), 0);
    EXPECT_EQ(m.read8(BYTE_10FEBD), 0);
    EXPECT_EQ(sound_cpu.sound_cmd, 3);
}

TEST_F(MessageScriptTest, RecordsWaitsAndRepeatsRunInScriptOrder) {
    const uint32_t A = 0xC1A000, B = 0xC1A100, C = 0xC1A200, D = 0xC1A300;
    load(Script{}
             .record(A, 2)
             .command(0x01).record(B, 1)  // a count of 1 runs the block once
             .command(0xFF)
             .command(0x03).record(C, 1)
             .command(0x02).record(D, 1)  // a second start replaces the first block
             .command(0xFF)
             .command(0));
    ASSERT_TRUE(run());
    const std::vector<uint32_t> after_a{A}, after_b{A, B}, after_c{A, B, C};
    std::vector<std::vector<uint32_t>> expected{{}, after_a, after_a, after_b, after_c};
    expected.push_back({A, B, C, D});
    expected.push_back({A, B, C, D, D});
    EXPECT_EQ(std::vector<std::vector<uint32_t>>(list_at_frame.begin(), list_at_frame.end() - 1), expected);
    EXPECT_EQ(ended_at_frame, 7);
}

TEST_F(MessageScriptTest, ColourBitsRecolourPaletteZeroFromPaletteOne) {
    // $1A5: bits 0, 2, 5 and 7 set; then the long 0 is a wait of 3 frames, not the end.
    load(Script{}.command(0x1A5).wait(3).command(0));
    ASSERT_TRUE(run());
    EXPECT_EQ(frames, 1 + 3 + 1);
    for (int i = 0; i < 8; ++i) {
        const bool set = (0xA5 >> i) & 1;
        EXPECT_EQ(m.read16(PALETTE_0 + 10 + 2u * i), set ? rom_colour(1, 5) : rom_colour(1, 6)) << "colour " << 5 + i;
    }
    EXPECT_EQ(m.read16(PALETTE_0 + 26), rom_colour(0, 13));
    EXPECT_EQ(m.read16(PALETTE_0 + 8), rom_colour(0, 4));
}

TEST_F(MessageScriptTest, RecordChoicePicksOneOfEachPairAndRunsOnToTheNextCommand) {
    const uint32_t A = 0xC1A000;
    load(Script{}.command(0x205).command(0x2FA).command(0x200).record(A, 1).command(0));
    ASSERT_TRUE(run());
    const std::vector<uint32_t> expected{pair_record(0, 1), pair_record(1, 0), pair_record(2, 1), pair_record(3, 0),
                                         pair_record(0, 0), pair_record(1, 1), pair_record(2, 0), pair_record(3, 1),
                                         pair_record(0, 0), pair_record(1, 0), pair_record(2, 0), pair_record(3, 0), A};
    ASSERT_EQ(list_at_frame.size(), 3u);
    EXPECT_EQ(list_at_frame[1], expected);
    EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST_F(MessageScriptTest, AWaitLastsItsCountAndACountOfZeroLasts65536Frames) {
    for (const uint16_t count : {uint16_t{1}, uint16_t{4}, uint16_t{0}}) {
        SetUp();
        frames = 0;
        list_at_frame.clear();
        load(Script{}.command(0x100).wait(count).command(0));
        ASSERT_TRUE(run(2'000'000'000));
        EXPECT_EQ(frames, 2 + (count == 0 ? 65536 : count)) << count;
    }
}

TEST_F(MessageScriptTest, AButtonOfEitherPlayerEndsTheScriptAtThatFrame) {
    struct Case {
        uint32_t address;
        uint8_t bits;
        bool stops;
    };
    for (const Case c : {Case{P1_PRESSED_COPY, 0x10, true}, Case{P2_PRESSED, 0x80, true},
                         Case{P1_PRESSED_COPY, 0x0F, false}, Case{P2_PRESSED, 0x0F, false}}) {
        SetUp();
        frames = 0;
        ended_at_frame = -1;
        load(Script{}.record(0xC1A000, 10).command(0));
        m.write8(P1_PRESSED_COPY, 0);
        m.write8(P2_PRESSED, 0);
        on_frame = [&](GameMachine& g, int n) { g.write8(c.address, n == 4 ? c.bits : 0); };
        ASSERT_TRUE(run());
        EXPECT_EQ(ended_at_frame, c.stops ? 4 : 11) << std::hex << c.address << " " << int(c.bits);
        if (c.stops) {
            EXPECT_EQ(m.read16(SCRIPT_WAIT_COUNT), 10 - 2) << "the stopping frame is not counted";
        }
        on_frame = nullptr;
    }
}

// The device writes of the hand-over and the hand-back, in order: the vectors and the sources
// (text ROM and sound program) are switched by byte writes of D0.b, which at the end holds the
// buttons that stopped the script.
TEST_F(MessageScriptTest, SwitchesVectorsAndSourcesToTheSystemAndBack) {
    load(Script{}.record(0xC1A000, 10).command(0));
    m.write8(P1_PRESSED_COPY, 0);
    m.write8(P2_PRESSED, 0);
    on_frame = [](GameMachine& g, int n) { g.write8(P1_PRESSED_COPY, n == 3 ? 0x3C : 0); };
    m.d(0) = 0x1234565A;
    m.d(1) = 0x000000C3;
    access_log_begin();
    const bool returned = run();
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);
    using Write = std::tuple<uint32_t, int, uint32_t>;  // address, size, value
    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].addr >= 0x300000 && log[i].addr < 0x400000)
            writes.emplace_back(log[i].addr, log[i].size, log[i].value);
    const std::vector<Write> expected{
        {0x3C000C, 2, 7},     // IRQ_ACKNOWLEDGE
        {0x320000, 1, 3},     // SOUND_COMMAND
        {0x3A0003, 1, 0x5A},  // VECTORS_FROM_SYSTEM
        {0x3A000B, 1, 0x5A},  // SOURCES_FROM_SYSTEM
        {0x320000, 1, 3},
        {0x3A001B, 1, 0x30},  // SOURCES_FROM_CARTRIDGE: buttons A and B, the low bits masked off
        {0x3A0013, 1, 0x30},  // VECTORS_FROM_CARTRIDGE
    };
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(ended_at_frame, 3);
}

// The colour bits are taken from bit 0 up: a low byte that reads otherwise from bit 7 down shows
// the direction.
TEST_F(MessageScriptTest, ColourBitsStartAtBitZero) {
    load(Script{}.command(0x1C1).wait(1).command(0));  // bits 0, 6 and 7 set
    ASSERT_TRUE(run());
    const bool set[8] = {true, false, false, false, false, false, true, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m.read16(PALETTE_0 + 10 + 2u * i), set[i] ? rom_colour(1, 5) : rom_colour(1, 6)) << "colour " << 5 + i;
}

// The command ranges are unsigned: a long of $80000000 or more is a record address like any from
// $300 on, and $2FF is the last record choice.
TEST_F(MessageScriptTest, CommandRangesAreUnsignedWithRecordsFrom300) {
    struct Case {
        uint32_t command;
        std::vector<uint32_t> queued;
    };
    const std::vector<Case> cases{
        {0x00000300, {0x00000300}},
        {0x80000000, {0x80000000}},
        {0xFFC1A000, {0xFFC1A000}},
        {0x000002FF, {pair_record(0, 1), pair_record(1, 1), pair_record(2, 1), pair_record(3, 1)}},
    };
    for (const Case& c : cases) {
        SetUp();
        frames = 0;
        ended_at_frame = -1;
        list_at_frame.clear();
        if (c.command >= 0x300) load(Script{}.record(c.command, 2).command(0));
        else load(Script{}.command(c.command).wait(2).command(0));
        ASSERT_TRUE(run());
        ASSERT_EQ(list_at_frame.size(), 4u) << std::hex << c.command;
        EXPECT_EQ(list_at_frame[1], c.queued) << std::hex << c.command;
        EXPECT_EQ(ended_at_frame, 3) << std::hex << c.command;
    }
}

}  // namespace
