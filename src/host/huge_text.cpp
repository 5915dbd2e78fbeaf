#include "host/huge_text.h"

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "host/environment.h"

namespace {

constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;

uintptr_t align_down(uintptr_t a) { return a & ~(HUGE_PAGE - 1); }
uintptr_t align_up(uintptr_t a) { return align_down(a + HUGE_PAGE - 1); }

struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string perms;
};

// The mappings in address order, as the kernel lists them.
std::vector<Mapping> parse_maps(const std::string& maps) {
    std::vector<Mapping> out;
    std::istringstream lines(maps);
    std::string line;
    while (std::getline(lines, line)) {
        Mapping m;
        char perms[8] = {};
        unsigned long start = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %7s", &start, &end, perms) != 3) continue;
        m.start = start;
        m.end = end;
        m.perms = perms;
        out.push_back(m);
    }
    return out;
}

std::string read_file(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the kernel backs with huge pages in [start, end), from /proc/self/smaps.
size_t anon_huge_bytes(uintptr_t start, uintptr_t end) {
    std::istringstream lines(read_file("/proc/self/smaps"));
    std::string line;
    bool inside = false;
    size_t bytes = 0;
    while (std::getline(lines, line)) {
        unsigned long s = 0, e = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> s >> dash >> e && dash == '-') {
            inside = s >= start && e <= end;
            continue;
        }
        unsigned long kb = 0;
        if (inside && std::sscanf(line.c_str(), "AnonHugePages: %lu kB", &kb) == 1) bytes += kb * 1024;
    }
    return bytes;
}

// Where the executable file holds the byte mapped at `address`, from its executable segment's
// program header; -1 when the address lies outside that segment.
long file_offset_of(uintptr_t address) {
    struct Found {
        uintptr_t address;
        long offset = -1;
    } found{address};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            Found& f = *static_cast<Found*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& h = info->dlpi_phdr[i];
                uintptr_t start = info->dlpi_addr + h.p_vaddr;
                if (h.p_type == PT_LOAD && (h.p_flags & PF_X) && f.address >= start && f.address < start + h.p_filesz)
                    f.offset = static_cast<long>(h.p_offset + (f.address - start));
            }
            return f.offset >= 0 ? 1 : 0;
        },
        &found);
    return found.offset;
}

// Maps the executable file's code back over the span, as the loader mapped it.
TextPlacement map_file_text(const TextSpan& span) {
    TextPlacement out;
    long offset = file_offset_of(span.start);
    if (offset < 0) {
        out.failure = "the span does not start in the executable's code segment";
        return out;
    }
    int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.failure = std::string("open: ") + std::strerror(errno);
        return out;
    }
    void* p = mmap(reinterpret_cast<void*>(span.start), span.end - span.start, PROT_READ | PROT_EXEC,
                   MAP_PRIVATE | MAP_FIXED, fd, offset);
    close(fd);
    if (p == MAP_FAILED) {
        out.failure = std::string("mmap: ") + std::strerror(errno);
        return out;
    }
    out.bytes = span.end - span.start;
    return out;
}

}  // namespace

TextSpan plan_text_span(const std::string& maps, uintptr_t address_in_code) {
    std::vector<Mapping> all = parse_maps(maps);
    auto it = std::find_if(all.begin(), all.end(), [&](const Mapping& m) {
        return address_in_code >= m.start && address_in_code < m.end && m.perms.starts_with("r-x");
    });
    if (it == all.end()) return {};
    // An earlier placement splits the code into pieces; together they are the code mapping.
    auto executable_next_to = [](const Mapping& a, const Mapping& b) {
        return a.end == b.start && a.perms.starts_with("r-x") && b.perms.starts_with("r-x");
    };
    auto first = it, last = it;
    while (first != all.begin() && executable_next_to(*std::prev(first), *first)) --first;
    while (std::next(last) != all.end() && executable_next_to(*last, *std::next(last))) ++last;
    uintptr_t code_start = first->start, code_end = last->end;
    uintptr_t below = first == all.begin() ? 0 : std::prev(first)->end;
    uintptr_t above = std::next(last) == all.end() ? UINTPTR_MAX : std::next(last)->start;
    TextSpan span;
    span.start = below <= align_down(code_start) ? align_down(code_start) : align_up(code_start);
    span.end = above >= align_up(code_end) ? align_up(code_end) : align_down(code_end);
    if (span.end <= span.start) return {};
    span.copy_start = std::max(span.start, code_start);
    span.copy_end = std::min(span.end, code_end);
    return span;
}

TextPlacement place_text(TextPages pages) {
    TextPlacement out;
    TextSpan span = plan_text_span(read_file("/proc/self/maps"), reinterpret_cast<uintptr_t>(&place_text));
    if (span.end == span.start) {
        out.failure = "no whole 2 MB page in the code mapping";
        return out;
    }
    if (pages == TextPages::file) return map_file_text(span);
    size_t size = span.end - span.start;
    // Over-allocate by a page to cut a 2 MB-aligned piece out of it.
    void* raw = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        out.failure = std::string("mmap: ") + std::strerror(errno);
        return out;
    }
    uintptr_t raw_start = reinterpret_cast<uintptr_t>(raw);
    uintptr_t copy = align_up(raw_start);
    if (copy > raw_start) munmap(raw, copy - raw_start);
    if (raw_start + HUGE_PAGE > copy) munmap(reinterpret_cast<void*>(copy + size), raw_start + HUGE_PAGE - copy);
    void* p = reinterpret_cast<void*>(copy);
    // Asked before the copy touches the memory, so that its page faults take huge pages at once.
    if (madvise(p, size, pages == TextPages::huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE) != 0) {
        out.failure = std::string("madvise: ") + std::strerror(errno);
        munmap(p, size);
        return out;
    }
    std::memcpy(reinterpret_cast<char*>(p) + (span.copy_start - span.start),
                reinterpret_cast<const void*>(span.copy_start), span.copy_end - span.copy_start);
    // Code on 4 KB pages of a copy gains nothing over the original and loses the profilers' symbols.
    size_t huge_bytes = anon_huge_bytes(copy, copy + size);
    if (pages == TextPages::huge && huge_bytes == 0) {
        out.failure = "the kernel gave no huge pages (see /sys/kernel/mm/transparent_hugepage/enabled)";
        munmap(p, size);
        return out;
    }
    if (mprotect(p, size, PROT_READ | PROT_EXEC) != 0) {
        out.failure = std::string("mprotect: ") + std::strerror(errno);
        munmap(p, size);
        return out;
    }
    // The kernel checks the request before it unmaps the old code; what fails after that (no
    // memory for the page tables) would take the code with it, as any allocation failure can.
    if (mremap(p, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(span.start)) == MAP_FAILED) {
        out.failure = std::string("mremap: ") + std::strerror(errno);
        munmap(p, size);
        return out;
    }
    __builtin___clear_cache(reinterpret_cast<char*>(span.start), reinterpret_cast<char*>(span.end));
    out.bytes = size;
    out.huge_bytes = huge_bytes;
    return out;
}

bool huge_text_refused(const char* value) { return environment_switch(value); }

TextPlacement place_text_on_huge_pages() {
    if (huge_text_refused(std::getenv("CV_NO_HUGE_TEXT"))) return TextPlacement{0, 0, "CV_NO_HUGE_TEXT is set"};
    return place_text(TextPages::huge);
}
