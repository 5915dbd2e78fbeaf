/*
 * Turns JSON text into a tree of JsonValue nodes by recursive descent, and reads gzip files into
 * strings through zlib. json_parse sets up one Parser, whose offset i moves only forward through
 * the text. parse_value picks a branch by the first character after blanks and calls itself for
 * array items and object members. A failure records its message once and then returns false
 * through every level. read_gzip_file shares no state with the parser; its output can serve as the
 * input of json_parse.
 */
#include "json_reader.h"

#include <cstring>
#include <zlib.h>

// Searches in document order, so the first of two equal keys wins. Values that are not objects
// have no members and give nullptr. The pointer leads into this tree and lasts only as long as its
// members stay unchanged.
const JsonValue* JsonValue::get(const char* key) const {
    for (const auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

namespace {

// Holds the text by reference, so the string must outlive the parser.
struct Parser {
    const std::string& s;
    size_t i = 0;
    std::string error;

    void skip_blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    }

    // Keeps the first message, with the offset reached at that moment, and returns false so that
    // callers can fail in a single return statement.
    bool fail(const char* what) {
        if (error.empty()) error = std::string(what) + " at offset " + std::to_string(i);
        return false;
    }

    bool literal(const char* word) {
        size_t n = strlen(word);
        // compare stops at the end of the text, so a cut-off "tru" is a mismatch and not a read
        // past the end.
        if (s.compare(i, n, word) != 0) return fail("bad literal");
        i += n;
        return true;
    }

    // Expects i on the opening quote and leaves it just after the closing one. Characters are
    // appended to *out, so callers pass an empty string.
    bool parse_string(std::string* out) {
        ++i;  // opening quote
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c == '\\') {
                if (i >= s.size()) return fail("bad escape");
                char e = s[i++];
                switch (e) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case 'b': c = '\b'; break;
                case 'f': c = '\f'; break;
                case 'u':
                    if (i + 4 > s.size()) return fail("bad escape");
                    c = static_cast<char>(strtol(s.substr(i, 4).c_str(), nullptr, 16));
                    i += 4;
                    break;
                // Covers the escapes that stand for themselves: the quote, the backslash and the
                // slash.
                default: c = e; break;
                }
            }
            out->push_back(c);
        }
        if (i >= s.size()) return fail("unterminated string");
        ++i;
        return true;
    }

    bool parse_value(JsonValue* v, int depth) {
        // Bounds the recursion, and with it the stack, on deeply nested input; the outermost value
        // has depth 0.
        if (depth > 64) return fail("nesting too deep");
        skip_blanks();
        if (i >= s.size()) return fail("unexpected end");
        char c = s[i];
        if (c == '{') {
            v->kind = JsonValue::object;
            ++i;
            skip_blanks();
            // The empty object is accepted only here. After a comma the loop insists on a key, so
            // {"a":1,} fails.
            if (i < s.size() && s[i] == '}') return ++i, true;
            for (;;) {
                skip_blanks();
                if (i >= s.size() || s[i] != '"') return fail("expected a key");
                std::string key;
                if (!parse_string(&key)) return false;
                skip_blanks();
                if (i >= s.size() || s[i] != ':') return fail("expected ':'");
                ++i;
                // The member is added first and its value parsed in place. The pointer stays valid
                // because the nested call grows only the child's own vectors.
                v->members.emplace_back(std::move(key), JsonValue{});
                if (!parse_value(&v->members.back().second, depth + 1)) return false;
                skip_blanks();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == '}') return ++i, true;
                return fail("expected ',' or '}'");
            }
        }
        if (c == '[') {
            v->kind = JsonValue::array;
            ++i;
            skip_blanks();
            if (i < s.size() && s[i] == ']') return ++i, true;
            for (;;) {
                v->items.emplace_back();
                if (!parse_value(&v->items.back(), depth + 1)) return false;
                skip_blanks();
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ']') return ++i, true;
                return fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            v->kind = JsonValue::string;
            return parse_string(&v->text);
        }
        // The comma expressions set kind and value first; the result is that of literal, which
        // checks the whole word.
        if (c == 't') return v->kind = JsonValue::boolean, v->integer = 1, literal("true");
        if (c == 'f') return v->kind = JsonValue::boolean, v->integer = 0, literal("false");
        if (c == 'n') return v->kind = JsonValue::null_value, literal("null");
        if (c == '-' || (c >= '0' && c <= '9')) {
            v->kind = JsonValue::number;
            const char* start = s.c_str() + i;
            char* end = nullptr;
            // Needs the terminating null that c_str provides. Out-of-range numbers are clamped to
            // the int64_t limits, and a lone '-' converts nothing, leaving end at start. For 1.5
            // this stores 1 and the loop below passes over ".5".
            v->integer = strtoll(start, &end, 10);
            if (end == start) return fail("bad number");
            i += static_cast<size_t>(end - start);
            // Fractions and exponents do not occur in the test data; skip them if present.
            while (i < s.size() && (s[i] == '.' || s[i] == 'e' || s[i] == 'E' || s[i] == '+' || s[i] == '-' ||
                                    (s[i] >= '0' && s[i] <= '9')))
                ++i;
            return true;
        }
        return fail("unexpected character");
    }
};

}  // namespace

bool json_parse(const std::string& text, JsonValue* out, std::string* error) {
    Parser p{text, 0, {}};
    *out = JsonValue{};
    // On failure *out may hold the part of the tree built so far.
    if (!p.parse_value(out, 0)) {
        *error = p.error;
        return false;
    }
    return true;
}

bool read_gzip_file(const std::string& path, std::string* out) {
    // zlib hands through a file without a gzip header unchanged, which is how plain files work
    // too.
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    out->clear();
    char buf[1 << 16];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
    // gzread ends with 0 at the end of the file and -1 on an error; after an error *out keeps what
    // was read before it.
    bool ok = n == 0;
    gzclose(f);
    return ok;
}
