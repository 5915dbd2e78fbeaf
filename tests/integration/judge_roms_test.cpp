// The judge of a ROM set before a build translates from it (mg_check_rom_files and mg_judge_roms,
// run by tools/build-from-roms.sh): the run's own lines for a set the run refuses or warns about,
// and a byte-swapped or foreign ROM refused unless --force is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string ROMS = MG_INTEGRATION_ROMS;

void swap_bytes(const std::string& path) {
    std::vector<uint8_t> rom = read_file(path);
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
    write_file(path, rom);
}

void truncate_to(const std::string& path, size_t size) {
    std::vector<uint8_t> rom = read_file(path);
    rom.resize(size);
    write_file(path, rom);
}

void randomise(const std::string& path) {
    std::vector<uint8_t> rom = read_file(path);
    std::mt19937 random(96);
    for (uint8_t& b : rom) b = static_cast<uint8_t>(random());
    write_file(path, rom);
}

TEST(JudgeRoms, RefusesWhatTheRunWouldRefuseOrWarnAbout) {
    const std::string swapped_prog1 =
        "warning: program ROM 1 (prog1.rom) does not look like the one this build was made for (another "
        "game or revision, or a byte order problem): ";
    const std::string swapped_prog2 =
        "warning: program ROM 2 (prog2.rom) does not look like the one this build was made for (another "
        "game or revision, or a byte order problem): bank 1 shows $0100 at $200002 where the game looks for "
        "its number $0001, and the game stops on its error screen when it selects that bank\n";
    const std::string refused = "error: the routines would be translated from ROM files that are not the game's code";
    struct Case {
        const char* what;
        void (*change)(const std::string& dir);
        std::vector<std::string> extra;
        int status;
        std::vector<std::string> lines;  // each at the start of a line of standard error, in order
        int files_status = 0;            // of the files' check alone (mg_check_rom_files)
    } cases[] = {
        {"as built", [](const std::string&) {}, {}, 0, {}},
        {"prog1.rom byte-swapped", [](const std::string& d) { swap_bytes(d + "/prog1.rom"); }, {}, 1,
         {swapped_prog1, refused}},
        {"prog1.rom byte-swapped, --force", [](const std::string& d) { swap_bytes(d + "/prog1.rom"); },
         {"--force"}, 0, {swapped_prog1, "warning: translating from these ROM files all the same (--force)\n"}},
        {"prog1.rom of random bytes", [](const std::string& d) { randomise(d + "/prog1.rom"); }, {}, 1,
         {"warning: program ROM 1 (prog1.rom) does not look like", refused}},
        {"sysmain.rom byte-swapped", [](const std::string& d) { swap_bytes(d + "/sysmain.rom"); }, {}, 1,
         {"warning: the system ROM (sysmain.rom) does not look like", refused}},
        // Program ROM 2 is judged by its banks' numbers, by both tools, but warned of only once.
        {"prog2.rom byte-swapped", [](const std::string& d) { swap_bytes(d + "/prog2.rom"); }, {}, 1,
         {swapped_prog2, refused}, 1},
        {"prog2.rom byte-swapped, --force", [](const std::string& d) { swap_bytes(d + "/prog2.rom"); },
         {"--force"}, 0, {swapped_prog2, "warning: translating from these ROM files all the same (--force)\n"}},
        {"prog1.rom truncated", [](const std::string& d) { truncate_to(d + "/prog1.rom", 500000); }, {}, 1,
         {"error: prog1.rom is smaller than the layout expects: 500,000 bytes, where at least 1,048,576 "
          "are needed\n",
          "error: missing ROM files; see docs/running.md for the expected set\n"},
         1},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        for (const auto& file : std::filesystem::directory_iterator(ROMS))
            std::filesystem::copy_file(file.path(), dir.file(file.path().filename().string()));
        c.change(dir.path);
        std::vector<std::string> args = {"--rom-path", dir.path};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        RunResult r = run_program(MG_JUDGE_ROMS, args, "", {});
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        size_t at = 0;
        for (const std::string& line : c.lines) {
            size_t found = r.err.find(line, at);
            EXPECT_NE(found, std::string::npos) << c.what << ": no '" << line << "' in " << r.err;
            EXPECT_TRUE(found == std::string::npos || found == 0 || r.err[found - 1] == '\n') << c.what;
            if (found != std::string::npos) at = found + line.size();
        }
        if (c.lines.empty()) {
            EXPECT_EQ(r.err, "") << c.what;
        }
        RunResult files = run_program(MG_CHECK_ROM_FILES, args, "", {});
        EXPECT_EQ(files.status, c.files_status) << c.what << ": " << files.err;
        // What the files' check passes it leaves to the judge to say, so that nothing is said twice.
        EXPECT_EQ(files.err, c.files_status != 0 ? r.err : "") << c.what;
    }
}

}  // namespace
