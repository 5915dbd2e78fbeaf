// A small JSON reader for the test data: the whole document into a tree.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
    enum Kind { null_value, boolean, number, string, array, object };
    Kind kind = null_value;
    int64_t integer = 0;  // numbers (the test data has integers only) and booleans
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member named key, or nullptr.
    const JsonValue* get(const char* key) const;
};

// Parses text. On failure returns false with a message naming the offset.
bool json_parse(const std::string& text, JsonValue* out, std::string* error);

// Reads a whole gzip (or plain) file. Returns false when it cannot be read.
bool read_gzip_file(const std::string& path, std::string* out);
