// The names of the ROM files a run reads, as the loader opens them.
#pragma once

#include <string>
#include <vector>

#include "host/game_layout.h"

// The system ROM set's files beside the system ROM itself (whose name --bios gives).
inline constexpr const char* SYSTEM_TEXT_ROM_FILE = "systext.rom";
inline constexpr const char* SYSTEM_SOUND_ROM_FILE = "syssound.rom";
inline constexpr const char* ZOOM_TABLE_FILE = "syszoom.rom";

// directory/name, or name as it is when it is absolute. Inline: the loader is built into tools
// that have no other file of the host.
inline std::string rom_file_path(const char* dir, const char* name) {
    return name[0] == '/' ? std::string(name) : std::string(dir) + "/" + name;
}

// Every file the loader may open for the layout: the program ROMs, the system ROM set (with
// the system ROM named bios_name), the sprite pairs, the text and sound ROMs, the sample ROMs.
std::vector<std::string> rom_file_paths(const char* rom_dir, const char* bios_dir, const char* bios_name,
                                        const GameLayout& layout);
