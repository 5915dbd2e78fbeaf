#pragma once
// Moving the program's code onto 2 MB pages. The translated routines are some 14 MB of code,
// far more than the processor's second-level TLB covers with 4 KB pages: on huge pages the
// whole of it takes a few entries. Best-effort: on any failure the code stays where it was.
#include <cstddef>
#include <cstdint>
#include <string>

// The span of the code mapping to replace: 2 MB-aligned bounds, and the part of it that holds
// code (the rest of the span lay unmapped and becomes zeros).
struct TextSpan {
    uintptr_t start = 0, end = 0;            // empty when no whole 2 MB page fits
    uintptr_t copy_start = 0, copy_end = 0;
};

// From the text of /proc/self/maps and an address in the executable's code: the executable
// mapping that holds the address, cut to its 2 MB-aligned interior, or widened to the next 2 MB
// boundary on a side where the neighbouring mapping leaves the address space free up to it.
TextSpan plan_text_span(const std::string& maps, uintptr_t address_in_code);

// Fresh 4 KB pages, 2 MB pages, or the executable file's own pages as the loader maps them (the
// last two for comparisons).
enum class TextPages { small, huge, file };

struct TextPlacement {
    size_t bytes = 0;       // the span that now lies on fresh anonymous memory
    size_t huge_bytes = 0;  // of which the kernel backs this much with huge pages
    std::string failure;    // why the code stayed where it was; empty when it moved
};

// Copies the code span onto fresh anonymous memory with huge pages asked for (or refused) and
// maps the copy over the original addresses; or maps the executable file's code back there.
// The bytes are the same, so code that runs during the switch, this function included, goes on
// unchanged. Call before any other thread starts.
TextPlacement place_text(TextPages pages);

// Whether the value of CV_NO_HUGE_TEXT (null when unset) keeps the code where it is: any value
// does, as for every switch of the environment.
bool huge_text_refused(const char* value);

// `place_text(TextPages::huge)` unless CV_NO_HUGE_TEXT is set (profilers find no symbols for
// code in an anonymous mapping).
TextPlacement place_text_on_huge_pages();
