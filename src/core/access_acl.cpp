/*
 * Carries a file's access ACL between its extended attribute and a list of entries, and applies
 * such a list to another file together with a mode. read_access_acl fetches the bytes and has
 * parse_access_acl check and split them; give_access_rights goes the other way through
 * access_acl_bytes. Where the file system takes no ACL, it falls back to plain permission bits cut
 * down by mode_within_acl. Nothing is kept between calls, and the caller owns the descriptors.
 */
#include "core/access_acl.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>

namespace {

constexpr char ACCESS_ACL[] = "system.posix_acl_access";
constexpr uint32_t ACL_VERSION = 2;
constexpr size_t HEADER_BYTES = 4;
constexpr size_t ENTRY_BYTES = 8;

// Goes from the last byte to the first, so 02 00 00 00 gives 2. The cast keeps bytes from 0x80 up
// from being sign-extended. The caller has checked that at + n lies within bytes.
uint32_t little_endian(std::string_view bytes, size_t at, size_t n) {
    uint32_t value = 0;
    for (size_t i = n; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void put_little_endian(std::string* bytes, uint32_t value, size_t n) {
    for (size_t i = 0; i < n; ++i, value >>= 8) bytes->push_back(static_cast<char>(value & 0xFF));
}

// AclTag has a fixed underlying type, so a 16-bit value that names no tag can still be cast and
// falls through to false.
bool is_known_tag(uint32_t tag) {
    switch (static_cast<AclTag>(tag)) {
    case AclTag::owner:
    case AclTag::user:
    case AclTag::owning_group:
    case AclTag::group:
    case AclTag::mask:
    case AclTag::other: return true;
    }
    return false;
}

// The errors of a file system that keeps no ACL.
bool keeps_no_acl(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

}  // namespace

bool parse_access_acl(std::string_view bytes, std::vector<AclEntry>* entries) {
    entries->clear();
    // The length is tested first, so the version is read only when its bytes are there. Three
    // entries make 4 + 3 * 8 = 28 bytes.
    if (bytes.size() <= HEADER_BYTES || (bytes.size() - HEADER_BYTES) % ENTRY_BYTES != 0 ||
        little_endian(bytes, 0, 4) != ACL_VERSION)
        return false;
    for (size_t at = HEADER_BYTES; at < bytes.size(); at += ENTRY_BYTES) {
        uint32_t tag = little_endian(bytes, at, 2);
        if (!is_known_tag(tag)) {
            // Drops the entries already parsed, so a refused ACL never leaves a partial list.
            entries->clear();
            return false;
        }
        entries->push_back({static_cast<AclTag>(tag), static_cast<uint16_t>(little_endian(bytes, at + 2, 2)),
                            little_endian(bytes, at + 4, 4)});
    }
    return true;
}

std::string access_acl_bytes(const std::vector<AclEntry>& entries) {
    std::string bytes;
    put_little_endian(&bytes, ACL_VERSION, 4);
    for (const AclEntry& entry : entries) {
        put_little_endian(&bytes, static_cast<uint32_t>(entry.tag), 2);
        put_little_endian(&bytes, entry.permission, 2);
        put_little_endian(&bytes, entry.id, 4);
    }
    return bytes;
}

bool read_access_acl(int fd, std::vector<AclEntry>* acl) {
    acl->clear();
    std::string bytes;
    // The size is asked for first and the bytes read after, and the attribute may change in
    // between: growth starts another round, shrinkage is cut off by the second resize.
    for (;;) {
        ssize_t size = fgetxattr(fd, ACCESS_ACL, nullptr, 0);
        // No attribute, or no support for one, counts as success with acl left empty.
        if (size < 0) return errno == ENODATA || keeps_no_acl(errno);
        bytes.resize(static_cast<size_t>(size));
        size = fgetxattr(fd, ACCESS_ACL, bytes.data(), bytes.size());
        if (size >= 0) {
            bytes.resize(static_cast<size_t>(size));
            break;
        }
        if (errno != ERANGE) return errno == ENODATA || keeps_no_acl(errno);  // ERANGE: it grew meanwhile
    }
    if (parse_access_acl(bytes, acl)) return true;
    // parse_access_acl sets no errno, so it is set here.
    errno = EINVAL;
    return false;
}

// For example owner 6, owning group 6, mask 6, a named user 4 and other 4 give 0644: the named
// user's share takes write from the group.
mode_t mode_within_acl(const std::vector<AclEntry>& acl) {
    // The mask starts at 7, so an ACL without a mask entry is not limited by one.
    unsigned owner = 0, group = 0, other = 0, mask = 7;
    for (const AclEntry& entry : acl) {
        if (entry.tag == AclTag::owner) owner = entry.permission & 7;
        if (entry.tag == AclTag::owning_group) group = entry.permission & 7;
        if (entry.tag == AclTag::other) other = entry.permission & 7;
        if (entry.tag == AclTag::mask) mask = entry.permission & 7;
    }
    group &= mask;
    // A second pass, because the mask must be known before any named entry's share is worked out,
    // wherever it stands in the list.
    for (const AclEntry& entry : acl) {
        unsigned share = entry.permission & mask;
        if (entry.tag == AclTag::user) group &= share;
        if (entry.tag == AclTag::user || entry.tag == AclTag::group) other &= share;
    }
    return static_cast<mode_t>(owner << 6 | group << 3 | other);
}

bool give_access_rights(int fd, const std::vector<AclEntry>& acl, mode_t mode) {
    if (acl.empty()) {
        // Removed before the mode is set: a mode set first would widen the inherited ACL's mask.
        if (fremovexattr(fd, ACCESS_ACL) != 0 && errno != ENODATA && !keeps_no_acl(errno)) return false;
        return fchmod(fd, mode & 07777) == 0;
    }
    std::string bytes = access_acl_bytes(acl);
    if (fsetxattr(fd, ACCESS_ACL, bytes.data(), bytes.size(), 0) != 0) {
        if (!keeps_no_acl(errno)) return false;
        // A bit must be in both mode and the ACL's own limit: mode 02664 with an ACL that comes to
        // 0644 gives 02644.
        return fchmod(fd, (mode & 07000) | (mode & mode_within_acl(acl))) == 0;
    }
    if ((mode & 07000) == 0) return true;
    // The ACL gave the permission bits; the set-id bits, which it may have cleared, come after.
    struct stat st;
    // On a file with an ACL, fchmod's group bits set the mask. Passing back the bits the file has
    // now leaves the ACL just set as it is.
    return fstat(fd, &st) == 0 && fchmod(fd, (st.st_mode & 0777) | (mode & 07000)) == 0;
}
