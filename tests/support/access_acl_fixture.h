// Access ACLs for the tests, written out in the kernel's form of system.posix_acl_access as
// hexadecimal: the version (02000000), then each entry's tag, permission and id ("0100 0600
// ffffffff": the owner may read and write), little-endian, a space between the fields.
#pragma once

#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <string>

// u::rw-,u:65534:rw-,g::---,m::rw-,o::---: the owner and user 65534 may read and write it, its
// group nothing (ls: -rw-rw----+).
inline constexpr char PRIVATE_ACL[] =
    "02000000 0100 0600 ffffffff 0200 0600 feff0000 0400 0000 ffffffff 1000 0600 ffffffff 2000 0000 ffffffff";
// A folder's default ACL that lets user 65534 read and write every new file in it:
// u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--.
inline constexpr char SHARING_DEFAULT_ACL[] =
    "02000000 0100 0600 ffffffff 0200 0600 feff0000 0400 0400 ffffffff 1000 0600 ffffffff 2000 0400 ffffffff";

inline std::string bytes_of_hex(const std::string& hex) {
    std::string bytes;
    for (size_t at = 0; at < hex.size();) {
        if (hex[at] == ' ') {
            ++at;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
        at += 2;
    }
    return bytes;
}

// The bytes of an ACL as the hexadecimal above.
inline std::string hex_of_acl(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i >= 4 && (i - 4) % 8 % 2 == 0 && (i - 4) % 8 != 6) hex += ' ';
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(bytes[i]));
        hex += digits;
    }
    return hex;
}

// Sets the access ACL (or with name "system.posix_acl_default", a folder's default ACL) of the
// file at path. False with errno set (ENOTSUP: its file system takes none).
inline bool set_acl(const std::string& path, const char* hex, const char* name = "system.posix_acl_access") {
    std::string bytes = bytes_of_hex(hex);
    return setxattr(path.c_str(), name, bytes.data(), bytes.size(), 0) == 0;
}

// The access ACL of the file at path as hexadecimal; empty where it has none (or its file system
// keeps none), "(unreadable)" where it cannot be read.
inline std::string acl_of(const std::string& path) {
    char bytes[1024];
    ssize_t n = lgetxattr(path.c_str(), "system.posix_acl_access", bytes, sizeof bytes);
    if (n < 0) return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP ? "" : "(unreadable)";
    return hex_of_acl(std::string(bytes, static_cast<size_t>(n)));
}
