/*
 * Judges by type, link count and owner alone, from status already taken, opening nothing.
 */
#include "core/own_file_beside.h"

#include <unistd.h>

bool may_be_own_file_beside(const struct stat& file, const struct stat* beside) {
    if (!S_ISREG(file.st_mode) || file.st_nlink != 1) return false;
    return file.st_uid == geteuid() || (beside && file.st_uid == beside->st_uid);
}
