// Every row of the output table, a new one included, is guarded as the others: whole runs with
// each output over a ROM file, over the script and over each other output are refused before
// anything is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/output/table.h"
#include "test_support.h"

namespace {

// The command-line value that asks kind to write path.
std::string argument(const OutputKind& kind, const std::string& path, int frame = 1) {
    return kind.file ? path : std::to_string(frame) + ":" + path;
}

std::string shown(const OutputKind& kind, const std::string& path, int frame = 1) {
    return std::string(kind.option) + " " + argument(kind, path, frame);
}

class OutputTable : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // An encoder in place of ffmpeg that would copy what it gets, should a run get so far.
        path_entry = stub_encoder(out, "cat > \"$out\"");
    }
    RunResult driver(std::vector<std::string> args) {
        args.insert(args.begin(), {"--rom-path", roms.path, "--headless", "--frames", "3"});
        return run_program(MG_TEST_DRIVER, args, out.path, {path_entry});
    }
    ScratchDir roms;
    ScratchDir out;
    std::string path_entry;
};

}  // namespace

TEST_F(OutputTable, EveryOutputIsRefusedOverTheRunsOwnFiles) {
    std::string rom = roms.file("prog1.rom");
    std::vector<uint8_t> rom_bytes = read_file(rom);
    write_text(out.file("s.txt"), "0 coin\n");
    for (const OutputKind& kind : OUTPUT_KINDS) {
        SCOPED_TRACE(kind.option);
        RunResult run = driver({kind.option, argument(kind, rom)});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + shown(kind, rom) + " is the same file as the ROM file " + rom + "\n");
        EXPECT_EQ(read_file(rom), rom_bytes);

        run = driver({"--input", "s.txt", kind.option, argument(kind, "s.txt")});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + shown(kind, "s.txt") + " is the same file as --input s.txt\n");
        EXPECT_EQ(read_file(out.file("s.txt")), std::vector<uint8_t>({'0', ' ', 'c', 'o', 'i', 'n', '\n'}));
    }
}

// Each pair of outputs of two kinds to one name, an existing file or a new one. The later row of
// the table is named as the same file as the earlier one. (An output that is not repeatable, given
// twice, is the later one alone; screenshots of one name are written in turn.)
TEST_F(OutputTable, EveryOutputIsRefusedOverEachOther) {
    const size_t rows = std::size(OUTPUT_KINDS);
    for (const char* name : {"taken", "new"}) {
        for (size_t i = 0; i < rows; ++i) {
            for (size_t j = i; j < rows; ++j) {
                const OutputKind& first = OUTPUT_KINDS[i];
                const OutputKind& second = OUTPUT_KINDS[j];
                if (i == j) continue;
                SCOPED_TRACE(std::string(first.option) + " and " + second.option + " over " + name);
                if (std::string(name) == "taken") write_text(out.file(name), "");
                RunResult run = driver({first.option, argument(first, name, 1), second.option,
                                        argument(second, name, 2)});
                EXPECT_EQ(run.status, 2);
                EXPECT_EQ(run.err, "error: " + shown(second, name, 2) + " is the same file as " +
                                       shown(first, name, 1) + "\n");
                if (std::string(name) == "taken") EXPECT_EQ(file_size(out.file(name)), 0);
                else EXPECT_EQ(file_size(out.file(name)), -1);
            }
        }
    }
}

// Given twice, an output writes the later file alone (a repeatable one both), and the checks
// are those of the names that stand: an earlier name over a ROM file is no clash, a later one is.
TEST_F(OutputTable, EveryOutputGivenTwiceTakesTheLaterName) {
    std::string rom = roms.file("prog1.rom");
    std::vector<uint8_t> rom_bytes = read_file(rom);
    for (const OutputKind& kind : OUTPUT_KINDS) {
        SCOPED_TRACE(kind.option);
        std::remove(out.file("first.out").c_str());
        std::remove(out.file("second.out").c_str());
        RunResult run = driver({kind.option, argument(kind, "first.out"), kind.option, argument(kind, "second.out", 2)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(file_size(out.file("first.out")) >= 0, !kind.file);
        EXPECT_GE(file_size(out.file("second.out")), 0);

        run = driver({kind.option, argument(kind, rom), kind.option, argument(kind, "second.out", 2)});
        EXPECT_EQ(run.status, kind.file ? 0 : 2) << run.err;
        run = driver({kind.option, argument(kind, "first.out"), kind.option, argument(kind, rom, 2)});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "error: " + shown(kind, rom, 2) + " is the same file as the ROM file " + rom + "\n");
        EXPECT_EQ(read_file(rom), rom_bytes);
    }
    // The same for the files the run reads: the script and the ROM folder that stand.
    write_text(out.file("s.txt"), "0 coin\n");
    write_text(out.file("t.txt"), "1 coin\n");
    RunResult run = driver({"--input", "t.txt", "--input", "s.txt", "--wav", "s.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "error: --wav s.txt is the same file as --input s.txt\n");
    run = driver({"--rom-path", out.path, "--rom-path", roms.path, "--wav", rom});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "error: --wav " + rom + " is the same file as the ROM file " + rom + "\n");
    EXPECT_EQ(read_file(rom), rom_bytes);
}

// An output that is the file standard error goes to would take the run's messages into it (an
// "[exec]" line in the samples). Nothing is written to standard output, so its file may be an
// output, as long as standard error goes elsewhere.
TEST_F(OutputTable, EveryOutputIsRefusedOverAStandardStream) {
    struct Stream {
        const char* redirect;
        const char* name;  // the output's name
        const char* stream;
    } streams[] = {{"2>>f.out", "f.out", "standard error"}, {">f.out 2>&1", "/dev/stdout", "standard error"}};
    for (const OutputKind& kind : OUTPUT_KINDS) {
        for (const Stream& s : streams) {
            SCOPED_TRACE(std::string(kind.option) + " " + s.redirect);
            std::remove(out.file("f.out").c_str());
            RunResult run = run_program("/bin/sh",
                                        {"-c", std::string("exec \"$0\" \"$@\" ") + s.redirect, MG_TEST_DRIVER,
                                         "--rom-path", roms.path, "--headless", "--frames", "3", kind.option,
                                         argument(kind, s.name)},
                                        out.path, {path_entry});
            EXPECT_EQ(run.status, 2);
            std::vector<uint8_t> text = read_file(out.file("f.out"));
            EXPECT_EQ(std::string(text.begin(), text.end()),
                      "error: " + shown(kind, s.name) + " is the same file as " + s.stream + "\n");
        }
        // Standard error a pipe: /dev/stderr leads to it, not to a file that does not exist.
        SCOPED_TRACE(std::string(kind.option) + " /dev/stderr into a pipe");
        RunResult run = run_program("/bin/sh",
                                    {"-c", "{ \"$0\" \"$@\"; echo \"status $?\" >&2; } 2>&1 >/dev/null | cat > f.out",
                                     MG_TEST_DRIVER, "--rom-path", roms.path, "--headless", "--frames", "3",
                                     kind.option, argument(kind, "/dev/stderr")},
                                    out.path, {path_entry});
        std::vector<uint8_t> text = read_file(out.file("f.out"));
        EXPECT_EQ(std::string(text.begin(), text.end()),
                  "error: " + shown(kind, "/dev/stderr") + " is the same file as standard error\nstatus 2\n");

        // Standard output alone into the file: the output is written there whole.
        SCOPED_TRACE(std::string(kind.option) + " /dev/stdout into a file");
        std::remove(out.file("f.out").c_str());
        run = run_program("/bin/sh",
                          {"-c", "exec \"$0\" \"$@\" >f.out", MG_TEST_DRIVER, "--rom-path", roms.path, "--headless",
                           "--frames", "3", kind.option, argument(kind, "/dev/stdout")},
                          out.path, {path_entry});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
        if (kind.writing == Writing::merged)  // a run with no misses leaves the empty list empty
            EXPECT_NE(run.err.find("/dev/stdout now lists 0"), std::string::npos) << run.err;
        else
            EXPECT_GT(file_size(out.file("f.out")), 0);
    }
}

// A name that leads nowhere, in a folder that does not exist, or too long: refused before the
// first frame, with the reason.
// A name of the form the program gives its own files beside another (which a later run may
// remove, merge into a list or name as a killed run's) is refused too, also where a link leads to
// it, before anything is written.
TEST_F(OutputTable, EveryOutputSaysWhyItCannotBeWritten) {
    ASSERT_EQ(symlink("missing-target", out.file("dangling").c_str()), 0);
    write_text(out.file(".y.wav.part5-0"), "");
    ASSERT_EQ(symlink(".y.wav.part5-0", out.file("l.wav").c_str()), 0);
    std::string long_name(300, 'n');
    auto programs = [](const std::string& kind) {
        return "it has the form of the name this program gives " + kind +
               " beside another file, which a later run may remove or take for its own; write another name";
    };
    struct Case {
        std::string name;
        std::string reason;
    } cases[] = {
        {"dangling", "it is a symbolic link to a file that does not exist"},
        {"no-folder/x", "no such folder"},
        {"no-folder/", "no such folder"},
        {long_name, "the name is too long"},
        {".x.wav.part5-0", programs("an output's temporary file")},
        {".x.part12103-0.mp4", programs("an output's temporary file")},
        {"l.wav", programs("an output's temporary file")},
        {".x.wav.earlier5-1", programs("the copy of what a file held before an output was copied over it")},
        {".x.wav.hold", programs("a hold file")},
        {".misses.123.keepme", programs("a miss list's temporary file")},
        {".misses.keepme", programs("a miss list's temporary file")},
        {".misses-rewrite-123", programs("the copy of a miss list's rewrite")},
    };
    for (const OutputKind& kind : OUTPUT_KINDS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.option) + " " + c.name + ": " + c.reason);
            RunResult run = driver({kind.option, argument(kind, c.name)});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "error: cannot write " + c.name + ": " + c.reason + "\n");
        }
        EXPECT_EQ(file_size(out.file("missing-target")), -1);
        EXPECT_EQ(names_in(out.path), (std::vector<std::string>{".y.wav.part5-0", "bin", "dangling", "l.wav"}))
            << "written";
    }
}

// Names near those forms are no program's: written as any other.
TEST_F(OutputTable, NamesNearTheProgramsOwnAreWritten) {
    for (const char* name : {"x.wav.part5-0", ".x.wav.part5", ".x.wav.part05-0", ".misses.123.keep", "misses.abc123",
                             ".misses-rewrite-12a", ".hold", "x.hold", ".x.wav.earlier5-0.bak"}) {
        for (const OutputKind& kind : OUTPUT_KINDS) {
            if (!kind.file) continue;  // one name for each of the other kinds is enough
            SCOPED_TRACE(std::string(kind.option) + " " + name);
            RunResult run = driver({kind.option, argument(kind, name)});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_GE(file_size(out.file(name)), 0);
            unlink(out.file(name).c_str());
        }
    }
}

// A symlink another user made in a shared folder is not followed by any output: it would have
// the output replace any file this user can write.
TEST_F(OutputTable, NoOutputFollowsAnotherUsersLinkInASharedFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "making a link owned by another user takes root";
    std::string shared = out.file("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    std::string victim = out.file("victim.bin");
    write_text(victim, "keep");
    std::string link_path = shared + "/link";
    ASSERT_EQ(symlink(victim.c_str(), link_path.c_str()), 0);
    ASSERT_EQ(lchown(link_path.c_str(), 65534, 65534), 0);
    for (const OutputKind& kind : OUTPUT_KINDS) {
        SCOPED_TRACE(kind.option);
        RunResult run = driver({kind.option, argument(kind, link_path)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "error: cannot write " + link_path +
                               ": it is a symbolic link owned by another user in a shared folder\n");
        EXPECT_EQ(read_file(victim), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
    }

    // Nor a link of theirs that is a folder along the path: every link is judged as the last.
    std::string victim_folder = out.file("victim");
    ASSERT_EQ(mkdir(victim_folder.c_str(), 0755), 0);
    write_text(victim_folder + "/file.txt", "keep");
    std::string folder_link = shared + "/dir";
    ASSERT_EQ(symlink("../victim", folder_link.c_str()), 0);
    ASSERT_EQ(lchown(folder_link.c_str(), 65534, 65534), 0);
    for (const OutputKind& kind : OUTPUT_KINDS) {
        for (const char* name : {"file.txt", "new.png"}) {
            SCOPED_TRACE(std::string(kind.option) + " through the folder link to " + name);
            std::string path = folder_link + "/" + name;
            RunResult run = driver({kind.option, argument(kind, path)});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "error: cannot write " + path +
                                   ": it is a symbolic link owned by another user in a shared folder\n");
            EXPECT_EQ(read_file(victim_folder + "/file.txt"), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
            EXPECT_EQ(file_size(victim_folder + "/new.png"), -1);
        }
    }

    // The folder's owner may make links there that its files follow, as open() lets them.
    ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
    RunResult run = driver({"--screenshot", "1:" + link_path});
    EXPECT_EQ(run.status, 0) << run.err;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(decode_png(read_file(victim), &width, &height, &pixels));
}
