// The text of a miss list and the merge of new addresses into it. A list holds blank lines,
// comments ('#' to the end of the line) and 68000 addresses, one a line, with blanks around them
// and maybe a comment after them. An address is a hexadecimal number of 24 bits as strtoul reads
// it: any number of digits of either case, after a sign and a "0x" prefix maybe (so "9a72",
// "0x009A72" and "+009A72" are $009A72; "-0" is 0, and any other negative number, which strtoul
// takes modulo 2^32, is past 24 bits). The merge keeps every line where it stood: comments and
// blank lines as they were, addresses as six upper-case digits with their comments; each new
// address goes in after the last address below it (before the first address when none is below
// it), so that a list in ascending order stays in ascending order. Each line keeps its line end
// (LF or CR LF); new lines, and a last line that had none, take the file's (that of its first
// line). A UTF-8 byte order mark at the start is kept there and is no part of the first line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads a list a piece at a time, so that a file that is no list is given up at its first wrong
// byte. False once a line is none of the three forms; line() is then its number.
class MissListText {
public:
    bool take(std::string_view piece);
    // The end of the file ends its last line.
    bool finish();
    long line() const { return line_number_; }
    size_t byte_order_mark_size() const { return mark_bytes_; }
    const std::string& text() const { return text_; }

    enum class End { lf, crlf, none };
    struct Line {
        size_t start, end;  // the line's bytes in text(), without its line end
        End line_end;
        bool address;
        uint32_t value;        // address lines
        size_t comment_start;  // address lines: where the blanks and comment after the digits
                               // start; end when there is no comment
    };
    const std::vector<Line>& lines() const { return lines_; }

private:
    enum class Phase { leading, sign, digits, trailing, comment, bad };
    bool take_byte(char c, size_t at);
    bool end_line(size_t at, End line_end);
    bool bad();

    std::string text_;
    std::vector<Line> lines_;
    Phase phase_ = Phase::leading;
    size_t line_start_ = 0;
    size_t digits_end_ = 0;
    bool has_comment_ = false;
    int digits_ = 0;             // of the number, after a "0x" prefix
    bool prefix_ = false;        // "0x" taken
    bool negative_ = false;      // a '-' before the number
    bool after_cr_ = false;      // the last byte was a carriage return
    uint32_t value_ = 0;
    long line_number_ = 1;
    size_t mark_bytes_ = 0;  // bytes of a byte order mark taken at the start
};

struct MergedList {
    std::string text;
    size_t listed;     // distinct addresses in the new list
    size_t new_count;  // of them, the ones the old list did not hold
};

// The list read into old with the addresses added (any order, repeats allowed).
MergedList merge_miss_list(const MissListText& old, const uint32_t* addresses, size_t count);
