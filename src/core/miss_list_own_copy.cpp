#include "core/miss_list_own_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <string_view>

#include "core/miss_list_read.h"

namespace {

// The lines of a list that are no address, in order.
std::vector<std::string_view> other_lines(const MissListText& list) {
    std::vector<std::string_view> lines;
    std::string_view text = list.text();
    for (const MissListText::Line& line : list.lines())
        if (!line.address) lines.push_back(text.substr(line.start, line.end - line.start));
    return lines;
}

}  // namespace

bool is_own_copy_text(const struct stat& file, const MissListText& copy, const struct stat& list_st,
                      const MissListText& list) {
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_dev == list_st.st_dev &&
           other_lines(copy) == other_lines(list);
}

bool is_own_copy(int folder, const std::string& name, const struct stat& list_st, const MissListText& list,
                 struct stat* file) {
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    MissListText copy;
    bool own = fstat(fd, file) == 0 && S_ISREG(file->st_mode) && file->st_nlink == 1 &&
               read_list_text(fd, copy) == ListRead::read && is_own_copy_text(*file, copy, list_st, list);
    close(fd);
    return own;
}
