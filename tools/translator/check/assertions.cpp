/*
 * Turns the marked lines of one source file into Assertion records. parse_assertions reads the
 * whole file, picks out the marker lines and hands the rest of each to parse_line, which cuts off
 * a trailing comment, lifts out the quoted instruction, splits what remains into words and fills
 * in the fields that the kind uses. Errors travel back as the returned message. A malformed line
 * is printed and dropped while reading goes on, so one run reports the bad lines of the whole
 * file. What is checked here is form: whether an assertion is true of the images is decided in
 * check_assertions.cpp.
 */
#include "assertions.h"

#include <cstdio>
#include <sstream>

#include "common/text_util.h"

namespace tools {

namespace {

// Tests the spelling alone: "c8" passes and a bare "c" does not. Whether the outcome suits its
// instruction is left to cost_on_path, which has the decoded instruction.
bool is_outcome(const std::string& w) {
    if (w == "t" || w == "n" || w == "x") return true;
    return w.size() > 1 && w[0] == 'c' && parse_decimal(w.substr(1)).has_value();
}

// Parses one "|@" line (without the marker); an empty message means success.
std::string parse_line(std::string body, Assertion& a) {
    // A '|' outside the quoted instruction starts a comment, as in the assembler.
    bool in_quotes = false;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '"') in_quotes = !in_quotes;
        if (body[i] == '|' && !in_quotes) {
            body.resize(i);
            break;
        }
    }
    std::string quoted;
    size_t q1 = body.find('"');
    if (q1 != std::string::npos) {
        size_t q2 = body.find('"', q1 + 1);
        if (q2 == std::string::npos) return "unterminated quotation";
        quoted = body.substr(q1 + 1, q2 - q1 - 1);
        // The quotation shrinks to a placeholder word of two quotation marks, so an instruction
        // with blanks in it still counts as one word: decode 1372 "MOVE.B D0,D1" 4 splits into
        // four words. The added blanks keep the placeholder apart from text that touches the
        // quotation marks.
        body = body.substr(0, q1) + " \"\" " + body.substr(q2 + 1);
    }
    std::vector<std::string> w = split_blanks(body);
    if (w.size() < 2) return "an assertion needs a kind and an address";
    auto address = parse_hex(w[1]);
    // Addresses are limited to 24 bits.
    if (!address || *address > 0xFFFFFF) return "'" + w[1] + "' is not an address";
    a.address = *address;
    const std::string& kind = w[0];
    if (kind == "words") {
        a.kind = AssertionKind::words;
        if (w.size() < 3) return "use: words <addr> <word> ...";
        for (size_t i = 2; i < w.size(); ++i) {
            auto word = parse_hex(w[i]);
            // The length test makes a word be written out in full: "4E7" is refused although its
            // value fits in 16 bits.
            if (!word || *word > 0xFFFF || w[i].size() != 4) return "'" + w[i] + "' is not a 4-digit word";
            a.words.push_back(*word);
        }
    } else if (kind == "cycles") {
        a.kind = AssertionKind::cycles;
        if (w.size() < 3 || w.size() > 4) return "use: cycles <addr> <n> [outcome]";
        auto n = parse_decimal(w[2]);
        if (!n || *n < 0) return "'" + w[2] + "' is not a cycle count";
        a.cycles = static_cast<int>(*n);
        if (w.size() == 4) {
            if (!is_outcome(w[3])) return "'" + w[3] + "' is not an outcome";
            a.outcomes.push_back(w[3]);
        }
    } else if (kind == "decode") {
        a.kind = AssertionKind::decode;
        // The third word must be the placeholder left by the quotation, so an instruction written
        // without quotation marks is refused here.
        if (w.size() < 3 || w[2] != "\"\"" || w.size() > 4) return "use: decode <addr> \"<instruction>\" [<n>]";
        a.text = quoted;
        if (w.size() == 4) {
            auto n = parse_decimal(w[3]);
            if (!n || *n < 0) return "'" + w[3] + "' is not a cycle count";
            a.cycles = static_cast<int>(*n);
        }
    } else if (kind == "inside") {
        a.kind = AssertionKind::inside;
        // A wrong number of words and an unreadable start address both end as an empty optional,
        // so one usage message serves both.
        auto start = w.size() == 3 ? parse_hex(w[2]) : std::nullopt;
        if (!start) return "use: inside <addr> <start>";
        a.other = *start;
    } else if (kind == "path") {
        a.kind = AssertionKind::path;
        size_t i = 2;
        while (i < w.size() && w[i] != "to") {
            if (!is_outcome(w[i])) return "'" + w[i] + "' is not an outcome";
            a.outcomes.push_back(w[i++]);
        }
        // Without a "to", i has reached w.size(), so the size test fails first and w[i + 2] is not
        // read. For "path 1000 t to 1010 = 20 3" there are 8 words and i is 3: "=" is word 5, the
        // cycles are word 6 and the count is word 7.
        if (i + 3 > w.size() || w[i + 2] != "=")
            return "use: path <from> [<outcome> ...] to <end|exit> = <cycles> [<instructions>]";
        if (w[i + 1] == "exit") {
            a.to_exit = true;
        } else {
            auto end = parse_hex(w[i + 1]);
            if (!end) return "'" + w[i + 1] + "' is neither an address nor 'exit'";
            a.other = *end;
        }
        // Past "to", the end and "=", one or two words must remain. This must come before w[i + 3]
        // is read.
        if (i + 4 > w.size() || i + 5 < w.size()) return "a path needs its cycles and at most an instruction count";
        auto cycles = parse_decimal(w[i + 3]);
        if (!cycles || *cycles < 0) return "'" + w[i + 3] + "' is not a cycle count";
        a.cycles = static_cast<int>(*cycles);
        if (i + 5 == w.size()) {
            auto count = parse_decimal(w[i + 4]);
            if (!count || *count < 0) return "'" + w[i + 4] + "' is not an instruction count";
            a.instructions = static_cast<int>(*count);
        }
    } else if (kind == "chosen") {
        a.kind = AssertionKind::chosen;
        const char* usage = "use: chosen <addr> <count> [bits <mask>] [ignored] : <why>";
        auto count = w.size() >= 3 ? parse_decimal(w[2]) : std::nullopt;
        // The index where ":" is expected; each optional part moves it on. In "chosen 1000 4 bits
        // 0F ignored : why" it goes from 3 to 5 to 6.
        size_t colon = 3;
        if (w.size() > colon + 1 && w[colon] == "bits") {
            auto mask = parse_hex(w[colon + 1]);
            if (!mask || *mask == 0 || *mask > 0xFF) return usage;
            a.bits = static_cast<uint8_t>(*mask);
            colon += 2;
        }
        a.ignored = w.size() > colon && w[colon] == "ignored";
        if (a.ignored) ++colon;
        // The colon must stand as a word of its own, and at least one word of reason must follow
        // it.
        if (!count || *count <= 0 || w.size() < colon + 2 || w[colon] != ":") return usage;
        a.other = static_cast<uint32_t>(*count);
        for (size_t i = colon + 1; i < w.size(); ++i) a.text += (i > colon + 1 ? " " : "") + w[i];
    } else {
        return "unknown assertion '" + kind + "'";
    }
    return {};
}

}  // namespace

bool parse_assertions(const std::string& path, std::vector<Assertion>& out) {
    std::string text;
    if (!read_file(path, text)) return false;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(lines, line)) {
        // Counts unmarked lines too, so that messages give the line's real position in the file.
        ++number;
        std::string_view t = trim(line);
        if (!starts_with(t, "|@")) continue;
        Assertion a{};
        a.file = path;
        a.line = number;
        std::string message = parse_line(std::string(t.substr(2)), a);
        if (!message.empty()) {
            std::fprintf(stderr, "error: %s:%d: %s\n", path.c_str(), number, message.c_str());
            ok = false;
            // Drops the record, which parse_line may have filled in part.
            continue;
        }
        out.push_back(std::move(a));
    }
    return ok;
}

}  // namespace tools
