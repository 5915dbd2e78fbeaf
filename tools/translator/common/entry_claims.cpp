/*
 * Settles which routine owns an entry address. Claims are first grouped by address: a lone
 * claimant gets it, while several need exactly one among them that lists the address in wins. A
 * second pass over the routines reports wins that no contest calls for. Errors are printed and the
 * work goes on, so one call shows them all; an address left unsettled stays out of the result.
 */
#include "common/entry_claims.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "common/text_util.h"

namespace tools {

// The result points into routines, so that vector must outlive the map and must not be resized
// meanwhile.
bool resolve_entry_claims(const std::vector<ListedRoutine>& routines,
                          std::map<uint32_t, const ListedRoutine*>& out) {
    std::map<uint32_t, std::vector<const ListedRoutine*>> claims;
    // The set drops repeats, so a routine that lists an address twice still counts as one
    // claimant.
    for (const ListedRoutine& r : routines)
        for (uint32_t e : std::set<uint32_t>(r.entries.begin(), r.entries.end())) claims[e].push_back(&r);
    bool ok = true;
    out.clear();
    for (const auto& [address, claimants] : claims) {
        if (claimants.size() == 1) {
            out[address] = claimants[0];
            continue;
        }
        std::vector<const ListedRoutine*> winners;
        for (const ListedRoutine* r : claimants)
            if (std::find(r->wins.begin(), r->wins.end(), address) != r->wins.end()) winners.push_back(r);
        if (winners.size() == 1) {
            out[address] = winners[0];
            continue;
        }
        std::string who;
        for (const ListedRoutine* r : claimants) who += " " + r->name + " (" + r->list_path + ")";
        std::fprintf(stderr, "error: %s is claimed by%s; %s\n", hex6(address).c_str(), who.c_str(),
                     winners.empty() ? "one list must say 'wins' for it" : "more than one list says 'wins' for it");
        ok = false;
    }
    for (const ListedRoutine& r : routines)
        for (uint32_t w : r.wins) {
            auto it = claims.find(w);
            if (it == claims.end() || it->second.size() < 2) {
                std::fprintf(stderr, "error: %s:%d: routine %s wins %s, which no other routine claims\n",
                             r.list_path.c_str(), r.line, r.name.c_str(), hex6(w).c_str());
                ok = false;
            }
        }
    return ok;
}

uint32_t routine_start(const ListedRoutine& routine) {
    // Needs at least one entry, because the minimum is dereferenced; parse_routine_list reports a
    // routine without any.
    return *std::min_element(routine.entries.begin(), routine.entries.end());
}

}  // namespace tools
