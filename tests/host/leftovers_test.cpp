// The temporary files that killed runs left beside a run's outputs are named in a warning each,
// before the first frame, and left where they are; the empty ones, which hold nothing, go.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "injected_fault.h"
#include "test_support.h"

namespace {

// The id of a process that has been and gone.
pid_t gone_pid() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

uid_t owner_of(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_uid : uid_t(-1);
}

std::string warning(const std::string& name, const std::string& beside) {
    return "warning: " + name + " beside " + beside + " was left by a run that was killed or crashed, or whose last step failed; it may hold that run's output: keep it under another name, or remove it\n";
}

std::string earlier_warning(const std::string& name, const std::string& beside) {
    return "warning: " + name + " beside " + beside + " holds what " + beside + " held before a run that was killed or "
           "crashed began to copy its output over it; this run leaves it as it is, and it may be removed once it is not "
           "needed\n";
}

class Leftovers : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        path_entry = stub_encoder(roms, "cat > \"$out\"");
    }
    RunResult driver(std::vector<std::string> args) {
        args.insert(args.begin(), {"--rom-path", roms.path, "--headless", "--frames", "1"});
        return run_program(MG_TEST_DRIVER, args, out.path, {path_entry});
    }
    ScratchDir roms;
    ScratchDir out;
    std::string path_entry;
};

}  // namespace

TEST_F(Leftovers, FilesOfRunsThatAreGoneAreNamedAndKept) {
    const std::string dead = std::to_string(gone_pid());
    const std::string live = std::to_string(getpid());
    const std::string long_name(70, 'a');
    mkdir(out.file("sub").c_str(), 0755);
    write_text(out.file("sub/t.png"), "an earlier picture");
    ASSERT_EQ(symlink("sub/t.png", out.file("l.png").c_str()), 0);
    struct Case {
        std::string name;    // in out
        std::string beside;  // the output's file it is named beside; empty: not warned
    } cases[] = {
        {".x.wav.part" + dead + "-0", "x.wav"},
        {".x.png.part" + dead + "-3", "x.png"},
        {".x.part" + dead + "-0.mp4", "x.mp4"},                 // the encoder's, with the extension
        {".x.mp4.part" + dead + "-1", "x.mp4"},                 // a recording kept aside
        {std::string(".").append(64, 'a') + "-8a14f869b64d644a.part" + dead + "-0", long_name + ".png"},  // cut, and hashed
        {"sub/.t.png.part" + dead + "-0", "sub/t.png"},         // beside the file the link leads to
        {".l.png.part" + dead + "-0", ""},                      // beside the link itself
        {".x.wav.part" + live + "-0", ""},                      // a run still there
        {".y.wav.part" + dead + "-0", ""},                      // a name no output of the run has
        {".x.wav.part" + dead + "-0.bak", ""},
        {".x.wav.part" + dead, ""},
        {".x.wav.part0" + dead + "-0", ""},
        {"x.wav.part" + dead + "-0", ""},
        {".xx.wav.part" + dead + "-0", ""},
        {".x.part" + dead + "-0.wav", "x.wav"},  // an encoder's of --record x.wav
    };
    for (const Case& c : cases) write_text(out.file(c.name), "sound of " + c.name);
    mkdir(out.file(".x.wav.part" + dead + "-7").c_str(), 0755);  // a folder, no file of a run

    RunResult run = driver({"--wav", "x.wav", "--record", "x.mp4", "--screenshot", "0:x.png", "--screenshot",
                            "0:" + long_name + ".png", "--screenshot", "0:l.png", "--screenshot", "0:x.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    size_t first_frame = run.err.find("[marrowgate] frame 0 ->");
    ASSERT_NE(first_frame, std::string::npos) << run.err;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name.substr(c.name.rfind('/') + 1);
        if (c.beside.empty()) {
            EXPECT_EQ(run.err.find("warning: " + name + " beside"), std::string::npos) << run.err;
        } else {
            std::string line = warning(name, c.beside);
            size_t at = run.err.find(line);
            EXPECT_LT(at, first_frame) << run.err;
            EXPECT_EQ(run.err.find(line, at + 1), std::string::npos) << "named twice\n" << run.err;
        }
        EXPECT_EQ(text_of(out.file(c.name)), "sound of " + c.name) << "not kept";
    }
    EXPECT_EQ(run.err.find(".x.wav.part" + dead + "-7"), std::string::npos) << run.err;

    // An empty one holds nothing (a check's trial, a file killed before its first byte): it goes
    // without a word, unless its run is still there.
    const std::string empty_dead = ".e.wav.part" + dead + "-0", empty_live = ".e.wav.part" + live + "-0";
    write_text(out.file(empty_dead), "");
    write_text(out.file(empty_live), "");
    run = driver({"--wav", "e.wav"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("warning: .e.wav"), std::string::npos) << run.err;
    EXPECT_EQ(file_size(out.file(empty_dead)), -1) << "an empty leftover is kept";
    EXPECT_EQ(file_size(out.file(empty_live)), 0) << "a live run's file is removed";

    // A run that its output checks refuse ends with their line alone.
    run = driver({"--wav", "x.wav", "--record", "missing/x.mp4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: cannot write missing/x.mp4: no such folder\n");
}

// What an earlier file held, kept aside by a run killed while it copied its output over that file
// in place: named in a line of its own before the first frame and kept; an empty one (its making
// cut short) goes without a word.
TEST_F(Leftovers, EarlierContentKeptAsideIsNamedAndKept) {
    const long dead = gone_pid();
    const std::string long_name(70, 'b');
    struct Case {
        std::string name;    // in out
        std::string beside;  // the output's file it is named beside; empty: not warned
    } cases[] = {
        {".x.wav.earlier" + std::to_string(dead) + "-0", "x.wav"},
        {".x.png.earlier" + std::to_string(dead) + "-2", "x.png"},
        {".x.mp4.earlier" + std::to_string(dead) + "-0", "x.mp4"},
        {std::string(".").append(64, 'b') + "-f3a78f867477ebe0.earlier" + std::to_string(dead) + "-0",
         long_name + ".png"},  // cut, and hashed
        {".x.wav.earlier" + std::to_string(getpid()) + "-0", ""},              // a run still there
        {".y.wav.earlier" + std::to_string(dead) + "-0", ""},                  // no output of the run
        {".x.earlier" + std::to_string(dead) + "-0.mp4", ""},                  // no extension form
    };
    for (const Case& c : cases) write_text(out.file(c.name), "what was there before");
    const std::string empty = ".x.wav.earlier" + std::to_string(dead) + "-1";
    write_text(out.file(empty), "");

    RunResult run = driver({"--wav", "x.wav", "--record", "x.mp4", "--screenshot", "0:x.png", "--screenshot",
                            "0:" + long_name + ".png"});
    ASSERT_EQ(run.status, 0) << run.err;
    size_t first_frame = run.err.find("[marrowgate] frame 0 ->");
    ASSERT_NE(first_frame, std::string::npos) << run.err;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.beside.empty()) {
            EXPECT_EQ(run.err.find("warning: " + c.name + " beside"), std::string::npos) << run.err;
        } else {
            std::string line = earlier_warning(c.name, c.beside);
            size_t at = run.err.find(line);
            EXPECT_LT(at, first_frame) << run.err;
            EXPECT_EQ(run.err.find(line, at + 1), std::string::npos) << "named twice\n" << run.err;
        }
        EXPECT_EQ(text_of(out.file(c.name)), "what was there before") << "not kept";
    }
    EXPECT_EQ(run.err.find(empty), std::string::npos) << run.err;
    EXPECT_EQ(file_size(out.file(empty)), -1) << "an empty copy is kept";
}

// Only a file at a copy's name that can be one the program made (a regular file with one link,
// the file's owner's or the user's own, no mode bit the file has not) is named as what the file
// held before, and only such a file at a temporary's name as a killed run's (the mode aside: a
// temporary's is the umask's); whatever else is there is left as it is, empty or not, and not
// named.
TEST_F(Leftovers, OnlyAFileTheProgramCouldHaveMadeIsNamed) {
    const long dead = gone_pid();
    const bool root = geteuid() == 0;
    // Sticky and open to all, as /tmp is: where another user may put a file at any free name.
    ASSERT_EQ(chmod(out.path.c_str(), 01777), 0);
    write_text(out.file("x.wav"), "what x.wav holds now");
    ASSERT_EQ(chmod(out.file("x.wav").c_str(), 0640), 0);
    write_text(out.file("elsewhere"), "what was there before");
    struct Case {
        const char* what;
        bool named;
        bool needs_root;
        bool (*make)(const std::string& at, const std::string& dir);
        const char* form = "earlier";  // of the name: the copy's, or "part", a temporary's
    } cases[] = {
        {"the user's own copy", true, false,
         [](const std::string& at, const std::string&) {
             write_text(at, "what was there before");
             return chmod(at.c_str(), 0600) == 0;
         }},
        {"another user's file", false, true,
         [](const std::string& at, const std::string&) {
             write_text(at, "EVIL");
             return chown(at.c_str(), 65534, 65534) == 0 && chmod(at.c_str(), 0600) == 0;
         }},
        {"another user's empty file", false, true,
         [](const std::string& at, const std::string&) {
             write_text(at, "");
             return chown(at.c_str(), 65534, 65534) == 0 && chmod(at.c_str(), 0600) == 0;
         }},
        {"a file with another hard link", false, false,
         [](const std::string& at, const std::string& dir) {
             return chmod((dir + "/elsewhere").c_str(), 0600) == 0 && link((dir + "/elsewhere").c_str(), at.c_str()) == 0;
         }},
        {"a symbolic link", false, false,
         [](const std::string& at, const std::string&) { return symlink("elsewhere", at.c_str()) == 0; }},
        {"a mode wider than the file's", false, false,
         [](const std::string& at, const std::string&) {
             write_text(at, "what was there before");
             return chmod(at.c_str(), 0644) == 0;
         }},
        {"a set-user-id bit", false, false,
         [](const std::string& at, const std::string&) {
             write_text(at, "what was there before");
             return chmod(at.c_str(), 04600) == 0;
         }},
        {"the user's own temporary", true, false,
         [](const std::string& at, const std::string&) {
             write_text(at, "what was there before");
             return chmod(at.c_str(), 0644) == 0;
         },
         "part"},
        {"another user's temporary", false, true,
         [](const std::string& at, const std::string&) {
             write_text(at, "EVIL");
             return chown(at.c_str(), 65534, 65534) == 0 && chmod(at.c_str(), 0644) == 0;
         },
         "part"},
        {"another user's empty temporary", false, true,
         [](const std::string& at, const std::string&) {
             write_text(at, "");
             return chown(at.c_str(), 65534, 65534) == 0;
         },
         "part"},
        {"a temporary with another hard link", false, false,
         [](const std::string& at, const std::string& dir) {
             return link((dir + "/elsewhere").c_str(), at.c_str()) == 0;
         },
         "part"},
    };
    std::string skipped;
    std::vector<std::pair<const Case*, std::string>> made;
    for (const Case& c : cases) {
        if (c.needs_root && !root) {
            skipped += std::string("; ") + c.what;
            continue;
        }
        std::string name = ".x.wav." + std::string(c.form) + std::to_string(dead) + "-" + std::to_string(made.size());
        ASSERT_TRUE(c.make(out.file(name), out.path)) << c.what;
        made.emplace_back(&c, name);
    }
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& [c, name] : made) before.emplace_back(name, link_of(out.file(name)) + text_of(out.file(name)));

    RunResult run = driver({"--wav", "x.wav"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (size_t i = 0; i < made.size(); ++i) {
        const auto& [c, name] = made[i];
        SCOPED_TRACE(c->what);
        std::string line = c->form == std::string("part") ? warning(name, "x.wav") : earlier_warning(name, "x.wav");
        EXPECT_EQ(run.err.find(line) != std::string::npos, c->named) << run.err;
        if (!c->named) { EXPECT_EQ(run.err.find(name), std::string::npos) << run.err; }
        struct stat st;
        ASSERT_EQ(lstat(out.file(name).c_str(), &st), 0) << "removed";
        EXPECT_EQ(link_of(out.file(name)) + text_of(out.file(name)), before[i].second) << "changed";
    }
    if (!skipped.empty()) GTEST_SKIP() << "making a file owned by another user takes root: not run" << skipped;
}

// In a sticky folder open to all, as the system's temporary folder, user A (65534) puts files at
// the names the program gives its own beside user B's (1000) outputs: a killed run's temporary of
// each kind, or every name of a form a run of B's process id tries first (its temporaries, the
// copy of what a file held). B's run names none of them, changes none, and writes every output.
TEST_F(Leftovers, AnotherUsersFilesAtTheProgramsNamesMakeNoOutputFail) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users, and a run as another, take root";
    constexpr uid_t USER_A = 65534, USER_B = 1000;
    const std::string dead = std::to_string(gone_pid());
    ScratchDir logs;
    for (const std::string& dir : {roms.path, out.path}) ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> outputs;  // B's files, which the run writes over
        std::string linked;                // an output given another hard link: copied in place
        // The names A takes, given the run's process id.
        std::vector<std::string> (*planted)(const std::string& pid, const std::string& dead);
    } cases[] = {
        {"a killed run's temporaries of each kind", {"--wav", "x.wav", "--record", "x.mp4", "--screenshot", "0:x.png"},
         {"x.wav", "x.mp4", "x.png"}, "",
         [](const std::string&, const std::string& dead) {
             return std::vector<std::string>{".x.wav.part" + dead + "-0", ".x.part" + dead + "-0.mp4",
                                             ".x.png.part" + dead + "-0", ".x.wav.earlier" + dead + "-0"};
         }},
        {"every first name of the temporaries", {"--wav", "x.wav", "--record", "x.mp4", "--screenshot", "0:x.png"},
         {"x.wav", "x.mp4", "x.png"}, "",
         [](const std::string& pid, const std::string&) {
             std::vector<std::string> names;
             for (int i = 0; i < 100; ++i)
                 for (const char* form : {".x.wav.part%-", ".x.part%-", ".x.png.part%-", ".x.mp4.part%-"}) {
                     std::string name = form;
                     name.replace(name.find('%'), 1, pid);
                     names.push_back(name + std::to_string(i) + (name == ".x.part" + pid + "-" ? ".mp4" : ""));
                 }
             return names;
         }},
        {"every first name of the copy of a file copied over in place", {"--wav", "x.wav"}, {"x.wav"}, "x.wav",
         [](const std::string& pid, const std::string&) {
             std::vector<std::string> names;
             for (int i = 0; i < 100; ++i) names.push_back(".x.wav.earlier" + pid + "-" + std::to_string(i));
             return names;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        empty_folder(out.path);
        ASSERT_EQ(chmod(out.path.c_str(), 01777), 0);
        for (const std::string& name : c.outputs) {
            write_text(out.file(name), "B's earlier " + name);
            ASSERT_EQ(chown(out.file(name).c_str(), USER_B, USER_B), 0);
        }
        if (!c.linked.empty()) { ASSERT_EQ(link(out.file(c.linked).c_str(), out.file("linked").c_str()), 0); }
        // The run waits for the names to be taken, then becomes B's driver in the same process.
        std::vector<std::string> words{"--reuid=" + std::to_string(USER_B), "--regid=" + std::to_string(USER_B),
                                       "--clear-groups", "--", MG_TEST_DRIVER, "--rom-path", roms.path, "--headless",
                                       "--frames", "1"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::string script = "while [ ! -e '" + logs.file("go") + "' ]; do sleep 0.01; done; exec /usr/bin/setpriv";
        for (const std::string& word : words) script += " '" + word + "'";
        std::string err_path = logs.file("err");
        pid_t pid = start_program("/bin/sh", {"-c", script}, err_path, out.path, {path_entry});
        ASSERT_GT(pid, 0);
        std::vector<std::string> planted = c.planted(std::to_string(pid), dead);
        for (const std::string& name : planted) {
            write_text(out.file(name), "A's");
            chown(out.file(name).c_str(), USER_A, USER_A);
        }
        write_text(logs.file("go"), "");
        RunResult run = wait_program(pid, err_path, -1);
        unlink(logs.file("go").c_str());
        if (run.status != 0 && run.err.find("Permission denied") != std::string::npos)
            GTEST_SKIP() << "user " << USER_B << " cannot reach the temporary folder: " << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("warning: ."), std::string::npos) << "another user's file named\n" << run.err;
        for (const std::string& name : planted) EXPECT_EQ(text_of(out.file(name)), "A's") << name;
        for (const std::string& name : c.outputs) {
            EXPECT_NE(text_of(out.file(name)).substr(0, 3), "B's") << name << " not written";
            EXPECT_EQ(owner_of(out.file(name)), USER_B) << name;
        }
        if (!c.linked.empty()) { EXPECT_EQ(text_of(out.file("linked")), text_of(out.file(c.linked))); }
        EXPECT_EQ(names_in(out.path).size(), planted.size() + c.outputs.size() + (c.linked.empty() ? 0 : 1))
            << "something else left";
    }
}

// The check that an output's folder takes a new file, on a file system that makes no unnamed file,
// makes one at a temporary's name and removes it at once: a run killed between the two leaves
// an empty temporary, which the next run of that name removes unsaid, and nothing else.
TEST_F(Leftovers, AFolderCheckKilledAtItsTrialLeavesNothingTheNextRunKeeps) {
    if (strace_program().empty()) GTEST_SKIP() << "strace is missing or cannot trace here: not run";
    std::vector<std::string> env = preload_environment(MG_FAILING_WRITES_SHIM);
    env.push_back("MG_NO_UNNAMED_FILES=1");
    env.push_back(path_entry);
    struct Case {
        const char* option;
        const char* value;
        const char* name;
    } cases[] = {{"--wav", "x.wav", "x.wav"}, {"--screenshot", "0:x.png", "x.png"}, {"--record", "x.mp4", "x.mp4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        empty_folder(out.path);
        std::vector<std::string> args = {"--rom-path", roms.path, "--headless", "--frames", "1", c.option, c.value};
        RunResult killed = run_with_fault("unlink,unlinkat:signal=KILL:when=1", MG_TEST_DRIVER, args, out.path, env);
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.err;
        EXPECT_NE(names_in(out.path), std::vector<std::string>{}) << "the trial was not named";
        RunResult next = run_program(MG_TEST_DRIVER, args, out.path, env);
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(next.err.find("warning:"), std::string::npos) << next.err;
        EXPECT_EQ(names_in(out.path), std::vector<std::string>{c.name});
    }
}
