// A small fixture for sprite_writer_8: the group record, the tile and mask byte streams, the
// registers as the front end leaves them, and the words one tile writes, worked out from the
// tile's byte and its two mask bits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "sprite_writer_fixture.h"

namespace writer8 {

constexpr uint32_t GROUP = 0x105800;
constexpr uint32_t TILE_BYTES = 0x106000, MASK_BYTES = 0x106200;
constexpr uint32_t STUB = 0x004CB6, JUMP_SETUP = 0x004CB8, LOOP_HEAD = 0x004CC8;
constexpr uint32_t LOOP_END = 0x004F18, WRITER_TAIL = 0x004F70;
constexpr uint32_t STEP_LENGTH = 36;

// Step k (1 to 16) of the unrolled body; a column of n + 1 tiles starts at step 16 - n.
constexpr uint32_t step_start(int k) { return 0x004CD2 + STEP_LENGTH * static_cast<uint32_t>(k - 1); }
constexpr int step_of(uint32_t address) { return static_cast<int>((address - 0x004CD2) / STEP_LENGTH) + 1; }

using sprite_writers::vram;

inline void clear_vram(uint16_t data_port_address) {
    sprite_writers::clear_vram();
    sprite_writers::aim_data_port(data_port_address);
}

struct TileWords {
    uint16_t tile;
    uint16_t attribute;
};

// Bit A clear: D2's high byte over the tile byte; set: the tile byte alone. The attribute word
// keeps palette, tile-number bits 17-16 and the horizontal flip; bit B sets the vertical flip.
inline TileWords tile_words(uint16_t d2, uint16_t d4, uint8_t tile_byte, bool bit_a, bool bit_b) {
    const uint16_t tile = static_cast<uint16_t>((bit_a ? 0 : (d2 & 0xFF00)) | tile_byte);
    const uint16_t attribute = static_cast<uint16_t>((d4 & 0xFF31) | (bit_b ? 2 : 0));
    return {tile, attribute};
}

// The state that a body routine resumes from in these tests: no mask byte due (D3 large), D1
// clear, carry clear, tile bytes $10, $11, ... at A0, D5 inside sprite $49's list.
struct ResumeState {
    uint32_t d0 = 0xABCD1234;
    uint32_t d1 = 0;
    uint32_t d2 = 0x00002300;
    uint32_t d3 = 100;
    uint32_t d4 = 0x000015FE;
    uint32_t d5 = 0x00001240;
    uint32_t d6 = 0;
    uint8_t ccr = 0;
    uint16_t data_port = 0x1248;
};

inline void load_resume_state(GameMachine& m, const ResumeState& s) {
    for (uint32_t i = 0; i < 64; ++i) m.write8(TILE_BYTES + i, static_cast<uint8_t>(0x10 + i));
    for (uint32_t i = 0; i < 8; ++i) m.write8(MASK_BYTES + i, 0x00);
    m.d(0) = s.d0;
    m.d(1) = s.d1;
    m.d(2) = s.d2;
    m.d(3) = s.d3;
    m.d(4) = s.d4;
    m.d(5) = s.d5;
    m.d(6) = s.d6;
    m.a(0) = TILE_BYTES;
    m.a(2) = MASK_BYTES;
    m.a(4) = GROUP;
    m.a(6) = 0x3C0002;
    set_ccr(m, s.ccr);
    clear_vram(s.data_port);
}

// One resume point as its table row gives it: the cost of the entry step with no mask byte due
// and both bits clear (carry clear at entry), the words it sends to VRAM_DATA in all and the
// tile bytes it reads. Every later step then costs 74 / 10, the column end and the call 22 / 2.
struct ResumePoint {
    uint32_t entry;
    int64_t entry_step_cycles;
    uint64_t entry_step_instructions;
    uint32_t words;
    uint32_t tile_bytes;
};

// Runs the routine of `p.entry` once from the resume state and checks the stated totals, the
// exit through the call of sprite_writer_tail and the streams it moved.
inline void expect_resume_point_runs_to_the_tail(const ResumePoint& p) {
    SCOPED_TRACE(testing::Message() << std::hex << "entry $" << p.entry);
    GameMachine m;
    const ResumeState s;
    load_resume_state(m, s);
    const uint32_t stack = m.a(7);
    const int later_steps = 16 - step_of(p.entry);
    Counters before = counters();
    m.run_block(p.entry);
    expect_added(before, p.entry_step_cycles + 74 * later_steps + 22,
                 p.entry_step_instructions + 10u * static_cast<uint64_t>(later_steps) + 2);
    EXPECT_EQ(m.pc(), WRITER_TAIL);
    EXPECT_EQ(m.a(7), stack - 4);
    EXPECT_EQ(m.read16(stack - 4), 0x0000);
    EXPECT_EQ(m.read16(stack - 2), 0x4F18) << "returns to the loop end";
    EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(s.data_port + p.words));
    EXPECT_EQ(m.a(0), TILE_BYTES + p.tile_bytes);
    EXPECT_EQ(m.a(2), MASK_BYTES) << "no mask byte was due";
    EXPECT_EQ(m.d(5), s.d5 - 1) << "one word back, toward the previous sprite";
    EXPECT_EQ(ccr(), 0x00) << "flags of $1240 - 1";
    if (later_steps > 0) {
        // The last step runs in full: D2's high byte over the last tile byte; D4 as masked
        // there (bits 7, 6, 3, 2 and 1 clear), which it keeps.
        const uint16_t last = static_cast<uint16_t>(s.data_port + p.words - 2);
        EXPECT_EQ(vram(last), 0x2300 | (0x10 + p.tile_bytes - 1));
        EXPECT_EQ(vram(static_cast<uint16_t>(last + 1)), static_cast<uint16_t>(m.d(4)));
        EXPECT_EQ(m.d(4) & 0xFFFF00CEu, 0u);
    }
}

}  // namespace writer8
