// The disassembler against binutils' on a program with every instruction form: lengths exactly,
// mnemonics, registers and branch targets loosely (binutils writes MIT syntax).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {

// One instruction as the listing prints it; the address counts from the listing's start, not from
// where the test loads the program.
struct ListingLine {
    uint32_t address;
    std::string mnemonic;
    std::string operands;
};

// An empty field between two tabs is kept, so the later fields keep their positions.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t')) parts.push_back(part);
    return parts;
}

// Instruction lines are "<address>:\t<words>\t<mnemonic> <operands>"; continuation lines with
// further words have no third field.
std::vector<ListingLine> read_listing(const char* path) {
    std::vector<ListingLine> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = split_tabs(line);
        // Drops titles, labels and continuation lines. A continuation needs no entry of its own,
        // since an instruction's length is later taken from the distance to the next address.
        if (f.size() < 3 || f[0].empty() || f[0].back() != ':') continue;
        char* end = nullptr;
        uint32_t address = static_cast<uint32_t>(strtoul(f[0].c_str(), &end, 16));
        // The hex digits must run right up to the colon, which rejects a first field that merely
        // starts with a hex letter.
        if (*end != ':') continue;
        size_t space = f[2].find(' ');
        // Without a space substr takes the whole field as the mnemonic and the operands stay
        // empty, as for rts.
        lines.push_back({address, f[2].substr(0, space), space == std::string::npos ? "" : f[2].substr(space + 1)});
    }
    return lines;
}

// The '$' counts as part of a word so that the number $d0 is not taken for register D0. The cast
// matters because isalnum is undefined for negative char values.
bool is_word_char(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Binutils prints addresses as "a6 <_start+0xa6>": the hex word before " <" and the bracket.
std::string without_addresses(std::string s, std::vector<uint32_t>* addresses) {
    // Each pass erases one address with its bracket, so the search can restart from the front and
    // still ends. Left in place, the "a6" of "a6 <_start+0xa6>" would be counted as register A6.
    for (size_t lt; (lt = s.find(" <")) != std::string::npos;) {
        size_t gt = s.find('>', lt);
        size_t start = lt;
        while (start > 0 && isxdigit(static_cast<unsigned char>(s[start - 1]))) --start;
        if (addresses) addresses->push_back(static_cast<uint32_t>(strtoul(s.substr(start, lt - start).c_str(), nullptr, 16)));
        s.erase(start, (gt == std::string::npos ? s.size() : gt + 1) - start);
    }
    return s;
}

// Register number of the name at s[i], or -1 (d0 = 0 ... a7 = 15; sp = a7, fp = a6; pc 16, sr 17,
// ccr 18, usp 19); *length receives the name's length.
int register_at(const std::string& s, size_t i, size_t* length) {
    // A name must not continue a word. The '%' of binutils' names is no word character, so "%d0"
    // is found at its 'd'.
    if (i > 0 && is_word_char(s[i - 1])) return -1;
    static const char* const names[] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "a0", "a1", "a2",
                                        "a3", "a4", "a5", "a6", "a7", "pc", "sr", "ccr", "usp", "sp", "fp"};
    // Runs parallel to names; the last two entries map sp and fp to 15 and 14, so either spelling
    // compares equal.
    static const int numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 15, 14};
    for (size_t k = 0; k < sizeof numbers / sizeof numbers[0]; ++k) {
        size_t n = strlen(names[k]);
        if (s.compare(i, n, names[k]) == 0 && (i + n >= s.size() || !is_word_char(s[i + n]))) {
            *length = n;
            return numbers[k];
        }
    }
    return -1;
}

// Register numbers in order of appearance, ranges ("d0-d3", "%d0-%fp") expanded.
std::vector<int> registers_in(const std::string& text) {
    std::vector<int> regs;
    for (size_t i = 0; i < text.size();) {
        size_t n = 0;
        int first = register_at(text, i, &n);
        if (first < 0) {
            ++i;
            continue;
        }
        i += n;
        int last = first;
        if (i < text.size() && text[i] == '-') {
            // Steps over the '-' and the '%' that may precede the second name. j is at most
            // text.size(), a position that compare in register_at still accepts.
            size_t j = i + 1 + (i + 1 < text.size() && text[i + 1] == '%' ? 1 : 0);
            size_t m = 0;
            int end = register_at(text, j, &m);
            // Only data and address registers can end a range. If no such name follows, i stays at
            // the '-' and the scan goes on from there.
            if (end >= 0 && end < 16) {
                last = end;
                i = j + m;
            }
        }
        for (int r = first; r <= last; ++r) regs.push_back(r);
    }
    return regs;
}

// The same mnemonic when one is the other with a size letter, or a known alias.
bool same_mnemonic(std::string ours, const std::string& theirs) {
    // MIT syntax has no dot before the size, so "move.w" must become "movew" before the
    // comparison.
    ours.erase(std::remove(ours.begin(), ours.end(), '.'), ours.end());
    if (ours == "dbra") ours = "dbf";
    if (ours == theirs) return true;
    for (char size : {'b', 'w', 'l', 's'})
        if (ours + size == theirs || ours == theirs + size) return true;
    return false;
}

TEST(Disassembler, AgreesWithBinutils) {
    std::vector<ListingLine> listing = read_listing(MG_DISASM_LISTING);
    ASSERT_GT(listing.size(), 200u) << "listing " << MG_DISASM_LISTING;
    std::ifstream bin(MG_DISASM_BINARY, std::ios::binary);
    std::vector<char> image((std::istreambuf_iterator<char>(bin)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(image.empty());
    start_core(0);
    // The program is loaded here, while the listing counts from 0, so this is added to each
    // listing address before it is used with our disassembler.
    constexpr uint32_t origin = 0x10000;
    for (size_t i = 0; i < image.size(); ++i) test_memory_poke(origin + static_cast<uint32_t>(i), static_cast<uint8_t>(image[i]));

    for (size_t i = 0; i < listing.size(); ++i) {
        const ListingLine& l = listing[i];
        // An instruction's length is the gap to the next one, and the last ends with the image.
        // This holds only while the listing covers the binary without holes.
        uint32_t next = i + 1 < listing.size() ? listing[i + 1].address : static_cast<uint32_t>(image.size());
        char text[136];
        unsigned length = m68k_disassemble(text, origin + l.address, M68K_CPU_TYPE_68000);
        std::string ours = text;
        SCOPED_TRACE(ours + "  vs  " + l.mnemonic + " " + l.operands);
        EXPECT_EQ(length, next - l.address);
        std::string mnemonic = ours.substr(0, ours.find(' '));
        EXPECT_TRUE(same_mnemonic(mnemonic, l.mnemonic));
        std::string our_operands = ours.find(' ') == std::string::npos ? "" : ours.substr(ours.find(' '));
        std::vector<uint32_t> addresses;
        // This call also fills addresses, which the branch check below depends on.
        EXPECT_EQ(registers_in(our_operands), registers_in(without_addresses(l.operands, &addresses)));
        // Branch targets, which binutils prints relative to the listing's origin.
        bool bit_operation = l.mnemonic == "btst" || l.mnemonic == "bchg" || l.mnemonic == "bclr" ||
                             l.mnemonic == "bset";
        // The bit operations begin with 'b' as well and have to be kept out; the db test matches
        // only at the start of the mnemonic.
        bool branch = (l.mnemonic[0] == 'b' && !bit_operation) || l.mnemonic.rfind("db", 0) == 0;
        if (branch && !addresses.empty()) {
            char want[16];
            // The target is the last address in the operands, after dbf's register. A listed a6
            // becomes $0100a6 here.
            snprintf(want, sizeof want, "$%06x", origin + addresses.back());
            EXPECT_NE(ours.find(want), std::string::npos) << want;
        }
    }
}

}  // namespace
