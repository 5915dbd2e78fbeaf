#include "core/new_file_rights.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/acl_entries.h"

namespace {

// The run's groups: its effective group and its others.
std::vector<gid_t> run_groups() {
    std::vector<gid_t> groups{getegid()};
    int n = getgroups(0, nullptr);
    if (n > 0) {
        std::vector<gid_t> others(static_cast<size_t>(n));
        n = getgroups(n, others.data());
        if (n > 0) groups.insert(groups.end(), others.begin(), others.begin() + n);
    }
    return groups;
}

bool is_group_class(AclTag tag) { return tag == AclTag::user || tag == AclTag::owning_group || tag == AclTag::group; }

// The earlier file's ACL, and what it lets whom do.
struct EarlierAcl {
    const std::vector<AclEntry>& acl;
    const struct stat& st;

    unsigned of(AclTag tag) const {
        for (const AclEntry& entry : acl)
            if (entry.tag == tag) return entry.permission & 7;
        return 0;
    }
    // What an entry lets its users do: the owner's and the others' as they are, the rest within
    // the mask.
    unsigned effective(const AclEntry& entry) const {
        if (!is_group_class(entry.tag)) return entry.permission & 7;
        for (const AclEntry& mask : acl)
            if (mask.tag == AclTag::mask) return entry.permission & mask.permission & 7;
        return entry.permission & 7;
    }
    // What the entries for group give its members (*named: there is one); the file's own group
    // may have a named entry besides its owning one.
    unsigned group_share(gid_t group, bool* named) const {
        unsigned share = 0;
        *named = false;
        for (const AclEntry& entry : acl) {
            if ((entry.tag == AclTag::owning_group && group == st.st_gid) ||
                (entry.tag == AclTag::group && entry.id == group)) {
                share |= effective(entry);
                *named = true;
            }
        }
        return share;
    }
    // What the file lets user, in groups, do: the ACL's own order of checks.
    unsigned user_may(uid_t user, const std::vector<gid_t>& groups) const {
        if (user == st.st_uid) return of(AclTag::owner);
        for (const AclEntry& entry : acl)
            if (entry.tag == AclTag::user && entry.id == user) return effective(entry);
        unsigned share = 0;
        bool matched = false;
        for (gid_t group : groups) {
            bool named;
            share |= group_share(group, &named);
            matched = matched || named;
        }
        return matched ? share : of(AclTag::other);
    }
    // What the file lets the members of group do. A group it names nowhere gets what everyone
    // gets, within what each group entry gives: its members may be in those groups too, which
    // on the earlier file would have kept them from the others' bits.
    unsigned group_may(gid_t group) const {
        bool named;
        unsigned share = group_share(group, &named);
        if (named) return share;
        share = of(AclTag::other);
        for (const AclEntry& entry : acl)
            if (entry.tag == AclTag::owning_group || entry.tag == AclTag::group) share &= effective(entry);
        return share;
    }
};

// The ACL of a new file that stays the run's user's (user) and of the group it was made with
// (group): everyone as the earlier file lets them, the earlier file's owner and group named.
std::vector<AclEntry> runs_own_acl(const EarlierAcl& earlier, uid_t user, gid_t group) {
    const uid_t earlier_owner = earlier.st.st_uid;
    const gid_t earlier_group = earlier.st.st_gid;
    std::vector<AclEntry> acl{{AclTag::owner, earlier.user_may(user, run_groups())}};
    for (const AclEntry& entry : earlier.acl)
        if (entry.tag == AclTag::user && entry.id != user && entry.id != earlier_owner)
            acl.push_back({AclTag::user, earlier.effective(entry), entry.id});
    if (earlier_owner != user) acl.push_back({AclTag::user, earlier.of(AclTag::owner), earlier_owner});
    acl.push_back({AclTag::owning_group, earlier.group_may(group)});
    for (const AclEntry& entry : earlier.acl)
        if (entry.tag == AclTag::group && entry.id != group && entry.id != earlier_group)
            acl.push_back({AclTag::group, earlier.effective(entry), entry.id});
    if (earlier_group != group) {
        bool named;
        acl.push_back({AclTag::group, earlier.group_share(earlier_group, &named), earlier_group});
    }
    if (acl.size() > 2) {
        unsigned mask = 0;
        for (const AclEntry& entry : acl)
            if (is_group_class(entry.tag)) mask |= entry.permission;
        acl.push_back({AclTag::mask, mask});
    }
    acl.push_back({AclTag::other, earlier.of(AclTag::other)});
    return acl;
}

// A copy read back by name: no execute, and read for the run's user where it owns the copy.
void for_reading_back(std::vector<AclEntry>* acl, bool run_owns) {
    for (AclEntry& entry : *acl) {
        entry.permission &= 6;
        if (entry.tag == AclTag::owner && run_owns) entry.permission |= 4;
    }
}

}  // namespace

RightsGiven give_new_file_rights(int fd, int earlier_fd, NewFileUse use) {
    struct stat earlier, own;
    std::vector<AclEntry> earlier_acl;
    if (fstat(earlier_fd, &earlier) != 0 || fstat(fd, &own) != 0 || !read_access_acl(earlier_fd, &earlier_acl))
        return RightsGiven::failed;
    // While the file is its maker's alone: given away, it is still open to no one else.
    bool whole = (own.st_uid == earlier.st_uid && own.st_gid == earlier.st_gid) ||
                 fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
    const EarlierAcl from{earlier_acl, earlier};
    std::vector<AclEntry> acl = whole ? earlier_acl : runs_own_acl(from, own.st_uid, own.st_gid);
    if (use == NewFileUse::read_back_by_name) for_reading_back(&acl, !whole || earlier.st_uid == geteuid());
    mode_t set_id = whole && use == NewFileUse::takes_its_name ? earlier.st_mode & 07000 : 0;
    bool given;
    if (write_access_acl(fd, acl)) {
        struct stat now;
        given = set_id == 0 || (fstat(fd, &now) == 0 && fchmod(fd, (now.st_mode & 0777) | set_id) == 0);
    } else {
        given = keeps_no_acl(errno) && fchmod(fd, set_id | mode_within_acl(acl)) == 0;
    }
    if (!given) return RightsGiven::failed;
    return whole ? RightsGiven::whole : RightsGiven::the_runs;
}
