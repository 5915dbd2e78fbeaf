#include "host/output/whole_file.h"

#include <unistd.h>

#include <cerrno>

#include "core/write_all_at.h"
#include "host/output/file_system.h"
#include "host/output/folder.h"
#include "host/output/opening.h"
#include "host/output/placement.h"
#include "host/output/temporary.h"

int write_whole_file(const char* path, const uint8_t* data, size_t n, std::string* left_in, std::string* why) {
    if (left_in) left_in->clear();
    if (why) why->clear();
    // Written beside the file and renamed into place, so that the file is whole or as it was;
    // or, where that rename would not replace the file whole, over the file itself
    // (host/output/opening.h), the room taken first.
    OutputFile out;
    int fd = open_output_file(path, &out);
    int error = errno;
    bool ok = fd >= 0;
    Renamed renamed = Renamed::failed;
    if (ok && out.placement == Placement::in_place) {
        Renamed allowed = in_place_allowed(out.target);
        if (allowed == Renamed::done && name_holds(fd, out.target)) {
            bool intact;
            ok = write_over(fd, data, n, &intact);
            error = errno;
            if (close(fd) != 0 && ok) {
                ok = false;
                error = errno;
            }
            errno = error;
            return ok ? 0 : -1;
        }
        // Another file than the one the run found is at the name (or none is): it is kept, and
        // the output goes beside it.
        close(fd);
        fd = open_beside(out.target, "", &out.part);
        error = errno;
        ok = fd >= 0;
        if (!ok && why && allowed != Renamed::done) *why = renamed_reason(allowed);
    }
    if (ok) {
        ok = write_all_at(fd, data, n, 0);
        error = errno;
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok) {
            renamed = rename_into_place(out.part, out.target, true);
            error = errno;
            if (renamed != Renamed::done) {
                ok = false;
                if (why) *why = renamed_reason(renamed);
                // The whole output stays where it is, for the error line to name.
                if (left_in) *left_in = out.part;
            }
        }
        if (!ok && !(left_in && !left_in->empty())) folder_unlink(out.part);
    }
    errno = error;
    return ok ? 0 : -1;
}
