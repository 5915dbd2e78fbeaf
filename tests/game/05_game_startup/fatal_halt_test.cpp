// The error halt after a program-ROM bank that never showed: palette 0 from ROM, two text lists
// drawn straight into the text layer as double-height tiles, then a loop that only kicks the
// watchdog. The error texts and the palette are ROM data the tests put in place themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/machine.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

constexpr uint32_t FATAL_ERROR_HALT = 0x00AACE;
constexpr uint32_t HALT_LOOP = 0x00AAEA;
constexpr uint32_t DRAW_DOUBLE_HEIGHT_TEXT = 0x00AB16;
constexpr uint32_t DRAW_MISALIGNED = 0x00AB20;
constexpr uint32_t LOAD_ERROR_PALETTE = 0x00AB58;
constexpr uint32_t LOAD_PALETTE_MISALIGNED = 0x00AB5A;
constexpr uint32_t LOAD_PALETTE_TAIL = 0x00AB68;

constexpr uint32_t ERROR_TEXT_1 = 0x00AC7C;
constexpr uint32_t ERROR_TEXT_2 = 0x00AB76;
constexpr uint32_t ERROR_PALETTE = 0x00AC88;

constexpr uint32_t PALETTE_RAM = 0x400000;

constexpr uint32_t TEXT_IN_RAM = 0x102000;  // where the drawing tests put their lists
constexpr uint16_t UNTOUCHED = 0x1111;      // what the text layer holds before a test
constexpr uint16_t UNTOUCHED_COLOUR = 0x5A5A;

using TextLayer = std::map<uint16_t, uint16_t>;  // video RAM address -> tile word

// The text layer filled with a marker, the video registers and palette bank as after reset.
void clear_devices() {
    palette_select_bank(0);
    for (uint32_t a = 0x7000; a < 0x7500; ++a) video_state.vram[a] = UNTOUCHED;
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < 32; ++i) palette_state.palette_raw[bank][i] = UNTOUCHED_COLOUR;
}

// Every word of the text layer is the drawn tile or still the marker.
void expect_text_layer(const TextLayer& drawn) {
    for (uint32_t a = 0x7000; a < 0x7500; ++a) {
        const auto it = drawn.find(static_cast<uint16_t>(a));
        const uint16_t want = it == drawn.end() ? UNTOUCHED : it->second;
        EXPECT_EQ(video_state.vram[a], want) << std::hex << "at $" << a;
    }
}

void put_bytes(GameMachine& m, uint32_t address, const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) m.write8(address++, b);
}

std::vector<uint32_t> word_writes_to(uint32_t address, const AccessLogEntry* log, size_t count) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && log[i].size == 2 && log[i].addr == address) out.push_back(log[i].value);
    return out;
}

// What one run of draw_double_height_text leaves.
struct DrawResult {
    std::vector<uint16_t> text_layer;
    uint32_t d0, d7, a0, a1, pc;
    int64_t cycles;
    uint64_t instructions;
    std::vector<uint32_t> address_writes, modulo_writes;
};

struct DrawCase {
    const char* name;
    std::vector<uint8_t> list;
    uint16_t first_line;
    TextLayer drawn;
    uint16_t d7_after;
    uint32_t list_end;  // offset of the $FF byte that ends the list
    uint8_t last_end_byte;
    std::vector<uint32_t> address_writes;
    int64_t cycles;
    uint64_t instructions;
};

// Runs the list from TEXT_IN_RAM, as one block (uncut) or through the dispatcher with no cycles
// to spare, so that every back-edge leaves at its loop head and is entered again.
DrawResult draw(const DrawCase& c, bool cut) {
    GameMachine m;
    clear_devices();
    put_bytes(m, TEXT_IN_RAM, c.list);
    m.d(0) = 0xABCD0000;
    m.d(7) = 0x55550000u | c.first_line;
    m.a(0) = TEXT_IN_RAM;
    m.a(1) = 0x00DEAD00;
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    access_log_begin();
    if (cut) {
        EXPECT_TRUE(m.call(DRAW_DOUBLE_HEIGHT_TEXT, 100'000));
    } else {
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.run_block(DRAW_DOUBLE_HEIGHT_TEXT);
    }
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    DrawResult r;
    r.text_layer.assign(&video_state.vram[0x7000], &video_state.vram[0x7500]);
    r.d0 = m.d(0);
    r.d7 = m.d(7);
    r.a0 = m.a(0);
    r.a1 = m.a(1);
    r.pc = m.pc();
    r.cycles = cpu.cycles - cycles;
    r.instructions = cpu.instr_count - instructions;
    r.address_writes = word_writes_to(VRAM_ADDRESS, log, count);
    r.modulo_writes = word_writes_to(VRAM_MODULO, log, count);
    return r;
}

TEST(FatalHaltText, DrawsEachLineAsTwoRowsOfTiles) {
    const DrawCase cases[] = {
        {"one line of two characters",
         {0x41, 0x42, 0x80, 0xFF}, 0x7069,
         {{0x7069, 0x0141}, {0x7089, 0x0142}, {0x706A, 0x0241}, {0x708A, 0x0242}},
         0x706C, 3, 0x80, {0x7069, 0x706A}, 320, 31},
        {"a line that ends at once draws nothing",
         {0x80, 0xFF}, 0x7069, {}, 0x706C, 1, 0x80, {0x7069, 0x706A}, 152, 15},
        {"two lines: the second three rows down",
         {0x41, 0x81, 0x43, 0x44, 0x82, 0xFF}, 0x7205,
         {{0x7205, 0x0141}, {0x7206, 0x0241},
          {0x7208, 0x0143}, {0x7228, 0x0144}, {0x7209, 0x0243}, {0x7229, 0x0244}},
         0x720B, 5, 0x82, {0x7205, 0x7206, 0x7208, 0x7209}, 542, 53},
        {"an empty line between two others",
         {0x7F, 0x80, 0x90, 0x00, 0xC0, 0xFF}, 0x7100,
         {{0x7100, 0x017F}, {0x7101, 0x027F}, {0x7106, 0x0100}, {0x7107, 0x0200}},
         0x7109, 5, 0xC0, {0x7100, 0x7101, 0x7103, 0x7104, 0x7106, 0x7107}, 596, 59},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawResult r = draw(c, false);
        expect_text_layer(c.drawn);
        EXPECT_EQ(r.pc, GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(r.d7, 0x55550000u | c.d7_after);
        EXPECT_EQ(r.a0, TEXT_IN_RAM + c.list_end);  // on the $FF
        EXPECT_EQ(r.a1, TEXT_IN_RAM + c.list_end);  // one past the last end byte
        EXPECT_EQ(r.d0, 0xABCD0200u | c.last_end_byte);
        EXPECT_EQ(r.address_writes, c.address_writes);
        // The modulo once per line, never for the second row.
        EXPECT_EQ(r.modulo_writes, std::vector<uint32_t>(c.address_writes.size() / 2, 0x0020));
        EXPECT_EQ(video_state.vram_modulo, 0x0020);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);

        // Cut at every back-edge and resumed: the same screen, registers, cycles and count.
        const DrawResult cut = draw(c, true);
        EXPECT_EQ(cut.text_layer, r.text_layer);
        EXPECT_EQ(cut.d0, r.d0);
        EXPECT_EQ(cut.d7, r.d7);
        EXPECT_EQ(cut.a0, r.a0);
        EXPECT_EQ(cut.a1, r.a1);
        EXPECT_EQ(cut.address_writes, r.address_writes);
        EXPECT_EQ(cut.cycles, r.cycles);
        EXPECT_EQ(cut.instructions, r.instructions);
    }
}

// Entered inside the modulo write: ORI.B #$3C,-(A0), ORI.B #$3C,D4 and BTST D0,D0, then the
// first row from A1 with D0's high byte, video address and modulo as they were found.
TEST(FatalHaltText, MisalignedEntryDrawsWithTheRegistersAsFound) {
    struct Case {
        const char* name;
        uint8_t after_first_line;
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"list ends after the line", 0xFF, GameMachine::RETURN_SENTINEL, 304, 30},
        {"another line follows", 0x41, DRAW_DOUBLE_HEIGHT_TEXT, 290, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        clear_devices();
        m.write16(VRAM_ADDRESS, 0x7100);
        m.write16(VRAM_MODULO, 0x0001);
        put_bytes(m, TEXT_IN_RAM, {0x01, 0x02, 0x80, c.after_first_line});
        put_bytes(m, TEXT_IN_RAM + 0x100, {0x41, 0x42, 0x80});
        m.a(0) = TEXT_IN_RAM + 1;
        m.a(1) = TEXT_IN_RAM + 0x100;
        m.d(0) = 0x12345600;
        m.d(4) = 0x00000001;
        m.d(7) = 0x00007300;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        access_log_begin();
        m.run_block(DRAW_MISALIGNED);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.read8(TEXT_IN_RAM), 0x3D);  // the byte below A0 got $3C
        EXPECT_EQ(m.d(4), 0x0000003Du);
        expect_text_layer({{0x7100, 0x5641}, {0x7101, 0x5642}, {0x7301, 0x023D}, {0x7302, 0x0202}});
        EXPECT_EQ(word_writes_to(VRAM_MODULO, log, count).size(), 0u);
        EXPECT_EQ(word_writes_to(VRAM_ADDRESS, log, count), std::vector<uint32_t>{0x7301});
        EXPECT_EQ(m.d(7), 0x7303u);
        EXPECT_EQ(m.a(0), TEXT_IN_RAM + 3);
        EXPECT_EQ(m.a(1), TEXT_IN_RAM + 0x103);
        EXPECT_EQ(m.d(0), 0x12340280u);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(cpu.cycles - cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    }
}

constexpr uint16_t error_colour(int i) { return static_cast<uint16_t>(0x8000 + 0x0111 * i); }

void put_error_palette(GameMachine& m) {
    for (int i = 0; i < 16; ++i) m.patch_rom(ERROR_PALETTE + 2 * i, {error_colour(i)});
}

// load_error_palette and its two inner entries: 32 bytes (or the last 24) into the palette bank
// that is selected, from error_palette or from A1 as found.
TEST(FatalHaltPalette, CopiesIntoPalette0OfTheSelectedBank) {
    struct Case {
        const char* name;
        uint32_t entry;
        int bank;
        uint32_t a1, a2;  // as found; 0 = not set
        int first_colour;
        int colours;
        uint32_t a1_after;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"from error_palette, bank 0", LOAD_ERROR_PALETTE, 0, 0, 0, 0, 16, 0x0000ACA8, 200, 12},
        {"from error_palette, bank 1", LOAD_ERROR_PALETTE, 1, 0, 0, 0, 16, 0x0000ACA8, 200, 12},
        {"misaligned: from A1", LOAD_PALETTE_MISALIGNED, 0, TEXT_IN_RAM, 0, 0, 16, TEXT_IN_RAM + 32, 200, 11},
        {"tail: six longs from A1 to A2", LOAD_PALETTE_TAIL, 0, TEXT_IN_RAM, PALETTE_RAM + 8, 4, 12,
         TEXT_IN_RAM + 24, 136, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        clear_devices();
        put_error_palette(m);
        std::vector<uint16_t> source(16);
        for (int i = 0; i < 16; ++i) source[i] = error_colour(i);
        if (c.a1 != 0) {
            for (int i = 0; i < 16; ++i) {
                source[i] = static_cast<uint16_t>(0x1234 + 0x0101 * i);
                m.write16(c.a1 + 2 * i, source[i]);
            }
            m.a(1) = c.a1;
        }
        if (c.a2 != 0) m.a(2) = c.a2;
        m.a(6) = 0x100000;
        palette_select_bank(c.bank);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        for (int bank = 0; bank < 2; ++bank) {
            for (int i = 0; i < 32; ++i) {
                const bool written = bank == c.bank && i >= c.first_colour && i < c.first_colour + c.colours;
                const uint16_t want = written ? source[i - c.first_colour] : UNTOUCHED_COLOUR;
                EXPECT_EQ(palette_state.palette_raw[bank][i], want) << "bank " << bank << " colour " << i;
            }
        }
        EXPECT_EQ(m.a(1), c.a1_after);
        EXPECT_EQ(m.a(2), PALETTE_RAM + 32);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(cpu.cycles - cycles, c.cycles);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
        // The misaligned BTST reads its byte at A6 + $4E71.
        size_t btst_reads = 0;
        for (size_t i = 0; i < count; ++i)
            if (!log[i].is_write && log[i].addr == 0x104E71) ++btst_reads;
        EXPECT_EQ(btst_reads, c.entry == LOAD_PALETTE_MISALIGNED ? 1u : 0u);
        palette_select_bank(0);
    }
}

// The whole halt: palette, the two texts at $7069 and $7205, back on the caller's stack, then
// only watchdog kicks: 26 cycles a pass, leaving at the loop head when the budget runs out.
TEST(FatalHaltScreen, DrawsTheErrorScreenThenOnlyKicksTheWatchdog) {
    GameMachine m;
    clear_devices();
    put_error_palette(m);
    m.patch_rom(ERROR_TEXT_1, {0x4142, 0x80FF});          // "AB"
    m.patch_rom(ERROR_TEXT_2, {0x4381, 0x4445, 0x82FF});  // "C", then "DE"
    const uint32_t stack = m.a(7);
    m.pc() = FATAL_ERROR_HALT;
    ASSERT_TRUE(m.run_until(HALT_LOOP, 100'000));

    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.read16(PALETTE_RAM + 2 * i), error_colour(i)) << i;
    EXPECT_EQ(palette_state.palette_raw[0][16], UNTOUCHED_COLOUR);
    expect_text_layer({{0x7069, 0x0141}, {0x7089, 0x0142}, {0x706A, 0x0241}, {0x708A, 0x0242},
                       {0x7205, 0x0143}, {0x7206, 0x0243},
                       {0x7208, 0x0144}, {0x7228, 0x0145}, {0x7209, 0x0244}, {0x7229, 0x0245}});
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(m.a(0), ERROR_TEXT_2 + 5);
    EXPECT_EQ(m.d(7) & 0xFFFF, 0x720Bu);
    EXPECT_EQ(m.d(0) & 0xFFFF, 0x0282u);

    watchdog_deadline = 0;
    const int64_t start = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    access_log_begin();
    m.run_block(HALT_LOOP, start + 1000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    EXPECT_EQ(m.pc(), HALT_LOOP);
    EXPECT_EQ(cpu.cycles - start, 39 * 26);  // the first pass that reaches the budget leaves
    EXPECT_EQ(cpu.instr_count - instructions, 39u * 2);
    ASSERT_EQ(count, 39u);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(log[i].is_write);
        EXPECT_EQ(log[i].size, 1);
        EXPECT_EQ(log[i].addr, WATCHDOG_KICK);
        EXPECT_EQ(log[i].value, 0x82u);  // D0.b as the second text left it
    }
    EXPECT_EQ(watchdog_deadline, cpu.cycles - 10 + WATCHDOG_PERIOD);  // kicked by the last pass
    EXPECT_EQ(m.a(7), stack);
}

// Run by the frame loop well past several watchdog periods: the machine is never reset.
TEST(FatalHaltScreen, WatchdogNeverResetsTheHaltedMachine) {
    GameMachine m;
    clear_devices();
    m.pc() = HALT_LOOP;
    watchdog_deadline = cpu.cycles + WATCHDOG_PERIOD;
    const uint32_t stack = m.a(7);
    run_until(cpu.cycles + 3 * WATCHDOG_PERIOD);

    EXPECT_EQ(m.pc(), HALT_LOOP);
    EXPECT_EQ(m.a(7), stack);
    EXPECT_GT(watchdog_deadline, cpu.cycles);
    EXPECT_EQ(irq_pending, 0u);
}

}  // namespace
