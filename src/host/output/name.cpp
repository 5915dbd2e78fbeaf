/*
 * Splits output names and resolves them to paths with no symbolic link left in them, opening
 * nothing. follow_output_links walks a path part by part: done is the resolved front, rest the
 * queue of parts still to look up. A link's text goes back on the front of that queue, once
 * link_may_be_followed has accepted the link for the folder holding it.
 */
#include "host/output/name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>

namespace {

// As many links as the kernel follows in one lookup.
constexpr int MAX_LINKS = 40;

// The parts of a path between its slashes, "" and "." left out.
void push_parts(const std::string& path, std::deque<std::string>* parts) {
    std::deque<std::string> found;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") found.push_back(part);
        start = slash + 1;
    }
    // The new parts go before those still queued, in their own order: with "c" left to walk, a
    // link to "a/b" leaves "a", "b", "c".
    parts->insert(parts->begin(), found.begin(), found.end());
}

// A folder path with no link in it and one more part: "" is the current folder.
std::string joined(const std::string& folder, const std::string& part) {
    if (folder.empty()) return part;
    return folder.back() == '/' ? folder + part : folder + "/" + part;
}

// The folder above one with no link in it is its path less the last part.
std::string parent_of(const std::string& folder) {
    if (folder == "/") return folder;
    size_t slash = folder.rfind('/');
    std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
    // There is no name to cut from "" or from a path ending in "..", so one more ".." is added: ""
    // gives "..", and ".." gives "../..".
    if (folder.empty() || last == "..") return joined(folder, "..");
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : folder.substr(0, slash);
}

}  // namespace

void split_name(const char* path, std::string* folder, std::string* name) {
    std::string text = path;
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // For "/" alone the folder is "/" and the name is empty.
    size_t slash = text.rfind('/');
    *folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    *name = slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string name_extension(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    // The search starts after the last slash, so a dot in a folder's name does not count: "a.b/c"
    // has no extension.
    const char* dot = std::strrchr(name, '.');
    return dot ? std::string(dot + 1) : std::string();
}

bool link_may_be_followed(uid_t link_owner, mode_t folder_mode, uid_t folder_owner, uid_t user) {
    bool shared = (folder_mode & S_ISVTX) && (folder_mode & S_IWOTH);
    return !shared || link_owner == user || link_owner == folder_owner;
}

LinkWalk follow_output_links(const char* path, std::string* target, bool* to_nothing) {
    std::string text = path;
    if (text.empty()) {
        errno = ENOENT;
        return LinkWalk::failed;
    }
    // "dir/" names a folder: a file is never made under that name.
    bool names_a_folder = text.back() == '/';
    std::string done = text[0] == '/' ? "/" : "";
    std::deque<std::string> rest;
    push_parts(text, &rest);
    bool last_from_link = false;
    int links = 0;
    while (!rest.empty()) {
        std::string part = rest.front();
        rest.pop_front();
        if (part == "..") {
            done = parent_of(done);
            continue;
        }
        std::string next = joined(done, part);
        struct stat st;
        if (lstat(next.c_str(), &st) != 0) {
            // Only a missing last part is a new name; a missing folder, or a missing name given
            // with a trailing slash, fails with the errno of lstat.
            if (errno != ENOENT || !rest.empty() || names_a_folder) return LinkWalk::failed;
            done = next;  // a new name in a folder that is there
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            // The count runs over the whole walk, links within links included, so a loop of links
            // ends at the 41st with ELOOP.
            if (++links > MAX_LINKS) {
                errno = ELOOP;
                return LinkWalk::failed;
            }
            struct stat folder_st;
            if (stat(done.empty() ? "." : done.c_str(), &folder_st) != 0) return LinkWalk::failed;
            if (!link_may_be_followed(st.st_uid, folder_st.st_mode, folder_st.st_uid, geteuid()))
                return LinkWalk::refused;
            char leads_to[PATH_MAX];
            ssize_t length = readlink(next.c_str(), leads_to, sizeof leads_to - 1);
            if (length < 0) return LinkWalk::failed;
            std::string link_text(leads_to, static_cast<size_t>(length));
            if (rest.empty()) last_from_link = true;
            // An absolute link starts again from the root. A relative one goes on from done, which
            // is still the folder holding the link, since it was not advanced to the link itself.
            if (link_text.starts_with('/')) done.assign(1, '/');
            push_parts(link_text, &rest);
            continue;
        }
        // Without this check "file/.." would pass as the folder above, because ".." is worked out
        // on the text alone.
        if (!rest.empty() && !S_ISDIR(st.st_mode)) {
            errno = ENOTDIR;
            return LinkWalk::failed;
        }
        done = next;
    }
    *target = done.empty() ? "." : done;
    // This is also true where the link leads to a file that exists, so it means a link to nothing
    // only when no file is at the target.
    if (to_nothing) *to_nothing = last_from_link;
    return LinkWalk::followed;
}
