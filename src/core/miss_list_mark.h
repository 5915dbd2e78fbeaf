// The mark of a miss list whose rewrite in place is under way. A list that must keep its file (it
// has other hard links, or no new file can take its name) is rewritten over its own bytes, and a
// run killed between those writes would leave old and new lines cut into one another: lines that
// hold addresses no run wrote. So the new list is first written whole into a copy beside the list
// (COPY_NAME_PREFIX and the list's inode number), and the list's first line is then made this
// mark, naming the copy, until the last write puts the new list's first bytes over it. A reader
// that finds the mark takes the list from the copy or refuses the list: never its bytes. Only a
// file named after the list's own inode is its copy: a mark naming any other file is refused
// (whoever may write a shared list could otherwise have its user's run take in and remove it).
//
// The mark's line begins with '!', which no line of a list can, and ends with " !", so that no
// part of it that a cut leaves at the start of a line can read as an address either. Header-only:
// the translation reads lists too.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

constexpr std::string_view UNFINISHED_REWRITE_MARK = "!unfinished rewrite of this miss list; its new list is in ";
constexpr std::string_view UNFINISHED_REWRITE_MARK_END = " !\n";
constexpr std::string_view REWRITE_COPY_PREFIX = ".misses-rewrite-";

// Whether the text begins as a list whose rewrite in place was not finished: the first byte of
// the mark is enough, since no list begins with it.
inline bool begins_unfinished_rewrite(std::string_view text) {
    return !text.empty() && text[0] == UNFINISHED_REWRITE_MARK[0];
}

// A new list shorter than the mark goes over it followed by blanks up to the mark's end, a blank
// line, until the file is cut to the list's size: that line, of bytes (at least one) bytes, and
// whether rest, what follows the new list in the file, is such a line (a rewrite stopped before
// the cut leaves one).
inline std::string blank_line_over_mark(size_t bytes) { return std::string(bytes - 1, ' ') + "\n"; }
inline bool is_blank_line_over_mark(std::string_view rest) {
    return !rest.empty() && rest.find_first_not_of(' ') == rest.size() - 1 && rest.back() == '\n';
}

// Whether name (the last part of a path) is one a rewrite's copy is given.
inline bool is_rewrite_copy_name(std::string_view name) {
    if (name.size() <= REWRITE_COPY_PREFIX.size() || name.substr(0, REWRITE_COPY_PREFIX.size()) != REWRITE_COPY_PREFIX)
        return false;
    for (char c : name.substr(REWRITE_COPY_PREFIX.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

// The file name (no folder) of the copy of the list whose inode is inode.
inline std::string rewrite_copy_name(ino_t inode) {
    return std::string(REWRITE_COPY_PREFIX) + std::to_string(static_cast<unsigned long long>(inode));
}

// Whether the path ends in the file name of the copy of the list whose inode is inode.
inline bool names_copy_of(std::string_view path, ino_t inode) {
    size_t slash = path.rfind('/');
    return path.substr(slash == std::string_view::npos ? 0 : slash + 1) == rewrite_copy_name(inode);
}

// The copy a marked list names: a path whose last part is a copy's name, taken beside the list
// (list_path) when it has no folder of its own. Empty when the mark is cut short or names no such
// file: the list is then refused.
inline std::string rewrite_copy_named(std::string_view text, const std::string& list_path) {
    if (text.substr(0, UNFINISHED_REWRITE_MARK.size()) != UNFINISHED_REWRITE_MARK) return "";
    size_t end = text.find(UNFINISHED_REWRITE_MARK_END, UNFINISHED_REWRITE_MARK.size());
    if (end == std::string_view::npos) return "";
    std::string copy(text.substr(UNFINISHED_REWRITE_MARK.size(), end - UNFINISHED_REWRITE_MARK.size()));
    size_t slash = copy.rfind('/');
    if (!is_rewrite_copy_name(slash == std::string::npos ? copy : copy.substr(slash + 1))) return "";
    if (slash == std::string::npos) {
        size_t list_slash = list_path.rfind('/');
        if (list_slash != std::string::npos) copy = list_path.substr(0, list_slash + 1) + copy;
    }
    return copy;
}
