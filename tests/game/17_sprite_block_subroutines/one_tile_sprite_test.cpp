// write_one_tile_sprite: the five video RAM words of one 16 x 16 sprite in the slot D7 names,
// written as address/data pairs through the video port in a fixed order, D7 counted down with
// its flags, D0/D1 given back from the stack, and the resume points inside it finishing a
// sprite that was cut short.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t WRITE_ONE_TILE_SPRITE = 0x00329E;
constexpr uint32_t SCROLL_BLOCK = 0x100A00;
constexpr uint32_t VIEW_X = SCROLL_BLOCK + 0x4C, VIEW_Y = SCROLL_BLOCK + 0x60;
constexpr uint32_t STACK_TOP = 0x10F000;

uint16_t vram(uint16_t address) { return video_state.vram[vram_index(address)]; }

// One video RAM word as the routine sends it: the address to $3C0000, then the data to $3C0002.
struct PortWord {
    uint16_t address;
    uint16_t value;
    bool operator==(const PortWord&) const = default;
};

void PrintTo(const PortWord& w, std::ostream* os) { *os << std::hex << "[$" << w.address << "] = $" << w.value; }

// The video port writes of one block, paired up; an unpaired or out-of-order write fails.
std::vector<PortWord> port_words(GameMachine& m, uint32_t entry) {
    access_log_begin();
    m.run_block(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<PortWord> words;
    bool address_pending = false;
    uint16_t address = 0;
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = log[i];
        if (!e.is_write || e.addr < VRAM_ADDRESS || e.addr >= VRAM_ADDRESS + 8) continue;
        EXPECT_EQ(e.size, 2);
        if (e.addr == VRAM_ADDRESS && !address_pending) {
            address = static_cast<uint16_t>(e.value);
            address_pending = true;
        } else if (e.addr == VRAM_ADDRESS + 2 && address_pending) {
            words.push_back({address, static_cast<uint16_t>(e.value)});
            address_pending = false;
        } else {
            ADD_FAILURE() << std::hex << "port write $" << e.addr << " out of turn";
        }
    }
    EXPECT_FALSE(address_pending);
    return words;
}

// Registers a caller hands over; the upper words of D0, D1, D5, D6 and D7 carry noise that the
// routine must not use (and, for D0 and D1, must give back).
struct Piece {
    uint32_t d0, d1;
    uint16_t attribute, tile, slot;
    int16_t view_x, view_y;
};

void prepare(GameMachine& m, const Piece& p) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 0x30);
    for (int r = 0; r < 7; ++r) m.a(r) = 0x00100000u + 0x0100u * static_cast<uint32_t>(r);
    m.d(0) = p.d0;
    m.d(1) = p.d1;
    m.d(5) = 0x55550000u | p.attribute;
    m.d(6) = 0x66660000u | p.tile;
    m.d(7) = 0x77770000u | p.slot;
    m.a(1) = SCROLL_BLOCK;
    m.a(6) = VRAM_ADDRESS;
    m.write16(VIEW_X, static_cast<uint16_t>(p.view_x));
    m.write16(VIEW_Y, static_cast<uint16_t>(p.view_y));
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x1F);
}

struct SpriteCase {
    const char* what;
    Piece piece;
    std::vector<PortWord> words;  // in the order written
    uint32_t d3, d4;
    uint16_t next_slot;
    uint8_t ccr;  // X N Z V C of the slot count-down
};

TEST(WriteOneTileSprite, WritesTheFiveWordsAndCountsTheSlotDown) {
    const SpriteCase cases[] = {
        {"slot 1, centred piece, no view offset",
         {160, 112, 0xE000, 0x003A, 1, 0, 0},
         {{0x0040, 0x003A}, {0x0041, 0xE000}, {0x8001, 0x0FFF}, {0x8201, 0xC401}, {0x8401, 0x4C00}},
         0x0041E000, 0x84014C00, 0x0000, 0x04},
        {"view offsets X 100, Y -20: left column 42, top line 166",
         {150, 30, 0xE110, 0x1234, 190, 100, -20},
         {{0x2F80, 0x1234}, {0x2F81, 0xE110}, {0x80BE, 0x0FFF}, {0x82BE, 0xA501}, {0x84BE, 0x1500}},
         0x2F81E110, 0x84BE1500, 189, 0x00},
        {"slot 0 with the centre at the origin: positions wrap modulo 512, D7 wraps",
         {0, 0, 0xF00F, 0xFFFF, 0, 0, 0},
         {{0x0000, 0xFFFF}, {0x0001, 0xF00F}, {0x8000, 0x0FFF}, {0x8200, 0x8C01}, {0x8400, 0xFC00}},
         0x0001F00F, 0x8400FC00, 0xFFFF, 0x19},
        {"slot 380, the first box sprite; upper words of D0 and D1 ignored",
         {0xABCD0148, 0xFFFF00E0, 0xE200, 0x0040, 380, 16, 0},
         {{0x5F00, 0x0040}, {0x5F01, 0xE200}, {0x817C, 0x0FFF}, {0x837C, 0xFC01}, {0x857C, 0x9800}},
         0x5F01E200, 0x857C9800, 379, 0x00},
        {"slot $8000: every address wraps as the formulas give it; V from the count-down",
         {8, 0xFFFFFFF8, 0x0100, 0x0002, 0x8000, 0, 0},
         {{0x0000, 0x0002}, {0x0001, 0x0100}, {0x0000, 0x0FFF}, {0x0200, 0x8801}, {0x0400, 0x0000}},
         0x00010100, 0x04000000, 0x7FFF, 0x02},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.piece);
        video_state.vram_modulo = 7;  // the routine neither needs nor changes it
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        EXPECT_EQ(port_words(m, WRITE_ONE_TILE_SPRITE), c.words);

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), STACK_TOP);
        expect_added(start, 334, 31);
        EXPECT_EQ(m.d(0), c.piece.d0);
        EXPECT_EQ(m.d(1), c.piece.d1);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.d(7), 0x77770000u | c.next_slot);
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_kept(before, {3, 4, 7});
        EXPECT_EQ(video_state.vram_modulo, 7);
        // The copies below the return address.
        EXPECT_EQ(m.read32(STACK_TOP - 12), c.piece.d0);
        EXPECT_EQ(m.read32(STACK_TOP - 8), c.piece.d1);
    }
}

// The words land in video RAM where the renderer reads the slot, whatever the step register
// held, and the slot's other tile entries are left alone.
TEST(WriteOneTileSprite, SlotInVideoRamHoldsTheSprite) {
    GameMachine m;
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = 0xA5A5;
    prepare(m, {160, 112, 0xE000, 0x003A, 1, 0, 0});
    video_state.vram_modulo = 0x0400;
    m.run_block(WRITE_ONE_TILE_SPRITE);
    EXPECT_EQ(vram(0x0040), 0x003A);
    EXPECT_EQ(vram(0x0041), 0xE000);
    EXPECT_EQ(vram(0x0042), 0xA5A5) << "tile entry 1 not written";
    EXPECT_EQ(vram(0x8001), 0x0FFF);
    EXPECT_EQ(vram(0x8201), 0xC401);
    EXPECT_EQ(vram(0x8401), 0x4C00);
    EXPECT_EQ(vram(0x8002), 0xA5A5) << "the next slot's shrink word";
    EXPECT_EQ(vram(0x8000), 0xA5A5) << "the slot below";
}

// Entered at a resume point with what the earlier steps leave (here those of slot 1, view
// offsets 0, D0 = 160, D1 = 112, D5 = $E000, D6 = $003A), the routine writes what remains, pops
// the caller's D0 and D1 from the stack and returns, as an uncut call does.
TEST(WriteOneTileSprite, ResumePointsFinishTheSprite) {
    struct Resume {
        uint32_t entry;
        uint32_t d0, d1, d3, d4;  // as the steps before the entry leave them
        size_t first_word;        // the first of the five words still to write
        int64_t cycles;
        uint64_t instructions;
    };
    const std::vector<PortWord> all = {
        {0x0040, 0x003A}, {0x0041, 0xE000}, {0x8001, 0x0FFF}, {0x8201, 0xC401}, {0x8401, 0x4C00}};
    const Resume resumes[] = {
        {0x0032BE, 0x00000098, 0x0000FF88, 0x00403333, 0x34348001, 0, 232, 20},
        {0x0032C0, 0x00000098, 0x0000FF88, 0x00403333, 0x80013434, 0, 228, 19},
        {0x0032D4, 0x00004C00, 0x0000C401, 0x0041E000, 0x80013434, 1, 144, 12},
        {0x0032E6, 0x00004C00, 0x0000C401, 0x0041E000, 0x8201C401, 4, 80, 6},
    };
    for (const Resume& r : resumes) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << r.entry);
        GameMachine m;
        prepare(m, {160, 112, 0xE000, 0x003A, 1, 0, 0});
        m.a(7) -= 8;
        m.write32(m.a(7), 160);
        m.write32(m.a(7) + 4, 112);
        m.d(0) = r.d0;
        m.d(1) = r.d1;
        m.d(3) = r.d3;
        m.d(4) = r.d4;
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        const std::vector<PortWord> want(all.begin() + static_cast<std::ptrdiff_t>(r.first_word), all.end());
        EXPECT_EQ(port_words(m, r.entry), want);

        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(m.a(7), STACK_TOP);
        expect_added(start, r.cycles, r.instructions);
        EXPECT_EQ(m.d(0), 160u);
        EXPECT_EQ(m.d(1), 112u);
        EXPECT_EQ(m.d(3), 0x0041E000u);
        EXPECT_EQ(m.d(4), 0x84014C00u);
        EXPECT_EQ(m.d(7), 0x77770000u);
        EXPECT_EQ(ccr(), 0x04);
        expect_registers_kept(before, {0, 1, 3, 4, 7});
    }
}

}  // namespace
