// The start-up check of translated routines against the loaded ROM set: which byte counts as
// the ROM's for each area (program ROM 1, every bank the window can show, the system ROM), and
// which entries stay in the table: those whose paths run over no differing byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/source_check.h"

namespace {

void routine_a() {}
void routine_b() {}
void routine_c() {}

// Program image: ROM 1 (1 MB) then ROM 2 (2 MB, banks 0 and 1); system ROM 128 KB. Every byte
// is the low byte of its offset, except where a test writes another.
struct Roms {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x300000);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000);
    Roms() {
        for (size_t i = 0; i < prog.size(); ++i) prog[i] = uint8_t(i);
        for (size_t i = 0; i < sys.size(); ++i) sys[i] = uint8_t(i ^ 0x55);
    }
    LoadedRoms loaded() const { return {prog.data(), prog.size(), sys.data(), sys.size()}; }
};

// One range of `length` bytes at address, built from the given values.
struct OneRange {
    std::vector<uint8_t> bytes;
    SourceRange range;
    SourceRecordSet set{};
    OneRange(uint32_t address, std::vector<uint8_t> values) : bytes(std::move(values)) {
        range = SourceRange{address, uint32_t(bytes.size()), 0, 0, 0};
        set = SourceRecordSet{nullptr, 0, &range, 1, bytes.data(), bytes.size(), nullptr, 0};
    }
};

std::vector<uint8_t> prog_bytes(const Roms& roms, size_t offset, size_t n) {
    return {roms.prog.begin() + long(offset), roms.prog.begin() + long(offset + n)};
}

TEST(SourceCheck, ComparesEachAreaWithTheBytesTheBusShowsThere) {
    struct Case {
        const char* what;
        uint32_t address;
        size_t prog_offset;  // of the built bytes, or SIZE_MAX for the system ROM
        uint32_t change_at;  // offset in the program image (or system ROM) to change, or 0
        bool system;
        bool differs;
        uint32_t first;  // the first differing address
        int bank;
    };
    const Case cases[] = {
        {"ROM 1, equal", 0x009C42, 0x009C42, 0, false, false, 0, -1},
        {"ROM 1, a changed byte", 0x009C42, 0x009C42, 0x009C45, false, true, 0x009C45, -1},
        {"window below $220000, bank 0 equal", 0x200100, 0x100100, 0, false, false, 0, 0},
        {"window below $220000: bank 1 is not compared", 0x200100, 0x100100, 0x200101, false, false, 0, 0},
        {"window below $220000, bank 0 changed", 0x200100, 0x100100, 0x100102, false, true, 0x200102, 0},
        {"window above $220000: bank 1 must hold the bytes too", 0x230000, 0x130000, 0x230001, false, true,
         0x230001, 1},
        {"system ROM, equal", 0xC11000, SIZE_MAX, 0, true, false, 0, -1},
        {"system ROM, a changed byte", 0xC11000, SIZE_MAX, 0x11003, true, true, 0xC11003, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Roms roms;
        std::vector<uint8_t> built;
        if (c.system) {
            built.assign(roms.sys.begin() + 0x11000, roms.sys.begin() + 0x11008);
        } else {
            built = prog_bytes(roms, c.prog_offset, 8);
        }
        // Above $220000 both banks must show the built bytes: make bank 1 equal to bank 0 first.
        if (c.address >= 0x220000 && c.address < 0x300000)
            for (uint32_t i = 0; i < 8; ++i) roms.prog[0x230000 + i] = roms.prog[0x130000 + i];
        std::vector<uint8_t>& image = c.system ? roms.sys : roms.prog;
        uint8_t was = 0;
        if (c.change_at) {
            was = image[c.change_at];
            image[c.change_at] ^= 0xFF;
        }
        OneRange one(c.address, built);
        SourceDifference d{};
        bool differs = range_difference(one.set, one.range, roms.loaded(), d);
        EXPECT_EQ(differs, c.differs);
        if (!differs || !c.differs) continue;
        EXPECT_EQ(d.address, c.first);
        EXPECT_EQ(d.bank, c.bank);
        EXPECT_EQ(d.loaded, uint8_t(was ^ 0xFF));
        EXPECT_EQ(d.built, was);
    }
}

TEST(SourceCheck, BytesBeyondTheLoadedRomDiffer) {
    Roms roms;
    OneRange one(0x0FFFFE, {0xFE, 0xFF});
    LoadedRoms short_rom{roms.prog.data(), 0x0FFFFF, roms.sys.data(), roms.sys.size()};
    SourceDifference d{};
    ASSERT_TRUE(range_difference(one.set, one.range, short_rom, d));
    EXPECT_EQ(d.address, 0x0FFFFFu);
    EXPECT_EQ(d.loaded, -1);
    EXPECT_EQ(d.built, 0xFF);
}

// Three routines: a and c match; b runs from $2000 over bytes that differ, and from $2010 over
// bytes that match. The entries of b that reach a differing byte leave the table, the others
// stay in order, and the report names b only when traced.
TEST(SourceCheck, LeavesOutTheEntriesWhosePathsRunOverDifferingBytes) {
    Roms roms;
    std::vector<uint8_t> bytes = prog_bytes(roms, 0x1000, 4);
    bytes.push_back(uint8_t(roms.prog[0x2000] + 1));
    bytes.push_back(roms.prog[0x2010]);
    bytes.push_back(roms.sys[0x400]);
    const uint32_t entries[] = {0x1000, 0x1004, 0x2000, 0x2002, 0x2010, 0xC00400};
    const SourceRange ranges[] = {
        {0x1000, 4, 0, 0, 2}, {0x2000, 1, 4, 2, 2}, {0x2010, 1, 5, 4, 1}, {0xC00400, 1, 6, 5, 1}};
    const SourceRecord records[] = {
        {routine_a, "routine_a", 0, 1}, {routine_b, "routine_b", 1, 2}, {routine_c, "routine_c", 3, 1}};
    const SourceRecordSet set{records, 3, ranges, 4, bytes.data(), bytes.size(), entries, 6};
    const EntryRecord table[] = {{0x1000, routine_a}, {0x1004, routine_a}, {0x2000, routine_b},
                                 {0x2002, routine_b}, {0x2010, routine_b}, {0xC00400, routine_c}};

    SourceCheck check = check_translated_sources(&set, roms.loaded(), table, 6);
    std::vector<uint32_t> kept;
    for (const EntryRecord& e : check.entries) kept.push_back(uint32_t(e.m68k_addr));
    EXPECT_EQ(kept, (std::vector<uint32_t>{0x1000, 0x1004, 0x2010, 0xC00400}));
    EXPECT_EQ(check.entries_left_out, 2u);
    EXPECT_EQ(check.routines_checked, 3u);
    ASSERT_EQ(check.differing.size(), 1u);
    EXPECT_EQ(check.differing[0].record, &records[1]);

    EXPECT_EQ(source_check_report(check, false), "") << "one of three differs: no warning";
    EXPECT_EQ(source_check_report(check, true),
              "[rom-check] routine_b: 2 of 3 entries left to the interpreter: $002000 holds $00, "
              "translated from $01\n");

    SourceCheck without_records = check_translated_sources(nullptr, roms.loaded(), table, 6);
    EXPECT_EQ(without_records.entries.size(), 6u) << "nothing to compare: every entry is used";
}

TEST(SourceCheck, WarnsWhenMostRoutinesDiffer) {
    Roms roms;
    std::vector<uint8_t> bytes = {uint8_t(roms.prog[0x10] + 1), uint8_t(roms.prog[0x20] + 1), roms.prog[0x30]};
    const uint32_t entries[] = {0x10, 0x20, 0x30};
    const SourceRange ranges[] = {{0x10, 1, 0, 0, 1}, {0x20, 1, 1, 1, 1}, {0x30, 1, 2, 2, 1}};
    const SourceRecord records[] = {
        {routine_a, "routine_a", 0, 1}, {routine_b, "routine_b", 1, 1}, {routine_c, "routine_c", 2, 1}};
    const SourceRecordSet set{records, 3, ranges, 3, bytes.data(), bytes.size(), entries, 3};
    const EntryRecord table[] = {{0x10, routine_a}, {0x20, routine_b}, {0x30, routine_c}};
    SourceCheck check = check_translated_sources(&set, roms.loaded(), table, 3);
    EXPECT_EQ(check.entries.size(), 1u);
    std::string report = source_check_report(check, false);
    EXPECT_EQ(report.rfind("warning: the ROM set does not look like the one this build was made for", 0), 0u)
        << report;
    EXPECT_NE(report.find("2 of 3 translated routines differ"), std::string::npos) << report;
}

}  // namespace
