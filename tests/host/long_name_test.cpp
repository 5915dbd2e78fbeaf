// The temporary files beside a name longer than the bytes they keep of it carry a hash of the
// whole name: a killed run's leftover is named beside its own name only, never beside another
// long name that shares its first bytes. Shorter names keep their plain temporary names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/output/temporary.h"
#include "test_support.h"

namespace {

// The id of a process that has been and gone.
long gone_pid() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

const std::string SHARED(70, 'p');  // more than the bytes kept, common to both names
const std::string NAME_A = SHARED + "A.wav";
const std::string NAME_B = SHARED + "B.wav";

}  // namespace

TEST(LongNames, TemporaryNamesKeepAHashOfALongNameOnly) {
    // The 64-bit FNV-1a of the name, as published for these inputs: a leftover named by one
    // version is found by the next only while the hash stays the same.
    EXPECT_EQ(name_hash(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(name_hash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(name_hash("foobar"), 0x85944171f73967e8ull);

    // The names as a run makes them, written out: a base of 64 bytes is kept whole; a longer one
    // keeps its first 64 bytes and the hash of the whole name, in hexadecimal.
    const std::string p64(64, 'p'), q64(64, 'q'), s63(63, 's');
    struct Case {
        std::string base, extension;
        std::string made;   // with the extension
        std::string plain;  // the form without it (the WAV's and the picture's, a recording kept aside)
    } cases[] = {
        {"x.wav", "", ".x.wav.part12-0", ".x.wav.part12-0"},
        {"x.mp4", "mp4", ".x.part12-0.mp4", ".x.mp4.part12-0"},
        {q64, "", "." + q64 + ".part12-0", "." + q64 + ".part12-0"},
        {NAME_A, "", "." + p64 + "-bca903d0bb86f048.part12-0", "." + p64 + "-bca903d0bb86f048.part12-0"},
        {SHARED + "A.mp4", "mp4", "." + p64 + "-fd0c41d04eb371ad.part12-0.mp4",
         "." + p64 + "-fd0c41d04eb371ad.part12-0"},
        // The stem is kept whole with the extension; the name without it is cut, and hashed.
        {s63 + ".mp4", "mp4", "." + s63 + ".part12-0.mp4", "." + s63 + ".-cd9db8a17aa229ed.part12-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(temporary_name(c.base, c.extension, 12, 0), c.made);
        long pid = 0;
        EXPECT_TRUE(is_temporary_of(c.made, c.base, c.extension, &pid));
        EXPECT_EQ(pid, 12);
        EXPECT_EQ(temporary_name(c.base, "", 12, 0), c.plain);
        EXPECT_TRUE(is_temporary_of(c.plain, c.base, c.extension, &pid)) << c.plain;
    }

    // Two long names sharing their first bytes: each claims its own temporaries only, in both
    // forms; one of the form without the hash (cut alone) is neither's.
    long pid = 0;
    const std::string cut = std::string(".").append(SHARED, 0, KEPT_NAME_BYTES);
    for (const std::string& extension : {std::string(), std::string("wav")}) {
        SCOPED_TRACE(extension);
        std::string of_a = temporary_name(NAME_A, extension, 12, 0);
        EXPECT_TRUE(is_temporary_of(of_a, NAME_A, extension, &pid));
        EXPECT_FALSE(is_temporary_of(of_a, NAME_B, extension, &pid)) << of_a;
        EXPECT_FALSE(is_temporary_of(temporary_name(NAME_B, extension, 12, 0), NAME_A, extension, &pid));
        for (const std::string& base : {NAME_A, NAME_B}) {
            EXPECT_FALSE(is_temporary_of(cut + ".part12-0", base, extension, &pid));
            EXPECT_FALSE(is_temporary_of(cut + ".part12-0.wav", base, extension, &pid));
        }
    }
}

// A run killed while writing the WAV file over an earlier file of a long name leaves its sound
// beside it. A run at a long name sharing its first bytes says nothing of it; a run at its own
// name names it. A leftover without the hash is said beside neither, and kept.
TEST(LongNames, AKilledRunsLeftoverIsNamedBesideItsOwnNameOnly) {
    ScratchDir roms, out, logs;
    ASSERT_TRUE(make_rom_set(roms.path));
    // Both names' temporaries as runs made them before the hash was kept.
    const std::string old_form = std::string(".").append(SHARED, 0, KEPT_NAME_BYTES) + ".part" +
                                 std::to_string(gone_pid()) + "-0";
    write_text(out.file(old_form), "sound of an earlier version's run");

    // Over an earlier file the sound is written beside it, under a temporary name.
    write_text(out.file(NAME_A), "an earlier WAV");
    std::string err = logs.file("err.txt");
    pid_t pid = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "-1", "--wav", NAME_A},
                              err, out.path);
    ASSERT_GT(pid, 0);
    const std::string leftover = std::string(".").append(64, 'p') + "-bca903d0bb86f048.part" + std::to_string(pid) + "-0";
    wait_for_size(out.file(leftover), 45);
    kill(pid, SIGKILL);
    wait_program(pid, err, 30000);
    ASSERT_GT(file_size(out.file(leftover)), 44) << "the killed run left no sound";

    auto run_at = [&](const std::string& name) {
        return run_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "1", "--wav", name},
                           out.path);
    };
    RunResult b = run_at(NAME_B);
    EXPECT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.err.find("warning:"), std::string::npos) << b.err;

    RunResult a = run_at(NAME_A);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_NE(a.err.find("warning: " + leftover + " beside " + NAME_A + " was left by a run that was killed"),
              std::string::npos)
        << a.err;
    EXPECT_EQ(a.err.find("warning: " + old_form), std::string::npos) << a.err;

    EXPECT_GT(file_size(out.file(leftover)), 44) << "the leftover was not kept";
    EXPECT_EQ(text_of(out.file(old_form)), "sound of an earlier version's run");
}
