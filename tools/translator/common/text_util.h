// Small text helpers shared by the build tools: hex numbers, tokens, file reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Parses a hexadecimal number with an optional "0x" or "$" prefix; nothing else may follow.
std::optional<uint32_t> parse_hex(std::string_view text);
// Parses a decimal number (optionally negative); nothing else may follow.
std::optional<int64_t> parse_decimal(std::string_view text);

// Splits a line at blanks and tabs, dropping empty pieces.
std::vector<std::string> split_blanks(std::string_view line);
std::string_view trim(std::string_view text);
bool starts_with(std::string_view text, std::string_view prefix);
std::string to_upper(std::string_view text);

// "$00122E"-style six-digit address text, as the tools print addresses.
std::string hex6(uint32_t address);
// A C++ literal of an unsigned 32-bit value: 0x...u.
std::string u32_literal(uint32_t value);
std::string hex4(uint32_t value);

// Reads a whole file; false (with a message printed) when it cannot be read.
bool read_file(const std::string& path, std::string& out);
bool read_binary(const std::string& path, std::vector<uint8_t>& out);
// Writes a file unconditionally (for stamps, whose time is what counts); false, with
// "error: cannot write PATH: REASON" printed, when it cannot be written whole.
bool write_file(const std::string& path, const std::string& content);
// Writes a file as write_file does, only when its content changes, so that the build does not
// redo later steps.
bool write_file_if_changed(const std::string& path, const std::string& content);
bool write_binary(const std::string& path, const std::vector<uint8_t>& data);

// Base name of a path ("a/b/c.s" -> "c.s").
std::string base_name(const std::string& path);
// Name of the folder that holds a path ("a/b/c.s" -> "b").
std::string parent_name(const std::string& path);

}  // namespace tools
