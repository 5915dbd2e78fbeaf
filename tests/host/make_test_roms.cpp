// Writes the synthetic ROM set: make_test_roms DIR [--full] [--silent]
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "synthetic_roms.h"

namespace {

void print_usage(FILE* out, const char* program) {
    std::fprintf(out,
                 "usage: %s DIR [--full] [--silent]\n"
                 "  writes the host tests' synthetic ROM set into DIR, made if it does not exist yet\n"
                 "  --full     sprite and sample ROMs as large as the real set's\n"
                 "  --silent   the sound program plays no tone\n",
                 program);
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "mg_make_test_roms";
    SyntheticRomOptions options;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            print_usage(stdout, program);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (std::strcmp(word, "--full") == 0) {
            options.full_size = true;
        } else if (std::strcmp(word, "--silent") == 0) {
            options.sound_tone = false;
        } else if (word[0] == '-' || folder) {
            // Never a folder named after a mistyped option (a folder "-x" is "./-x").
            std::fprintf(stderr, "%s: %s %s\n", program, word[0] == '-' ? "unknown option" : "a second folder", word);
            print_usage(stderr, program);
            return 2;
        } else {
            folder = word;
        }
    }
    if (!folder) {
        print_usage(stderr, program);
        return 2;
    }
    // A file size limit (ulimit -f) is a full disk: the write fails and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    // Any folder: one that does not exist yet is made, with the folders above it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "error: cannot make the folder %s: %s\n", folder, error.message().c_str());
        return 1;
    }
    std::string why;
    if (!write_synthetic_roms(folder, options, MG_CART_BIN, MG_SYSBOOT_BIN, &why)) {
        std::fprintf(stderr, "error: cannot write the ROM set to %s: %s\n", folder, why.c_str());
        return 1;
    }
    return 0;
}
