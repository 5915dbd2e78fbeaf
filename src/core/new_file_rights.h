// The rights of a file the program makes for a user's file: an output's temporary file, renamed
// over the earlier file or copied over it; the copy of what a file held, kept beside it while an
// output is copied over it in place; a miss list's new file, renamed over the list, and the copy
// its rewrite in place keeps beside it. The new file is made open to its maker alone (0600 or
// narrower) and given its rights here, once, so that at no moment does it let anyone do more than
// the earlier file lets them:
// - where the run may give it the earlier file's owner and group (root's run, or the owner's in
//   the file's group), it gets them, then the earlier file's access ACL and mode;
// - else it stays the run's user's and the group it was made with, and each user and group gets
//   what the earlier file gives them: its owner entry what the earlier file gives the run's user;
//   its group what the earlier file gives that group (the owning group's entry, a named entry for
//   it, else the others' bits, limited by every group entry a member may also match); the earlier
//   file's owner and group named entries of what they had (u:OWNER, g:GROUP), its named entries
//   and the others' bits as they were. Where the file system keeps no ACL, the mode that allows no
//   one more than that ACL (core/acl_entries.h: mode_within_acl).
#pragma once

// What the new file is for, which sets the one difference of its rights.
enum class NewFileUse {
    takes_its_name,    // renamed over the earlier file: its set-id bits too, where the owner is given
    kept_beside,       // a copy beside it (of what it held, or of what goes into it): no set-id bits
    read_back_by_name, // a copy a later run reads back by its name (a miss list's rewrite copy): no
                       // set-id or execute bits, and read for the run's own user, who writes it
};

enum class RightsGiven {
    whole,     // the earlier file's owner, group, mode and access ACL
    the_runs,  // the run's user's and group's, with rights no wider than the earlier file's
    failed,    // errno set: the new file is open to its owner alone (its maker, or the earlier
               // file's owner where that was given)
};

// Gives the new file fd is open on the rights of the earlier file earlier_fd is open on (for
// reading or for writing), in one order: owner and group, access ACL and permission bits, set-id
// bits.
RightsGiven give_new_file_rights(int fd, int earlier_fd, NewFileUse use);
