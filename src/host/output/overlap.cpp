#include "host/output/overlap.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/shown_text.h"
#include "host/output/name.h"
#include "host/output/table.h"
#include "host/rom_files.h"

namespace {

struct NamedFile {
    std::string shown;  // how the message names it
    FileIdentity identity;
    bool screenshot;
};

NamedFile named(std::string shown, const char* path, bool screenshot = false) {
    return NamedFile{std::move(shown), identify_file(path), screenshot};
}

std::string resolved_path(const char* path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return std::filesystem::path(path).lexically_normal().string();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : resolved).string();
}

FileIdentity of_status(const struct stat& st) {
    FileIdentity id;
    if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        id.kind = S_ISREG(st.st_mode) ? FileIdentity::Kind::regular : FileIdentity::Kind::stream;
        id.device = st.st_dev;
        id.inode = st.st_ino;
    }
    return id;
}

// Screenshots to one file are written one after the other, in the order asked for, and the
// later picture stands: nothing is written over while it is being written.
bool pictures_in_turn(const NamedFile& a, const NamedFile& b) { return a.screenshot && b.screenshot; }

}  // namespace

FileIdentity identify_file(const char* path) {
    struct stat st;
    if (stat(path, &st) == 0) return of_status(st);
    FileIdentity id;
    if (errno != ENOENT) return id;
    id.kind = FileIdentity::Kind::absent;
    // A symlink to a name not made yet, through any chain of links, would make its file at the
    // name they end at: that name is the file, so that two outputs that end there are one.
    std::string made_at;
    if (follow_output_links(path, &made_at) != LinkWalk::followed) made_at = path;
    std::string folder;
    split_name(made_at.c_str(), &folder, &id.name);
    struct stat folder_st;
    if (stat(folder.c_str(), &folder_st) == 0) {
        id.device = folder_st.st_dev;
        id.inode = folder_st.st_ino;
    } else {
        id.name = resolved_path(path);
    }
    return id;
}

FileIdentity identify_descriptor(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? of_status(st) : FileIdentity{};
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case FileIdentity::Kind::regular:
    case FileIdentity::Kind::stream: return a.device == b.device && a.inode == b.inode;
    case FileIdentity::Kind::absent: return a.device == b.device && a.inode == b.inode && a.name == b.name;
    case FileIdentity::Kind::other: return false;
    }
    return false;
}

int check_outputs_apart(const DriverOptions& options, const GameLayout& layout) {
    std::vector<NamedFile> inputs;
    for (const std::string& path : rom_file_paths(options.rom_path, options.bios_path, options.bios, layout))
        inputs.push_back(named("the ROM file " + shown_name(path.c_str()), path.c_str()));
    if (options.input) inputs.push_back(named("--input " + shown_name(options.input), options.input));
    // Nothing is written to standard output, so its file may take an output (`--wav /dev/stdout
    // > x.wav`); standard error's may not, or the messages would land in the output.
    inputs.push_back(NamedFile{"standard error", identify_descriptor(2), false});

    // A merged output (the miss list) is read as well as written: it, too, must not be a ROM or
    // the script.
    std::vector<NamedFile> outputs;
    for (const RequestedOutput& output : requested_outputs(options))
        outputs.push_back(named(shown_output(output), output.path, output.kind->file == nullptr));

    for (size_t i = 0; i < outputs.size(); ++i) {
        const NamedFile& output = outputs[i];
        const NamedFile* clash = nullptr;
        for (const NamedFile& input : inputs)
            if (!clash && same_file(output.identity, input.identity)) clash = &input;
        for (size_t j = 0; j < i && !clash; ++j)
            if (same_file(output.identity, outputs[j].identity) && !pictures_in_turn(output, outputs[j]))
                clash = &outputs[j];
        if (clash) {
            std::fprintf(stderr, "error: %s is the same file as %s\n", output.shown.c_str(), clash->shown.c_str());
            return -1;
        }
    }
    return 0;
}
