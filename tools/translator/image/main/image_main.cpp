// mg_image: places the assembled reconstructed sources at their addresses and writes the program
// and system ROM images with the map of who placed what.
//
//   mg_image --ld <linker> --prog <out> --sys <out> --map <out> <object>=<source> ...
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "place_objects.h"

int main(int argc, char** argv) {
    std::string linker, prog, sys, map;
    std::vector<tools::PlacedObject> objects;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--ld") ok = value(linker);
        else if (arg == "--prog") ok = value(prog);
        else if (arg == "--sys") ok = value(sys);
        else if (arg == "--map") ok = value(map);
        else if (arg.find('=') != std::string::npos && arg[0] != '-')
            objects.push_back({arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1)});
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "error: mg_image: unexpected argument '%s'\n", arg.c_str());
            return 1;
        }
    }
    if (linker.empty() || prog.empty() || sys.empty() || map.empty()) {
        std::fprintf(stderr,
                     "usage: mg_image --ld <linker> --prog <out> --sys <out> --map <out> "
                     "<object>=<source> ...\n");
        return 1;
    }
    tools::RomImages images;
    if (!tools::place_objects(linker, objects, images)) return 1;
    if (!tools::save_images(images, prog, sys, map)) return 1;
    return 0;
}
