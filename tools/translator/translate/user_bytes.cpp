#include "user_bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "common/code_reader.h"
#include "common/text_util.h"
#include "core/banked_window.h"
#include "core/miss_list_mark.h"
#include "routine_code.h"

namespace tools {

namespace {

// The longest run a miss list's routine is decoded over when no exit comes first.
constexpr int MISS_ROUTINE_MAX_INSTRUCTIONS = 4096;

EntryOwners owners_of(const std::vector<ListedRoutine>& routines) {
    EntryOwners owners;
    for (const ListedRoutine& r : routines)
        for (uint32_t e : r.entries) owners.emplace(e, &r);
    return owners;
}

bool same_instruction(const RomImages& a, const RomImages& b, uint32_t address) {
    M68kInstr in_a, in_b;
    decode_at(a, address, in_a);
    decode_at(b, address, in_b);
    if (in_a.length != in_b.length) return false;
    for (uint32_t i = 0; i < in_a.length; i += 2)
        if (image_word(a, address + i) != image_word(b, address + i)) return false;
    return true;
}

// A line as the report shows it: at most 64 bytes, control bytes and bytes of $80 up escaped.
std::string shown_line(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size() && i < 64; ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, c == '\\' ? "\\\\" : "\\x%02X", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return line.size() > 64 ? out + "..." : out;
}

// A miss list's address as marrowgate reads it: a hexadecimal number of 24 bits as strtoul takes
// it (digits of either case, any number of them, after a sign and a "0x" prefix maybe; of the
// negative numbers, which strtoul takes modulo 2^32, only -0 is within 24 bits).
bool read_miss_address(const std::string& word, uint32_t* out) {
    size_t at = 0;
    bool negative = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) negative = word[at++] == '-';
    if (word.size() - at > 2 && word[at] == '0' && (word[at + 1] == 'x' || word[at + 1] == 'X')) at += 2;
    if (at == word.size() || word.find_first_not_of("0123456789abcdefABCDEF", at) != std::string::npos) return false;
    size_t first = word.find_first_not_of('0', at);
    if (first != std::string::npos && word.size() - first > 6) return false;
    uint32_t value = first == std::string::npos ? 0 : static_cast<uint32_t>(std::strtoul(word.c_str() + first, nullptr, 16));
    if (negative && value != 0) return false;
    *out = value;
    return true;
}

// The addresses of a miss list, as marrowgate writes and reads it: an address a line (above),
// blank lines and '#' comments, after a UTF-8 byte order mark maybe, with LF or CR LF line ends.
// Any other line is noted with its number.
bool read_miss_list(const std::string& path, std::vector<uint32_t>& out, std::vector<UnreadLine>& unread) {
    std::string text;
    if (!read_file(path, text)) return false;
    // A list whose rewrite in place was cut short: its own bytes may hold addresses no run wrote.
    if (begins_unfinished_rewrite(text)) {
        std::string copy = rewrite_copy_named(text, path);
        std::fprintf(stderr,
                     "error: mg_translate: %s holds an unfinished rewrite%s%s%s; a marrowgate run with "
                     "--dump-misses %s finishes it\n",
                     path.c_str(), copy.empty() ? "" : " (its new list is in ", copy.c_str(), copy.empty() ? "" : ")",
                     path.c_str());
        return false;
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a CR LF line end
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        size_t stop = line.find_first_of(" \t\r#", start);
        std::string word = line.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        size_t rest = stop == std::string::npos ? std::string::npos : line.find_first_not_of(" \t\r", stop);
        uint32_t address = 0;
        if (!read_miss_address(word, &address) || (rest != std::string::npos && line[rest] != '#')) {
            unread.push_back({number, shown_line(line)});
            continue;
        }
        out.push_back(address);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

// From the entry up to and including the first instruction after which the routine does not run
// on by itself (a jump, a call, a return, an exception), or up to the next entry of a listed
// routine, which runs on natively; an instruction only the interpreter runs ends it in front.
// Other missed entries inside are run over: a loop back to the entry stays in the routine.
uint32_t miss_routine_end(const RomImages& user, uint32_t entry, const std::set<uint32_t>& listed_entries) {
    uint32_t pc = entry;
    for (int n = 0; n < MISS_ROUTINE_MAX_INSTRUCTIONS; ++n) {
        M68kInstr in;
        decode_at(user, pc, in);
        if (!instruction_placed(user, in) || left_to_interpreter(in)) break;
        pc += in.length;
        if (in.flow != M68K_FLOW_NEXT && in.flow != M68K_FLOW_BRANCH) break;
        if (listed_entries.count(pc)) break;
    }
    return std::max(pc, entry + 2);
}

void add_miss_routines(const RomImages& user, const std::vector<uint32_t>& misses, const std::string& folder,
                       std::vector<ListedRoutine>& routines, UserBytesReport& report) {
    std::set<uint32_t> listed;
    for (const ListedRoutine& r : routines) listed.insert(r.entries.begin(), r.entries.end());
    std::vector<uint32_t> taken;
    for (uint32_t a : misses) {
        if (listed.count(a)) continue;  // a routine list holds it: that routine translates it
        if (a & 1) {
            report.misses_skipped.push_back({a, "", "an odd address is no entry"});
        } else if (image_slot(a).image < 0) {
            report.misses_skipped.push_back({a, "", "outside the ROMs the translation reads"});
        } else {
            taken.push_back(a);
        }
    }
    for (uint32_t a : taken) {
        ListedRoutine r;
        char name[32];
        std::snprintf(name, sizeof name, "missed_%06x", a);
        r.name = name;
        r.list_path = "miss list";
        r.folder = folder;
        r.subsystem = folder_subsystem(folder);
        r.entries = {a};
        r.has_extent = true;
        r.extent_lo = a;
        r.extent_hi = miss_routine_end(user, a, listed);
        routines.push_back(std::move(r));
        ++report.miss_routines;
    }
}

// Makes the head of every loop that goes back to an address no routine is entered at an entry of
// the routine's own, until no path does: then the loop stays in the routine, with the budget test
// a loop head has. A head that another routine takes the same way in the same pass stays that
// one's.
void add_loop_heads(const RomImages& user, std::vector<ListedRoutine>& routines, UserBytesReport& report) {
    for (bool added = true; added;) {
        added = false;
        EntryOwners owners = owners_of(routines);
        std::set<uint32_t> taken;
        for (ListedRoutine& r : routines) {
            if (!translated_from_bytes(r)) continue;
            RoutineCode code;
            UnfitBytes unfit;
            find_routine_code(user, r, owners, code, &unfit);
            for (const auto& [from, head] : unfit.loops_to_non_entries) {
                if (owners.count(head) || !taken.insert(head).second) continue;
                r.entries.push_back(head);
                report.loop_heads.push_back({head, r.name, "the branch at " + hex6(from) + " goes back to it"});
                added = true;
            }
        }
    }
}

// A routine with an entry that runs in every bank: the translation reads bank 0 only.
bool serves_every_bank(const ListedRoutine& r) {
    return std::any_of(r.entries.begin(), r.entries.end(), runs_in_every_bank);
}

// Routines that stand for words the reconstruction does not know become routines translated from
// the user's words: from their first entry up to the end of the furthest entry's run (as a miss
// routine's), wherever those words decode.
void take_over_from_bytes(const RomImages& user, const std::set<std::string>& kept_handwritten,
                          std::vector<ListedRoutine>& routines, UserBytesReport& report) {
    std::set<uint32_t> listed;
    for (const ListedRoutine& r : routines) listed.insert(r.entries.begin(), r.entries.end());
    for (ListedRoutine& r : routines) {
        if (translated_from_bytes(r) || r.entries.empty()) continue;
        uint32_t first = r.entries.front();
        if (r.handwritten && kept_handwritten.count(r.name)) {
            report.kept.push_back({first, r.name, "written by hand: " + r.handwritten_reason});
            continue;
        }
        if (r.rom_words && serves_every_bank(r)) {
            report.kept.push_back({first, r.name, "runs the banked window's words of whatever bank is selected"});
            continue;
        }
        ++(r.rom_words ? report.rom_words_taken : report.handwritten_taken);
        r.rom_words = false;
        r.handwritten = false;
        if (!r.has_extent) {
            r.extent_lo = *std::min_element(r.entries.begin(), r.entries.end());
            r.extent_hi = r.extent_lo + 2;
            for (uint32_t e : r.entries) r.extent_hi = std::max(r.extent_hi, miss_routine_end(user, e, listed));
            r.has_extent = true;
        }
    }
}

// Takes the left-out entries out of their routines, drops the routines left without any, and
// keeps a "wins" only where another routine still claims the address.
void remove_left_out(std::vector<ListedRoutine>& routines, const std::map<std::string, std::set<uint32_t>>& left_out,
                     UserBytesReport& report) {
    std::vector<ListedRoutine> kept;
    for (ListedRoutine& r : routines) {
        auto it = left_out.find(r.name);
        if (it != left_out.end())
            std::erase_if(r.entries, [&](uint32_t e) { return it->second.count(e) != 0; });
        if (r.entries.empty()) report.dropped_routines.push_back(r.name);
        else kept.push_back(std::move(r));
    }
    std::map<uint32_t, int> claims;
    for (const ListedRoutine& r : kept)
        for (uint32_t e : std::set<uint32_t>(r.entries.begin(), r.entries.end())) ++claims[e];
    for (ListedRoutine& r : kept) std::erase_if(r.wins, [&](uint32_t w) { return claims[w] < 2; });
    routines = std::move(kept);
}

}  // namespace

bool load_user_images(const RomImages& reconstruction, const UserBytesOptions& options, RomImages& out) {
    std::vector<uint8_t> prog, sys;
    if (!read_binary(options.prog, prog) || !read_binary(options.sys, sys)) return false;
    if (prog.size() != PROG_IMAGE_SIZE || sys.size() != SYS_IMAGE_SIZE) {
        std::fprintf(stderr, "error: %s must hold %u bytes and %s %u (the translator's image layout)\n",
                     options.prog.c_str(), PROG_IMAGE_SIZE, options.sys.c_str(), SYS_IMAGE_SIZE);
        return false;
    }
    out = reconstruction;
    out.prog = std::move(prog);
    out.sys = std::move(sys);
    std::fill(out.prog_placed.begin(), out.prog_placed.end(), 1);
    std::fill(out.sys_placed.begin(), out.sys_placed.end(), 1);
    return true;
}

bool prepare_user_routines(const RomImages& reconstruction, const RomImages& user, const UserBytesOptions& options,
                           std::vector<ListedRoutine>& routines, UserBytesReport& report) {
    report = UserBytesReport{};
    std::vector<uint32_t> misses;
    if (!options.misses.empty() && !read_miss_list(options.misses, misses, report.miss_lines_unread)) return false;

    // The reconstruction's extents, and its overrides where the user's instruction is the same.
    EntryOwners owners = owners_of(routines);
    for (ListedRoutine& r : routines) {
        if (!translated_from_bytes(r)) continue;
        if (!r.has_extent) {
            default_extent(reconstruction, r, owners, r.extent_lo, r.extent_hi);
            r.has_extent = r.extent_hi > r.extent_lo;
        }
        std::erase_if(r.overrides, [&](const CycleOverride& o) {
            if (same_instruction(reconstruction, user, o.address)) return false;
            report.overrides_dropped.push_back({o.address, r.name, "the instruction there is another"});
            return true;
        });
    }
    take_over_from_bytes(user, options.kept_handwritten, routines, report);
    add_miss_routines(user, misses, options.miss_folder, routines, report);
    add_loop_heads(user, routines, report);

    // Entries whose code cannot be translated; the routines' other entries stay.
    owners = owners_of(routines);
    std::map<std::string, std::set<uint32_t>> left_out;
    for (const ListedRoutine& r : routines) {
        if (!translated_from_bytes(r)) continue;
        RoutineCode code;
        UnfitBytes unfit;
        find_routine_code(user, r, owners, code, &unfit);
        for (const auto& [entry, why] : unfit.left_out) {
            report.left_out.push_back({entry, r.name, why});
            left_out[r.name].insert(entry);
        }
    }
    remove_left_out(routines, left_out, report);

    // What the routines that remain run: where their paths end early, and the entries they hold.
    owners = owners_of(routines);
    std::set<uint32_t> entries;
    for (const ListedRoutine& r : routines) {
        if (!translated_from_bytes(r)) continue;
        RoutineCode code;
        UnfitBytes unfit;
        find_routine_code(user, r, owners, code, &unfit);
        for (const auto& [at, why] : unfit.cuts) report.cuts.push_back({at, r.name, why});
        for (const auto& [from, head] : unfit.loops_to_non_entries) {
            auto owner = owners.find(head);
            if (owner == owners.end())  // a head left to the interpreter
                report.cuts.push_back({from, r.name, "goes back to " + hex6(head) + ", which is no entry"});
            else if (code.instructions.count(head))  // reached on the way in: the loop is the routine's
                report.runs_on.push_back({from, r.name,
                                          "goes back to " + hex6(head) + ", an entry of " + owner->second->name +
                                              ": the loop stays in the routine, and " + owner->second->name +
                                              " takes it up after a stop at the cycle budget"});
            else
                report.runs_on.push_back({from, r.name,
                                          "goes back to " + hex6(head) + ", an entry of " + owner->second->name +
                                              ", which runs the loop on from there"});
        }
        for (const auto& [at, why] : unfit.overrides_dropped) report.overrides_dropped.push_back({at, r.name, why});
        entries.insert(r.entries.begin(), r.entries.end());
        ++report.routines;
    }
    report.entries_translated = entries.size();
    return true;
}

std::string user_bytes_report_text(const UserBytesReport& report) {
    std::string text = "# What the translation over the user's ROM bytes made of the routine lists and the miss list.\n";
    text += "routines translated from bytes: " + std::to_string(report.routines) + " (" +
            std::to_string(report.miss_routines) + " of them from the miss list)\n";
    text += "entries translated: " + std::to_string(report.entries_translated) + "\n";
    text += "routines on the ROM's words translated from them: " + std::to_string(report.rom_words_taken) + "\n";
    text += "hand-written routines translated from the ROM's words: " + std::to_string(report.handwritten_taken) +
            "\n";
    text += "routines kept as they are: " + std::to_string(report.kept.size()) + "\n";
    text += "entries left to the interpreter: " + std::to_string(report.left_out.size()) + "\n";
    text += "paths ending early: " + std::to_string(report.cuts.size()) + "\n";
    text += "loop heads made entries: " + std::to_string(report.loop_heads.size()) + "\n";
    text += "loops going on in another routine: " + std::to_string(report.runs_on.size()) + "\n";
    text += "cycle overrides dropped: " + std::to_string(report.overrides_dropped.size()) + "\n";
    text += "miss list addresses not translated: " + std::to_string(report.misses_skipped.size()) + "\n";
    text += "miss list lines not read: " + std::to_string(report.miss_lines_unread.size()) + "\n";
    auto section = [&](const char* title, const std::vector<NotedAddress>& rows) {
        for (const NotedAddress& n : rows)
            text += std::string(title) + " " + hex6(n.address) + (n.routine.empty() ? "" : " " + n.routine) + ": " +
                    n.why + "\n";
    };
    section("kept", report.kept);
    section("left out", report.left_out);
    section("ends early", report.cuts);
    section("loop head", report.loop_heads);
    section("runs on", report.runs_on);
    section("override dropped", report.overrides_dropped);
    section("miss not translated", report.misses_skipped);
    for (const UnreadLine& line : report.miss_lines_unread)
        text += "miss list line " + std::to_string(line.number) + " not read: '" + line.text + "' is no address\n";
    for (const std::string& name : report.dropped_routines)
        text += "routine dropped " + name + ": every entry left to the interpreter\n";
    return text;
}

std::string dropped_routine_stubs(const UserBytesReport& report) {
    std::string text =
        "// Generated by mg_translate; do not edit.\n"
        "// Routines of the lists whose every entry the user's ROM bytes leave to the interpreter.\n"
        "#include \"core/cpu_state.h\"\n";
    for (const std::string& name : report.dropped_routines) {
        ListedRoutine named;
        named.name = name;
        text += "\nvoid " + routine_function_name(named) + "() { fatal_bad_entry(cpu.m68k_regs[REG_PC]); }\n";
    }
    return text;
}

}  // namespace tools
