/*
 * Parses numbers, cuts and formats text, and moves whole files between disk and memory. The
 * parsers return nullopt for text that is empty or too long, so a caller can tell a bad number
 * from zero. The binary file functions are thin layers over the text ones: reading goes through
 * read_file, and writing goes through the comparison in write_file_if_changed before write_file
 * touches the disk.
 */
#include "text_util.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tools {

std::optional<uint32_t> parse_hex(std::string_view text) {
    if (starts_with(text, "0x") || starts_with(text, "0X")) text.remove_prefix(2);
    else if (starts_with(text, "$")) text.remove_prefix(1);
    // Eight digits fill 32 bits, so the shift below never loses any. Leading zeros count towards
    // the eight, and a bare "0x" or "$" is empty by now and refused.
    if (text.empty() || text.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        // Each digit moves the earlier ones up four bits: "1A" gives 1, then 1 << 4 | 10 = 26.
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

std::optional<int64_t> parse_decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // At most twelve digits, counted after the sign, keep the value below 10^12, far from
    // overflowing int64_t.
    if (text.empty() || text.size() > 12) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::vector<std::string> split_blanks(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of the line leave start at line.size(), which must not add an empty
        // piece.
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// The result is a view into the caller's text, so it is valid only as long as that text.
std::string_view trim(std::string_view text) {
    // isspace is undefined for negative values, which a plain char above 0x7F may have; hence the
    // cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool starts_with(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal
    // instead of reading past it.
    return text.substr(0, prefix.size()) == prefix;
}

std::string to_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string u32_literal(uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%Xu", value);
    return buffer;
}

std::string hex6(uint32_t address) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%06X", address);
    return buffer;
}

std::string hex4(uint32_t value) {
    char buffer[16];
    // Only the low 16 bits are printed: 0x12345 gives "2345". The mask keeps the result at exactly
    // four digits.
    std::snprintf(buffer, sizeof buffer, "%04X", value & 0xFFFF);
    return buffer;
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

bool read_binary(const std::string& path, std::vector<uint8_t>& out) {
    std::string text;
    if (!read_file(path, text)) return false;
    out.assign(text.begin(), text.end());
    return true;
}

bool write_file_if_changed(const std::string& path, const std::string& content) {
    {
        // The inner block closes this stream before write_file opens the same path for writing. A
        // file that cannot be opened, such as one not made yet, counts as changed.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream buffer;
            buffer << in.rdbuf();
            if (buffer.str() == content) return true;
        }
    }
    return write_file(path, content);
}

bool write_file(const std::string& path, const std::string& content) {
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool written = out && std::fwrite(content.data(), 1, content.size(), out) == content.size();
    // Saved here because fclose below may change errno.
    int error = errno;
    // A full disk may only show when the last buffer goes out.
    if (out && std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", path.c_str(),
                     error ? std::strerror(error) : "write failed");
        return false;
    }
    return true;
}

bool write_binary(const std::string& path, const std::vector<uint8_t>& data) {
    return write_file_if_changed(path, std::string(data.begin(), data.end()));
}

std::string base_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parent_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // A path without a slash lies in the current folder.
    if (slash == std::string::npos) return ".";
    // "a/b/c.s" is cut to "a/b", whose base name is "b"; "/c.s" gives an empty name.
    return base_name(path.substr(0, slash));
}

}  // namespace tools
