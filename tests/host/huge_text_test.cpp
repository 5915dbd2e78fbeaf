// Placing the program's code on 2 MB pages: which span of the code mapping moves, and that the
// code runs on unchanged after it moved.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/huge_text.h"

namespace {

struct SpanCase {
    const char* what;
    const char* maps;
    uintptr_t address;
    TextSpan expected;
};

// Three mappings of an executable as the kernel lists them: read-only, code, read-only.
const SpanCase span_cases[] = {
    {"neighbours touch the code: its 2 MB-aligned interior",
     "555555400000-5555554dd000 r--p 00000000 fe:00 1 /bin/x\n"
     "5555554dd000-555556237000 r-xp 000dd000 fe:00 1 /bin/x\n"
     "555556237000-555556400000 r--p 00e37000 fe:00 1 /bin/x\n",
     0x555555600000, {0x555555600000, 0x555556200000, 0x555555600000, 0x555556200000}},
    {"free space up to the boundaries on both sides: widened, only the code copied",
     "555555400000-5555554dd000 r--p 00000000 fe:00 1 /bin/x\n"
     "555555600000-555556237000 r-xp 00200000 fe:00 1 /bin/x\n"
     "555556400000-555556500000 r--p 01000000 fe:00 1 /bin/x\n",
     0x555556000000, {0x555555600000, 0x555556400000, 0x555555600000, 0x555556237000}},
    {"free space below, but the next mapping starts short of the boundary above",
     "555555200000-555555300000 r--p 00000000 fe:00 1 /bin/x\n"
     "5555554e0000-555556237000 r-xp 000dd000 fe:00 1 /bin/x\n"
     "555556300000-555556400000 r--p 00e37000 fe:00 1 /bin/x\n",
     0x555556000000, {0x555555400000, 0x555556200000, 0x5555554e0000, 0x555556200000}},
    {"pieces of an earlier placement count as one mapping, whichever holds the address",
     "555555400000-5555554dd000 r--p 00000000 fe:00 1 /bin/x\n"
     "5555554dd000-555555600000 r-xp 000dd000 fe:00 1 /bin/x\n"
     "555555600000-555556200000 r-xp 00000000 00:00 0\n"
     "555556200000-555556237000 r-xp 00d23000 fe:00 1 /bin/x\n"
     "555556237000-555556400000 r--p 00e37000 fe:00 1 /bin/x\n",
     0x555556230000, {0x555555600000, 0x555556200000, 0x555555600000, 0x555556200000}},
    {"code shorter than a whole 2 MB page: nothing",
     "555555400000-5555554dd000 r--p 00000000 fe:00 1 /bin/x\n"
     "5555554dd000-5555557ff000 r-xp 000dd000 fe:00 1 /bin/x\n"
     "5555557ff000-555555900000 r--p 00e37000 fe:00 1 /bin/x\n",
     0x555555500000, {}},
    {"the address lies in no code mapping: nothing",
     "555555400000-5555554dd000 r--p 00000000 fe:00 1 /bin/x\n"
     "5555554dd000-555556237000 r-xp 000dd000 fe:00 1 /bin/x\n"
     "555556237000-555556400000 rw-p 00e37000 fe:00 1 /bin/x\n",
     0x555556300000, {}},
};

TEST(HugeText, SpanOfTheCodeMapping) {
    for (const SpanCase& c : span_cases) {
        SCOPED_TRACE(c.what);
        TextSpan span = plan_text_span(c.maps, c.address);
        EXPECT_EQ(span.start, c.expected.start);
        EXPECT_EQ(span.end, c.expected.end);
        EXPECT_EQ(span.copy_start, c.expected.copy_start);
        EXPECT_EQ(span.copy_end, c.expected.copy_end);
    }
}

std::string own_maps() {
    std::ifstream in("/proc/self/maps");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Set keeps the code where it is, whatever the value, as every switch of the environment.
TEST(HugeText, SetKeepsTheCodeInPlace) {
    struct Case {
        const char* value;
        bool refused;
    } cases[] = {{nullptr, false}, {"", true}, {"0", true}, {"1", true}, {"yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        EXPECT_EQ(huge_text_refused(c.value), c.refused);
    }
}

// Not inlined, so that the call after each placement runs code from the moved span.
[[gnu::noinline]] int sum_to(int n) {
    int sum = 0;
    for (int i = 1; i <= n; ++i) sum += i;
    return sum;
}

// This test's own code moves: to huge pages, back to small ones, to huge pages again (the
// second and later placements find the code split into pieces) and back onto the executable
// file. The bytes stay the same and the code goes on running.
TEST(HugeText, CodeRunsOnAfterEachPlacement) {
    TextSpan span = plan_text_span(own_maps(), reinterpret_cast<uintptr_t>(&place_text));
    if (span.end == span.start) GTEST_SKIP() << "this test program's code holds no whole 2 MB page";
    std::vector<char> before(reinterpret_cast<const char*>(span.copy_start),
                             reinterpret_cast<const char*>(span.copy_end));
    bool first = true;
    for (TextPages pages : {TextPages::huge, TextPages::small, TextPages::huge, TextPages::file}) {
        TextPlacement placed = place_text(pages);
        // Where the kernel has no huge pages to give the code stays in place, unchanged.
        if (first && !placed.failure.empty()) {
            EXPECT_EQ(std::memcmp(before.data(), reinterpret_cast<const void*>(span.copy_start), before.size()), 0);
            GTEST_SKIP() << placed.failure;
        }
        first = false;
        ASSERT_EQ(placed.failure, "");
        EXPECT_EQ(placed.bytes, span.end - span.start);
        if (pages != TextPages::huge) {
            EXPECT_EQ(placed.huge_bytes, 0u);
        }
        EXPECT_EQ(std::memcmp(before.data(), reinterpret_cast<const void*>(span.copy_start), before.size()), 0);
        EXPECT_EQ(sum_to(100), 5050);
        TextSpan again = plan_text_span(own_maps(), reinterpret_cast<uintptr_t>(&place_text));
        EXPECT_EQ(again.start, span.start);
        EXPECT_EQ(again.end, span.end);
    }
}

}  // namespace
