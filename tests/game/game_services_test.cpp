// The shared stand-ins themselves, on a caller patched into unused ROM: every call is recorded
// with its return address, registers and the block it watches, effects chosen by the test run
// and their writes are recorded, and the random services hand out the values a test queues.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_machine.h"
#include "game_services.h"

namespace {

using namespace services;

// The caller's code begins at CALLER, so the expected return addresses are byte offsets from it.
// The patched lea spells BLOCK out as $0010, $0400, so the two must change together.
constexpr uint32_t CALLER = 0x0F0000, BLOCK = 0x100400;

// moveq #5,d0; jsr queue_sound_command; lea BLOCK,a4; jsr update_object; jsr random_byte;
// move.l d0,d1; jsr random_byte; rts
void patch_caller(GameMachine& m) {
    m.patch_rom(CALLER, {0x7005, 0x4EB9, 0x0007, 0x5302, 0x49F9, 0x0010, 0x0400, 0x4EB9, 0x0000, 0xE9F8,
                         0x4EB9, 0x0007, 0x2E80, 0x2200, 0x4EB9, 0x0007, 0x2E80, 0x4E75});
}

TEST(GameServices, RecordsEachCallWithItsRegistersAndTheBlockItWatches) {
    GameMachine m;
    patch_caller(m);
    GameServices s(m);
    s.all();
    // One value for two calls: the caller copies the first result to D1 before the second call
    // overwrites D0.
    s.random_values = {0x42};
    m.write32(BLOCK + 32, 0x00010000);
    m.write32(BLOCK + 52, 0x00008000);
    ASSERT_TRUE(m.call(CALLER));

    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, UPDATE_OBJECT, RANDOM_BYTE, RANDOM_BYTE}));
    // A return address is the byte after its six-byte jsr: moveq fills bytes 0-1 and the first jsr
    // bytes 2-7, hence + 8; the six-byte lea and the second jsr then lead to + 20.
    EXPECT_EQ(s.recorded(), (std::vector<RecordedCall>{{QUEUE_SOUND_COMMAND, CALLER + 8},
                                                       {UPDATE_OBJECT, CALLER + 20},
                                                       {RANDOM_BYTE, CALLER + 26},
                                                       {RANDOM_BYTE, CALLER + 34}}));
    EXPECT_EQ(s.words(QUEUE_SOUND_COMMAND, REG_D0), (std::vector<uint16_t>{5}));
    const ServiceCall update = s.calls_to(UPDATE_OBJECT).at(0);
    EXPECT_EQ(update.a(4), BLOCK);
    EXPECT_EQ(update.memory_at, BLOCK);
    // Big-endian memory: the word at +32 is the upper half of $00010000, still the starting
    // position because no effect ran.
    EXPECT_EQ(update.memory16(32), 0x0001);
    EXPECT_TRUE(update.changes.empty()) << "a stand-in without an effect writes nothing";
    EXPECT_TRUE(s.calls_to(QUEUE_SOUND_COMMAND).at(0).memory.empty()) << "the sound service watches no block";
    // The queued value, then 0 once the queue is empty.
    EXPECT_EQ(m.d(1), 0x42u);
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(s.count(RANDOM_BYTE), 2);
}

TEST(GameServices, ChosenEffectsRunAndTheirWritesAreRecorded) {
    GameMachine m;
    patch_caller(m);
    GameServices s(m);
    s.object_services().sound_services();
    s.stand_in(UPDATE_OBJECT, service_effects::moves_by_velocities(), 16, true);
    std::vector<uint16_t> heard;
    // Captured by reference, so heard must outlive every call the machine makes to this service.
    s.stand_in(QUEUE_SOUND_COMMAND, [&heard](ServiceContext& c) { heard.push_back(static_cast<uint16_t>(c.d(0))); });
    s.stand_in(RANDOM_BYTE, service_effects::returns_d0(7));
    m.write32(BLOCK + 32, 0x00010000);
    m.write32(BLOCK + 52, 0x00008000);
    m.write32(BLOCK + 40, 0x00000010);
    // A velocity of -16 in two's complement: $00000010 + $FFFFFFF0 carries out of 32 bits and
    // leaves 0.
    m.write32(BLOCK + 60, 0xFFFFFFF0);
    ASSERT_TRUE(m.call(CALLER));

    EXPECT_EQ(heard, (std::vector<uint16_t>{5}));
    EXPECT_EQ(m.read32(BLOCK + 32), 0x00018000u);
    EXPECT_EQ(m.read32(BLOCK + 40), 0u);
    // Writes are listed, not differences: +36 appears with 0 although the test sets no velocity
    // for it. The first entry is $00010000 + $00008000.
    EXPECT_EQ(s.calls_to(UPDATE_OBJECT).at(0).changes,
              (std::vector<MemoryChange>{{BLOCK + 32, 4, 0x00018000}, {BLOCK + 36, 4, 0}, {BLOCK + 40, 4, 0}}));
    EXPECT_EQ(m.d(1), 7u);
}

TEST(GameServices, AWatchedPlaceIsRecordedAsTheCallFoundIt) {
    GameMachine m;
    patch_caller(m);
    GameServices s(m);
    s.all();
    constexpr uint32_t GLOBALS = 0x105698;
    m.write32(GLOBALS, 0x11223344);
    s.stand_in_watching(QUEUE_SOUND_COMMAND, GLOBALS, 4, [](ServiceContext& c) { c.write16(GLOBALS, 0xBEEF); });
    ASSERT_TRUE(m.call(CALLER));

    const ServiceCall sound = s.calls_to(QUEUE_SOUND_COMMAND).at(0);
    EXPECT_EQ(sound.memory_at, GLOBALS);
    EXPECT_EQ(sound.watched8(GLOBALS + 1), 0x22);
    EXPECT_EQ(sound.watched16(GLOBALS + 2), 0x3344);
    // The effect overwrites only the upper word, so memory ends as $BEEF3344 while the record
    // still holds all four original bytes.
    EXPECT_EQ(sound.watched32(GLOBALS), 0x11223344u) << "the place before the effect wrote it";
    EXPECT_EQ(s.watched16(QUEUE_SOUND_COMMAND, GLOBALS + 2), std::vector<uint16_t>{0x3344});
    EXPECT_EQ(sound.changes, (std::vector<MemoryChange>{{GLOBALS, 2, 0xBEEF}}));
    EXPECT_EQ(m.read16(GLOBALS), 0xBEEF);
}

TEST(GameServices, AListTakingServiceRecordsTheMessageListAndEmptiesIt) {
    GameMachine m;
    GameServices s(m);
    s.stand_in_taking_list(SYS_WAIT_FRAME);
    m.write32(SYS_MESSAGE_LIST, 0x00C16000);
    m.write16(SYS_MESSAGE_LIST + 4, 0x1234);
    // The end pointer is one past the last word: + 6 bytes makes a list of three words.
    m.write32(SYS_MESSAGE_LIST_END, SYS_MESSAGE_LIST + 6);
    EXPECT_EQ(message_list(m), (std::vector<uint16_t>{0x00C1, 0x6000, 0x1234}));
    ASSERT_TRUE(m.call(SYS_WAIT_FRAME));
    // The second call proves the emptying: it finds the end pointer back at the start and records
    // an empty list.
    ASSERT_TRUE(m.call(SYS_WAIT_FRAME));

    EXPECT_EQ(s.lists(SYS_WAIT_FRAME), (std::vector<std::vector<uint16_t>>{{0x00C1, 0x6000, 0x1234}, {}}));
    EXPECT_EQ(m.read32(SYS_MESSAGE_LIST_END), SYS_MESSAGE_LIST);
    // Emptying is a single long write to the end pointer; the list's words are not cleared.
    EXPECT_EQ(s.calls().at(0).changes, (std::vector<MemoryChange>{{SYS_MESSAGE_LIST_END, 4, SYS_MESSAGE_LIST}}));
    EXPECT_TRUE(s.calls().at(0).memory.empty()) << "the list is kept apart from any watched memory";

    // Taking the list and watching a global at once; the flags at the call are kept as well.
    constexpr uint32_t CURSOR = 0x10FCE2;
    s.stand_in_taking_list_watching(SYS_RUN_MESSAGE_LIST, CURSOR, 2);
    m.write16(CURSOR, 3);
    // Overwrites the first word only; with the end at + 2, the $6000 and $1234 left from before
    // must not be recorded.
    m.write16(SYS_MESSAGE_LIST, 0x0505);
    m.write32(SYS_MESSAGE_LIST_END, SYS_MESSAGE_LIST + 2);
    m.flag(FLAG_Z) = 1;
    m.flag(FLAG_MASK) = 7;
    ASSERT_TRUE(m.call(SYS_RUN_MESSAGE_LIST));
    const ServiceCall walk = s.calls_to(SYS_RUN_MESSAGE_LIST).at(0);
    EXPECT_EQ(walk.list, std::vector<uint16_t>{0x0505});
    EXPECT_EQ(walk.watched16(CURSOR), 3);
    EXPECT_EQ(walk.flags[FLAG_Z], 1);
    EXPECT_EQ(walk.flags[FLAG_MASK], 7);
    // Z is bit 2 of the condition codes; the mask leaves the other flags, which this test does not
    // set, out of the check.
    EXPECT_EQ(walk.ccr() & 0x04, 0x04);
}

}  // namespace
