/*
 * Resolves symbolic links at a path's last name one by one, so that the ownership rule is applied
 * before each is read. Every pass splits the current path, tests link and folder, then swaps in
 * the link's text. Links within the folder part are left to the kernel.
 */
#include "host/output_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// As many links as the kernel follows in one lookup.
constexpr int MAX_LINKS = 40;

}  // namespace

void split_name(const char* path, std::string* folder, std::string* name) {
    std::string text = path;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // "/a" gives "/" and "a"; "/" alone gives "/" and an empty name.
    size_t slash = text.rfind('/');
    *folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    *name = slash == std::string::npos ? text : text.substr(slash + 1);
}

bool link_may_be_followed(uid_t link_owner, mode_t folder_mode, uid_t folder_owner, uid_t user) {
    bool shared = (folder_mode & S_ISVTX) && (folder_mode & S_IWOTH);
    return !shared || link_owner == user || link_owner == folder_owner;
}

LinkWalk follow_output_links(const char* path, std::string* target) {
    *target = path;
    for (int links = 0; links <= MAX_LINKS; ++links) {
        struct stat st;
        // A missing name ends the walk well: it may be a new output or a dangling link's end.
        if (lstat(target->c_str(), &st) != 0) return errno == ENOENT ? LinkWalk::followed : LinkWalk::failed;
        if (!S_ISLNK(st.st_mode)) return LinkWalk::followed;
        // After 40 links one more lstat is allowed, so only a 41st link gives ELOOP.
        if (links == MAX_LINKS) break;
        std::string folder, name;
        split_name(target->c_str(), &folder, &name);
        struct stat folder_st;
        if (stat(folder.c_str(), &folder_st) != 0) return LinkWalk::failed;
        if (!link_may_be_followed(st.st_uid, folder_st.st_mode, folder_st.st_uid, geteuid()))
            return LinkWalk::refused;
        char text[PATH_MAX];
        ssize_t length = readlink(target->c_str(), text, sizeof text - 1);
        if (length < 0) return LinkWalk::failed;
        // readlink adds no terminator, so length bounds the text. A relative link starts from its
        // own folder: "../x" at a/b becomes "a/../x".
        std::string leads_to(text, static_cast<size_t>(length));
        *target = leads_to.starts_with('/') ? leads_to : folder + "/" + leads_to;
    }
    errno = ELOOP;
    return LinkWalk::failed;
}
