// m68k_oracle [folder] [--verbose N] [--only NAME]: runs every file of timing/ and sst/ of the
// 68000 test data through the core and prints pass counts per file. Exit status 0 when every
// test passes, 77 when the data folder is absent, 1 otherwise.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "oracle.h"

namespace {

// The status that test drivers such as Automake's count as skipped, not as failed.
constexpr int skip_status = 77;

// A folder that cannot be opened gives an empty list. readdir promises no order, so the names are
// sorted to keep the report the same from run to run.
std::vector<std::string> files_in(const std::string& dir, const char* suffix) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > strlen(suffix) && n.compare(n.size() - strlen(suffix), std::string::npos, suffix) == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// stat follows symbolic links, so a link to a folder counts as one.
bool is_directory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef MG_TESTDATA_DIR
    std::string folder = std::string(MG_TESTDATA_DIR) + "/m68000";
#else
    std::string folder = "m68000";
#endif
    int max_reports = 3;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        // An option is recognised only with a value after it; any other argument replaces the
        // folder.
        if (strcmp(argv[i], "--verbose") == 0 && i + 1 < argc) max_reports = atoi(argv[++i]);
        else if (strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
        else folder = argv[i];
    }
    // Comes before the notes are read, so that absent data ends as a skip and not as an error.
    if (!is_directory(folder + "/timing") || !is_directory(folder + "/sst")) {
        printf("skipped: 68000 test data not found in %s (expects timing/ and sst/)\n", folder.c_str());
        return skip_status;
    }
    SstNotes notes;
    if (!read_sst_notes(folder + "/sst-notes.tsv", &notes)) {
        printf("error: cannot read %s/sst-notes.tsv\n", folder.c_str());
        return 1;
    }

    std::vector<FileResult> results;
    bool all_read = true;
    // Matches any part of the bare file name, without "timing/" or "sst/", so --only ADD would
    // also choose a file named ADDA.
    auto wanted = [&](const std::string& name) { return only.empty() || name.find(only) != std::string::npos; };
    for (const std::string& name : files_in(folder + "/timing", ".txt.gz")) {
        if (!wanted(name)) continue;
        FileResult r;
        r.name = "timing/" + name;
        // An unreadable file does not end the run: its counts so far are still printed and added,
        // and all_read makes the final status 1.
        if (!run_timing_file(folder + "/timing/" + name, &r, max_reports)) {
            printf("error: cannot read %s\n", r.name.c_str());
            all_read = false;
        }
        printf("%-28s %6d passed %6d failed\n", r.name.c_str(), r.passed, r.failed);
        results.push_back(r);
    }
    for (const std::string& name : files_in(folder + "/sst", ".json.gz")) {
        if (!wanted(name)) continue;
        FileResult r;
        r.name = "sst/" + name;
        // The file name without its suffix: "ADD.b.json.gz" would give "ADD.b".
        std::string group = name.substr(0, name.size() - strlen(".json.gz"));
        if (!run_sst_file(folder + "/sst/" + name, group, notes, &r, max_reports)) {
            printf("error: cannot read %s\n", r.name.c_str());
            all_read = false;
        }
        printf("%-28s %6d passed %6d failed\n", r.name.c_str(), r.passed, r.failed);
        results.push_back(r);
    }
    long passed = 0, failed = 0;
    for (const FileResult& r : results) {
        passed += r.passed;
        failed += r.failed;
    }
    printf("m68k_oracle: %ld passed, %ld failed\n", passed, failed);
    // An empty result list counts as a failure, so an --only that matches nothing cannot pass for
    // success.
    return failed == 0 && all_read && !results.empty() ? 0 : 1;
}
