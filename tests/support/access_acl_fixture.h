// Access ACLs for the tests, set and read through the ACL library in its short text form with
// numeric ids ("u::rw-,u:65534:rw-,g::---,m::rw-,o::---": the owner and user 65534 may read and
// write, the group nothing), its entries in the library's order: owner, users, group, groups,
// mask, others.
#pragma once

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

// The owner and user 65534 may read and write it, its group nothing (ls: -rw-rw----+).
inline constexpr char PRIVATE_ACL[] = "u::rw-,u:65534:rw-,g::---,m::rw-,o::---";
// A folder's default ACL that lets user 65534 read and write every new file in it.
inline constexpr char SHARING_DEFAULT_ACL[] = "u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--";

// The ACL as the text above.
inline std::string acl_text(acl_t acl) {
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string kept = text ? text : "(no text)";
    acl_free(text);
    return kept;
}

// Sets the ACL of the given type, from its text, on the file at path. False with errno set
// (EINVAL: the text is no ACL; ENOTSUP: its file system takes none).
inline bool set_acl_of_type(const std::string& path, const char* text, acl_type_t type) {
    acl_t acl = acl_from_text(text);
    if (!acl) return false;
    bool set = acl_set_file(path.c_str(), type, acl) == 0;
    int error = errno;
    acl_free(acl);
    errno = error;
    return set;
}

// Sets the access ACL of the file at path.
inline bool set_acl(const std::string& path, const char* text) {
    return set_acl_of_type(path, text, ACL_TYPE_ACCESS);
}

// Sets the default ACL of the folder at path, which its new files inherit.
inline bool set_default_acl(const std::string& folder, const char* text) {
    return set_acl_of_type(folder, text, ACL_TYPE_DEFAULT);
}

// The access ACL of the file at path as text; empty where it has none beyond the three entries
// of its mode (the kernel keeps no ACL there) or its file system keeps none, "(unreadable)" where
// it cannot be read.
inline std::string acl_of(const std::string& path) {
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl) return errno == ENOTSUP || errno == EOPNOTSUPP ? "" : "(unreadable)";
    std::string text = acl_equiv_mode(acl, nullptr) == 0 ? "" : acl_text(acl);
    acl_free(acl);
    return text;
}

// The access ACL of the file at path as text, the three entries of its mode where it has no more
// or its file system keeps none; "(unreadable)" where it cannot be read.
inline std::string rights_text_of(const std::string& path) {
    std::string acl = acl_of(path);
    struct stat st;
    if (!acl.empty()) return acl;
    if (stat(path.c_str(), &st) != 0) return "(unreadable)";
    acl_t of_mode = acl_from_mode(st.st_mode);
    std::string text = acl_text(of_mode);
    acl_free(of_mode);
    return text;
}
