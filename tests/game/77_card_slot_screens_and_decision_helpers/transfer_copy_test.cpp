// The start of the copy and the verified copies: trees in work RAM, the card latches stood in
// so that each unlock call shows the destination word about to be written (A0).
#include "transfer_fixture.h"

namespace {

using namespace transfer;
using Text = EditorMachine::Text;

constexpr uint32_t TRANSFER_ROUTINE_TABLE = 0x06F3C6, ALL_KINDS = 0x06F3DA;
constexpr uint32_t COPY_0_TO_4 = 0x06F414, COPY_5_TO_7 = 0x06F62A, COPY_8 = 0x06F714, COPY_11 = 0x06F776;
constexpr uint32_t SOURCE_ROOT = 0x10A000, DEST_ROOT = 0x10A100;
constexpr uint32_t SAVE_END = TASK + 0x100;

struct Copy : TransferMachine {
    uint32_t next = 0x10A400;  // tables and blocks are laid from here
    Copy() {
        s.stand_in(CARD_WRITE_UNLOCK).stand_in(CARD_WRITE_LOCK);
        m.a(3) = SOURCE_ROOT;
        m.a(2) = DEST_ROOT;
        m.a(6) = SAVE_END;
        m.write16(TASK + DIRECTION, 1);
    }
    uint32_t take(uint32_t bytes) {
        const uint32_t at = next;
        next += ((bytes + 3) & ~3u) + 4;  // apart, so that each block is a run of its own
        return at;
    }
    // A table of longs.
    uint32_t table(const std::vector<uint32_t>& longs) {
        const uint32_t at = take(4 * static_cast<uint32_t>(longs.size()));
        for (size_t i = 0; i < longs.size(); ++i) m.write32(at + 4 * static_cast<uint32_t>(i), longs[i]);
        return at;
    }
    uint32_t block(uint32_t words, uint16_t first) {
        const uint32_t at = take(2 * words);
        for (uint32_t i = 0; i < words; ++i) m.write16(at + 2 * i, static_cast<uint16_t>(first + i));
        return at;
    }
    // Kind k of group g in both trees: the group table's long at 4 × g.
    void group_entry(uint32_t kind, uint16_t group, uint32_t source, uint32_t dest) {
        std::vector<uint32_t> s_groups(group + 1), d_groups(group + 1);
        s_groups[group] = source;
        d_groups[group] = dest;
        m.write32(SOURCE_ROOT + 4 * kind, table(s_groups));
        m.write32(DEST_ROOT + 4 * kind, table(d_groups));
    }
    // The source word (A1) of the first unlock of each run that blocks_written() gives.
    std::vector<uint32_t> block_sources() const {
        std::vector<uint32_t> starts;
        uint32_t last = 0;
        for (const auto& c : s.calls_to(CARD_WRITE_UNLOCK)) {
            if (starts.empty() || c.a(0) != last + 2) starts.push_back(c.a(1));
            last = c.a(0);
        }
        return starts;
    }
    std::vector<uint32_t> unlocked_at() const {
        std::vector<uint32_t> out;
        for (const auto& c : s.calls_to(CARD_WRITE_UNLOCK)) out.push_back(c.a(0));
        return out;
    }
    // The first destination word of each run of consecutive words written.
    std::vector<uint32_t> blocks_written() const {
        std::vector<uint32_t> starts;
        uint32_t last = 0;
        for (uint32_t a : unlocked_at()) {
            if (starts.empty() || a != last + 2) starts.push_back(a);
            last = a;
        }
        return starts;
    }
};

TEST(TransferStart, TreesByDirectionAndTheKindSetsRoutine) {
    struct Case {
        uint32_t entry;
        uint16_t direction, kind_set;
        uint32_t a3, a2;
        int routine;
    };
    for (const Case c : {Case{START_HANDLER, 0, 2, 0x200010, 0x200F78, 2}, Case{START_HANDLER, 1, 0, 0x200F78, 0x200010, 0},
                         Case{START_ALL, 0, 1, 0x200010, 0x200F78, 4}}) {
        TransferMachine e;
        std::vector<uint16_t> routines;
        for (uint32_t i = 0; i < 5; ++i) {
            routines.push_back(0x0001);
            routines.push_back(static_cast<uint16_t>(0x2000 + 0x10 * i));
        }
        e.m.patch_rom(TRANSFER_ROUTINE_TABLE, routines);
        for (uint32_t i = 0; i < 5; ++i) e.s.stand_in(0x012000 + 0x10 * i);
        e.m.write16(TASK + DIRECTION, c.direction);
        e.m.write16(TASK + KIND_SET, c.kind_set);
        e.m.a(6) = 0x10C000;
        ASSERT_TRUE(e.m.call(c.entry));
        const auto calls = e.s.calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].routine, 0x012000u + 0x10 * static_cast<uint32_t>(c.routine));
        EXPECT_EQ(calls[0].return_address, 0x06F3C4u);
        EXPECT_EQ(calls[0].a(3), c.a3);
        EXPECT_EQ(calls[0].a(2), c.a2);
        EXPECT_EQ(calls[0].a(6), TASK + 0x100);
        EXPECT_EQ(e.field16(KIND_SET), c.routine == 4 ? 4 : c.kind_set);
        EXPECT_EQ(e.handler(), 0u);
    }
}

// The kind-set routines go on while the copies return N clear and install the done handler.
TEST(TransferStart, AllKindsStopsAtTheFirstFailure) {
    for (int failing = -1; failing < 4; ++failing) {
        TransferMachine e;
        const uint32_t copies[] = {COPY_0_TO_4, COPY_5_TO_7, COPY_8, COPY_11};
        for (int i = 0; i < 4; ++i) {
            e.s.stand_in(copies[i], [i, failing](services::ServiceContext& c) {
                c.d(0) = i == failing ? 0xFFFFFFFF : 0;
                c.flag(FLAG_N) = i == failing;
                c.flag(FLAG_Z) = i != failing;
            });
        }
        e.m.write32(TASK, WAIT_HANDLER);
        ASSERT_TRUE(e.m.call(ALL_KINDS));
        const size_t ran = failing < 0 ? 4 : static_cast<size_t>(failing) + 1;
        EXPECT_EQ(e.s.calls().size(), ran);
        EXPECT_EQ(e.handler(), failing < 0 ? DONE_HANDLER : WAIT_HANDLER) << failing;
    }
}

TEST(TransferStart, SingleKindSetsInstallTheDoneHandlerAfterSuccess) {
    struct Case {
        uint32_t entry, copy, return_address;
    };
    for (const Case c : {Case{0x06F402, COPY_0_TO_4, 0x06F406}, Case{0x06F618, COPY_5_TO_7, 0x06F61C},
                         Case{0x06F702, COPY_8, 0x06F706}, Case{0x06F764, COPY_11, 0x06F768}}) {
        for (const bool fails : {false, true}) {
            TransferMachine e;
            e.s.stand_in(c.copy, [fails](services::ServiceContext& x) {
                x.d(0) = fails ? 0xFFFFFFFF : 0;
                x.flag(FLAG_N) = fails;
            });
            e.m.write32(TASK, WAIT_HANDLER);
            e.m.d(0) = 0x55;
            ASSERT_TRUE(e.m.call(c.entry));
            EXPECT_EQ(e.s.recorded(), (std::vector<RecordedCall>{{c.copy, c.return_address}}));
            EXPECT_EQ(e.handler(), fails ? WAIT_HANDLER : DONE_HANDLER);
            EXPECT_EQ(e.m.d(0), fails ? 0xFFFFFFFFu : 0u);
        }
    }
}

// Kind 8: one block of 96 words, every word stored and compared.
TEST(TransferCopy, EqualBlockIsCopiedWhole) {
    Copy e;
    const uint32_t source = e.block(96, 0x4000), dest = e.block(96, 0);
    e.group_entry(8, 3, source, dest);
    e.m.write16(TASK + GROUP, 3);
    ASSERT_TRUE(e.m.call(COPY_8));
    for (uint32_t i = 0; i < 96; ++i) ASSERT_EQ(e.m.read16(dest + 2 * i), 0x4000 + i) << i;
    EXPECT_EQ(e.s.count(CARD_WRITE_UNLOCK), 96);
    EXPECT_EQ(e.s.count(CARD_WRITE_LOCK), 96);
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_FALSE(e.m.flag(FLAG_N));
    EXPECT_TRUE(e.m.flag(FLAG_Z));
    EXPECT_EQ(e.m.a(6), SAVE_END);
    EXPECT_EQ(e.texts(), std::vector<Text>{});
}

// A destination that does not take the word: one unlock, store, lock and compare, then the line.
TEST(TransferCopy, FirstWordThatDiffersStopsWithTheFailureLine) {
    Copy e;
    const uint32_t source = e.block(256, 0x1234);
    e.group_entry(11, 0, source, 0x0F0000);  // program ROM
    e.m.d(2) = 0x00050005;                   // the line's height is loaded, not found
    ASSERT_TRUE(e.m.call(COPY_11));
    EXPECT_EQ(e.unlocked_at(), (std::vector<uint32_t>{0x0F0000}));
    EXPECT_EQ(e.s.count(CARD_WRITE_LOCK), 1);
    EXPECT_EQ(e.texts(), (std::vector<Text>{{0x06F8AE, 0xAF00, 11, 0, 0x71D9, 0x06F7E4}}));
    EXPECT_EQ(e.handler(), WAIT_HANDLER);
    EXPECT_EQ(e.m.d(0), 0xFFFFFFFFu);
    EXPECT_TRUE(e.m.flag(FLAG_N));
}

// Kind 11 finds its blocks in both trees at 4 x the group, whatever the other registers hold.
TEST(TransferCopy, KindElevenReadsBothTreesAtTheGroupIndex) {
    for (const uint32_t d2 : {0u, 4u, 8u}) {
        Copy e;
        const uint32_t source = e.block(256, 0x1234), dest = e.block(256, 0);
        e.group_entry(11, 3, source, dest);
        e.m.write16(TASK + GROUP, 3);
        e.m.d(2) = d2;
        ASSERT_TRUE(e.m.call(COPY_11));
        for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(e.m.read16(dest + 2 * i), 0x1234 + i) << d2 << " " << i;
        EXPECT_EQ(e.m.d(0), 0u);
        EXPECT_EQ(e.texts(), std::vector<Text>{});
    }
}

// Direction 0 moves destination blocks into the banked window; direction 1 uses them as read.
TEST(TransferCopy, DirectionZeroMapsTheDestinationIntoTheWindow) {
    struct Case {
        uint16_t direction;
        uint32_t dest, written;
    };
    for (const Case c : {Case{0, 0x8F1234, 0x2F1234}, Case{0, 0x9F1234, 0x2F1234}, Case{0, 0x000100, 0x200100},
                         Case{1, 0x8F1234, 0x8F1234}}) {
        Copy e;
        e.m.write16(TASK + DIRECTION, c.direction);
        const uint32_t source = e.block(52, 0x7777);
        e.group_entry(5, 0, source, c.dest);
        ASSERT_TRUE(e.m.call(COPY_5_TO_7));
        EXPECT_EQ(e.unlocked_at(), (std::vector<uint32_t>{c.written})) << std::hex << c.dest;
    }
}

TEST(TransferCopy, KindsFiveToSevenInTurn) {
    Copy e;
    const uint32_t d5 = e.block(52, 0), d6 = e.block(52, 0), d7 = e.block(156, 0);
    e.group_entry(5, 1, e.block(52, 0x500), d5);
    e.group_entry(6, 1, e.block(52, 0x600), d6);
    e.group_entry(7, 1, e.block(156, 0x700), d7);
    e.m.write16(TASK + GROUP, 1);
    ASSERT_TRUE(e.m.call(COPY_5_TO_7));
    EXPECT_EQ(e.blocks_written(), (std::vector<uint32_t>{d5, d6, d7}));
    EXPECT_EQ(e.s.count(CARD_WRITE_UNLOCK), 52 + 52 + 156);
    for (const auto& [dest, first] : {std::pair{d5, 0x500}, std::pair{d6, 0x600}, std::pair{d7, 0x700}})
        EXPECT_EQ(e.m.read16(dest), first);
    EXPECT_EQ(e.m.read16(d7 + 2 * 155), 0x700 + 155);
    EXPECT_EQ(e.m.d(0), 0u);
}

// Kinds 0, 1, 2, 4, 3 in that order, through their variant and item tables; a zero destination
// item of kinds 2 and 4 is skipped without reading its source block. A fourth item after their
// three (a block of its own) shows a count that reads past them. Each item has a source block of
// its own, a word further on in one run, so that a block taken from another item's long shows.
struct AllKinds : Copy {
    std::vector<uint32_t> expected;          // the destination block of every item copied, in order
    std::vector<uint32_t> expected_sources;  // and the source block it is copied from
    AllKinds() {
        const uint32_t source = block(768 + 64, 0x3000);
        const uint32_t past_items = block(140, 0);
        uint32_t item_source = source;
        const uint32_t sizes[5] = {84, 140, 84, 768, 140};
        const uint32_t counts[5] = {7, 8, 3, 8, 3};
        for (const uint32_t kind : {0u, 1u, 2u, 4u, 3u}) {
            const uint32_t dest = block(sizes[kind], 0);  // one destination block per kind
            auto items = [&](bool zero_second) {
                std::vector<uint32_t> s_items, d_items;
                for (uint32_t i = 0; i < counts[kind]; ++i) {
                    const bool skip = zero_second && i == 1;
                    s_items.push_back(skip ? 0x00FF0000 : item_source);
                    d_items.push_back(skip ? 0 : dest);
                    if (!skip) {
                        expected.push_back(dest);
                        expected_sources.push_back(item_source);
                        item_source += 2;
                    }
                }
                const uint32_t s_table = table(s_items), d_table = table(d_items);
                if (zero_second) {  // the word after each table is free (take leaves it)
                    m.write32(s_table + 4 * counts[kind], source);
                    m.write32(d_table + 4 * counts[kind], past_items);
                }
                return std::pair{s_table, d_table};
            };
            if (kind == 2 || kind == 4) {
                auto [s_items, d_items] = items(true);
                group_entry(kind, 2, table({s_items}), table({d_items}));
            } else {
                auto [s0, d0] = items(false);
                auto [s1, d1] = items(false);
                group_entry(kind, 2, table({s0, s1}), table({d0, d1}));
            }
        }
        m.write16(TASK + GROUP, 2);
    }
};

TEST(TransferCopy, KindsZeroToFourInTheirOrderSkippingZeroItems) {
    AllKinds e;
    ASSERT_TRUE(e.m.call(COPY_0_TO_4, 100'000'000));
    EXPECT_EQ(e.blocks_written(), e.expected);
    EXPECT_EQ(e.block_sources(), e.expected_sources);
    EXPECT_EQ(e.s.count(CARD_WRITE_UNLOCK), 7 * 2 * 84 + 8 * 2 * 140 + 2 * 84 + 2 * 140 + 8 * 2 * 768);
    EXPECT_EQ(e.m.d(0), 0u);
    EXPECT_EQ(e.m.a(6), SAVE_END);
    const uint16_t last_first = static_cast<uint16_t>(0x3000 + (e.expected_sources.back() - e.expected_sources[0]) / 2);
    EXPECT_EQ(e.m.read16(e.expected.back()), last_first);  // the last item's own block
    EXPECT_EQ(e.m.read16(e.expected.back() + 2 * 767), last_first + 767);
}

// A failure inside kind 1: kind 0 stays copied, nothing after the failing word is written.
TEST(TransferCopy, FailureInKindOneLeavesKindZeroCopied) {
    AllKinds e;
    const uint32_t kind1_tables = e.m.read32(e.m.read32(DEST_ROOT + 4) + 8);
    const uint32_t kind1_items = e.m.read32(kind1_tables);
    e.m.write32(kind1_items + 4, 0x0F0000);  // its second block lies in program ROM
    ASSERT_TRUE(e.m.call(COPY_0_TO_4, 100'000'000));
    EXPECT_EQ(e.s.count(CARD_WRITE_UNLOCK), 7 * 2 * 84 + 140 + 1);
    EXPECT_EQ(e.unlocked_at().back(), 0x0F0000u);
    EXPECT_EQ(e.handler(), WAIT_HANDLER);
    EXPECT_EQ(e.m.d(0), 0xFFFFFFFFu);
    EXPECT_EQ(e.m.a(6), SAVE_END - 16);  // both pairs left on the save area
    // each pair: A1 at A6 - 4, A0 at A6 - 8, as the loads left them (the table read past)
    const uint32_t source_tables = e.m.read32(e.m.read32(SOURCE_ROOT + 4) + 8);
    const uint32_t source_items = e.m.read32(source_tables);
    EXPECT_EQ(e.m.read32(SAVE_END - 4), source_tables + 4);
    EXPECT_EQ(e.m.read32(SAVE_END - 8), kind1_tables + 4);
    EXPECT_EQ(e.m.read32(SAVE_END - 12), source_items + 8);
    EXPECT_EQ(e.m.read32(SAVE_END - 16), kind1_items + 8);
}

// Direction 0 maps the destination of every block step: each kind's blocks lie at addresses
// with bits 20-23 = 9, outside the window, and are written at $200000 + (address AND $FFFFF),
// group 2 in the trees. The source blocks hold the words that the window reads at the mapped
// places, so that every compare passes and the copy runs through all blocks; item i of a kind
// reads and writes one word further on than item i - 1.
TEST(TransferCopy, DirectionZeroMapsTheBlocksOfEveryKind) {
    struct Routine {
        uint32_t entry;
        std::vector<uint32_t> kinds;
    };
    const uint32_t sizes[12] = {84, 140, 84, 768, 140, 52, 52, 156, 96, 0, 0, 256};
    for (const Routine& r : {Routine{COPY_0_TO_4, {0, 1, 2, 4, 3}}, Routine{COPY_5_TO_7, {5, 6, 7}},
                             Routine{COPY_8, {8}}, Routine{COPY_11, {11}}}) {
        SCOPED_TRACE(std::to_string(r.entry));
        Copy e;
        e.m.write16(TASK + DIRECTION, 0);
        e.m.write16(TASK + GROUP, 2);
        std::vector<uint32_t> written, sources;
        for (const uint32_t kind : r.kinds) {
            const uint32_t items = kind <= 1 ? 14 + 2 * kind : kind == 3 ? 16 : kind <= 4 ? 3 : 1;
            const uint32_t dest = 0x980000 + 0x4000 * kind, mapped = 0x280000 + 0x4000 * kind;
            const uint32_t source = e.take(2 * (sizes[kind] + items));
            for (uint32_t k = 0; k < sizes[kind] + items; ++k) e.m.write16(source + 2 * k, e.m.read16(mapped + 2 * k));
            std::vector<uint32_t> s_items, d_items;
            for (uint32_t i = 0; i < items; ++i) {
                s_items.push_back(source + 2 * i);
                d_items.push_back(dest + 2 * i);
                sources.push_back(source + 2 * i);
                written.push_back(mapped + 2 * i);
            }
            if (kind >= 5) {
                e.group_entry(kind, 2, s_items[0], d_items[0]);
            } else if (kind == 2 || kind == 4) {
                e.group_entry(kind, 2, e.table({e.table(s_items)}), e.table({e.table(d_items)}));
            } else {
                const auto half = static_cast<std::ptrdiff_t>(items / 2);
                const uint32_t s0 = e.table({s_items.begin(), s_items.begin() + half});
                const uint32_t s1 = e.table({s_items.begin() + half, s_items.end()});
                const uint32_t d0 = e.table({d_items.begin(), d_items.begin() + half});
                const uint32_t d1 = e.table({d_items.begin() + half, d_items.end()});
                e.group_entry(kind, 2, e.table({s0, s1}), e.table({d0, d1}));
            }
        }
        ASSERT_TRUE(e.m.call(r.entry, 100'000'000));
        EXPECT_EQ(e.blocks_written(), written);
        EXPECT_EQ(e.block_sources(), sources);
        EXPECT_EQ(e.m.d(0), 0u);
        EXPECT_EQ(e.texts(), std::vector<Text>{});
    }
}

// 4 x the group is a word index, sign-extended: group $3FFF reads the long before each group table.
TEST(TransferCopy, GroupIndexIsASignExtendedWord) {
    Copy e;
    const uint32_t source = e.block(96, 0x2100), dest = e.block(96, 0);
    const uint32_t source_groups = e.table({source, 0}) + 4, dest_groups = e.table({dest, 0}) + 4;
    e.m.write32(SOURCE_ROOT + 4 * 8, source_groups);
    e.m.write32(DEST_ROOT + 4 * 8, dest_groups);
    e.m.write16(TASK + GROUP, 0x3FFF);
    ASSERT_TRUE(e.m.call(COPY_8));
    EXPECT_EQ(e.blocks_written(), std::vector<uint32_t>{dest});
    EXPECT_EQ(e.m.read16(dest + 2 * 95), 0x2100 + 95);
    EXPECT_EQ(e.m.d(0), 0u);
}

// Kind 8 entered at its second instruction takes the group from D3 as found; the failure line's
// return point installs the wait handler and returns D0 = -1.
TEST(TransferCopy, KindEightResumeAndTheFailureReturnPoint) {
    {
        Copy e;
        const uint32_t source = e.block(96, 0x6000), dest = e.block(96, 0);
        e.group_entry(8, 2, source, dest);
        e.m.write16(TASK + GROUP, 0);
        e.m.d(3) = 0xABCD0002;
        ASSERT_TRUE(e.m.call(0x06F718));
        EXPECT_EQ(e.blocks_written(), std::vector<uint32_t>{dest});
        EXPECT_EQ(e.m.read16(dest), 0x6000);
        EXPECT_EQ(e.m.d(3), 0xABCD0008u);
    }
    {
        Copy e;
        e.m.write32(TASK, 0);
        e.m.d(0) = 0x1234;
        ASSERT_TRUE(e.m.call(0x06F7E4));
        EXPECT_EQ(e.handler(), WAIT_HANDLER);
        EXPECT_EQ(e.m.d(0), 0xFFFFFFFFu);
        EXPECT_TRUE(e.m.flag(FLAG_N));
        EXPECT_FALSE(e.m.flag(FLAG_Z));
        EXPECT_TRUE(e.s.routines().empty());
    }
}

// With the budget spent at a word loop's count-down the copy stops at the unlock call, its loop
// head, and goes on from there.
TEST(TransferCopy, BudgetSpentAtTheCountDownResumesAtTheLoopHead) {
    Copy e;
    const uint32_t source = e.block(96, 0x4000), dest = e.block(96, 0);
    e.group_entry(8, 0, source, dest);
    e.m.run_block(COPY_8);
    ASSERT_EQ(e.m.pc(), CARD_WRITE_UNLOCK);
    e.m.pc() = e.m.read32(e.m.a(7));
    e.m.a(7) += 4;
    e.m.run_block(e.m.pc());
    ASSERT_EQ(e.m.pc(), CARD_WRITE_LOCK);
    e.m.pc() = e.m.read32(e.m.a(7));
    e.m.a(7) += 4;
    e.m.run_block(e.m.pc(), 0);
    EXPECT_EQ(e.m.pc(), 0x06F748u);
    EXPECT_EQ(e.m.read16(dest), 0x4000);
    EXPECT_EQ(e.m.d(7) & 0xFFFF, 0x5Eu);
}

}  // namespace
