// A file's access ACL, for the files the run makes from an earlier one (an output renamed over
// it, the copy of what it held, a miss list's copy and its new file): each gets the earlier
// file's ACL, so that it is open to the very users and groups the earlier one was. The ACL is
// the extended attribute system.posix_acl_access, read and written through descriptors; its
// form is the kernel's: a version (2) of 4 bytes, then for each entry its tag and permission of
// 2 bytes each and its user or group id of 4, all little-endian.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class AclTag : uint16_t {
    owner = 0x01,         // the file's owner
    user = 0x02,          // a user named by id
    owning_group = 0x04,  // the file's group
    group = 0x08,         // a group named by id
    mask = 0x10,          // the most the named entries and the owning group get
    other = 0x20,         // everyone else
};

// An entry's permission: read 4, write 2, execute 1.
struct AclEntry {
    AclTag tag;
    uint16_t permission;
    uint32_t id;  // of user and group; unused for the others
    bool operator==(const AclEntry&) const = default;
};

// The entries of an ACL in its binary form. False where the bytes are no ACL (another version,
// a length that is no whole number of entries, an unknown tag, no entry).
bool parse_access_acl(std::string_view bytes, std::vector<AclEntry>* entries);
// The binary form of an ACL's entries.
std::string access_acl_bytes(const std::vector<AclEntry>& entries);

// The access ACL of the file fd is open on; empty where it has none (or its file system keeps
// none), so that its mode alone says who may use it. False with errno set where it cannot be read
// (EINVAL: its bytes are no ACL).
bool read_access_acl(int fd, std::vector<AclEntry>* acl);

// The permission bits a file system that takes no ACL gives instead of acl, allowing no one more
// than acl does: the owner what its entry gives; the group what its group entry gives (not the
// mask, which a named entry may have widened), limited by the mask and by every named user's
// share (a named user may be in the group); others what their entry gives, limited by every named
// user's and group's share, which a user named there would otherwise get from it.
mode_t mode_within_acl(const std::vector<AclEntry>& acl);

// Gives the file fd is open on acl and mode. With no ACL (acl empty): any ACL it has (one its
// folder's default gave it) is removed, then mode (07777) is set. With one: the ACL is set, and
// mode's set-id and sticky bits; where its file system takes no ACL, the permission bits are
// those of mode that mode_within_acl allows too. False with errno set.
bool give_access_rights(int fd, const std::vector<AclEntry>& acl, mode_t mode);
