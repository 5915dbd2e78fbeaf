#include "progress_figures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "common/entry_claims.h"
#include "common/text_util.h"

namespace tools {

namespace {

std::string share(int part, int whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d of %d (%.2f%%)", part, whole, whole ? 100.0 * part / whole : 0.0);
    return buffer;
}

}  // namespace

SubsystemBytes subsystem_bytes(const std::vector<PlacedSection>& sections, const std::vector<ChosenRange>& chosen) {
    // Two sources of a folder may place the same bytes: each address counts once.
    std::map<int, std::vector<uint32_t>> placed;
    for (const PlacedSection& s : sections) {
        std::vector<uint32_t>& addresses = placed[folder_subsystem(parent_name(s.source))];
        for (uint32_t a = s.start; a < s.end; ++a) addresses.push_back(a);
    }
    SubsystemBytes out;
    for (auto& [subsystem, addresses] : placed) {
        std::sort(addresses.begin(), addresses.end());
        out.placed[subsystem] = size_t(std::unique(addresses.begin(), addresses.end()) - addresses.begin());
    }
    for (const ChosenRange& r : chosen) out.chosen[folder_subsystem(r.folder)] += r.count;
    return out;
}

namespace {

// The hand-written sources of a folder, read once: a file may hold one routine or several.
const std::vector<std::string>& folder_sources(const std::string& folder) {
    static std::map<std::string, std::vector<std::string>> cache;
    auto [it, fresh] = cache.try_emplace(folder);
    if (!fresh) return it->second;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        std::string text;
        if (file.path().extension() == ".cpp" && read_file(file.path().string(), text))
            it->second.push_back(std::move(text));
    }
    return it->second;
}

}  // namespace

bool runs_rom_words(const ListedRoutine& routine) {
    if (!routine.handwritten) return false;
    const std::string folder = routine.list_path.substr(0, routine.list_path.rfind('/') + 1);
    const std::string definition = "void tr_" + routine.name + "() {";
    for (const std::string& text : folder_sources(folder)) {
        size_t start = text.find(definition);
        if (start == std::string::npos) continue;
        // The body ends at its closing brace or, for one-line bodies, at the next routine.
        size_t end = std::min(text.find("\n}", start), text.find("void tr_", start + 1));
        return text.substr(start, end == std::string::npos ? std::string::npos : end - start).find("run_rom_words(") !=
               std::string::npos;
    }
    return false;
}

std::string progress_report(const std::vector<ListedRoutine>& routines,
                            const std::map<uint32_t, const ListedRoutine*>& table,
                            const std::set<std::string>& on_rom_words, const SubsystemBytes& bytes) {
    struct Counts {
        int routines = 0;
        int handwritten = 0;
        int rom_words = 0;
        int entries = 0;
        int handwritten_entries = 0;
        int rom_words_entries = 0;
    };
    std::map<int, Counts> by_subsystem;
    for (const ListedRoutine& r : routines) {
        Counts& c = by_subsystem[r.subsystem];
        c.routines += 1;
        c.handwritten += r.handwritten ? 1 : 0;
        c.rom_words += on_rom_words.count(r.name) ? 1 : 0;
    }
    int rom1 = 0, banked = 0, system = 0;
    for (const auto& [address, owner] : table) {
        Counts& c = by_subsystem[owner->subsystem];
        c.entries += 1;
        c.handwritten_entries += owner->handwritten ? 1 : 0;
        c.rom_words_entries += on_rom_words.count(owner->name) ? 1 : 0;
        if (address < 0x100000) ++rom1;
        else if (address >= 0x200000 && address < 0x300000) ++banked;
        else if (address >= 0xC00000 && address < 0xD00000) ++system;
    }
    // Hand-written: of the routines (entries), those written by hand and of them those that run
    // the ROM's own words. Bytes: placed by the subsystem's sources, of them chosen.
    std::string out = "subsystem  routines  hand-written  ROM words  entries  hand-written  ROM words  "
                      "placed bytes  chosen\n";
    int total_routines = 0, total_entries = 0;
    for (const auto& [subsystem, c] : by_subsystem) {
        auto bytes_of = [subsystem](const std::map<int, size_t>& m) {
            auto it = m.find(subsystem);
            return it == m.end() ? size_t{0} : it->second;
        };
        char line[160];
        std::snprintf(line, sizeof line, "%9d  %8d  %12d  %9d  %7d  %12d  %9d  %12zu  %6zu\n", subsystem,
                      c.routines, c.handwritten, c.rom_words, c.entries, c.handwritten_entries,
                      c.rom_words_entries, bytes_of(bytes.placed), bytes_of(bytes.chosen));
        out += line;
        total_routines += c.routines;
        total_entries += c.entries;
    }
    out += "routines: " + share(total_routines, GAME_ROUTINES) + "\n";
    out += "entries: " + share(total_entries, GAME_ENTRIES) + "\n";
    out += "  $000000-$0FFFFF: " + share(rom1, GAME_ENTRIES_ROM1) + "\n";
    out += "  $200000-$2FFFFF: " + share(banked, GAME_ENTRIES_BANKED) + "\n";
    out += "  $C00000-$C1FFFF: " + share(system, GAME_ENTRIES_SYSTEM) + "\n";
    return out;
}

std::string entry_table_listing(const std::map<uint32_t, const ListedRoutine*>& table) {
    std::string out;
    for (const auto& [address, owner] : table) {
        char line[32];
        std::snprintf(line, sizeof line, "%06X %06X\n", address, routine_start(*owner));
        out += line;
    }
    return out;
}

}  // namespace tools
