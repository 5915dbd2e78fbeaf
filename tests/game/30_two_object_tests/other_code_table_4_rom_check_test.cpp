// The members of other_code_table_4 run on into dispatch_by_other_code_5 in their own block only
// while its translation is in use: where the ROM check has left its entries to the interpreter
// (its bytes differ in the user's ROM), the block ends at $00F3E0 after the ORs and the
// dispatcher goes on from there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/entry_table.h"
#include "core/exec.h"
#include "game_checks.h"
#include "game_machine.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
void tr_dispatch_by_other_code_5();

namespace {

// The entry table less the dispatch's entries, for as long as it lives.
struct TableWithoutTheDispatch {
    std::vector<EntryRecord> rows;
    TableWithoutTheDispatch() {
        for (size_t i = 0; i < entry_table_count; ++i)
            if (entry_table[i].routine != tr_dispatch_by_other_code_5) rows.push_back(entry_table[i]);
        exec_init(rows.data(), rows.size(), 0);
    }
    ~TableWithoutTheDispatch() { exec_init(entry_table, entry_table_count, 0); }
};

TEST(OtherCodeTable4, StopsBeforeTheDispatchWhereTheCheckLeftItOut) {
    GameMachine first;  // the tables of the whole entry table, built once
    TableWithoutTheDispatch table;
    ASSERT_LT(table.rows.size(), entry_table_count);
    struct Case { uint32_t entry; uint32_t longs; };
    for (const Case& c : {Case{0x00F398, 18}, Case{0x00F3D0, 4}, Case{0x00F3DC, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        GameMachine m;
        std::vector<uint16_t> longs;
        for (uint32_t at = 0x00F38C; at < 0x00F3E0; at += 4) longs.insert(longs.end(), {0x0000, 0x107C});
        m.patch_rom(0x00F38C, longs);
        m.d(0) = 0xAABBCC01;
        const auto start = counters();
        m.run_block(c.entry);
        expect_added(start, 8 * int64_t(c.longs), c.longs);
        EXPECT_EQ(m.pc(), 0x00F3E0u);
        EXPECT_EQ(m.d(0), 0xAABBCC7Du);
    }
}

}  // namespace
