/*
 * Tries a last name against each form of helper file name in turn and returns fixed words for the
 * first that matches, which the caller must not free.
 */
#include "host/output/made_beside_name.h"

#include "core/miss_list_mark.h"
#include "core/miss_list_temporary.h"
#include "host/output/hold.h"
#include "host/output/temporary.h"

const char* kind_named_so(const std::string& name) {
    if (is_any_temporary_name(name)) return "an output's temporary file";
    if (is_any_earlier_copy_name(name)) return "the copy of what a file held before an output was copied over it";
    if (is_any_hold_file_name(name)) return "a hold file";
    if (is_any_list_temporary_name(name)) return "a miss list's temporary file";
    if (is_rewrite_copy_name(name)) return "the copy of a miss list's rewrite";
    return nullptr;
}
