/*
 * Lists the paths by walking the layout's tables in the loader's own opening order, without
 * touching the disk.
 */
#include "host/rom_files.h"

std::vector<std::string> rom_file_paths(const char* rom_dir, const char* bios_dir, const char* bios_name,
                                        const GameLayout& layout) {
    std::vector<std::string> paths;
    for (const ProgramRomPiece& piece : layout.prog_pieces) {
        // A null name ends the table, and rom_file_path must not get one: it reads name[0].
        if (!piece.file) break;
        paths.push_back(rom_file_path(rom_dir, piece.file));
    }
    for (const char* name : {bios_name, SYSTEM_TEXT_ROM_FILE, SYSTEM_SOUND_ROM_FILE, ZOOM_TABLE_FILE})
        paths.push_back(rom_file_path(bios_dir, name));
    for (const SpriteRomPair& pair : layout.sprite_pairs) {
        if (!pair.even_file) break;
        paths.push_back(rom_file_path(rom_dir, pair.even_file));
        if (pair.odd_file) paths.push_back(rom_file_path(rom_dir, pair.odd_file));
    }
    // Each is tested alone, so a null text_rom skips only itself and sound_rom is still listed.
    for (const char* name : {layout.text_rom, layout.sound_rom})
        if (name) paths.push_back(rom_file_path(rom_dir, name));
    for (const char* name : layout.pcm_roms) {
        if (!name) break;
        paths.push_back(rom_file_path(rom_dir, name));
    }
    return paths;
}
