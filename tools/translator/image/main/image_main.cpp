// mg_image: places the assembled reconstructed sources at their addresses and writes the program
// and system ROM images with the map of who placed what.
//
//   mg_image --ld <linker> --prog <out> --sys <out> --map <out> <object>=<source> ...
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/rom_image.h"
#include "common/tool_arguments.h"
#include "place_objects.h"

int main(int argc, char** argv) {
    std::string linker, prog, sys, map;
    std::vector<tools::PlacedObject> objects;
    tools::ToolArguments arguments;
    arguments.value("--ld", linker).value("--prog", prog).value("--sys", sys).value("--map", map);
    arguments.plain = [&](const std::string& arg) {  // <object>=<source>
        size_t equals = arg.find('=');
        if (equals == std::string::npos || arg[0] == '-') return false;
        objects.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        return true;
    };
    if (!tools::parse_tool_arguments("mg_image", argc, argv, arguments)) return 1;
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
