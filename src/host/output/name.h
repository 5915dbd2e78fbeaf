// What an output's name leads to: its folder, and the symbolic links along it, followed only
// where open() would follow them under the kernel's rule for links in shared folders.
#pragma once

#include <sys/types.h>

#include <string>

// The folder a name is made in and its last name there: "a/b" is b in a, "b" is b in ".", "a/b/"
// is b in a.
void split_name(const char* path, std::string* folder, std::string* name);

// The extension of path's last name, without the dot ("" where it has none): the encoder picks
// its container from it, and the temporary files beside an output keep it.
std::string name_extension(const char* path);

// The kernel's protected-symlink rule, applied whatever the system's setting: a link in a sticky,
// world-writable folder (the system's temporary folder) is followed only when its owner is the
// user or the folder's owner. Elsewhere every link is followed. Without it, a link that another
// user made there would have an output replace any file the user can write.
bool link_may_be_followed(uid_t link_owner, mode_t folder_mode, uid_t folder_owner, uid_t user);

enum class LinkWalk { followed, refused, failed };

// Follows every symbolic link along path, in its folders as at its last name, each judged by the
// rule in the folder that holds it. followed: *target is the path they lead to, with no link left
// in it (it may not exist; *to_nothing then tells whether a link at the last name leads there);
// refused: a link the rule does not let this user follow; failed: a part of the path cannot be
// looked up, a folder is missing (a name ending in "/" included) or is no folder, or there are
// too many links (errno set).
LinkWalk follow_output_links(const char* path, std::string* target, bool* to_nothing = nullptr);
