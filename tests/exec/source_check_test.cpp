// The start-up check of translated routines against the loaded ROM set: which byte counts as
// the ROM's for each area (program ROM 1, every bank the window can show, the system ROM), and
// which entries stay in the table: those whose paths run over no differing byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/handwritten_sources.h"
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
    EXPECT_EQ(report,
              "warning: program ROM 1 does not look like the one this build was made for (another game or "
              "revision, or a byte order problem): 2 of its 3 translated routines differ from it and run in "
              "the interpreter\n");
}

// Each ROM is judged by its own routines: a wrong system ROM is named although most routines of
// the whole set (those of program ROM 1) match, and so is a bank of program ROM 2 whose bytes
// differ where bank 0's match.
TEST(SourceCheck, EachRomIsJudgedOnItsOwn) {
    Roms roms;
    for (uint32_t i = 0; i < 8; ++i) roms.prog[0x230000 + i] = uint8_t(roms.prog[0x130000 + i] + 1);
    std::vector<uint8_t> bytes;
    std::vector<SourceRange> ranges;
    std::vector<SourceRecord> records;
    std::vector<uint32_t> entries;
    std::vector<EntryRecord> table;
    void (*const routines[])() = {routine_a, routine_b, routine_c};
    auto add = [&](uint32_t address, uint8_t value) {
        ranges.push_back({address, 1, uint32_t(bytes.size()), uint32_t(entries.size()), 1});
        records.push_back({routines[records.size() % 3], "r", uint32_t(records.size()), 1});
        bytes.push_back(value);
        entries.push_back(address);
        table.push_back({address, records.back().routine});
    };
    for (uint32_t a = 0x1000; a < 0x1005; ++a) add(a, roms.prog[a]);                       // all match
    for (uint32_t a = 0xC00400; a < 0xC00403; ++a) add(a, uint8_t(roms.sys[a - 0xC00000] + 1));  // all differ
    add(0x230000, roms.prog[0x130000]);  // bank 0 holds it, bank 1 does not
    const SourceRecordSet set{records.data(), records.size(), ranges.data(), ranges.size(), bytes.data(),
                              bytes.size(), entries.data(), entries.size()};
    LoadedRoms loaded = roms.loaded();
    loaded.sys_rom_file = "sysmain.rom";
    loaded.prog2_file = "prog2.rom";
    SourceCheck check = check_translated_sources(&set, loaded, table.data(), table.size());
    EXPECT_EQ(check.differing.size(), 4u) << "4 of 9: fewer than half of the whole set";
    EXPECT_EQ(source_check_report(check, false),
              "warning: the system ROM (sysmain.rom) does not look like the one this build was made for "
              "(another game or revision, or a byte order problem): 3 of its 3 translated routines differ from "
              "it and run in the interpreter\n"
              "warning: bank 1 of program ROM 2 (prog2.rom) does not look like the one this build was made for "
              "(another game or revision, or a byte order problem): 1 of its 1 translated routines differ from "
              "it and run in the interpreter\n");
    EXPECT_EQ(check.parts[ROM_PART_PROGRAM_ROM_1].routines, 5u);
    EXPECT_EQ(check.parts[ROM_PART_BANK_0].routines, 1u);
    EXPECT_EQ(check.parts[ROM_PART_BANK_0].differing, 0u);
}

// A hand-written routine stands for the words it declares: where the ROM does not hold them, all
// its entries leave the table, and the trace says what was found.
TEST(SourceCheck, HandwrittenRoutinesAreLeftOutWhereTheirWordsDiffer) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> rom_words;  // written into program ROM 1
        std::vector<std::vector<StoodForWord>> forms;
        std::string trace;  // after "[rom-check] hand: 2 of 2 entries left to the interpreter: "; empty: kept
    };
    const Case cases[] = {
        {"whole words held", {{0x4000, 0x4E75}}, {{known_word(0x4000, 0x4E75)}}, ""},
        {"a differing low byte", {{0x4000, 0x4E71}}, {{known_word(0x4000, 0x4E75)}},
         "$004001 holds $71, written for $75"},
        {"a differing high byte", {{0x4000, 0x4F75}}, {{known_word(0x4000, 0x4E75)}},
         "$004000 holds $4F, written for $4E"},
        {"bits outside the mask are free", {{0x4000, 0xF3B9}}, {{known_word(0x4000, 0x00B9, 0x00FF)}}, ""},
        {"bits inside it are not", {{0x4000, 0xF3B8}}, {{known_word(0x4000, 0x00B9, 0x00FF)}},
         "$004001 holds $B8, written for $B9"},
        {"an unassigned word", {{0x4000, 0x00C0}}, {{word_of_kind(0x4000, WordKind::unassigned)}}, ""},
        {"ILLEGAL costs table time", {{0x4000, 0x4AFC}}, {{word_of_kind(0x4000, WordKind::unassigned)}},
         "$004000 holds $4A, where the routine stands for an unassigned word"},
        {"a NOP is no unassigned word", {{0x4000, 0x4E71}}, {{word_of_kind(0x4000, WordKind::unassigned)}},
         "$004000 holds $4E, where the routine stands for an unassigned word"},
        {"a line-1111 word of no table time", {{0x4000, 0xF300}},
         {{word_of_kind(0x4000, WordKind::line_f_untimed)}}, ""},
        {"one of 4 table cycles", {{0x4000, 0xFF00}}, {{word_of_kind(0x4000, WordKind::line_f_untimed)}},
         "$004000 holds $FF, where the routine stands for a line-1111 word of no table time"},
        {"timed", {{0x4000, 0xFF00}}, {{word_of_kind(0x4000, WordKind::line_f_timed)}}, ""},
        {"immediates that give the OR",
         {{0x4002, 0x00E0}, {0x4006, 0xFF07}},
         {{word_of_kind(0x4002, WordKind::or_group, 0xE7), word_of_kind(0x4006, WordKind::or_group, 0xE7)}}, ""},
        {"immediates that fall short of it",
         {{0x4002, 0x00E0}, {0x4006, 0x0003}},
         {{word_of_kind(0x4002, WordKind::or_group, 0xE7), word_of_kind(0x4006, WordKind::or_group, 0xE7)}},
         "$004007 holds $03, where the routine stands for immediates whose low bytes give the routine's OR"},
        {"the second of two forms",
         {{0x4000, 0x0A00}, {0x4002, 0x3300}},
         {{known_word(0x4000, 0x0000), known_word(0x4002, 0, 0x00FF)},
          {known_word(0x4000, 0x0A00), known_word(0x4002, 0, 0x00FF)}},
         ""},
        {"neither form: the difference of the one held further",
         {{0x4000, 0x0A00}, {0x4002, 0x3301}},
         {{known_word(0x4000, 0x0000), known_word(0x4002, 0, 0x00FF)},
          {known_word(0x4000, 0x0A00), known_word(0x4002, 0, 0x00FF)}},
         "$004003 holds $01, written for $00"},
        {"beyond the loaded ROM", {}, {{known_word(0x0FFFFE, 0x4E75)}},
         "$0FFFFE holds nothing, written for $4E"},
        {"nothing known", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Roms roms;
        for (const auto& [address, word] : c.rom_words) {
            roms.prog[address] = uint8_t(word >> 8);
            roms.prog[address + 1] = uint8_t(word);
        }
        LoadedRoms loaded = roms.loaded();
        if (std::string(c.what) == "beyond the loaded ROM") loaded.prog_size = 0x0FFFFF;
        const std::vector<HandwrittenSource> hand = {{routine_b, "hand", c.forms}};
        const EntryRecord table[] = {{0x1000, routine_a}, {0x4000, routine_b}, {0x4010, routine_b}};
        SourceCheck check = check_translated_sources(nullptr, loaded, table, 3, &hand);
        EXPECT_EQ(check.routines_checked, 1u);
        EXPECT_EQ(check.entries.size(), c.trace.empty() ? 3u : 1u);
        std::string report = source_check_report(check, true);
        std::string trace = report.substr(std::min(report.size(), report.find("[rom-check]")));
        if (c.trace.empty())
            EXPECT_EQ(report, "");
        else
            EXPECT_EQ(trace, "[rom-check] hand: 2 of 2 entries left to the interpreter: " + c.trace + "\n");
    }
}

}  // namespace
