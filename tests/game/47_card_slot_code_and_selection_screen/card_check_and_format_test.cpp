// check_tool_card, format_tool_card and fill_card_data_area: the palettes, the header compare, the
// message, the wait for A+B+C+D, the header write and the fill between the latches, its budget
// exits, and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "tool_fixture.h"

namespace {

using namespace tools;

// Runs the tool card's check, format and data fill on a machine that logs bus accesses. The check
// copies the palettes and compares six header words; a match moves the task on to the handler at
// 0x030094, a mismatch queues a message and goes straight into the format handler's first wait.
// Once player two holds all four buttons, the format makes two latch writes, writes the header,
// fills the data area, makes two more latch writes and moves the task on to the same handler. The
// tests compare these accesses in order, then cut the fill by budget and enter it midway.
constexpr uint32_t CHECK_TOOL_CARD = 0x02FFAC, FORMAT_TOOL_CARD = 0x03001E, FILL_CARD_DATA_AREA = 0x03004C;
constexpr uint16_t TAG[6] = {0x5041, 0x5454, 0x4552, 0x4E20, 0x5449, 0x4D45};  // "PATTERN TIME"

// The first matching_words header words are right and the rest are 0x2020, which occurs nowhere in
// TAG, so the compare must stop at exactly that index.
void show_card(ToolMachine& t, int matching_words) {
    t.card_present();
    for (int i = 0; i < 6; ++i) t.dev.card[0x800100 + 2 * i] = i < matching_words ? TAG[i] : 0x2020;
}

std::vector<uint16_t> palette_words() {
    std::vector<uint16_t> w;
    // All 32 values differ, so a word copied twice or out of order changes the comparison.
    for (uint16_t i = 0; i < 32; ++i) w.push_back(static_cast<uint16_t>(0x1000 + 0x111 * i));
    return w;
}

TEST(CheckToolCard, CopiesThePalettesAndSendsAToolCardToTheScreen) {
    ToolMachine t;
    t.m.patch_rom(0x030C7E, palette_words());
    show_card(t, 6);
    ASSERT_TRUE(t.m.call(CHECK_TOOL_CARD));
    const std::vector<BusAccess> palette = t.dev.writes_in(0x400000, 0x401FFF);
    ASSERT_EQ(palette.size(), 32u);
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(palette[i], (BusAccess{0x400000 + 2 * i, 2, palette_words()[i]}));
    EXPECT_EQ(t.dev.writes.size(), 32u) << "nothing written to the card";
    EXPECT_EQ(t.m.read32(TASK), 0x00030094u);
    // A card that matches queues no message.
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(CheckToolCard, TheFirstDifferentWordStopsTheCompareAndQueuesTheMessage) {
    for (int matching : {0, 3, 5}) {
        ToolMachine t;
        if (matching == 0)
            t.card_present();  // the empty window's $FFFF
        else
            show_card(t, matching);
        // Everything is held except bit 7, so the format handler, which starts in this same call,
        // must keep waiting and leave the latches alone.
        t.m.write8(P2_HELD, 0x7F);
        ASSERT_TRUE(t.m.call(CHECK_TOOL_CARD));
        std::vector<uint32_t> header_reads;
        for (uint32_t a : t.dev.reads)
            if (a >= 0x800000) header_reads.push_back(a);
        // One read per matching word plus the one that differs: with 3 matching there are 4 reads,
        // the last at 0x800106.
        ASSERT_EQ(header_reads.size(), static_cast<size_t>(matching + 1));
        EXPECT_EQ(header_reads.back(), 0x800100u + 2 * matching);
        ASSERT_EQ(t.s.recorded(), (std::vector<RecordedCall>{{services::QUEUE_TEXT, 0x030018}}));
        const services::ServiceCall c = t.s.calls_to(services::QUEUE_TEXT)[0];
        EXPECT_EQ(c.d(0) & 0xFFFF, 0x0200u);
        EXPECT_EQ(c.d(1) & 0xFFFF, 0x0023u);
        EXPECT_EQ(c.d(2) & 0xFFFF, 0x0001u);
        EXPECT_EQ(c.d(3) & 0xFFFF, 0x7058u);
        EXPECT_EQ(c.regs[REG_A0], 0x030A96u);
        EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(FORMAT_TOOL_CARD)) << "and its first wait in the same call";
        EXPECT_EQ(t.dev.writes_in(0x3A0000, 0x3AFFFF).size(), 0u);
    }
}

TEST(FormatToolCard, WaitsForAllOfABCDOfPlayerTwo) {
    // Each value lacks at least one of the upper four bits: 0x70 lacks bit 7, 0xE0 bit 4, 0xB0 bit
    // 6 and 0x0F all four.
    for (uint8_t held : {0x00, 0x70, 0xE0, 0xB0, 0x0F}) {
        ToolMachine t;
        t.m.write32(TASK, FORMAT_TOOL_CARD);
        t.m.write8(P2_HELD, held);
        const Counters before = counters();
        ASSERT_TRUE(t.m.call(FORMAT_TOOL_CARD));
        // A waiting pass has an exact cost of 12 + 28 + 16 = 56, so extra work added to the wait
        // fails here even if nothing is written.
        expect_added(before, 12 + 28 + 16, 5);
        EXPECT_TRUE(t.dev.writes.empty()) << int(held);
        EXPECT_EQ(t.m.read32(TASK), static_cast<uint32_t>(FORMAT_TOOL_CARD));
    }
}

TEST(FormatToolCard, WritesTheHeaderAndFillsTheDataAreaBetweenTheLatches) {
    ToolMachine t;
    t.m.write8(P2_HELD, 0xF3);  // the directions do not matter
    // Markers in the upper halves. D6 keeps its 0xAAAA, since only its low word is loaded and
    // counted, while the load of D7 clears the upper half; both low words end at 0xFFFF.
    t.m.d(6) = 0xAAAA0000;
    t.m.d(7) = 0xBBBB0000;
    // The budget exceeds the 4141490 that the fill alone costs, so the whole format finishes in
    // one call.
    ASSERT_TRUE(t.m.call(FORMAT_TOOL_CARD, 6'000'000));
    const std::vector<BusAccess>& w = t.dev.writes;
    // The fill is 20 blocks of 1025 runs of 16 longs, which is 328000 longs. The log holds each
    // long as two word writes, hence 656000, between two latch writes and six header words in
    // front and two latch writes behind.
    ASSERT_EQ(w.size(), 2u + 6u + 656000u + 2u);
    EXPECT_EQ(w[0], (BusAccess{0x3A0005, 1, 0xFF}));
    EXPECT_EQ(w[1], (BusAccess{0x3A0017, 1, 0xFF}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w[2 + i], (BusAccess{0x800100u + 2 * i, 2, TAG[i]}));
    for (size_t i = 0; i < 656000; ++i) {
        if (w[8 + i] != BusAccess{0x808000u + 2 * static_cast<uint32_t>(i), 2, 0x00FF}) {
            ADD_FAILURE() << "fill write " << i;
            // Stops at the first wrong write; otherwise one early slip could report hundreds of
            // thousands of failures.
            break;
        }
    }
    EXPECT_EQ(w[8 + 655999].address, 0x9484FEu);
    EXPECT_EQ(w[w.size() - 2], (BusAccess{0x3A0015, 1, 0xFF}));
    EXPECT_EQ(w[w.size() - 1], (BusAccess{0x3A0007, 1, 0xFF}));
    // 656000 words are 0x140500 bytes, and 0x808000 + 0x140500 = 0x948500, just past the last word
    // written.
    EXPECT_EQ(t.m.a(0), 0x948500u);
    EXPECT_EQ(t.m.d(6), 0xAAAAFFFFu);
    EXPECT_EQ(t.m.d(7), 0x0000FFFFu);
    EXPECT_EQ(t.m.read32(TASK), 0x00030094u);
}

TEST(FillCardDataArea, ARunFromTheStartCostsItsStatedTotalAndResumesAtEachBudgetExit) {
    {
        ToolMachine t;
        t.m.a(7) -= 4;
        const Counters before = counters();
        t.m.run_block(FILL_CARD_DATA_AREA);
        EXPECT_EQ(t.m.pc(), 0x0305E6u);
        // Each run counts 17, its 16 stores and the loop test; each of the 20 blocks adds one step
        // before its runs and one after.
        expect_added(before, 4141490, 3 + 20 * (1 + 1025 * 17 + 1) + 1);
    }
    ToolMachine r;
    r.m.a(7) -= 4;
    int blocks = 0;
    r.m.pc() = FILL_CARD_DATA_AREA;
    // The limit on blocks ends the test if a resumed block makes no progress.
    while (r.m.pc() != 0x0305E6 && blocks < 100000) {
        const uint32_t pc = r.m.pc();
        // A cut fill may stop only at the start or at one of its two loop heads, where the
        // registers hold all that is needed to go on.
        ASSERT_TRUE(pc == FILL_CARD_DATA_AREA || pc == 0x03005E || pc == 0x03005A) << std::hex << pc;
        r.m.run_block(pc, cpu.cycles + 200000);
        ++blocks;
    }
    // The total cost divided into slices of 200000 comes to about 20 blocks, so more than 15 shows
    // that the budget really cut the fill.
    EXPECT_GT(blocks, 15);
    EXPECT_EQ(r.dev.writes_in(0x808000, 0x9484FF).size(), 656000u) << "every long written once";
    EXPECT_EQ(r.m.a(0), 0x948500u);
}

TEST(FillCardDataArea, EntriesInsideTheRunMakeOnlyTheStoresLeft) {
    struct Case {
        uint32_t entry;
        size_t first_run;  // longs written before the run count is tested
    };
    // Each store is two bytes of code: 0x030070 is 18 bytes past the first one, so 9 of the 16
    // stores are skipped and 7 remain.
    for (const Case& c : {Case{0x03005E, 16}, Case{0x030060, 15}, Case{0x030070, 7}, Case{0x03007C, 1}}) {
        ToolMachine t;
        // Entering midway skips the loads at the start, so the address, the pattern and both
        // counters have to be set here.
        t.m.a(0) = 0x808000;
        t.m.d(0) = 0x00FF00FF;
        t.m.d(6) = 0;  // the last run of the block
        t.m.d(7) = 0;  // the last block
        t.m.run_block(c.entry);
        EXPECT_EQ(t.m.pc(), 0x0305E6u);
        EXPECT_EQ(t.dev.writes.size(), 2 * c.first_run) << std::hex << c.entry;
    }
}

TEST(CheckToolCardStrayEntries, TheMessageDecodesEndInTheCallWithD0Of58) {
    for (uint32_t entry : {0x02FFFEu, 0x030002u, 0x030006u, 0x03000Au}) {
        ToolMachine t;
        t.m.a(3) = 0x108201;
        // All bits are set beforehand, so the final 0x58 shows that the whole long was replaced,
        // not just its low part.
        t.m.d(0) = 0xFFFFFFFF;
        t.m.run_block(entry);
        // The block stops on arrival at the text writer, with the return address 0x030018 on the
        // stack as on the normal path.
        EXPECT_EQ(t.m.pc(), 0x001686u);
        EXPECT_EQ(t.m.read32(t.m.a(7)), 0x030018u);
        EXPECT_EQ(t.m.d(0), 0x00000058u) << std::hex << entry;
        EXPECT_EQ(t.m.a(0), 0x030A96u);
    }
}

TEST(FormatToolCardStrayEntries, TheHeaderDecodesWriteThroughA0AsFoundAndRaiseTheHandlerWord) {
    struct Case {
        uint32_t entry;
        size_t header_words;
        uint16_t handler_high;
    };
    // Two of the entries raise the upper word of the stored handler from 0x0003 to 0x0005 and
    // write four header words; 0x030038 leaves it alone and writes all six.
    for (const Case& c : {Case{0x030036, 4, 0x0005}, Case{0x030038, 6, 0x0003}, Case{0x03003C, 4, 0x0005}}) {
        ToolMachine t;
        t.m.write32(TASK, 0x0003001E);
        // Deliberately not the usual 0x800100, so the first write shows that these entries use A0
        // as it stands.
        t.m.a(0) = 0x840000;
        t.m.d(0) = 0;
        t.m.a(7) -= 4;
        t.m.run_block(c.entry);
        EXPECT_EQ(t.m.read16(TASK), c.handler_high) << std::hex << c.entry;
        ASSERT_GE(t.dev.writes.size(), c.header_words);
        EXPECT_EQ(t.dev.writes[0].address, 0x840000u) << "the header goes where A0 points";
        EXPECT_EQ(t.dev.writes[c.header_words].address, 0x808000u) << "then the fill sets A0 itself";
    }
}

}  // namespace
