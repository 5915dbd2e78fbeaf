// run_transfer_queue as the frame work calls it: the offset cleared before the text layer's state
// machine runs, then every queued record copied row by row into video RAM through the video
// registers, and the queue marked empty. The state machine belongs to other code and is stood in
// for. The dispatcher gives each block a budget that is spent at once, so every run here also
// leaves and resumes at each back edge; record widths without a translation of their own run
// in the interpreter up to the next translated move.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "queue_consumer_fixture.h"

namespace {

using namespace queue_consumer;

constexpr int64_t STATE_MACHINE_CYCLES = 16;

// What the frame work's call finds when it reaches the state machine.
struct AtStateMachine {
    int calls = 0;
    uint16_t offset = 0xEEEE;
    uint32_t a5 = 0, a6 = 0, return_address = 0;
    uint16_t modulo = 0;
};

void stand_in_state_machine(GameMachine& m, AtStateMachine* seen) {
    m.stand_in(
        RUN_TEXT_LAYER_STATE,
        [seen](GameMachine& g) {
            ++seen->calls;
            const uint8_t* ram = get_work_ram();  // unrecorded: the run's own reads are counted
            seen->offset = static_cast<uint16_t>(ram[OFFSET & 0xFFFF] << 8 | ram[(OFFSET & 0xFFFF) + 1]);
            seen->a5 = g.a(5);
            seen->a6 = g.a(6);
            seen->return_address = g.read32(g.a(7));
            seen->modulo = video_state.vram_modulo;
        },
        STATE_MACHINE_CYCLES);
}

void set_registers(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11110000u * (r + 1) + 0x0101u * r;
    for (int r = 0; r < 5; ++r) m.a(r) = 0x00600000u + 0x10 * r;
    m.a(6) = 0x00ABCDEF;
}

struct Drain {
    const char* name;
    std::vector<Record> records;
    uint8_t ccr_in;
};

std::vector<uint16_t> words(uint16_t first, size_t n) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(static_cast<uint16_t>(first + 0x0111 * i));
    return out;
}

const Drain drains[] = {
    {"empty queue", {}, 0x1F},
    {"two rows of two", {{0x7096, 0x0001, 0x0001, {0xA001, 0xB002, 0xC003, 0xD004}}}, 0x1B},
    {"one word", {{0x70A3, 0x0000, 0x0000, {0x0E41}}}, 0x10},
    {"a full row of forty", {{0x7002, 39, 0, words(0x1000, 40)}}, 0x00},
    {"rows without a word, then a record of one",
     {{0x70A0, 0xFFFF, 0x0001, {}}, {0x7123, 0x0000, 0x0000, {0x6F31}}},
     0x1F},
    {"two records of widths without a translation",
     {{0x7100, 4, 1, words(0x2000, 10)}, {0x7240, 1, 2, words(0x3000, 6)}},
     0x04},
    {"data words $0000 and $FFFF copied as they are", {{0x7400, 2, 1, {0, 0xFFFF, 0, 0xFFFF, 0, 0}}}, 0x1F},
};

class RunTransferQueue : public ::testing::TestWithParam<Drain> {};

TEST_P(RunTransferQueue, CopiesEveryRecordAndMarksTheQueueEmpty) {
    const Drain& c = GetParam();
    GameMachine m;
    AtStateMachine seen;
    stand_in_state_machine(m, &seen);
    fill_vram();
    const uint32_t end = put_queue(m, c.records);
    set_registers(m);
    set_ccr(m, c.ccr_in);
    const std::vector<uint32_t> before = registers();
    const uint32_t sp = m.a(7);
    const Counters start = counters();

    std::vector<AccessLogEntry> log;
    log = recorded([&] { ASSERT_TRUE(m.call(RUN_TRANSFER_QUEUE)); });

    // The offset is 0 before the state machine runs, and the walk has not begun then.
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.offset, 0);
    EXPECT_EQ(seen.a5, 0x108000u);
    EXPECT_EQ(seen.a6, 0x3C0000u);
    EXPECT_EQ(seen.return_address, AFTER_STATE_MACHINE);
    EXPECT_EQ(seen.modulo, 1);

    EXPECT_EQ(video_writes_in(log), video_writes_of(c.records));
    for (const Record& rec : c.records)
        for (uint32_t r = 0; r < rec.rows(); ++r)
            for (uint32_t k = 0; k < rec.width(); ++k)
                EXPECT_EQ(vram(rec.address + r + 32 * k), rec.data[r * rec.width() + k])
                    << std::hex << "row $" << rec.address + r << " word " << k;

    // The clears write without reading; the first queue word is read by the test and, when it
    // starts a record, again as its address.
    uint32_t offset_reads = 0, first_word_reads = 0;
    for (const AccessLogEntry& e : log) {
        if (e.is_write) continue;
        offset_reads += e.addr == OFFSET;
        first_word_reads += e.addr == QUEUE;
    }
    EXPECT_EQ(offset_reads, 0u);
    EXPECT_EQ(first_word_reads, c.records.empty() ? 1u : 2u);

    EXPECT_EQ(m.read16(OFFSET), 0);
    EXPECT_EQ(m.read16(QUEUE), 0x0000);
    EXPECT_EQ(m.read16(end + 2), STALE);
    if (!c.records.empty()) {
        EXPECT_EQ(m.read16(QUEUE + 2), c.records[0].width_minus_1) << "the records stay behind the mark";
    }

    EXPECT_EQ(m.a(6), 0x3C0000u);
    EXPECT_EQ(m.a(3), end);
    EXPECT_EQ(m.a(7), sp);
    if (c.records.empty()) {
        EXPECT_EQ(video_state.vram_modulo, 1);
        EXPECT_EQ(video_state.vram_addr, 0x1234);
        expect_registers_kept(before, {11, 14});
        EXPECT_EQ(ccr(), (c.ccr_in & 0x10) | 0x04);  // X as found
    } else {
        const Record& last = c.records.back();
        const uint16_t last_row = static_cast<uint16_t>(last.address + last.rows_minus_1);
        const uint16_t d0 = static_cast<uint16_t>(-4 * static_cast<int16_t>(last.width_minus_1));
        EXPECT_EQ(video_state.vram_modulo, 0x20);
        EXPECT_EQ(video_state.vram_addr, static_cast<uint16_t>(last_row + 32 * last.width()) & 0x7FFF);
        EXPECT_EQ(m.d(3), (before[3] & 0xFFFF0000) | static_cast<uint16_t>(last_row + 1));
        EXPECT_EQ(m.d(2), before[2] | 0xFFFF);
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFF0000) | d0);
        EXPECT_EQ(m.a(0), static_cast<uint32_t>(0x1C7C + static_cast<int16_t>(d0)));
        expect_registers_kept(before, {0, 2, 3, 8, 11, 14});
        EXPECT_EQ(ccr(), 0x04);  // X from the last row advance, which does not carry here
    }
    expect_added(start, call_cycles(c.records, STATE_MACHINE_CYCLES), call_instructions(c.records));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunTransferQueue, ::testing::ValuesIn(drains), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// Each data word is read from the queue just before it goes to VRAM_DATA.
TEST(RunTransferQueue, ReadsEachWordJustBeforeItsWrite) {
    GameMachine m;
    m.stand_in(RUN_TEXT_LAYER_STATE);
    const std::vector<Record> records = {{0x7300, 2, 1, words(0x4000, 6)}};
    put_queue(m, records);
    std::vector<AccessLogEntry> log;
    log = recorded([&] { ASSERT_TRUE(m.call(RUN_TRANSFER_QUEUE)); });

    uint32_t data_writes = 0;
    uint32_t expected_source = QUEUE + 6;
    for (size_t i = 0; i < log.size(); ++i) {
        if (!(log[i].is_write && log[i].addr == VRAM_DATA)) continue;
        ++data_writes;
        ASSERT_GT(i, 0u);
        const AccessLogEntry& read = log[i - 1];
        EXPECT_FALSE(read.is_write);
        EXPECT_EQ(read.addr, expected_source);
        EXPECT_EQ(read.value, log[i].value);
        expected_source += 2;  // the second row's words follow the first's
    }
    EXPECT_EQ(data_writes, 6u);
}

// The writers and the consumer meet only through the queue: a record that queue_text appends
// reaches video RAM at the next drain, and the next pass's writer starts again at $1041DC.
TEST(RunTransferQueue, DrainsWhatTheTextWriterQueued) {
    constexpr uint32_t QUEUE_TEXT = 0x001686, STRING = 0x106000;
    GameMachine m;
    m.stand_in(RUN_TEXT_LAYER_STATE);
    fill_vram();
    m.write16(QUEUE, 0x0000);
    m.write16(OFFSET, 0);
    const char* text = "GAMEOVER";
    for (uint32_t i = 0; i < 8; ++i) m.write8(STRING + i, static_cast<uint8_t>(text[i]));

    auto queue_text = [&](uint16_t address, uint16_t width_minus_1, uint16_t rows_minus_1, uint32_t source) {
        m.d(0) = 0x2300;
        m.d(1) = width_minus_1;
        m.d(2) = rows_minus_1;
        m.d(3) = address;
        m.a(0) = source;
        ASSERT_TRUE(m.call(QUEUE_TEXT));
    };
    queue_text(0x7196, 3, 1, STRING);  // "GAME" over "OVER"
    queue_text(0x7300, 0, 0, STRING + 4);
    ASSERT_TRUE(m.call(RUN_TRANSFER_QUEUE));
    for (uint32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(vram(0x7196 + 32 * k), 0x2300 | static_cast<uint8_t>(text[k]));
        EXPECT_EQ(vram(0x7197 + 32 * k), 0x2300 | static_cast<uint8_t>(text[4 + k]));
    }
    EXPECT_EQ(vram(0x7300), 0x2300 | 'O');

    queue_text(0x7010, 0, 0, STRING + 1);
    EXPECT_EQ(m.read16(QUEUE), 0x7010) << "the next pass's record starts the queue again";
    EXPECT_EQ(m.read16(OFFSET), 8);
    ASSERT_TRUE(m.call(RUN_TRANSFER_QUEUE));
    EXPECT_EQ(vram(0x7010), 0x2300 | 'A');
    EXPECT_EQ(m.read16(QUEUE), 0x0000);
}

}  // namespace
