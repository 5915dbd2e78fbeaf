// The start-up check of the translated routines on a user's ROM set: the integration set as
// built, with one byte of a translated routine changed, and with a program ROM of random bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string ROMS = MG_INTEGRATION_ROMS;

// The integration ROM set copied into a scratch folder, for a test to change.
struct RomCopy {
    ScratchDir dir;
    RomCopy() {
        for (const auto& file : std::filesystem::directory_iterator(ROMS))
            std::filesystem::copy_file(file.path(), dir.file(file.path().filename().string()));
    }
    // prog1.rom stores each word low byte first.
    void set_prog1_byte(uint32_t address, uint8_t value) {
        std::vector<uint8_t> rom = read_file(dir.file("prog1.rom"));
        rom[address ^ 1] = value;
        write_file(dir.file("prog1.rom"), rom);
    }
    uint8_t prog1_byte(uint32_t address) { return read_file(dir.file("prog1.rom"))[address ^ 1]; }
    void set_prog1_word(uint32_t address, uint16_t value) {
        set_prog1_byte(address, uint8_t(value >> 8));
        set_prog1_byte(address + 1, uint8_t(value));
    }
};

RunResult run(const std::string& roms, std::vector<std::string> extra, int frames = 120) {
    std::vector<std::string> args = {"--rom-path", roms, "--headless", "--frames", std::to_string(frames)};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_program(MG_MARROWGATE, args, "", {"CV_ROM_CHECK=1"});
}

// In use and left out, from the start-up lines; their sum is the table's count.
bool entry_figures(const std::string& err, unsigned long* in_use, unsigned long* left_out) {
    size_t at = err.find("[marrowgate] duskhold: ");
    if (at == std::string::npos) return false;
    unsigned long table = 0;
    return std::sscanf(err.c_str() + at,
                       "[marrowgate] duskhold: %lu recompiled entry points\n[marrowgate] %lu of them in use, "
                       "%lu left to the interpreter because the ROM differs\n",
                       &table, in_use, left_out) == 3 &&
           *in_use + *left_out == table;
}

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RomCheck, TheSetTheBuildWasMadeFromUsesEveryRoutine) {
    RunResult r = run(ROMS, {}, 2);
    ASSERT_EQ(r.status, 0) << r.err;
    unsigned long in_use = 0, left_out = 1;
    ASSERT_TRUE(entry_figures(r.err, &in_use, &left_out)) << r.err;
    EXPECT_EQ(left_out, 0u);
    EXPECT_GT(in_use, 1000u);
    EXPECT_EQ(count_of(r.err, "[rom-check]"), 1u) << "only the closing line: " << r.err;
    EXPECT_NE(r.err.find(" translated routines compared with the ROM set in "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("warning:"), std::string::npos) << r.err;
}

// One byte of program ROM 1 changed: exactly the entries whose paths run over it fall to the
// interpreter, which runs the changed byte, so a verified run finds nothing to report. A byte
// the sources mark as chosen is compared like any other (it is a guess that decides what runs)
// unless its value is never used.
TEST(RomCheck, OneChangedByteLeavesOutExactlyTheEntriesOverIt) {
    struct Case {
        const char* what;
        uint32_t address;
        uint8_t built, changed;
        unsigned long left_out;
        std::vector<std::string> traced;  // the routines' lines, up to the first differing address
    };
    const Case cases[] = {
        // The BNE.W at $009C78 is the main loop's return point from update_pause; the entry at
        // $009C7A decodes its displacement as an ORI.W.
        {"the low byte of the BNE.W displacement at $009C78", 0x009C7B, 0x64, 0x66, 2,
         {"game_main_loop: 1 of 18", "main_loop_pause_decode: 1 of 1"}},
        // MOVE.B #$FF,-$3E70(A5) at $009C54 lies on the paths of the pass start, of the frame
        // wait and of the last return point ($009D38), which runs round to the pass start; every
        // other entry's path ends at a call before it.
        {"the immediate of the MOVE.B at $009C54", 0x009C57, 0xFF, 0xFE, 3, {"game_main_loop: 3 of 18"}},
        // Marked chosen and ignored: the immediate's high byte of the ORI.B decoded from $00A512.
        {"an ignored byte", 0x00A514, 0x20, 0x21, 0, {}},
        // Marked chosen: the NOP that fills the bytes at $009EAE, here turned into an RTS.
        {"a chosen byte", 0x009EAF, 0x71, 0x75, 2, {"draw_level_notice: 1 of 4", "level_notice_label_call: 1 of 1"}},
    };
    unsigned long all = 0, none = 0;
    ASSERT_TRUE(entry_figures(run(ROMS, {}, 2).err, &all, &none));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RomCopy roms;
        ASSERT_EQ(roms.prog1_byte(c.address), c.built);
        roms.set_prog1_byte(c.address, c.changed);
        RunResult r = run(roms.dir.path, {"--verify"});
        ASSERT_EQ(r.status, 0) << r.err;
        unsigned long in_use = 0, left_out = 0;
        ASSERT_TRUE(entry_figures(r.err, &in_use, &left_out)) << r.err;
        EXPECT_EQ(left_out, c.left_out);
        EXPECT_EQ(in_use, all - c.left_out);
        EXPECT_EQ(count_of(r.err, "[rom-check] "), c.traced.size() + 1) << "and the closing line: " << r.err;
        char difference[96];
        std::snprintf(difference, sizeof difference,
                      " entries left to the interpreter: $%06X holds $%02X, translated from $%02X\n", c.address,
                      c.changed, c.built);
        for (const std::string& routine : c.traced)
            EXPECT_NE(r.err.find("[rom-check] " + routine + difference), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("warning:"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" blocks checked, 0 mismatches"), std::string::npos) << r.err;
    }
}

TEST(RomCheck, AProgramRomOfRandomBytesRunsInTheInterpreterWithAWarning) {
    RomCopy roms;
    std::vector<uint8_t> random(read_file(roms.dir.file("prog1.rom")).size());
    std::mt19937 generator(20);
    for (uint8_t& b : random) b = uint8_t(generator());
    write_file(roms.dir.file("prog1.rom"), random);

    unsigned long all = 0, none = 0;
    ASSERT_TRUE(entry_figures(run(ROMS, {}, 2).err, &all, &none));

    RunResult r = run(roms.dir.path, {});
    EXPECT_EQ(r.status, 0) << r.err;
    unsigned long in_use = 0, left_out = 0;
    ASSERT_TRUE(entry_figures(r.err, &in_use, &left_out)) << r.err;
    EXPECT_EQ(in_use + left_out, all);
    EXPECT_GT(left_out, in_use);
    EXPECT_EQ(count_of(r.err, "warning: "), 1u) << r.err;
    EXPECT_NE(r.err.find("warning: program ROM 1 (prog1.rom) does not look like the one this build was made for"),
              std::string::npos)
        << r.err;
    // Every routine of program ROM 1 is named; those of the system ROM still match.
    EXPECT_EQ(r.err.find("[rom-check] sys_"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[rom-check] game_main_loop: 18 of 18 entries"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[exec] "), std::string::npos) << "the run reaches its end: " << r.err;
}

// The hand-written routines of the vector words stand for what the game's words there decode to.
// With the frame interrupt's vector zeroed the interrupt enters $000000: where the words are
// those the routines stand for, the routine runs; where any differs, its entry is left to the
// interpreter (and so is named in the miss list). Either way a verified run finds nothing.
TEST(RomCheck, HandWrittenRoutinesAreLeftOutWhereTheirWordsDiffer) {
    struct Case {
        const char* what;
        bool change;
        uint32_t address;  // of the word changed
        uint16_t word;
        std::string traced;  // the routine's line after "[rom-check] "; empty: nothing left out
    };
    const Case cases[] = {
        {"the words the routines stand for", false, 0, 0, ""},
        {"ORI.B #0,(A0) at $000000", true, 0x000000, 0x0010,
         "vector_word_000000: 1 of 1 entries left to the interpreter: $000001 holds $10, written for $00\n"},
        {"an assigned reset PC high word", true, 0x000004, 0x0000,
         "vector_word_000000: 1 of 1 entries left to the interpreter: $000004 holds $00, where the routine "
         "stands for an unassigned word\n"},
        {"no line-1111 word at $000002", true, 0x000002, 0x0000,
         "vector_word_000002: 1 of 1 entries left to the interpreter: $000002 holds $00, where the routine "
         "stands for a line-1111 word of no table time\n"},
        {"a NOP at $00000C", true, 0x00000C, 0x4E71,
         "vector_word_00000c: 1 of 1 entries left to the interpreter: $00000C holds $4E, where the routine "
         "stands for an unassigned word\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RomCopy roms;
        roms.set_prog1_word(0x000064, 0);
        roms.set_prog1_word(0x000066, 0);
        if (c.change) roms.set_prog1_word(c.address, c.word);
        // The game selects its own vectors a few seconds in.
        RunResult r = run(roms.dir.path, {"--verify", "--dump-misses", roms.dir.file("misses.txt")}, 300);
        ASSERT_EQ(r.status, 0) << r.err;
        unsigned long in_use = 0, left_out = 0;
        ASSERT_TRUE(entry_figures(r.err, &in_use, &left_out)) << r.err;
        EXPECT_EQ(left_out, c.traced.empty() ? 0u : 1u);
        if (!c.traced.empty()) {
            EXPECT_NE(r.err.find("[rom-check] " + c.traced), std::string::npos) << r.err;
        }
        std::vector<uint8_t> misses = read_file(roms.dir.file("misses.txt"));
        bool missed_at_0 = std::string(misses.begin(), misses.end()).find("000000\n") != std::string::npos;
        EXPECT_EQ(missed_at_0, c.change && (c.address == 0x000000 || c.address == 0x000004))
            << "the interrupt's path";
        EXPECT_NE(r.err.find(" blocks checked, 0 mismatches"), std::string::npos) << r.err;
    }
}

// Each ROM is judged on its own: a system ROM that is wrong is named, although its routines are
// fewer than half of all. While its vectors are shown, the vector-word routines run its words,
// so even a zeroed system ROM, whose reset vector leads to $000000, verifies without a mismatch.
TEST(RomCheck, AWrongSystemRomIsNamed) {
    struct Case {
        const char* what;
        void (*change)(std::vector<uint8_t>&);
    };
    const Case cases[] = {
        {"zeroed", [](std::vector<uint8_t>& rom) { std::fill(rom.begin(), rom.end(), 0); }},
        {"random",
         [](std::vector<uint8_t>& rom) {
             std::mt19937 generator(7);
             for (uint8_t& b : rom) b = uint8_t(generator());
         }},
        {"byte-swapped",
         [](std::vector<uint8_t>& rom) {
             for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RomCopy roms;
        std::vector<uint8_t> sys = read_file(roms.dir.file("sysmain.rom"));
        c.change(sys);
        write_file(roms.dir.file("sysmain.rom"), sys);
        RunResult r = run(roms.dir.path, {"--verify"}, 60);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(count_of(r.err, "warning: "), 1u) << r.err;
        EXPECT_NE(r.err.find("warning: the system ROM (sysmain.rom) does not look like the one this build was made "
                             "for (another game or revision, or a byte order problem): "),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(" blocks checked, 0 mismatches"), std::string::npos) << r.err;
    }
}

}  // namespace
