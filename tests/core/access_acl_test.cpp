// A file's access ACL: its kernel form read and written, the mode that stands in for it where a
// file system takes none, and the rights given to a file the run makes from an earlier one.
#include "core/access_acl.h"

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
constexpr uint32_t NO_ID = 0xFFFFFFFF;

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

TEST(AccessAcl, ReadsAndWritesTheKernelsForm) {
    const std::string bytes = bytes_of_hex(PRIVATE_ACL);
    const std::vector<AclEntry> entries = {
        {OWNER, 6, NO_ID}, {USER, 6, 65534}, {OWNING_GROUP, 0, NO_ID}, {MASK, 6, NO_ID}, {OTHER, 0, NO_ID}};
    std::vector<AclEntry> parsed;
    ASSERT_TRUE(parse_access_acl(bytes, &parsed));
    EXPECT_TRUE(parsed == entries);
    EXPECT_EQ(hex_of_acl(access_acl_bytes(entries)), PRIVATE_ACL);

    struct Case {
        const char* what;
        std::string bytes;
    } no_acls[] = {
        {"nothing", ""},
        {"a version and no entry", bytes.substr(0, 4)},
        {"another version", bytes_of_hex("01000000 0100 0600 ffffffff 0400 0000 ffffffff 2000 0000 ffffffff")},
        {"an entry cut short", bytes.substr(0, bytes.size() - 1)},
        {"an unknown tag", bytes_of_hex("02000000 0100 0600 ffffffff 4000 0000 ffffffff 2000 0000 ffffffff")},
    };
    for (const Case& c : no_acls) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parse_access_acl(c.bytes, &parsed));
        EXPECT_TRUE(parsed.empty());
    }
}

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

// On a file system that takes ACLs: the earlier file's ACL read and given whole, the set-id bit
// with it; where the earlier file has none, the one a folder's default gave the new file goes.
TEST(AccessAcl, IsGivenWholeOrRemoved) {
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
    ASSERT_EQ(acl.size(), 5u);
    int plain = make_file(folder.file("plain"));
    ASSERT_GE(plain, 0);
    std::vector<AclEntry> none = {{OWNER, 6, NO_ID}};
    EXPECT_TRUE(read_access_acl(plain, &none));
    EXPECT_TRUE(none.empty()) << "a file with no ACL read as one";
    close(plain);

    int fd = make_file(folder.file("new"));
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(give_access_rights(fd, acl, 02660));
    close(fd);
    EXPECT_EQ(acl_of(folder.file("new")), PRIVATE_ACL);
    EXPECT_EQ(mode_of(folder.file("new")), 02660u);

    ASSERT_TRUE(set_acl(folder.path, SHARING_DEFAULT_ACL, "system.posix_acl_default"));
    fd = make_file(folder.file("inherits"));
    ASSERT_GE(fd, 0);
    ASSERT_NE(acl_of(folder.file("inherits")), "") << "the folder's default ACL was not inherited";
    EXPECT_TRUE(give_access_rights(fd, {}, 0640));
    close(fd);
    EXPECT_EQ(acl_of(folder.file("inherits")), "");
    EXPECT_EQ(mode_of(folder.file("inherits")), 0640u);
}

// A file system that takes no ACL (ramfs) gets the mode within the ACL, the set-id bit kept.
TEST(AccessAcl, IsAModeWhereTheFileSystemTakesNone) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system that takes no ACL takes root";
    TestFolder folder;
    ASSERT_FALSE(folder.path.empty());
    if (!folder.mounts.mount("ramfs", folder.path, "ramfs"))
        GTEST_SKIP() << "ramfs cannot be mounted here: " << std::strerror(errno);
    int fd = make_file(folder.file("new"));
    ASSERT_GE(fd, 0);
    std::vector<AclEntry> acl = {{OWNER, 6, NO_ID}};
    EXPECT_TRUE(read_access_acl(fd, &acl) && acl.empty()) << "a file system that keeps none reads as no ACL";
    ASSERT_TRUE(parse_access_acl(bytes_of_hex(PRIVATE_ACL), &acl));
    EXPECT_TRUE(give_access_rights(fd, acl, 02660));
    close(fd);
    EXPECT_EQ(mode_of(folder.file("new")), 02600u);
}
