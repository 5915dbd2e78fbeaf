// The reconstruction checker: each kind of assertion holds on matching bytes and fails, with a
// message that names the difference, on bytes that do not match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "check_assertions.h"
#include "image_fixture.h"

namespace {

// $001000: moveq #0,d0 / addq.w #1,d0 / cmpi.w #3,d0 / bne.s $001002 / rts
// $001100: lea -$7F00(a5),a4, whose second word decodes as SBCD D0,D0.
tools::RomImages sample_images() {
    tools::RomImages images = empty_images();
    // The branch at $001008 has displacement -8 from $00100A and so goes back to $001002. D0
    // reaches 3 on the third lap, which makes the outcomes of the whole run t t n.
    place_words(images, 0x1000, {0x7000, 0x5240, 0x0C40, 0x0003, 0x66F8, 0x4E75});
    place_words(images, 0x1100, {0x49ED, 0x8100});
    return images;
}

// holds means something only when parsed is true: after a parse failure no assertion is checked
// and it keeps its initial true.
struct Outcome {
    bool parsed;
    bool holds;
    std::string errors;
};

// Runs the lines through parser and checker as a file of their own. Each call overwrites the same
// assertions.s, so no line of an earlier call remains.
Outcome check(const std::string& lines, const tools::OverrideMap& overrides = {}) {
    std::filesystem::create_directories(scratch_dir());
    std::filesystem::path file = std::filesystem::path(scratch_dir()) / "assertions.s";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // parser opens the file.
    std::ofstream(file) << lines;
    std::vector<tools::Assertion> assertions;
    // Capturing starts before parsing so that errors holds the messages of both stages. It has to
    // be ended on every path, because gtest allows only one capture of stderr at a time.
    testing::internal::CaptureStderr();
    Outcome out{tools::parse_assertions(file.string(), assertions), true, {}};
    if (out.parsed) tools::check_assertions(sample_images(), overrides, assertions, out.holds);
    out.errors = testing::internal::GetCapturedStderr();
    return out;
}

TEST(ReconstructionCheck, HoldsOnMatchingBytes) {
    // One malformed line is enough to make the parse of the whole file fail, though the lines
    // before it are well formed.
    Outcome o = check(
        "|@ words 001000 7000 5240 0C40 0003\n"
        "   |@ cycles 001002 4\n"
        "|@ cycles 001008 10 t\n"
        "|@ cycles 001008 8 n\n"
        "|@ decode 001004 \"CMPI.W #$3,D0\" 8\n"
        "|@ decode 001004 \"cmpi.w #3, d0\"\n"
        "|@ inside 001102 001100\n"
        "|@ decode 001102 \"SBCD D0,D0\" 6\n"
        "|@ path 001000 to 001002 = 4 1\n"
        "|@ path 001002 t to 001002 = 22 3\n"
        "|@ path 001000 t t n to exit = 4 + 0\n");
    EXPECT_FALSE(o.parsed) << "'4 + 0' is no count";
    // A lap with the branch taken costs 4 + 8 + 10 = 22 cycles in 3 instructions. The whole run
    // costs 4 + 22 + 22 + 20 + 16 = 84 in 1 + 9 + 1 = 11, the last lap being 20 because the branch
    // falls through for 8.
    o = check(
        "|@ words 001000 7000 5240 0C40 0003\n"
        "   |@ cycles 001002 4      | a comment after the assertion\n"
        "|@ cycles 001008 10 t\n"
        "|@ cycles 001008 8 n\n"
        "|@ decode 001004 \"CMPI.W #$3,D0\" 8\n"
        "|@ decode 001004 \"cmpi.w #3, d0\"\n"
        "|@ inside 001102 001100\n"
        "|@ decode 001102 \"SBCD D0,D0\" 6\n"
        "|@ path 001000 to 001002 = 4 1\n"
        "|@ path 001002 t to 001002 = 22 3\n"
        "|@ path 001000 t t n to exit = 84 11\n"
        "|@ chosen 001102 2 : the displacement's low byte\n"
        "|@ chosen 001102 1 ignored : a byte the processor does not use\n"
        "|@ chosen 001102 1 bits 07 ignored : bits the processor does not use\n");
    EXPECT_TRUE(o.parsed);
    EXPECT_TRUE(o.holds) << o.errors;
}

TEST(ReconstructionCheck, NamesEachDifference) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Every line here is well formed, so only the check can fail. The outcomes must fit the path
    // exactly: "t n" back to $001002 arrives after the t with n unused, and "t t" to the exit
    // meets the branch a third time with nothing left.
    const Case cases[] = {
        {"|@ words 001000 7000 5241\n", "the word at $001002 is 5240, not 5241"},
        {"|@ words 002000 4E75\n", "no source places the word at $002000"},
        {"|@ cycles 001002 6\n", "costs 4, not 6"},
        {"|@ cycles 001008 10\n", "needs an outcome"},
        {"|@ cycles 001002 4 t\n", "has one cost on every path"},
        {"|@ cycles 001008 10 x\n", "does not fit"},
        {"|@ decode 001004 \"CMPI.W #$4,D0\"\n", "decode to \"CMPI.W #$3,D0\""},
        {"|@ decode 001102 \"SBCD D0,D0\" 8\n", "costs 6, not 8"},
        {"|@ inside 001104 001100\n", "is not inside LEA"},
        {"|@ path 001002 n to 001002 = 22 3\n", "leaves at $00100A"},
        {"|@ path 001002 t to 001002 = 20 3\n", "costs 22 cycles, not 20"},
        {"|@ path 001002 t to 001002 = 22 4\n", "runs 3 instructions, not 4"},
        {"|@ path 001002 t n to 001002 = 22\n", "outcomes left over"},
        {"|@ path 001000 t t to exit = 84\n", "needs an outcome"},
        {"|@ chosen 001104 2 : a filler\n", "no source places the chosen byte at $001104"},
    };
    for (const Case& c : cases) {
        Outcome o = check(c.line);
        // Stops the test on a parse failure, since holds would then say nothing about the bytes.
        ASSERT_TRUE(o.parsed) << c.line;
        EXPECT_FALSE(o.holds) << c.line;
        EXPECT_NE(o.errors.find(c.message), std::string::npos) << c.line << " gave: " << o.errors;
        EXPECT_NE(o.errors.find("assertions.s:1:"), std::string::npos) << "the message names the line";
    }
}

TEST(ReconstructionCheck, RejectsMalformedAssertions) {
    // Among the rules broken here: a word has four digits, an address six, a count of chosen bytes
    // is not zero and needs a reason after the colon, and a bit mask lies between 01 and FF.
    const char* lines[] = {
        "|@ words 001000 700\n",      "|@ words 1000000 7000\n", "|@ cycles 001000\n",
        "|@ cycles 001000 4 q\n",     "|@ decode 001000 SBCD\n", "|@ decode 001000 \"SBCD\n",
        "|@ inside 001000\n",         "|@ path 001000 to = 4\n", "|@ path 001000 to exit 4\n",
        "|@ path 001000 y to exit = 4\n", "|@ jump 001000\n",  "|@ chosen 001000 2\n",
        "|@ chosen 001000 0 : none\n",   "|@ chosen 001000 : a filler\n",
        "|@ chosen 001000 2 unused : a filler\n",
        "|@ chosen 001000 1 bits 00 : no bits\n", "|@ chosen 001000 1 bits 100 : beyond a byte\n",
        "|@ chosen 001000 1 bits : a filler\n",
    };
    for (const char* line : lines) EXPECT_FALSE(check(line).parsed) << line;
}

TEST(ReconstructionCheck, CycleOverridesCountAsTheListSays) {
    // The map gives the full cost of the instruction, not an addition: CMPI counts 14 instead of
    // 8, so a lap becomes 4 + 14 + 10 = 28.
    tools::OverrideMap overrides{{0x1004, 14}};
    EXPECT_TRUE(check("|@ cycles 001004 14\n", overrides).holds);
    EXPECT_TRUE(check("|@ path 001002 t to 001002 = 28 3\n", overrides).holds);
    EXPECT_FALSE(check("|@ cycles 001004 8\n", overrides).holds);
}

TEST(ReconstructionCheck, AddressLabelsMustSitAtTheirAddress) {
    tools::RomImages images = empty_images();
    // The first label matches its address, the second sits two bytes too far and the third has no
    // hexadecimal address in its name. Both bad ones must be reported by a single call, so the
    // check may not stop at the first.
    images.labels = {{"at_001000", 0x1000, "a.s"}, {"at_0011C0", 0x11C2, "b.s"}, {"at_xyz", 0, "c.s"}};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(tools::check_labels(images));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("b.s: label at_0011C0 is at $0011C2"), std::string::npos) << err;
    EXPECT_NE(err.find("c.s: label at_xyz does not name an address"), std::string::npos) << err;
    EXPECT_EQ(err.find("a.s"), std::string::npos) << err;
}

}  // namespace
