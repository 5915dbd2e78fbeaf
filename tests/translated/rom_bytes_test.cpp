// Routines translated over a user's ROM bytes (from_rom_bytes/): where those bytes do not fit the
// routine list, the routine ends early or the entry is left out, and the report says so; the
// entries of the miss list become routines up to their first exit; the ROM check keeps every
// entry on the bytes the routines were made from and leaves the changed ones out on the
// reconstruction's. (conformance_test.cpp runs all of them against the interpreter.)
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/entry_table.h"
#include "core/source_check.h"
#include "core/source_records.h"
#include "routine_index.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
extern const SourceRecordSet translated_sources;
void tr_stop_at_every_entry();

namespace {

std::string read_text(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const TranslatedRoutine* routine_named(const char* name) {
    for (size_t i = 0; i < translated_routine_count; ++i)
        if (std::strcmp(translated_routines[i].name, name) == 0) return &translated_routines[i];
    return nullptr;
}

std::set<uint32_t> table_entries() {
    std::set<uint32_t> out;
    for (size_t i = 0; i < entry_table_count; ++i) out.insert(static_cast<uint32_t>(entry_table[i].m68k_addr));
    return out;
}

TEST(RomBytes, TheReportNamesEveryEntryLeftOutAndEveryPathCutShort) {
    std::string report = read_text(MG_TRANSLATION_REPORT);
    ASSERT_FALSE(report.empty()) << "no report at " << MG_TRANSLATION_REPORT;
    const char* lines[] = {
        "routines translated from bytes: 22 (8 of them from the miss list)",
        "entries translated: 25",
        // The words a rom_words row and a hand-written routine stand for are the user's now.
        "routines on the ROM's words translated from them: 1",
        "hand-written routines translated from the ROM's words: 1",
        "routines kept as they are: 0",
        "loop head $001E02 words_known_here: the branch at $001E04 goes back to it",
        "entries left to the interpreter: 4",
        "left out $001304 stop_at_one_entry: is a STOP #$2700, which only the interpreter runs",
        "left out $001400 stop_at_every_entry: is a STOP #$2700, which only the interpreter runs",
        "routine dropped stop_at_every_entry: every entry left to the interpreter",
        // Both claimants leave it out; the one left with other entries no longer wins it.
        "left out $001B04 claims_a: is a STOP #$2700, which only the interpreter runs",
        "left out $001B04 claims_b: is a STOP #$2700, which only the interpreter runs",
        "routine dropped claims_b: every entry left to the interpreter",
        // A loop back to an address no routine is entered at: its head becomes the routine's own.
        "loop head $001202 loop_back: the branch at $001204 goes back to it",
        "loops going on in another routine: 1",
        "runs on $001D06 missed_001d00: goes back to $001D02, an entry of missed_001d02: the loop stays in the "
        "routine, and missed_001d02 takes it up after a stop at the cycle budget",
        "ends early $0FFFFE past_rom_end: the path runs past the ROM's end",
        "override dropped $001500 override_changed: the instruction there is another",
        "override dropped $001C04 override_skipped: no instruction of the routine is there",
        "miss not translated $001801: an odd address is no entry",
        "miss not translated $100000: outside the ROMs the translation reads",
        "miss not translated $C20000: outside the ROMs the translation reads",
        // The list begins with a UTF-8 byte order mark, before the address of its line 1; its
        // addresses come in every form marrowgate reads (0x1800, 18fc, +0X001a02, a CR LF line).
        "miss list lines not read: 3",
        "miss list line 14 not read: 'zzz' is no address",
        "miss list line 15 not read: '$000200' is no address",
        "miss list line 16 not read: '1000000' is no address",
    };
    for (const char* line : lines) EXPECT_NE(report.find(std::string(line) + "\n"), std::string::npos) << line;
    // Addresses a routine list holds are that routine's, left out or not.
    EXPECT_EQ(report.find("miss not translated $001000"), std::string::npos);
    EXPECT_EQ(report.find("miss not translated $001304"), std::string::npos);
    EXPECT_EQ(report.find("ends early $001204"), std::string::npos) << "the loop stays in its routine";
}

TEST(RomBytes, MissedEntriesBecomeRoutinesUpToTheirFirstExit) {
    struct Case {
        const char* name;
        uint32_t lo, hi;
    } cases[] = {
        {"missed_001800", 0x1800, 0x180C},  // through the forward branch to the first RTS
        {"missed_0018fc", 0x18FC, 0x1900},  // up to the listed entry it runs on into
        {"missed_001a00", 0x1A00, 0x1A04},  // over the missed branch: the loop stays inside
        {"missed_001a02", 0x1A02, 0x1A04},
        {"missed_c00100", 0xC00100, 0xC00106},
        {"missed_000ff0", 0xFF0, 0xFF2},  // a line-1111 word: one instruction, an exception
        {"missed_001d00", 0x1D00, 0x1D0A},  // over the other missed entry, to the RTS
        {"missed_001d02", 0x1D02, 0x1D0A},
        // The same runs for the routines whose words only the user's ROM holds.
        {"written_here", 0x1F00, 0x1F06},
    };
    for (const Case& c : cases) {
        const TranslatedRoutine* r = routine_named(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->handwritten, 0) << c.name;
        EXPECT_EQ(r->entry_count, 1u) << c.name;
        EXPECT_EQ(r->entries[0], c.lo) << c.name;
        EXPECT_EQ(r->extent_lo, c.lo) << c.name;
        EXPECT_EQ(r->extent_hi, c.hi) << c.name;
    }
}

TEST(RomBytes, EntriesAndOverridesFollowTheUsersBytes) {
    std::set<uint32_t> table = table_entries();
    EXPECT_TRUE(table.count(0x1300));
    EXPECT_TRUE(table.count(0x1202));  // the loop head of loop_back
    for (auto [name, head] : {std::pair{"loop_back", 0x1200u}, std::pair{"words_known_here", 0x1E00u}}) {
        const TranslatedRoutine* loop = routine_named(name);
        ASSERT_NE(loop, nullptr) << name;
        EXPECT_EQ(loop->handwritten, 0) << name;
        EXPECT_EQ(std::vector<uint32_t>(loop->entries, loop->entries + loop->entry_count),
                  (std::vector<uint32_t>{head, head + 2}))
            << name;
    }
    EXPECT_FALSE(table.count(0x1304));  // a STOP: the interpreter's
    EXPECT_FALSE(table.count(0x1400));
    EXPECT_EQ(routine_named("stop_at_every_entry"), nullptr);
    EXPECT_NE(&tr_stop_at_every_entry, nullptr);  // still defined for code that names it
    const TranslatedRoutine* changed = routine_named("override_changed");
    const TranslatedRoutine* kept = routine_named("override_kept");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(changed->override_count, 0u);
    ASSERT_EQ(kept->override_count, 1u);
    EXPECT_EQ(kept->overrides[0].cycle_delta, 2);
}

std::vector<uint8_t> read_bytes(const char* path) {
    std::string text = read_text(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

SourceCheck check_on(const std::vector<uint8_t>& prog, const std::vector<uint8_t>& sys) {
    LoadedRoms roms{prog.data(), prog.size(), sys.data(), sys.size()};
    return check_translated_sources(&translated_sources, roms, entry_table, entry_table_count);
}

TEST(RomBytes, TheRomCheckKeepsEveryEntryOnTheBytesTheRoutinesWereMadeFrom) {
    std::vector<uint8_t> users_prog = read_bytes(MG_CONFORMANCE_PROG_IMAGE), users_sys = read_bytes(MG_CONFORMANCE_SYS_IMAGE);
    std::vector<uint8_t> recon_prog = read_bytes(MG_RECONSTRUCTED_PROG_IMAGE), recon_sys = read_bytes(MG_RECONSTRUCTED_SYS_IMAGE);
    ASSERT_EQ(users_prog.size(), 0x200000u);
    ASSERT_EQ(recon_prog.size(), 0x200000u);

    SourceCheck on_users = check_on(users_prog, users_sys);
    EXPECT_EQ(on_users.entries_left_out, 0u);
    EXPECT_EQ(on_users.entries.size(), entry_table_count);

    // Another ROM set (here the reconstruction's) falls back where its bytes differ.
    SourceCheck on_other = check_on(recon_prog, recon_sys);
    std::set<uint32_t> kept;
    for (const EntryRecord& e : on_other.entries) kept.insert(static_cast<uint32_t>(e.m68k_addr));
    EXPECT_TRUE(kept.count(0x1000));      // the same bytes
    EXPECT_TRUE(kept.count(0x1580));      // the same words
    EXPECT_FALSE(kept.count(0x1100));     // the branch differs
    EXPECT_FALSE(kept.count(0x1200));     // the loop differs
    EXPECT_FALSE(kept.count(0x1800));     // placed only in the user's ROM
    EXPECT_FALSE(kept.count(0xC00100));
}

}  // namespace
