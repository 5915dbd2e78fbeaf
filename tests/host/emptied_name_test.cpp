// A WAV file or a recording written at its name, whose name the folder's owner (another user)
// removes during the run, making the folder read-only (`rm d/a.wav; chmod 555 d`): the output
// cannot go back to its name, nor a copy beside it. The line says that the name was removed, not
// that another file took it, and why the output could not be put back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The user a run takes where the test is root, who would write in a read-only folder.
constexpr uid_t RUN_USER = 65534;

struct EmptiedNameCase {
    const char* name;
    const char* option;
    const char* file;
    long at_size;  // the bytes at the name once the output is there
    const char* what;
};

// The WAV file is at its name with its header from the first frame; the recording once the
// encoder has written a byte.
const EmptiedNameCase CASES[] = {
    {"Wav", "--wav", "a.wav", 44, "sound"},
    {"Recording", "--record", "a.mkv", 1, "recording"},
};

void PrintTo(const EmptiedNameCase& c, std::ostream* os) { *os << c.name; }

// Undoes, also when a check fails, what the test did, and ends a run still going.
struct Undo : GatedRun {
    std::string folder;
    ~Undo() {
        end_run();
        if (!folder.empty()) chmod(folder.c_str(), 0755);
    }
};

class EmptiedNameInAReadOnlyFolder : public testing::TestWithParam<EmptiedNameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        // Writes a byte, says it has started, waits for the gate, then keeps the frames.
        path_entry = gated_stub_encoder(tools, "cat >> \"$out\"", "printf x > \"$out\"");
        for (const std::string& dir : {roms.path, out.path, tools.path, gates.path}) chmod(dir.c_str(), 0755);
    }
    ScratchDir roms, out, tools;
    ScratchDir gates;  // the encoder's gate, its word that it has started and its file; the run's user writes there
    std::string path_entry;
};

TEST_P(EmptiedNameInAReadOnlyFolder, SaysTheNameWasRemoved) {
    const EmptiedNameCase& c = GetParam();
    bool root = geteuid() == 0;
    if (root && access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv is not installed, and root writes in a folder without write permission";

    std::string folder = out.file("d");
    // The folder's owner lets the run's user write in it, until the owner makes it read-only.
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    if (root) {
        ASSERT_EQ(chown(gates.path.c_str(), RUN_USER, RUN_USER), 0);
    }
    Undo undo;
    undo.gate = gates.file("go");
    std::string name = std::string("d/") + c.file;
    std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "10", c.option, name};
    if (std::string(c.option) != "--record") words.insert(words.end(), {"--record", gates.file("v.raw")});
    std::string program = MG_TEST_DRIVER;
    if (root) {
        words.insert(words.begin(), {"--reuid=" + std::to_string(RUN_USER), "--regid=" + std::to_string(RUN_USER),
                                     "--clear-groups", "--", MG_TEST_DRIVER});
        program = "/usr/bin/setpriv";
    }
    std::string ready = gates.file("ready"), err = tools.file("err.txt");
    pid_t pid = start_program(program, words, err, out.path, {path_entry, "GATE=" + undo.gate, "READY=" + ready});
    ASSERT_GT(pid, 0);
    undo.running = pid;
    ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder\n" << text_of(err);
    ASSERT_TRUE(wait_for_size(out.file(name), c.at_size)) << text_of(err);

    ASSERT_EQ(std::remove(out.file(name).c_str()), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    undo.folder = folder;
    write_text(undo.gate, "");
    RunResult r = wait_program(pid, err, 60000);
    undo.running = -1;

    EXPECT_EQ(r.status, 1) << r.err;
    std::string line = "error: cannot write " + name + ": its name was removed during the run, and the " + c.what +
                       " could not be put back at it: Permission denied";
    EXPECT_NE(("\n" + r.err).find("\n" + line + "\n"), std::string::npos) << "no line\n" << line << "\nin\n" << r.err;
    EXPECT_EQ(r.err.find("another file took its name"), std::string::npos) << r.err;
    EXPECT_EQ(file_size(out.file(name)), -1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, EmptiedNameInAReadOnlyFolder, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<EmptiedNameCase>& info) { return std::string(info.param.name); });

}  // namespace
