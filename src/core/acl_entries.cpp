/*
 * Translates access ACLs between libacl's objects and plain entries. Reading walks the library's
 * ACL and converts each entry with entry_of; writing builds a new one with add_entry, validates it
 * and only then sets it on the descriptor. The two tables at the top serve both directions.
 * Library objects are freed before return, with errno saved around the freeing. mode_within_acl
 * uses no library call: it works out permission bits for a caller whose write failed with an error
 * that keeps_no_acl accepts.
 */
#include "core/acl_entries.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

struct TagOf {
    AclTag tag;
    acl_tag_t library;
};
constexpr TagOf TAGS[] = {
    {AclTag::owner, ACL_USER_OBJ}, {AclTag::user, ACL_USER},   {AclTag::owning_group, ACL_GROUP_OBJ},
    {AclTag::group, ACL_GROUP},    {AclTag::mask, ACL_MASK},   {AclTag::other, ACL_OTHER},
};

// Pairs each plain bit with the library's constant, so nothing depends on the two having equal
// values.
constexpr struct {
    unsigned bit;
    acl_perm_t library;
} PERMISSIONS[] = {{4, ACL_READ}, {2, ACL_WRITE}, {1, ACL_EXECUTE}};

bool is_named(AclTag tag) { return tag == AclTag::user || tag == AclTag::group; }

// One entry of the library's ACL as a plain one. False with errno set.
bool entry_of(acl_entry_t entry, AclEntry* out) {
    acl_tag_t tag;
    acl_permset_t permissions;
    if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0) return false;
    const TagOf* known = nullptr;
    for (const TagOf& t : TAGS)
        if (t.library == tag) known = &t;
    // A tag outside the table fails the whole read rather than being dropped, since an ACL short
    // of an entry would say something else.
    if (!known) {
        errno = EINVAL;
        return false;
    }
    *out = {known->tag, 0, 0};
    for (const auto& p : PERMISSIONS)
        if (acl_get_perm(permissions, p.library) == 1) out->permission |= p.bit;
    // Only named entries have a qualifier; the others keep the id 0 set above.
    if (is_named(out->tag)) {
        void* id = acl_get_qualifier(entry);
        if (!id) return false;
        // The qualifier is an allocated copy, a uid_t or a gid_t by the tag, so it is read by type
        // and then freed.
        out->id = out->tag == AclTag::user ? *static_cast<uid_t*>(id) : *static_cast<gid_t*>(id);
        acl_free(id);
    }
    return true;
}

// Adds a plain entry to the library's ACL. False with errno set.
bool add_entry(acl_t* acl, const AclEntry& plain) {
    acl_entry_t entry;
    acl_permset_t permissions;
    // Creating an entry may reallocate the ACL and change the handle, which is why it is passed by
    // pointer.
    if (acl_create_entry(acl, &entry) != 0) return false;
    for (const TagOf& t : TAGS)
        if (t.tag == plain.tag && acl_set_tag_type(entry, t.library) != 0) return false;
    if (plain.tag == AclTag::user) {
        uid_t id = plain.id;
        if (acl_set_qualifier(entry, &id) != 0) return false;
    } else if (plain.tag == AclTag::group) {
        gid_t id = plain.id;
        if (acl_set_qualifier(entry, &id) != 0) return false;
    }
    // Cleared first, so that the entry ends up with just the bits of plain.permission.
    if (acl_get_permset(entry, &permissions) != 0 || acl_clear_perms(permissions) != 0) return false;
    for (const auto& p : PERMISSIONS)
        if ((plain.permission & p.bit) && acl_add_perm(permissions, p.library) != 0) return false;
    return acl_set_permset(entry, permissions) == 0;
}

}  // namespace

bool keeps_no_acl(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

bool read_access_acl(int fd, std::vector<AclEntry>* acl) {
    acl->clear();
    acl_t read = acl_get_fd(fd);
    if (!read) {
        struct stat st;
        // errno is tested before fstat can overwrite it. A mode of 0640 then gives entries of 6, 4
        // and 0.
        if (!keeps_no_acl(errno) || fstat(fd, &st) != 0) return false;
        *acl = {{AclTag::owner, (st.st_mode >> 6) & 7u},
                {AclTag::owning_group, (st.st_mode >> 3) & 7u},
                {AclTag::other, st.st_mode & 7u}};
        return true;
    }
    acl_entry_t entry;
    bool ok = true;
    for (int which = ACL_FIRST_ENTRY; ok; which = ACL_NEXT_ENTRY) {
        int got = acl_get_entry(read, which, &entry);
        // 1 means an entry was fetched, 0 the end of the list, and a negative value an error.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        AclEntry plain;
        ok = entry_of(entry, &plain);
        if (ok) acl->push_back(plain);
    }
    // Freeing may change errno, so the value the caller is to see is saved first.
    int error = errno;
    acl_free(read);
    if (!ok) acl->clear();
    errno = error;
    return ok;
}

bool write_access_acl(int fd, const std::vector<AclEntry>& acl) {
    // The count only sizes the first allocation. An empty acl gets this far but fails acl_valid
    // below with EINVAL.
    acl_t made = acl_init(static_cast<int>(acl.size()));
    if (!made) return false;
    bool ok = true;
    // After the first failure the remaining entries are skipped, which keeps that failure's errno.
    for (const AclEntry& entry : acl) ok = ok && add_entry(&made, entry);
    // Needs one owner, one owning group and one other entry, and a mask if any entry is named.
    // Checked before the file is touched.
    if (ok && acl_valid(made) != 0) {
        ok = false;
        errno = EINVAL;
    }
    ok = ok && acl_set_fd(fd, made) == 0;
    int error = errno;
    acl_free(made);
    errno = error;
    return ok;
}

// For example owner 7, owning group 5, mask 7, a named group 1 and other 5 give 0751: the named
// group limits others but not the owning group.
mode_t mode_within_acl(const std::vector<AclEntry>& acl) {
    unsigned owner = 0, group = 0, other = 0, mask = 7;
    for (const AclEntry& entry : acl) {
        if (entry.tag == AclTag::owner) owner = entry.permission & 7;
        if (entry.tag == AclTag::owning_group) group = entry.permission & 7;
        if (entry.tag == AclTag::other) other = entry.permission & 7;
        if (entry.tag == AclTag::mask) mask = entry.permission & 7;
    }
    group &= mask;
    for (const AclEntry& entry : acl) {
        unsigned share = entry.permission & mask;
        // Named groups are left out here: a member of both groups may get access through either
        // entry, so one does not limit the other.
        if (entry.tag == AclTag::user) group &= share;
        if (is_named(entry.tag)) other &= share;
    }
    return static_cast<mode_t>(owner << 6 | group << 3 | other);
}
