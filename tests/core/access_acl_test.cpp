// A file's access ACL read and written through the ACL library, and the mode that stands in for
// it where a file system takes none.
#include "core/acl_entries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "access_acl_fixture.h"
#include "test_mount.h"

namespace {

constexpr AclTag OWNER = AclTag::owner, USER = AclTag::user, OWNING_GROUP = AclTag::owning_group,
                 GROUP = AclTag::group, MASK = AclTag::mask, OTHER = AclTag::other;
constexpr uint32_t NO_ID = 0;

// PRIVATE_ACL (access_acl_fixture.h) as entries.
const std::vector<AclEntry> PRIVATE_ENTRIES = {
    {OWNER, 6, NO_ID}, {USER, 6, 65534}, {OWNING_GROUP, 0, NO_ID}, {MASK, 6, NO_ID}, {OTHER, 0, NO_ID}};

// A folder of the test's under the temporary folder, removed at the end (unmounted first where a
// file system was mounted on it).
struct TestFolder {
    std::string path;
    TestMounts mounts;
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mg_acl_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TestFolder() {
        mounts.unmount_all();
        std::filesystem::remove_all(path);
    }
    std::string file(const char* name) const { return path + "/" + name; }
};

// A new file at path, open for reading and writing, of mode 0600.
int make_file(const std::string& path) { return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }

mode_t mode_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// Each class of the mode gets no more than any user of it had under the ACL.
TEST(AccessAcl, ModeWithinTheAclAllowsNoOneMore) {
    struct Case {
        const char* acl;
        std::vector<AclEntry> entries;
        mode_t mode;
    } cases[] = {
        {"u::rw-,u:65534:rw-,g::---,m::rw-,o::--- (the group's bits not the mask's)",
         {{OWNER, 6, NO_ID}, {USER, 6, 65534}, {OWNING_GROUP, 0, NO_ID}, {MASK, 6, NO_ID}, {OTHER, 0, NO_ID}},
         0600},
        {"u::rwx,g::r-x,o::r-- (no mask: the mode itself)",
         {{OWNER, 7, NO_ID}, {OWNING_GROUP, 5, NO_ID}, {OTHER, 4, NO_ID}},
         0754},
        {"u::rw-,g::rw-,m::r--,o::r-- (the mask limits the group)",
         {{OWNER, 6, NO_ID}, {OWNING_GROUP, 6, NO_ID}, {MASK, 4, NO_ID}, {OTHER, 4, NO_ID}},
         0644},
        {"u::rw-,u:65534:r--,g::rw-,m::rw-,o::rw- (a named user, who may be in the group, limits the group and others)",
         {{OWNER, 6, NO_ID}, {USER, 4, 65534}, {OWNING_GROUP, 6, NO_ID}, {MASK, 6, NO_ID}, {OTHER, 6, NO_ID}},
         0644},
        {"u::rw-,g::r--,g:65534:---,m::r--,o::r-- (a named group limits others alone)",
         {{OWNER, 6, NO_ID}, {OWNING_GROUP, 4, NO_ID}, {GROUP, 0, 65534}, {MASK, 4, NO_ID}, {OTHER, 4, NO_ID}},
         0640},
        {"u::rw-,u:65534:rw-,g::rw-,m::r--,o::rw- (the mask limits what a named user shares)",
         {{OWNER, 6, NO_ID}, {USER, 6, 65534}, {OWNING_GROUP, 6, NO_ID}, {MASK, 4, NO_ID}, {OTHER, 6, NO_ID}},
         0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acl);
        EXPECT_EQ(mode_within_acl(c.entries), c.mode);
    }
}

// On a file system that takes ACLs: an ACL read as it is, a file with none as the three entries
// of its mode; written whole, and where it is the three entries alone, the one a folder's default
// gave the new file goes.
TEST(AccessAcl, IsReadAndWrittenWholeOrRemoved) {
    TestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string earlier = folder.file("earlier");
    int earlier_fd = make_file(earlier);
    ASSERT_GE(earlier_fd, 0);
    if (!set_acl(earlier, PRIVATE_ACL)) {
        close(earlier_fd);
        GTEST_SKIP() << "the temporary folder's file system takes no ACL: " << std::strerror(errno);
    }
    std::vector<AclEntry> acl;
    EXPECT_TRUE(read_access_acl(earlier_fd, &acl));
    close(earlier_fd);
    EXPECT_TRUE(acl == PRIVATE_ENTRIES);
    int plain = make_file(folder.file("plain"));
    ASSERT_GE(plain, 0);
    ASSERT_EQ(fchmod(plain, 0640), 0);
    std::vector<AclEntry> of_mode;
    EXPECT_TRUE(read_access_acl(plain, &of_mode));
    EXPECT_TRUE(of_mode == (std::vector<AclEntry>{{OWNER, 6, NO_ID}, {OWNING_GROUP, 4, NO_ID}, {OTHER, 0, NO_ID}}))
        << "a file with no ACL is not read as its mode";
    close(plain);

    int fd = make_file(folder.file("new"));
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(write_access_acl(fd, acl));
    close(fd);
    EXPECT_EQ(acl_of(folder.file("new")), PRIVATE_ACL);
    EXPECT_EQ(mode_of(folder.file("new")), 0660u);

    ASSERT_TRUE(set_default_acl(folder.path, SHARING_DEFAULT_ACL));
    fd = make_file(folder.file("inherits"));
    ASSERT_GE(fd, 0);
    ASSERT_NE(acl_of(folder.file("inherits")), "") << "the folder's default ACL was not inherited";
    EXPECT_TRUE(write_access_acl(fd, of_mode));
    close(fd);
    EXPECT_EQ(acl_of(folder.file("inherits")), "");
    EXPECT_EQ(mode_of(folder.file("inherits")), 0640u);
}

// A file system that takes no ACL (ramfs): a file is read as its mode, and an ACL written is
// refused as one the file system keeps none of, the file left as it was.
TEST(AccessAcl, IsTheModeWhereTheFileSystemTakesNone) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system that takes no ACL takes root";
    TestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    if (!folder.mounts.mount("ramfs", folder.path, "ramfs"))
        GTEST_SKIP() << "ramfs cannot be mounted here: " << std::strerror(errno);
    int fd = make_file(folder.file("new"));
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fchmod(fd, 0604), 0);
    std::vector<AclEntry> acl;
    EXPECT_TRUE(read_access_acl(fd, &acl));
    EXPECT_TRUE(acl == (std::vector<AclEntry>{{OWNER, 6, NO_ID}, {OWNING_GROUP, 0, NO_ID}, {OTHER, 4, NO_ID}}));
    EXPECT_FALSE(write_access_acl(fd, PRIVATE_ENTRIES));
    EXPECT_TRUE(keeps_no_acl(errno)) << std::strerror(errno);
    close(fd);
    EXPECT_EQ(mode_of(folder.file("new")), 0604u);
}
