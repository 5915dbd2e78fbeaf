/*
 * Reads a routine list line by line into ListedRoutine records. parse_routine_list feeds the lines
 * to ListParser::take, which strips the comment, splits off the reason and acts on the keyword. A
 * routine or rom_words line opens a record, and the other keywords add to the one that is open, so
 * order matters. Problems are printed with their line number and parsing goes on, so that one run
 * reports as many as it can.
 */
#include "routine_list.h"

#include <cstdio>
#include <sstream>

#include "text_util.h"

namespace tools {

namespace {

struct ListParser {
    const std::string& path;
    std::vector<ListedRoutine>& out;
    int line = 0;
    bool ok = true;
    // The routine that keyword lines add to, or null when none is open. It points into out, so it
    // holds only until the next push_back, which may move the elements; start_routine sets it anew
    // after appending.
    ListedRoutine* current = nullptr;
    // Read only while current is null, to choose the wording of need_routine's message.
    bool after_row = false;  // the last routine was a one-row routine

    // Marks the whole parse as failed but does not stop it. Callers leave their own line with
    // "return problem(...)", which works because both return void.
    void problem(const std::string& message) {
        std::fprintf(stderr, "error: %s:%d: %s\n", path.c_str(), line, message.c_str());
        ok = false;
    }

    // Leaves value unset when it returns false, so callers must skip the address then. The limit
    // is the 68000's 24-bit address bus: FFFFFF passes and 1000000 is refused.
    bool address(const std::string& text, uint32_t& value) {
        auto parsed = parse_hex(text);
        if (!parsed || *parsed > 0xFFFFFF) {
            problem("'" + text + "' is not a 24-bit hexadecimal address");
            return false;
        }
        value = *parsed;
        return true;
    }

    bool need_routine(const std::string& keyword) {
        if (current) return true;
        problem("'" + keyword + (after_row ? "' after a rom_words row, which is a whole routine"
                                           : "' before the first 'routine' line"));
        return false;
    }

    bool start_routine(const std::string& name) {
        // Closes the previous routine before the name is checked. After a bad name the following
        // lines are refused by need_routine instead of being added to the routine above.
        current = nullptr;
        for (char c : name)
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
                problem("routine names use a-z, 0-9 and '_' only: " + name);
                return false;
            }
        ListedRoutine listed;
        listed.name = name;
        listed.list_path = path;
        listed.line = line;
        listed.folder = parent_name(path);
        // This is -1 when the folder's name does not fit; parse_routine_list reports that once for
        // the whole list.
        listed.subsystem = folder_subsystem(listed.folder);
        out.push_back(std::move(listed));
        current = &out.back();
        return true;
    }

    // Splits "words : reason" into the words and the reason (empty when there is no colon).
    static void split_reason(const std::string& text, std::string& words, std::string& reason) {
        // The first colon divides the line, so a reason may contain further colons.
        size_t colon = text.find(':');
        if (colon == std::string::npos) {
            words = text;
            reason.clear();
        } else {
            words = text.substr(0, colon);
            reason = std::string(trim(std::string_view(text).substr(colon + 1)));
        }
    }

    // "rom_words <name> [data|banked] <addr> ... : <what the words are>": a whole routine.
    void take_rom_words_row(const std::vector<std::string>& words, const std::string& note) {
        const char* usage = "use: rom_words <name> [data|banked] <addr> ... : <what the words are>";
        // The area word is optional. In "rom_words x data 1234 : why" words[2] is "data" and the
        // addresses start at index 3; in "rom_words x 1234 : why" they start at 2. A row that ends
        // after "data" has three words and gets the usage message.
        size_t first_entry = words.size() > 2 && (words[2] == "data" || words[2] == "banked") ? 3 : 2;
        if (words.size() <= first_entry) return problem(usage);
        if (note.empty()) return problem("a rom_words row needs what the words are after ':'");
        if (!start_routine(words[1])) return;
        current->rom_words = true;
        current->rom_words_area = first_entry == 3 ? words[2] : "";
        current->rom_words_note = note;
        bool banked = current->rom_words_area == "banked";
        for (size_t i = first_entry; i < words.size(); ++i) {
            uint32_t a;
            // An unreadable address is skipped so that the rest of the row is still checked.
            if (!address(words[i], a)) continue;
            if (a & 1) problem("entry " + hex6(a) + " is odd");
            // The first test fails when the area and the address disagree about the banked window:
            // 200000 without "banked", or 1000 with it. The second catches what lies outside both
            // ranges, such as 150000 without "banked".
            if (banked != (a >= 0x200000 && a < 0x300000) || (!banked && a >= 0x100000))
                problem("entry " + hex6(a) + " lies outside " +
                        (banked ? "the banked window" : "program ROM 1"));
            // Kept even after a problem with its value, so the routine is not also reported as
            // having no entries.
            current->entries.push_back(a);
        }
        // The row is complete in itself. Closing the routine makes a following entries or wins
        // line an error instead of an addition to it.
        current = nullptr;
        after_row = true;
    }

    void take(const std::string& raw) {
        // '#' starts a comment, except in the text after ':', which may name immediates.
        size_t hash = raw.find('#');
        // find gives npos, the largest value, when a character is absent, so one comparison covers
        // the cases. "entries 1234 # see: x" is cut at '#', "override 1234 cycles 8 : ADD #5" is
        // kept whole because the colon comes first, and a line without '#' is kept whole too.
        std::string text = hash < raw.find(':') ? raw.substr(0, hash) : raw;
        std::string words_text, reason;
        split_reason(text, words_text, reason);
        std::vector<std::string> words = split_blanks(words_text);
        // Blank lines and pure comment lines end here without a message.
        if (words.empty()) {
            if (!reason.empty()) problem("a reason without a keyword");
            return;
        }
        const std::string& keyword = words[0];
        if (keyword == "routine") {
            if (words.size() != 2 || !reason.empty()) return problem("use: routine <name>");
            start_routine(words[1]);
        } else if (keyword == "entries") {
            if (!need_routine(keyword)) return;
            if (words.size() < 2 || !reason.empty()) return problem("use: entries <addr> ...");
            // Several entries lines for one routine add up, and so do several wins lines.
            for (size_t i = 1; i < words.size(); ++i) {
                uint32_t a;
                if (!address(words[i], a)) continue;
                if (a & 1) problem("entry " + hex6(a) + " is odd");
                current->entries.push_back(a);
            }
        } else if (keyword == "extent") {
            if (!need_routine(keyword)) return;
            if (words.size() != 3 || !reason.empty()) return problem("use: extent <lo> <hi>");
            uint32_t lo, hi;
            if (!address(words[1], lo) || !address(words[2], hi)) return;
            // The end is exclusive, so lo equal to hi would be an empty extent and is refused.
            if (lo >= hi) return problem("the extent's end must lie above its start");
            if (current->has_extent) return problem("a second extent");
            current->has_extent = true;
            current->extent_lo = lo;
            current->extent_hi = hi;
        } else if (keyword == "wins") {
            if (!need_routine(keyword)) return;
            if (words.size() < 2 || !reason.empty()) return problem("use: wins <addr> ...");
            for (size_t i = 1; i < words.size(); ++i) {
                uint32_t a;
                if (address(words[i], a)) current->wins.push_back(a);
            }
        } else if (keyword == "override") {
            if (!need_routine(keyword)) return;
            if (words.size() != 4 || words[2] != "cycles")
                return problem("use: override <addr> cycles <n> : <reason>");
            if (reason.empty()) return problem("an override needs a reason after ':'");
            uint32_t a;
            if (!address(words[1], a)) return;
            // Zero is accepted, and 1000 is the highest count allowed.
            auto cycles = parse_decimal(words[3]);
            if (!cycles || *cycles < 0 || *cycles > 1000)
                return problem("'" + words[3] + "' is not a cycle count");
            current->overrides.push_back(CycleOverride{a, static_cast<int>(*cycles), reason});
        } else if (keyword == "handwritten") {
            if (!need_routine(keyword)) return;
            if (words.size() != 1) return problem("use: handwritten : <reason>");
            if (reason.empty()) return problem("a hand-written routine needs a reason after ':'");
            current->handwritten = true;
            current->handwritten_reason = reason;
        } else if (keyword == "rom_words") {
            take_rom_words_row(words, reason);
        } else {
            problem("unknown keyword '" + keyword + "'");
        }
    }
};

}  // namespace

bool parse_routine_list(const std::string& path, std::vector<ListedRoutine>& out) {
    std::string text;
    if (!read_file(path, text)) return false;
    // out may already hold routines from other lists; remembering its size limits the check for
    // missing entries to the ones added here.
    size_t first = out.size();
    ListParser parser{path, out};
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        ++parser.line;
        parser.take(raw);
    }
    if (folder_subsystem(parent_name(path)) < 0) {
        std::fprintf(stderr, "error: %s: the folder's name must start with its subsystem number\n",
                     path.c_str());
        parser.ok = false;
    }
    // Runs after the last line because entries may come anywhere below the routine line. The
    // message gives the line where the routine starts.
    for (size_t i = first; i < out.size(); ++i) {
        const ListedRoutine& r = out[i];
        if (r.entries.empty()) {
            std::fprintf(stderr, "error: %s:%d: routine %s has no entries\n", path.c_str(), r.line,
                         r.name.c_str());
            parser.ok = false;
        }
    }
    return parser.ok;
}

// Accepts one to three digits that are followed by '_' or end the name: "07_frame_tasks" gives 7
// and "12" gives 12, while "7a", "1234_x" and "frame" give -1.
int folder_subsystem(const std::string& folder) {
    int value = 0;
    size_t i = 0;
    while (i < folder.size() && folder[i] >= '0' && folder[i] <= '9') {
        value = value * 10 + (folder[i] - '0');
        ++i;
    }
    if (i == 0 || i > 3 || (i < folder.size() && folder[i] != '_')) return -1;
    return value;
}

// A listed name may start with a digit, which a C++ identifier cannot; the prefix makes "2_x" the
// valid "tr_2_x".
std::string routine_function_name(const ListedRoutine& routine) { return "tr_" + routine.name; }

}  // namespace tools
