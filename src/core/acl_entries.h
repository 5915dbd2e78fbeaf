// A file's access ACL as plain entries, read and written on a descriptor through the ACL library
// (libacl), and the permission bits that stand in for it on a file system that keeps no ACL.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <vector>

enum class AclTag {
    owner,         // the file's owner
    user,          // a user named by id
    owning_group,  // the file's group
    group,         // a group named by id
    mask,          // the most the named entries and the owning group get
    other,         // everyone else
};

// An entry's permission: read 4, write 2, execute 1.
struct AclEntry {
    AclTag tag;
    unsigned permission;
    uint32_t id = 0;  // of user and group; 0 for the others
    bool operator==(const AclEntry&) const = default;
};

// The access ACL of the file fd is open on: its entries, or where it has none (or its file system
// keeps none) the three its mode stands for (owner, owning group, other). False with errno set.
bool read_access_acl(int fd, std::vector<AclEntry>* acl);

// Gives the file fd is open on acl as its access ACL, which sets its permission bits with it; an
// ACL of the three entries alone leaves it none (one its folder's default gave it goes). The
// kernel may clear the set-gid bit meanwhile: set-id bits are set after. False with errno set:
// ENOTSUP or EOPNOTSUPP where its file system keeps no ACL, the file unchanged.
bool write_access_acl(int fd, const std::vector<AclEntry>& acl);

// Whether an error of write_access_acl says that the file system keeps no ACL.
bool keeps_no_acl(int error);

// The permission bits that allow no one more than acl does, for a file system that keeps no
// ACL: the owner what its entry gives; the group what its group entry gives (not the mask, which
// a named entry may have widened), limited by the mask and by every named user's share (a named
// user may be in the group); others what their entry gives, limited by every named user's and
// group's share, which a user named there would otherwise get from it.
mode_t mode_within_acl(const std::vector<AclEntry>& acl);
