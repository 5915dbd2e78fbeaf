#include "host/output/name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "test_support.h"

// The kernel's rule for protected symlinks: only a sticky, world-writable folder holds links that
// are not followed, and only those of a user who is neither the follower nor the folder's owner.
TEST(OutputName, LinkRuleFollowsTheKernel) {
    constexpr uid_t USER = 1000, OTHER = 1001, ROOT = 0;
    struct Case {
        uid_t link_owner;
        mode_t folder_mode;
        uid_t folder_owner;
        bool followed;
    } cases[] = {
        {OTHER, 01777, ROOT, false},  // another user's link in the system's temporary folder
        {USER, 01777, ROOT, true},    // the user's own
        {OTHER, 01777, OTHER, true},  // the folder owner's
        {ROOT, 01777, OTHER, false},  // root's, in a folder root does not own
        {OTHER, 01773, ROOT, false},  // sticky and writable by others, whatever else
        {OTHER, 0777, ROOT, true},    // not sticky
        {OTHER, 01775, ROOT, true},   // not writable by others
        {OTHER, 01770, ROOT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.link_owner) + " in " + std::to_string(c.folder_mode));
        EXPECT_EQ(link_may_be_followed(c.link_owner, c.folder_mode, c.folder_owner, USER), c.followed);
    }
}

TEST(OutputName, LinksAreFollowedOneByOne) {
    ScratchDir dir;
    write_text(dir.file("file"), "");
    ASSERT_EQ(symlink("file", dir.file("one").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("one").c_str(), dir.file("two").c_str()), 0);
    ASSERT_EQ(symlink("loop", dir.file("loop").c_str()), 0);
    std::string target;
    EXPECT_EQ(follow_output_links(dir.file("two").c_str(), &target), LinkWalk::followed);
    EXPECT_EQ(target, dir.path + "/file");
    EXPECT_EQ(follow_output_links(dir.file("new").c_str(), &target), LinkWalk::followed);
    EXPECT_EQ(target, dir.file("new"));
    EXPECT_EQ(follow_output_links(dir.file("loop").c_str(), &target), LinkWalk::failed);
    EXPECT_EQ(errno, ELOOP);

    // Links in the folders along the path too, ".." taken after the link as the kernel does; a
    // name that ends in "/" names a folder, which must be there.
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
    ASSERT_EQ(symlink("sub", dir.file("into").c_str()), 0);
    bool to_nothing = true;
    EXPECT_EQ(follow_output_links(dir.file("into/new").c_str(), &target, &to_nothing), LinkWalk::followed);
    EXPECT_EQ(target, dir.file("sub/new"));
    EXPECT_FALSE(to_nothing);
    EXPECT_EQ(follow_output_links(dir.file("into/../file").c_str(), &target), LinkWalk::followed);
    EXPECT_EQ(target, dir.file("file"));
    ASSERT_EQ(symlink("sub/gone", dir.file("dangling").c_str()), 0);
    EXPECT_EQ(follow_output_links(dir.file("dangling").c_str(), &target, &to_nothing), LinkWalk::followed);
    EXPECT_EQ(target, dir.file("sub/gone"));
    EXPECT_TRUE(to_nothing);
    EXPECT_EQ(follow_output_links(dir.file("missing/").c_str(), &target), LinkWalk::failed);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(follow_output_links(dir.file("file/x").c_str(), &target), LinkWalk::failed);
    EXPECT_EQ(errno, ENOTDIR);

    // Each link of a chain is judged in its own folder: the user's link into a shared folder,
    // where another user's link leads on, stops there.
    if (geteuid() != 0) GTEST_SKIP() << "making a link owned by another user takes root";
    std::string shared = dir.file("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(symlink(dir.file("file").c_str(), (shared + "/theirs").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/theirs").c_str(), 65534, 65534), 0);
    ASSERT_EQ(symlink((shared + "/theirs").c_str(), dir.file("mine").c_str()), 0);
    EXPECT_EQ(follow_output_links(dir.file("mine").c_str(), &target), LinkWalk::refused);
    // Another user's link to a folder, along the path, as at its end.
    ASSERT_EQ(symlink(dir.file("sub").c_str(), (shared + "/folder").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/folder").c_str(), 65534, 65534), 0);
    EXPECT_EQ(follow_output_links((shared + "/folder/new").c_str(), &target), LinkWalk::refused);
}
