/*
 * Tells a file found at the copy's name from a stranger by its parsed text, not its bytes.
 * is_own_copy opens and reads the file, and is_own_copy_text weighs its ownership, then the lines
 * that are no address. Addresses have no say there; holds_every_address_of compares them apart, as
 * sets.
 */
#include "core/miss_list_own_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/miss_list_mark.h"
#include "core/miss_list_read.h"
#include "core/own_file_beside.h"

namespace {

// The lines of a list that are no address, in order.
std::vector<std::string_view> other_lines(const MissListText& list) {
    // The views point into the list's own text, so they hold only while that list lives unchanged.
    std::vector<std::string_view> lines;
    std::string_view text = list.text();
    for (const MissListText::Line& line : list.lines())
        if (!line.address) lines.push_back(text.substr(line.start, line.end - line.start));
    return lines;
}

// The list's addresses, each once, in order.
std::vector<uint32_t> addresses(const MissListText& list) {
    std::vector<uint32_t> values;
    for (const MissListText::Line& line : list.lines())
        if (line.address) values.push_back(line.value);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Whether the list ends in the blank line a rewrite stopped before its last cut leaves where the
// mark was longer than the new list.
bool ends_in_blank_line_over_mark(const MissListText& list) {
    return !list.lines().empty() && !list.lines().back().address &&
           is_blank_line_over_mark(std::string_view(list.text()).substr(list.lines().back().start));
}

}  // namespace

bool is_own_copy_text(const struct stat& file, const MissListText& copy, const struct stat& list_st,
                      const MissListText& list) {
    if (!may_be_own_file_beside(file, &list_st) || file.st_dev != list_st.st_dev) return false;
    std::vector<std::string_view> copy_lines = other_lines(copy), list_lines = other_lines(list);
    if (copy_lines == list_lines) return true;
    // The extra blank line is forgiven on the list's side alone: a list of "# a" and that line
    // matches a copy of "# a", but not the reverse.
    if (!ends_in_blank_line_over_mark(list)) return false;
    list_lines.pop_back();
    return copy_lines == list_lines;
}

bool holds_every_address_of(const MissListText& copy, const MissListText& list) {
    std::vector<uint32_t> held = addresses(copy), listed = addresses(list);
    // std::includes needs both ranges sorted. A copy of 1, 2, 3 holds a list of 1, 3 but not one
    // of 1, 4; an empty list is held by any copy.
    return std::includes(held.begin(), held.end(), listed.begin(), listed.end());
}

bool is_own_copy(int folder, const std::string& name, const struct stat& list_st, const MissListText& list,
                 struct stat* file, MissListText* text) {
    // O_NONBLOCK keeps a FIFO at this name from blocking the open, and O_NOFOLLOW makes a symlink
    // fail it.
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    MissListText copy;
    bool own = fstat(fd, file) == 0 && may_be_own_file_beside(*file, &list_st) &&
               read_list_text(fd, copy) == ListRead::read && is_own_copy_text(*file, copy, list_st, list);
    close(fd);
    // *text changes only on success, while *file may be filled even where the answer is false.
    if (own && text) *text = std::move(copy);
    return own;
}
