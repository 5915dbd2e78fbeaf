#include "host/leftovers.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <set>

#include "core/shown_text.h"
#include "host/output_file.h"
#include "host/output_name.h"
#include "host/output_table.h"

namespace {

// A whole number as std::to_string writes it (no sign, no leading zero) at text[*at], moved past.
bool read_number(const std::string& text, size_t* at, long* value) {
    size_t start = *at, end = start;
    while (end < text.size() && end - start < 10 && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == start || (text[start] == '0' && end - start > 1)) return false;
    long number = std::stol(text.substr(start, end - start));
    if (number > INT_MAX) return false;
    *value = number;
    *at = end;
    return true;
}

// name is ".KEPT.partPID-N" followed by suffix.
bool matches(const std::string& name, const std::string& kept, const std::string& suffix, long* pid) {
    std::string prefix = "." + kept + ".part";
    if (!name.starts_with(prefix)) return false;
    size_t at = prefix.size();
    long attempt = 0;
    if (!read_number(name, &at, pid) || at >= name.size() || name[at] != '-') return false;
    ++at;
    if (!read_number(name, &at, &attempt)) return false;
    return name.compare(at, std::string::npos, suffix) == 0;
}

// No process of that id: the run that made the file is gone. One that is there (another run
// writing now, or one of another user) may still be writing it.
bool process_gone(long pid) { return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

bool is_temporary_of(const std::string& name, const std::string& base, const std::string& extension, long* pid) {
    if (matches(name, base.substr(0, KEPT_NAME_BYTES), "", pid)) return true;
    if (extension.empty()) return false;
    std::string suffix = "." + extension;
    std::string stem = base.size() > suffix.size() && base.ends_with(suffix) ? base.substr(0, base.size() - suffix.size()) : base;
    return matches(name, stem.substr(0, KEPT_NAME_BYTES), suffix, pid);
}

std::vector<std::string> leftovers_beside(const std::string& target, const std::string& extension) {
    std::string folder, base;
    split_name(target.c_str(), &folder, &base);
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        long pid = 0;
        if (!is_temporary_of(name, base, extension, &pid) || !process_gone(pid)) continue;
        std::string path = folder == "/" ? "/" + name : folder + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // An empty one holds nothing of that run's (a check's trial, or a file killed before its
        // first byte): it goes without a word.
        if (st.st_size == 0 && process_gone(pid)) {
            unlink(path.c_str());
            continue;
        }
        found.push_back(path);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

void warn_of_leftovers(const DriverOptions& options) {
    std::set<std::string> warned;
    for (const RequestedOutput& output : requested_outputs(options)) {
        // The miss list writes beside itself under names of another kind, and a rewrite of it cut
        // short is finished by the list's own check.
        if (output.kind->check != TargetCheck::renamed_into_place) continue;
        std::string target;
        if (follow_output_links(output.path, &target) != LinkWalk::followed) continue;
        for (const std::string& path : leftovers_beside(target, name_extension(output.path))) {
            if (!warned.insert(path).second) continue;
            std::string folder, name;
            split_name(path.c_str(), &folder, &name);
            std::fprintf(stderr, "warning: %s beside %s was left by a run that was stopped; it may hold that run's output\n",
                         shown_name(name.c_str()).c_str(), shown_name(target.c_str()).c_str());
        }
    }
}
