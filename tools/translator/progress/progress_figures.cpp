#include "progress_figures.h"

#include <algorithm>
#include <cstdio>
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

std::string progress_report(const std::vector<ListedRoutine>& routines,
                            const std::map<uint32_t, const ListedRoutine*>& table, const SubsystemBytes& bytes,
                            const std::set<uint32_t>& over_chosen) {
    struct Counts {
        int routines = 0;
        int by_hand = 0;
        int rom_words = 0;
        int entries = 0;
        int by_hand_entries = 0;
        int rom_words_entries = 0;
        int stated_only = 0;  // translated from bytes, paths over no chosen byte
        int on_chosen = 0;    // translated from bytes, paths over at least one
    };
    std::map<int, Counts> by_subsystem;
    for (const ListedRoutine& r : routines) {
        Counts& c = by_subsystem[r.subsystem];
        c.routines += 1;
        c.by_hand += r.handwritten ? 1 : 0;
        c.rom_words += r.rom_words ? 1 : 0;
    }
    int rom1 = 0, banked = 0, system = 0;
    for (const auto& [address, owner] : table) {
        Counts& c = by_subsystem[owner->subsystem];
        c.entries += 1;
        c.by_hand_entries += owner->handwritten ? 1 : 0;
        c.rom_words_entries += owner->rom_words ? 1 : 0;
        if (translated_from_bytes(*owner)) (over_chosen.count(address) ? c.on_chosen : c.stated_only) += 1;
        if (address < 0x100000) ++rom1;
        else if (address >= 0x200000 && address < 0x300000) ++banked;
        else if (address >= 0xC00000 && address < 0xD00000) ++system;
    }
    // Of the routines (entries): written by hand, run on the ROM's words; the rest are translated
    // from bytes, and of their entries those whose paths run over no chosen byte and over at least
    // one. Bytes: placed by the subsystem's sources, of them chosen.
    std::string out = "subsystem  routines  by hand  ROM words  entries  by hand  ROM words  stated only  "
                      "on chosen  placed bytes  chosen\n";
    int total_routines = 0, total_entries = 0, total_stated = 0, total_chosen = 0;
    int total_by_hand = 0, total_rom_words = 0;
    for (const auto& [subsystem, c] : by_subsystem) {
        auto bytes_of = [subsystem](const std::map<int, size_t>& m) {
            auto it = m.find(subsystem);
            return it == m.end() ? size_t{0} : it->second;
        };
        char line[200];
        std::snprintf(line, sizeof line, "%9d  %8d  %7d  %9d  %7d  %7d  %9d  %11d  %9d  %12zu  %6zu\n", subsystem,
                      c.routines, c.by_hand, c.rom_words, c.entries, c.by_hand_entries, c.rom_words_entries,
                      c.stated_only, c.on_chosen, bytes_of(bytes.placed), bytes_of(bytes.chosen));
        out += line;
        total_routines += c.routines;
        total_entries += c.entries;
        total_stated += c.stated_only;
        total_chosen += c.on_chosen;
        total_by_hand += c.by_hand_entries;
        total_rom_words += c.rom_words_entries;
    }
    // The routine lists divide the code into routines otherwise than the full translation does,
    // so the two counts are not one set and their ratio is no share of the code.
    out += "routines: " + std::to_string(total_routines) + " in the routine lists (the full translation divides the "
           "same code into " + std::to_string(GAME_ROUTINES) + ")\n";
    out += "entries: " + share(total_entries, GAME_ENTRIES) + "\n";
    out += "  $000000-$0FFFFF: " + share(rom1, GAME_ENTRIES_ROM1) + "\n";
    out += "  $200000-$2FFFFF: " + share(banked, GAME_ENTRIES_BANKED) + "\n";
    out += "  $C00000-$C1FFFF: " + share(system, GAME_ENTRIES_SYSTEM) + "\n";
    int translated = total_stated + total_chosen;
    out += "entries written by hand: " + std::to_string(total_by_hand) +
           ", run on the ROM's words: " + std::to_string(total_rom_words) + "\n";
    out += "entries translated from bytes: " + std::to_string(translated) + "\n";
    out += "  paths over no chosen byte: " + share(total_stated, translated) + "\n";
    out += "  paths over a chosen byte: " + share(total_chosen, translated) + "\n";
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
