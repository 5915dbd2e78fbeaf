// Every file a run makes from an earlier file is as private as it: each output that replaces an
// earlier file, the recording's file while the encoder writes it, and the copy of what the file
// held kept beside it have its access ACL (here one that shuts its group out and lets another
// user in); an earlier file written in place keeps its own, and one with none gives none, also
// in a folder whose default ACL would give new files one.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "access_acl_fixture.h"
#include "host/output/table.h"
#include "host/output/undo_copy.h"
#include "test_mount.h"
#include "test_support.h"

namespace {

struct Identity {
    ino_t inode;
    mode_t mode;
    uid_t user;
    gid_t group;
};

Identity identity_of(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {0, 0, uid_t(-1), gid_t(-1)};
    return {st.st_ino, st.st_mode & 07777, st.st_uid, st.st_gid};
}

std::string argument(const OutputKind& kind, const std::string& path) { return kind.file ? path : "1:" + path; }

const char* extension_of(const OutputKind& kind) {
    if (kind.file == &DriverOptions::dump_misses) return ".txt";
    if (kind.file == &DriverOptions::wav) return ".wav";
    return kind.file ? ".raw" : ".png";
}

class OutputAcl : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(make_rom_set(roms.path));
        path_entry = gated_stub_encoder(tools);
        write_text(out.file("probe"), "");
        if (!set_acl(out.file("probe"), PRIVATE_ACL)) unsupported = std::strerror(errno);
        std::remove(out.file("probe").c_str());
    }
    // A run of 3 frames with args in folder.
    RunResult driver(const std::string& folder, const std::vector<std::string>& args) {
        std::vector<std::string> words{"--rom-path", roms.path, "--headless", "--frames", "3"};
        words.insert(words.end(), args.begin(), args.end());
        return run_program(MG_TEST_DRIVER, words, folder, {path_entry});
    }
    ScratchDir roms, out, tools;
    std::string path_entry;
    std::string unsupported;  // why the temporary folder takes no ACL; empty where it does
};

}  // namespace

// Each output over an earlier file: renamed into place (the earlier file alone at its name, or
// an empty one), written in place (another hard link keeps the file), and an earlier file with no
// ACL in a folder whose default ACL lets another user in.
TEST_F(OutputAcl, TheOutputOverAnEarlierFileHasItsAcl) {
    if (!unsupported.empty()) GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << unsupported;
    struct Situation {
        const char* name;
        bool empty;          // the earlier file holds nothing
        bool other_link;     // another hard link: written in place, the inode kept
        const char* acl;     // the earlier file's (mode 0600 before it); null: none, mode 0640
        const char* folder;  // the folder's default ACL; null: none
    } situations[] = {
        {"an earlier file", false, false, PRIVATE_ACL, nullptr},
        {"an empty earlier file", true, false, PRIVATE_ACL, nullptr},
        {"an earlier file with another link", false, true, PRIVATE_ACL, nullptr},
        {"an earlier file with no ACL in a folder that gives one", false, false, nullptr, SHARING_DEFAULT_ACL},
    };
    for (const OutputKind& kind : OUTPUT_KINDS) {
        for (const Situation& s : situations) {
            SCOPED_TRACE(std::string(kind.option) + " over " + s.name);
            std::string folder = out.file("folder");
            empty_folder(out.path);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            std::string name = folder + "/out" + extension_of(kind);
            std::string earlier = s.empty ? "" : kind.writing == Writing::merged ? "# an earlier list\n" : "earlier\n";
            write_text(name, earlier);
            ASSERT_EQ(chmod(name.c_str(), s.acl ? 0600 : 0640), 0);
            if (s.acl) { ASSERT_TRUE(set_acl(name, s.acl)); }
            if (s.other_link) { ASSERT_EQ(link(name.c_str(), out.file("other link").c_str()), 0); }
            if (s.folder) { ASSERT_TRUE(set_default_acl(folder, s.folder)); }
            const Identity before = identity_of(name);

            RunResult r = driver(folder, {kind.option, argument(kind, name)});
            ASSERT_EQ(r.status, 0) << r.err;
            const Identity after = identity_of(name);
            // The run adds no address to a list (its driver interprets all), but writes it anew.
            if (kind.writing == Writing::rewritten) { ASSERT_NE(text_of(name), earlier) << "the output was not written"; }
            if (!s.other_link) { EXPECT_NE(after.inode, before.inode) << "the earlier file was not replaced"; }
            EXPECT_EQ(acl_of(name), s.acl ? s.acl : "");
            EXPECT_EQ(after.mode, before.mode);
            if (s.other_link) {
                EXPECT_EQ(after.inode, before.inode) << "written in place, the file is kept";
                EXPECT_EQ(text_of(out.file("other link")), text_of(name));
            }
        }
    }
}

// The recording's file, which the encoder writes while the run goes on (beside an earlier file
// to be renamed over it, or to be copied over one that has another link or is mounted onto its
// name), is as private as the earlier file from the moment it is made: its ACL, or, in a folder
// whose file system takes none (ramfs, with the file mounted from one that does), a mode that
// lets no one in whom the ACL shut out.
TEST_F(OutputAcl, TheRecordingsFileIsAsPrivateWhileItIsWritten) {
    if (!unsupported.empty()) GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << unsupported;
    enum class Earlier { alone, other_link, mounted_into_ramfs };
    struct Case {
        const char* name;
        Earlier earlier;
        const char* part_acl;
        mode_t part_mode;
    } cases[] = {
        {"over an earlier file", Earlier::alone, PRIVATE_ACL, 0660},
        {"over an earlier file with another link", Earlier::other_link, PRIVATE_ACL, 0660},
        {"over an earlier file mounted onto its name in a folder that takes no ACL", Earlier::mounted_into_ramfs, "",
         0600},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_folder(out.path);
        std::string folder = out.file("folder"), earlier = out.file("earlier.raw");
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        // Unmounted at the end, after the run has ended (GatedRun below), also when a check fails.
        TestMounts mounts;
        std::string name = folder + "/v.raw";
        write_text(earlier, "earlier\n");
        ASSERT_EQ(chmod(earlier.c_str(), 0600), 0);
        ASSERT_TRUE(set_acl(earlier, PRIVATE_ACL));
        if (c.earlier == Earlier::mounted_into_ramfs) {
            if (geteuid() != 0 || !mounts.mount("ramfs", folder, "ramfs")) {
                skipped += std::string("; ") + c.name + (geteuid() != 0 ? ": mounts take root" : ": no ramfs here");
                continue;
            }
            write_text(name, "");
            ASSERT_TRUE(mounts.bind(earlier, name)) << std::strerror(errno);
        } else {
            ASSERT_EQ(rename(earlier.c_str(), name.c_str()), 0);
            if (c.earlier == Earlier::other_link) { ASSERT_EQ(link(name.c_str(), earlier.c_str()), 0); }
        }
        GatedRun run;
        run.gate = tools.file("go");
        std::remove(run.gate.c_str());
        std::string ready = tools.file("ready"), err = tools.file("err.txt");
        std::remove(ready.c_str());
        run.running = start_program(MG_TEST_DRIVER, {"--rom-path", roms.path, "--headless", "--frames", "3", "--record", "v.raw"},
                                    err, folder, {path_entry, "GATE=" + run.gate, "READY=" + ready});
        ASSERT_GT(run.running, 0);
        ASSERT_TRUE(wait_for_size(ready, 0)) << "the run did not start its encoder\n" << text_of(err);
        std::vector<std::string> parts;
        for (const std::string& left : names_in(folder))
            if (left.rfind(".v.part", 0) == 0) parts.push_back(folder + "/" + left);
        ASSERT_EQ(parts.size(), 1u) << "no file beside the name is the recording's";
        EXPECT_EQ(acl_of(parts[0]), c.part_acl) << parts[0];
        EXPECT_EQ(identity_of(parts[0]).mode, c.part_mode) << parts[0];
        write_text(run.gate, "");
        RunResult r = wait_program(run.running, err, 60000);
        run.running = -1;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(text_of(name), "earlier\n") << "the recording was not written";
        EXPECT_EQ(acl_of(name), PRIVATE_ACL);
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// The copy of what a file held, kept beside it before an output is copied over it in place (the
// copy a killed run leaves for good): the earlier file's ACL, given by root with its owner and
// group; a user who can give neither (user 65534, whom the ACL lets write the file) leaves the
// copy its own, its own group, which the ACL did not name, gets what everyone gets, and the
// earlier file's owner and group keep what they had through entries of their own.
TEST_F(OutputAcl, TheCopyOfWhatTheFileHeldHasItsAcl) {
    if (!unsupported.empty()) GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << unsupported;
    if (geteuid() != 0) GTEST_SKIP() << "a file of another user, and a run as another, take root";
    constexpr uid_t OWNER = 65533, RUN_USER = 65534;
    constexpr char GROUP_READS[] = "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---";
    struct Case {
        const char* who;
        uid_t user;
        const char* copy_acl;
        uid_t copy_owner;
    } cases[] = {
        {"root", 0, GROUP_READS, OWNER},
        {"a user who can give neither owner nor group", RUN_USER, "u::rw-,u:65533:rw-,g::---,g:65533:r--,m::rw-,o::---",
         RUN_USER},
    };
    ASSERT_EQ(chmod(out.path.c_str(), 0777), 0);  // the copy is made beside the file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        empty_folder(out.path);
        std::string name = out.file("x.wav");
        write_text(name, "what the file held\n");
        ASSERT_EQ(chown(name.c_str(), OWNER, OWNER), 0);
        ASSERT_TRUE(set_acl(name, GROUP_READS));
        pid_t pid = fork();
        if (pid == 0) {
            if (c.user != 0 && (setgroups(0, nullptr) != 0 || setgid(c.user) != 0 || setuid(c.user) != 0)) _exit(12);
            int fd = open(name.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) _exit(13);
            EarlierContent kept;
            _exit(keep_earlier_aside(fd, name, &kept) ? 0 : 11);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 13) GTEST_SKIP() << "user " << c.user << " cannot reach the temporary folder";
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the copy was not kept";
        std::vector<std::string> copies;
        for (const std::string& left : names_in(out.path))
            if (left.rfind(".x.wav.earlier", 0) == 0) copies.push_back(left);
        ASSERT_EQ(copies.size(), 1u);
        std::string copy = out.file(copies[0]);
        EXPECT_EQ(text_of(copy), "what the file held\n");
        EXPECT_EQ(acl_of(copy), c.copy_acl);
        EXPECT_EQ(identity_of(copy).user, c.copy_owner);
    }
}
