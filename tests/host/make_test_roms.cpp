// Writes the synthetic ROM set: make_test_roms DIR [--full] [--silent]
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "synthetic_roms.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [--full] [--silent]\n", argv[0]);
        return 2;
    }
    SyntheticRomOptions options;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0) options.full_size = true;
        else if (std::strcmp(argv[i], "--silent") == 0) options.sound_tone = false;
        else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    // A file size limit (ulimit -f) is a full disk: the write fails and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    // Any folder: one that does not exist yet is made, with the folders above it.
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "error: cannot make the folder %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    std::string why;
    if (!write_synthetic_roms(argv[1], options, MG_CART_BIN, MG_SYSBOOT_BIN, &why)) {
        std::fprintf(stderr, "error: cannot write the ROM set to %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    return 0;
}
