/*
 * Builds the printable copy byte by byte; the limit counts input bytes, so escapes can make the
 * result up to four times as long.
 */
#include "core/shown_text.h"

#include <cstdio>
#include <cstring>

std::string shown_text(const char* bytes, size_t length, size_t max_bytes) {
    std::string out;
    size_t shown = length < max_bytes ? length : max_bytes;
    out.reserve(shown + 3);
    for (size_t i = 0; i < shown; ++i) {
        unsigned char byte = static_cast<unsigned char>(bytes[i]);
        // Doubling the backslash keeps a name that spells out \x1B apart from one holding that
        // byte.
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (shown < length) out += "...";
    return out;
}

std::string shown_name(const char* name) { return shown_text(name, std::strlen(name)); }
