// An ext4 file system of a few MB in an image file on a loop device, mounted on a folder for as
// long as the record lives (unmounted also when a check fails, which detaches the loop device).
// Unlike tmpfs, ext4 keeps the blocks that a reservation (fallocate) took before it failed, which
// is what the tests of a full disk need. It takes root, a loop device and mkfs.ext4: where one is
// missing, unavailable says which; where all are there and the image still cannot be had, the
// test fails. It is mounted in the test program's own mount namespace (test_mount.h), the image
// has no name and the loop device clears itself, so a test killed while it is mounted leaves
// neither the mount nor the loop device, only the empty folder it was mounted on.
#pragma once

#include <string>

struct Ext4Image {
    std::string path;         // the mounted folder
    std::string unavailable;  // why it could not be had; empty where it is mounted

    // Makes the image (a file with no name in folder) and the folder it is mounted on (folder/ext4)
    // in folder, which must exist; the folder is removed again.
    Ext4Image(const std::string& folder, long bytes);
    ~Ext4Image();
    Ext4Image(const Ext4Image&) = delete;
    Ext4Image& operator=(const Ext4Image&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

private:
    bool mounted = false;
};
