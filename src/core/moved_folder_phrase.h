// The words that say an output's folder was moved during the run: the run wrote it in
// the folder it found, which is no longer where the output's name leads. The miss list says it
// in the same words as the host's outputs (host/output/moved_folder.cpp); header-only, so that either
// layer may use it.
#pragma once

#include <string>

// "its folder was moved during the run; the WHAT is in WHERE"
inline std::string folder_moved_phrase(const std::string& what, const std::string& where) {
    return "its folder was moved during the run; the " + what + " is in " + where;
}
