#include "host/input_script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/fatal.h"

const ButtonDef button_table[23] = {
    {"up", BUTTON_P1, 0x01},      {"down", BUTTON_P1, 0x02},    {"left", BUTTON_P1, 0x04},
    {"right", BUTTON_P1, 0x08},   {"a", BUTTON_P1, 0x10},       {"b", BUTTON_P1, 0x20},
    {"c", BUTTON_P1, 0x40},       {"d", BUTTON_P1, 0x80},       {"p2up", BUTTON_P2, 0x01},
    {"p2down", BUTTON_P2, 0x02},  {"p2left", BUTTON_P2, 0x04},  {"p2right", BUTTON_P2, 0x08},
    {"p2a", BUTTON_P2, 0x10},     {"p2b", BUTTON_P2, 0x20},     {"p2c", BUTTON_P2, 0x40},
    {"p2d", BUTTON_P2, 0x80},     {"start", BUTTON_START1, 0},  {"start2", BUTTON_START2, 0},
    {"select", BUTTON_SELECT1, 0}, {"coin", BUTTON_COIN1, 0},   {"coin2", BUTTON_COIN2, 0},
    {"service", BUTTON_SERVICE, 0}, {"test", BUTTON_TEST, 0},
};

namespace {

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void skip_blanks(const char** p) {
    while (is_blank(**p)) ++*p;
}

// A decimal number as scanf's %ld takes it (blanks, a sign, digits), saturating instead of
// overflowing. False when no digit follows.
bool read_number(const char** p, int64_t* out) {
    const char* s = *p;
    skip_blanks(&s);
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*s))) return false;
    int64_t value = 0;
    bool saturated = false;
    for (; std::isdigit(static_cast<unsigned char>(*s)); ++s) {
        int digit = *s - '0';
        if (saturated) continue;
        if (value > (INT64_MAX - digit) / 10) {
            saturated = true;
            value = INT64_MAX;
            continue;
        }
        value = value * 10 + digit;
    }
    if (negative) value = saturated ? INT64_MIN : -value;
    *out = value;
    *p = s;
    return true;
}

// The non-blank characters after any blanks, as offsets from line; false when there are none.
bool read_word(const char** p, const char* line, ScriptWord* word) {
    const char* s = *p;
    skip_blanks(&s);
    const char* start = s;
    while (*s && !is_blank(*s)) ++s;
    *word = ScriptWord{static_cast<size_t>(start - line), static_cast<size_t>(s - start)};
    *p = s;
    return s > start;
}

// A name from the file as it can be shown on a terminal: control characters, bytes of $80 and
// above (a lone $9B starts a control sequence on some terminals) and the backslash written as
// escapes, so that no byte of the file acts on the terminal.
void print_escaped(FILE* out, const char* text) {
    for (const char* c = text; *c; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '\\')
            std::fputs("\\\\", out);
        else if (byte < 0x20 || byte >= 0x7F)
            std::fprintf(out, "\\x%02X", byte);
        else
            std::fputc(byte, out);
    }
}

int64_t saturating_add(int64_t a, int64_t b) {
    if (a > INT64_MAX - b) return INT64_MAX;
    return a + b;
}

}  // namespace

const ButtonDef* find_button(const char* name) {
    for (const ButtonDef& b : button_table)
        if (std::strcmp(b.name, name) == 0) return &b;
    return nullptr;
}

void press_button(const ButtonDef& button, InputState* state) {
    switch (button.kind) {
    case BUTTON_P1: state->p1 = static_cast<uint8_t>(state->p1 | button.bit); break;
    case BUTTON_P2: state->p2 = static_cast<uint8_t>(state->p2 | button.bit); break;
    case BUTTON_START1: state->start1 = 1; break;
    case BUTTON_START2: state->start2 = 1; break;
    case BUTTON_SELECT1: state->select1 = 1; break;
    case BUTTON_COIN1: state->coin1 = 1; break;
    case BUTTON_COIN2: state->coin2 = 1; break;
    case BUTTON_SERVICE: state->service = 1; break;
    case BUTTON_TEST: state->test = 1; break;
    default: break;
    }
}

bool parse_script_line(const char* line, int64_t* first, int64_t* last, ScriptWord* word) {
    // "N-M word": the "-" must follow the first number directly.
    const char* p = line;
    int64_t a = 0;
    int64_t b = 0;
    if (read_number(&p, &a) && *p == '-') {
        ++p;
        if (read_number(&p, &b) && read_word(&p, line, word)) {
            *first = a;
            *last = b;
            return true;
        }
    }
    // "N word": held for six frames.
    p = line;
    if (read_number(&p, &a) && read_word(&p, line, word)) {
        *first = a;
        *last = saturating_add(a, 5);
        return true;
    }
    return false;
}

namespace {

enum class ScriptRead { ok, unreadable, too_large };

// The whole file into text (with a NUL after it), read up to the limit: a device or FIFO that
// never ends is refused once it passes the limit, instead of filling memory.
ScriptRead read_script_text(FILE* file, std::string& text) {
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (text.size() + n > INPUT_SCRIPT_MAX_BYTES) return ScriptRead::too_large;
        text.append(chunk, n);
    }
    // fread ends on an error as on the end of the file (a folder opens but cannot be read).
    return std::ferror(file) ? ScriptRead::unreadable : ScriptRead::ok;
}

}  // namespace

int read_input_script(const char* path, InputScript* script) {
    FILE* file = std::fopen(path, "r");
    if (!file) {
        std::fprintf(stderr, "error: cannot open %s\n", path);
        return 1;
    }
    std::string text;
    ScriptRead read = read_script_text(file, text);
    std::fclose(file);
    if (read == ScriptRead::unreadable) {
        std::fprintf(stderr, "error: cannot read %s\n", path);
        return 1;
    }
    if (read == ScriptRead::too_large) {
        std::fprintf(stderr, "error: %s is too large for an input script\n", path);
        return 1;
    }
    InputScript result{};
    size_t capacity = 0;
    int line_number = 0;
    int status = 0;
    // Whole lines, however long, so that the tail of a long line is never read as a line.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        char* line = text.data() + start;
        text[end] = '\0';  // the string's own terminator for the last line
        start = end + 1;
        if (line_number < INT32_MAX) ++line_number;
        if (char* hash = std::strchr(line, '#')) *hash = '\0';
        int64_t first = 0;
        int64_t last = 0;
        ScriptWord span{};
        if (!parse_script_line(line, &first, &last, &span)) continue;
        char* word = line + span.start;
        word[span.length] = '\0';
        ScriptItem item{first, last, InputState{}};
        char* save = nullptr;
        for (char* part = strtok_r(word, "+", &save); part; part = strtok_r(nullptr, "+", &save)) {
            const ButtonDef* button = find_button(part);
            if (!button) {
                std::fprintf(stderr, "%s:%d: unknown button '", path, line_number);
                print_escaped(stderr, part);
                std::fputs("'\n", stderr);
                status = 1;
                break;
            }
            press_button(*button, &item.buttons);
        }
        if (status) break;
        if (result.count == INT32_MAX) break;
        if (static_cast<size_t>(result.count) == capacity) {
            capacity = capacity ? 2 * capacity : 64;
            result.items = static_cast<ScriptItem*>(
                checked_realloc(result.items, sizeof(ScriptItem) * capacity, "input script"));
        }
        result.items[result.count++] = item;
    }
    if (status) {
        free_input_script(&result);
        return status;
    }
    *script = result;
    return 0;
}

void apply_input_script(const InputScript& script, int64_t frame, InputState* state) {
    for (int32_t i = 0; i < script.count; ++i) {
        const ScriptItem& item = script.items[i];
        if (frame < item.first_frame || frame > item.last_frame) continue;
        const uint8_t* src = reinterpret_cast<const uint8_t*>(&item.buttons);
        uint8_t* dst = reinterpret_cast<uint8_t*>(state);
        for (size_t b = 0; b < sizeof(InputState); ++b) dst[b] = static_cast<uint8_t>(dst[b] | src[b]);
    }
}

void free_input_script(InputScript* script) {
    std::free(script->items);
    *script = InputScript{};
}
