// Behaviour of the long-wait spawner and the two pickers: the wait it installs, the slot each
// random value selects, and the entries inside the kind-2 handler and the kind-2 table.
#include <gtest/gtest.h>

#include "37_object_handlers_3/phased_and_long_wait_figure_services.h"

namespace {

using namespace ambient_figures_b;

constexpr uint32_t KIND_2_TABLE = 0x019020, LONG_TABLE = 0x01906E;

struct Spawner : ::testing::Test {
    GameMachine m;
    FigureServices s;
    std::vector<uint32_t> reached;  // constructors jumped to

    void SetUp() override {
        s.install(m);
        m.a(4) = TASK;
    }
    // Fills a table with slots that name stand-in constructors, each recording its arrival.
    void fill_table(uint32_t table, int slots, uint32_t first) {
        std::vector<uint16_t> words;
        for (int i = 0; i < slots; ++i) {
            const uint32_t target = first + 0x10 * static_cast<uint32_t>(i);
            words.push_back(static_cast<uint16_t>(target >> 16));
            words.push_back(static_cast<uint16_t>(target));
            m.stand_in(target, [this, target](GameMachine& g) {
                reached.push_back(target);
                EXPECT_EQ(g.a(4), TASK);  // the constructor works on the spawner's block
            });
        }
        m.patch_rom(table, words);
    }
};

TEST_F(Spawner, LongWaitInstallsTheCountdownWaitWith300MorePasses) {
    for (uint16_t n : {uint16_t{0}, uint16_t{0x37}, uint16_t{255}}) {
        s.countdown = n;
        m.write32(TASK + HANDLER, WAIT_LONG);
        m.write32(TASK + PENDING, 0);
        run_pass(m, WAIT_LONG);
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), n + 300);
        EXPECT_EQ(m.read32(TASK + HANDLER), COUNTDOWN_WAIT_HANDLER);
        EXPECT_EQ(m.read32(TASK + PENDING), 0x01905Eu);
    }
    EXPECT_EQ(s.count(UPDATE) + s.count(DISPLAY), 0);
}

// The long wait reaches set_random_countdown by a JSR (d16,PC), not by the BSR.W of the other
// wait handlers: the same length and time, another opcode word in the program image.
TEST_F(Spawner, LongWaitCallsTheRandomCountdownByJsr) {
    EXPECT_EQ(m.read16(0x019040), 0x4EBA);
    EXPECT_EQ(static_cast<uint32_t>(0x019042 + static_cast<int16_t>(m.read16(0x019042))), 0x0188C6u);
}

TEST_F(Spawner, KindTwoPickerUsesTheLowThreeBitsOfTheRandomByte) {
    fill_table(KIND_2_TABLE, 8, 0x030000);
    const std::pair<uint8_t, int> cases[] = {{0x00, 0}, {0x05, 5}, {0xFF, 7}, {0xF8, 0}, {0x0B, 3}};
    for (const auto& [random, slot] : cases) {
        reached.clear();
        s.random.push_back(random);
        run_pass(m, 0x01900C);
        EXPECT_EQ(reached, std::vector<uint32_t>{0x030000u + 0x10u * static_cast<uint32_t>(slot)})
            << int(random);
    }
}

TEST_F(Spawner, LongPickerUsesAll16Slots) {
    // The last slot's low word is placed as code ($0190AC): that slot keeps it under a high
    // word of the test's own.
    fill_table(LONG_TABLE, 15, 0x031000);
    m.patch_rom(LONG_TABLE + 60, {0x0003});
    const uint32_t last = 0x030000u | m.read16(LONG_TABLE + 62);
    m.stand_in(last, [this, last](GameMachine&) { reached.push_back(last); });
    for (uint8_t nibble : {uint8_t{0}, uint8_t{9}, uint8_t{15}}) {
        reached.clear();
        s.nibble = nibble;
        run_pass(m, 0x01905E);
        EXPECT_EQ(reached, std::vector<uint32_t>{nibble == 15 ? last : 0x031000u + 0x10u * nibble});
    }
}

TEST_F(Spawner, EntryInsideTheKindTwoHandlerOrsItsImmediateIntoD1) {
    m.d(1) = 0x12345600;
    m.run_block(0x019000);
    EXPECT_EQ(m.d(1), 0x1234560Cu);
    EXPECT_EQ(pending_call(m), (RecordedCall{SET_TASK_HANDLER, 0x01900A}));
}

// The slots run as ORI.B #imm,D1 into ambient_wait_long_handler up to its first call. The
// slots below name constructors whose low bytes together OR to $FE.
TEST_F(Spawner, EntriesInsideTheKindTwoTableRunTheSlotsIntoTheLongWait) {
    const uint32_t slots[] = {0x0190C0, 0x0190DA, 0x0190EE, 0x019108,
                              0x01911C, 0x01932E, 0x019348, 0x019376};
    std::vector<uint16_t> words;
    for (uint32_t slot : slots) {
        words.push_back(static_cast<uint16_t>(slot >> 16));
        words.push_back(static_cast<uint16_t>(slot));
    }
    m.patch_rom(KIND_2_TABLE, words);
    const std::pair<uint32_t, uint8_t> cases[] = {{0x019020, 0xFE}, {0x019024, 0xFE}};
    for (const auto& [entry, ored] : cases) {
        uint8_t expected = 0;
        for (size_t i = (entry - KIND_2_TABLE) / 4; i < 8; ++i) expected |= static_cast<uint8_t>(slots[i]);
        ASSERT_EQ(expected, ored);
        m.d(1) = 0;
        set_ccr(m, 0x1F);
        const uint32_t stack = m.a(7);
        m.run_block(entry);
        EXPECT_EQ(m.d(1), ored);
        EXPECT_EQ(pending_call(m), (RecordedCall{SET_RANDOM_COUNTDOWN, 0x019044}));
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set; Z, V and C clear
        m.a(7) = stack;
        expect_verified_block(m, entry);
    }
}

}  // namespace
