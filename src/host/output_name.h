// What an output's name leads to: its folder, and the symbolic links at the name, followed only
// where open() would follow them under the kernel's rule for links in shared folders.
#pragma once

#include <sys/types.h>

#include <string>

// The folder a name is made in and its last name there: "a/b" is b in a, "b" is b in ".", "a/b/"
// is b in a.
void split_name(const char* path, std::string* folder, std::string* name);

// The kernel's protected-symlink rule, applied whatever the system's setting: a link in a sticky,
// world-writable folder (the system's temporary folder) is followed only when its owner is the
// user or the folder's owner. Elsewhere every link is followed. Without it, a link that another
// user made there would have an output replace any file the user can write.
bool link_may_be_followed(uid_t link_owner, mode_t folder_mode, uid_t folder_owner, uid_t user);

enum class LinkWalk { followed, refused, failed };

// Follows the symbolic links at path's last name, each as the rule allows. followed: *target is
// the path of what they lead to (path itself when it is no link), which may not exist; refused:
// a link the rule does not let this user follow; failed: a link or its folder cannot be looked
// up, or there are too many (errno set).
LinkWalk follow_output_links(const char* path, std::string* target);
