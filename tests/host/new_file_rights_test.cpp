// The rights of every file the program makes for a user's file, made by each kind of run: the
// owner's, another user's that may write the file through an entry of its ACL, and root's. User
// A (65534) owns x (0660, u:1000:rw-, so its group 65534 may read and write it, others nothing);
// user B (1000, group 1000) may write it through its ACL entry. B's run cannot give a new file
// A's owner or group: the file stays B's and group 1000's, and group 1000, which x names nowhere,
// gets what others get (nothing), while A and group 65534 keep their access through entries of
// its ACL. On ext4 (a loop device) and tmpfs, which keep ACLs, and on ramfs, which keeps none
// (x mounted there from tmpfs): the mode that lets no one more than that ACL. And at no moment
// on the way, a run killed at each call, is a new file wider than that.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "access_acl_fixture.h"
#include "core/exec.h"
#include "core/miss_list_rewrite.h"
#include "ext4_image.h"
#include "host/output/opening.h"
#include "host/output/undo_copy.h"
#include "test_mount.h"
#include "test_support.h"
#include "traced_run.h"

namespace {

constexpr uid_t USER_A = 65534, USER_B = 1000;
constexpr char EARLIER_ACL[] = "u::rw-,u:1000:rw-,g::rw-,m::rw-,o::---";
// B's file: A and A's group named, B's own group given what others get.
constexpr char RUNS_OWN_ACL[] = "u::rw-,u:65534:rw-,g::---,g:65534:rw-,m::rw-,o::---";

enum class Who { owner, acl_user, root };
enum class Made { undo_copy, picture_part, wav_part, recording_part, list_copy, new_list };
enum class Where { ext4, tmpfs, ramfs };

// The rights a file has: its access ACL as text, or, where its file system keeps none, the three
// entries its mode stands for.
struct Rights {
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::string acl;
    bool operator==(const Rights&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rights& r) {
    return out << "owner " << r.owner << ", group " << r.group << ", mode 0" << std::oct << r.mode << std::dec
               << ", " << r.acl;
}

Rights rights_of(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {uid_t(-1), gid_t(-1), 0, "(no file at " + path + ")"};
    return {st.st_uid, st.st_gid, st.st_mode & 07777, rights_text_of(path)};
}

// In a child process: takes the user's uid and gid, no other groups. False when it cannot.
bool become(Who who) {
    uid_t user = who == Who::owner ? USER_A : USER_B;
    return who == Who::root || (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0);
}

void stop_the_rewrite(int step) {
    if (step == 1) std::_Exit(0);  // the copy is written, the list not yet marked
}

// What a run does to make the file: the calls of the output kinds and of the merge, stopped where
// the file is there (a temporary file before it is renamed or copied, a rewrite's copy before the
// list is marked). The child's exit status: 0 once made.
int make(Made made, const std::string& path) {
    switch (made) {
    case Made::undo_copy: {
        int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        EarlierContent kept;
        return fd >= 0 && keep_earlier_aside(fd, path, &kept) ? 0 : 11;
    }
    case Made::picture_part:
    case Made::wav_part:
    case Made::recording_part: {
        // As whole_file.cpp, streamed_file.cpp and recording.cpp open theirs.
        OutputFile file;
        int fd = made == Made::picture_part ? open_output_file(path.c_str(), &file, "", WhenNew::beside, InPlace::copied)
                 : made == Made::wav_part
                     ? open_output_file(path.c_str(), &file, "", WhenNew::moved_to_name, InPlace::copied)
                     : open_output_file(path.c_str(), &file, ".raw", WhenNew::beside, InPlace::copied);
        return fd >= 0 && !file.part.empty() ? 0 : 11;
    }
    case Made::list_copy:
        before_rewrite_step = stop_the_rewrite;
        dump_misses(path.c_str());
        return 11;  // not stopped: no rewrite in place
    case Made::new_list: return dump_misses(path.c_str()) == 0 ? 0 : 11;
    }
    return 12;
}

// The hidden file the child left beside x (none for the new list: x itself).
std::string made_file(const std::string& folder, Made made) {
    if (made == Made::new_list) return folder + "/x.txt";
    std::vector<std::string> found;
    for (const std::string& name : names_in(folder))
        if (name[0] == '.') found.push_back(name);
    if (found.size() == 1) return folder + "/" + found[0];
    std::string count = std::to_string(found.size());
    return "(" + count + " hidden files)";
}

}  // namespace

TEST(NewFileRights, NoOneMayDoMoreWithANewFileThanWithTheFileItIsFor) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users, runs as them and mounts take root";
    const Rights earlier{USER_A, USER_A, 0660, EARLIER_ACL};
    const Rights runs_own{USER_B, USER_B, 0660, RUNS_OWN_ACL};
    // Where the file system keeps no ACL: A's rights are x's mode within its ACL; B's leave
    // everyone but B out (its group had nothing, A and A's group have no entry to keep).
    const Rights earlier_as_mode{USER_A, USER_A, 0660, "u::rw-,g::rw-,o::---"};
    const Rights runs_own_as_mode{USER_B, USER_B, 0600, "u::rw-,g::---,o::---"};
    struct Case {
        const char* what;
        Made made;
        Who who;
        Rights rights;          // where the file system keeps ACLs
        Rights without_acls;    // where it keeps none
    } cases[] = {
        {"the undo copy, by the owner's run", Made::undo_copy, Who::owner, earlier, earlier_as_mode},
        {"the undo copy, by B's run", Made::undo_copy, Who::acl_user, runs_own, runs_own_as_mode},
        {"the undo copy, by root's run", Made::undo_copy, Who::root, earlier, earlier_as_mode},
        {"the picture's temporary file, by the owner's run", Made::picture_part, Who::owner, earlier, earlier_as_mode},
        {"the picture's temporary file, by B's run", Made::picture_part, Who::acl_user, runs_own, runs_own_as_mode},
        {"the picture's temporary file, by root's run", Made::picture_part, Who::root, earlier, earlier_as_mode},
        {"the WAV file's temporary file, by the owner's run", Made::wav_part, Who::owner, earlier, earlier_as_mode},
        {"the WAV file's temporary file, by B's run", Made::wav_part, Who::acl_user, runs_own, runs_own_as_mode},
        {"the WAV file's temporary file, by root's run", Made::wav_part, Who::root, earlier, earlier_as_mode},
        {"the recording's temporary file, by the owner's run", Made::recording_part, Who::owner, earlier,
         earlier_as_mode},
        {"the recording's temporary file, by B's run", Made::recording_part, Who::acl_user, runs_own,
         runs_own_as_mode},
        {"the recording's temporary file, by root's run", Made::recording_part, Who::root, earlier, earlier_as_mode},
        {"the miss list's rewrite copy, by the owner's run", Made::list_copy, Who::owner, earlier, earlier_as_mode},
        {"the miss list's rewrite copy, by B's run", Made::list_copy, Who::acl_user, runs_own, runs_own_as_mode},
        {"the miss list's rewrite copy, by root's run", Made::list_copy, Who::root, earlier, earlier_as_mode},
        // Renamed over the list where the run can give it the list's owner; B's rewrites it in
        // place. Either way the list has its rights after.
        {"the new list, by the owner's run", Made::new_list, Who::owner, earlier, earlier},
        {"the new list, by B's run", Made::new_list, Who::acl_user, earlier, earlier},
        {"the new list, by root's run", Made::new_list, Who::root, earlier, earlier},
    };
    ScratchDir scratch;
    ASSERT_EQ(chmod(scratch.path.c_str(), 0755), 0);  // open to the users the runs take
    std::string skipped;
    for (Where where : {Where::ext4, Where::tmpfs, Where::ramfs}) {
        const char* where_name = where == Where::ext4 ? "ext4" : where == Where::tmpfs ? "tmpfs" : "ramfs";
        SCOPED_TRACE(where_name);
        TestMounts mounts;
        std::string folder = scratch.file(where_name), source = scratch.file("source");
        std::unique_ptr<Ext4Image> ext4;
        if (where == Where::ext4) {
            ext4 = std::make_unique<Ext4Image>(scratch.path, 8 << 20);
            if (!ext4->unavailable.empty()) {
                skipped += std::string("; ext4: ") + ext4->unavailable;
                continue;
            }
            folder = ext4->path;
        } else {
            ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
            ASSERT_TRUE(mounts.mount(where_name, folder, where_name)) << std::strerror(errno);
        }
        if (where == Where::ramfs) {
            // x is made on tmpfs, which keeps its ACL, and mounted onto its name in ramfs.
            ASSERT_EQ(mkdir(source.c_str(), 0777), 0);
            ASSERT_TRUE(mounts.mount("tmpfs", source, "tmpfs")) << std::strerror(errno);
        }
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        const size_t folder_mounts = mounts.points.size();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            empty_folder(folder);
            const char* extension =
                c.made == Made::picture_part ? ".png" : c.made == Made::wav_part ? ".wav"
                : c.made == Made::recording_part ? ".raw" : c.made == Made::undo_copy ? ".wav" : ".txt";
            std::string x = folder + "/x" + extension;
            std::string made_at = where == Where::ramfs ? source + "/x" + extension : x;
            write_text(made_at, "# notes of user A\n010010 # hot loop\n");
            ASSERT_EQ(chown(made_at.c_str(), USER_A, USER_A), 0);
            ASSERT_EQ(chmod(made_at.c_str(), 0660), 0);
            ASSERT_TRUE(set_acl(made_at, EARLIER_ACL)) << std::strerror(errno);
            if (where == Where::ramfs) {
                write_text(x, "");
                ASSERT_TRUE(mounts.bind(made_at, x)) << std::strerror(errno);
            } else if (c.made == Made::list_copy) {
                // Rewritten in place by every run: another link keeps the file.
                ASSERT_EQ(link(x.c_str(), (folder + "/link.txt").c_str()), 0);
            }
            ASSERT_EQ(rights_of(x), earlier);

            const std::string err = scratch.file("err.txt");
            pid_t child = fork();
            if (child == 0) {
                int into = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                if (into < 0 || dup2(into, 2) < 0) _exit(13);
                _exit(become(c.who) ? make(c.made, x) : 12);
            }
            ASSERT_GT(child, 0);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the file was not made: " << status << "\n" << text_of(err);
            if (where != Where::ramfs && c.made == Made::list_copy) std::remove((folder + "/link.txt").c_str());
            std::string file = made_file(folder, c.made);
            EXPECT_EQ(rights_of(file), where == Where::ramfs ? c.without_acls : c.rights) << file;
            if (c.made == Made::new_list) { EXPECT_EQ(made_file(folder, Made::list_copy), "(0 hidden files)"); }
            while (mounts.points.size() > folder_mounts) mounts.unmount(mounts.points.back());
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not run" << skipped;
}

// Root's run renames a new list over user A's, killed at each system call from the making of the
// new file on: whatever it leaves beside the list is open to no one but its owner (root, who made
// it, or A, once it is given), or has the list's rights whole; at no moment does another user or
// group (root's own) get what the list gives its group.
TEST(NewFileRights, ANewListIsNeverWiderThanTheListOnTheWay) {
    if (geteuid() != 0) GTEST_SKIP() << "a file of another user takes root";
    ScratchDir roms, dir, logs;
    ASSERT_TRUE(make_rom_set(roms.path));
    const std::string list = dir.file("x.txt"), err = logs.file("err.txt");
    const Rights earlier{USER_A, USER_A, 0660, EARLIER_ACL};
    ino_t inode = 0;
    // The list as it was, and the call that begins the count: the making of the merge's own new
    // file, named after the list's inode (the check's trial file is not).
    auto set_up = [&](CallTrigger* made) {
        empty_folder(dir.path);
        write_text(list, "# notes of user A\n010010 # hot loop\n");
        struct stat st;
        if (chown(list.c_str(), USER_A, USER_A) != 0 || chmod(list.c_str(), 0660) != 0 ||
            !set_acl(list, EARLIER_ACL) || stat(list.c_str(), &st) != 0)
            return false;
        inode = st.st_ino;
        *made = {".misses." + std::to_string(inode) + ".", O_RDWR, true};
        return true;
    };
    auto list_inode = [&] {
        struct stat st;
        return stat(list.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    CallTrigger made;
    if (!set_up(&made)) GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << std::strerror(errno);
    const std::vector<std::string> args{"--rom-path", roms.path, "--headless", "--frames", "1", "--dump-misses", "x.txt"};
    TracedRun whole = run_killed_at_call(MG_TEST_DRIVER, args, dir.path, {}, err, made, 0);
    if (!whole.traced) GTEST_SKIP() << "the run cannot be traced here (ptrace refused)";
    ASSERT_TRUE(whole.triggered) << "no new list was made: " << text_of(err);
    ASSERT_EQ(whole.status, 0) << text_of(err);
    ASSERT_EQ(names_in(dir.path), std::vector<std::string>{"x.txt"});
    ASSERT_NE(list_inode(), inode) << "the list was not renamed over";
    ASSERT_EQ(rights_of(list), earlier);

    const Rights made_by_root{0, 0, 0600, "u::rw-,g::---,o::---"};
    const Rights given_to_a{USER_A, USER_A, 0600, "u::rw-,g::---,o::---"};
    int kills_leaving_it = 0;
    for (int kill_at = 1; kill_at <= whole.calls; ++kill_at) {
        SCOPED_TRACE("killed at call " + std::to_string(kill_at) + " of " + std::to_string(whole.calls));
        ASSERT_TRUE(set_up(&made));
        TracedRun killed = run_killed_at_call(MG_TEST_DRIVER, args, dir.path, {}, err, made, kill_at);
        ASSERT_TRUE(killed.killed) << "the run ended before its call " << kill_at << ": " << text_of(err);
        EXPECT_EQ(rights_of(list), earlier);
        std::vector<std::string> names = names_in(dir.path);
        for (const std::string& name : names) {
            if (name == "x.txt") continue;
            Rights left = rights_of(dir.file(name));
            EXPECT_TRUE(left == made_by_root || left == given_to_a || left == earlier) << name << ": " << left;
            ++kills_leaving_it;
        }
        if (names.size() == 1 && list_inode() != inode) break;  // renamed over the list: the rest is the run's end
    }
    EXPECT_GT(kills_leaving_it, 0) << "no kill left the new file beside the list";
}
