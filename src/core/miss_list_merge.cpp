#include "core/miss_list_merge.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t MAX_ADDRESS = 0xFFFFFF;  // the 68000's addresses are 24 bits
// The UTF-8 byte order mark some editors put at the start of a text file.
constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr size_t BYTE_ORDER_MARK_SIZE = sizeof BYTE_ORDER_MARK - 1;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool MissListText::take(std::string_view piece) {
    size_t base = text_.size();
    for (size_t i = 0; i < piece.size(); ++i) {
        if (!take_byte(piece[i], base + i)) return false;
    }
    text_.append(piece);
    return true;
}

bool MissListText::finish() {
    // A last line without its line feed is a line; nothing after the last line feed is none.
    if (phase_ == Phase::bad) return false;
    if (mark_bytes_ > 0 && mark_bytes_ < BYTE_ORDER_MARK_SIZE) return bad();
    if (text_.size() == line_start_) return true;
    return end_line(text_.size(), End::none);
}

bool MissListText::bad() {
    phase_ = Phase::bad;
    return false;
}

bool MissListText::take_byte(char c, size_t at) {
    // A byte order mark at the very start is skipped; a part of one is no list.
    if (at == mark_bytes_ && at < BYTE_ORDER_MARK_SIZE) {
        if (c == BYTE_ORDER_MARK[at]) {
            line_start_ = ++mark_bytes_;
            return true;
        }
        if (at > 0) return bad();
    }
    if (c == '\n') return end_line(at, after_cr_ ? End::crlf : End::lf);
    after_cr_ = c == '\r';
    switch (phase_) {
    case Phase::leading:
        if (is_blank(c)) return true;
        if (c == '#') {
            phase_ = Phase::comment;
            return true;
        }
        if (c == '+' || c == '-') {
            negative_ = c == '-';
            phase_ = Phase::sign;
            return true;
        }
        if (hex_value(c) < 0) return bad();
        phase_ = Phase::digits;
        break;
    case Phase::sign:
        if (hex_value(c) < 0) return bad();
        phase_ = Phase::digits;
        break;
    case Phase::digits:
        if (hex_value(c) >= 0) break;
        // "0x" before the digits: the 0 was no digit of the number.
        if ((c == 'x' || c == 'X') && !prefix_ && digits_ == 1 && value_ == 0) {
            prefix_ = true;
            digits_ = 0;
            return true;
        }
        if (digits_ == 0) return bad();
        digits_end_ = at;
        if (is_blank(c)) {
            phase_ = Phase::trailing;
            return true;
        }
        if (c != '#') return bad();
        has_comment_ = true;
        phase_ = Phase::comment;
        return true;
    case Phase::trailing:
        if (is_blank(c)) return true;
        if (c != '#') return bad();
        has_comment_ = true;
        phase_ = Phase::comment;
        return true;
    case Phase::comment: return c != '\0' || bad();
    case Phase::bad: return false;
    }
    // Another digit of the number; past 24 bits it is no address.
    ++digits_;
    uint32_t digit = static_cast<uint32_t>(hex_value(c));
    if (value_ > (MAX_ADDRESS - digit) >> 4) return bad();
    value_ = value_ << 4 | digit;
    return true;
}

bool MissListText::end_line(size_t at, End line_end) {
    if (phase_ == Phase::bad || phase_ == Phase::sign || (phase_ == Phase::digits && digits_ == 0)) return bad();
    bool address = phase_ == Phase::digits || (phase_ != Phase::leading && digits_ > 0);
    // strtoul negates a number after '-' modulo 2^32: only -0 stays within 24 bits.
    if (address && negative_ && value_ != 0) return bad();
    size_t end = at;
    if (after_cr_) --end;  // a carriage return before the line feed (or the file's end) ends the line
    Line line{line_start_, end, line_end, address, value_, end};
    if (line.address) {
        if (phase_ == Phase::digits) digits_end_ = at;
        line.comment_start = has_comment_ ? digits_end_ : end;
    }
    lines_.push_back(line);
    phase_ = Phase::leading;
    digits_ = 0;
    value_ = 0;
    prefix_ = false;
    negative_ = false;
    after_cr_ = false;
    has_comment_ = false;
    line_start_ = at + 1;
    ++line_number_;
    return true;
}

MergedList merge_miss_list(const MissListText& old, const uint32_t* addresses, size_t count) {
    const std::vector<MissListText::Line>& lines = old.lines();
    const std::string& text = old.text();

    // The old addresses by value, each with the line it is on.
    struct Listed {
        uint32_t value;
        size_t line;
    };
    std::vector<Listed> listed;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].address) listed.push_back({lines[i].value, i});
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.value < b.value || (a.value == b.value && a.line < b.line);
    });

    std::vector<uint32_t> added(addresses, addresses + count);
    std::sort(added.begin(), added.end());
    added.erase(std::unique(added.begin(), added.end()), added.end());

    // Each new address, with the old line it goes in front of: the one after the last line that
    // holds an address below it; the first address when none is below it; the end when the list
    // holds none.
    size_t first_address = lines.size();
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i].address) first_address = i;
    struct Insert {
        uint32_t value;
        size_t before;  // the old line it goes in front of (lines.size(): at the end)
    };
    std::vector<Insert> inserts;
    size_t next = 0;
    size_t last_below = 0;  // one past the line of the last address below, 0: none yet
    for (uint32_t value : added) {
        while (next < listed.size() && listed[next].value < value) {
            last_below = std::max(last_below, listed[next].line + 1);
            ++next;
        }
        if (next < listed.size() && listed[next].value == value) continue;
        inserts.push_back({value, last_below ? last_below : first_address});
    }

    MergedList merged{};
    std::vector<bool> repeated(lines.size(), false);
    for (size_t i = 1; i < listed.size(); ++i)
        if (listed[i].value == listed[i - 1].value) repeated[listed[i].line] = true;
    merged.text.reserve(text.size() + inserts.size() * 8 + lines.size());
    merged.text.append(text, 0, old.byte_order_mark_size());
    char digits[16];
    auto write_address = [&](uint32_t value) {
        std::snprintf(digits, sizeof digits, "%06X", value);
        merged.text += digits;
    };
    // The file's line end: that of its first line that has one.
    const char* file_end = "\n";
    for (const MissListText::Line& line : lines) {
        if (line.line_end == MissListText::End::none) continue;
        if (line.line_end == MissListText::End::crlf) file_end = "\r\n";
        break;
    }
    auto end_of = [&](const MissListText::Line& line) {
        switch (line.line_end) {
        case MissListText::End::lf: return "\n";
        case MissListText::End::crlf: return "\r\n";
        case MissListText::End::none: break;
        }
        return file_end;
    };
    size_t pending = 0;
    for (size_t i = 0; i <= lines.size(); ++i) {
        for (; pending < inserts.size() && inserts[pending].before == i; ++pending) {
            write_address(inserts[pending].value);
            merged.text += file_end;
        }
        if (i == lines.size()) break;
        const MissListText::Line& line = lines[i];
        if (!line.address) {
            merged.text.append(text, line.start, line.end - line.start);
            merged.text += end_of(line);
            continue;
        }
        // A repeat of an address above is dropped, unless a comment would go with it.
        bool has_comment = line.comment_start != line.end;
        if (repeated[i] && !has_comment) continue;
        write_address(line.value);
        merged.text.append(text, line.comment_start, line.end - line.comment_start);
        merged.text += end_of(line);
    }
    size_t distinct = 0;
    for (size_t i = 0; i < listed.size(); ++i)
        if (i == 0 || listed[i].value != listed[i - 1].value) ++distinct;
    merged.new_count = inserts.size();
    merged.listed = distinct + inserts.size();
    return merged;
}
