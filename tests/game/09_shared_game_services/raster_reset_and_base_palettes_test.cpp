// reset_raster_effects (handler switches of the scroll and raster-effect blocks, the cleared
// flags and masks, the raster timer switched off) with its copies entered later or inside an
// instruction; fade_to_base_palettes (slot release, then one queued copy of ROM palettes 0-15).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

using game_globals::palette_copy_count;
using game_globals::palette_copy_queue;

constexpr uint32_t RESET_RASTER_EFFECTS = 0x00E164;
constexpr uint32_t FADE_TO_BASE_PALETTES = 0x00E1EA;
constexpr uint32_t INIT_TASK_SYSTEM = 0x0013B4, COMMIT_PENDING = 0x00122E;
constexpr uint32_t CLEAR_PALETTE_SLOTS = 0x072F84, QUEUE_PALETTE_COPY = 0x009A72;
constexpr uint32_t RUN_PALETTE_COPY_QUEUE = 0x009A34;

constexpr uint32_t SCROLL_RESTART_HANDLER = 0x00FF1E, RASTER_IDLE_HANDLER = 0x00FF1C;
constexpr uint32_t SWITCH = 0x80000000, KEEP = 0x40000000;

// The scroll block, then the five raster-effect blocks, in the order the routine visits them.
constexpr uint32_t BLOCKS[6] = {0x100A00, 0x100B00, 0x100C00, 0x100D00, 0x100E00, 0x100F00};
constexpr uint32_t handler_for(int block) { return block == 0 ? SCROLL_RESTART_HANDLER : RASTER_IDLE_HANDLER; }

constexpr uint32_t SPRITE_PASS_ENABLE = 0x1051EE;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2;  // word: the mask and its latched copy
constexpr uint32_t RASTER_SLOT_MASK = 0x1051E4;   // word: the mask and display_list_enable
constexpr uint32_t RASTER_SLOT_WORD = 0x1051DE;   // long: the word and the word $1051E0
constexpr uint16_t CONTROL_BEFORE = 0x05F0;  // speed 5, timer interrupt on, every reload mode

constexpr uint32_t SCRATCH = 0x10E100;    // a block for the copy that sets the bit through A3 as found
constexpr uint32_t PENDING_BEFORE = KEEP | 0x00ABCDEF;  // a keep request of an earlier switch

// The raster area from $1051DC to $1051EF, every byte non-zero, so that the clears and the bytes
// around them show.
void fill_raster_area(GameMachine& m) {
    for (uint32_t at = 0x1051DC; at < 0x1051F0; ++at) m.write8(at, static_cast<uint8_t>(at));
}

struct Write {
    uint32_t addr;
    uint32_t value;
    uint8_t size;
    bool operator==(const Write&) const = default;
};

void PrintTo(const Write& w, std::ostream* os) {
    *os << std::hex << "{$" << w.addr << " := $" << w.value << " (" << int(w.size) << ")}";
}

// The writes of a run, apart from the return address that call() pushes.
std::vector<Write> writes_of(const AccessLogEntry* log, size_t count, uint32_t stack) {
    std::vector<Write> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && !(log[i].addr >= stack - 4 && log[i].addr < stack))
            out.push_back({log[i].addr, log[i].value, log[i].size});
    return out;
}

TEST(ResetRasterEffects, SwitchesTheBlocksClearsTheMasksAndStopsTheTimer) {
    GameMachine m;
    m.write16(VIDEO_CONTROL, CONTROL_BEFORE);
    for (uint32_t b : BLOCKS) {
        m.write32(b, 0x00001234);
        m.write32(b + 12, PENDING_BEFORE);
    }
    fill_raster_area(m);
    for (int r = 0; r < 15; ++r) cpu.m68k_regs[r] = 0x01010101u * static_cast<uint32_t>(r + 1);
    m.a(5) = 0x108000;
    set_ccr(m, 0x1B);
    const std::vector<uint32_t> before = registers();

    access_log_begin();
    ASSERT_TRUE(m.call(RESET_RASTER_EFFECTS));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    // Each block: the handler long (high word first), then the switch bit by a byte bit-set;
    // then the clears and the register write in the order of the routine's steps.
    std::vector<Write> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back({BLOCKS[i] + 12, 0x0000, 2});
        expected.push_back({BLOCKS[i] + 14, handler_for(i), 2});
        expected.push_back({BLOCKS[i] + 12, 0x80, 1});
    }
    expected.push_back({SPRITE_PASS_ENABLE, 0, 1});
    expected.push_back({VIDEO_CONTROL, 0x0008, 2});
    expected.push_back({DISPLAY_SLOT_MASK, 0, 2});
    expected.push_back({RASTER_SLOT_MASK, 0, 2});
    expected.push_back({RASTER_SLOT_WORD, 0, 2});
    expected.push_back({RASTER_SLOT_WORD + 2, 0, 2});
    EXPECT_EQ(writes_of(log, count, before[15]), expected);

    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.read32(BLOCKS[i] + 12), SWITCH | handler_for(i)) << std::hex << BLOCKS[i];
        EXPECT_EQ(m.read32(BLOCKS[i]), 0x00001234u) << "no switch before the commit";
    }
    // The bytes between and around the clears are left alone.
    EXPECT_EQ(m.read16(0x1051DC), 0xDCDD);
    EXPECT_EQ(m.read32(0x1051E6), 0xE6E7E8E9u);
    EXPECT_EQ(m.read32(0x1051EA), 0xEAEBECEDu);
    EXPECT_EQ(m.read8(0x1051EF), 0xEF);

    // Auto-animation stopped at speed 0, timer interrupt and reload modes off.
    EXPECT_EQ(video_state.lspc_mode, 0);
    EXPECT_EQ(video_state.auto_anim_disable, 1);
    EXPECT_EQ(video_state.auto_anim_speed, 0);

    expect_registers_kept(before, {11});
    EXPECT_EQ(m.a(3), 0x100F00u);
    EXPECT_EQ(ccr(), 0x14);  // the long clear's N = 0, Z = 1, V = 0, C = 0; X kept
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

// Through the task system's commit at the end of the pass: the restart handler and the idle
// handler are installed, whatever was pending or asked to be kept before.
TEST(ResetRasterEffects, CommitInstallsTheRestartAndIdleHandlers) {
    GameMachine m;
    ASSERT_TRUE(m.call(INIT_TASK_SYSTEM));
    for (uint32_t b : BLOCKS) {
        m.write32(b, 0x00001234);                   // an effect's handler
        m.write32(b + 12, SWITCH | KEEP | 0x5678);  // a switch asked earlier in the pass, kept
    }
    ASSERT_TRUE(m.call(RESET_RASTER_EFFECTS));
    ASSERT_TRUE(m.call(COMMIT_PENDING));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(::testing::Message() << std::hex << "block $" << BLOCKS[i]);
        EXPECT_EQ(m.read32(BLOCKS[i]), handler_for(i));
        EXPECT_EQ(m.read32(BLOCKS[i] + 12), handler_for(i));
    }
}

// The copies entered later or inside an instruction run on to the same RTS: which blocks they
// still switch, where the bit set of $00E1CA lands, and what the decoded ADDA.L -(A2),A0 of
// $00E1DE does before the last two clears.
TEST(ResetRasterEffects, LaterEntriesFinishTheRemainingSteps) {
    struct Case {
        uint32_t entry;
        int first_block;        // the first block switched; 6: none
        uint32_t scratch_after; // +12 of the block A3 points at on entry
        bool full_clears;       // sprite_pass_enable, VIDEO_CONTROL and the display masks too
        bool adds_to_a0;
    };
    const Case cases[] = {
        {0x00E164, 0, PENDING_BEFORE, true, false},
        {0x00E188, 2, PENDING_BEFORE, true, false},
        {0x00E1CA, 6, SWITCH | PENDING_BEFORE, true, false},
        {0x00E1DE, 6, PENDING_BEFORE, false, true},
    };
    constexpr uint32_t A2_BEFORE = 0x10E204, A0_BEFORE = 0xFFFFFFF0, ADDEND = 0x00100020;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        m.write16(VIDEO_CONTROL, CONTROL_BEFORE);
        for (uint32_t b : BLOCKS) m.write32(b + 12, PENDING_BEFORE);
        m.write32(SCRATCH + 12, PENDING_BEFORE);
        fill_raster_area(m);
        m.a(3) = SCRATCH;
        m.a(2) = A2_BEFORE;
        m.a(0) = A0_BEFORE;
        m.write32(A2_BEFORE - 4, ADDEND);

        ASSERT_TRUE(m.call(c.entry));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(m.read32(BLOCKS[i] + 12), i >= c.first_block ? SWITCH | handler_for(i) : PENDING_BEFORE)
                << std::hex << "block $" << BLOCKS[i];
        EXPECT_EQ(m.read32(SCRATCH + 12), c.scratch_after);
        EXPECT_EQ(m.a(3), c.first_block < 6 ? 0x100F00u : SCRATCH);

        EXPECT_EQ(m.read16(RASTER_SLOT_MASK), 0);
        EXPECT_EQ(m.read32(RASTER_SLOT_WORD), 0u);
        EXPECT_EQ(m.read8(SPRITE_PASS_ENABLE), c.full_clears ? 0x00 : 0xEE);
        EXPECT_EQ(m.read16(DISPLAY_SLOT_MASK), c.full_clears ? 0x0000 : 0xE2E3);
        EXPECT_EQ(video_state.lspc_mode, c.full_clears ? 0x00 : (CONTROL_BEFORE & 0xF0));

        EXPECT_EQ(m.a(2), c.adds_to_a0 ? A2_BEFORE - 4 : A2_BEFORE);
        EXPECT_EQ(m.a(0), c.adds_to_a0 ? A0_BEFORE + ADDEND : A0_BEFORE);  // wraps to $00100010
        EXPECT_EQ(ccr() & 0x0F, 0x04);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// ---- fade_to_base_palettes ------------------------------------------------------------------

constexpr uint32_t ROM_PALETTES = 0x0D0000, PALETTE_RAM_BASE = 0x400000;
constexpr uint16_t PALETTE_RAM_BEFORE = 0x7FFF;

uint16_t rom_palette_word(uint32_t n, uint32_t at) { return static_cast<uint16_t>(0x1000 | n << 8 | at); }

// The base record: ROM palettes 0-15 to palette RAM palettes 0-15.
void expect_base_record(const GameMachine& m, uint32_t index) {
    const uint32_t record = palette_copy_queue + 10 * index;
    EXPECT_EQ(m.read32(record), ROM_PALETTES) << "record " << index;
    EXPECT_EQ(m.read32(record + 4), PALETTE_RAM_BASE) << "record " << index;
    EXPECT_EQ(m.read16(record + 8), 16) << "record " << index;
}

// Each entry of the routine: whether it releases the slots (before it queues: the stand-in sees
// the queue as it was) and whether it queues the base record behind those already there, and
// the registers it hands back.
TEST(FadeToBasePalettes, ReleasesTheSlotsThenQueuesTheBasePalettes) {
    struct Case {
        uint32_t entry;
        bool releases, queues;
    };
    const Case cases[] = {
        {FADE_TO_BASE_PALETTES, true, true},
        {0x00E1F0, false, true},  // the return point after the release
        {0x00E1FC, false, false}, // the return point after the queueing: the RTS alone
    };
    constexpr uint16_t QUEUED_BEFORE = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry);
        GameMachine m;
        std::vector<RecordedCall> calls;
        std::vector<uint16_t> queued_at_release;
        m.stand_in(CLEAR_PALETTE_SLOTS, [&](GameMachine& g) {
            calls.push_back({CLEAR_PALETTE_SLOTS, g.read32(g.a(7))});
            queued_at_release.push_back(g.read16(palette_copy_count));
        });
        m.write16(palette_copy_count, QUEUED_BEFORE);
        for (int r = 0; r < 8; ++r) m.d(r) = 0xDDDD0000u | static_cast<uint32_t>(r);
        m.a(0) = 0xAAAA0000;
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(c.entry));
        const std::vector<RecordedCall> releases = {{CLEAR_PALETTE_SLOTS, 0x00E1F0}};
        EXPECT_EQ(calls, c.releases ? releases : std::vector<RecordedCall>());
        EXPECT_EQ(queued_at_release, std::vector<uint16_t>(c.releases ? 1 : 0, QUEUED_BEFORE));
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), before[15]);

        if (c.queues) {
            EXPECT_EQ(m.read16(palette_copy_count), QUEUED_BEFORE + 1);
            expect_base_record(m, QUEUED_BEFORE);
            EXPECT_EQ(m.d(5), 16u);
            EXPECT_EQ(m.d(6), ROM_PALETTES);
            EXPECT_EQ(m.d(7), PALETTE_RAM_BASE);
            EXPECT_EQ(m.d(0), 10u * QUEUED_BEFORE);
            EXPECT_EQ(m.a(0), palette_copy_queue);
            expect_registers_kept(before, {0, 5, 6, 7, 8});
        } else {
            EXPECT_EQ(m.read16(palette_copy_count), QUEUED_BEFORE);
            expect_registers_kept(before, {});
        }
    }
}

// Two calls before the frame work runs the queue append two identical records; palette RAM
// changes only when the queue runs, and then only palettes 0-15 take the ROM's colours.
TEST(FadeToBasePalettes, PaletteRamChangesWhenTheQueueRuns) {
    GameMachine m;
    m.stand_in(CLEAR_PALETTE_SLOTS);
    for (uint32_t n = 0; n < 17; ++n)
        for (uint32_t at = 0; at < 32; at += 2) {
            m.patch_rom(ROM_PALETTES + 32 * n + at, {rom_palette_word(n, at)});
            m.write16(PALETTE_RAM_BASE + 32 * n + at, PALETTE_RAM_BEFORE);
        }

    ASSERT_TRUE(m.call(FADE_TO_BASE_PALETTES));
    ASSERT_TRUE(m.call(FADE_TO_BASE_PALETTES));
    EXPECT_EQ(m.read16(palette_copy_count), 2);
    expect_base_record(m, 0);
    expect_base_record(m, 1);
    for (uint32_t at = 0; at < 32 * 17; at += 2)
        ASSERT_EQ(m.read16(PALETTE_RAM_BASE + at), PALETTE_RAM_BEFORE) << "before the queue runs";

    ASSERT_TRUE(m.call(RUN_PALETTE_COPY_QUEUE));
    for (uint32_t n = 0; n < 17; ++n)
        for (uint32_t at = 0; at < 32; at += 2)
            EXPECT_EQ(m.read16(PALETTE_RAM_BASE + 32 * n + at), n < 16 ? rom_palette_word(n, at) : PALETTE_RAM_BEFORE)
                << "palette " << n << " byte " << at;
}

// $00E1F8 starts in the target long of the second call: ORI.B #$72,D0, then the RTS.
TEST(FadeToBasePalettes, Entry1F8OrsIntoD0) {
    struct Case {
        uint32_t d0, d0_after;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {0x12345600, 0x12345672, 0x0F, 0x00},  // N = 0, Z = 0, V = 0, C = 0
        {0x12345681, 0x123456F3, 0x15, 0x18},  // bit 7 of the result: N = 1; X kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "D0 $" << c.d0);
        GameMachine m;
        m.d(0) = c.d0;
        set_ccr(m, c.ccr_before);
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(0x00E1F8));
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {0});
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

}  // namespace
