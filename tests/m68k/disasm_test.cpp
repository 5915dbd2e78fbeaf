// The disassembler against binutils' on a program with every instruction form: lengths exactly,
// mnemonics, registers and branch targets loosely (binutils writes MIT syntax).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {

struct ListingLine {
    uint32_t address;
    std::string mnemonic;
    std::string operands;
};

std::vector<ListingLine> read_listing(const char* path) {
    std::vector<ListingLine> lines;
    std::ifstream in(path);
    std::string line;
    static const std::regex instruction(R"(^\s*([0-9a-f]+):\t[0-9a-f ]+\t(\S+)\s*(.*)$)");
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, instruction))
            lines.push_back({static_cast<uint32_t>(std::stoul(m[1], nullptr, 16)), m[2], m[3]});
    return lines;
}

// Register numbers in order of appearance, ranges expanded (d0 = 0 ... a7 = 15; sp = a7, fp = a6;
// pc 16, sr 17, ccr 18, usp 19).
std::vector<int> registers_in(const std::string& text) {
    static const std::regex token(R"(%?\b(d[0-7]|a[0-7]|sp|fp|pc|sr|ccr|usp)\b(-%?(d[0-7]|a[0-7]|sp|fp))?)");
    auto number = [](const std::string& r) {
        if (r == "sp") return 15;
        if (r == "fp") return 14;
        if (r == "pc") return 16;
        if (r == "sr") return 17;
        if (r == "ccr") return 18;
        if (r == "usp") return 19;
        return (r[0] == 'a' ? 8 : 0) + (r[1] - '0');
    };
    std::vector<int> regs;
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
        int first = number((*it)[1]);
        int last = (*it)[3].matched ? number((*it)[3]) : first;
        for (int r = first; r <= last; ++r) regs.push_back(r);
    }
    return regs;
}

// The same mnemonic when one is the other with a size letter, or a known alias.
bool same_mnemonic(std::string ours, const std::string& theirs) {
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
    constexpr uint32_t origin = 0x10000;
    for (size_t i = 0; i < image.size(); ++i) test_memory_poke(origin + static_cast<uint32_t>(i), static_cast<uint8_t>(image[i]));

    for (size_t i = 0; i < listing.size(); ++i) {
        const ListingLine& l = listing[i];
        uint32_t next = i + 1 < listing.size() ? listing[i + 1].address : static_cast<uint32_t>(image.size());
        char text[136];
        unsigned length = m68k_disassemble(text, origin + l.address, M68K_CPU_TYPE_68000);
        std::string ours = text;
        SCOPED_TRACE(ours + "  vs  " + l.mnemonic + " " + l.operands);
        EXPECT_EQ(length, next - l.address);
        std::string mnemonic = ours.substr(0, ours.find(' '));
        EXPECT_TRUE(same_mnemonic(mnemonic, l.mnemonic));
        std::string our_operands = ours.find(' ') == std::string::npos ? "" : ours.substr(ours.find(' '));
        EXPECT_EQ(registers_in(our_operands), registers_in(l.operands));
        // Branch targets: binutils prints the address relative to the listing's origin.
        if (l.mnemonic[0] == 'b' || l.mnemonic.rfind("db", 0) == 0) {
            std::smatch m;
            static const std::regex target(R"((?:^|,)([0-9a-f]+) <)");
            if (std::regex_search(l.operands, m, target)) {
                char want[16];
                snprintf(want, sizeof want, "$%06x", origin + static_cast<uint32_t>(std::stoul(m[1], nullptr, 16)));
                EXPECT_NE(ours.find(want), std::string::npos) << want;
            }
        }
    }
}

}  // namespace
