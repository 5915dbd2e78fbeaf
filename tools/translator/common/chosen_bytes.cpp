/*
 * Writes chosen ranges as text, one line per range, reads such text back, and expands ranges into
 * sets of single addresses. chosen_listing and read_chosen_listing must keep the same word order,
 * with "bits" before "ignored", so a change to one needs the same change in the other.
 */
#include "chosen_bytes.h"

#include <cstdio>
#include <sstream>

#include "text_util.h"

namespace tools {

std::string chosen_listing(const std::vector<ChosenRange>& ranges) {
    std::string out;
    for (const ChosenRange& r : ranges) {
        // The longest number part is 8 + 1 + 10 + 1 = 20 characters, which fits; the folder has no
        // fixed length and is appended outside the buffer.
        char line[32];
        std::snprintf(line, sizeof line, "%06X %u ", r.address, r.count);
        out += line + r.folder;
        // A full mask is the default and is left out; the reader puts 0xFF back.
        if (r.bits != 0xFF) {
            std::snprintf(line, sizeof line, " bits %02X", r.bits);
            out += line;
        }
        out += r.ignored ? " ignored\n" : "\n";
    }
    return out;
}

// Ranges read before a malformed line stay in out when this returns false.
bool read_chosen_listing(const std::string& path, std::vector<ChosenRange>& out) {
    std::string text;
    if (!read_file(path, text)) return false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> w = split_blanks(line);
        if (w.empty()) continue;
        size_t at = 3;
        uint32_t bits = 0xFF;
        if (w.size() > at + 1 && w[at] == "bits") {
            // An unreadable mask becomes 0, which the test for a well-formed line refuses.
            bits = parse_hex(w[at + 1]).value_or(0);
            at += 2;
        }
        bool ignored = w.size() > at && w[at] == "ignored";
        if (ignored) ++at;
        // After the optional parts, at must equal the word count, so surplus words are refused.
        bool well_formed = w.size() >= 3 && w.size() == at && bits > 0 && bits <= 0xFF;
        auto address = well_formed ? parse_hex(w[0]) : std::nullopt;
        auto count = well_formed ? parse_decimal(w[1]) : std::nullopt;
        if (!address || !count || *count <= 0) {
            std::fprintf(stderr, "error: %s:%d: expected \"<address> <count> <folder> [bits <mask>] [ignored]\"\n",
                         path.c_str(), number);
            return false;
        }
        out.push_back(ChosenRange{*address, static_cast<uint32_t>(*count), w[2], ignored, static_cast<uint8_t>(bits)});
    }
    return true;
}

namespace {

// Overlapping ranges merge in the set.
std::set<uint32_t> addresses_of(const std::vector<ChosenRange>& ranges, bool ignored_only) {
    std::set<uint32_t> out;
    for (const ChosenRange& r : ranges)
        if ((r.ignored && r.bits == 0xFF) || !ignored_only)
            for (uint32_t i = 0; i < r.count; ++i) out.insert(r.address + i);
    return out;
}

}  // namespace

std::set<uint32_t> ignored_addresses(const std::vector<ChosenRange>& ranges) { return addresses_of(ranges, true); }

std::set<uint32_t> chosen_addresses(const std::vector<ChosenRange>& ranges) { return addresses_of(ranges, false); }

}  // namespace tools
