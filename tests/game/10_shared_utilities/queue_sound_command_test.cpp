// queue_sound_command: a word goes into the queue once, in the order of its first request; a
// full queue or requests switched off drop the request after reading only the status byte; all
// registers come back; the two exits that other code enters; and the scan parked at its loop
// head while an output run empties the queue.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_queue.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

using namespace sound_queue;

TEST(QueueSoundCommand, QueuesEachWordOnceAndKeepsEveryRegister) {
    GameMachine m;
    for (int r = 1; r < 13; ++r) cpu.m68k_regs[r] = 0x01010101u * static_cast<uint32_t>(r);
    m.a(6) = 0x0E0E0E0E;
    const uint32_t sp = m.a(7);

    for (uint16_t word : {0x0012, 0x0012, 0x0034, 0x0012}) {
        SCOPED_TRACE(word);
        m.d(0) = 0xA5A50000u | word;
        const std::vector<uint32_t> before = registers();
        ASSERT_TRUE(m.call(QUEUE_SOUND_COMMAND));
        expect_registers_kept(before, {});
        EXPECT_EQ(m.a(7), sp);
    }
    EXPECT_EQ(queued_words(m), (std::vector<uint16_t>{0x0012, 0x0034}));
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);
    // The words are compared whole: the high byte alone does not make a duplicate.
    request(m, 0x0134);
    request(m, 0x3400);
    EXPECT_EQ(queued_words(m), (std::vector<uint16_t>{0x0012, 0x0034, 0x0134, 0x3400}));
}

// The 128th distinct word fills the queue; from then on every request is dropped, a new word
// too (it would land on the count), until the output run empties the queue.
TEST(QueueSoundCommand, TheHundredAndTwentyEighthWordFillsTheQueue) {
    GameMachine m;
    std::vector<uint16_t> words;
    for (uint16_t i = 1; i <= 127; ++i) {
        request(m, i);
        words.push_back(i);
    }
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 254);
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);

    request(m, 0x0080);
    words.push_back(0x0080);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 256);
    EXPECT_EQ(m.read8(SOUND_STATUS), QUEUE_FULL);
    EXPECT_EQ(queued_words(m), words);

    const uint32_t sp = m.a(7);
    const std::vector<AccessLogEntry> log = logged_call(m, QUEUE_SOUND_COMMAND);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 256);
    EXPECT_EQ(m.read16(SOUND_RING_READ), 0);
    EXPECT_EQ(m.a(7), sp);
    // A dropped request reads the status byte and nothing else of the block, and saves nothing.
    for (const AccessLogEntry& a : log) {
        if (a.addr >= sp - 16 && a.addr < sp) continue;  // the test's call and the return
        EXPECT_FALSE(a.is_write) << std::hex << a.addr;
        EXPECT_EQ(a.addr, SOUND_STATUS) << std::hex << a.addr;
    }

    output_run(m);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);
    request(m, 0x0081);
    EXPECT_EQ(queued_words(m), (std::vector<uint16_t>{0x0081}));
}

TEST(QueueSoundCommand, RequestsOffDropsEveryRequestUntilAReset) {
    GameMachine m;
    fill_queue(m, {0x0012});
    m.write8(SOUND_STATUS, REQUESTS_OFF);
    request(m, 0x0034);
    EXPECT_EQ(queued_words(m), (std::vector<uint16_t>{0x0012}));

    output_run(m);  // clears bits 1 and 5 only
    EXPECT_EQ(m.read8(SOUND_STATUS), REQUESTS_OFF);
    request(m, 0x0034);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
}

// The common exit and the decode inside the bit set before it: both restore D0, D1 and A0 from
// the stack and return; the decode first ORs $C8 into D5.b (N set, Z V C clear, X kept).
TEST(QueueSoundCommand, TheExitsEnteredOnTheirOwn) {
    struct Case {
        uint32_t entry;
        uint32_t d5_after;
        uint8_t ccr_after;
    };
    const Case cases[] = {
        {QUEUE_FULL_EXIT, 0x123456DA, 0x18},
        {QUEUE_EXIT, 0x12345612, 0x17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00ABCDEE);  // the caller
        m.a(7) -= 12;
        m.write32(m.a(7), 0x11110000);  // D0, D1 and A0 as the save left them
        m.write32(m.a(7) + 4, 0x22220001);
        m.write32(m.a(7) + 8, 0x33330002);
        const uint32_t sp = m.a(7);
        m.d(0) = 0xFFFFFFFF;
        m.d(1) = 0xFFFFFFFF;
        m.a(0) = 0xFFFFFFFF;
        m.d(5) = 0x12345612;
        set_ccr(m, 0x17);
        const std::vector<uint32_t> before = registers();

        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), 0x00ABCDEEu);
        EXPECT_EQ(m.a(7), sp + 16);
        EXPECT_EQ(m.d(0), 0x11110000u);
        EXPECT_EQ(m.d(1), 0x22220001u);
        EXPECT_EQ(m.a(0), 0x33330002u);
        EXPECT_EQ(m.d(5), c.d5_after);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_registers_kept(before, {0, 1, 5, 8});
    }
}

// An output run that comes while the scan waits at its loop head empties the queue under it.
// The scan goes on against the new count 0 (read afresh on every pass): its 16-bit index runs
// on from 2 through the old words, wraps, and would come back to 0 and append the word, but
// the addresses it reads, the queue's address -32768 to +32766, cover all 64 KB of work RAM,
// the stack with the request's own saved D0 included; that copy is met on the way and the
// request is dropped.
TEST(QueueSoundCommand, ScanParkedAtItsLoopHeadWhileTheOutputRunsDropsTheRequest) {
    GameMachine m;
    fill_queue(m, {0x0012, 0x0034});
    const uint32_t sp = m.a(7);
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.d(0) = 0xA5A50056;
    m.run_block(QUEUE_SOUND_COMMAND, 0);  // one pass, then the budget exit
    ASSERT_EQ(m.pc(), QUEUE_SCAN_HEAD);
    EXPECT_EQ(m.d(1) & 0xFFFF, 2u);
    EXPECT_EQ(m.read32(m.a(7)), 0xA5A50056u);  // the saved D0

    EXPECT_EQ(output_run(m), (std::vector<uint8_t>{0x12}));
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
    ASSERT_TRUE(m.run_until(GameMachine::RETURN_SENTINEL, 20'000'000));
    EXPECT_EQ(m.a(7), sp);
    EXPECT_EQ(m.d(0), 0xA5A50056u);
    EXPECT_EQ(m.read16(SOUND_QUEUE_COUNT), 0);
    EXPECT_EQ(m.read8(SOUND_STATUS), 0);
}

}  // namespace
