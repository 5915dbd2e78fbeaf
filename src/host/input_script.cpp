#include "host/input_script.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/fatal.h"
#include "core/shown_text.h"
#include "host/stop_signal.h"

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

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters of a line from p up to end (a NUL is a character like any other).
struct Cursor {
    const char* p;
    const char* end;
    bool at_end() const { return p == end; }
};

void skip_blanks(Cursor* c) {
    while (!c->at_end() && is_blank(*c->p)) ++c->p;
}

// Where a number is written in its line, kept for the first number of a kind only.
void note_first(ScriptWord* at, const char* line, const char* start, const char* end) {
    if (at->length == 0) *at = ScriptWord{static_cast<size_t>(start - line), static_cast<size_t>(end - start)};
}

// A decimal number as scanf's %ld takes it (blanks, a sign, digits), saturating instead of
// overflowing. False when no digit follows. A number past the largest or a negative one, when
// it is the first of its kind, is noted in `past_largest` or `negative_at` (offsets from line).
bool read_number(Cursor* c, const char* line, int64_t* out, ScriptWord* past_largest, ScriptWord* negative_at) {
    Cursor s = *c;
    skip_blanks(&s);
    const char* start = s.p;
    bool negative = false;
    if (!s.at_end() && (*s.p == '+' || *s.p == '-')) negative = *s.p++ == '-';
    if (s.at_end() || !is_digit(*s.p)) return false;
    int64_t value = 0;
    bool saturated = false;
    for (; !s.at_end() && is_digit(*s.p); ++s.p) {
        int digit = *s.p - '0';
        if (saturated) continue;
        if (value > (INT64_MAX - digit) / 10) {
            saturated = true;
            value = INT64_MAX;
            continue;
        }
        value = value * 10 + digit;
    }
    if (negative && value != 0) {
        // Below the smallest, the saturated value still matches what the number would.
        note_first(negative_at, line, start, s.p);
    } else if (saturated) {
        note_first(past_largest, line, start, s.p);
    }
    if (negative) value = saturated ? INT64_MIN : -value;
    *out = value;
    *c = s;
    return true;
}

// The non-blank characters after any blanks, as offsets from line; false when there are none.
bool read_word(Cursor* c, const char* line, ScriptWord* word) {
    Cursor s = *c;
    skip_blanks(&s);
    const char* start = s.p;
    while (!s.at_end() && !is_blank(*s.p)) ++s.p;
    *word = ScriptWord{static_cast<size_t>(start - line), static_cast<size_t>(s.p - start)};
    *c = s;
    return s.p > start;
}

// An unknown name is shown this far: enough to recognise it, and a file of one huge word cannot
// flood the terminal.
constexpr size_t SHOWN_NAME_BYTES = 64;

int64_t saturating_add(int64_t a, int64_t b) {
    if (a > INT64_MAX - b) return INT64_MAX;
    return a + b;
}

}  // namespace

const ButtonDef* find_button(const char* name) { return find_button(name, std::strlen(name)); }

const ButtonDef* find_button(const char* name, size_t length) {
    for (const ButtonDef& b : button_table)
        if (std::strlen(b.name) == length && std::memcmp(b.name, name, length) == 0) return &b;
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

bool parse_script_line(const char* line, size_t length, int64_t* first, int64_t* last, ScriptWord* word,
                       ScriptWord* past_largest, ScriptWord* negative) {
    // "N-M word": the "-" must follow the first number directly.
    Cursor p{line, line + length};
    int64_t a = 0;
    int64_t b = 0;
    *past_largest = ScriptWord{};
    *negative = ScriptWord{};
    if (read_number(&p, line, &a, past_largest, negative) && !p.at_end() && *p.p == '-') {
        ++p.p;
        if (read_number(&p, line, &b, past_largest, negative) && read_word(&p, line, word)) {
            *first = a;
            *last = b;
            return true;
        }
    }
    // "N word": held for six frames.
    p = Cursor{line, line + length};
    *past_largest = ScriptWord{};
    *negative = ScriptWord{};
    if (read_number(&p, line, &a, past_largest, negative) && read_word(&p, line, word)) {
        *first = a;
        *last = saturating_add(a, 5);
        return true;
    }
    return false;
}

namespace {

enum class ScriptRead { ok, unreadable, too_large, stopped };

// How long one wait for the script's next bytes lasts before the stop request is looked at again:
// a signal that comes just before the wait begins does not interrupt it.
constexpr int WAIT_SLICE_MS = 100;

enum class Readable { yes, stopped, failed };

// Waits while fd has nothing to read (no bytes, no end, no error), until a stop has been asked for.
Readable wait_for_bytes(int fd) {
    pollfd readable{fd, POLLIN, 0};
    for (;;) {
        int ready = poll(&readable, 1, 0);
        if (ready == 0) {
            if (stop_requested()) return Readable::stopped;
            // A signal interrupts this wait; its request is looked at in the next pass.
            ready = poll(&readable, 1, WAIT_SLICE_MS);
        }
        if (ready > 0) return Readable::yes;
        if (ready < 0 && errno != EINTR) return Readable::failed;
    }
}

// The whole file into text (with a NUL after it), read up to the limit: a device or FIFO that
// never ends is refused once it passes the limit, instead of filling memory. A FIFO, a pipe or a
// terminal may keep the run waiting for its bytes for ever: a stop signal ends that wait.
ScriptRead read_script_text(int fd, std::string& text) {
    char chunk[65536];
    for (;;) {
        Readable readable = wait_for_bytes(fd);
        if (readable == Readable::stopped) return ScriptRead::stopped;
        ssize_t n = readable == Readable::yes ? read(fd, chunk, sizeof chunk) : -1;
        if (n == 0) return ScriptRead::ok;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            // A folder opens but cannot be read.
            return ScriptRead::unreadable;
        }
        if (text.size() + size_t(n) > INPUT_SCRIPT_MAX_BYTES) return ScriptRead::too_large;
        text.append(chunk, size_t(n));
    }
}

}  // namespace

int read_input_script(const char* path, InputScript* script) {
    // Without waiting for a FIFO's writer to come: the wait is read_script_text's, which a stop
    // signal ends. (Its poll finds a FIFO opened so readable only once a writer has written or
    // come and gone; a read before that would take it as ended.)
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "error: cannot open %s\n", shown_name(path).c_str());
        return 1;
    }
    std::string text;
    ScriptRead outcome = read_script_text(fd, text);
    close(fd);
    if (outcome == ScriptRead::unreadable) {
        std::fprintf(stderr, "error: cannot read %s\n", shown_name(path).c_str());
        return 1;
    }
    if (outcome == ScriptRead::stopped) {
        std::fprintf(stderr, "error: cannot read %s: a stop signal ended the wait for it\n", shown_name(path).c_str());
        return 1;
    }
    if (outcome == ScriptRead::too_large) {
        std::fprintf(stderr, "error: %s is too large for an input script\n", shown_name(path).c_str());
        return 1;
    }
    InputScript result{};
    size_t capacity = 0;
    int line_number = 0;
    int status = 0;
    // A byte-order mark, as some editors write at the start of a UTF-8 file, is not part of
    // the first line.
    size_t begin = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Whole lines, however long, so that the tail of a long line is never read as a line.
    for (size_t start = begin; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const char* line = text.data() + start;
        size_t length = end - start;
        start = end + 1;
        if (line_number < INT32_MAX) ++line_number;
        if (const void* hash = std::memchr(line, '#', length))
            length = static_cast<size_t>(static_cast<const char*>(hash) - line);
        int64_t first = 0;
        int64_t last = 0;
        ScriptWord span{};
        ScriptWord past_largest{};
        ScriptWord negative{};
        if (!parse_script_line(line, length, &first, &last, &span, &past_largest, &negative)) continue;
        ScriptItem item{first, last, InputState{}};
        const char* word = line + span.start;
        const char* word_end = word + span.length;
        std::string where = shown_name(path) + ":" + std::to_string(line_number) + ": ";
        // A frame past the largest is held saturated, which is another frame than the one written.
        if (past_largest.length != 0) {
            std::string message = where + "the frame " + std::string(line + past_largest.start, past_largest.length) +
                                  " is past the largest, " + std::to_string(INT64_MAX) + "\n";
            std::fputs(message.c_str(), stderr);
            status = 1;
            break;
        }
        for (const char* part = word; part <= word_end;) {
            const void* plus = std::memchr(part, '+', static_cast<size_t>(word_end - part));
            const char* part_end = plus ? static_cast<const char*>(plus) : word_end;
            size_t part_length = static_cast<size_t>(part_end - part);
            // Empty names between '+' signs are skipped.
            if (part_length > 0) {
                const ButtonDef* button = find_button(part, part_length);
                if (!button) {
                    std::string message =
                        where + "unknown button '" + shown_text(part, part_length, SHOWN_NAME_BYTES) + "'\n";
                    std::fputs(message.c_str(), stderr);
                    status = 1;
                    break;
                }
                press_button(*button, &item.buttons);
            }
            part = part_end + 1;
        }
        if (status) break;
        // A button may have been left out after the last '+': the line is read as written, said
        // once for the line.
        if (word_end[-1] == '+') {
            bool presses_nothing = std::all_of(word, word_end, [](char c) { return c == '+'; });
            const char* what = presses_nothing ? "' names no button: the line presses nothing"
                                               : "' ends in '+' with no button after it: the empty name is skipped";
            std::string message =
                "warning: " + where + "'" + shown_text(word, span.length, SHOWN_NAME_BYTES) + what + "\n";
            std::fputs(message.c_str(), stderr);
        }
        // Frames before 0 never come, and a range that ends before it starts matches none: read
        // as written, said once for the line.
        if (negative.length != 0 || last < first) {
            std::string what = negative.length != 0
                                   ? "the frame " + std::string(line + negative.start, negative.length) +
                                         " is negative (frames count from 0)"
                                   : "the range " + std::to_string(first) + "-" + std::to_string(last) +
                                         " ends before it starts";
            std::string effect = first <= last && last >= 0
                                     ? "the line holds from frame " + std::to_string(std::max<int64_t>(first, 0)) +
                                           " to " + std::to_string(last)
                                     : "the line matches no frame";
            std::fputs(("warning: " + where + what + ": " + effect + "\n").c_str(), stderr);
        }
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
