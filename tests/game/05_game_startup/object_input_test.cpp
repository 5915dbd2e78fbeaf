// The per-object input step: the handler call through input_handler_table, the two handler
// modes with the button buffer and the button remapping, the clearing while scene_phase_2 is
// set, and the routines that begin inside this code and inside the button maps. The handler
// table and the button maps are read from program ROM at run time; the tests put their own
// there.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "game_machine.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t PROCESS_OBJECT_INPUT = 0x00A2EC;
constexpr uint32_t FROM_SLOT = 0x00A304;
constexpr uint32_t FROM_ADDA = 0x00A312;
constexpr uint32_t HANDLER_RETURN = 0x00A31C;
constexpr uint32_t INPUT_HANDLER_TABLE = 0x00A31E;
constexpr uint32_t INPUT_OFF = 0x00A32E;
constexpr uint32_t INPUT_MODE_A = 0x00A330;
constexpr uint32_t INPUT_MODE_B = 0x00A366;
constexpr uint32_t BUFFER_OBJECT_BUTTONS = 0x00A3A2;
constexpr uint32_t REMAP_OBJECT_BUTTONS = 0x00A4BE;
constexpr uint32_t BUTTON_MAP_TABLES = 0x00A512;
constexpr uint32_t MAP_DECODE_A = 0x00A512;
constexpr uint32_t MAP_DECODE_A_SUBA = 0x00A58C;
constexpr uint32_t MAP_DECODE_B = 0x00A5EE;
constexpr uint32_t MAP_DECODE_B_MID = 0x00A604;
constexpr uint32_t UPDATE_INPUT_RECORDS = 0x00A24E;

constexpr uint32_t SLOT_BYTE = 19;     // of the object's task block
constexpr uint32_t HANDLER_BYTE = 18;  // bits 0-1: input handler number

uint32_t record(uint32_t base, int slot) { return base + 4 * static_cast<uint32_t>(slot); }

void put_handler_table(GameMachine& m, const std::array<uint32_t, 4>& handlers) {
    for (int i = 0; i < 4; ++i) {
        const uint32_t at = INPUT_HANDLER_TABLE + 4 * static_cast<uint32_t>(i);
        m.patch_rom(at, {static_cast<uint16_t>(handlers[i] >> 16), static_cast<uint16_t>(handlers[i])});
    }
}

// Map n of the button maps: 16 bytes, entry i ORed into a byte whose button nibble was i.
void put_button_map(GameMachine& m, uint16_t map, const std::array<uint8_t, 16>& entries) {
    for (uint32_t i = 0; i < 16; i += 2)
        m.patch_rom(BUTTON_MAP_TABLES + 16u * map + i,
                    {static_cast<uint16_t>(entries[i] << 8 | entries[i + 1])});
}

// A map that reverses the button nibble: entry i = (15 - i) << 4.
constexpr std::array<uint8_t, 16> REVERSED = {0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0, 0x90, 0x80,
                                              0x70, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0x00};

// A player object in its slot, with the handler table naming the three handlers of this code
// (entry 3 repeats the first mode) and every record of the four slots filled with a pattern,
// so that writes to the wrong slot show.
struct ObjectInput {
    GameMachine m;
    uint32_t object = player_object_1;

    ObjectInput(uint8_t handler, uint8_t slot_byte) {
        put_handler_table(m, {INPUT_OFF, INPUT_MODE_A, INPUT_MODE_B, INPUT_MODE_A});
        m.write8(object + HANDLER_BYTE, handler);
        m.write8(object + SLOT_BYTE, slot_byte);
        for (int s = 0; s < 4; ++s) {
            m.write32(record(input_records, s), 0xA0A1A2A3 + 0x10101010u * static_cast<uint32_t>(s));
            m.write32(record(buffered_input_records, s), 0xB0B1B2B3 + 0x01010101u * static_cast<uint32_t>(s));
            m.write32(record(object_slot_table, s), 0xC0C1C2C3 + 0x01010101u * static_cast<uint32_t>(s));
        }
    }

    // One frame of the step for the object.
    void frame(uint8_t held, uint8_t pressed, int slot) {
        m.write8(record(input_records, slot), held);
        m.write8(record(input_records, slot) + 1, pressed);
        m.a(4) = object;
        ASSERT_TRUE(m.call(PROCESS_OBJECT_INPUT, 10'000));
    }

    // The records of the other slots still hold the pattern.
    void expect_other_slots_untouched(int slot) {
        for (int s = 0; s < 4; ++s) {
            if (s == slot) continue;
            SCOPED_TRACE(s);
            EXPECT_EQ(m.read32(record(buffered_input_records, s)), 0xB0B1B2B3 + 0x01010101u * static_cast<uint32_t>(s));
            EXPECT_EQ(m.read32(record(object_slot_table, s)), 0xC0C1C2C3 + 0x01010101u * static_cast<uint32_t>(s));
        }
    }
};

// ---- process_object_input -------------------------------------------------------------------

struct DispatchCase {
    uint8_t handler_byte;
    uint8_t slot_byte;
    int handler;  // bits 0-1 of the handler byte
    int slot;     // bits 0-1 of the slot byte
};

const DispatchCase DISPATCH_CASES[] = {
    {0x00, 0x01, 0, 1},
    {0x01, 0x02, 1, 2},
    {0x02, 0x00, 2, 0},
    {0x03, 0x03, 3, 3},
    {0xFE, 0x05, 2, 1},  // only bits 0-1 of both bytes count
    {0x7D, 0xF2, 1, 2},
};

TEST(ObjectInput, CallsTheHandlerOfTheTableWithThePointersOfTheSlot) {
    const std::array<uint32_t, 4> stand_ins = {0x0FF000, 0x0FF010, 0x0FF020, 0x0FF030};
    for (const DispatchCase& c : DISPATCH_CASES) {
        SCOPED_TRACE(testing::Message() << "handler byte " << int(c.handler_byte) << " slot byte "
                                        << int(c.slot_byte));
        GameMachine m;
        put_handler_table(m, stand_ins);
        struct Seen {
            uint32_t pc = 0, a0 = 0, a1 = 0, a2 = 0, a6 = 0, d0 = 0, d1 = 0, ret = 0;
        } seen;
        for (uint32_t address : stand_ins)
            m.stand_in(address, [&seen](GameMachine& g) {
                seen = {g.pc(), g.a(0), g.a(1), g.a(2), g.a(6), g.d(0), g.d(1), g.read32(g.a(7))};
            });
        m.write8(player_object_2 + HANDLER_BYTE, c.handler_byte);
        m.write8(player_object_2 + SLOT_BYTE, c.slot_byte);
        m.d(0) = 0xABCD0000;
        m.d(1) = 0x12340000;
        m.a(4) = player_object_2;
        ASSERT_TRUE(m.call(PROCESS_OBJECT_INPUT, 10'000));
        EXPECT_EQ(seen.pc, stand_ins[c.handler]);
        EXPECT_EQ(seen.a0, stand_ins[c.handler]);
        EXPECT_EQ(seen.ret, HANDLER_RETURN);
        EXPECT_EQ(seen.a1, record(buffered_input_records, c.slot));
        EXPECT_EQ(seen.a2, record(input_records, c.slot));
        EXPECT_EQ(seen.a6, record(object_slot_table, c.slot));
        EXPECT_EQ(seen.d0, 0xABCD0000u | 4u * c.handler);  // word operations only
        EXPECT_EQ(seen.d1, 0x12340000u | 4u * c.slot);
    }
}

TEST(ObjectInput, HandlerOffChangesNoRecord) {
    ObjectInput o(0, 2);
    o.frame(0x3F, 0xF0, 2);
    EXPECT_EQ(o.m.pc(), GameMachine::RETURN_SENTINEL);
    o.expect_other_slots_untouched(-1);
    EXPECT_EQ(o.m.a(1), record(buffered_input_records, 2));
    EXPECT_EQ(o.m.a(2), record(input_records, 2));
    EXPECT_EQ(o.m.a(6), record(object_slot_table, 2));
}

// ---- the two handler modes --------------------------------------------------------------------

TEST(ObjectInput, ScenePhaseClearsTheBufferedAndFinalRecordsOfTheSlot) {
    for (uint8_t handler : {1, 2}) {
        SCOPED_TRACE(int(handler));
        ObjectInput o(handler, 1);
        o.m.write8(scene_phase_2, 0x80);
        o.m.write16(button_map_a, 1);
        o.m.write16(button_map_b, 1);
        o.m.write32(record(input_records, 1), 0x1F2F3F4F);
        o.m.d(7) = 0x77777777;
        o.m.a(4) = o.object;
        ASSERT_TRUE(o.m.call(PROCESS_OBJECT_INPUT, 10'000));
        EXPECT_EQ(o.m.read32(record(buffered_input_records, 1)), 0u);
        EXPECT_EQ(o.m.read32(record(object_slot_table, 1)), 0u);
        EXPECT_EQ(o.m.read32(record(input_records, 1)), 0x1F2F3F4Fu);
        EXPECT_EQ(o.m.d(7), 0x77777777u);
        o.expect_other_slots_untouched(1);
    }
}

// Held $35 (buttons $30, directions up and left), pressed $4A: the buffered record keeps the held
// byte, the whole pressed byte, the pressed buttons beside the held directions and a fresh
// countdown; the final record is the same long when no map is chosen.
TEST(ObjectInput, BothModesBuildTheBufferedRecordAndCopyIt) {
    for (uint8_t handler : {1, 2}) {
        SCOPED_TRACE(int(handler));
        ObjectInput o(handler, 2);
        o.frame(0x35, 0x4A, 2);
        EXPECT_EQ(o.m.read32(record(buffered_input_records, 2)), 0x354A4504u);
        EXPECT_EQ(o.m.read32(record(object_slot_table, 2)), 0x354A4504u);
        EXPECT_EQ(o.m.read32(record(input_records, 2)) >> 16, 0x354Au);
        o.expect_other_slots_untouched(2);
    }
}

// One object over several frames: what the buffered record's +1 and +3 hold after each.
struct BufferFrame {
    uint8_t pressed;   // raw +1 this frame
    uint8_t buffered;  // buffered +1 after it
    uint8_t countdown; // buffered +3 after it
};

struct BufferCase {
    const char* what;
    uint8_t countdown_before;
    std::vector<BufferFrame> frames;
};

const BufferCase BUFFER_CASES[] = {
    {"button A shows on the frame of the press and four more",
     0,
     {{0x10, 0x10, 4}, {0, 0x10, 3}, {0, 0x10, 2}, {0, 0x10, 1}, {0, 0x10, 0}, {0, 0x00, 255},
      {0, 0x00, 254}}},
    {"new directions beside the buffered buttons",
     0,
     {{0x31, 0x31, 4}, {0x04, 0x34, 3}, {0x00, 0x30, 2}, {0x08, 0x38, 1}}},
    {"a new press restarts the countdown with the whole byte",
     0,
     {{0x10, 0x10, 4}, {0, 0x10, 3}, {0x22, 0x22, 4}, {0, 0x20, 3}}},
    {"a borrow leaves the raw byte, directions included",
     0,
     {{0x05, 0x05, 255}, {0x02, 0x02, 254}}},
    {"a countdown that wrapped keeps no buttons, none being left",
     255,
     {{0x03, 0x03, 254}}},
};

TEST(ObjectInput, ButtonBufferKeepsAPressForFourMoreFrames) {
    for (const BufferCase& c : BUFFER_CASES) {
        SCOPED_TRACE(c.what);
        ObjectInput o(1, 1);
        o.m.write32(record(buffered_input_records, 1), 0x00000000u | c.countdown_before);
        int n = 0;
        for (const BufferFrame& f : c.frames) {
            SCOPED_TRACE(n++);
            o.frame(0x00, f.pressed, 1);
            EXPECT_EQ(o.m.read8(record(buffered_input_records, 1) + 1), f.buffered);
            EXPECT_EQ(o.m.read8(record(buffered_input_records, 1) + 3), f.countdown);
            EXPECT_EQ(o.m.read8(record(object_slot_table, 1) + 1), f.buffered);
        }
    }
}

// ---- button remapping -------------------------------------------------------------------------

TEST(ObjectInput, ButtonMapReplacesTheButtonNibblesOfTheFinalRecord) {
    ObjectInput o(1, 1);
    put_button_map(o.m, 1, REVERSED);
    o.m.write16(button_map_a, 1);
    o.frame(0x12, 0x34, 1);
    // Buffered: held $12, pressed $34, buttons $30 beside directions 2, countdown 4.
    EXPECT_EQ(o.m.read32(record(buffered_input_records, 1)), 0x12343204u);
    // Final: nibble 1 -> $E0, nibble 3 -> $C0; directions and the countdown byte stay.
    EXPECT_EQ(o.m.read32(record(object_slot_table, 1)), 0xE2C4C204u);
    EXPECT_EQ(o.m.d(0), 0xFFFFFFF0u);
    EXPECT_EQ(o.m.d(1), 15u);
    EXPECT_EQ(o.m.a(0), BUTTON_MAP_TABLES + 16);
    EXPECT_EQ(o.m.d(7) & 0xFFFF, 16u);
    o.expect_other_slots_untouched(1);
}

TEST(ObjectInput, EachModeReadsItsOwnMapWord) {
    struct Case {
        uint8_t handler;
        uint16_t map_a, map_b;
        uint32_t final_record;
    };
    const Case cases[] = {
        {1, 0, 2, 0x12343204u},  // mode a with no map: the buffered record as it is
        {2, 0, 2, 0x22545204u},  // mode b with map 2
        {1, 2, 0, 0x22545204u},
        {2, 2, 0, 0x12343204u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handler " << int(c.handler) << " maps " << c.map_a << "/" << c.map_b);
        ObjectInput o(c.handler, 1);
        // Map 2: nibble 1 -> $20, nibble 3 -> $50, everything else to $F0.
        std::array<uint8_t, 16> map{};
        map.fill(0xF0);
        map[1] = 0x20;
        map[3] = 0x50;
        put_button_map(o.m, 2, map);
        o.m.write16(button_map_a, c.map_a);
        o.m.write16(button_map_b, c.map_b);
        o.frame(0x12, 0x34, 1);
        EXPECT_EQ(o.m.read32(record(object_slot_table, 1)), c.final_record);
    }
}

struct RemapCase {
    const char* what;
    uint32_t record_before;
    uint32_t record_after;
};

// Map 1 = REVERSED with entry 0 set: a zero nibble never reads it.
const RemapCase REMAP_CASES[] = {
    {"$12 becomes $02 OR entry 1", 0x12121200, 0xE2E2E200},
    {"zero nibbles are left alone", 0x0F0A0577, 0x0F0A0577},
    {"nibble 15 to entry 15, byte +3 untouched", 0xF1F2F3F4, 0x010203F4},
    {"each byte by its own nibble", 0x80402001, 0x70B0D001},
};

TEST(ObjectInput, RemapTakesEntryNOfTheMapForNibbleN) {
    for (const RemapCase& c : REMAP_CASES) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        std::array<uint8_t, 16> map = REVERSED;
        map[0] = 0xA0;
        put_button_map(m, 1, map);
        const uint32_t final_record = record(object_slot_table, 3);
        m.write32(final_record, c.record_before);
        m.a(6) = final_record;
        m.d(7) = 0x55550001;
        m.d(2) = 0x99990000;  // the upper byte of the low word is 0, as the modes leave it
        ASSERT_TRUE(m.call(REMAP_OBJECT_BUTTONS, 10'000));
        EXPECT_EQ(m.read32(final_record), c.record_after);
        EXPECT_EQ(m.d(7), 0x55550010u);
        EXPECT_EQ(m.a(0), BUTTON_MAP_TABLES + 16);
        EXPECT_EQ(m.d(0), 0xFFFFFFF0u);
        EXPECT_EQ(m.d(1), 15u);
    }
}

// ---- through the per-frame input step ---------------------------------------------------------

// input_mode $F0: both player objects get their records from their slots of the system's blocks.
TEST(ObjectInput, InputStepProcessesBothPlayerObjects) {
    GameMachine m;
    put_handler_table(m, {INPUT_OFF, INPUT_MODE_A, INPUT_MODE_B, INPUT_MODE_A});
    m.write8(input_mode, 0xF0);
    m.write8(player_object_1 + HANDLER_BYTE, 1);
    m.write8(player_object_1 + SLOT_BYTE, 1);
    m.write8(player_object_2 + HANDLER_BYTE, 2);
    m.write8(player_object_2 + SLOT_BYTE, 2);
    put_button_map(m, 3, REVERSED);
    m.write16(button_map_b, 3);
    const uint32_t p1 = Sys::p1_input_block, p2 = Sys::p2_input_block;  // held at +2, pressed at +3
    m.write8(p1 + 2, 0x21);
    m.write8(p1 + 3, 0x10);
    m.write8(p2 + 2, 0x88);
    m.write8(p2 + 3, 0x48);
    ASSERT_TRUE(m.call(UPDATE_INPUT_RECORDS, 20'000));
    EXPECT_EQ(m.a(4), player_object_2);
    EXPECT_EQ(m.read32(record(buffered_input_records, 1)), 0x21101104u);
    EXPECT_EQ(m.read32(record(object_slot_table, 1)), 0x21101104u);
    EXPECT_EQ(m.read32(record(buffered_input_records, 2)), 0x88484804u);
    EXPECT_EQ(m.read32(record(object_slot_table, 2)), 0x78B8B804u);  // map 3 reverses the nibbles
}

// ---- entries inside the code and the maps -----------------------------------------------------

TEST(ObjectInput, EntriesInsideTheStepKeepWhatTheCallerLeft) {
    struct Case {
        uint32_t entry;
        uint32_t a1, a2;  // expected at the handler
    };
    // From the slot read all three pointers move; from the second ADDA, A1 stays.
    const Case cases[] = {
        {FROM_SLOT, 0x101008, 0x102008},
        {FROM_ADDA, 0x101000, 0x102008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        put_handler_table(m, {0x0FF000, 0x0FF010, 0x0FF020, 0x0FF030});
        uint32_t handler = 0, a1 = 0, a2 = 0, a6 = 0;
        m.stand_in(0x0FF020, [&](GameMachine& g) {
            handler = g.pc();
            a1 = g.a(1);
            a2 = g.a(2);
            a6 = g.a(6);
        });
        m.write8(player_object_1 + SLOT_BYTE, 2);
        m.a(4) = player_object_1;
        m.a(1) = 0x101000;
        m.a(2) = 0x102000;
        m.a(6) = 0x103000;
        m.d(0) = 8;                                // handler 2 as the caller left it
        m.d(1) = c.entry == FROM_ADDA ? 8 : 0x55;  // from the ADDA on, D1 is 4 x slot
        ASSERT_TRUE(m.call(c.entry, 10'000));
        EXPECT_EQ(handler, 0x0FF020u);
        EXPECT_EQ(a1, c.a1);
        EXPECT_EQ(a2, c.a2);
        EXPECT_EQ(a6, 0x103008u);
    }
}

// From $00A512 the map data run ORI.B #$30,(A0), NEGX.W (A0) and the divide at $00A58A: a zero
// divisor raises vector 5 returning to $00A58C, else SUBA.W (A0),A0 runs into the line-1010 word.
TEST(ObjectInput, FirstMapDecodeEndsInAnException) {
    struct Case {
        uint32_t entry;
        uint32_t d0;
        int vector;
        uint32_t stacked_pc;
        uint16_t word_after;  // at (A0)
        uint32_t a0_after;
    };
    constexpr uint32_t DATA = 0x102000;
    // The word at DATA starts as $0102, X clear: ORI makes $3102, NEGX -$3102 = $CEFE.
    const Case cases[] = {
        {MAP_DECODE_A, 0x00010000, 5, MAP_DECODE_A_SUBA, 0xCEFE, DATA},
        {MAP_DECODE_A, 0x00000000, 5, MAP_DECODE_A_SUBA, 0xCEFE, DATA},
        {MAP_DECODE_A, 0x00000003, 10, 0x00A58E, 0xCEFE, DATA + 0x3102},  // $CEFE is negative
        {MAP_DECODE_A_SUBA, 0x00000000, 10, 0x00A58E, 0x0102, DATA - 0x0102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " d0 " << c.d0);
        GameMachine m;
        m.write16(DATA, 0x0102);
        m.a(0) = DATA;
        m.d(0) = c.d0;
        m.flag(FLAG_X) = 0;
        const uint32_t sp = m.a(7);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), m.read32(4u * static_cast<uint32_t>(c.vector)));
        EXPECT_EQ(m.a(7), sp - 6);
        EXPECT_EQ(m.read32(sp - 4), c.stacked_pc);
        EXPECT_EQ(m.read16(DATA), c.word_after);
        EXPECT_EQ(m.a(0), c.a0_after);
    }
}

// From $00A5EE (and $00A604) the maps decode as a loop with no way out: a block ends at the
// loop head whenever the cycle budget is reached.
TEST(ObjectInput, SecondMapDecodeLoopsUntilTheBudget) {
    for (uint32_t entry : {MAP_DECODE_B, MAP_DECODE_B_MID}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        GameMachine m;
        m.a(0) = 0x108000;
        m.d(4) = 0;
        m.d(7) = 0;
        m.a(1) = 0;
        const int64_t start = cpu.cycles;
        m.run_block(entry, start + 1000);
        EXPECT_EQ(m.pc(), MAP_DECODE_B);
        EXPECT_GE(cpu.cycles, start + 1000);
        EXPECT_LT(m.a(0), 0x108000u);  // each pass predecrements A0
    }
}

}  // namespace
