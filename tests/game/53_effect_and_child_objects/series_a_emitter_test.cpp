// The series-A emitter: one spawner a frame from its table while the owner stays in action 315,
// the signed spawn countdown, the end when the owner leaves the action, the spawners, and the
// entries that start inside the emitter's instructions and inside its table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "53_effect_and_child_objects/word_entry_fixture.h"

namespace {

using namespace effects;
using services::CREATE_TASK;
using word_entries::pushed;
using word_entries::run_one;

constexpr uint32_t EMITTER_FIRST_HANDLER = 0x04015E, EMITTER_HANDLER = 0x04016C, TABLE = 0x0401AC;
constexpr uint32_t COUNTDOWN = 138, NEXT_SPAWNER = 139;
constexpr uint16_t OWNER_ACTION = 315;

struct Spawner { uint32_t address, handler; };
const std::vector<Spawner> SPAWNERS = {{0x0401CC, 0x04026E}, {0x0401E0, 0x0402C8}, {0x0401F4, 0x040326},
                                       {0x040208, 0x040380}, {0x04021C, 0x0403DA}, {0x040230, 0x040434},
                                       {0x040244, 0x040492}, {0x040258, 0x0404F0}};

// Positions 0 to 2 of the table are the ROM's own; the test image gets spawners 1, 3 and 5.
void patch_table_head(GameMachine& m) {
    m.patch_rom(TABLE, {0x0004, 0x01CC, 0x0004, 0x01F4, 0x0004, 0x021C});
}

TEST(SeriesAEmitter, SpawnsFromTheTableInTurnWhileTheOwnerStaysInAction) {
    // The first frame clears the countdown and the index and spawns from position 0 at once.
    Effect e;
    patch_table_head(e.m);
    e.m.write16(OWNER + ACTION, OWNER_ACTION);
    e.m.write16(EFFECT + COUNTDOWN, 0x5555);
    e.place_owner(40, 50, 60, 0x80);
    ASSERT_TRUE(e.run(EMITTER_FIRST_HANDLER));
    EXPECT_EQ(e.handler(), EMITTER_HANDLER);
    EXPECT_EQ(e.m.read8(EFFECT + COUNTDOWN), 0);
    EXPECT_EQ(e.m.read8(EFFECT + NEXT_SPAWNER), 1);
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 40);
    EXPECT_EQ(e.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x040172}, {CREATE_TASK, 0x0401DE}}));
    EXPECT_EQ(e.s.registers(CREATE_TASK, REG_A0 + 6), (std::vector<uint32_t>{0x04026E}));

    // Every table position in turn; the index wraps from 7 to 0. The spawners' creations carry
    // the emitter as parent and priority $6000, D7's upper word kept.
    const std::vector<uint32_t> table = {0x0401CC, 0x0401F4, 0x04021C, 0x040244, 0x0401E0, 0x040208, 0x040230, 0x040258};
    for (uint8_t index = 0; index < 8; ++index) {
        Effect f;
        patch_table_head(f.m);
        f.m.write16(OWNER + ACTION, OWNER_ACTION);
        f.m.write8(EFFECT + NEXT_SPAWNER, index);
        f.m.d(7) = 0xABCD0000;
        ASSERT_TRUE(f.run(EMITTER_HANDLER));
        uint32_t spawner = table[index];
        uint32_t handler = 0;
        for (const Spawner& k : SPAWNERS) if (k.address == spawner) handler = k.handler;
        SCOPED_TRACE(index);
        EXPECT_EQ(f.recorded(), (std::vector<RecordedCall>{{COPY_PARENT_POSITION, 0x040172}, {CREATE_TASK, spawner + 18}}));
        EXPECT_EQ(f.s.registers(CREATE_TASK, REG_A0 + 6), (std::vector<uint32_t>{handler}));
        EXPECT_EQ(f.s.registers(CREATE_TASK, REG_D0 + 7), (std::vector<uint32_t>{0xABCD6000}));
        EXPECT_EQ(f.s.registers(CREATE_TASK, REG_D0 + 6), (std::vector<uint32_t>{EFFECT}));
        EXPECT_EQ(f.m.read8(EFFECT + NEXT_SPAWNER), (index + 1) & 7);
        EXPECT_EQ(f.m.read8(EFFECT + COUNTDOWN), 0);
    }
}

TEST(SeriesAEmitter, CountdownAndOwnerAction) {
    // The countdown is signed: 1 and 0 spawn, 2 to $7F wait, $80 spawns (the decrement overflows).
    struct Case { uint16_t owner_action; uint8_t count; bool ends, spawns; uint8_t count_after; };
    for (const Case& k : std::vector<Case>{{OWNER_ACTION, 0, false, true, 0}, {OWNER_ACTION, 1, false, true, 0},
                                          {OWNER_ACTION, 2, false, false, 1}, {OWNER_ACTION, 3, false, false, 2},
                                          {OWNER_ACTION, 0x7F, false, false, 0x7E}, {OWNER_ACTION, 0x80, false, true, 0},
                                          {OWNER_ACTION, 0x81, false, true, 0}, {314, 0, true, false, 0},
                                          {316, 5, true, false, 5}, {0x813B, 0, true, false, 0}}) {
        Effect e;
        patch_table_head(e.m);
        e.m.write16(OWNER + ACTION, k.owner_action);
        e.m.write8(EFFECT + COUNTDOWN, k.count);
        e.m.write8(EFFECT + NEXT_SPAWNER, 3);
        ASSERT_TRUE(e.run(EMITTER_HANDLER));
        SCOPED_TRACE(testing::Message() << std::hex << k.owner_action << " " << int(k.count));
        std::vector<uint32_t> expected{COPY_PARENT_POSITION};
        if (k.ends) expected.push_back(REMOVE_TASK);
        if (k.spawns) expected.push_back(CREATE_TASK);
        EXPECT_EQ(e.routines(), expected);
        EXPECT_EQ(e.m.read8(EFFECT + COUNTDOWN), k.count_after);
        EXPECT_EQ(e.m.read8(EFFECT + NEXT_SPAWNER), k.spawns ? 4 : 3);
    }
    // The end is a backward branch to end_effect: at the budget the block stops there.
    Effect e;
    e.m.a(3) = OWNER;
    e.m.write16(OWNER + ACTION, 0);
    run_one(e, 0x040172, 0);
    EXPECT_EQ(e.m.pc(), END_EFFECT);
}

TEST(SeriesAEmitter, SpawnCallWithoutTheIndexClear) {
    // Entered past the MOVEQ, D0's upper bits are added to the table address as they stand.
    Effect e;
    e.m.a(0) = TABLE;
    e.m.d(0) = 0x000C0000;
    e.m.write8(EFFECT + NEXT_SPAWNER, 7);
    e.m.write32(TABLE + 0xC001C, 0x040258);  // in work RAM
    run_one(e, 0x040192);
    EXPECT_EQ(e.m.a(0), 0x040258u);
    EXPECT_EQ(e.m.pc(), 0x040258u);
    EXPECT_EQ(pushed(e.m), 0x0401AAu);
    EXPECT_EQ(e.m.d(0), 0x000C001Cu);
    EXPECT_EQ(e.m.read8(EFFECT + NEXT_SPAWNER), 0);
    // From the MOVEQ the whole register is cleared first.
    Effect f;
    f.m.d(0) = 0xFFFF0000;
    f.m.write8(EFFECT + NEXT_SPAWNER, 5);
    f.m.a(0) = TABLE;
    run_one(f, 0x040190);
    EXPECT_EQ(f.m.d(0), 20u);
    EXPECT_EQ(f.m.pc(), 0x040208u);
}

TEST(SeriesAEmitter, SpawnersCreateWithWhatTheCallerLeft) {
    // Entered after the handler load, a spawner creates with the caller's A6; after the priority
    // load, with the caller's D7 as well.
    struct Case { uint32_t entry, a6, d7, returns_to; };
    for (const Case& k : std::vector<Case>{{0x0401D2, 0x123456, 0x6000, 0x0401DE}, {0x0401E6, 0x123456, 0x6000, 0x0401F2},
                                          {0x0401E4, 0x123456, 0x6000, 0x0401F2}, {0x04020E, 0x123456, 0x6000, 0x04021A},
                                          {0x0401D6, 0x654321, 0x7777, 0x0401DE}, {0x040212, 0x654321, 0x7777, 0x04021A},
                                          {0x0401EC, 0x654321, 0x7777, 0x0401F2}}) {
        Effect e;
        e.m.a(6) = k.a6;
        e.m.d(7) = 0x7777;
        e.m.d(6) = 1;
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.pc(), CREATE_TASK);
        EXPECT_EQ(pushed(e.m), k.returns_to);
        EXPECT_EQ(e.m.a(6), k.a6);
        EXPECT_EQ(e.m.d(7), k.d7);
        EXPECT_EQ(e.m.d(6), k.entry == 0x0401EC ? 1u : EFFECT);
    }
    for (const Spawner& k : SPAWNERS) {
        Effect e;
        run_one(e, k.address);
        EXPECT_EQ(e.m.a(6), k.handler);
        EXPECT_EQ(pushed(e.m), k.address + 18);
    }
}

TEST(SeriesAEmitter, EntriesInsideTheTableAndTheSpawners) {
    // Table words as ORI.B #imm,D4: the low bytes of the spawner addresses.
    struct Case { uint32_t entry; uint32_t d4_before, d4_after; };
    for (const Case& k : std::vector<Case>{{0x0401B8, 0x12345600, 0x123456FC}, {0x0401BC, 0x12345600, 0x123456F8},
                                          {0x0401C0, 0x12345600, 0x12345678}, {0x0401C4, 0x12345600, 0x12345678},
                                          {0x0401C8, 0x12345601, 0x12345659}, {0x0401BA, 0x1234FFFF, 0x1234007C},
                                          {0x0401BA, 0x1234FFFB, 0x12340078}}) {
        Effect e;
        e.m.d(4) = k.d4_before;
        e.m.a(0) = 0x100A01;
        e.m.d(0) = 0;
        run_one(e, k.entry);
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        EXPECT_EQ(e.m.d(4), k.d4_after);
        EXPECT_EQ(e.m.pc(), CREATE_TASK);
        EXPECT_EQ(e.m.a(6), 0x04026Eu);
        EXPECT_EQ(pushed(e.m), 0x0401DEu);
    }
    // BSET D0,-(A0) of $0401BA: A0 steps back one byte and bit (D0 mod 8) of it is set.
    Effect e;
    e.m.a(0) = 0x100A01;
    e.m.d(0) = 10;
    run_one(e, 0x0401BA);
    EXPECT_EQ(e.m.a(0), 0x100A00u);
    EXPECT_EQ(e.m.read8(0x100A00), 0x04);
    // ANDI.B #4 of the byte at A0 + $58 + D0.w.
    Effect f;
    f.m.a(0) = 0x100A00;
    f.m.d(0) = 0x0000FFFE;
    f.m.write8(0x100A56, 0xFF);
    run_one(f, 0x0401C6);
    EXPECT_EQ(f.m.read8(0x100A56), 0x04);
    // The spawn call's words: a NOP, ORI.B into D0, ORI.B #0 through A6 (read and written back).
    Effect g;
    patch_table_head(g.m);
    g.m.d(0) = 0x12;
    g.m.a(6) = 0x100A10;
    g.m.write8(0x100A10, 0x5A);
    g.m.write8(EFFECT + NEXT_SPAWNER, 1);
    g.m.a(0) = TABLE;
    run_one(g, 0x04018E);
    EXPECT_EQ(g.m.a(6), 0x100A11u);
    EXPECT_EQ(g.m.read8(0x100A10), 0x5A);
    EXPECT_EQ(g.m.d(0), 0x04u);
    for (uint32_t entry : {0x040184u, 0x040188u}) {
        Effect h;
        patch_table_head(h.m);
        h.m.d(0) = 0x12345600;
        h.m.write8(EFFECT + COUNTDOWN, 9);
        run_one(h, entry);
        // From the NOP the countdown is cleared; ORI.B #$8A,D0 takes the clear's last words.
        EXPECT_EQ(h.m.read8(EFFECT + COUNTDOWN), entry == 0x040184 ? 0 : 9);
        EXPECT_EQ(h.m.d(0), 0u);
        EXPECT_EQ(pushed(h.m), 0x0401AAu);
    }
    // ORI.B #$6E into D0 on a create_task call's address word, then the spawner's RTS.
    for (uint32_t entry : {0x040202u, 0x040216u, 0x04023Eu}) {
        Effect h;
        h.m.d(0) = 0x80;
        h.m.a(7) = word_entries::STACK_TOP - 4;
        h.m.write32(h.m.a(7), 0x00ABCDEE);
        h.m.run_block(entry);
        EXPECT_EQ(h.m.d(0), 0xEEu);
        EXPECT_EQ(h.m.pc(), 0x00ABCDEEu);
    }
    // The emitter's handler store entered on its low word: ORI.B #$6C into D4, then the handler.
    Effect h;
    h.m.d(4) = 0x01;
    run_one(h, 0x040168);
    EXPECT_EQ(h.m.d(4), 0x6Du);
    EXPECT_EQ(h.m.pc(), COPY_PARENT_POSITION);
}

TEST(SeriesAEmitter, TableEntriesServedByTheRomWords) {
    // Positions 0 and 2 are entered on words the ROM holds: with stand-in spawner addresses the
    // eight and the six ORI.B together give D4 $FC, then spawner 1 creates member 1.
    for (uint32_t entry : {TABLE, TABLE + 8}) {
        Effect e;
        patch_table_head(e.m);
        e.m.d(4) = 0x11111100;
        run_one(e, entry);
        EXPECT_EQ(e.m.d(4), 0x111111FCu);
        EXPECT_EQ(e.m.pc(), CREATE_TASK);
        EXPECT_EQ(e.m.a(6), 0x04026Eu);
        EXPECT_EQ(pushed(e.m), 0x0401DEu);
        Effect f;
        patch_table_head(f.m);
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, entry);
    }
}

// Stand-in words for the afterimage code that the $6000 words of the spawners branch into, as its
// description has it: the set-up from $042DE2 (the flag byte, the owner's action into D0, three
// bytes from (A0)+, +129 from +128, +112 from (A0) or the owner's bit 0 for $FF, the action call,
// update_object, RTS). The handler's calls at $042E36 and $042E46 are the ROM's own BSR.W words.
void patch_afterimage_code(GameMachine& m) {
    m.patch_rom(0x042DE2, {0x197C, 0x00FF, 0x008D, 0x302B, 0x0060, 0x1958, 0x0074, 0x1958, 0x0075, 0x1958, 0x0080,
                           0x196C, 0x0080, 0x0081, 0x1950, 0x0070, 0x0C10, 0x00FF, 0x6600, 0x000E, 0x196B, 0x0070,
                           0x0070, 0x022C, 0x0001, 0x0070, 0x08EC, 0x0006, 0x007F, 0x4EB9, 0x0000, 0xE9DC, 0x4EB9,
                           0x0000, 0xE9F8, 0x4E75});
}

TEST(SeriesAEmitter, SpawnerWordsBranchIntoTheAfterimageCode) {
    const uint32_t BYTES = 0x100A00;
    struct Case { uint32_t entry; uint8_t last_byte; uint32_t next_pc, returns_to; };
    for (const Case& k : std::vector<Case>{{0x0401D4, 0x05, SET_OBJECT_ACTION, 0x042E22},
                                          {0x0401D4, 0xFF, SET_OBJECT_ACTION, 0x042E22},
                                          {0x0401E8, 0x05, SET_OBJECT_ACTION, 0x042E22},
                                          {0x0401E8, 0xFF, SET_OBJECT_ACTION, 0x042E22},
                                          {0x040210, 0x05, UPDATE_OBJECT, 0x042E28},
                                          {0x040224, 0x05, 0x04308C, 0x042E3A},
                                          {0x040238, 0x05, 0x0430BA, 0x042E4A}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << int(k.last_byte));
        Effect e;
        patch_afterimage_code(e.m);
        e.m.a(3) = OWNER;
        e.m.write16(OWNER + ACTION, 0x0123);
        e.m.write8(OWNER + SIDE_BYTE, 0x33);
        e.m.write8(EFFECT + SIDE_BYTE, 0x44);
        e.m.a(0) = BYTES;
        for (uint8_t i = 0; i < 3; ++i) e.m.write8(BYTES + i, static_cast<uint8_t>(0xA1 + i));
        e.m.write8(k.entry == 0x0401E8 ? BYTES : BYTES + 3, k.last_byte);  // the byte the test reads
        e.m.d(0) = 0x00000001;
        e.m.d(1) = 0x00000002;
        e.m.d(4) = 0x00000001;
        run_one(e, k.entry);
        EXPECT_EQ(e.m.pc(), k.next_pc);
        EXPECT_EQ(pushed(e.m), k.returns_to);
        if (k.entry == 0x0401D4) {
            // The whole set-up: three bytes taken from (A0)+, the fourth read in place.
            EXPECT_EQ(e.m.read8(EFFECT + 141), 0xFF);
            EXPECT_EQ(e.m.d(0), 0x00000123u);
            EXPECT_EQ(e.m.read8(EFFECT + 116), 0xA1);
            EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_BYTE), 0xA2);
            EXPECT_EQ(e.m.read8(EFFECT + 128), 0xA3);
            EXPECT_EQ(e.m.read8(EFFECT + 129), 0xA3);
            EXPECT_EQ(e.m.a(0), BYTES + 3);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.last_byte == 0xFF ? 0x01 : k.last_byte);
            EXPECT_TRUE(e.m.read8(EFFECT + OBJECT_FLAGS) & 0x40);
        } else if (k.entry == 0x0401E8) {
            // From the test of the byte at A0: the loads before it are two ORI.L.
            EXPECT_EQ(e.m.d(0), 0x196C0081u);
            EXPECT_EQ(e.m.d(1), 0x19500072u);
            EXPECT_EQ(e.m.read8(EFFECT + 141), 0x00);
            EXPECT_EQ(e.m.a(0), BYTES);
            EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.last_byte == 0xFF ? 0x01 : 0x44);
        } else if (k.entry == 0x040210) {
            EXPECT_EQ(e.m.d(0), 0xDDu);
        } else if (k.entry == 0x040224) {
            EXPECT_EQ(e.m.d(4), 0x37u);
        }
        Effect f;
        patch_afterimage_code(f.m);
        f.m.a(3) = OWNER;
        f.m.a(0) = BYTES;
        f.m.a(7) = word_entries::STACK_TOP;
        expect_verified_block(f.m, k.entry);
    }
}

}  // namespace
